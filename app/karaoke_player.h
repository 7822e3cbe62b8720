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

#include "app/main_window_content.h"
#include "app/operator_actions.h"
#include "app/playback_session.h"
#include "app/program_identity.h"
#include "app/queue_panel.h"
#include "app/settings.h"
#include "app/show_services.h"
#include "app/stage_windows.h"
#include "audio/break_music.h"
#include "audio/even_loudness.h"
#include "audio/loudness_gain.h"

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

/// The desktop program's composition: builds the show's services (settings, folders,
/// history, the web server), the playback session with its sound (key change, even
/// loudness, break music), the player windows, the operator's actions and the main
/// window's content, and wires the session's news to them once. Others reach each part
/// through its accessor; nothing writes its members. Lives on the main thread for the
/// whole run.
class KaraokePlayer {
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
        /// Runs once per entry on a scan's thread; tests slow the walk down with it.
        std::function<void()> scan_pace;
        /// Speaks the "Language" setting's language (UiLanguage::apply), from the settings'
        /// load on; none: the windows stay in the language they speak.
        std::function<void(const std::string& setting)> language;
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

    /// The loudness gain of what plays now ("Even out loudness").
    const EvenLoudness& even_loudness() const { return even_loudness_; }

    /// Closes any player window and the Settings dialog still open, deletes the session
    /// file (a clean end), then the web server stops and the session (and its MP3 copy)
    /// goes.
    ~KaraokePlayer();
    KaraokePlayer(const KaraokePlayer&) = delete;
    KaraokePlayer& operator=(const KaraokePlayer&) = delete;

    /// Reads the library file on a thread of its own, once; the window, the settings, the
    /// web server and the queue go on meanwhile (the library answers as an empty one and a
    /// scan waits for the load). "Total Tracks: " shows "Loading…" until the records are
    /// published, then the count, brought up to date on this (the main) thread. Then, with
    /// Seams::session_writer, the session is kept: a restore box if a crash left a file.
    void load_library();
    /// Whether the session file is kept (the load has ended, with Seams::session_writer).
    bool keeping_session() const { return session_keeper_ != nullptr; }

    /// The player windows and the screen they go to; they move by themselves after a
    /// change of the "Lyrics screen" setting and when a screen is added or removed.
    StageWindows& stage_windows() { return *stage_windows_; }
    /// What a running song is; the blocks and the player windows drive it.
    PlaybackSession& session() { return *session_; }
    /// The show's services: settings, folders, history, the web server and its life cycle.
    ShowServices& services() { return *services_; }

    /// The main window's content: the frames, the blocks, the menu and its dialogs.
    MainWindowContent& content() { return *content_; }

  private:
    /// Where the settings that work in the session, the sound and the windows go.
    ShowServices::SettingTargets _setting_targets();
    /// Connects the session's news to the blocks that show it.
    void _wire_session();
    /// Starts the SessionKeeper once the library is published; on the main thread.
    void _keep_session();

    QWidget* const master_;
    KaraokeLibrary& library_;
    KaraokeQueue& queue_;
    AudioOutput& audio_;
    Dialogs& dialogs_;
    Seams seams_;

    /// The settings, the folders, the history, what is on stage, the operator's access and
    /// the web server. The session keeps the song on stage up to date; declared before the
    /// session and the blocks, so it outlives them.
    std::unique_ptr<ShowServices> services_;
    /// The output gain that evens loudness out; on the output after the key change.
    LoudnessGain loudness_gain_;
    // A video song's sound is the video engine's: it gets the same gain. (session_ is null
    // only while the program is being built, before any song.)
    EvenLoudness even_loudness_{services_->loudness_cache(), loudness_gain_, [this](double db) {
                                    if (session_) session_->set_song_gain_db(db);
                                }};
    /// What a running song is: audio, queue, `playing`, the current entry and its MP3.
    std::unique_ptr<PlaybackSession> session_;
    /// The player windows the session opens; deleted first in the destructor (their
    /// buttons and displays call into the session).
    std::unique_ptr<StageWindows> stage_windows_;
    /// The operator page's playback actions on the session.
    std::unique_ptr<OperatorActions> operator_actions_;
    /// Writes a history line for each song the session starts from the queue.
    std::unique_ptr<HistoryKeeper> history_keeper_;
    /// Plays between songs on the session's output; goes before the session.
    std::unique_ptr<BreakMusic> break_music_;
    QTimer break_music_watch_;  ///< BreakMusic::watch every BreakMusic::WATCH

    /// The frames, the blocks and the menu; they use the session and the services:
    /// declared after them, so they go first.
    std::unique_ptr<MainWindowContent> content_;
    /// Receives the load's news on the main thread; news still posted when the player goes
    /// goes with it.
    QObject load_news_;
    /// Made when the library load ends (the restore box finds tracks by id); reset first
    /// in the destructor: its writer reads the queue and the stage until then.
    std::unique_ptr<SessionKeeper> session_keeper_;
    /// The library file's load; declared last, so it ends (and posts nothing more) before
    /// anything it reaches goes.
    std::unique_ptr<BackgroundLoad> load_;
};
