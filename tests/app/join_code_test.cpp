// SPDX-License-Identifier: GPL-3.0-or-later
// The join code on the big screen: the QR code of the singer page on the card between songs
// and once the music was stopped, read back from the painted canvas with zbarimg as a phone
// would read it; never over the lyrics or a video.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <chrono>
#include <filesystem>
#include <string>

#include "app/playback_panel.h"
#include "app/player_canvas.h"
#include "app/player_window.h"
#include "app/server_panel.h"
#include "app/settings.h"
#include "app/settings_dialog.h"
#include "playback_fixtures.h"
#include "qr_reader.h"
#include "test_support.h"
#include "wait_for.h"
#include "web/qr_code.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using playback_fixtures::read_file;
using playback_fixtures::write_file;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

const char* const SCAN_TEXT = "Scan to add your song";

/// The time the session's card follows and the address the web server finds for this
/// computer, in the test's hands.
struct Hands {
    PlaybackSession::TimePoint time{std::chrono::hours(1)};
};

KaraokePlayer::Seams seams_of(Hands& hands, KaraokePlayer::Seams seams = {}) {
    seams.session.now = [&hands] { return hands.time; };
    seams.host_address_lookup = [] { return std::string("192.0.2.7"); };
    return seams;
}

/// The program on a screen of `screen` pixels, its music clock and time in the test's
/// hands, with the web server to start on a port of the system's choosing.
struct Show : Hands, Stage {
    explicit Show(QSize screen = QSize(1920, 1080), KaraokePlayer::Seams seams = {})
        : Stage(Music::faked, screen, seams_of(*this, std::move(seams))) {}

    ServerPanel& server() { return player->content().server_panel(); }

    /// Starts the web server as the operator does, on a free port; the singer page's
    /// address, as the main window's code carries it.
    std::string start_server() {
        server().port_var()->setText("0");
        server().server_btn()->click();
        EXPECT_TRUE(player->services().server().running());
        return "http://lyrentis.local:" + std::to_string(player->services().server().port());
    }

    /// The song plays a while, ends by itself, and the card comes 3 seconds later.
    void end_song_to_card() {
        clock.ms = 1500;
        session().watch();
        clock.ms = -1;
        session().watch();
        time += 3s;
        session().watch();
    }
};

/// What the window's canvas paints at its screen's size.
QImage painted(PlayerWindow& window) {
    window.canvas()->resize(window.screen_size());
    return window.canvas()->grab().toImage();
}

/// What zbarimg reads in the painted canvas (written as a PNG in `dir`).
std::string decoded(PlayerWindow& window, const fs::path& dir) {
    return qr_read(painted(window), dir);
}

/// Checks the join code as shown: the address below it, "Scan to add your song" above, at
/// least a fifth of the screen tall in whole pixels per module with a four-module white
/// quiet zone, on the screen, and clear of every other text on it.
void expect_join_code(PlayerWindow& window, const std::string& address) {
    const auto& join = window.canvas()->join_code();
    ASSERT_TRUE(join.has_value());
    ASSERT_EQ(join->captions.size(), 2u);
    EXPECT_EQ(join->captions[0].text, SCAN_TEXT);
    EXPECT_EQ(join->captions[1].text.toStdString(), address);
    const QSize screen = window.screen_size();
    const QRect code = join->code_area();
    EXPECT_EQ(code.width(), code.height());
    EXPECT_GE(code.height() * 5, screen.height()) << "a fifth of the screen at least";
    const int modules = render_qr_code(address, 1, 0).width + 2 * 4;
    EXPECT_EQ(code.width() % modules, 0) << "whole pixels per module";
    EXPECT_TRUE(QRect(QPoint(0, 0), screen).contains(join->area()));
    EXPECT_THAT(window.canvas()->accessibleName().toStdString(), HasSubstr(SCAN_TEXT));

    const QImage shot = painted(window);
    const int quiet = code.width() / modules * 4;
    for (int i = 0; i < code.width(); i += 3) {
        for (const QPoint at : {QPoint(code.left() + i, code.top() + quiet - 1),
                                QPoint(code.left() + quiet - 1, code.top() + i),
                                QPoint(code.left() + i, code.bottom() - quiet + 1),
                                QPoint(code.right() - quiet + 1, code.top() + i)}) {
            ASSERT_EQ(shot.pixelColor(at), QColor(Qt::white)) << at.x() << "," << at.y();
        }
    }
    for (const auto& text : window.canvas()->texts()) {
        EXPECT_FALSE(PlayerCanvas::text_box(text).intersects(join->area()))
            << text.text.toStdString();
    }
}

}  // namespace

