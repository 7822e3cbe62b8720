// SPDX-License-Identifier: GPL-3.0-or-later
// The operator PIN in the program and the operator page's actions: the setting keeps a
// salted hash, the Settings dialog's row checks what is typed, and the page's playback
// actions run on the main thread as the window's buttons do, within a bounded wait.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <atomic>
#include <nlohmann/json.hpp>
#include <regex>
#include <thread>

#include "app/operator_desk.h"
#include "app/queue_panel.h"
#include "app/server_panel.h"
#include "app/settings.h"
#include "app/settings_dialog.h"
#include "library/file_io.h"
#include "test_support.h"
#include "wait_for.h"
#include "web/operator_access.h"

namespace fs = std::filesystem;
using nlohmann::json;
using namespace std::chrono_literals;

namespace {

json settings_file(const fs::path& dir) {
    return json::parse(read_whole_file(dir / Settings::FILE_NAME));
}

/// An HTTP exchange on a thread of its own while this (the main) thread goes on handling
/// events, as the operator actions need; the whole reply, waited for at most WAIT_MS.
std::string exchange_beside_the_loop(int port, const std::string& request) {
    std::atomic<bool> done{false};
    std::string reply;
    std::thread client([&] {
        reply = http_exchange(port, request);
        done = true;
    });
    EXPECT_TRUE(wait_for([&] { return done.load(); })) << request;
    client.join();
    return reply;
}

/// The program on a stage with its web server running on a free loopback port and an
/// operator logged in with the PIN 2468.
struct OperatorStage : Stage {
    OperatorStage() : Stage(Music::real, QSize(1280, 720), seams()) {
        EXPECT_TRUE(player->services().change_operator_pin("2468"));
        player->content().server_panel().port_var()->setText(QString::number(free_port()));
        player->content().server_panel().server_btn()->click();
        port = player->services().server().port();
        const std::string reply = http_post_json(port, "/api/operator/login", R"({"pin": "2468"})");
        std::smatch match;
        static const std::regex cookie_field("\r\nSet-Cookie: (lyrentis_operator=[0-9a-f]{32});");
        EXPECT_TRUE(std::regex_search(reply, match, cookie_field)) << reply;
        cookie = match.size() > 1 ? match[1].str() : std::string();
    }
    static KaraokePlayer::Seams seams() {
        KaraokePlayer::Seams seams;
        seams.host_address_lookup = [] { return std::string("192.0.2.7"); };
        seams.session.video_options = {{"ao", "null"}};  // video songs without a sound device
        return seams;
    }

    /// POST /api/operator/<name> with the session; status and body.
    std::pair<int, std::string> act(const std::string& name, const std::string& body = "{}") {
        const std::string reply = exchange_beside_the_loop(
            port, "POST /api/operator/" + name +
                      " HTTP/1.0\r\nContent-Type: application/json\r\nCookie: " + cookie +
                      "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
        const int status = reply.size() > 12 ? std::stoi(reply.substr(9, 3)) : 0;
        return {status, http_body(reply)};
    }
    json state() { return json::parse(act("state").second); }

    int port = 0;
    std::string cookie;
};

const std::pair<int, std::string> OK{200, R"({"status": "ok"})"};
std::pair<int, std::string> conflict(const std::string& why) {
    return {409, R"({"error": ")" + why + "\"}"};
}

}  // namespace

