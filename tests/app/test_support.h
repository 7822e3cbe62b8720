// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QTest>

#include "app/add_singer_dialog.h"
#include "app/dialogs.h"
#include "app/folders_panel.h"
#include "app/karaoke_player.h"
#include "app/playback_panel.h"
#include "app/playback_session.h"
#include "app/player_window.h"
#include "app/settings_dialog.h"
#include "audio/audio_output.h"
#include "fake_clock.h"
#include "library/karaoke_library.h"
#include "night/karaoke_queue.h"
#include "playback_fixtures.h"
#include "temp_dir.h"
#include "wait_for.h"

/// Answers the program's boxes without a person: records every box shown, answers
/// yes/no questions and the folder chooser from queues set by the test.
class FakeDialogs : public Dialogs {
  public:
    struct Box {
        std::string kind;  // "information", "warning", "error", "question"
        QString title;
        QString text;
    };

    void information(QWidget*, const QString& title, const QString& text) override {
        boxes.push_back({"information", title, text});
    }
    void warning(QWidget*, const QString& title, const QString& text) override {
        boxes.push_back({"warning", title, text});
    }
    void error(QWidget*, const QString& title, const QString& text) override {
        boxes.push_back({"error", title, text});
    }
    bool ask_yes_no(QWidget*, const QString& title, const QString& text) override {
        boxes.push_back({"question", title, text});
        if (answers.empty()) return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    /// Recorded as a "question" whose text ends with " [accept|reject]"; answered from
    /// `answers` as ask_yes_no is.
    bool ask_choice(QWidget* parent, const QString& title, const QString& text,
                    const QString& accept, const QString& reject) override {
        return ask_yes_no(parent, title, text + " [" + accept + "|" + reject + "]");
    }
    /// The next of `save_choices` (recorded as a "save" box); cancelled when none is left.
    QString choose_save_file(QWidget*, const QString& suggested, const QString&) override {
        boxes.push_back({"save", QString(), suggested});
        if (save_choices.empty()) return {};
        const QString choice = save_choices.front();
        save_choices.pop_front();
        return choice;
    }
    QString choose_folder(QWidget*) override {
        if (folder_choices.empty()) return {};
        QString choice = folder_choices.front();
        folder_choices.pop_front();
        return choice;
    }
    void add_for_singer(QWidget* parent, const AddSingerSources& sources) override {
        ++singer_dialogs;
        if (operator_adds) operator_adds(parent, sources);
    }
    /// Recorded as a "track key" box titled with the song, its text the values it opened
    /// with ("key/tempo"); answered from `track_keys` (cancelled when none is left).
    std::optional<TrackKey> track_key(QWidget*, const QString& song, TrackKey current) override {
        boxes.push_back({"track key", song, QString("%1/%2").arg(current.key).arg(current.tempo)});
        if (track_keys.empty()) return std::nullopt;
        const auto answer = track_keys.front();
        track_keys.pop_front();
        return answer;
    }

    std::vector<Box> boxes;
    std::deque<bool> answers;
    std::deque<QString> folder_choices;
    std::deque<QString> save_choices;
    std::deque<std::optional<TrackKey>> track_keys;  ///< answers of "Track Key…"
    /// Plays the operator's part in "Add for a Singer…" (AddSingerDialog can be built over
    /// the sources and driven); none: the dialog is cancelled at once.
    std::function<void(QWidget* parent, const AddSingerSources& sources)> operator_adds;
    int singer_dialogs = 0;  ///< times "Add for a Singer…" was opened
};

/// A socket listening on every IPv4 interface at a free port, held until destroyed.
class Listener {
  public:
    Listener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_ANY);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd_, 1);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~Listener() { ::close(fd_); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    int port() const { return port_; }

  private:
    int fd_ = -1;
    int port_ = 0;
};

/// A port that was free a moment ago.
inline int free_port() {
    return Listener().port();
}

/// Sends one raw request to 127.0.0.1:port and returns the whole reply, or "" when nothing
/// answers. Waits at most 5 seconds for the reply.
inline std::string http_exchange(int port, const std::string& request) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    timeval timeout{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string reply;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) > 0) {
        char buffer[4096];
        for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) reply.append(buffer, n);
    }
    ::close(fd);
    return reply;
}

/// GET path; the whole reply.
inline std::string http_get(int port, const std::string& path) {
    return http_exchange(port, "GET " + path + " HTTP/1.0\r\n\r\n");
}

/// POST a JSON body; the whole reply.
inline std::string http_post_json(int port, const std::string& path, const std::string& body) {
    return http_exchange(port, "POST " + path +
                                   " HTTP/1.0\r\nContent-Type: application/json\r\n"
                                   "Content-Length: " +
                                   std::to_string(body.size()) + "\r\n\r\n" + body);
}

/// The body of a reply: everything after the empty line.
inline std::string http_body(const std::string& reply) {
    const auto end = reply.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : reply.substr(end + 4);
}

