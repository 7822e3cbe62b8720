// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/playback_session.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <exception>
#include <iostream>
#include <utility>

#include "app/cdg_song_player.h"
#include "app/dialogs.h"
#include "app/settings.h"
#include "app/video_song_player.h"
#include "audio/audio_output.h"
#include "library/song_name.h"
#include "library/tempo_range.h"
#include "library/track_files.h"
#include "library/track_media.h"

namespace {

bool same_entry(const std::optional<QueueEntry>& a, const std::optional<QueueEntry>& b) {
    if (!a || !b) return !a && !b;
    return a->track == b->track && a->user == b->user;
}

}  // namespace

bool BetweenSongsCard::operator==(const BetweenSongsCard& other) const {
    return same_entry(next, other.next) && seconds_left == other.seconds_left &&
           start_key == other.start_key;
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
        // Only a video song's player runs the engine.
        if (SongScreen* screen = _current_screen(); screen && !card_) {
            screen->show_video_frame(frame);
        }
    });
    connect(&video_, &VideoPlayer::failed, this,
            [this](const QString& reason) { _video_failed(reason); });
    connect(&video_, &VideoPlayer::audio_tracks_changed, this, [this] { _tell_vocals(); });

    // The texts made here (the "Up next" line, the now-playing line) follow the language at
    // once: the application hears of every translator installed or removed.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->installEventFilter(this);
    }

    watch_timer_.setInterval(WATCH_MS);
    connect(&watch_timer_, &QTimer::timeout, this, [this] { watch(); });
    watch_timer_.start();
}

PlaybackSession::~PlaybackSession() = default;

bool PlaybackSession::eventFilter(QObject* watched, QEvent* event) {
    // Seen for every event of the main thread: only the cheap checks come first.
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance()) {
        _retranslate();
    }
    return false;
}

void PlaybackSession::_retranslate() {
    _update_up_next();
    if (now_playing_ != NowPlayingShown::none) _show_now_playing(now_playing_);
}

void PlaybackSession::play_next() {
    const auto entry = queue_.get_next();
    if (!entry) {
        dialogs_.information(master_, tr("Queue Empty"), tr("No songs in queue."));
        return;
    }
    // The entry just taken is no longer next, also on the screen about to open.
    _update_up_next();
    play_track(*entry);
    emit queue_changed();
}

void PlaybackSession::play_track(const QueueEntry& entry) {
    const QString title = QString::fromStdString(song_name(*entry.track));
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
                //: %1 is the track's file, %2 its type as the library names it ("ogg")
                throw std::runtime_error(
                    tr("'%1' is a track of type \"%2\", which this version cannot play")
                        .arg(QString::fromStdString(full_path),
                             QString::fromStdString(std::string(entry.track->type())))
                        .toStdString());
            default:
                if (!_extract_and_play(full_path, title, *screen)) return;
        }
        current_entry_ = entry;
        emit entry_started(entry);
    } catch (const std::exception& e) {
        _tell_playback_error(screen->widget(), QString::fromStdString(e.what()));
        screen->close_screen();
    }
    starting_entry_.reset();
}

bool PlaybackSession::_extract_and_play(const std::string& full_path, const QString& display_name,
                                        SongScreen& screen) {
    TrackMedia media = read_track_media(full_path, seams_.temp_dir, seams_.media_limits);
    if (media.audio_path.empty()) {
        dialogs_.error(screen.widget(), tr("Error"), tr("No audio file found in track."));
        screen.close_screen();
        return false;
    }
    // A file the audio output refuses leaves the current song as it was; its copy, if any,
    // goes with the player that held it. Only the current audio is ever loaded again, so
    // the copy it replaces goes with the player it replaces.
    const std::string audio_path = media.audio_path;
    const bool multiplex = multiplex_rule_ && starting_entry_ && starting_entry_->track &&
                           multiplex_rule_(*starting_entry_->track);
    _begin(std::make_unique<CdgSongPlayer>(audio_, multiplex_vocals_, *clock_, audio_path,
                                           std::move(media.audio_copy), multiplex),
           audio_path, display_name);
    if (!media.graphics.empty()) {
        screen.show_graphics(std::move(media.graphics));
    } else {
        screen.show_audio_only();
    }
    return true;
}

void PlaybackSession::_play_video(const std::string& full_path, const QString& display_name,
                                  SongScreen& screen) {
    _begin(std::make_unique<VideoSongPlayer>(video_, audio_, full_path, screen.video_size()),
           full_path, display_name);
}

void PlaybackSession::_begin(std::unique_ptr<SongPlayer> next, const std::string& path,
                             const QString& display_name) {
    _note_heard();  // how far the song it replaces got, before it stops
    next->load();
    if (player_) player_->stop();
    player_ = std::move(next);
    // What must be in place before the first sound (the even-loudness gain) is set now.
    if (starting_entry_) emit entry_starting(*starting_entry_);
    try {
        // Every song starts in its own key and at its own tempo.
        player_->start(0, tempo_range::NORMAL);
    } catch (...) {
        player_.reset();
        _set_playing(false);
        throw;
    }
    _follow_tempo();
    current_mp3_path_ = path;
    current_name_ = display_name;
    _set_playing(true);
    _song_started();
    _show_now_playing(NowPlayingShown::song);
    _tell_vocals();
}

bool PlaybackSession::playing_video() const {
    return dynamic_cast<const VideoSongPlayer*>(player_.get()) != nullptr;
}

void PlaybackSession::set_song_gain_db(double db) {
    if (player_) player_->set_gain_db(db);
}

