// SPDX-License-Identifier: GPL-3.0-or-later
// The show on the big screen: the "Up next" line, the card between songs and the countdown
// to the next song. The audio clock and the time the card follows are fakes the tests move.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <chrono>
#include <functional>

#include "app/cdg_view.h"
#include "app/playback_panel.h"
#include "app/playback_session.h"
#include "app/player_canvas.h"
#include "app/player_window.h"
#include "app/queue_panel.h"
#include "app/settings.h"
#include "library/file_io.h"
#include "playback_fixtures.h"
#include "test_support.h"
#include "wait_for.h"

namespace fs = std::filesystem;
using namespace playback_fixtures;
using namespace std::chrono_literals;

namespace {

/// The time the session's card and countdown follow, in the test's hands.
struct ShowTime {
    PlaybackSession::TimePoint time{std::chrono::hours(1)};
};

KaraokePlayer::Seams following(ShowTime& show_time) {
    KaraokePlayer::Seams seams;
    seams.session.now = [&show_time] { return show_time.time; };
    return seams;
}

/// The program on a screen of a given size, with the audio clock (unless the music is
/// real) and the session's time in the test's hands.
struct Show : ShowTime, Stage {
    explicit Show(QSize screen = QSize(1920, 1080), Music music = Music::faked)
        : Stage(music, screen, following(*this)) {}

    /// The song plays a while, then its audio ends by itself; the session sees both.
    void end_song() {
        clock.ms = 1500;
        session().watch();
        clock.ms = -1;
        session().watch();
    }

    /// Moves the session's time on and lets it look.
    void pass(std::chrono::milliseconds span) {
        time += span;
        session().watch();
    }
};

QStringList texts(const PlayerWindow* window) {
    QStringList shown;
    for (const auto& item : window->canvas()->texts()) shown << item.text;
    return shown;
}

QStringList rows(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

/// The "Up next" line as a person sees it: empty when hidden.
QString up_next(const PlayerWindow* window) {
    const QLabel* line = window->up_next_label();
    return line->isVisible() ? line->text() : QString();
}

}  // namespace

TEST(UpNext, NamesASongByTitleAndArtistOnTheStageAndTheCard) {
    Show s;
    s.add_song("SC8125-05 - Queen - Bohemian Rhapsody", "Ann",
               {"Queen", "Bohemian Rhapsody", "SC8125-05"});
    s.add_song("SC8125-06 - Queen - Under Pressure", "Bob",
               {"Queen", "Under Pressure", "SC8125-06"});
    PlayerWindow* window = s.play_next();
    ASSERT_NE(window, nullptr);
    window->show();
    EXPECT_EQ(s.panel().now_playing()->text(), "Now Playing: Bohemian Rhapsody \u2013 Queen");
    EXPECT_EQ(up_next(window), "Up next: Under Pressure \u2013 Queen \u2013 Bob");
    s.end_song();
    s.pass(3s);
    ASSERT_TRUE(window->card_shown());
    EXPECT_EQ(texts(window), (QStringList{"Next singer: Bob", "Under Pressure \u2013 Queen",
                                          "Press Space to start"}));
}

TEST(UpNext, FollowsTheQueueWithinASecond) {
    Show s;
    s.add_song("First", "Ann");
    PlayerWindow* window = s.play_next();
    ASSERT_NE(window, nullptr);
    window->show();
    EXPECT_EQ(up_next(window), "") << "nothing is queued";

    // A phone queues a song: the line follows within a second.
    s.add_song("Second", "Bob");
    ASSERT_TRUE(wait_for([&] { return !up_next(window).isEmpty(); }, 1000));
    EXPECT_EQ(up_next(window), "Up next: Second \u2013 Bob");
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(window->up_next_label());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::StaticText);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Up next: Second \u2013 Bob");
    const QLabel* line = window->up_next_label();
    EXPECT_EQ(line->font().family(), "Arial");
    EXPECT_EQ(line->palette().color(line->foregroundRole()), QColor(Qt::white));

