// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window_content.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <exception>

#include "app/dialogs.h"
#include "app/folders_panel.h"
#include "app/language_watch.h"
#include "app/playback_panel.h"
#include "app/playback_session.h"
#include "app/program_identity.h"
#include "app/queue_panel.h"
#include "app/server_panel.h"
#include "app/settings_dialog.h"
#include "app/show_services.h"
#include "app/ui_style.h"
#include "audio/break_music.h"
#include "library/file_io.h"

namespace {

// One frame of the row: a titled box whose blocks stack 10 px in from its edges.
QVBoxLayout* frame_layout(QGroupBox* frame) {
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(0);
    return layout;
}

}  // namespace

MainWindowContent::MainWindowContent(Uses uses) : uses_(std::move(uses)) {
    // A main window (which screen readers announce as a window) takes the content as its
    // central widget and gets the menu bar; any other widget holds the content itself.
    QWidget* content = uses_.master;
    if (auto* main_window = qobject_cast<QMainWindow*>(uses_.master)) {
        content = new QWidget(main_window);
        main_window->setCentralWidget(content);
        _build_menu();
    }
    // One row, two columns of equal weight, 10 px in from the window's edges and a 10 px
    // gap between the halves.
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(10);

    admin_frame_ = new QGroupBox(content);
    QVBoxLayout* admin_layout = frame_layout(admin_frame_);
    player_frame_ = new QGroupBox(content);
    QVBoxLayout* player_layout = frame_layout(player_frame_);
    row->addWidget(admin_frame_, 1);
    row->addWidget(player_frame_, 1);

    // Administration, top to bottom: music folders, then the web server.
    ShowServices& services = uses_.services;
    folders_panel_ = std::make_unique<FoldersPanel>(
        FoldersPanel::Uses{uses_.master, uses_.library, uses_.dialogs, services, uses_.scan_pace},
        admin_layout);
    server_panel_ =
        std::make_unique<ServerPanel>(ServerPanel::Uses{uses_.master, uses_.dialogs, services,
                                                        program_identity::default_server_address(),
                                                        [&services] { services.save_settings(); }},
                                      admin_layout);
    admin_layout->addStretch(1);
    _build_player_frame(player_layout);
    retranslate();
    language_watch_ = std::make_unique<LanguageWatch>(admin_frame_, [this] { retranslate(); });
    refresh_queue();
}

void MainWindowContent::retranslate() {
    admin_frame_->setTitle(QCoreApplication::translate("MainWindowContent", "Administration"));
    admin_frame_->setAccessibleName(admin_frame_->title());
    //: the frame with playback and the song queue
    const QString player = QCoreApplication::translate("MainWindowContent", "Player & Queue");
    player_frame_->setTitle(QString(player).replace("&", "&&"));  // "&&" shows one "&"
    player_frame_->setAccessibleName(player);
    if (settings_action_) {
        settings_action_->setText(QCoreApplication::translate("MainWindowContent", "Settings…"));
        export_action_->setText(
            QCoreApplication::translate("MainWindowContent", "Export History…"));
    }
    //: a toggle button: plays music from a folder between singers
    const QString music = QCoreApplication::translate("MainWindowContent", "Break Music");
    break_music_button_->setText(music);
    break_music_button_->setAccessibleName(music);
}

MainWindowContent::~MainWindowContent() {
    // The dialog calls into the services.
    delete settings_dialog_.data();
}

void MainWindowContent::_build_menu() {
    auto* main_window = static_cast<QMainWindow*>(uses_.master);
    // The program's name: the same in every language.
    QMenu* menu = main_window->menuBar()->addMenu("Lyrentis");
    QAction* settings = menu->addAction(QString());
    settings_action_ = settings;
    settings->setShortcut(QKeySequence("Ctrl+,"));
    settings->setMenuRole(QAction::PreferencesRole);
    QObject::connect(settings, &QAction::triggered, main_window, [this] { open_settings(); });
    QAction* export_history = menu->addAction(QString());
    export_action_ = export_history;
    QObject::connect(export_history, &QAction::triggered, main_window,
                     [this] { this->export_history(); });
}

