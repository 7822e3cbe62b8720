// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/music_folders.h"
#include "app/operator_desk.h"
#include "app/settings.h"
#include "library/loudness_cache.h"
#include "library/track_durations.h"
#include "night/now_playing.h"
#include "night/song_history.h"
#include "night/track_keys.h"
#include "web/http_limits.h"
#include "web/operator_access.h"
#include "web/web_server_control.h"

class KaraokeLibrary;
class KaraokeQueue;
class Track;

/// The show's services, without a window: the settings file and applying each setting,
/// the music folder list, tonight's history, the songs' lengths and loudness, the tracks'
/// own keys and tempos, the song on
/// stage, the operator's access and the web server with its life cycle. The windows and
/// the blocks reach them through this object; the server block shows what it reports.
/// Lives on the main thread; the web server serves on its own.
class ShowServices : public QObject, public MusicFolders {
    Q_OBJECT

  public:
    /// Where the settings that work outside the services take effect; each must work from
    /// apply_settings() on, for as long as the services live.
    struct SettingTargets {
        std::function<void(int seconds)> auto_advance;
        std::function<void(std::chrono::milliseconds)> lyrics_delay;
        /// The "Lyrics screen" setting changed: the player windows go where it says.
        std::function<void()> lyrics_screen;
        std::function<void(bool)> even_loudness;
        std::function<void(const std::string&)> break_music_folder;
        std::function<void(int percent)> break_music_volume;
        /// "Behind the lyrics" or its folder changed. May be empty.
        std::function<void(const BehindLyrics&)> behind_lyrics = {};
        /// A music folder's name pattern changed: the names of its records are read again.
        /// May be empty (nothing is read again).
        std::function<void(const std::string& folder, const NamePattern& pattern)> name_pattern =
            {};
        /// "Show the join code on the big screen" was turned on (true) or off. May be empty.
        std::function<void(bool)> show_join_code = {};
        /// "Language" changed (its text: a tag, or empty for Automatic): the windows speak
        /// it at once (UiLanguage::apply). May be empty (the windows stay as they are).
        std::function<void(const std::string& setting)> language = {};
    };

    /// The operator page's playback actions by name, carried to the main thread by `desk`.
    using OperatorActionsMaker =
        std::function<std::map<std::string, OperatorAction, std::less<>>(OperatorDesk& desk)>;

    /// What the services use; the library and the queue must outlive them.
    struct Uses {
        const KaraokeLibrary& library;
        KaraokeQueue& queue;
        /// The folder of the settings, history and loudness files.
        std::filesystem::path data_dir;
        bool mdns_available = false;  ///< the start-up probe's answer
        std::string host_label;       ///< the one DNS label the server is announced under
        OperatorActionsMaker operator_actions = {};
        SettingTargets targets;
        /// This computer's IPv4 address for the web server; none: the system's.
        WebServerControl::HostAddressLookup host_address_lookup = {};
        http_limits::Timeouts timeouts = {};
    };

    explicit ShowServices(Uses uses);
    /// Answers every web call still waiting for the main thread, then stops the server.
    ~ShowServices() override;
    ShowServices(const ShowServices&) = delete;
    ShowServices& operator=(const ShowServices&) = delete;

    /// Reads the settings file (folders and settings) and applies every setting.
    void load_settings();
    /// Writes the folder list and the settings to the settings file.
    void save_settings();
    /// Applies `value` (brought into range) where the setting works, records it in the
    /// settings and saves the file: what every change of a setting goes through.
    void change_setting(const SettingSpec& setting, int value);
    /// The same for a text setting (Settings::LYRICS_SCREEN).
    void change_text_setting(const SettingSpec& setting, const std::string& text);
    /// Sets the operator PIN to `digits` (4 to 8 digits), or turns it off (empty): the
    /// settings keep a new salted hash, and every operator session ends. False, and no
    /// change, for anything else.
    bool change_operator_pin(const std::string& digits);
    /// Records `pattern` as the music folder's name pattern and saves the file, then has the
    /// folder's names read again (SettingTargets::name_pattern); nothing when it is the
    /// pattern the folder has.
    void change_name_pattern(const std::string& folder, const NamePattern& pattern);
    /// Marks the music folder "Multiplex" or takes the mark off, and saves the file; the
    /// songs started from then on follow it. Nothing when the folder is marked so already.
    void change_multiplex_folder(const std::string& folder, bool marked);
    /// Whether `track` is a multiplex CD+G song: by its file name, or by its folder's mark.
    bool multiplex_song(const Track& track) const;
    const Settings& settings() const { return settings_; }

    // MusicFolders
    const std::vector<std::string>& folders() const override { return folders_; }
    bool add_folder(const std::string& folder) override;
    void remove_folder(std::size_t index) override;
    const FolderNamePatterns& name_patterns() const override { return settings_.name_patterns(); }

    /// Starts the web server on `port` (0: the system chooses); throws as
    /// WebServerControl::start does, and stays stopped then. server_changed follows a start.
    void start_server(long long port);
    /// Stops the web server; server_changed follows. Nothing when it is stopped.
    void stop_server();
    /// The address singers are told to open; the server answers to its host. Any time.
    void set_address_text(const std::string& address_text);
    const WebServerControl& server() const { return *server_; }
    /// The singer page's address phones open, as the main window's QR code carries it: the
    /// address text with the port the server listens on (join_address()); none while the
    /// server is stopped. Never operator access: no PIN, no token, no operator path.
    std::optional<std::string> join_address() const;

    NowPlaying& now_playing() { return now_playing_; }
    const NowPlaying& now_playing() const { return now_playing_; }
    TrackDurations& durations() { return durations_; }
    SongHistory& history() { return history_; }
    const SongHistory& history() const { return history_; }
    LoudnessCache& loudness_cache() { return loudness_; }
    /// Each track's own key and tempo (track_keys.json), read when the services are made.
    TrackKeys& track_keys() { return track_keys_; }
    const TrackKeys& track_keys() const { return track_keys_; }
    const OperatorAccess& operator_access() const { return operator_access_; }
    /// Carries the page's actions to the main thread; tells of the operator's queue edits.
    OperatorDesk& operator_desk() { return operator_desk_; }

  signals:
    /// The web server started or stopped.
    void server_changed();
    /// join_address() may have changed: the server started or stopped, or the address text
    /// changed.
    void join_address_changed();

  private:
    /// Puts a setting's recorded value where it works.
    void _apply(const SettingSpec& setting);

    KaraokeQueue& queue_;
    const SettingTargets targets_;
    Settings settings_;
    std::vector<std::string> folders_;  ///< music folders, in the order added
    /// The song on stage and the songs' lengths, for the singers' page. Declared before
    /// the server, so they outlive it.
    NowPlaying now_playing_;
    TrackDurations durations_;
    /// history.jsonl in the data folder and tonight's songs, for the page and the export.
    SongHistory history_;
    /// Each song's loudness, measured when it is queued, kept in the data folder.
    LoudnessCache loudness_;
    /// Each track's own key and tempo, set from the window and the operator page.
    TrackKeys track_keys_;
    /// The operator PIN's hash and sessions (set from the settings), and the bridge of the
    /// operator page's actions to the main thread; both outlive the server.
    OperatorAccess operator_access_;
    OperatorDesk operator_desk_;
    std::string address_text_;  ///< as last set_address_text
    /// The server, its address look-up and its announcement; goes first.
    std::unique_ptr<WebServerControl> server_;
};
