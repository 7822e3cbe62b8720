// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>

#include "night/karaoke_queue.h"

/// How long `song_time` of a song lasts when it plays at `tempo` percent of its own tempo:
/// at 80 % a minute of the song takes 75 s, at 120 % 50 s. A tempo below 1 counts as 100
/// (none was told).
std::chrono::milliseconds at_tempo(std::chrono::milliseconds song_time, int tempo);

/// The song on stage and how far it has got, for the singers' page: playback tells it when
/// a song starts, pauses, resumes, restarts and stops (main thread); the web server reads it
/// (its own thread). How far is the song's own position as heard (media time), read from
/// the position the song was started with; it stands still while paused.
class NowPlaying {
  public:
    /// Milliseconds of the song heard; negative while nothing plays. Called from any thread
    /// that reads the stage (the web server's), under this object's lock: it must be safe
    /// there, and cheap.
    using Position = std::function<double()>;

    /// What is playing, how far it has got, whether it is paused, its key and its tempo.
    struct Snapshot {
        QueueEntry entry;
        /// How far into the song, in the song's own time (at_tempo() makes it real time).
        std::chrono::milliseconds elapsed{0};
        bool paused = false;
        int key = 0;                     ///< semitones from the song's own key
        bool vocals_switchable = false;  ///< the song's guide vocals can be switched
        bool vocals = false;             ///< the guide vocals play
        int tempo = 100;                 ///< percent of the song's own tempo
    };

    /// A song starts from its beginning, replacing whatever played, its time read from
    /// `position` (none: it stays at 0); an entry without a track leaves nothing on stage.
    void start(QueueEntry entry, Position position = {});
    /// The latest song starts over from its beginning, playing, also after stop.
    void restart();
    /// The time stands where it is until resume(), whatever the position does meanwhile.
    void pause();
    void resume();
    /// Nothing plays any more.
    void stop();
    /// The key the music plays in, in semitones from the song's own; kept until set again
    /// (playback sets it at each song's start).
    void set_key(int semitones);
    /// The tempo the music plays at, in percent of the song's own; kept until set again
    /// (playback sets it at each song's start).
    void set_tempo(int percent);
    /// Whether the song's guide vocals can be switched on and off, and whether they play;
    /// kept until set again (playback sets them as they change).
    void set_vocals(bool switchable, bool on);
    /// The song on stage, or nothing.
    std::optional<Snapshot> get() const;

  private:
    /// The position as a whole number of milliseconds, 0 when nothing was heard.
    std::chrono::milliseconds _position() const;

    mutable std::mutex lock_;
    std::optional<QueueEntry> entry_;                     // guarded by lock_; the latest song
    Position position_;                                   // guarded by lock_; entry_'s
    bool on_stage_ = false;                               // guarded by lock_; entry_ plays
    std::optional<std::chrono::milliseconds> paused_at_;  // guarded by lock_
    int key_ = 0;                                         // guarded by lock_
    int tempo_ = 100;                                     // guarded by lock_; percent
    bool vocals_switchable_ = false;                      // guarded by lock_
    bool vocals_ = false;                                 // guarded by lock_
};
