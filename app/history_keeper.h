// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "night/karaoke_queue.h"
#include "night/played_time.h"
#include "night/start_key.h"

class PlaybackSession;
class SongHistory;
class TrackKeys;

/// Writes tonight's history: one line in history.jsonl for every song that starts from the
/// queue, written when it ends (the next song starts, playback stops or the program ends)
/// with the key and tempo it ended in and the seconds it played in real time: how far the
/// song clock got (PlaybackSession::heard_ms, song time) at the tempo each stretch played
/// at (PlayedTime), added up over each start of it (a Restart starts it over), pauses left
/// out. Starts each song at its start point (start_point): for the key, the one the singer
/// chose when queueing it, else, with the remembered key on, the key other than 0 they last
/// sang the track in, else the track's own key; for the tempo, with the remembered key on,
/// the tempo other than 100 they last sang it at, else the track's own. Tells the session's
/// card the key the next song will start in. Lives on the main thread.
class HistoryKeeper : public QObject {
  public:
    /// `remember_key` tells whether "Start each singer at their last key for the song" is on
    /// (it remembers the tempo too). `track_keys` gives each track's own key and tempo. All
    /// must outlive the keeper.
    HistoryKeeper(PlaybackSession& session, SongHistory& history,
                  std::function<bool()> remember_key, const TrackKeys& track_keys);
    /// Writes the song still on stage.
    ~HistoryKeeper() override;

    /// The key and tempo the entry's song starts at, were it started now.
    StartPoint start_point(const QueueEntry& entry) const;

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

    /// The key and tempo the singer last sang the track at (SongHistory::last_key and
    /// last_tempo), asked at every look of the card: read from the file once until the next
    /// history line.
    KeyAndTempo _last_sung(const QueueEntry& entry) const;

    PlaybackSession& session_;
    SongHistory& history_;
    std::function<bool()> remember_key_;
    const TrackKeys& track_keys_;
    std::optional<Singing> singing_;
    struct LastSung {
        std::string singer, track_id;
        KeyAndTempo sung;
    };
    mutable std::optional<LastSung> last_sung_;  ///< _last_sung's latest answer
};