TEST(OperatorPin, TheSettingsFileKeepsASaltedHashOnly) {
    TempDir dir;
    write_file_atomically(dir.path() / Settings::FILE_NAME,
                          R"({"folders": [], "fromANewerVersion": 7})");
    {
        Program program(dir.path());
        EXPECT_FALSE(program.player->services().operator_access().pin_set())
            << "no PIN: today's behaviour";
        for (const char* bad : {"123", "123456789", "12a4", " 1234", "１２３４"}) {
            EXPECT_FALSE(program.player->services().change_operator_pin(bad)) << bad;
        }
        EXPECT_FALSE(settings_file(dir.path()).contains("operatorPin"));
        ASSERT_TRUE(program.player->services().change_operator_pin("24681357"));
        const json saved = settings_file(dir.path());
        const std::string hash = saved["operatorPin"];
        EXPECT_TRUE(hash.starts_with("pbkdf2-sha256$")) << hash;
        EXPECT_TRUE(verify_operator_pin(hash, "24681357"));
        EXPECT_EQ(saved["fromANewerVersion"], 7) << "unknown keys are kept";
        // A second time, the same digits: a new salt.
        ASSERT_TRUE(program.player->services().change_operator_pin("24681357"));
        EXPECT_NE(settings_file(dir.path())["operatorPin"], hash);
    }
    {
        Program again(dir.path());
        EXPECT_TRUE(again.player->services().operator_access().pin_set()) << "read back at start";
        ASSERT_TRUE(again.player->services().change_operator_pin(""));
        EXPECT_FALSE(again.player->services().operator_access().pin_set());
        EXPECT_EQ(settings_file(dir.path())["operatorPin"], "");
    }
    // Digits typed into the file, or no text at all, are no PIN; the latter stays as it was.
    for (const char* value : {R"("1234")", "1234"}) {
        write_file_atomically(dir.path() / Settings::FILE_NAME,
                              std::string(R"({"folders": [], "operatorPin": )") + value + "}");
        Program damaged(dir.path());
        EXPECT_FALSE(damaged.player->services().operator_access().pin_set()) << value;
        damaged.player->services().save_settings();
        EXPECT_EQ(settings_file(dir.path())["operatorPin"], json::parse(value)) << value;
    }
}

TEST(OperatorPin, TheDialogRowChecksTheDigitsAndANewPinEndsTheSessions) {
    OperatorStage stage;
    ASSERT_FALSE(stage.cookie.empty());
    ASSERT_EQ(stage.act("state").first, 200);

    SettingsDialog* dialog = open_settings(stage);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->pin_field(), nullptr);
    EXPECT_EQ(dialog->pin_field()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog->pin_field()->accessibleName(), "Operator PIN");
    // The row's label suggests a PIN long enough not to be guessed within a night.
    QStringList labels;
    for (const QLabel* each : dialog->findChildren<QLabel*>()) {
        if (each->buddy() == dialog->pin_field()) labels << each->text();
    }
    EXPECT_EQ(labels, QStringList{"Operator PIN (6 digits or more recommended)"});
    EXPECT_EQ(dialog->pin_field()->text(), "") << "the digits are not kept";
    EXPECT_EQ(dialog->pin_message()->text(), SettingsDialog::PIN_ON_TEXT);
    const std::string hash = settings_file(stage.app_dir.path())["operatorPin"];

    for (const char* bad : {"12", "123456789", "12 34", "abcd"}) {
        dialog->pin_field()->setText(bad);
        dialog->pin_button()->click();
        EXPECT_EQ(dialog->pin_message()->text(), SettingsDialog::PIN_INVALID_TEXT) << bad;
        EXPECT_EQ(settings_file(stage.app_dir.path())["operatorPin"], hash) << bad;
    }
    EXPECT_EQ(stage.act("state").first, 200) << "a refused PIN changes nothing";

    dialog->pin_field()->setText("1357");
    QTest::keyClick(dialog->pin_field(), Qt::Key_Return);
    EXPECT_EQ(dialog->pin_message()->text(), SettingsDialog::PIN_ON_TEXT);
    EXPECT_EQ(dialog->pin_field()->text(), "");
    EXPECT_TRUE(verify_operator_pin(
        settings_file(stage.app_dir.path())["operatorPin"].get<std::string>(), "1357"));
    EXPECT_EQ(stage.act("state"),
              (std::pair<int, std::string>{403, R"({"error": "operator PIN required"})"}));

    dialog->pin_button()->click();  // empty: off
    EXPECT_EQ(dialog->pin_message()->text(), SettingsDialog::PIN_OFF_TEXT);
    EXPECT_EQ(stage.act("state"),
              (std::pair<int, std::string>{
                  403, R"({"error": "set an operator PIN in the program first"})"}));
}

