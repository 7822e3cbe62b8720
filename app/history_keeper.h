// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "night/karaoke_queue.h"

class PlaybackSession;
class SongHistory;

/// Writes tonight's history: one line in history.jsonl for every song that starts from the
/// queue, written when it ends (the next song starts, playback stops or the program ends)
/// with the key it ended in and the seconds it played, pauses left out. With the remembered
/// key on, a singer who sang the track before at a key other than 0 starts at that key.
/// Lives on the main thread.
class HistoryKeeper : public QObject {
  public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    /// `remember_key` tells whether "Start each singer at their last key for the song" is on.
    HistoryKeeper(PlaybackSession& session, SongHistory& history,
                  std::function<bool()> remember_key, Clock clock = {});
    /// Writes the song still on stage.
    ~HistoryKeeper() override;

  private:
    struct Singing {
        QueueEntry entry;
        std::chrono::system_clock::time_point started_at;
        std::chrono::steady_clock::time_point since;  ///< playing since (when not paused)
        std::chrono::steady_clock::duration played{0};
        bool paused = false;
        int key = 0;  ///< as last set while it played
    };
    void _started(const QueueEntry& entry);
    void _paused(bool paused);
    /// Writes the song on stage, if any, and forgets it.
    void _ended();

    PlaybackSession& session_;
    SongHistory& history_;
    std::function<bool()> remember_key_;
    Clock clock_;
    std::optional<Singing> singing_;
};
