// SPDX-License-Identifier: GPL-3.0-or-later
#include "karaoke_player.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "audio_output.h"
#include "dialogs.h"
#include "folders_panel.h"
#include "karaoke_library.h"
#include "karaoke_queue.h"
#include "playback_panel.h"
#include "player_window.h"
#include "server_panel.h"
#include "settings_dialog.h"
#include "ui_style.h"

KaraokePlayer::KaraokePlayer(QWidget* master, KaraokeLibrary& library, KaraokeQueue& queue,
                             AudioOutput& audio, Dialogs& dialogs,
                             const std::filesystem::path& app_dir, bool mdns_available, Seams seams)
    : master_(master),
      library_(library),
      queue_(queue),
      audio_(audio),
      dialogs_(dialogs),
      seams_(std::move(seams)),
      settings_(app_dir / Settings::FILE_NAME),
      loudness_(app_dir / LoudnessCache::FILE_NAME),
      server_(library, queue, ShowSources{&durations_, &now_singing_, &loudness_}, mdns_available,
              HOST_LABEL) {
    if (seams_.host_address_lookup) server_.host_address_lookup = seams_.host_address_lookup;
    if (!seams_.screen_size) {
        seams_.screen_size = [this] {
            const QScreen* screen = master_->screen();
            return screen ? screen->size() : QSize(800, 600);
        };
    }
    PlaybackSession::Seams session_seams = seams_.session;
    if (!session_seams.open_screen) {
        session_seams.open_screen = [this](const QString& title) {
            return _open_player_window(title);
        };
    }
    session_ = std::make_unique<PlaybackSession>(audio_, queue_, dialogs_, master_,
                                                 std::move(session_seams));
    PlaybackSession* session = session_.get();
    break_music_ = std::make_unique<BreakMusic>(
        BreakMusic::Uses{.audio = audio_,
                         .loudness = even_loudness_,
                         .card_shown = [session] { return session->card().has_value(); },
                         .before_file = [session] { session->other_music_starting(); }});
    // The key change works on what the open output plays; without an output there is
    // nothing to change (and the output's failure has been reported).
    // The loudness gain goes after it, on the output as the key change leaves it.
    if (audio_.open()) {
        session_->install_key_change();
        loudness_gain_.install();
    }
    _load_settings();
    _setup_ui();
    _wire_session();
    queue_panel_->start_auto_refresh();
}

KaraokePlayer::~KaraokePlayer() {
    // The windows' buttons and displays call into the session, the dialog into the player.
    for (auto& window : windows_) delete window.data();
    delete settings_dialog_.data();
}

std::string KaraokePlayer::default_server_address() {
    return std::string("http://") + HOST_LABEL + ".local";
}

void KaraokePlayer::_load_settings() {
    folders_ = settings_.load_settings();
    for (const SettingSpec* setting : Settings::ALL) _apply(*setting);
    break_music_->set_folder(settings_.break_music_folder());
}

void KaraokePlayer::set_break_music_folder(const std::string& folder) {
    settings_.set_break_music_folder(folder);
    break_music_->set_folder(folder);
    if (break_music_button_) break_music_button_->setEnabled(!folder.empty());
    save_settings();
}

void KaraokePlayer::save_settings() {
    settings_.save_settings(folders_);
}

void KaraokePlayer::change_setting(const SettingSpec& setting, int value) {
    settings_.set(setting, value);
    _apply(setting);
    save_settings();
}

void KaraokePlayer::_apply(const SettingSpec& setting) {
    const int value = settings_.value(setting);
    if (&setting == &Settings::AUTO_ADVANCE) {
        session_->set_auto_advance_seconds(value);
    } else if (&setting == &Settings::QUEUE_ORDER) {
        queue_.set_order(static_cast<QueueOrder>(value));
    } else if (&setting == &Settings::LYRICS_DELAY) {
        // Takes effect at the display's next tick, also while a song plays.
        session_->set_lyrics_delay(std::chrono::milliseconds(value));
    } else if (&setting == &Settings::EVEN_LOUDNESS) {
        even_loudness_.set_enabled(value != 0);
    } else if (&setting == &Settings::BREAK_MUSIC_VOLUME) {
        break_music_->set_volume_percent(value);
    }
}

bool KaraokePlayer::add_folder(const std::string& folder) {
    if (std::find(folders_.begin(), folders_.end(), folder) != folders_.end()) return false;
    folders_.push_back(folder);
    save_settings();
    return true;
}

void KaraokePlayer::remove_folder(std::size_t index) {
    if (index >= folders_.size()) return;
    folders_.erase(folders_.begin() + static_cast<std::ptrdiff_t>(index));
    save_settings();
}

void KaraokePlayer::refresh_queue() {
    queue_panel_->refresh_queue();
}

std::vector<PlayerWindow*> KaraokePlayer::open_windows() const {
    std::vector<PlayerWindow*> open;
    for (const auto& window : windows_) {
        if (window && window->isVisible()) open.push_back(window.data());
    }
    return open;
}

void KaraokePlayer::open_settings() {
    if (!settings_dialog_) {
        settings_dialog_ = new SettingsDialog(
            settings_,
            [this](const SettingSpec& setting, int value) { change_setting(setting, value); },
            master_, SettingsDialog::FolderChoice{&dialogs_, [this](const std::string& folder) {
                                                      set_break_music_folder(folder);
                                                  }});
        // Built anew at each opening, so it shows what the settings hold then.
        settings_dialog_->setAttribute(Qt::WA_DeleteOnClose);
    }
    settings_dialog_->show();
    settings_dialog_->raise();
    settings_dialog_->activateWindow();
}

