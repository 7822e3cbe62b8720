// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history_keeper.h"

#include <cmath>

#include "app/playback_session.h"
#include "night/song_history.h"
#include "night/start_key.h"
#include "night/track_keys.h"

HistoryKeeper::HistoryKeeper(PlaybackSession& session, SongHistory& history,
                             std::function<bool()> remember_key, const TrackKeys& track_keys)
    : session_(session),
      history_(history),
      remember_key_(std::move(remember_key)),
      track_keys_(track_keys) {
    // The card between songs shows the key the next song will start in.
    session_.set_start_key([this](const QueueEntry& entry) { return start_point(entry).key; });
    // A song about to start (again, or another): the start before it is over, as far as
    // the song clock got. The session has looked at the clock before stopping it.
    connect(&session_, &PlaybackSession::entry_starting, this, [this] { _run_over(); });
    connect(&session_, &PlaybackSession::entry_started, this,
            [this](const QueueEntry& entry) { _started(entry); });
    connect(&session_, &PlaybackSession::key_changed, this, [this](int key) {
        if (singing_) singing_->key = key;
    });
    connect(&session_, &PlaybackSession::playing_changed, this, [this](bool playing) {
        if (playing) return;
        _run_over();
        _ended();
    });
}

HistoryKeeper::~HistoryKeeper() {
    session_.set_start_key({});
    _run_over();
    _ended();
}

void HistoryKeeper::_started(const QueueEntry& entry) {
    // "R" starts the song on stage over: the same song, sung once.
    if (singing_ && singing_->entry.track == entry.track && singing_->entry.user == entry.user) {
        singing_->run_counted = false;
        return;
    }
    _ended();
    singing_ = Singing{entry, std::chrono::system_clock::now()};
    singing_->key = session_.key();
    const StartPoint start = start_point(entry);
    // Through the session, so the key label shows it as for a key the operator chose.
    if (start.key != 0) session_.set_key(start.key);
    if (start.tempo != tempo_range::NORMAL) session_.set_tempo(start.tempo);
}

StartPoint HistoryKeeper::start_point(const QueueEntry& entry) const {
    KeyAndTempo remembered;
    if (remember_key_ && remember_key_()) {
        remembered.key = _last_key(entry);
    }
    const TrackKey own = track_keys_.get(entry.track->id());
    // A singer chooses a key on the phone, never a tempo.
    return ::start_point({entry.key, std::nullopt}, remembered, {own.key, own.tempo});
}

std::optional<int> HistoryKeeper::_last_key(const QueueEntry& entry) const {
    if (!last_key_ || last_key_->singer != entry.user || last_key_->track_id != entry.track->id()) {
        last_key_ = LastKey{entry.user, std::string(entry.track->id()),
                            history_.last_key(entry.user, entry.track->id())};
    }
    return last_key_->key;
}

void HistoryKeeper::_run_over() {
    if (!singing_ || singing_->run_counted) return;
    singing_->played_ms += session_.heard_ms();
    singing_->run_counted = true;
}

void HistoryKeeper::_ended() {
    if (!singing_) return;
    Singing song = std::move(*singing_);
    singing_.reset();
    last_key_.reset();  // the line below may be the singer's last key
    const auto seconds = static_cast<long long>(std::floor(song.played_ms / 1000.0));
    history_.add({iso_local_time(song.started_at), song.entry.user,
                  std::string(song.entry.track->id()), std::string(song.entry.track->filename()),
                  song.key, seconds});
}