TEST(OperatorDesk, ActionsRunOnTheMainThread) {
    OperatorDesk desk;
    std::thread::id ran_on;
    const OperatorAction where = desk.on_main_thread([&] {
        ran_on = std::this_thread::get_id();
        return OperatorOutcome::nothing_playing;
    });
    std::atomic<bool> done{false};
    OperatorOutcome outcome = OperatorOutcome::failed;
    std::thread web([&] {
        outcome = where();
        done = true;
    });
    EXPECT_TRUE(wait_for([&] { return done.load(); }));
    web.join();
    EXPECT_EQ(outcome, OperatorOutcome::nothing_playing) << "the action's own outcome";
    EXPECT_EQ(ran_on, std::this_thread::get_id());
}

// A main thread held up answers within the bound, and the action never runs later; a
// closing desk answers at once.
TEST(OperatorDesk, ABusyMainThreadIsBusyAndTheActionIsDropped) {
    for (const bool closing : {false, true}) {
        OperatorDesk desk(closing ? 60s : 50ms);
        int runs = 0;
        const OperatorAction skip = desk.on_main_thread([&] {
            ++runs;
            return OperatorOutcome::done;
        });
        std::atomic<bool> done{false};
        OperatorOutcome outcome = OperatorOutcome::done;
        std::thread web([&] {
            outcome = skip();
            done = true;
        });
        if (closing) desk.close();
        // The main thread handles no event meanwhile, as under a modal box of another loop.
        for (int i = 0; i < 1000 && !done; ++i) std::this_thread::sleep_for(10ms);
        EXPECT_TRUE(done) << closing;
        web.join();
        EXPECT_EQ(outcome, OperatorOutcome::busy) << closing;
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(runs, 0) << closing;
    }
}

// The page's buttons through the real server: each does what the window's button does,
// and what cannot be done now is a 409 with the reason, never a box on the host's screen.
TEST(OperatorActions, PlayPauseKeySkipStopAndRestartAsTheButtonsDo) {
    OperatorStage stage;
    EXPECT_EQ(stage.act("play-next"), conflict("the queue is empty"));
    for (const char* name : {"pause", "skip", "key-up", "key-down"}) {
        EXPECT_EQ(stage.act(name), conflict("nothing is playing")) << name;
    }
    EXPECT_EQ(stage.act("restart"), conflict("no song to restart"));
    EXPECT_TRUE(stage.dialogs.boxes.empty());

    stage.add_song("Moon River", "Ann");
    stage.add_song("Blue Sky", "Bo");
    EXPECT_EQ(stage.act("play-next"), OK);
    PlayerWindow* first = stage.only_window();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(stage.session().playing());
    EXPECT_EQ(stage.panel().now_playing()->text(), "Now Playing: Moon River");

    EXPECT_EQ(stage.act("key-up"), OK);
    EXPECT_EQ(stage.act("key-up"), OK);
    EXPECT_EQ(stage.act("key-down"), OK);
    EXPECT_EQ(stage.session().key(), 1);
    EXPECT_EQ(first->key_label()->text(), "Key +1") << "the window shows it as for its button";
    EXPECT_EQ(stage.act("pause"), OK);
    EXPECT_TRUE(stage.session().paused());
    EXPECT_EQ(first->pause_button()->text(), "Resume (P)");
    json now = stage.state()["nowPlaying"];
    EXPECT_EQ(now["user"], "Ann");
    EXPECT_EQ(now["key"], 1);
    EXPECT_EQ(now["paused"], true);
    EXPECT_EQ(stage.act("pause"), OK);
    EXPECT_FALSE(stage.session().paused());

    QPointer<PlayerWindow> closing(first);
    EXPECT_EQ(stage.act("skip"), OK);
    ASSERT_TRUE(wait_for([&] { return closing.isNull(); }));
    ASSERT_TRUE(
        wait_for([&] { return stage.panel().now_playing()->text() == "Now Playing: Blue Sky"; }));
    now = stage.state()["nowPlaying"];
    EXPECT_EQ(now["user"], "Bo");
    EXPECT_EQ(now["key"], 0) << "a new song starts in its own key";

    EXPECT_EQ(stage.act("stop"), OK);
    EXPECT_FALSE(stage.session().playing());
    EXPECT_TRUE(stage.state()["nowPlaying"].is_null());
    EXPECT_EQ(stage.act("restart"), OK) << "as R in the window left on its last picture";
    EXPECT_TRUE(stage.session().playing());
    EXPECT_TRUE(stage.dialogs.boxes.empty());
}

