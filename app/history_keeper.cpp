// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history_keeper.h"

#include <cmath>

#include "app/playback_session.h"
#include "night/song_history.h"
#include "night/start_key.h"
#include "night/start_tempo.h"

HistoryKeeper::HistoryKeeper(PlaybackSession& session, SongHistory& history,
                             std::function<bool()> remember_key)
    : session_(session), history_(history), remember_key_(std::move(remember_key)) {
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
    std::optional<int> remembered;
    if (remember_key_ && remember_key_()) {
        remembered = history_.last_key(entry.user, entry.track->id());
    }
    const int key = start_key(entry.key, remembered, std::nullopt);
    // Through the session, so the key label shows it as for a key the operator chose.
    if (key != 0) session_.set_key(key);
    std::optional<int> remembered_tempo;
    if (remember_key_ && remember_key_()) {
        remembered_tempo = history_.last_tempo(entry.user, entry.track->id());
    }
    const int tempo = start_tempo(remembered_tempo, std::nullopt);
    if (tempo != session_.tempo()) session_.set_tempo(tempo);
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
    const auto seconds = static_cast<long long>(std::floor(song.played.real_ms() / 1000.0));
    history_.add({iso_local_time(song.started_at), song.entry.user,
                  std::string(song.entry.track->id()), std::string(song.entry.track->filename()),
                  song.key, seconds, song.played.tempo()});
}
