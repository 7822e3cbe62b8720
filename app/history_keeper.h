// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "night/karaoke_queue.h"
#include "night/played_time.h"

class PlaybackSession;
class SongHistory;

/// Writes tonight's history: one line in history.jsonl for every song that starts from the
/// queue, written when it ends (the next song starts, playback stops or the program ends)
/// with the key and tempo it ended in and the seconds it played in real time: how far the
/// song clock got (PlaybackSession::heard_ms, song time) at the tempo each stretch played
/// at (PlayedTime), added up over each start of it (a Restart starts it over), pauses left
/// out. Starts each song in its start key (start_key): the key the singer chose when
/// queueing it, else, with the remembered key on, the key other than 0 they last sang the
/// track in; and at its start tempo (start_tempo): with the remembered key on, the tempo
/// other than 100 they last sang it at. Lives on the main thread.
class HistoryKeeper : public QObject {
  public:
    /// `remember_key` tells whether "Start each singer at their last key for the song" is on
    /// (it remembers the tempo too).
    HistoryKeeper(PlaybackSession& session, SongHistory& history,
                  std::function<bool()> remember_key);
    /// Writes the song still on stage.
    ~HistoryKeeper() override;

  private:
    struct Singing {
        QueueEntry entry;
        std::chrono::system_clock::time_point started_at;
        /// Over every start, with the tempo as last set while it played.
        PlayedTime played;
        bool run_counted = false;  ///< the current start's time is in `played` already
        int key = 0;               ///< as last set while it played
    };
    void _started(const QueueEntry& entry);
    /// The current start of the song on stage is over: its time counts.
    void _run_over();
    /// Writes the song on stage, if any, and forgets it.
    void _ended();

    PlaybackSession& session_;
    SongHistory& history_;
    std::function<bool()> remember_key_;
    std::optional<Singing> singing_;
};
