// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace RubberBand {
class RubberBandStretcher;
}

/// Where a song's frames come from: its decoded file, already at the output's rate and
/// channel count. Audio thread.
class FrameSource {
  public:
    virtual ~FrameSource() = default;
    /// Reads up to `frames` interleaved float frames into `out`; fewer only at the end of the
    /// song (0: nothing is left).
    virtual int read(float* out, int frames) = 0;
};

/// Key and tempo of a CD+G song's audio: pulls the song from its FrameSource and hands out
/// the frames the output plays, moved by whole semitones and played faster or slower, with
/// one Rubber Band R3 real-time stretcher doing both (time ratio 100 / tempo, pitch scale
/// 2^(key / 12)).
///
/// Unlike a post-mix effect it sits before the mixer, so it may hand out fewer or more
/// frames than it reads, and it may read ahead: the source is a file. At key 0 and 100 % it
/// is a plain copy with no stretcher work. When the key or the tempo leaves that, the
/// stretcher starts on PRE_ROLL frames before the frame now playing, catches up over a few
/// blocks while the copy still plays, and once its output lines up with the copy's media
/// position the output crosses over in CROSSFADE_MS; back at key 0 and 100 % it crosses
/// back and the stretcher rests. Between two other settings the live stretcher moves.
///
/// Every frame handed out carries its media position (the song's own time, fractional,
/// through tempo changes): written_ms() is where the latest block ends, so the song clock
/// follows the music with no delay of its own.
///
/// Threads: prepare() on the main thread before any pull(); pull() on the audio thread only;
/// the key, the tempo and a new song go across through atomics.
class KeyTempoStretcher {
  public:
    static constexpr int MIN_KEY = -6;  ///< semitones, as KeyShifter's
    static constexpr int MAX_KEY = 6;   ///< semitones
    /// Frames handed to the stretcher at once.
    static constexpr int MAX_BLOCK = 4096;
    /// How long the output takes to cross from the copy to the stretcher or back.
    static constexpr int CROSSFADE_MS = 20;
    /// Frames the stretcher is started on before the frame it is first to play, so that its
    /// start has settled by then.
    static constexpr int PRE_ROLL = 2048;
    /// Input frames the stretcher catches up on per block beside what the block needs while
    /// it starts: the extra work a block carries then.
    static constexpr int CATCH_UP = 2048;

    KeyTempoStretcher();
    ~KeyTempoStretcher();
    KeyTempoStretcher(const KeyTempoStretcher&) = delete;
    KeyTempoStretcher& operator=(const KeyTempoStretcher&) = delete;

    /// Builds the stretcher for `rate` frames per second and `channels` (1..8); main thread,
    /// while nothing pulls. False for a format it cannot handle.
    bool prepare(int rate, int channels);
    int rate() const { return rate_; }
    int channels() const { return channels_; }

    /// Main thread, before the next song's first pull: forget the previous song and start the
    /// next at `key` and `tempo` (clamped as set_key() and set_tempo() do).
    void new_song(int key, int tempo);
    /// Main thread: the key to play at from the next block on, clamped to MIN_KEY..MAX_KEY.
    int set_key(int semitones);
    int key() const { return target_key_.load(); }
    /// Main thread: the tempo in percent from the next block on, onto tempo_range.
    int set_tempo(int percent);
    int tempo() const { return target_tempo_.load(); }

    /// Audio thread: fills `out` with up to `frames` interleaved frames of the song, reading
    /// `source` as needed. Returns the frames filled: fewer than asked only at the song's end.
    int pull(float* out, int frames, FrameSource& source);
    /// Media position, in milliseconds of the song, of the end of the latest block pull()
    /// handed out; 0 before the first. Any thread.
    double written_ms() const;
    /// Whether the song has been handed out to its end (audio thread's view; any thread).
    bool ended() const { return ended_.load(); }
    /// Whether the stretcher worked on the latest block (for tests and benchmarks).
    bool stretching() const { return wet_ != Wet::off; }
    /// Frames the stretcher had no output ready for in time since the latest new_song() (the
    /// copy went out in their place). 0 in normal use.
    std::int64_t underrun_frames() const { return underrun_frames_.load(); }