void PlaybackSession::_video_failed(const QString& reason) {
    SongScreen* screen = _current_screen();
    _stop_music();
    _show_now_playing(NowPlayingShown::nothing);
    _tell_playback_error(screen ? screen->widget() : master_, reason);
    player_.reset();
    _tell_vocals();
    if (screen) screen->close_screen();
}

void PlaybackSession::_tell_playback_error(QWidget* parent, const QString& reason) {
    //: %1 says why, in the words of the file's reader or the video engine
    dialogs_.error(parent, tr("Playback Error"), tr("Error playing track: %1").arg(reason));
}

void PlaybackSession::stop_playback() {
    _stop_music();
    _tell_vocals();  // nothing plays: nothing to switch
    cancel_countdown();
    _show_now_playing(NowPlayingShown::nothing);
}

bool PlaybackSession::has_song() const {
    return player_ && _current_screen();
}

void PlaybackSession::pause_or_resume() {
    cancel_countdown();
    paused_ = !paused_;
    _note_heard();
    if (player_) paused_ ? player_->pause() : player_->resume();
    emit paused_changed(paused_);
}

bool PlaybackSession::restart_song() {
    if (!has_song()) return false;
    try {
        // The same song again, for the same singer: it keeps the key and tempo it was moved to.
        const int key = player_->key();
        const int tempo = player_->tempo();
        _note_heard();
        player_->load();
        if (current_entry_) emit entry_starting(*current_entry_);
        player_->start(key, tempo);
        _follow_tempo();
    } catch (const std::exception& e) {
        // The file may have gone since the song started.
        std::cout << "Error restarting track: " << e.what() << std::endl;
        return false;
    }
    _set_playing(true);
    _song_started();
    _tell_vocals();  // from its beginning: the vocals off again, as at its first start
    if (current_entry_) emit entry_started(*current_entry_);
    _show_now_playing(NowPlayingShown::song);
    if (SongScreen* screen = _current_screen()) screen->song_restarted();
    return true;
}

void PlaybackSession::skip() {
    if (SongScreen* screen = _current_screen()) skip(*screen);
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
    player_.reset();
    _tell_vocals();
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

int PlaybackSession::tempo() const {
    return player_ ? player_->tempo() : tempo_range::NORMAL;
}

int PlaybackSession::set_tempo(int percent) {
    if (!player_) return tempo_range::NORMAL;
    // How far the song got at the old speed, for whoever counts its time played.
    _note_heard();
    const int tempo = player_->set_tempo(percent);
    _follow_tempo();
    emit tempo_changed(tempo);
    return tempo;
}

int PlaybackSession::raise_tempo() {
    return set_tempo(tempo() + tempo_range::STEP);
}

int PlaybackSession::lower_tempo() {
    return set_tempo(tempo() - tempo_range::STEP);
}

void PlaybackSession::_follow_tempo() {
    song_clock_.set_speed((player_ ? player_->tempo() : tempo_range::NORMAL) /
                          static_cast<double>(tempo_range::NORMAL));
}

int PlaybackSession::set_key(int semitones) {
    if (!player_) return 0;
    const int key = player_->set_key(semitones);
    emit key_changed(key);
    return key;
}

bool PlaybackSession::set_vocals(bool on) {
    if (!vocals_switchable()) return false;
    player_->set_vocals(on);
    _tell_vocals();
    return true;
}

void PlaybackSession::_tell_vocals() {
    emit vocals_changed(vocals_switchable(), vocals());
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
    _note_heard();
    if (stage_ == Stage::playing && playing_) {
        // Ended by itself: the clock turned negative after it had run, with nobody having
        // stopped the music (every stop clears `playing` at once).
        if (song_clock_.position_ms() >= 0) {
            clock_ran_ = true;
        } else if (clock_ran_) {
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
    if (card.next) {
        card.start_key = start_key_ ? start_key_(*card.next) : card.next->key.value_or(0);
    }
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
        // Whole seconds left, rounded up: 15 at first ("Starts in 15 s"), 1 last.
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
        //: the line on the big screen while a song plays: %1 is the next song's name, %2
        //: the singer who sings it
        text = tr("Up next: %1 \u2013 %2")
                   .arg(QString::fromStdString(song_name(*next->track)),
                        QString::fromStdString(next->user));
    }
    if (text == up_next_) return;
    up_next_ = text;
    emit up_next_changed(up_next_);
}

NowPlaying::Position PlaybackSession::song_position() const {
    return [heard = std::shared_ptr<const std::atomic<double>>(heard_)] { return heard->load(); };
}

void PlaybackSession::_note_heard() {
    if (const double at = song_clock_.position_ms(); at >= 0) heard_->store(at);
}

void PlaybackSession::_stop_music() {
    _note_heard();
    // Whatever the audio output plays stops too: break music never outlives a stop.
    audio_.stop();
    if (player_) player_->stop();
    _set_playing(false);
}

void PlaybackSession::_set_playing(bool playing) {
    if (playing_ == playing) return;
    playing_ = playing;
    emit playing_changed(playing_);
}

void PlaybackSession::_show_now_playing(NowPlayingShown shown) {
    now_playing_ = shown;
    //: %1 is the song's name
    emit now_playing_changed(shown == NowPlayingShown::song
                                 ? tr("Now Playing: %1").arg(current_name_)
                                 : tr("Not playing"));
}

void PlaybackSession::_song_started() {
    const bool was_paused = paused_;
    paused_ = false;  // the stream just started plays
    stage_ = Stage::playing;
    heard_->store(0.0);
    clock_ran_ = song_clock_.position_ms() >= 0;
    countdown_cancelled_ = false;
    countdown_from_.reset();
    card_.reset();
    emit music_started();
    if (was_paused) emit paused_changed(false);
}

SongScreen* PlaybackSession::_current_screen() const {
    return current_widget_ ? current_screen_ : nullptr;
}