void MainWindowContent::_build_player_frame(QVBoxLayout* layout) {
    // Playback, then the queue, whose list takes the height left. The settings of the show
    // between songs and of the lyrics are in the Settings dialog.
    playback_panel_ = std::make_unique<PlaybackPanel>(uses_.session, layout);
    // "Break Music": on while it plays; off (and unusable) until a folder is chosen.
    break_music_button_ = ui::button({});  // named by retranslate()
    break_music_button_->setCheckable(true);
    show_break_music_folder(!uses_.services.settings().break_music_folder().empty());
    layout->addSpacing(5);
    layout->addWidget(break_music_button_);
    QPushButton* toggle = break_music_button_;
    BreakMusic* music = &uses_.break_music;
    QObject::connect(toggle, &QPushButton::clicked, toggle, [toggle, music] {
        music->toggle();
        toggle->setChecked(music->playing());  // it may not start (no audio in the folder)
    });
    music->on_playing_changed([toggle](bool playing) { toggle->setChecked(playing); });
    ShowServices* services = &uses_.services;
    PlaybackSession* session = &uses_.session;
    queue_panel_ = std::make_unique<QueuePanel>(
        uses_.queue, uses_.library, services->track_keys(), uses_.dialogs, uses_.master, layout,
        [services](QueueOrder order) {
            services->change_setting(Settings::QUEUE_ORDER, static_cast<int>(order));
        },
        // The operator's edits reach the "Up next" line at once, not at the next look.
        [session] { session->watch(); }, uses_.queue_refresh);
    // Measured on their own threads, as for a song queued from a phone.
    queue_panel_->on_queued([services](const TrackPtr& track) {
        services->durations().request(track);
        services->loudness_cache().request(track);
    });
}

void MainWindowContent::refresh_queue() {
    queue_panel_->refresh_queue();
}

void MainWindowContent::show_break_music_folder(bool chosen) {
    if (break_music_button_) break_music_button_->setEnabled(chosen);
}

void MainWindowContent::open_settings() {
    if (!settings_dialog_) {
        ShowServices* services = &uses_.services;
        settings_dialog_ = new SettingsDialog(
            services->settings(),
            [services](const SettingSpec& setting, int value) {
                services->change_setting(setting, value);
            },
            [services](const SettingSpec& setting, const std::string& text) {
                services->change_text_setting(setting, text);
            },
            uses_.screens, uses_.master,
            [services](const std::string& digits) { return services->change_operator_pin(digits); },
            &uses_.dialogs,
            TrackNamesUses{.folders = services->folders(),
                           .library = &uses_.library,
                           .read_tags = {},
                           .changed =
                               [services](const std::string& folder, const NamePattern& pattern) {
                                   services->change_name_pattern(folder, pattern);
                               },
                           .multiplex_changed =
                               [services](const std::string& folder, bool marked) {
                                   services->change_multiplex_folder(folder, marked);
                               }});
        // Built anew at each opening, so it shows what the settings hold then.
        settings_dialog_->setAttribute(Qt::WA_DeleteOnClose);
    }
    settings_dialog_->show();
    settings_dialog_->raise();
    settings_dialog_->activateWindow();
}

SettingsDialog* MainWindowContent::settings_dialog() const {
    return settings_dialog_;
}

void MainWindowContent::export_history() {
    QWidget* master = uses_.master;
    const QString file = uses_.dialogs.choose_save_file(
        master, "history.csv",
        //: the file type filter of the save dialog; keep "(*.csv)" as it is
        QCoreApplication::translate("MainWindowContent", "CSV files (*.csv)"));
    if (file.isEmpty()) return;
    try {
        // Outside the data folder, where the operator put it: an ordinary file of theirs.
        write_file_atomically(file.toStdString(), sung_songs_csv(uses_.services.history().all()),
                              FileAccess::user_file);
    } catch (const std::exception& error) {
        uses_.dialogs.error(
            master, QCoreApplication::translate("MainWindowContent", "Export Error"),
            //: %1: the file chosen; %2: the system's reason, in English
            QCoreApplication::translate("MainWindowContent", "Could not write %1: %2")
                .arg(file, QString::fromStdString(error.what())));
    }
}
