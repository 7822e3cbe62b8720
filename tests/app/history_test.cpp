// SPDX-License-Identifier: GPL-3.0-or-later
// Tonight's history in the program: a line for each song started from the queue with the
// key it ended in, the remembered key, the page's list and the CSV export.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

#include "app/player_window.h"
#include "app/settings.h"
#include "library/file_io.h"
#include "night/song_history.h"
#include "scoped_umask.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {
QString key_shown(const PlayerWindow* window) {
    return window->key_label()->isVisible() ? window->key_label()->text() : QString();
}

QAction* menu_item(QMainWindow& window, const QString& text) {
    for (QAction* menu : window.menuBar()->actions()) {
        if (!menu->menu()) continue;
        for (QAction* item : menu->menu()->actions()) {
            if (item->text() == text) return item;
        }
    }
    ADD_FAILURE() << "no menu item " << text.toStdString();
    return nullptr;
}

// Plays the next song, moves its key by `steps` (+ or -) and stops it: its window.
PlayerWindow* sing(Stage& s, int steps) {
    PlayerWindow* window = s.play_next();
    if (!window) return nullptr;
    for (int i = 0; i < std::abs(steps); ++i) {
        QTest::keyClick(window, steps > 0 ? Qt::Key_Plus : Qt::Key_Minus);
    }
    s.session().stop_playback();
    return window;
}
}  // namespace

TEST(History, EachSongFromTheQueueIsOneLineWithItsEndKey) {
    Stage s(Music::faked);
    s.add_song("First", "Ann");
    s.add_song("Second", "Bob");
    ASSERT_NE(sing(s, 2), nullptr);
    PlayerWindow* second = s.play_next();
    ASSERT_NE(second, nullptr);
    QTest::keyClick(second, Qt::Key_R);  // started over: still one song
    s.session().stop_playback();

    const auto songs = s.player->services().history().all();
    ASSERT_EQ(songs.size(), 2u) << read_whole_file(s.app_dir.path() / SongHistory::FILE_NAME);
    EXPECT_EQ(songs[0].singer, "Ann");
    EXPECT_EQ(songs[0].file_name, "First.zip");
    EXPECT_EQ(songs[0].track_id, "First.zip");
    EXPECT_EQ(songs[0].key, 2);
    EXPECT_GE(songs[0].seconds, 0);
    EXPECT_EQ(songs[1].singer, "Bob");
    EXPECT_EQ(songs[1].key, 0);
    EXPECT_EQ(s.player->services().history().tonight().front().singer, "Bob") << "newest first";
}

// The seconds written are the song clock's (in the song's own time): how far the song got, added up
// over a Restart, pauses left out. The singers' page reads the same clock.
TEST(History, TheSecondsPlayedAreTheSongClocksOverEachStart) {
    Stage s(Music::faked);
    s.add_song("First", "Ann");
    PlayerWindow* window = s.play_next();
    ASSERT_NE(window, nullptr);
    const double latency = 0.0;  // no effect delay after what a CD+G song's output writes
    const auto stage_seconds = [&] {
        s.session().watch();
        const auto on_stage = s.player->services().now_playing().get();
        return on_stage ? std::chrono::duration_cast<std::chrono::seconds>(on_stage->elapsed)
                        : std::chrono::seconds(-1);
    };
    s.clock.ms = 20000.5 + latency;
    EXPECT_EQ(stage_seconds(), std::chrono::seconds(20));
    QTest::keyClick(window, Qt::Key_P);
    EXPECT_EQ(stage_seconds(), std::chrono::seconds(20)) << "a paused clock stands still";
    QTest::keyClick(window, Qt::Key_P);
    QTest::keyClick(window, Qt::Key_R);  // 20 s heard, then from the start again
    s.clock.ms = 0;                      // as the restarted audio's clock reads
    EXPECT_EQ(stage_seconds(), std::chrono::seconds(0));
    s.clock.ms = 12500.5 + latency;
    EXPECT_EQ(stage_seconds(), std::chrono::seconds(12));
    s.session().stop_playback();

    const auto songs = s.player->services().history().all();
    ASSERT_EQ(songs.size(), 1u);
    EXPECT_EQ(songs[0].seconds, 32);
}

TEST(History, ASingerStartsAtTheirLastKeyForTheSong) {
    for (const bool remember : {true, false}) {
        SCOPED_TRACE(remember ? "remembered" : "setting off");
        Stage s(Music::faked);
        if (!remember) s.player->services().change_setting(Settings::REMEMBER_SINGER_KEY, 0);
        s.add_song("First", "Ann");
        ASSERT_NE(sing(s, -3), nullptr);
        s.add_song("First", "  ann ");  // the same singer by the rotation's rule
        s.add_song("First", "Bob");
        PlayerWindow* again = s.play_next();
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(s.session().key(), remember ? -3 : 0);
        EXPECT_EQ(key_shown(again), remember ? "Key -3" : "");
        s.session().stop_playback();
        s.play_next();
        EXPECT_EQ(s.session().key(), 0) << "another singer starts at the song's own key";
        s.session().stop_playback();
    }
}