/// The button under `root` whose text is `text`; a test failure and null when none is.
inline QPushButton* find_button(const QWidget* root, const QString& text) {
    for (auto* button : root->findChildren<QPushButton*>()) {
        if (button->text() == text) return button;
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

/// Clicks "Scan Library" under `root` and waits, at most WAIT_MS, until the scan it started on
/// its own thread has ended and its boxes are shown.
inline void scan_and_wait(const QWidget* root, const FoldersPanel& panel) {
    find_button(root, "Scan Library")->click();
    EXPECT_TRUE(wait_for([&] { return !panel.scanning(); })) << "the scan did not end";
}

/// The program's objects over one application directory, wired as main() wires them,
/// with boxes answered by FakeDialogs and MP3 copies kept in a temporary folder of their
/// own unless `seams` names one (so the start-up clean-up never looks elsewhere). Video
/// tracks play in the engine built beside the program (VIDEO_ENGINE, set by the build).
struct Program {
    explicit Program(const std::filesystem::path& app_dir, bool mdns_available = false,
                     KaraokePlayer::Seams seams = {})
        : library(app_dir) {
        if (seams.session.temp_dir.empty()) seams.session.temp_dir = copies.path();
        if (seams.session.video_engine.empty()) seams.session.video_engine = VIDEO_ENGINE;
        player = std::make_unique<KaraokePlayer>(&master, library, queue, audio, dialogs, app_dir,
                                                 mdns_available, std::move(seams));
    }
    /// A button of the main window, by its text.
    QPushButton* button(const QString& text) const { return find_button(&master, text); }
    /// "Scan Library", then its end.
    void scan() { scan_and_wait(&master, player->content().folders_panel()); }

    TempDir copies;
    QMainWindow master;  // as in main()
    KaraokeLibrary library;
    KaraokeQueue queue;
    AudioOutput audio;
    FakeDialogs dialogs;
    std::unique_ptr<KaraokePlayer> player;
};

/// Which clock the session's music follows: the audio output's, or the test's FakeClock.
enum class Music { real, faked };

/// The folders a Stage works in (the application directory, the music and the session's
/// temporary copies) and the music clock a test may drive.
struct StageFolders {
    TempDir app_dir, music, temp;
    /// The music's clock with Music::faked; it starts at the beginning of a song.
    FakeClock clock{0};
};

/// The program on a screen of `screen` pixels (1920 x 1080 unless told; an invalid size:
/// the size of the screen the player window goes to) over folders of
/// its own, with songs to queue and play. The session follows the audio output's clock,
/// or with Music::faked the test's `clock`. `seams` may set the player's other seams.
struct Stage : StageFolders, Program {
    explicit Stage(Music music = Music::real, QSize screen = QSize(1920, 1080),
                   KaraokePlayer::Seams seams = {})
        : Program(app_dir.path(), false, stage_seams(*this, music, screen, std::move(seams))) {}

    PlaybackPanel& panel() { return player->content().playback_panel(); }
    PlaybackSession& session() { return player->session(); }

    /// Queues the file `file_name` of the music folder for `singer`, its record knowing the
    /// song by `names` and the entry holding the key the singer chose, if any (`key`).
    void enqueue(const std::string& file_name, const std::string& singer = "Ann",
                 SongNames names = {}, std::optional<int> key = {}) {
        queue.add(
            std::make_shared<const Track>(file_name, file_name, "/.",
                                          (music.path() / file_name).string(), "mp3+g", 1, names),
            singer, {}, key);
    }

    /// Queues a track with a 3-second tone and a lyrics screen for `singer`; the track file
    /// is written the first time a name is used.
    void add_song(const std::string& name, const std::string& singer = "Ann", SongNames names = {},
                  std::optional<int> key = {}) {
        const std::filesystem::path file = music.path() / (name + ".zip");
        if (!std::filesystem::exists(file)) {
            playback_fixtures::write_zip(
                file, {{name + ".mp3", playback_fixtures::tone_mp3(440, 3)},
                       {name + ".cdg", playback_fixtures::lyrics_cdg(name, {"LA LA LA"}, 1.0)}});
        }
        enqueue(name + ".zip", singer, names, key);
    }

    /// "▶ Play Next in Queue": the newest player window, or null (a test failure).
    PlayerWindow* play_next() {
        panel().play_button()->click();
        const auto windows = player->stage_windows().open_windows();
        EXPECT_FALSE(windows.empty());
        return windows.empty() ? nullptr : windows.back();
    }

    /// Queues a song and plays it: its window, the only one open, or null (a test failure).
    PlayerWindow* play_song(const std::string& name) {
        add_song(name);
        panel().play_button()->click();
        return only_window();
    }

    PlayerWindow* only_window() {
        const auto windows = player->stage_windows().open_windows();
        EXPECT_EQ(windows.size(), 1u);
        return windows.size() == 1 ? windows.front() : nullptr;
    }

  private:
    static KaraokePlayer::Seams stage_seams(StageFolders& folders, Music music, QSize screen,
                                            KaraokePlayer::Seams seams) {
        if (screen.isValid()) seams.screen_size = [screen] { return screen; };
        seams.session.temp_dir = folders.temp.path();
        if (music == Music::faked) seams.session.audio_clock = &folders.clock;
        return seams;
    }
};

/// The main window's "Lyrentis" → "Settings…" menu item; a test failure and null when there
/// is none.
inline QAction* settings_action(QMainWindow& window) {
    for (QAction* menu : window.menuBar()->actions()) {
        if (menu->text() != "Lyrentis" || !menu->menu()) continue;
        for (QAction* item : menu->menu()->actions()) {
            if (item->text() == "Settings\u2026") return item;
        }
    }
    ADD_FAILURE() << "no menu item Lyrentis > Settings\u2026";
    return nullptr;
}

/// Opens the Settings dialog as the operator does, from the menu: the dialog, or null (a
/// test failure).
inline SettingsDialog* open_settings(Program& program) {
    QAction* item = settings_action(program.master);
    if (!item) return nullptr;
    item->trigger();
    SettingsDialog* dialog = program.player->content().settings_dialog();
    EXPECT_TRUE(dialog && dialog->isVisible()) << "the menu item opens the dialog";
    return dialog;
}