SettingsDialog* KaraokePlayer::settings_dialog() const {
    return settings_dialog_;
}

PlayerWindow* KaraokePlayer::_open_player_window(const QString& title) {
    auto* window = new PlayerWindow(*session_, title, seams_.screen_size(), master_);
    std::erase_if(windows_, [](const QPointer<PlayerWindow>& w) { return w.isNull(); });
    windows_.emplace_back(window);
    window->open();
    return window;
}

void KaraokePlayer::_setup_ui() {
    // A main window (which screen readers announce as a window) takes the content as its
    // central widget and gets the menu bar; any other widget holds the content itself.
    QWidget* content = master_;
    if (auto* main_window = qobject_cast<QMainWindow*>(master_)) {
        content = new QWidget(main_window);
        main_window->setCentralWidget(content);
        _build_menu();
    }
    // One row, two columns of equal weight, 10 px in from the window's edges and a 10 px
    // gap between the halves.
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(10);

    admin_frame_ = new QGroupBox("Administration", content);
    admin_frame_->setAccessibleName("Administration");
    admin_layout_ = new QVBoxLayout(admin_frame_);
    admin_layout_->setContentsMargins(10, 10, 10, 10);
    admin_layout_->setSpacing(0);

    player_frame_ = new QGroupBox("Player && Queue", content);  // "&&" shows one "&"
    player_frame_->setAccessibleName("Player & Queue");
    player_layout_ = new QVBoxLayout(player_frame_);
    player_layout_->setContentsMargins(10, 10, 10, 10);
    player_layout_->setSpacing(0);

    row->addWidget(admin_frame_, 1);
    row->addWidget(player_frame_, 1);

    // Administration, top to bottom: music folders, then the web server.
    folders_panel_ = std::make_unique<FoldersPanel>(
        FoldersPanel::Uses{master_, library_, dialogs_, *this}, admin_layout_);
    server_panel_ = std::make_unique<ServerPanel>(
        ServerPanel::Uses{master_, dialogs_, server_, default_server_address(),
                          [this] { save_settings(); }},
        admin_layout_);
    admin_layout_->addStretch(1);
    _build_player_frame();
    refresh_queue();
}

void KaraokePlayer::_build_menu() {
    auto* main_window = static_cast<QMainWindow*>(master_);
    QMenu* menu = main_window->menuBar()->addMenu("Lyrentis");
    QAction* settings = menu->addAction("Settings\u2026");
    settings->setShortcut(QKeySequence("Ctrl+,"));
    settings->setMenuRole(QAction::PreferencesRole);
    QObject::connect(settings, &QAction::triggered, main_window, [this] { open_settings(); });
}

void KaraokePlayer::_build_player_frame() {
    // Playback, then the queue, whose list takes the height left. The settings of the show
    // between songs and of the lyrics are in the Settings dialog.
    playback_panel_ = std::make_unique<PlaybackPanel>(*session_, player_layout_);
    // "Break Music": on while it plays; off (and unusable) until a folder is chosen.
    break_music_button_ = ui::button("Break Music");
    break_music_button_->setCheckable(true);
    break_music_button_->setEnabled(!settings_.break_music_folder().empty());
    player_layout_->addSpacing(5);
    player_layout_->addWidget(break_music_button_);
    QPushButton* toggle = break_music_button_;
    BreakMusic* music = break_music_.get();
    QObject::connect(toggle, &QPushButton::clicked, music, [toggle, music] {
        music->toggle();
        toggle->setChecked(music->playing());  // it may not start (no audio in the folder)
    });
    QObject::connect(music, &BreakMusic::playing_changed, toggle,
                     [toggle](bool playing) { toggle->setChecked(playing); });
    queue_panel_ = std::make_unique<QueuePanel>(
        queue_, dialogs_, master_, player_layout_,
        [this](QueueOrder order) {
            change_setting(Settings::QUEUE_ORDER, static_cast<int>(order));
        },
        // The operator's edits reach the "Up next" line at once, not at the next look.
        [this] { session_->watch(); }, seams_.queue_refresh);
}

void KaraokePlayer::_wire_session() {
    PlaybackPanel* playback = playback_panel_.get();
    PlaybackSession* session = session_.get();
    QObject::connect(session, &PlaybackSession::now_playing_changed, session,
                     [playback](const QString& text) { playback->show_now_playing(text); });
    QObject::connect(session, &PlaybackSession::queue_changed, session,
                     [this] { refresh_queue(); });

    // The singers' page learns which song is on stage and for how long it has played.
    NowPlaying* on_stage = &now_singing_;
    QObject::connect(session, &PlaybackSession::entry_started, session,
                     [on_stage](const QueueEntry& entry) { on_stage->start(entry); });
    // Each song plays at its own even level from its first sound.
    QObject::connect(session, &PlaybackSession::entry_starting, session,
                     [this](const QueueEntry& entry) { even_loudness_.song_started(entry.track); });
    QObject::connect(session, &PlaybackSession::break_music_toggled, session,
                     [this] { break_music_->toggle(); });
    // A song that starts, or Stop Playback, ends the break music at once: it is told now,
    // not at its next look.
    BreakMusic* music = break_music_.get();
    QObject::connect(session, &PlaybackSession::music_started, music, [music] { music->watch(); });
    QObject::connect(session, &PlaybackSession::playing_changed, music,
                     [music] { music->watch(); });
    QObject::connect(session, &PlaybackSession::paused_changed, session,
                     [on_stage](bool paused) { paused ? on_stage->pause() : on_stage->resume(); });
    QObject::connect(session, &PlaybackSession::playing_changed, session, [on_stage](bool playing) {
        if (!playing) on_stage->stop();
    });
}
