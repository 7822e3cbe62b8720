// SPDX-License-Identifier: GPL-3.0-or-later
#include "karaoke_player.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "audio_output.h"
#include "between_songs_panel.h"
#include "dialogs.h"
#include "folders_panel.h"
#include "karaoke_library.h"
#include "karaoke_queue.h"
#include "lyrics_delay_panel.h"
#include "playback_panel.h"
#include "playback_session.h"
#include "player_window.h"
#include "queue_panel.h"
#include "server_panel.h"

KaraokePlayer::KaraokePlayer(QWidget* master_window, KaraokeLibrary& karaoke_library,
                             KaraokeQueue& song_queue, AudioOutput& audio_output,
                             Dialogs& dialog_boxes, const std::filesystem::path& application_dir,
                             bool mdns_available)
    : master(master_window),
      library(karaoke_library),
      queue(song_queue),
      audio(audio_output),
      dialogs(dialog_boxes),
      app_dir(application_dir),
      settings_file(application_dir / Settings::FILE_NAME),
      server_address(default_server_address()),
      settings_(settings_file) {
    screen_size = [this] {
        const QScreen* screen = master->screen();
        return screen ? screen->size() : QSize(800, 600);
    };
    session = std::make_unique<PlaybackSession>(audio, queue, dialogs, master);
    session->open_screen = [this](const QString& title) { return _open_player_window(title); };
    // The key change works on what the open output plays; without an output there is
    // nothing to change (and the output's failure has been reported).
    if (audio.open()) session->install_key_change();
    load_settings();
    setup_ui(mdns_available);
    _wire_session();
    queue_panel->start_auto_refresh();
}

KaraokePlayer::~KaraokePlayer() {
    // The windows' buttons and displays call into the session.
    for (auto& window : windows_) delete window.data();
}

std::string KaraokePlayer::default_server_address() {
    return std::string("http://") + HOST_LABEL + ".local";
}

void KaraokePlayer::load_settings() {
    folders = settings_.load_settings();
    session->set_auto_advance_seconds(settings_.auto_advance_seconds());
    queue.set_order(settings_.queue_order());
    session->set_lyrics_delay(std::chrono::milliseconds(settings_.lyrics_delay_ms()));
}

void KaraokePlayer::save_settings() {
    settings_.save_settings(folders);
}

void KaraokePlayer::refresh_queue() {
    queue_panel->refresh_queue();
}

std::vector<PlayerWindow*> KaraokePlayer::open_windows() const {
    std::vector<PlayerWindow*> open;
    for (const auto& window : windows_) {
        if (window && window->isVisible()) open.push_back(window.data());
    }
    return open;
}

PlayerWindow* KaraokePlayer::_open_player_window(const QString& title) {
    auto* window = new PlayerWindow(*session, title, screen_size(), master);
    std::erase_if(windows_, [](const QPointer<PlayerWindow>& w) { return w.isNull(); });
    windows_.emplace_back(window);
    window->open();
    return window;
}

void KaraokePlayer::setup_ui(bool mdns_available) {
    // A main window (which screen readers announce as a window) takes the content as its
    // central widget; any other widget holds it itself.
    QWidget* content = master;
    if (auto* main_window = qobject_cast<QMainWindow*>(master)) {
        content = new QWidget(main_window);
        main_window->setCentralWidget(content);
    }
    // One row, two columns of equal weight, 10 px in from the window's edges and a 10 px
    // gap between the halves.
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(10);

    admin_frame = new QGroupBox("Administration", content);
    admin_frame->setAccessibleName("Administration");
    admin_layout_ = new QVBoxLayout(admin_frame);
    admin_layout_->setContentsMargins(10, 10, 10, 10);
    admin_layout_->setSpacing(0);

    player_frame = new QGroupBox("Player && Queue", content);  // "&&" shows one "&"
    player_frame->setAccessibleName("Player & Queue");
    player_layout_ = new QVBoxLayout(player_frame);
    player_layout_->setContentsMargins(10, 10, 10, 10);
    player_layout_->setSpacing(0);

    row->addWidget(admin_frame, 1);
    row->addWidget(player_frame, 1);

    // Administration, top to bottom: music folders, then the web server.
    folders_panel = std::make_unique<FoldersPanel>(
        FoldersPanel::Uses{master, library, dialogs, folders, [this] { save_settings(); }},
        admin_layout_);
    server_panel = std::make_unique<ServerPanel>(
        ServerPanel::Uses{master, library, queue, dialogs, server_address,
                          [this] { save_settings(); }, ShowSources{&durations, &now_singing}},
        admin_layout_, mdns_available);
    admin_layout_->addStretch(1);
    _build_player_frame();
    refresh_queue();
}

void KaraokePlayer::_build_player_frame() {
    // Playback, then the queue (whose list takes the height left), then the settings of
    // the show between songs and the lyrics delay.
    playback_panel = std::make_unique<PlaybackPanel>(*session, player_layout_);
    queue_panel = std::make_unique<QueuePanel>(queue, dialogs, master, player_layout_,
                                               [this](QueueOrder order) {
                                                   settings_.set_queue_order(order);
                                                   save_settings();
                                               });
    between_songs_panel = std::make_unique<BetweenSongsPanel>(
        player_layout_, session->auto_advance_seconds(), [this](int seconds) {
            session->set_auto_advance_seconds(seconds);
            settings_.set_auto_advance_seconds(seconds);
            save_settings();
        });
    // Takes effect at the display's next tick, also while a song plays.
    lyrics_delay_panel = std::make_unique<LyricsDelayPanel>(
        player_layout_, settings_.lyrics_delay_ms(), [this](int ms) {
            session->set_lyrics_delay(std::chrono::milliseconds(ms));
            settings_.set_lyrics_delay_ms(ms);
            save_settings();
        });
}

void KaraokePlayer::_wire_session() {
    PlaybackPanel* playback = playback_panel.get();
    QObject::connect(session.get(), &PlaybackSession::now_playing_changed, session.get(),
                     [playback](const QString& text) { playback->show_now_playing(text); });
    QObject::connect(session.get(), &PlaybackSession::queue_changed, session.get(),
                     [this] { refresh_queue(); });
    // The operator's edits reach the "Up next" line at once, not at the next look.
    queue_panel->queue_edited = [this] { session->watch(); };

    // The singers' page learns which song is on stage and for how long it has played.
    NowPlaying* on_stage = &now_singing;
    QObject::connect(session.get(), &PlaybackSession::entry_started, session.get(),
                     [on_stage](const QueueEntry& entry) { on_stage->start(entry); });
    QObject::connect(session.get(), &PlaybackSession::paused_changed, session.get(),
                     [on_stage](bool paused) { paused ? on_stage->pause() : on_stage->resume(); });
    QObject::connect(session.get(), &PlaybackSession::playing_changed, session.get(),
                     [on_stage](bool playing) {
                         if (!playing) on_stage->stop();
                     });
}
