// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio/key_tempo_stretcher.h"
#include "cdg/audio_clock.h"

typedef struct _Mix_Music Mix_Music;
class SoundFile;

/// The computer's audio output with its one music stream (SDL2_mixer). Opening may fail
/// on a machine without a sound device; the program then runs on and playback reports
/// its own error. Every command is safe in any state.
///
/// The music is either a song's audio (load_song()): decoded as a stream, pulled through
/// the output's KeyTempoStretcher for its key and tempo and handed to the mixer through its
/// music hook on the audio thread; or other music (load(): break music) played by the mixer
/// itself at its own key and tempo. The commands below work on whichever is loaded.
class AudioOutput : public AudioClock {
  public:
    AudioOutput();
    ~AudioOutput() override;
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    /// Opens the default output device; on failure prints
    /// "Could not open audio output: " with SDL's error and returns false.
    bool open();
    bool is_open() const { return open_; }

    /// Loads an audio file into the music stream, replacing what was loaded. Throws
    /// std::runtime_error with SDL's error when the file is rejected, and with a reason of
    /// its own when it is not a regular file (refused before it is opened, so a FIFO or a
    /// device never blocks). After a failure nothing is loaded.
    void load(const std::string& path);
    /// Loads a song's audio file (MP3, OGG, FLAC or WAV) to play through stretcher(),
    /// replacing what was loaded. Throws std::runtime_error with the decoder's reason when the
    /// file cannot be read as audio, as load() does when it is not a regular file. After a
    /// failure nothing is loaded.
    void load_song(const std::string& path);
    /// The key and tempo of the songs load_song() plays; set them before play() with
    /// new_song(), and at any time after. Ready once the output is open.
    KeyTempoStretcher& stretcher() { return stretcher_; }
    const KeyTempoStretcher& stretcher() const { return stretcher_; }
    /// Plays the loaded music once from the start (a song: from a clean start of the
    /// stretcher, at the key and tempo it holds). Throws std::runtime_error on failure.
    void play();
    /// As play(), the volume rising from nothing to full over `fade_in_ms`.
    void play_fading_in(int fade_in_ms);
    /// Lowers the volume of what plays to nothing over `fade_out_ms`, then stops it.
    void fade_out(int fade_out_ms);
    void pause();
    void resume();
    void stop();
    /// Whether music is loaded, started and paused now.
    bool paused() const;
    /// Whether music is started and not stopped or at its end (paused counts as playing).
    bool playing() const;
    /// Length of the loaded music in milliseconds; -1 when unknown or nothing is loaded.
    double duration_ms() const;
    /// Counts load() and stop() calls: whoever started the music can tell whether it is
    /// still theirs.
    std::uint64_t generation() const { return generation_; }
    /// Milliseconds of the music since the latest play() (a song: the media position of
    /// the latest frame handed to the mixer, in the song's own time whatever its tempo);
    /// stands still while paused; -1 while nothing plays (nothing loaded, stopped, or played
    /// to the end).
    double position_ms() const override;

  private:
    enum class Song { none, loaded, playing, paused, ended };

    /// Before a load: stops and forgets whatever is loaded (a song or music); a new
    /// generation. Throws std::runtime_error when no output is open.
    void _unload();
    /// Takes the song's hook off the mixer (after it returns the audio thread is out of it)
    /// and forgets the song's state; `unload` frees its file too.
    void _unhook_song(bool unload);
    /// Starts the loaded song from its beginning, the volume rising over `fade_in_frames`.
    void _play_song(int fade_in_frames);
    static void _mix_song(void* self, std::uint8_t* stream, int bytes);
    void _mix(std::uint8_t* stream, int bytes);

    bool open_ = false;
    Mix_Music* music_ = nullptr;  // owned; freed on the next load and at destruction
    std::uint64_t generation_ = 0;
    // The output's format, once open.
    int rate_ = 0;
    std::uint16_t format_ = 0;
    int channels_ = 0;
    // The song: its file and stretcher belong to the audio thread while the hook is on the
    // mixer, to the main thread otherwise.
    std::unique_ptr<SoundFile> song_;
    KeyTempoStretcher stretcher_;
    std::atomic<Song> song_state_{Song::none};
    std::atomic<int> fade_in_frames_{0};   // a fade-in asked for the song's start
    std::atomic<int> fade_out_frames_{0};  // a fade-out asked for; 0: none
    // Audio thread.
    std::vector<float> mix_buffer_;
    float gain_ = 1.0f;
    float gain_step_ = 0.0f;  // per frame while fading
    bool fading_out_ = false;
};