    // Another song behind it changes nothing; the operator removing the first shows the
    // next at once.
    s.add_song("Third", "Cy");
    QTest::qWait(2 * PlaybackSession::WATCH_MS);
    EXPECT_EQ(up_next(window), "Up next: Second \u2013 Bob");
    QueuePanel& queue_block = s.player->content().queue_panel();
    s.button("Refresh")->click();
    queue_block.queue_listbox()->setCurrentRow(0);
    s.button("Remove Selected")->click();
    EXPECT_EQ(up_next(window), "Up next: Third \u2013 Cy");

    // A phone removes the last: the line goes within a second.
    s.queue.remove(0);
    ASSERT_TRUE(wait_for([&] { return up_next(window).isEmpty(); }, 1000));

    // Clear All takes it away at once.
    s.add_song("Fourth", "Di");
    ASSERT_TRUE(wait_for([&] { return !up_next(window).isEmpty(); }, 1000));
    s.dialogs.answers = {true};
    s.button("Clear All")->click();
    EXPECT_EQ(up_next(window), "");

    // Only while a song plays.
    s.add_song("Fifth", "Ed");
    ASSERT_TRUE(wait_for([&] { return !up_next(window).isEmpty(); }, 1000));
    s.player->content().playback_panel().stop_button()->click();
    EXPECT_EQ(up_next(window), "");
}

TEST(UpNext, PassesOverHeldEntriesAsPlayNextDoes) {
    Show s;
    s.add_song("First", "Ann");
    PlayerWindow* window = s.play_next();
    ASSERT_NE(window, nullptr);
    window->show();
    s.add_song("Second", "Bob");
    s.add_song("Third", "Cy");
    ASSERT_TRUE(wait_for([&] { return !up_next(window).isEmpty(); }, 1000));
    EXPECT_EQ(up_next(window), "Up next: Second \u2013 Bob");

    // The operator holds Second: the line names Third at once; released, Second again.
    QListWidget* list = s.player->content().queue_panel().queue_listbox();
    s.button("Refresh")->click();
    list->setCurrentRow(0);
    s.button("Hold")->click();
    EXPECT_EQ(up_next(window), "Up next: Third \u2013 Cy");
    s.button("Release")->click();
    EXPECT_EQ(up_next(window), "Up next: Second \u2013 Bob");

    // Held again, Second keeps its place while Space starts Third; with only held songs
    // left, the line is empty and the card says there is nothing more.
    s.button("Hold")->click();
    QPointer<PlayerWindow> first(window);
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(wait_for(
        [&] { return first.isNull() && s.player->stage_windows().open_windows().size() == 1; }));
    PlayerWindow* third = s.player->stage_windows().open_windows().front();
    EXPECT_EQ(third->windowTitle(), "Third");
    EXPECT_EQ(rows(list), QStringList{"1. Second - Bob (held)"});
    third->show();
    s.pass(0ms);
    EXPECT_EQ(up_next(third), "");
    s.end_song();
    s.pass(3s);
    ASSERT_TRUE(third->card_shown());
    EXPECT_EQ(texts(third), QStringList{"That was the last song in the queue."});
}

