// SPDX-License-Identifier: GPL-3.0-or-later
// The singers' side of the main window: the "Queue order" choice with its setting, and
// playback telling the web server which song is on stage.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <fstream>

#include "app/cdg_view.h"
#include "app/karaoke_player.h"
#include "app/player_window.h"
#include "app/queue_order_choice.h"
#include "app/queue_panel.h"
#include "app/server_panel.h"
#include "app/settings.h"
#include "library/file_io.h"
#include "night/karaoke_queue.h"
#include "playback_fixtures.h"
#include "test_support.h"
#include "wait_for.h"
#include "web/http_server.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

// Settings are first checked alone against files on disk, then whole windows are driven by clicks
// and keys, and list rows, the settings file and HTTP answers are compared. A choice travels from
// the combo box to the queue, the list and the settings file, from which a second Window on the
// same directory takes it up. Tracks built by the helper here name archives that are never
// created, which is enough for queueing; the playback test writes a real archive because its song
// has to play. There, the server must be running before its port is read.
TrackPtr track(const std::string& name) {
    return std::make_shared<const Track>(name, name + ".zip", "/.", "/m/" + name + ".zip", "mp3+g",
                                         1);
}

QStringList rows(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

struct Window : Program {
    using Program::Program;
    QueuePanel& queue_block() { return player->content().queue_panel(); }
    QComboBox* order_box() { return queue_block().order_choice()->order_box(); }
    /// What the operator does: picks a row of the box.
    void pick(int row) {
        // Qt emits activated only for a user's own selection, so setting the index in code has to
        // be followed by the signal for handlers of that signal to run.
        order_box()->setCurrentIndex(row);
        emit order_box()->activated(row);
    }
};

}  // namespace

TEST(Settings, QueueOrderIsReadWithFifoAsTheDefault) {
    const struct {
        const char* content;  // nullptr: no file
        QueueOrder expected;
        // Whether loading reports an error. Text that is no JSON object does; an object with an
        // unknown or mistyped value, such as "Rotation" with a capital or the number 1, falls back
        // to fifo silently.
        bool prints;
    } cases[] = {
        {nullptr, QueueOrder::fifo, false},
        {"{\"folders\": [\"/a\"]}", QueueOrder::fifo, false},  // written before the choice
        {"{\"queueOrder\": \"rotation\"}", QueueOrder::rotation, false},
        {"{\"queueOrder\": \"fifo\"}", QueueOrder::fifo, false},
        {"{\"queueOrder\": \"Rotation\"}", QueueOrder::fifo, false},
        {"{\"queueOrder\": 1}", QueueOrder::fifo, false},
        {"not json", QueueOrder::fifo, true},
        {"[\"rotation\"]", QueueOrder::fifo, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content ? c.content : "no file");
        // A fresh directory for each case, so that no settings file from the case before is found.
        TempDir dir;
        Settings settings(dir.path() / Settings::FILE_NAME);
        if (c.content) write_file_atomically(settings.settings_file(), c.content);
        ::testing::internal::CaptureStdout();
        settings.load_settings();
        EXPECT_EQ(settings.queue_order(), c.expected);
        // This also ends the capture, which must happen in every round because gtest allows one
        // stdout capture at a time. The checks in between are EXPECTs, so a failure does not leave
        // the loop with the capture open.
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(out.starts_with("Error loading settings: "), c.prints) << out;
    }
}

