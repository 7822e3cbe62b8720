// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/karaoke_player.h"

#include <QAction>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <array>
#include <iostream>
#include <stdexcept>

#include "app/dialogs.h"
#include "app/folders_panel.h"
#include "app/history_keeper.h"
#include "app/lyrics_screen.h"
#include "app/playback_panel.h"
#include "app/player_window.h"
#include "app/server_panel.h"
#include "app/session_keeper.h"
#include "app/settings_dialog.h"
#include "app/ui_style.h"
#include "audio/audio_output.h"
#include "library/background_load.h"
#include "library/file_io.h"
#include "library/karaoke_library.h"
#include "night/karaoke_queue.h"

KaraokePlayer::KaraokePlayer(QWidget* master, KaraokeLibrary& library, KaraokeQueue& queue,
                             AudioOutput& audio, Dialogs& dialogs,
                             const std::filesystem::path& app_dir, bool mdns_available, Seams seams)
    : master_(master),
      library_(library),
      queue_(queue),
      audio_(audio),
      dialogs_(dialogs),
      seams_(std::move(seams)),
      services_(std::make_unique<ShowServices>(ShowServices::Uses{
          .library = library,
          .queue = queue,
          .data_dir = app_dir,
          .mdns_available = mdns_available,
          .host_label = HOST_LABEL,
          // Made below, once the session is; the server starts only after that.
          .operator_actions =
              [this](OperatorDesk& desk) {
                  return OperatorActions::by_name(
                      desk, [this]() -> OperatorActions& { return *operator_actions_; });
              },
          .targets = _setting_targets(),
          .host_address_lookup = seams_.host_address_lookup})) {
    if (!seams_.screens) seams_.screens = [] { return QGuiApplication::screens(); };
    PlaybackSession::Seams session_seams = seams_.session;
    if (!session_seams.open_screen) {
        session_seams.open_screen = [this](const QString& title) {
            return stage_windows_->open(title);
        };
    }
    session_ = std::make_unique<PlaybackSession>(audio_, queue_, dialogs_, master_,
                                                 std::move(session_seams));
    PlaybackSession* session = session_.get();
    // By the song's file name or its folder's "Multiplex" mark, as the settings hold it when
    // the song starts.
    session_->set_multiplex_rule(
        [this](const Track& track) { return services_->multiplex_song(track); });
    stage_windows_ = std::make_unique<StageWindows>(StageWindows::Uses{
        .master = master_,
        .session = *session_,
        .lyrics_screen_setting =
            [this] { return services_->settings().text(Settings::LYRICS_SCREEN); },
        .screens = seams_.screens,
        .screen_size = seams_.screen_size,
        // The main window's QR code's address, while the server runs and the setting is on.
        .join_code =
            [this] {
                if (services_->settings().value(Settings::SHOW_JOIN_CODE) == 0)
                    return std::string();
                return services_->join_address().value_or(std::string());
            },
        .behind_lyrics = [this] { return services_->settings().behind_lyrics(); },
        .video_engine = seams_.session.video_engine});
    QObject::connect(services_.get(), &ShowServices::join_address_changed, services_.get(), [this] {
        if (stage_windows_) stage_windows_->show_join_code();
    });
    operator_actions_ = std::make_unique<OperatorActions>(queue_, *session_);
    break_music_ = std::make_unique<BreakMusic>(
        BreakMusic::Uses{.audio = audio_,
                         .loudness = even_loudness_,
                         .card_shown = [session] { return session->card().has_value(); },
                         .video_song = [session] { return session->video().has_song(); },
                         .before_file = [session] { session->other_music_starting(); }});
    break_music_watch_.setInterval(BreakMusic::WATCH);
    QObject::connect(&break_music_watch_, &QTimer::timeout, [this] { break_music_->watch(); });
    break_music_watch_.start();
    // The effects work on what the open output plays; without an output there is nothing
    // to change (and the output's failure has been reported). The vocals switch of multiplex
    // songs goes first, on the song's own channels (already at its key and tempo: the
    // output's stretcher works before the mixer), the loudness gain after it.
    if (audio_.open()) {
        session_->install_vocals_switch();
        loudness_gain_.install();
    }
    history_keeper_ = std::make_unique<HistoryKeeper>(
        *session_, services_->history(),
        [this] { return services_->settings().value(Settings::REMEMBER_SINGER_KEY) != 0; },
        services_->track_keys());
    services_->load_settings();
    content_ = std::make_unique<MainWindowContent>(
        MainWindowContent::Uses{.master = master_,
                                .library = library_,
                                .queue = queue_,
                                .dialogs = dialogs_,
                                .services = *services_,
                                .session = *session_,
                                .break_music = *break_music_,
                                .screens = seams_.screens,
                                .queue_refresh = seams_.queue_refresh,
                                .scan_pace = seams_.scan_pace});
    _wire_session();
    content_->queue_panel().start_auto_refresh();
}