TEST(UpNext, NeverCoversTheLyricsAndReadsAcrossARoom) {
    // The picture's inner area (all but its 6 and 12 pixel border, scaled), worked out by
    // hand from the scaled picture's size and place on each screen.
    struct Case {
        QSize screen;
        QRectF inner;
        int lowest_top;  // the line sits at or below this
    } cases[] = {
        // 1500 x 1080 at x 210: a scale of 5.
        {{1920, 1080}, {240, 60, 1440, 960}, 1020},
        // 1280 x 921 at y 51: the band below the picture is 52 pixels tall.
        {{1280, 1024}, {25.6, 51 + 12 * 921 / 216.0, 288 * 1280 / 300.0, 192 * 921 / 216.0}, 972},
        // 1024 x 737 at y 16: the band below is too thin, the line goes over the border.
        {{1024, 768}, {20.48, 16 + 12 * 737 / 216.0, 288 * 1024 / 300.0, 192 * 737 / 216.0}, 712},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.width()) + "x" + std::to_string(c.screen.height()));
        Show s(c.screen);
        s.add_song("First", "Ann");
        s.add_song(
            "An Exceedingly Long Title Of A Song That Would Run Across The Whole Screen "
            "And Further Still Were It Not Cut Short",
            "A Singer With A Long Name");
        PlayerWindow* window = s.play_next();
        ASSERT_NE(window, nullptr);
        window->show();
        ASSERT_TRUE(wait_for([&] { return !up_next(window).isEmpty(); }, 1000));
        const QLabel* line = window->up_next_label();
        const QRect area = line->geometry();
        EXPECT_FALSE(QRectF(area).intersects(c.inner))
            << area.x() << "," << area.y() << " " << area.width() << "x" << area.height();
        EXPECT_TRUE(QRect(QPoint(0, 0), c.screen).contains(area));
        EXPECT_GE(area.top(), c.lowest_top);
        EXPECT_GE(line->font().pixelSize() * 40, c.screen.height()) << "at least 1/40 tall";
        EXPECT_GE(area.height(), line->font().pixelSize());
        EXPECT_TRUE(line->text().startsWith("Up next: An Exceedingly Long Title"));
        EXPECT_TRUE(line->text().endsWith(QChar(0x2026))) << "cut short with an ellipsis";
        EXPECT_TRUE(line->accessibleName().endsWith("\u2013 A Singer With A Long Name"))
            << "screen readers get the whole line";
    }
}

// The key a singer chose when queueing shows under the song on the card and beside the
// entry in the main window's queue; the original (0) and no choice say nothing. (That the
// song then starts in that key: History.ASongStartsInTheKeyItsSingerChose.)
TEST(BetweenSongs, TheCardAndTheQueueShowTheKeyTheSingerChose) {
    Show s;
    s.add_song("First", "Ann");
    s.add_song("Second", "Bob", {}, 2);
    s.add_song("Third", "Cy", {}, 0);
    s.add_song("Fourth", "Di", {}, -3);
    s.player->content().queue_panel().refresh_queue();
    QListWidget* list = s.player->content().queue_panel().queue_listbox();
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->item(0)->text(), "1. First - Ann");
    EXPECT_EQ(list->item(1)->text(), "2. Second - Bob (Key +2)");
    EXPECT_EQ(list->item(2)->text(), "3. Third - Cy");
    EXPECT_EQ(list->item(3)->text(), "4. Fourth - Di (Key -3)");

    PlayerWindow* window = s.play_next();
    ASSERT_NE(window, nullptr);
    s.end_song();
    s.pass(3s);
    ASSERT_TRUE(window->card_shown());
    EXPECT_EQ(texts(window),
              (QStringList{"Next singer: Bob", "Second", "Key +2", "Press Space to start"}));
    EXPECT_EQ(window->canvas()->accessibleName(),
              "Next singer: Bob\nSecond\nKey +2\nPress Space to start");
}

// The card shows the key the next song will start in: the track's own key when its singer
// chose none, the singer's choice over it. The queue names only the singer's choice.
TEST(BetweenSongs, TheCardShowsTheKeyTheNextSongStartsIn) {
    Show s;
    s.player->services().track_keys().set("Second.zip", {-2, 90});
    s.add_song("First", "Ann");
    s.add_song("Second", "Bob");
    s.add_song("Second", "Cy", {}, 1);
    s.player->content().queue_panel().refresh_queue();
    QListWidget* list = s.player->content().queue_panel().queue_listbox();
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(1)->text(), "2. Second - Bob");
    EXPECT_EQ(list->item(2)->text(), "3. Second - Cy (Key +1)");

    PlayerWindow* first = s.play_next();
    ASSERT_NE(first, nullptr);
    s.end_song();
    s.pass(3s);
    ASSERT_TRUE(first->card_shown());
    EXPECT_EQ(texts(first),
              (QStringList{"Next singer: Bob", "Second", "Key -2", "Press Space to start"}));
    s.player->services().track_keys().set("Second.zip", {3, 90});  // while the card shows
    s.pass(std::chrono::milliseconds(PlaybackSession::WATCH_MS));
    EXPECT_EQ(texts(first),
              (QStringList{"Next singer: Bob", "Second", "Key +3", "Press Space to start"}));
    PlayerWindow* second = s.play_next();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(s.session().key(), 3);
    s.end_song();
    s.pass(3s);
    ASSERT_TRUE(second->card_shown());
    EXPECT_EQ(texts(second),
              (QStringList{"Next singer: Cy", "Second", "Key +1", "Press Space to start"}));
}

