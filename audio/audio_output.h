// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "cdg/audio_clock.h"

typedef struct _Mix_Music Mix_Music;

/// The computer's audio output with its one music stream (SDL2_mixer). Opening may fail
/// on a machine without a sound device; the program then runs on and playback reports
/// its own error. Every command is safe in any state.
class AudioOutput : public AudioClock {
  public:
    AudioOutput() = default;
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
    /// Plays the loaded music once from the start. Throws std::runtime_error on failure.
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
    /// Milliseconds since the latest play(); stands still while paused; -1 while nothing
    /// plays (nothing loaded, stopped, or played to the end).
    double position_ms() const override;

  private:
    bool open_ = false;
    Mix_Music* music_ = nullptr;  // owned; freed on the next load and at destruction
    std::uint64_t generation_ = 0;
};
