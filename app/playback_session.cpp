// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/playback_session.h"

#include <QWidget>
#include <algorithm>
#include <exception>
#include <iostream>
#include <utility>

#include "app/dialogs.h"
#include "app/settings.h"
#include "audio/audio_output.h"
#include "library/track_files.h"
#include "library/track_media.h"

namespace {

bool same_entry(const std::optional<QueueEntry>& a, const std::optional<QueueEntry>& b) {
    if (!a || !b) return !a && !b;
    return a->track == b->track && a->user == b->user;
}

}  // namespace

bool BetweenSongsCard::operator==(const BetweenSongsCard& other) const {
    return same_entry(next, other.next) && seconds_left == other.seconds_left;
}

PlaybackSession::PlaybackSession(AudioOutput& audio, KaraokeQueue& queue, Dialogs& dialogs,
                                 QWidget* master, Seams seams)
    : audio_(audio),
      queue_(queue),
      dialogs_(dialogs),
      master_(master),
      seams_(std::move(seams)),
      clock_(seams_.audio_clock ? seams_.audio_clock : &audio),
      video_(seams_.video_engine, seams_.video_options) {
    if (seams_.temp_dir.empty()) seams_.temp_dir = std::filesystem::temp_directory_path();
    if (!seams_.now) seams_.now = [] { return std::chrono::steady_clock::now(); };
    // Copies left by a run that ended without cleaning up (a crash, a kill) would pile up in
    // a folder that is often held in memory. Done once the event loop runs: the window
    // shows first.
    QTimer::singleShot(0, this, [this] { remove_stale_copies(seams_.temp_dir, started_); });

    connect(&video_, &VideoPlayer::frame_ready, this, [this](const QImage& frame) {
        if (SongScreen* screen = _current_screen(); screen && video_song_ && !card_) {
            screen->show_video_frame(frame);
        }
    });
    connect(&video_, &VideoPlayer::failed, this,
            [this](const QString& reason) { _video_failed(reason); });

    watch_timer_.setInterval(WATCH_MS);
    connect(&watch_timer_, &QTimer::timeout, this, [this] { watch(); });
    watch_timer_.start();
}

PlaybackSession::~PlaybackSession() = default;

void PlaybackSession::play_next() {
    const auto entry = queue_.get_next();
    if (!entry) {
        dialogs_.information(master_, "Queue Empty", "No songs in queue.");
        return;
    }
    // The entry just taken is no longer next, also on the screen about to open.
    _update_up_next();
    play_track(*entry);
    emit queue_changed();
}

void PlaybackSession::play_track(const QueueEntry& entry) {
    const QString title = QString::fromStdString(display_name(entry.track->filename()));
    SongScreen* screen = seams_.open_screen(title);
    current_screen_ = screen;
    current_widget_ = screen->widget();
    starting_entry_ = entry;
    try {
        const std::string full_path(entry.track->fullPath());
        switch (kind_of_type(entry.track->type())) {
            case TrackKind::video:
                _play_video(full_path, title, *screen);
                break;
            case TrackKind::none:
                throw std::runtime_error("'" + full_path + "' is a track of type \"" +
                                         std::string(entry.track->type()) +
                                         "\", which this version cannot play");
            default:
                if (!_extract_and_play(full_path, title, *screen)) return;
        }
        current_entry_ = entry;
        emit entry_started(entry);
    } catch (const std::exception& e) {
        dialogs_.error(screen->widget(), "Playback Error",
                       QString("Error playing track: ") + QString::fromStdString(e.what()));
        screen->close_screen();
    }
    starting_entry_.reset();
}