// "Tempo +" and "Tempo −" step the song on stage as ] and [ do, within 75..125 %; the state
// tells the tempo last; without a song, or without the session, they are refused as the key
// buttons are. Played on a video song, whose engine changes its tempo.
TEST(OperatorTempo, StepsWithinTheRangeAndIsRefusedWithoutASong) {
    OperatorStage stage;
    const std::string up = R"({"to": "up"})", down = R"({"to": "down"})";
    EXPECT_EQ(stage.act("tempo", up), conflict("nothing is playing"));
    EXPECT_EQ(stage.act("tempo", down), conflict("nothing is playing"));
    const std::string file = "pattern.mp4";
    fs::copy(fs::path(MEDIA_FIXTURE_DIR) / file, stage.music.path() / file);
    stage.queue.add(std::make_shared<const Track>(file, file, "/.",
                                                  (stage.music.path() / file).string(), "video", 1),
                    "Ann");
    EXPECT_EQ(stage.act("play-next"), OK);
    PlayerWindow* window = stage.only_window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(stage.state()["nowPlaying"]["tempo"], 100);

    const struct {
        const std::string& body;
        int times, tempo;
    } steps[] = {{up, 1, 105}, {up, 5, 125}, {down, 2, 115}, {down, 10, 75}, {up, 1, 80}};
    for (const auto& step : steps) {
        for (int i = 0; i < step.times; ++i) EXPECT_EQ(stage.act("tempo", step.body), OK);
        EXPECT_EQ(stage.session().tempo(), step.tempo);
        EXPECT_EQ(stage.session().video().tempo(), step.tempo);
        EXPECT_EQ(stage.state()["nowPlaying"]["tempo"], step.tempo);
    }
    EXPECT_EQ(window->tempo_label()->text(), "Tempo 80 %") << "the window shows it as for ]";
    EXPECT_EQ(stage.act("tempo", R"({"to": "left"})").first, 400);

    const std::string refused = exchange_beside_the_loop(
        stage.port,
        "POST /api/operator/tempo HTTP/1.0\r\nContent-Type: application/json\r\n"
        "Content-Length: 12\r\n\r\n" +
            up);
    EXPECT_EQ(refused.substr(9, 3), "403");
    EXPECT_EQ(http_body(refused), R"({"error": "operator PIN required"})");
    EXPECT_EQ(stage.session().tempo(), 80);
    EXPECT_TRUE(stage.dialogs.boxes.empty());
    window->exit();
}