TEST(JoinCode, TheCardShowsTheSingerPageBesideItsLinesOnEveryScreen) {
    if (zbarimg_missing()) GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
    TempDir shots;
    for (const QSize size : {QSize(1920, 1080), QSize(1280, 720), QSize(1024, 768)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        Show s(size);
        const std::string address = s.start_server();
        s.add_song("First", "Ann");
        s.add_song("An Exceedingly Long Title Of A Song That Runs Across The Whole Screen",
                   "A Singer With A Rather Long Name Indeed");
        PlayerWindow* window = s.play_next();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->join_address().toStdString(), address);
        EXPECT_FALSE(window->canvas()->join_code()) << "not while the song plays";

        s.end_song_to_card();
        ASSERT_TRUE(window->card_shown());
        expect_join_code(*window, address);
        EXPECT_EQ(decoded(*window, shots.path()), address);
        // The card's lines are all there, between the buttons and the code.
        ASSERT_EQ(window->canvas()->texts().size(), 3u);
        EXPECT_TRUE(window->canvas()->texts()[0].text.startsWith("Next singer: A Singer"))
            << "smaller letters before an ellipsis";
        const auto buttons = window->findChildren<QPushButton*>();
        ASSERT_FALSE(buttons.isEmpty());
        for (const auto& text : window->canvas()->texts()) {
            const QRect box = PlayerCanvas::text_box(text);
            EXPECT_LT(box.right(), window->canvas()->join_code()->area().left());
            for (const QPushButton* button : buttons) {
                EXPECT_GT(box.left(), button->geometry().right()) << button->text().toStdString();
            }
        }
        window->exit();
    }
}

TEST(JoinCode, StopPlaybackShowsItInPlaceOfTheLyricsUntilTheSongStartsOver) {
    if (zbarimg_missing()) GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
    TempDir shots;
    Show s;
    const std::string address = s.start_server();
    PlayerWindow* window = s.play_song("Only");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->canvas()->has_image()) << "the lyrics";
    EXPECT_FALSE(window->canvas()->join_code());
    EXPECT_EQ(decoded(*window, shots.path()), "");

    s.panel().stop_button()->click();
    ASSERT_TRUE(window->idle_shown());
    EXPECT_FALSE(window->canvas()->has_image()) << "the lyrics made way";
    expect_join_code(*window, address);
    EXPECT_EQ(decoded(*window, shots.path()), address);

    // R: the song again, lyrics and all, and the code goes.
    window->restart();
    EXPECT_FALSE(window->idle_shown());
    EXPECT_FALSE(window->canvas()->join_code());
    EXPECT_TRUE(window->canvas()->has_image());
    EXPECT_EQ(window->canvas()->accessibleName(), "");
    window->exit();
}

TEST(JoinCode, FollowsTheAddressAndTheServerAsTheMainWindowsCodeDoes) {
    if (zbarimg_missing()) GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
    TempDir shots;
    Show s(QSize(1280, 720));
    s.add_song("First", "Ann");
    s.add_song("Second", "Bob");
    PlayerWindow* window = s.play_next();
    ASSERT_NE(window, nullptr);
    s.end_song_to_card();
    ASSERT_TRUE(window->card_shown());
    EXPECT_FALSE(window->canvas()->join_code()) << "the server is not running";

    const std::string address = s.start_server();
    expect_join_code(*window, address);
    EXPECT_EQ(s.server().qr_label()->accessibleName().toStdString(), "QR code of " + address);

    // A new address in the main window: both codes carry it at once.
    s.server().server_address_var()->setText("https://karaoke.example/");
    const std::string typed =
        "http://karaoke.example:" + std::to_string(s.player->services().server().port());
    EXPECT_EQ(s.server().qr_label()->accessibleName().toStdString(), "QR code of " + typed);
    expect_join_code(*window, typed);
    EXPECT_EQ(decoded(*window, shots.path()), typed);

    // Stopped: no code, and the card's lines have the screen's width again.
    s.server().server_btn()->click();
    ASSERT_FALSE(s.player->services().server().running());
    EXPECT_FALSE(window->canvas()->join_code());
    EXPECT_EQ(window->join_address(), "");
    EXPECT_EQ(window->canvas()->texts().front().center.x(), 640);
    EXPECT_EQ(decoded(*window, shots.path()), "");

    // Started again, on another port of the system's choosing.
    s.server().server_btn()->click();
    ASSERT_TRUE(s.player->services().server().running());
    const std::string again =
        "http://karaoke.example:" + std::to_string(s.player->services().server().port());
    expect_join_code(*window, again);
    EXPECT_EQ(decoded(*window, shots.path()), again);
    window->exit();
}

