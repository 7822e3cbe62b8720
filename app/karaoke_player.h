// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/music_folders.h"
#include "app/operator_desk.h"
#include "app/playback_session.h"
#include "app/program_identity.h"
#include "app/queue_panel.h"
#include "app/settings.h"
#include "audio/break_music.h"
#include "audio/even_loudness.h"
#include "audio/loudness_gain.h"
#include "library/loudness_cache.h"
#include "library/track_durations.h"
#include "night/now_playing.h"
#include "night/song_history.h"
#include "web/operator_access.h"
#include "web/web_server_control.h"

class QScreen;
class QWidget;
class QVBoxLayout;
class QGroupBox;
class QPushButton;
class KaraokeLibrary;
class KaraokeQueue;
class AudioOutput;
class BackgroundLoad;
class Dialogs;
class FoldersPanel;
class PlaybackPanel;
class PlayerWindow;
class ServerPanel;
class HistoryKeeper;
class SessionKeeper;
class SessionWriter;
class SettingsDialog;

/// The application object: holds the desktop state (folder list, settings, the web server,
/// the playback session), builds the main window's content and its menu, and wires the
/// blocks to the session once. Others reach it through its operations and narrow
/// interfaces; nothing writes its members. Lives on the main thread for the whole run.
class KaraokePlayer : public MusicFolders {
  public:
    static constexpr const char* VERSION = program_identity::VERSION;
    /// The one DNS label under which the web server is announced and addressed.
    static constexpr const char* HOST_LABEL = program_identity::HOST_LABEL;

    /// What the player uses that a test replaces; each left empty is the program's own.
    struct Seams {
        /// Size of the screen the player windows are laid out for; none: the size of the
        /// screen they go to (lyrics_screen()).
        std::function<QSize()> screen_size;
        /// The screens the window system reports, the primary first; none: all of Qt's.
        std::function<QList<QScreen*>()> screens;
        /// The session's: temporary folder, media limits, time, music clock. Its screen
        /// opener, when none is given, opens a player window.
        PlaybackSession::Seams session;
        /// How often the queue list rebuilds itself.
        std::chrono::milliseconds queue_refresh = QueuePanel::AUTO_REFRESH;
        /// This computer's IPv4 address for the web server; none: the system's.
        std::function<std::string()> host_address_lookup;
        /// Keeps the session file (see SessionKeeper); none: the show is not kept. It must
        /// outlive the player; the queue tells it its changes. Its restore box comes once
        /// the library file's load (load_library) has ended.
        SessionWriter* session_writer = nullptr;
        /// Runs on the library load's thread before the file is read; tests hold the load
        /// back with it.
        std::function<void()> library_load_hold;
    };

    /// Opens the audio output, loads the settings, builds the window content and starts the
    /// queue list's periodic refresh. `master` must outlive the player.
    /// `mdns_available`: whether the start-up probe found an mDNS publisher.
    KaraokePlayer(QWidget* master, KaraokeLibrary& library, KaraokeQueue& queue, AudioOutput& audio,
                  Dialogs& dialogs, const std::filesystem::path& app_dir, bool mdns_available,
                  Seams seams);
    KaraokePlayer(QWidget* master, KaraokeLibrary& library, KaraokeQueue& queue, AudioOutput& audio,
                  Dialogs& dialogs, const std::filesystem::path& app_dir,
                  bool mdns_available = false)
        : KaraokePlayer(master, library, queue, audio, dialogs, app_dir, mdns_available, Seams{}) {}
    /// The break music; "Break Music" and the B key toggle it.
    BreakMusic& break_music() { return *break_music_; }
    /// "Break Music" in the main window, below the playback block.
    QPushButton* break_music_button() const { return break_music_button_; }

    /// The loudness gain of what plays now ("Even out loudness").
    const EvenLoudness& even_loudness() const { return even_loudness_; }
    /// The songs' measured loudness (the web server asks for each song queued).
    LoudnessCache& loudness_cache() { return loudness_; }

