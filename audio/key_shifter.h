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
/// Within a song the output is always the input delayed by latency_ms(), which stays the
/// same from one new_song() to the next, so that the lyrics stay in step whatever the key.
/// At key 0 that is all it does: a plain delay line, no pitch work. When the key leaves 0
/// the stretcher starts from the delay line's history (a little before the sound now
/// going out), catches up over a few blocks while the delay line still plays, and then
/// the output crosses over to it in CROSSFADE_MS; back at 0 it crosses back and the
/// stretcher rests. Between two keys other than 0 the stretcher glides from one to the
/// other. While the music is paused or stopped it does no work; the audio in flight when
/// the music stops is played out first.
///
/// How the playback code uses it:
/// 1. After AudioOutput::open(), construct and install() once; keep it for the program's
///    life (uninstall() or destruction takes it off the output).
/// 2. Before AudioOutput::play() starts a song from its beginning (a Restart too), call
///    new_song(): the next song starts at that key (0: its original key), and nothing of
///    the previous song leaks into it.
/// 3. set_key() whenever the operator changes the key; key() reads it back for the label.
/// 4. The song clock takes latency_ms() off the position written (see cdg/song_clock.h).
/// One KeyShifter per audio output: the mixer tells post-mix effects apart by function only,
/// so install() refuses a second one while another is on the output.
class KeyShifter {
  public:
    static constexpr int MIN_KEY = -6;  ///< semitones
    static constexpr int MAX_KEY = 6;   ///< semitones
    /// Frames handed to the stretcher at once; longer blocks are cut into pieces this size.
    static constexpr int MAX_BLOCK = 4096;
    /// How long the output takes to cross from the delay line to the stretcher or back.
    static constexpr int CROSSFADE_MS = 20;
    /// Frames of history the stretcher is started on before the first frame it is to play
    /// out, so that its start has settled by then.
    static constexpr int PRE_ROLL = 2048;
    /// Frames of history the stretcher catches up on per piece beside the piece itself (or
    /// as many as the piece has, when more): the extra work a block carries while it starts.
    static constexpr int CATCH_UP = 2048;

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
    /// How much later than the mixer the effect lets a sound out, in milliseconds: the
    /// stretcher's delay at the key the song started at and what it may owe its input; the
    /// same from one new_song() to the next and at every key; 0 before prepare() or
    /// install() and after the effect was taken off the output. A key whose stretcher
    /// delays more than that allows (a song started at 0, moved to -6: under 20 ms at
    /// 44.1 kHz, less than a block) plays that much later, which is left out so that the
    /// display clock does not jump at a key change.
    double latency_ms() const;
    /// Frames the stretcher could not fill in time since the latest new_song() (the delay
    /// line's unshifted frames went out in their place). 0 in normal use.
    std::int64_t underrun_frames() const { return underrun_frames_.load(); }
    /// Whether the stretcher worked on the latest block (audio thread; for tests and
    /// benchmarks): false at key 0 once the output has crossed back to the delay line.
    bool shifting() const { return wet_ != Wet::off; }

    /// Builds the stretcher for `format` (main thread, before the first process(); install()
    /// calls it). Returns false when the format is not one it handles, or while installed.
    /// Starts as new_song() at the current key.
    bool prepare(const Format& format);
    /// The audio thread's work on one block of interleaved samples in the prepared format,
    /// changed in place. Exposed for benchmarks and for tests without an audio device.
    void process(void* stream, int bytes, Music music);

  private:
    /// Where the stretcher is: resting, starting on the history, or playing out (its share
    /// of the output is wet_mix_).
    enum class Wet { off, starting, on };

    void _start_song();
    void _process_frames(int frames);
    /// Puts the stretcher to work at `key` on the history from input frame `from` on.
    void _start_wet(int key, std::int64_t from);
    /// Hands the stretcher history up to `until` (an input frame), `budget` frames at most.
    void _feed_wet(std::int64_t until, int budget);
    /// Takes the stretcher's output into the fifo, dropping what would play before `keep`.
    void _fill_fifo(std::int64_t keep);
    /// Lets out `frames` frames into input_; `key` is the key asked for in this piece.
    void _emit(int frames, int key);
    void _convert_in(const void* stream, int offset, int frames);
    void _convert_out(void* stream, int offset, int frames) const;
    std::int64_t _latency_frames(int key) const;
    float _history(std::size_t channel, std::int64_t frame) const;
    /// Copies `frames` frames between a plane and the history ring, from song frame `first`
    /// (not before the song) on.
    void _copy_ring(float* plane, float* ring, std::int64_t first, int frames,
                    bool into_ring) const;
    static void _effect(int channel, void* stream, int bytes, void* self);
    static void _effect_done(int channel, void* self);

    const Window window_;
    Format format_;
    int bytes_per_sample_ = 2;
    std::unique_ptr<RubberBand::RubberBandStretcher> stretcher_;

    // Per key, before any input: the silence the stretcher wants in front of its input, and
    // the frames of its output to drop so that its output lines up with its input.
    std::array<int, MAX_KEY - MIN_KEY + 1> start_pad_{};
    std::array<int, MAX_KEY - MIN_KEY + 1> start_delay_{};
    // Frames the stretcher may owe its input at any moment after the start delay: half the
    // input it asks for before its first output, as measured over key changes at 22.05 to
    // 96 kHz, plus an eighth for safety.
    int owed_frames_ = 0;
    int crossfade_frames_ = 1;

    // Shared between the main thread and the audio thread.
    std::atomic<bool> installed_{false};
    std::atomic<bool> active_{false};  // prepared and not taken off the output
    std::atomic<int> target_key_{0};
    std::atomic<bool> reset_requested_{false};
    std::atomic<std::int64_t> latency_frames_{0};
    std::atomic<std::int64_t> underrun_frames_{0};

    // Audio thread only (after prepare()).
    int applied_key_ = 0;   // the stretcher's pitch
    bool started_ = false;  // a song is under way
    Music last_music_ = Music::stopped;
    int drain_left_ = 0;      // frames still to let out after the music stopped
    std::int64_t delay_ = 0;  // the song's latency in frames
    std::int64_t now_ = 0;    // input frames of the song so far: the next one's index
    Wet wet_ = Wet::off;
    float wet_mix_ = 0.0f;                     // 0: the delay line alone, 1: the stretcher alone
    int trim_left_ = 0;                        // stretcher output frames still to drop
    std::int64_t wet_in_ = 0;                  // the next input frame the stretcher gets
    std::int64_t wet_out_ = 0;                 // the delay line's frame its next output replaces
    std::vector<std::vector<float>> input_;    // channels x MAX_BLOCK: the piece, in and out
    std::vector<std::vector<float>> scratch_;  // channels x MAX_BLOCK: feed and retrieve
    std::vector<float*> scratch_ptrs_;
    // The input of the latest frames: a ring of channels x history_capacity_ frames, frame
    // n of the song at n % history_capacity_.
    std::vector<std::vector<float>> history_;
    int history_capacity_ = 0;
    // Stretcher output not yet let out, in input order: a ring of channels x capacity
    // frames, holding the output of input frames wet_out_ - fifo_size_ to wet_out_ - 1.
    std::vector<std::vector<float>> fifo_;
    int fifo_capacity_ = 0;
    int fifo_read_ = 0;
    int fifo_size_ = 0;
};
