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
    // What played before the change counts at the old tempo (the session looked at the
    // clock just before it), what plays after at the new.
    connect(&session_, &PlaybackSession::tempo_changed, this, [this](int tempo) {
        if (singing_) singing_->played.set_tempo(session_.heard_ms(), tempo);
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
        singing_->played.restart();
        return;
    }
    _ended();
    singing_ = Singing{entry, std::chrono::system_clock::now()};
    singing_->key = session_.key();
    singing_->played.set_tempo(0, session_.tempo());
    const StartPoint start = start_point(entry);
    // Through the session, so the key label shows it as for a key the operator chose.
    if (start.key != 0) session_.set_key(start.key);
    if (start.tempo != session_.tempo()) session_.set_tempo(start.tempo);
}

StartPoint HistoryKeeper::start_point(const QueueEntry& entry) const {
    KeyAndTempo remembered;
    if (remember_key_ && remember_key_()) remembered = _last_sung(entry);
    const TrackKey own = track_keys_.get(entry.track->id());
    // A singer chooses a key on the phone, never a tempo.
    return ::start_point({entry.key, std::nullopt}, remembered, {own.key, own.tempo});
}

KeyAndTempo HistoryKeeper::_last_sung(const QueueEntry& entry) const {
    if (!last_sung_ || last_sung_->singer != entry.user ||
        last_sung_->track_id != entry.track->id()) {
        last_sung_ = LastSung{entry.user,
                              std::string(entry.track->id()),
                              {history_.last_key(entry.user, entry.track->id()),
                               history_.last_tempo(entry.user, entry.track->id())}};
    }
    return last_sung_->sung;
}

void HistoryKeeper::_run_over() {
    if (!singing_ || singing_->run_counted) return;
    singing_->played.heard(session_.heard_ms());
    singing_->run_counted = true;
}

void HistoryKeeper::_ended() {
    if (!singing_) return;
    Singing song = std::move(*singing_);
    singing_.reset();
    last_sung_.reset();  // the line below may be the singer's last key and tempo
    const auto seconds = static_cast<long long>(std::floor(song.played.real_ms() / 1000.0));
    history_.add({iso_local_time(song.started_at), song.entry.user,
                  std::string(song.entry.track->id()), std::string(song.entry.track->filename()),
                  song.key, seconds, song.played.tempo()});
}