  private:
    /// Where the stretcher is: resting, starting (catching up while the copy plays), or on
    /// (its share of the output is wet_mix_).
    enum class Wet { off, starting, on };

    void _start_song();
    /// One piece of at most MAX_BLOCK frames of pull().
    int _pull_piece(float* out, int frames);
    /// Reads the source until the ring holds frame `until - 1` or the song has ended.
    void _read_until(std::int64_t until);
    float _frame(int channel, std::int64_t frame) const;
    /// Resets the stretcher at the targets and feeds it from media frame `from` on.
    void _start_wet(int key, int tempo, std::int64_t from);
    /// Moves the live stretcher to `key` and `tempo` when they changed.
    void _steer_wet(int key, int tempo);
    /// Feeds the stretcher until its fifo holds `wanted` frames, at most `budget` input frames.
    void _feed_wet(int wanted, std::int64_t budget);
    /// Takes the stretcher's output into the fifo, dropping what lies before keep_media_
    /// or after the song's end.
    void _retrieve();
    /// The copy alone: `frames` frames from copy_at_ on (fewer at the end).
    int _copy_out(float* out, int frames);
    /// The stretcher's output, crossing from or to the copy (`towards_wet`: to the stretcher).
    int _mix_out(float* out, int frames, bool towards_wet);

    // After prepare(): fixed.
    int rate_ = 0;
    int channels_ = 0;
    int crossfade_frames_ = 1;
    std::unique_ptr<RubberBand::RubberBandStretcher> stretcher_;
    // Input frames the stretcher holds before a new ratio reaches its output (measured).
    double ratio_lag_ = 0.0;

    // Shared between the main thread and the audio thread.
    std::atomic<int> target_key_{0};
    std::atomic<int> target_tempo_{100};
    std::atomic<bool> reset_requested_{true};
    std::atomic<double> written_frames_{0.0};
    std::atomic<bool> ended_{false};
    std::atomic<std::int64_t> underrun_frames_{0};

    // Audio thread only.
    FrameSource* source_ = nullptr;  // during pull()
    // The song's frames read so far: a ring of ring_capacity_ interleaved frames, frame n at
    // n % ring_capacity_, holding frames ring_end_ - ring_capacity_ .. ring_end_ - 1.
    std::vector<float> ring_;
    std::int64_t ring_capacity_ = 0;
    std::int64_t ring_end_ = 0;
    bool source_ended_ = false;
    std::vector<float> read_buffer_;  // interleaved, MAX_BLOCK frames

    std::int64_t copy_at_ = 0;  // the copy's media frame for the next output frame
    double media_ = 0.0;        // media position after the latest frame handed out

    Wet wet_ = Wet::off;
    float wet_mix_ = 0.0f;  // 0: the copy alone, 1: the stretcher alone
    int applied_key_ = 0;
    int applied_tempo_ = 100;
    int trim_left_ = 0;        // stretcher output frames still to drop at its start
    std::int64_t wet_in_ = 0;  // the next media frame the stretcher gets
    bool wet_final_ = false;   // the song's last frame has gone in
    bool wet_done_ = false;    // and everything has come out
    double keep_media_ = 0.0;  // stretcher output before this media position is dropped
    double wet_media_ = 0.0;   // media position of the stretcher's next output frame
    double wet_speed_ = 1.0;   // media frames per output frame there
    // Tempo changes not yet reached by the output: from media frame `from` on, the output
    // runs at `speed` media frames per frame. A small ring; a change that finds it full
    // replaces the latest.
    struct SpeedChange {
        double from = 0.0;
        double speed = 1.0;
    };
    std::array<SpeedChange, 16> changes_{};
    int changes_first_ = 0;
    int changes_count_ = 0;

    std::vector<std::vector<float>> planes_;  // channels x MAX_BLOCK: to and from Rubber Band
    std::vector<float*> plane_ptrs_;
    // Stretcher output not yet handed out: planar rings of fifo_capacity_ frames with each
    // frame's media position.
    std::vector<std::vector<float>> fifo_;
    std::vector<double> fifo_media_;
    int fifo_capacity_ = 0;
    int fifo_read_ = 0;
    int fifo_size_ = 0;
};
