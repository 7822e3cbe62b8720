// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "night/karaoke_queue.h"
#include "night/start_key.h"

class PlaybackSession;
class SongHistory;
class TrackKeys;

/// Writes tonight's history: one line in history.jsonl for every song that starts from the
/// queue, written when it ends (the next song starts, playback stops or the program ends)
/// with the key it ended in and the seconds it played: how far the song clock got
/// (PlaybackSession::heard_ms), added up over each start of it (a Restart starts it over),
/// pauses left out. Starts each song at its start point (start_point): the key the singer
/// chose when queueing it, else, with the remembered key on, the key other than 0 they last
/// sang the track in, else the track's own key; the track's own tempo. Tells the session's
/// card the key the next song will start in. Lives on the main thread.
class HistoryKeeper : public QObject {
  public:
    /// `remember_key` tells whether "Start each singer at their last key for the song" is on.
    /// `track_keys` gives each track's own key and tempo. All must outlive the keeper.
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
        double played_ms = 0;      ///< over the starts before the current one
        bool run_counted = false;  ///< the current start's time is in played_ms already
        int key = 0;               ///< as last set while it played
    };
    void _started(const QueueEntry& entry);
    /// The current start of the song on stage is over: its time counts.
    void _run_over();
    /// Writes the song on stage, if any, and forgets it.
    void _ended();

    /// The key the singer last sang the track in (SongHistory::last_key), asked at every
    /// look of the card: read from the file once until the next history line.
    std::optional<int> _last_key(const QueueEntry& entry) const;

    PlaybackSession& session_;
    SongHistory& history_;
    std::function<bool()> remember_key_;
    const TrackKeys& track_keys_;
    std::optional<Singing> singing_;
    struct LastKey {
        std::string singer, track_id;
        std::optional<int> key;
    };
    mutable std::optional<LastKey> last_key_;  ///< _last_key's latest answer
};