// The key a singer chose when queueing the song wins over the key they last sang it in,
// whether or not keys are remembered; a choice of 0 is the original, remembered key or not.
TEST(History, ASongStartsInTheKeyItsSingerChose) {
    for (const bool remember : {true, false}) {
        SCOPED_TRACE(remember ? "remembered" : "setting off");
        Stage s(Music::faked);
        if (!remember) s.player->services().change_setting(Settings::REMEMBER_SINGER_KEY, 0);
        s.add_song("First", "Ann");
        ASSERT_NE(sing(s, -3), nullptr);
        s.add_song("First", "Ann", {}, 2);
        s.add_song("First", "Ann", {}, 0);
        s.add_song("First", "Bob", {}, -6);
        PlayerWindow* chosen = s.play_next();
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(s.session().key(), 2);
        EXPECT_EQ(key_shown(chosen), "Key +2");
        s.session().stop_playback();
        s.play_next();
        EXPECT_EQ(s.session().key(), 0) << "the original, chosen";
        s.session().stop_playback();
        s.play_next();
        EXPECT_EQ(s.session().key(), -6);
        s.session().stop_playback();

        const auto songs = s.player->services().history().all();
        ASSERT_EQ(songs.size(), 4u);
        EXPECT_EQ(songs[1].key, 2) << "the history keeps the key it was sung in";
        EXPECT_EQ(songs[3].key, -6);
    }
}

// A track's own key starts each singer's song on it, unless the singer chose a key when
// queueing or, with keys remembered, last sang the track in another.
TEST(History, ASongStartsAtItsTracksOwnKeyBelowTheSingersKeys) {
    for (const bool remember : {true, false}) {
        SCOPED_TRACE(remember ? "remembered" : "setting off");
        Stage s(Music::faked);
        if (!remember) s.player->services().change_setting(Settings::REMEMBER_SINGER_KEY, 0);
        s.player->services().track_keys().set("First.zip", {-2, 90});
        s.add_song("First", "Ann");
        PlayerWindow* first = s.play_next();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(s.session().key(), -2);
        EXPECT_EQ(key_shown(first), "Key -2");
        for (int i = 0; i < 3; ++i) QTest::keyClick(first, Qt::Key_Plus);  // Ann sings at +1
        s.session().stop_playback();

        s.add_song("First", "Ann");
        s.add_song("First", "Bob");
        s.add_song("First", "Cy", {}, 0);
        s.add_song("Second", "Di");
        const int expected[] = {remember ? 1 : -2, -2, 0, 0};
        for (const int key : expected) {
            ASSERT_NE(s.play_next(), nullptr);
            EXPECT_EQ(s.session().key(), key);
            s.session().stop_playback();
        }
    }
}

TEST(History, ExportWritesTheWholeHistoryAsCsv) {
    Stage s(Music::faked);
    // An earlier night, then one song tonight.
    std::string earlier = sung_song_line(
        {"2026-12-01T20:00:00+01:00", "Bob \"B\", Jr.", "X", "caf\xC3\xA9.zip", 1, 30});
    write_file_atomically(s.app_dir.path() / SongHistory::FILE_NAME, earlier);
    s.add_song("First", "Ann");
    ASSERT_NE(sing(s, 0), nullptr);

    TempDir out;
    const fs::path csv = out.path() / "night.csv";
    s.dialogs.save_choices = {QString::fromStdString(csv.string())};
    QAction* item = menu_item(s.master, "Export History\u2026");
    ASSERT_NE(item, nullptr);
    item->trigger();
    const std::string text = read_whole_file(csv);
    EXPECT_THAT(text, ::testing::StartsWith("Time,Singer,Track ID,File Name,Key,Seconds Played\r\n"
                                            "2026-12-01T20:00:00+01:00,\"Bob \"\"B\"\", Jr.\",X,"
                                            "caf\xC3\xA9.zip,1,30\r\n"));
    EXPECT_THAT(text, ::testing::HasSubstr(",Ann,First.zip,First.zip,0,"));
    EXPECT_EQ(s.player->services().history().tonight().size(), 1u) << "tonight is this run's";

    // Not the program's own file but the operator's, where they put it: the mode any new
    // file of theirs gets (0666 less the umask).
    for (const mode_t mask : {022, 077}) {
        const fs::path file = out.path() / ("umask" + std::to_string(mask) + ".csv");
        s.dialogs.save_choices = {QString::fromStdString(file.string())};
        {
            ScopedUmask umask(mask);
            item->trigger();
        }
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask) << std::oct << mask;
    }

    // Cancelled: nothing written, no box.
    const auto boxes = s.dialogs.boxes.size();
    item->trigger();
    EXPECT_EQ(s.dialogs.boxes.size(), boxes + 1) << "only the chooser";
}
