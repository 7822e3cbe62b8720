// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QSize>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "now_playing.h"
#include "program_identity.h"
#include "settings.h"
#include "track_durations.h"

class QWidget;
class QVBoxLayout;
class QGroupBox;
class KaraokeLibrary;
class KaraokeQueue;
class AudioOutput;
class Dialogs;
class BetweenSongsPanel;
class FoldersPanel;
class LyricsDelayPanel;
class PlaybackPanel;
class PlaybackSession;
class PlayerWindow;
class QueuePanel;
class ServerPanel;

/// The application object: holds the desktop state (folder list, settings, the playback
/// session), builds the main window's content and wires the blocks to the session once.
/// Lives on the main thread for the whole run.
class KaraokePlayer {
  public:
    static constexpr const char* VERSION = program_identity::VERSION;
    /// The one DNS label under which the web server is announced and addressed.
    static constexpr const char* HOST_LABEL = program_identity::HOST_LABEL;

    /// Opens the audio output, loads the settings, builds the window content and starts
    /// the queue list's periodic refresh. `master` must outlive the player.
    /// `mdns_available`: whether the start-up probe found an mDNS publisher.
    KaraokePlayer(QWidget* master, KaraokeLibrary& library, KaraokeQueue& queue, AudioOutput& audio,
                  Dialogs& dialogs, const std::filesystem::path& app_dir,
                  bool mdns_available = false);
    /// Closes any player window still open, then the session (and its MP3 copy) goes.
    ~KaraokePlayer();
    KaraokePlayer(const KaraokePlayer&) = delete;
    KaraokePlayer& operator=(const KaraokePlayer&) = delete;

    /// "http://" + HOST_LABEL + ".local": the address field's initial text.
    static std::string default_server_address();

    void load_settings();
    void save_settings();
    /// Rebuilds the queue list from the queue.
    void refresh_queue();

    /// Player windows not yet closed, oldest first.
    std::vector<PlayerWindow*> open_windows() const;

    QWidget* const master;
    KaraokeLibrary& library;
    KaraokeQueue& queue;
    AudioOutput& audio;
    Dialogs& dialogs;
    const std::filesystem::path app_dir;
    const std::filesystem::path settings_file;

    std::vector<std::string> folders;  ///< music folders, in the order added
    std::string server_address;        ///< initial text of the address field
    /// Size of the screen the player windows fill. Tests set their own.
    std::function<QSize()> screen_size;
    /// The song on stage and the songs' lengths, for the singers' page (GET /api/show).
    /// The session keeps `now_singing` up to date. Declared before the session and the
    /// panels, so they outlive the web server.
    NowPlaying now_singing;
    TrackDurations durations;

    /// What a running song is: audio, queue, `playing`, the current entry and its MP3.
    std::unique_ptr<PlaybackSession> session;

    QGroupBox* admin_frame = nullptr;   ///< "Administration"
    QGroupBox* player_frame = nullptr;  ///< "Player & Queue"

    std::unique_ptr<FoldersPanel> folders_panel;             ///< top of "Administration"
    std::unique_ptr<ServerPanel> server_panel;               ///< bottom of "Administration"
    std::unique_ptr<PlaybackPanel> playback_panel;           ///< top of "Player & Queue"
    std::unique_ptr<QueuePanel> queue_panel;                 ///< below the playback block
    std::unique_ptr<BetweenSongsPanel> between_songs_panel;  ///< below the queue
    std::unique_ptr<LyricsDelayPanel> lyrics_delay_panel;    ///< bottom of "Player & Queue"

  private:
    void setup_ui(bool mdns_available);
    /// The blocks of "Player & Queue", top to bottom.
    void _build_player_frame();
    /// Connects the session's news to the blocks that show it.
    void _wire_session();
    PlayerWindow* _open_player_window(const QString& title);

    Settings settings_;
    QVBoxLayout* admin_layout_ = nullptr;
    QVBoxLayout* player_layout_ = nullptr;
    std::vector<QPointer<PlayerWindow>> windows_;
};
