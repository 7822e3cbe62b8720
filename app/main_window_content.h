// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointer>
#include <chrono>
#include <functional>
#include <memory>

class BreakMusic;
class Dialogs;
class FoldersPanel;
class KaraokeLibrary;
class KaraokeQueue;
class LanguageWatch;
class PlaybackPanel;
class PlaybackSession;
class QAction;
class QGroupBox;
class QPushButton;
class QScreen;
class QueuePanel;
class QVBoxLayout;
class QWidget;
class ServerPanel;
class SettingsDialog;
class ShowServices;

/// The main window's content: "Administration" (the music folders and the web server)
/// beside "Player & Queue" (playback, "Break Music" and the queue), and on a main window
/// the "Lyrentis" menu with the Settings dialog and the history's export. Main thread only.
class MainWindowContent {
  public:
    /// What the content uses; all of it must outlive the content.
    struct Uses {
        QWidget* master;  ///< the main window, or any widget to hold the content
        KaraokeLibrary& library;
        KaraokeQueue& queue;
        Dialogs& dialogs;
        ShowServices& services;
        PlaybackSession& session;
        BreakMusic& break_music;
        /// The screens the Settings dialog offers for the lyrics.
        std::function<QList<QScreen*>()> screens;
        /// How often the queue list rebuilds itself.
        std::chrono::milliseconds queue_refresh;
        /// Runs once per entry on a scan's thread; may be empty.
        std::function<void()> scan_pace = {};
    };

    /// Builds the content in `uses.master` and shows the queue.
    explicit MainWindowContent(Uses uses);
    /// Closes the Settings dialog if it is open.
    ~MainWindowContent();
    MainWindowContent(const MainWindowContent&) = delete;
    MainWindowContent& operator=(const MainWindowContent&) = delete;

    /// Rebuilds the queue list from the queue.
    void refresh_queue();
    /// Opens the Settings dialog ("Lyrentis" → "Settings…"), or brings the open one up.
    void open_settings();
    /// The Settings dialog while it is open; else null.
    SettingsDialog* settings_dialog() const;
    /// "Lyrentis" → "Export History…": the whole history as CSV, to a file the operator
    /// chooses; a file that cannot be written is reported in a box.
    void export_history();
    /// Sets the frames' titles, the menu's entries and "Break Music" in the language of the
    /// windows; called when it changes. The blocks set their own texts.
    void retranslate();
    /// "Break Music" can be used only once a folder is chosen.
    void show_break_music_folder(bool chosen);

    QGroupBox* admin_frame() const { return admin_frame_; }    ///< "Administration"
    QGroupBox* player_frame() const { return player_frame_; }  ///< "Player & Queue"
    /// "Break Music", below the playback block.
    QPushButton* break_music_button() const { return break_music_button_; }
    FoldersPanel& folders_panel() { return *folders_panel_; }
    ServerPanel& server_panel() { return *server_panel_; }
    PlaybackPanel& playback_panel() { return *playback_panel_; }
    QueuePanel& queue_panel() { return *queue_panel_; }

  private:
    /// "Lyrentis" → "Settings…" (Ctrl+,) and "Export History…" on a main window's menu bar.
    void _build_menu();
    /// The blocks of "Player & Queue", top to bottom.
    void _build_player_frame(QVBoxLayout* layout);

    Uses uses_;
    QGroupBox* admin_frame_ = nullptr;
    QGroupBox* player_frame_ = nullptr;
    std::unique_ptr<FoldersPanel> folders_panel_;    ///< top of "Administration"
    std::unique_ptr<ServerPanel> server_panel_;      ///< bottom of "Administration"
    std::unique_ptr<PlaybackPanel> playback_panel_;  ///< top of "Player & Queue"
    QPushButton* break_music_button_ = nullptr;      ///< below the playback block
    std::unique_ptr<QueuePanel> queue_panel_;        ///< below "Break Music"
    QPointer<SettingsDialog> settings_dialog_;
    QAction* settings_action_ = nullptr;  ///< "Settings…", on a main window's menu
    QAction* export_action_ = nullptr;    ///< "Export History…", likewise
    std::unique_ptr<LanguageWatch> language_watch_;
};