bool PlaybackSession::_extract_and_play(const std::string& full_path, const QString& display_name,
                                        SongScreen& screen) {
    TrackMedia media = read_track_media(full_path, seams_.temp_dir, seams_.media_limits);
    if (media.audio_path.empty()) {
        dialogs_.error(screen.widget(), "Error", "No audio file found in track.");
        screen.close_screen();
        return false;
    }
    // A file the audio output refuses leaves the current one as it was; its copy, if any,
    // goes with `media`.
    audio_.load(media.audio_path);
    video_.stop();
    video_song_ = false;
    // Every song starts in its own key, with nothing of the previous one left in the effect.
    key_shifter_.new_song();
    if (starting_entry_) emit entry_starting(*starting_entry_);
    audio_.play();
    // Only the current audio is ever loaded again, so the copy it replaces goes now.
    current_mp3_path_ = media.audio_path;
    current_copy_ = std::move(media.audio_copy);
    current_name_ = display_name;
    _set_playing(true);
    _song_started();
    _show_now_playing("Now Playing: " + display_name);
    if (!media.graphics.empty()) {
        screen.show_graphics(std::move(media.graphics));
    } else {
        screen.show_audio_only();
    }
    return true;
}

void PlaybackSession::_play_video(const std::string& full_path, const QString& display_name,
                                  SongScreen& screen) {
    // A FIFO or a device would block the engine or never end.
    require_regular_file(full_path);
    audio_.stop();
    // Every song starts in its own key: the engine's pitch, and the label's key.
    key_shifter_.new_song();
    video_.set_key(0);
    video_song_ = true;
    // The even-loudness gain is in place before the engine starts: no jump in level.
    if (starting_entry_) emit entry_starting(*starting_entry_);
    video_.play(full_path, screen.video_size());
    // Only the current audio is ever loaded again; a video track has no copy.
    current_mp3_path_ = full_path;
    current_copy_ = TempCopy();
    current_name_ = display_name;
    _set_playing(true);
    _song_started();
    _show_now_playing("Now Playing: " + display_name);
}

void PlaybackSession::_video_failed(const QString& reason) {
    SongScreen* screen = _current_screen();
    _stop_music();
    _show_now_playing("Not playing");
    dialogs_.error(screen ? screen->widget() : master_, "Playback Error",
                   "Error playing track: " + reason);
    if (screen) screen->close_screen();
}

void PlaybackSession::stop_playback() {
    _stop_music();
    cancel_countdown();
    _show_now_playing("Not playing");
}

void PlaybackSession::toggle_pause() {
    cancel_countdown();
    paused_ = !paused_;
    if (video_song_) {
        paused_ ? video_.pause() : video_.resume();
    } else if (paused_) {
        audio_.pause();
    } else {
        audio_.resume();
    }
    emit paused_changed(paused_);
}

bool PlaybackSession::restart() {
    audio_.stop();
    try {
        if (video_song_) {
            // The same song again, for the same singer, in the key it was moved to.
            key_shifter_.new_song(key_shifter_.key());
            video_.set_key(key_shifter_.key());
            if (current_entry_) emit entry_starting(*current_entry_);
            if (!video_.restart()) return false;
        } else {
            audio_.load(current_mp3_path_);
            // The same song again, for the same singer: it keeps the key it was moved to.
            key_shifter_.new_song(key_shifter_.key());
            if (current_entry_) emit entry_starting(*current_entry_);
            audio_.play();
        }
    } catch (const std::exception& e) {
        // The file may have gone since the song started.
        std::cout << "Error restarting track: " << e.what() << std::endl;
        return false;
    }
    _set_playing(true);
    _song_started();
    if (current_entry_) emit entry_started(*current_entry_);
    _show_now_playing("Now Playing: " + current_name_);
    return true;
}

void PlaybackSession::skip(SongScreen& screen) {
    _leave(screen);
    QTimer::singleShot(SKIP_DELAY_MS, this, [this] { play_next(); });
}

void PlaybackSession::exit(SongScreen& screen) {
    _leave(screen);
}

void PlaybackSession::_leave(SongScreen& screen) {
    _stop_music();
    stage_ = Stage::playing;
    card_.reset();
    screen.close_screen();
}