KaraokePlayer::~KaraokePlayer() {
    session_keeper_.reset();  // the last write, then the file goes
    // A web call waiting for the main thread is answered now, so the server stops at once.
    services_->operator_desk().close();
    // The windows' buttons and displays call into the session, the dialog into the player.
    stage_windows_.reset();
}

ShowServices::SettingTargets KaraokePlayer::_setting_targets() {
    // Reached from ShowServices::load_settings() on, when all of these exist.
    return {
        .auto_advance = [this](int seconds) { session_->set_auto_advance_seconds(seconds); },
        .lyrics_delay =
            [this](std::chrono::milliseconds delay) { session_->set_lyrics_delay(delay); },
        .lyrics_screen = [this] { stage_windows_->place(); },
        .even_loudness = [this](bool on) { even_loudness_.set_enabled(on); },
        .break_music_folder =
            [this](const std::string& folder) {
                break_music_->set_folder(folder);
                if (content_) content_->show_break_music_folder(!folder.empty());
            },
        .break_music_volume = [this](int percent) { break_music_->set_volume_percent(percent); },
        .behind_lyrics = [this](const BehindLyrics&) { stage_windows_->behind_lyrics_changed(); },
        // Read on a worker thread, as a scan is; the file keeps the pattern meanwhile.
        .name_pattern =
            [this](const std::string& folder, const NamePattern& pattern) {
                if (content_) content_->folders_panel().reread_names(folder, pattern);
            },
        .show_join_code =
            [this](bool) {
                if (stage_windows_) stage_windows_->show_join_code();
            },
        .language = seams_.language,
    };
}

void KaraokePlayer::load_library() {
    if (load_) return;
    FoldersPanel* folders = &content_->folders_panel();
    QObject* news = &load_news_;
    // on_loaded runs on the load's thread: the label is brought up to date on this one.
    load_ = std::make_unique<BackgroundLoad>(
        library_,
        [this, news, folders] {
            QMetaObject::invokeMethod(
                news,
                [this, folders] {
                    folders->show_track_count();
                    _keep_session();
                },
                Qt::QueuedConnection);
        },
        seams_.library_load_hold);
}

void KaraokePlayer::_keep_session() {
    if (!seams_.session_writer || session_keeper_) return;
    // Offers the restore box, if a crash left a file, then keeps the file current.
    session_keeper_ = std::make_unique<SessionKeeper>(
        SessionKeeper::Uses{*seams_.session_writer, library_, queue_, *session_,
                            services_->now_playing(), dialogs_, master_});
    content_->refresh_queue();  // a restored queue shows at once
}

void KaraokePlayer::_wire_session() {
    PlaybackPanel* playback = &content_->playback_panel();
    PlaybackSession* session = session_.get();
    QObject::connect(session, &PlaybackSession::now_playing_changed, session,
                     [playback](const QString& text) { playback->show_now_playing(text); });
    QObject::connect(session, &PlaybackSession::queue_changed, session,
                     [this] { content_->refresh_queue(); });

    // The singers' page learns which song is on stage and how far it has got, by the song
    // clock.
    NowPlaying* on_stage = &services_->now_playing();
    QObject::connect(session, &PlaybackSession::entry_started, session,
                     [on_stage, session](const QueueEntry& entry) {
                         on_stage->start(entry, session->song_position());
                         on_stage->set_key(session->key());      // 0, or kept by a restart
                         on_stage->set_tempo(session->tempo());  // 100, or kept likewise
                     });
    // Each song plays at its own even level from its first sound.
    QObject::connect(session, &PlaybackSession::entry_starting, session,
                     [this](const QueueEntry& entry) { even_loudness_.song_started(entry.track); });
    QObject::connect(session, &PlaybackSession::break_music_toggled, session,
                     [this] { break_music_->toggle(); });
    // A song that starts, or Stop Playback, ends the break music at once: it is told now,
    // not at its next look.
    BreakMusic* music = break_music_.get();
    QObject::connect(session, &PlaybackSession::music_started, session,
                     [music] { music->watch(); });
    QObject::connect(session, &PlaybackSession::playing_changed, session,
                     [music] { music->watch(); });
    QObject::connect(session, &PlaybackSession::key_changed, session,
                     [on_stage](int key) { on_stage->set_key(key); });
    QObject::connect(session, &PlaybackSession::tempo_changed, session,
                     [on_stage](int tempo) { on_stage->set_tempo(tempo); });
    QObject::connect(
        session, &PlaybackSession::vocals_changed, session,
        [on_stage](bool switchable, bool on) { on_stage->set_vocals(switchable, on); });
    // An operator's edit from the web shows in the list and the "Up next" line at once.
    QObject::connect(&services_->operator_desk(), &OperatorDesk::queue_changed, session, [this] {
        content_->refresh_queue();
        session_->watch();
    });
    QObject::connect(session, &PlaybackSession::paused_changed, session,
                     [on_stage](bool paused) { paused ? on_stage->pause() : on_stage->resume(); });
    QObject::connect(session, &PlaybackSession::playing_changed, session, [on_stage](bool playing) {
        if (!playing) on_stage->stop();
    });
}
