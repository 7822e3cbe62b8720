// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history_keeper.h"

#include "app/playback_session.h"
#include "night/song_history.h"

HistoryKeeper::HistoryKeeper(PlaybackSession& session, SongHistory& history,
                             std::function<bool()> remember_key, Clock clock)
    : session_(session),
      history_(history),
      remember_key_(std::move(remember_key)),
      clock_(clock ? std::move(clock) : Clock([] { return std::chrono::steady_clock::now(); })) {
    connect(&session_, &PlaybackSession::entry_started, this,
            [this](const QueueEntry& entry) { _started(entry); });
    connect(&session_, &PlaybackSession::paused_changed, this,
            [this](bool paused) { _paused(paused); });
    connect(&session_, &PlaybackSession::key_changed, this, [this](int key) {
        if (singing_) singing_->key = key;
    });
    connect(&session_, &PlaybackSession::playing_changed, this, [this](bool playing) {
        if (!playing) _ended();
    });
}

HistoryKeeper::~HistoryKeeper() {
    _ended();
}

void HistoryKeeper::_started(const QueueEntry& entry) {
    // "R" starts the song on stage over: the same song, sung once.
    if (singing_ && singing_->entry.track == entry.track && singing_->entry.user == entry.user) {
        return;
    }
    _ended();
    singing_ = Singing{entry, std::chrono::system_clock::now(), clock_()};
    singing_->key = session_.key();
    if (!remember_key_ || !remember_key_()) return;
    const auto key = history_.last_key(entry.user, entry.track->id());
    // Through the session, so the key label shows it as for a key the operator chose.
    if (key && *key != 0) session_.set_key(*key);
}

void HistoryKeeper::_paused(bool paused) {
    if (!singing_ || singing_->paused == paused) return;
    const auto now = clock_();
    if (paused) singing_->played += now - singing_->since;
    singing_->since = now;
    singing_->paused = paused;
}

void HistoryKeeper::_ended() {
    if (!singing_) return;
    Singing song = std::move(*singing_);
    singing_.reset();
    if (!song.paused) song.played += clock_() - song.since;
    history_.add({iso_local_time(song.started_at), song.entry.user,
                  std::string(song.entry.track->id()), std::string(song.entry.track->filename()),
                  song.key, std::chrono::duration_cast<std::chrono::seconds>(song.played).count()});
}