TEST(BetweenSongs, CardComesThreeSecondsAfterTheEndAndNothingAdvancesWhenOff) {
    Show s;
    s.add_song("First", "Ann");
    s.add_song("Second", "Bob");
    PlayerWindow* window = s.play_next();
    ASSERT_NE(window, nullptr);
    QSignalSpy ended(&s.session(), &PlaybackSession::song_ended);

    s.end_song();
    EXPECT_EQ(ended.count(), 1);
    s.pass(2999ms);
    EXPECT_FALSE(window->card_shown()) << "the last picture stands for 3 seconds";
    EXPECT_TRUE(window->canvas()->has_image());
    s.pass(1ms);
    ASSERT_TRUE(window->card_shown());
    EXPECT_EQ(texts(window), (QStringList{"Next singer: Bob", "Second", "Press Space to start"}));
    EXPECT_FALSE(window->canvas()->has_image());
    EXPECT_FALSE(window->up_next_label()->isVisible()) << "the card says it already";
    EXPECT_EQ(window->canvas()->accessibleName(), "Next singer: Bob\nSecond\nPress Space to start");
    for (const auto& item : window->canvas()->texts()) {
        EXPECT_EQ(item.font.family(), "Arial");
        EXPECT_EQ(item.color, QColor(Qt::white));
        EXPECT_EQ(item.center.x(), 960) << "centred";
    }
    EXPECT_FALSE(window->cdg_view()->ticking());

    // With the setting off nothing advances, however long the card stands.
    s.pass(10min);
    EXPECT_EQ(texts(window), (QStringList{"Next singer: Bob", "Second", "Press Space to start"}));
    EXPECT_EQ(s.player->stage_windows().open_windows(), std::vector<PlayerWindow*>{window});
    EXPECT_EQ(s.queue.size(), 1u);
    EXPECT_EQ(ended.count(), 1);

    // Restart plays the song again: the card goes, the lyrics replay.
    s.clock.ms = 0;  // as the restarted audio's clock reads
    QTest::keyClick(window, Qt::Key_R);
    EXPECT_FALSE(window->card_shown());
    EXPECT_TRUE(window->cdg_view()->ticking());
    EXPECT_TRUE(window->canvas()->has_image());
    EXPECT_EQ(s.session().card(), std::nullopt);

    // ... and ends again: the card again. Space starts the next song as Skip does.
    s.end_song();
    s.pass(3s);
    ASSERT_TRUE(window->card_shown());
    QPointer<PlayerWindow> first(window);
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(wait_for(
        [&] { return first.isNull() && s.player->stage_windows().open_windows().size() == 1; }));
    EXPECT_EQ(s.player->stage_windows().open_windows().front()->windowTitle(), "Second");
    EXPECT_EQ(s.queue.size(), 0u);
}

TEST(BetweenSongs, LastSongCardTurnsIntoACountdownWhenASongIsQueued) {
    Show s;
    s.session().set_auto_advance_seconds(10);
    s.add_song("Only", "Ann");
    PlayerWindow* window = s.play_next();
    ASSERT_NE(window, nullptr);
    s.end_song();
    s.pass(3s);
    ASSERT_TRUE(window->card_shown());
    EXPECT_EQ(texts(window), QStringList{"That was the last song in the queue."});
    s.pass(1min);
    EXPECT_EQ(texts(window), QStringList{"That was the last song in the queue."})
        << "nothing to count down to";

    // A phone queues a song: the card names it and the full countdown begins.
    s.add_song("Late", "Bob");
    s.pass(0ms);
    EXPECT_EQ(texts(window),
              (QStringList{"Next singer: Bob", "Late", "Press Space to start", "Starts in 10 s"}));
    // It is removed again: back to the last song, and no countdown left running.
    s.queue.clear();
    s.pass(9s);
    EXPECT_EQ(texts(window), QStringList{"That was the last song in the queue."});
    s.add_song("Later", "Cy");
    s.pass(2s);
    EXPECT_EQ(texts(window).back(), "Starts in 10 s");
}