TEST(Settings, EachSaveKeepsTheOtherKeys) {
    TempDir dir;
    Settings settings(dir.path() / Settings::FILE_NAME);
    write_file_atomically(settings.settings_file(),
                          R"({"folders": ["/a"], "autoAdvance": {"seconds": 5}, "x": "\u00e9"})");
    settings.load_settings();
    settings.set_queue_order(QueueOrder::rotation);
    settings.save_settings({"/b"});
    EXPECT_EQ(read_whole_file(settings.settings_file()),
              "{\n  \"folders\": [\n    \"/b\"\n  ],\n  \"autoAdvance\": {\n    \"seconds\": 5\n"
              "  },\n  \"x\": \"\\u00e9\",\n  \"queueOrder\": \"rotation\"\n}");
    settings.set_queue_order(QueueOrder::fifo);
    settings.save_settings({"/b"});
    EXPECT_EQ(settings.load_settings(), std::vector<std::string>{"/b"});
    EXPECT_EQ(settings.queue_order(), QueueOrder::fifo);

    // A file that is not a JSON object is replaced by one holding the settings alone.
    write_file_atomically(settings.settings_file(), "not json");
    ::testing::internal::CaptureStdout();
    settings.load_settings();
    ::testing::internal::GetCapturedStdout();
    settings.set_queue_order(QueueOrder::rotation);
    settings.save_settings({});
    EXPECT_EQ(read_whole_file(settings.settings_file()),
              "{\n  \"folders\": [],\n  \"queueOrder\": \"rotation\"\n}");

    // A value this version does not know reads as fifo and stays until an order is set.
    write_file_atomically(settings.settings_file(), R"({"queueOrder": "byRound"})");
    settings.load_settings();
    EXPECT_EQ(settings.queue_order(), QueueOrder::fifo);
    settings.save_settings({});
    // Here "queueOrder" comes first because it was already in the file, and "folders" is appended.
    // Saving writes "byRound" back although queue_order() answers fifo.
    EXPECT_EQ(read_whole_file(settings.settings_file()),
              "{\n  \"queueOrder\": \"byRound\",\n  \"folders\": []\n}");
}

TEST(QueueOrderChoice, RotationReordersTheListAndIsKeptInTheSettings) {
    TempDir dir;
    Window w(dir.path());
    ASSERT_EQ(w.order_box()->count(), 2);
    EXPECT_EQ(w.order_box()->itemText(0), "First come, first served");
    EXPECT_EQ(w.order_box()->itemText(1), "Singer rotation");
    EXPECT_EQ(w.order_box()->currentIndex(), 0);
    EXPECT_EQ(w.queue.order(), QueueOrder::fifo);
    EXPECT_FALSE(fs::exists(
        w.player->services().settings().settings_file()));  // nothing chosen, nothing written

    w.queue.add(track("A1"), "Ann");
    w.queue.add(track("A2"), "Ann");
    w.queue.add(track("B1"), "Bob");
    // The entries went straight into the queue, not through the panel, so the list is refreshed
    // before its rows are read.
    w.queue_block().refresh_queue();
    EXPECT_EQ(rows(w.queue_block().queue_listbox()),
              (QStringList{"1. A1 - Ann", "2. A2 - Ann", "3. B1 - Bob"}));

    // Rotation gives each singer one song per round: A1, A2, B1 becomes A1, B1, A2, with Ann's
    // second song waiting until Bob has had his first.
    w.pick(1);
    EXPECT_EQ(w.queue.order(), QueueOrder::rotation);
    EXPECT_EQ(rows(w.queue_block().queue_listbox()),  // at once, not at the next refresh
              (QStringList{"1. A1 - Ann", "2. B1 - Bob", "3. A2 - Ann"}));
    EXPECT_THAT(read_whole_file(w.player->services().settings().settings_file()),
                HasSubstr("\"queueOrder\": \"rotation\""));

    // Folders saved later keep the choice, and the next start applies it.
    w.dialogs.folder_choices = {"/songs"};
    // Adding a folder saves the settings again, which rewrites the file that already holds the
    // chosen order.
    w.button("Add Folder")->click();
    Window reopened(dir.path());
    EXPECT_EQ(reopened.order_box()->currentIndex(), 1);
    EXPECT_EQ(reopened.queue.order(), QueueOrder::rotation);
    EXPECT_EQ(reopened.player->services().folders(), std::vector<std::string>{"/songs"});

    // Back to first come, first served: the order stays as it is.
    w.pick(0);
    EXPECT_EQ(w.queue.order(), QueueOrder::fifo);
    EXPECT_EQ(rows(w.queue_block().queue_listbox()),
              (QStringList{"1. A1 - Ann", "2. B1 - Bob", "3. A2 - Ann"}));
    // A separate Settings object reads the file itself, so this checks what was stored and not
    // what the window holds in memory.
    Settings stored(w.player->services().settings().settings_file());
    stored.load_settings();
    EXPECT_EQ(stored.queue_order(), QueueOrder::fifo);
}

