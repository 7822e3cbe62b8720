// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>

#include "night/karaoke_queue.h"

/// The song on stage and how far it has got, for the singers' page: playback tells it when
/// a song starts, pauses, resumes, restarts and stops (main thread); the web server reads it
/// (its own thread). The time counts on a steady clock and stands still while paused.
class NowPlaying {
  public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    /// What is playing, for how long it has played, whether it is paused and its key.
    struct Snapshot {
        QueueEntry entry;
        std::chrono::milliseconds elapsed{0};
        bool paused = false;
        int key = 0;  ///< semitones from the song's own key
    };

    /// `clock` is std::chrono::steady_clock::now unless a test gives its own.
    explicit NowPlaying(Clock clock = {});

    /// A song starts from its beginning, replacing whatever played; an entry without a
    /// track leaves nothing on stage.
    void start(QueueEntry entry);
    /// The latest song starts over from its beginning, playing, also after stop.
    void restart();
    void pause();
    void resume();
    /// Nothing plays any more.
    void stop();
    /// The key the music plays in, in semitones from the song's own; kept until set again
    /// (playback sets it at each song's start).
    void set_key(int semitones);
    /// The song on stage, or nothing.
    std::optional<Snapshot> get() const;

  private:
    std::chrono::milliseconds _elapsed(std::chrono::steady_clock::time_point now) const;

    Clock clock_;
    mutable std::mutex lock_;
    std::optional<QueueEntry> entry_;                // guarded by lock_; the latest song
    bool on_stage_ = false;                          // guarded by lock_; entry_ plays
    std::chrono::steady_clock::time_point started_;  // guarded by lock_; when elapsed was 0
    std::optional<std::chrono::steady_clock::time_point> paused_at_;  // guarded by lock_
    int key_ = 0;                                                     // guarded by lock_
};