TEST(BetweenSongs, CountdownPlaysTheNextSongAfterNSeconds) {
    Show s;
    s.add_song("First", "Ann");
    s.add_song("Second", "Bob");
    // The operator turns the setting on in the Settings dialog.
    SettingsDialog* settings = open_settings(s);
    ASSERT_NE(settings, nullptr);
    settings->on_box(Settings::AUTO_ADVANCE)->setChecked(true);
    settings->number_box(Settings::AUTO_ADVANCE)->setValue(5);
    settings->close();
    ASSERT_EQ(s.session().auto_advance_seconds(), 5);

    QPointer<PlayerWindow> first(s.play_next());
    ASSERT_TRUE(first);
    s.end_song();
    s.pass(3s);
    ASSERT_TRUE(first->card_shown());
    EXPECT_EQ(texts(first),
              (QStringList{"Next singer: Bob", "Second", "Press Space to start", "Starts in 5 s"}));
    s.pass(1200ms);
    EXPECT_EQ(texts(first).back(), "Starts in 4 s");
    s.pass(3799ms);
    EXPECT_EQ(texts(first).back(), "Starts in 1 s");
    EXPECT_EQ(s.queue.size(), 1u) << "not yet";

    s.pass(1ms);  // 5 seconds after the card came up
    EXPECT_FALSE(s.session().playing());
    ASSERT_TRUE(wait_for(
        [&] { return first.isNull() && s.player->stage_windows().open_windows().size() == 1; }));
    PlayerWindow* second = s.player->stage_windows().open_windows().front();
    EXPECT_EQ(second->windowTitle(), "Second");
    EXPECT_TRUE(s.session().playing());
    EXPECT_EQ(s.queue.size(), 0u);
    EXPECT_EQ(s.player->content().playback_panel().now_playing()->text(), "Now Playing: Second");
    EXPECT_EQ(rows(s.player->content().queue_panel().queue_listbox()), QStringList{});
    EXPECT_FALSE(second->card_shown());
}