TEST(JoinCode, WithAnOperatorPinItIsStillThePlainSingerPage) {
    if (zbarimg_missing()) GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
    TempDir shots;
    Show s;
    ASSERT_TRUE(s.player->services().change_operator_pin("482915"));
    const std::string address = s.start_server();
    s.add_song("First", "Ann");
    PlayerWindow* window = s.play_next();
    ASSERT_NE(window, nullptr);
    s.end_song_to_card();
    ASSERT_TRUE(window->card_shown());
    EXPECT_EQ(window->canvas()->accessibleName().split("\n").front(),
              "That was the last song in the queue.");
    expect_join_code(*window, address);
    const std::string read = decoded(*window, shots.path());
    EXPECT_EQ(read, address);
    EXPECT_EQ(s.server().qr_label()->accessibleName().toStdString(), "QR code of " + read)
        << "the main window's code carries the same";
    for (const char* secret : {"482915", "operator", "pin", "token"}) {
        EXPECT_THAT(read, Not(HasSubstr(secret)));
    }
    window->exit();
}

TEST(JoinCode, TheSettingTurnsItOffAtOnceAndIsKeptInTheFile) {
    Show s;
    const std::string address = s.start_server();
    s.add_song("First", "Ann");
    s.add_song("Second", "Bob");
    PlayerWindow* window = s.play_next();
    ASSERT_NE(window, nullptr);
    s.end_song_to_card();
    ASSERT_TRUE(window->card_shown());
    ASSERT_TRUE(window->canvas()->join_code()) << "on by default";

    SettingsDialog* dialog = open_settings(s);
    ASSERT_NE(dialog, nullptr);
    QCheckBox* box = dialog->on_box(Settings::SHOW_JOIN_CODE);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Show the join code on the big screen");
    EXPECT_TRUE(box->isChecked());
    box->setChecked(false);
    EXPECT_FALSE(window->canvas()->join_code());
    EXPECT_EQ(window->canvas()->texts().front().center.x(), 960) << "the card as without it";
    EXPECT_THAT(read_file(s.app_dir.path() / Settings::FILE_NAME),
                HasSubstr("\"showJoinCode\": false"));
    // Off, a stop leaves the last picture as it was.
    s.clock.ms = 0;
    window->restart();
    s.panel().stop_button()->click();
    EXPECT_FALSE(window->idle_shown());
    EXPECT_TRUE(window->canvas()->has_image());

    box->setChecked(true);
    EXPECT_TRUE(window->idle_shown());
    expect_join_code(*window, address);
    EXPECT_THAT(read_file(s.app_dir.path() / Settings::FILE_NAME),
                HasSubstr("\"showJoinCode\": true"));
    window->exit();
}

TEST(JoinCode, SettingsFilesWithoutTheKeyShowItAndOffIsReadBack) {
    const struct {
        const char* text;
        bool on;
    } cases[] = {
        {R"({"folders": [], "lyricsScreen": "auto"})", true},
        {R"({"folders": [], "showJoinCode": false})", false},
        {R"({"folders": [], "showJoinCode": true})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Hands hands;
        TempDir app_dir;
        write_file(app_dir.path() / Settings::FILE_NAME, c.text);
        Program p(app_dir.path(), false, seams_of(hands));
        EXPECT_EQ(p.player->services().settings().value(Settings::SHOW_JOIN_CODE), c.on ? 1 : 0);
        p.player->content().server_panel().port_var()->setText("0");
        p.player->content().server_panel().server_btn()->click();
        ASSERT_TRUE(p.player->services().server().running());
        PlayerWindow* window = p.player->stage_windows().open("Title");
        EXPECT_EQ(window->join_address().isEmpty(), !c.on);
        window->close();
    }
}

// Realtime: the video engine plays the file at its own pace.
TEST(VideoTracks, TheJoinCodeNeverCoversAVideo) {
    TempDir sound;
    KaraokePlayer::Seams seams;
    // mpv's sound goes to a file: no sound card needed.
    seams.session.video_options = {{"ao", "pcm"},
                                   {"ao-pcm-file", (sound.path() / "out.raw").string()}};
    Show s(QSize(640, 480), std::move(seams));
    const std::string address = s.start_server();
    fs::copy(fs::path(MEDIA_FIXTURE_DIR) / "pattern.mp4", s.music.path() / "pattern.mp4");
    s.queue.add(
        std::make_shared<const Track>("pattern.mp4", "pattern.mp4", "/.",
                                      (s.music.path() / "pattern.mp4").string(), "video", 1),
        "Ann");
    PlayerWindow* window = s.play_next();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(s.session().playing_video());
    ASSERT_TRUE(wait_for([&] { return window->canvas()->has_image(); }));
    EXPECT_FALSE(window->canvas()->join_code());

    s.panel().stop_button()->click();
    ASSERT_TRUE(window->idle_shown());
    EXPECT_FALSE(window->canvas()->has_image()) << "the video's last frame made way";
    expect_join_code(*window, address);
    window->exit();
}