// "Vocals on/off" acts only on a song with guide vocals to switch, as V does, and the state
// tells the page whether to grey the button; without the session it is refused.
TEST(OperatorActions, VocalsSwitchOnlyForASongWithGuideVocals) {
    OperatorStage stage;
    EXPECT_EQ(stage.act("vocals"), conflict("nothing is playing"));
    stage.add_song("Plain");
    stage.add_song("Duet (Multiplex)", "Bo");
    EXPECT_EQ(stage.act("play-next"), OK);
    json now = stage.state()["nowPlaying"];
    EXPECT_EQ(now["vocalsSwitchable"], false);
    EXPECT_EQ(now["vocals"], false);
    EXPECT_EQ(stage.act("vocals"), conflict("this song has no guide vocals to switch"));
    EXPECT_FALSE(stage.session().vocals());

    QPointer<PlayerWindow> closing(stage.only_window());
    EXPECT_EQ(stage.act("skip"), OK);
    ASSERT_TRUE(wait_for([&] { return closing.isNull(); }));
    ASSERT_TRUE(wait_for([&] { return stage.state()["nowPlaying"]["user"] == "Bo"; }));
    now = stage.state()["nowPlaying"];
    EXPECT_EQ(now["vocalsSwitchable"], true);
    EXPECT_EQ(now["vocals"], false) << "every song starts without its vocals";
    EXPECT_EQ(stage.act("vocals"), OK);
    EXPECT_TRUE(stage.session().vocals());
    EXPECT_TRUE(stage.only_window()->vocals_label()->isVisible());
    EXPECT_EQ(stage.state()["nowPlaying"]["vocals"], true);

    // Without the session: refused, and nothing changes.
    const std::string refused = exchange_beside_the_loop(
        stage.port,
        "POST /api/operator/vocals HTTP/1.0\r\nContent-Type: application/json\r\n"
        "Content-Length: 2\r\n\r\n{}");
    EXPECT_EQ(refused.substr(9, 3), "403");
    EXPECT_EQ(http_body(refused), R"({"error": "operator PIN required"})");
    EXPECT_TRUE(stage.session().vocals());

    EXPECT_EQ(stage.act("vocals"), OK);
    EXPECT_FALSE(stage.session().vocals());
    EXPECT_EQ(stage.state()["nowPlaying"]["vocals"], false);
}

// An edit from the page shows in the main window's list at once, not at its next refresh.
TEST(OperatorActions, QueueEditsReachTheMainWindowsListAtOnce) {
    OperatorStage stage;
    // The page names songs by their library ids: the songs are scanned into the library
    // and queued through the page's own add.
    stage.add_song("Moon River", "Ann");
    stage.add_song("Blue Sky", "Bo");
    stage.queue.clear();
    stage.dialogs.folder_choices = {QString::fromStdString(stage.music.path().string())};
    stage.button("Add Folder")->click();
    stage.scan();
    const auto id_of = [&](const std::string& name) {
        const auto found = stage.library.search(name);
        return found.size() == 1 ? std::string(found[0]->id()) : std::string();
    };
    const std::string river = id_of("Moon River");
    const std::string sky = id_of("Blue Sky");
    ASSERT_FALSE(river.empty());
    ASSERT_FALSE(sky.empty());
    EXPECT_EQ(stage.act("add", json{{"trackId", river}, {"userName", "Ann"}}.dump()), OK);
    EXPECT_EQ(stage.act("add", json{{"trackId", sky}, {"userName", "Bo"}}.dump()), OK);
    const QListWidget* list = stage.player->content().queue_panel().queue_listbox();
    ASSERT_TRUE(wait_for([&] { return list->count() == 2; }));
    EXPECT_TRUE(list->item(0)->text().contains("Ann"));

    EXPECT_EQ(
        stage.act("move",
                  json{{"index", 1}, {"trackId", sky}, {"userName", "Bo"}, {"to", "top"}}.dump()),
        OK);
    ASSERT_TRUE(wait_for([&] { return list->item(0)->text().contains("Bo"); }));
    EXPECT_EQ(stage.act("add", json{{"trackId", sky}, {"userName", "Walk-in Wendy"}}.dump()), OK);
    ASSERT_TRUE(wait_for([&] { return list->count() == 3; }));
    EXPECT_TRUE(list->item(2)->text().contains("Walk-in Wendy"));
    EXPECT_EQ(stage.session().up_next_text(), "Up next: Blue Sky \u2013 Bo");
}
