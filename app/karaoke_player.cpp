// SPDX-License-Identifier: GPL-3.0-or-later
#include "karaoke_player.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QVBoxLayout>
#include <QWidget>

#include "audio_output.h"
#include "dialogs.h"
#include "folders_panel.h"
#include "karaoke_library.h"
#include "karaoke_queue.h"
#include "playback_panel.h"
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
    audio.open();
    load_settings();
    setup_ui(mdns_available);
    queue_panel->start_auto_refresh();
}

KaraokePlayer::~KaraokePlayer() = default;

std::string KaraokePlayer::default_server_address() {
    return std::string("http://") + HOST_LABEL + ".local";
}

void KaraokePlayer::load_settings() { folders = settings_.load_settings(); }

void KaraokePlayer::save_settings() { settings_.save_settings(folders); }

void KaraokePlayer::refresh_queue() { queue_panel->refresh_queue(); }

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
    folders_panel = std::make_unique<FoldersPanel>(*this, admin_layout_);
    server_panel = std::make_unique<ServerPanel>(*this, admin_layout_, mdns_available);
    admin_layout_->addStretch(1);
    // Player & Queue, top to bottom: playback, then the queue (which takes the height left).
    playback_panel = std::make_unique<PlaybackPanel>(*this, player_layout_);
    queue_panel = std::make_unique<QueuePanel>(*this, player_layout_);
    refresh_queue();
}