    /// Closes any player window and the Settings dialog still open, deletes the session
    /// file (a clean end), then the web server stops and the session (and its MP3 copy)
    /// goes.
    ~KaraokePlayer() override;
    KaraokePlayer(const KaraokePlayer&) = delete;
    KaraokePlayer& operator=(const KaraokePlayer&) = delete;

    /// "http://" + HOST_LABEL + ".local": the address field's initial text.
    static std::string default_server_address();

    /// Writes the folder list and the settings to the settings file.
    void save_settings();
    /// Applies `value` (brought into range) where the setting works, records it in the
    /// settings and saves the file: what every change of a setting goes through.
    void change_setting(const SettingSpec& setting, int value);
    /// Sets the operator PIN to `digits` (4 to 8 digits), or turns it off (empty): the
    /// settings keep a new salted hash, and every operator session ends. False, and no
    /// change, for anything else.
    bool change_operator_pin(const std::string& digits);
    /// The same for a text setting (Settings::LYRICS_SCREEN).
    void change_text_setting(const SettingSpec& setting, const std::string& text);
    const Settings& settings() const { return settings_; }
    const std::filesystem::path& settings_file() const { return settings_.settings_file(); }

    // MusicFolders
    const std::vector<std::string>& folders() const override { return folders_; }
    bool add_folder(const std::string& folder) override;
    void remove_folder(std::size_t index) override;

    /// Reads the library file on a thread of its own, once; the window, the settings, the
    /// web server and the queue go on meanwhile (the library answers as an empty one and a
    /// scan waits for the load). "Total Tracks: " shows "Loading…" until the records are
    /// published, then the count, brought up to date on this (the main) thread. Then, with
    /// Seams::session_writer, the session is kept: a restore box if a crash left a file.
    void load_library();
    /// Whether the session file is kept (the load has ended, with Seams::session_writer).
    bool keeping_session() const { return session_keeper_ != nullptr; }

    /// Rebuilds the queue list from the queue.
    void refresh_queue();
    /// Player windows not yet closed, oldest first.
    std::vector<PlayerWindow*> open_windows() const;
    /// The screen a player window fills: the one "Lyrics screen" names, or the automatic
    /// choice (lyrics_screen::choose); null when the window system reports none.
    QScreen* lyrics_screen() const;
    /// Moves the open player windows to lyrics_screen(), songs going on. Runs by itself
    /// after a change of the setting and when a screen is added or removed.
    void place_player_windows();
    /// Opens the Settings dialog ("Lyrentis" → "Settings…"), or brings the open one up.
    void open_settings();
    /// The Settings dialog while it is open; else null.
    SettingsDialog* settings_dialog() const;
    /// "Lyrentis" → "Export History…": the whole history as CSV, to a file the operator
    /// chooses; a file that cannot be written is reported in a box.
    void export_history();
    const SongHistory& history() const { return history_; }

    /// What a running song is; the blocks and the player windows drive it.
    PlaybackSession& session() { return *session_; }
    /// The song on stage, as the singers' page (GET /api/show) tells it.
    const NowPlaying& now_singing() const { return now_singing_; }
    /// The web server the server block starts and stops.
    const WebServerControl& server_control() const { return server_; }
    /// Who may use the operator calls of the web API.
    const OperatorAccess& operator_access() const { return operator_access_; }

    QGroupBox* admin_frame() const { return admin_frame_; }    ///< "Administration"
    QGroupBox* player_frame() const { return player_frame_; }  ///< "Player & Queue"
    FoldersPanel& folders_panel() { return *folders_panel_; }
    ServerPanel& server_panel() { return *server_panel_; }
    PlaybackPanel& playback_panel() { return *playback_panel_; }
    QueuePanel& queue_panel() { return *queue_panel_; }

