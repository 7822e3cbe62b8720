// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "now_playing.h"
#include "settings.h"
#include "track_durations.h"

class QWidget;
class QVBoxLayout;
class QGroupBox;
class KaraokeLibrary;
class KaraokeQueue;
class AudioOutput;
class Dialogs;
class FoldersPanel;
class QueuePanel;
class ServerPanel;
class PlaybackPanel;

/// The application object: holds all desktop state (folder list, `playing` flag, panels)
/// and builds the main window's content. Lives on the main thread for the whole run.
class KaraokePlayer {
public:
    static constexpr const char* VERSION = "1.0.17";
    /// The one DNS label under which the web server is announced and addressed.
    static constexpr const char* HOST_LABEL = "lyrentis";

    /// Opens the audio output, loads the folder list, builds the window content and starts
    /// the queue list's periodic refresh. `master` must outlive the player.
    /// `mdns_available`: whether the start-up probe found an mDNS publisher.
    KaraokePlayer(QWidget* master, KaraokeLibrary& library, KaraokeQueue& queue,
                  AudioOutput& audio, Dialogs& dialogs, const std::filesystem::path& app_dir,
                  bool mdns_available = false);
    ~KaraokePlayer();
    KaraokePlayer(const KaraokePlayer&) = delete;
    KaraokePlayer& operator=(const KaraokePlayer&) = delete;

    /// "http://" + HOST_LABEL + ".local": the address field's initial text.
    static std::string default_server_address();

    void load_settings();
    void save_settings();
    /// Rebuilds the queue list from the queue.
    void refresh_queue();

    QWidget* const master;
    KaraokeLibrary& library;
    KaraokeQueue& queue;
    AudioOutput& audio;
    Dialogs& dialogs;
    const std::filesystem::path app_dir;
    const std::filesystem::path settings_file;

    std::vector<std::string> folders;  ///< music folders, in the order added
    bool playing = false;              ///< a track's audio was started and not stopped
    std::string server_address;        ///< initial text of the address field
    /// The song on stage and the songs' lengths, for the singers' page (GET /api/show).
    /// Declared before the panels, so they outlive the web server.
    NowPlaying now_singing;
    TrackDurations durations;

    QGroupBox* admin_frame = nullptr;    ///< "Administration"
    QGroupBox* player_frame = nullptr;   ///< "Player & Queue"

    std::unique_ptr<FoldersPanel> folders_panel;  ///< top of "Administration"
    std::unique_ptr<ServerPanel> server_panel;    ///< bottom of "Administration"
    std::unique_ptr<QueuePanel> queue_panel;      ///< bottom of "Player & Queue"
    std::unique_ptr<PlaybackPanel> playback_panel;  ///< top of "Player & Queue"

private:
    void setup_ui(bool mdns_available);

    Settings settings_;
    QVBoxLayout* admin_layout_ = nullptr;
    QVBoxLayout* player_layout_ = nullptr;
};