void PlaybackSession::cancel_countdown() {
    if (stage_ == Stage::playing) return;  // no countdown before the song has ended
    countdown_cancelled_ = true;
    countdown_from_.reset();
    if (stage_ == Stage::card) _update_card(seams_.now());
}

void PlaybackSession::set_auto_advance_seconds(int seconds) {
    auto_advance_seconds_ = Settings::AUTO_ADVANCE.clamp(seconds);
    if (stage_ == Stage::card) _update_card(seams_.now());
}

int PlaybackSession::set_key(int semitones) {
    const int key = key_shifter_.set_key(semitones);
    if (video_song_) video_.set_key(key);
    emit key_changed(key);
    return key;
}

void PlaybackSession::set_lyrics_delay(std::chrono::milliseconds delay) {
    display_clock_.set_lyrics_delay(delay);
}

void PlaybackSession::watch() {
    const TimePoint at = seams_.now();
    _update_up_next();
    if (!_current_screen()) {
        // The song's screen has gone: nothing is left to show a card on.
        stage_ = Stage::playing;
        card_.reset();
        return;
    }
    if (stage_ == Stage::playing && playing_) {
        // Ended by itself: the clock turned negative after it had run, with nobody having
        // stopped the music (every stop clears `playing` at once).
        if (music_clock_.position_ms() >= 0) {
            heard_ = true;
        } else if (heard_) {
            stage_ = Stage::ended;
            ended_at_ = at;
            emit song_ended();
        }
    }
    if (stage_ == Stage::ended && at - ended_at_ >= CARD_DELAY) stage_ = Stage::card;
    if (stage_ == Stage::card) _update_card(at);
}

void PlaybackSession::_update_card(TimePoint at) {
    SongScreen* screen = _current_screen();
    if (!screen) return;
    BetweenSongsCard card{queue_.peek_next(), std::nullopt};
    if (card.next && auto_advance_seconds_ > 0 && !countdown_cancelled_) {
        if (!countdown_from_) countdown_from_ = at;
        const auto total = std::chrono::milliseconds(std::chrono::seconds(auto_advance_seconds_));
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(at - *countdown_from_);
        if (elapsed >= total) {
            // As Skip on the screen: it closes, and the next song starts.
            skip(*screen);
            return;
        }
        // Whole seconds left, rounded up: "Starts in 15 s" at first, "Starts in 1 s" last.
        card.seconds_left = static_cast<int>((total - elapsed + std::chrono::milliseconds(999)) /
                                             std::chrono::seconds(1));
    } else {
        // An empty queue, or the setting off: a song queued later starts a full countdown.
        countdown_from_.reset();
    }
    if (card_ && *card_ == card) return;
    card_ = card;
    screen->show_card(card);
}

void PlaybackSession::_update_up_next() {
    const auto next = queue_.peek_next();
    QString text;
    if (next) {
        text = "Up next: " + QString::fromStdString(display_name(next->track->filename())) +
               " \u2013 " + QString::fromStdString(next->user);
    }
    if (text == up_next_) return;
    up_next_ = text;
    emit up_next_changed(up_next_);
}

void PlaybackSession::_stop_music() {
    audio_.stop();
    // The engine's core goes with the song, and its memory with it.
    video_.stop();
    _set_playing(false);
}

void PlaybackSession::_set_playing(bool playing) {
    if (playing_ == playing) return;
    playing_ = playing;
    emit playing_changed(playing_);
}

void PlaybackSession::_show_now_playing(const QString& text) {
    emit now_playing_changed(text);
}

void PlaybackSession::_song_started() {
    paused_ = false;  // the stream just started plays
    stage_ = Stage::playing;
    heard_ = music_clock_.position_ms() >= 0;
    countdown_cancelled_ = false;
    countdown_from_.reset();
    card_.reset();
    emit music_started();
}

SongScreen* PlaybackSession::_current_screen() const {
    return current_widget_ ? current_screen_ : nullptr;
}
