// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL2/SDL_audio.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace RubberBand {
class RubberBandStretcher;
}

/// Key change: moves everything the audio output plays up or down by whole semitones
/// without changing its speed (Rubber Band's R3 engine in real-time mode).
///
/// Installed on SDL_mixer's post-mix path, so it works on the mixed output block by block on
/// the audio thread. The stretcher is built by prepare() and from then on touched only by
/// process() on the audio thread; the main thread talks to it through atomics: the target
/// key, a request to start over for a new song, and the latency it reads back.
///
/// Within a song the effect runs all the time, also at key 0, so that a key change never
/// switches it on or off mid-song: the output is the input delayed by latency_ms(), which
/// stays the same from one new_song() to the next, and shifted by the current key. While the
/// music is paused or stopped it does no work; the audio in flight when the music stops is
/// played out first.
///
/// How the playback code uses it:
/// 1. After AudioOutput::open(), construct and install() once; keep it for the program's
///    life (uninstall() or destruction takes it off the output).
/// 2. Before AudioOutput::play() starts a song from its beginning (a Restart too), call
///    new_song(): the next song starts at that key (0: its original key), and nothing of
///    the previous song leaks into it.
/// 3. set_key() whenever the operator changes the key; key() reads it back for the label.
/// 4. The display clock subtracts latency_ms() from the music position (see display_clock.h).
/// One KeyShifter per audio output: the mixer tells post-mix effects apart by function only,
/// so install() refuses a second one while another is on the output.
class KeyShifter {
  public:
    static constexpr int MIN_KEY = -6;  ///< semitones
    static constexpr int MAX_KEY = 6;   ///< semitones
    /// Frames handed to the stretcher at once; longer blocks are cut into pieces this size.
    static constexpr int MAX_BLOCK = 4096;

    /// Rubber Band's R3 window choice: standard (best sound) or short (less CPU and delay).
    enum class Window { standard, short_window };

    /// What the music stream is doing while a block is mixed.
    enum class Music { playing, paused, stopped };

    /// The output's sample format, as SDL describes it.
    struct Format {
        int rate = 44100;                       ///< frames per second
        SDL_AudioFormat format = AUDIO_S16SYS;  ///< AUDIO_S16SYS, AUDIO_S32SYS or AUDIO_F32SYS
        int channels = 2;
    };

    explicit KeyShifter(Window window = Window::standard);
    ~KeyShifter();
    KeyShifter(const KeyShifter&) = delete;
    KeyShifter& operator=(const KeyShifter&) = delete;

    /// Prepares for the open audio output's format and puts the effect on its post-mix path
    /// (main thread). On failure (no output open, a sample format it cannot handle, the
    /// mixer refusing the effect) prints "Could not start key change: " and the reason,
    /// and returns false; the music then plays unchanged.
    bool install();
    /// Takes the effect off the output; the output then plays the music unchanged.
    void uninstall();
    bool installed() const { return installed_.load(); }

    /// Main thread: the key to play at, in semitones, clamped to MIN_KEY..MAX_KEY; takes
    /// effect at the next block. Returns the key set.
    int set_key(int semitones);
    int key() const { return target_key_.load(); }
    /// Main thread, before the next song starts playing: forget the previous song and start
    /// the next at `key` (clamped).
    void new_song(int key = 0);
    /// How much later than the mixer the effect lets a sound out, in milliseconds, as it is
    /// at the key the song started at; the same from one new_song() to the next; 0 before
    /// prepare() or install() and after the effect was taken off the output. A key change
    /// within the song moves the sound by the change in the stretcher's own delay (at 44.1
    /// kHz about 8 ms for three semitones from 0, under 20 ms for six: less than a block),
    /// which is left out so that the display clock does not jump at each key change.
    double latency_ms() const;
    /// Frames the effect could not fill in time since the latest new_song() (and filled with
    /// silence); each one also adds to latency_ms(). 0 in normal use.
    std::int64_t underrun_frames() const { return underrun_frames_.load(); }

    /// Builds the stretcher for `format` (main thread, before the first process(); install()
    /// calls it). Returns false when the format is not one it handles, or while installed.
    /// Starts as new_song() at the current key.
    bool prepare(const Format& format);
    /// The audio thread's work on one block of interleaved samples in the prepared format,
    /// changed in place. Exposed for benchmarks and for tests without an audio device.
    void process(void* stream, int bytes, Music music);

  private:
    void _start_song();
    void _process_frames(int frames);
    void _fill_fifo();
    void _emit(int frames);
    void _convert_in(const void* stream, int offset, int frames);
    void _convert_out(void* stream, int offset, int frames) const;
    std::int64_t _latency_frames(int key) const;
    static void _effect(int channel, void* stream, int bytes, void* self);
    static void _effect_done(int channel, void* self);

    const Window window_;
    Format format_;
    int bytes_per_sample_ = 2;
    std::unique_ptr<RubberBand::RubberBandStretcher> stretcher_;

    // Per key, before any input: the silence the stretcher wants in front of a song, and the
    // frames of its output to drop so that its output lines up with its input.
    std::array<int, MAX_KEY - MIN_KEY + 1> start_pad_{};
    std::array<int, MAX_KEY - MIN_KEY + 1> start_delay_{};
    // Frames the stretcher may owe its input at any moment after the start delay: half the
    // input it asks for before its first output, as measured over key changes at 22.05 to
    // 96 kHz, plus an eighth for safety.
    int owed_frames_ = 0;

    // Shared between the main thread and the audio thread.
    std::atomic<bool> installed_{false};
    std::atomic<bool> active_{false};  // prepared and not taken off the output
    std::atomic<int> target_key_{0};
    std::atomic<bool> reset_requested_{false};
    std::atomic<std::int64_t> latency_frames_{0};
    std::atomic<std::int64_t> underrun_frames_{0};

    // Audio thread only (after prepare()).
    int applied_key_ = 0;
    bool started_ = false;  // the song's lead-in is in the pipeline
    Music last_music_ = Music::stopped;
    int drain_left_ = 0;                       // frames still to let out after the music stopped
    int trim_left_ = 0;                        // stretcher output frames still to drop
    std::vector<std::vector<float>> input_;    // channels x MAX_BLOCK
    std::vector<std::vector<float>> scratch_;  // channels x MAX_BLOCK, retrieve target
    std::vector<float*> input_ptrs_;
    std::vector<float*> scratch_ptrs_;
    // Output not yet let out: a ring of channels x capacity frames.
    std::vector<std::vector<float>> fifo_;
    int fifo_capacity_ = 0;
    int fifo_read_ = 0;
    int fifo_size_ = 0;
};