  private:
    void _load_settings();
    /// Puts a setting's recorded value where it works (the session, the queue).
    void _apply(const SettingSpec& setting);
    void _setup_ui();
    /// "Lyrentis" → "Settings…" (Ctrl+,) on a main window's menu bar.
    void _build_menu();
    /// The blocks of "Player & Queue", top to bottom.
    void _build_player_frame();
    /// Connects the session's news to the blocks that show it.
    void _wire_session();
    /// Starts the SessionKeeper once the library is published; on the main thread.
    void _keep_session();
    PlayerWindow* _open_player_window(const QString& title);
    /// The operator calls: the access, the page's playback actions (run on the main thread
    /// through the desk) and the news of queue edits.
    OperatorSources _operator_sources();
    /// The player window of the song on stage (the newest open one); null when none.
    PlayerWindow* _stage_window() const;
    /// The size a player window on `screen` is laid out for.
    QSize _player_size(const QScreen* screen) const;

    QWidget* const master_;
    KaraokeLibrary& library_;
    KaraokeQueue& queue_;
    AudioOutput& audio_;
    Dialogs& dialogs_;
    Seams seams_;

    Settings settings_;
    std::vector<std::string> folders_;  ///< music folders, in the order added
    /// The song on stage and the songs' lengths, for the singers' page. The session keeps
    /// `now_singing_` up to date. Declared before the server, so they outlive it.
    NowPlaying now_singing_;
    TrackDurations durations_;
    /// history.jsonl in the data folder and tonight's songs, for the page and the export.
    SongHistory history_;
    /// Each song's loudness, measured when it is queued, kept in the data folder.
    LoudnessCache loudness_;
    /// The output gain that evens loudness out; on the output after the key change.
    LoudnessGain loudness_gain_;
    // A video song's sound is the video engine's: it gets the same gain. (session_ is null
    // only while the program is being built, before any song.)
    EvenLoudness even_loudness_{loudness_, loudness_gain_, [this](double db) {
                                    if (session_) session_->set_song_gain_db(db);
                                }};
    /// The operator PIN's hash and sessions (set from the settings), and the bridge of the
    /// operator page's actions to the main thread; both outlive the server.
    OperatorAccess operator_access_;
    OperatorDesk operator_desk_;
    /// The server, its address look-up and its announcement. Goes before the members above
    /// (and stops, so its thread never outlives the library and the queue).
    WebServerControl server_;
    /// What a running song is: audio, queue, `playing`, the current entry and its MP3.
    std::unique_ptr<PlaybackSession> session_;
    /// Writes a history line for each song the session starts from the queue.
    std::unique_ptr<HistoryKeeper> history_keeper_;
    /// Plays between songs on the session's output; goes before the session.
    std::unique_ptr<BreakMusic> break_music_;
    QTimer break_music_watch_;  ///< BreakMusic::watch every BreakMusic::WATCH

    QGroupBox* admin_frame_ = nullptr;
    QGroupBox* player_frame_ = nullptr;
    QVBoxLayout* admin_layout_ = nullptr;
    QVBoxLayout* player_layout_ = nullptr;
    // The blocks use the session and the server: declared after them, so they go first.
    std::unique_ptr<FoldersPanel> folders_panel_;    ///< top of "Administration"
    std::unique_ptr<ServerPanel> server_panel_;      ///< bottom of "Administration"
    std::unique_ptr<PlaybackPanel> playback_panel_;  ///< top of "Player & Queue"
    QPushButton* break_music_button_ = nullptr;      ///< below the playback block
    std::unique_ptr<QueuePanel> queue_panel_;        ///< below "Break Music"
    QPointer<SettingsDialog> settings_dialog_;
    std::vector<QPointer<PlayerWindow>> windows_;
    /// Receives the load's news on the main thread; news still posted when the player goes
    /// goes with it.
    QObject load_news_;
    /// Made when the library load ends (the restore box finds tracks by id); reset first
    /// in the destructor: its writer reads the queue and the stage until then.
    std::unique_ptr<SessionKeeper> session_keeper_;
    /// The library file's load; declared last, so it ends (and posts nothing more) before
    /// anything it reaches goes.
    std::unique_ptr<BackgroundLoad> load_;
    /// Context of the connections to the window system's news of screens: they end with the
    /// player (declared last, so they end first).
    QObject screen_watch_;
};