TEST(BetweenSongs, CountdownIsCancelledByAnyKeyAndByStopPlayback) {
    struct Case {
        const char* what;
        std::function<void(Show&, PlayerWindow*)> cancel;
        bool playing_after;
    } cases[] = {
        {"a key with no action of its own",
         [](Show&, PlayerWindow* w) { QTest::keyClick(w, Qt::Key_A); }, true},
        {"the pause key", [](Show&, PlayerWindow* w) { QTest::keyClick(w, Qt::Key_P); }, true},
        {"Stop Playback",
         [](Show& s, PlayerWindow*) {
             s.player->content().playback_panel().stop_button()->click();
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Show s;
        s.session().set_auto_advance_seconds(5);
        s.add_song("First", "Ann");
        s.add_song("Second", "Bob");
        PlayerWindow* window = s.play_next();
        ASSERT_NE(window, nullptr);
        s.end_song();
        s.pass(3s);
        s.pass(2s);
        ASSERT_EQ(texts(window).back(), "Starts in 3 s");

        c.cancel(s, window);
        EXPECT_EQ(texts(window),
                  (QStringList{"Next singer: Bob", "Second", "Press Space to start"}))
            << "the card stays, without the countdown";
        s.pass(1min);
        EXPECT_EQ(s.player->stage_windows().open_windows(), std::vector<PlayerWindow*>{window});
        EXPECT_EQ(s.queue.size(), 1u);
        EXPECT_EQ(s.session().playing(), c.playing_after);
    }
}

TEST(BetweenSongs, OnlyASongThatEndsByItselfBringsTheCard) {
    struct Case {
        const char* what;
        std::function<void(Show&, PlayerWindow*)> act;
    } cases[] = {
        {"stopped by the operator",
         [](Show& s, PlayerWindow*) {
             s.session().watch();
             s.player->content().playback_panel().stop_button()->click();
             s.clock.ms = -1;
         }},
        {"paused for long",
         [](Show& s, PlayerWindow* w) {
             QTest::keyClick(w, Qt::Key_P);
             s.clock.ms = 1500;  // a paused clock stands still
         }},
        {"audio that never ran", [](Show& s, PlayerWindow*) { s.clock.ms = -1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Show s;
        s.session().set_auto_advance_seconds(5);
        s.clock.ms = c.what == std::string("audio that never ran") ? -1 : 0;
        s.add_song("First", "Ann");
        s.add_song("Second", "Bob");
        PlayerWindow* window = s.play_next();
        ASSERT_NE(window, nullptr);
        c.act(s, window);
        for (int i = 0; i < 20; ++i) s.pass(1s);
        EXPECT_FALSE(window->card_shown());
        EXPECT_EQ(s.queue.size(), 1u);
    }
}

TEST(BetweenSongs, ARealSongThatEndsShowsTheCard) {
    Show s(QSize(1920, 1080), Music::real);  // the audio output's own clock this time
    write_zip(s.music.path() / "Short.zip",
              {{"Short.mp3", tone_mp3(440, 0.5)}, {"Short.cdg", lyrics_cdg("Short", {"LA"}, 0.3)}});
    s.queue.add(std::make_shared<const Track>("short", "Short.zip", "/.",
                                              (s.music.path() / "Short.zip").string(), "mp3+g", 1),
                "Ann");
    QSignalSpy ended(&s.session(), &PlaybackSession::song_ended);
    PlayerWindow* window = s.play_next();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(wait_for([&] { return ended.count() == 1; })) << "the watch noticed the end";
    EXPECT_TRUE(s.session().playing()) << "ending by itself stops nothing";
    s.pass(3s);
    EXPECT_TRUE(window->card_shown());
    EXPECT_EQ(texts(window), QStringList{"That was the last song in the queue."});
}

TEST(BetweenSongs, SettingLivesInTheSettingsDialogAndInTheSettingsFile) {
    TempDir dir;
    Settings(dir.path() / Settings::FILE_NAME).save_settings({"/songs"});
    {
        Program program(dir.path());
        SettingsDialog* dialog = open_settings(program);
        ASSERT_NE(dialog, nullptr);
        QCheckBox* check = dialog->on_box(Settings::AUTO_ADVANCE);
        QSpinBox* spin = dialog->number_box(Settings::AUTO_ADVANCE);
        ASSERT_TRUE(check && spin);
        EXPECT_TRUE(dialog->isAncestorOf(check));
        EXPECT_FALSE(program.player->content().player_frame()->isAncestorOf(check));
        EXPECT_EQ(check->text(), "Start the next song by itself after");
        EXPECT_FALSE(check->isChecked()) << "off by default";
        EXPECT_EQ(spin->value(), 15);
        EXPECT_EQ(spin->minimum(), 5);
        EXPECT_EQ(spin->maximum(), 60);
        EXPECT_FALSE(spin->isEnabled());
        EXPECT_EQ(program.player->session().auto_advance_seconds(), 0);

        check->setChecked(true);
        spin->setValue(42);
        EXPECT_EQ(program.player->session().auto_advance_seconds(), 42);
        EXPECT_EQ(check->accessibleName(), "Start the next song by itself after 42 seconds");
    }
    EXPECT_EQ(read_whole_file(dir.path() / Settings::FILE_NAME),
              "{\n  \"folders\": [\n    \"/songs\"\n  ],\n  \"autoAdvanceSeconds\": 42\n}");
    Program reopened(dir.path());
    SettingsDialog* dialog = open_settings(reopened);
    ASSERT_NE(dialog, nullptr);
    QCheckBox* check = dialog->on_box(Settings::AUTO_ADVANCE);
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(dialog->number_box(Settings::AUTO_ADVANCE)->value(), 42);
    EXPECT_EQ(reopened.player->session().auto_advance_seconds(), 42);
    EXPECT_EQ(reopened.player->services().folders(), std::vector<std::string>{"/songs"});
    check->setChecked(false);
    EXPECT_EQ(reopened.player->session().auto_advance_seconds(), 0);
    EXPECT_EQ(read_whole_file(dir.path() / Settings::FILE_NAME),
              "{\n  \"folders\": [\n    \"/songs\"\n  ],\n  \"autoAdvanceSeconds\": 0\n}");
}