TEST(QueueOrderChoice, SitsAboveTheQueueList) {
    TempDir dir;
    Window w(dir.path());
    w.master.resize(800, 600);
    w.master.show();
    // Positions are settled only once the window is shown and its pending layout events have run.
    QApplication::processEvents();
    QWidget* frame = w.player->content().player_frame();
    // Both corners are mapped to the same ancestor, since positions relative to different parents
    // could not be compared.
    const QPoint box = w.order_box()->mapTo(frame, QPoint(0, 0));
    const QPoint list = w.queue_block().queue_listbox()->mapTo(frame, QPoint(0, 0));
    EXPECT_TRUE(w.order_box()->isVisible());
    // The box's bottom edge must lie strictly above the list's top: a box at y 10 with height 24
    // needs a list starting at 35 or lower down.
    EXPECT_LT(box.y() + w.order_box()->height(), list.y());
    EXPECT_EQ(w.order_box()->accessibleName(), "Queue order");
}

TEST(SingersSide, PlaybackTellsTheWebServerWhoIsOnStage) {
    using namespace playback_fixtures;
    TempDir music;
    KaraokePlayer::Seams seams;
    // A fixed screen size keeps the test independent of the display it runs on. The seams are
    // moved into the window, so they are set beforehand.
    seams.screen_size = [] { return QSize(640, 480); };
    Window w(music.path() / "app", false, std::move(seams));
    // CD+G data runs at 7200 bytes a second (300 packets of 24 bytes), so 7200 * 3 bytes make the
    // 3 s expected below.
    write_zip(music.path() / "Hello.zip",
              {{"Hello.mp3", tone_mp3(440, 3)}, {"Hello.cdg", std::string(7200 * 3, '\0')}});
    const auto hello = std::make_shared<const Track>(
        std::string(32, 'a'), "Hello.zip", "/.", (music.path() / "Hello.zip").string(), "mp3+g", 1);
    w.queue.add(hello, "Ann");

    // Port 0 lets the system pick a free port; the real number is asked from the server once it
    // runs.
    w.player->content().server_panel().port_var()->setText("0");
    w.player->content().server_panel().server_btn()->click();
    ASSERT_TRUE(w.player->services().server().running());
    const int port = w.player->services().server().port();
    EXPECT_THAT(http_get(port, "/api/show"), HasSubstr("\"nowPlaying\": null"));

    w.button("\u25B6 Play Next in Queue")->click();
    const auto windows = w.player->stage_windows().open_windows();
    // Stops the test here if no window opened, as front() on an empty list is undefined.
    ASSERT_EQ(windows.size(), 1u);
    PlayerWindow* window = windows.front();
    auto on_stage = w.player->services().now_playing().get();
    ASSERT_TRUE(on_stage.has_value());
    EXPECT_EQ(on_stage->entry.user, "Ann");
    // Shared pointers compare by address, so this has to be the very track that was queued, not an
    // equal one.
    EXPECT_EQ(on_stage->entry.track, hello);
    // The length comes from the CD+G stream's size once measured: 3 s.
    ASSERT_TRUE(wait_for([&] {
        // The closing brace is part of the search, so 30 or 3.5 would not match. The answer is
        // polled because the length is measured after playback has begun.
        return http_get(port, "/api/show").find("\"durationSeconds\": 3}") != std::string::npos;
    }));

    QTest::keyClick(window, Qt::Key_P);
    const auto paused_at = w.player->services().now_playing().get()->elapsed;
    // The event loop keeps running during this wait, so a song that was not paused would have
    // moved on and the exact comparison would fail.
    QTest::qWait(150);
    EXPECT_EQ(w.player->services().now_playing().get()->elapsed, paused_at);
    QTest::keyClick(window, Qt::Key_P);

    w.player->content().playback_panel().stop_button()->click();
    EXPECT_FALSE(w.player->services().now_playing().get().has_value());
    // Stopping cleared the stage but left the window open, so it can still take this key; the
    // singer has to come back with the song.
    QTest::keyClick(window, Qt::Key_R, Qt::ShiftModifier);  // the song again, from the start
    ASSERT_TRUE(w.player->services().now_playing().get().has_value());
    EXPECT_EQ(w.player->services().now_playing().get()->entry.user, "Ann");
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(w.player->services().now_playing().get().has_value());
    // The queue is empty as well: the entry left it when it was played, and neither stopping nor
    // restarting put it back.
    EXPECT_THAT(http_get(port, "/api/show"), HasSubstr("{\"nowPlaying\": null, \"queue\": []}"));
    w.player->content().server_panel().server_btn()->click();
}
