// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QWidget>
#include <chrono>
#include <functional>

#include <sys/stat.h>

#include "app/cdg_view.h"
#include "app/karaoke_player.h"
#include "app/playback_panel.h"
#include "app/playback_session.h"
#include "app/player_canvas.h"
#include "app/player_window.h"
#include "app/queue_panel.h"
#include "audio/audio_output.h"
#include "library/karaoke_library.h"
#include "night/karaoke_queue.h"
#include "playback_fixtures.h"
#include "test_support.h"
#include "wait_for.h"

namespace fs = std::filesystem;
using namespace playback_fixtures;

namespace {

// Returns bare names, so a result can be compared with literals. The order is whatever the file
// system gives; sort before comparing more than one name.
std::vector<std::string> files_in_folder(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

}  // namespace

TEST(Playback, BlockSitsAtTheTopOfPlayerAndQueue) {
    Stage s;
    EXPECT_EQ(s.panel().play_button()->text(), "\u25B6 Play Next in Queue");
    EXPECT_EQ(s.panel().stop_button()->text(), "\u23F9 Stop Playback");
    EXPECT_EQ(s.panel().now_playing()->text(), "Not playing");
    EXPECT_TRUE(s.player->content().player_frame()->isAncestorOf(s.panel().play_button()));
    // Widget positions mean nothing until the layouts have run, so the window needs a size and has
    // to be shown before they are compared.
    s.master.resize(800, 600);
    s.master.show();
    // The two widgets have different parents; mapping both to the main window gives y values that
    // can be compared.
    EXPECT_LT(s.panel().stop_button()->mapTo(&s.master, QPoint()).y(),
              s.player->content().queue_panel().queue_listbox()->mapTo(&s.master, QPoint()).y());
}

TEST(Playback, EmptyQueueSaysSoAndOpensNoWindow) {
    Stage s;
    s.panel().play_button()->click();
    ASSERT_EQ(s.dialogs.boxes.size(), 1u);
    EXPECT_EQ(s.dialogs.boxes[0].kind, "information");
    EXPECT_EQ(s.dialogs.boxes[0].title, "Queue Empty");
    EXPECT_EQ(s.dialogs.boxes[0].text, "No songs in queue.");
    EXPECT_TRUE(s.player->stage_windows().open_windows().empty());
    EXPECT_FALSE(s.session().playing());
}

TEST(Playback, ZipPlaysFullScreenWithGraphicsInStepWithTheAudio) {
    Stage s;
    s.add_song("First Song");
    s.add_song("Second", "Bob");
    // The songs were added behind the panel's back, so the list has to be refreshed before its
    // count is checked.
    s.player->content().refresh_queue();
    ASSERT_EQ(s.player->content().queue_panel().queue_listbox()->count(), 2);

    s.panel().play_button()->click();
    PlayerWindow* window = s.only_window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(s.dialogs.boxes.empty());
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_TRUE(s.session().playing());
    EXPECT_EQ(s.panel().now_playing()->text(), "Now Playing: First Song");
    // The archive's audio was unpacked into the temporary folder, and the session plays that copy,
    // whose bytes equal the original tone.
    EXPECT_EQ(read_file(s.session().current_mp3_path()), tone_mp3(440, 3));
    EXPECT_EQ(fs::path(s.session().current_mp3_path()).parent_path(), s.temp.path());
    // The queue list was refreshed: only the second song is left.
    ASSERT_EQ(s.player->content().queue_panel().queue_listbox()->count(), 1);
    // The numbers are places in the queue, so the second song moves up to 1 once the first has
    // been taken.
    EXPECT_EQ(s.player->content().queue_panel().queue_listbox()->item(0)->text(),
              "1. Second - Bob");

    // The display started: the title is gone, the first frame is drawn, scaled and centred.
    PlayerCanvas* canvas = window->canvas();
    CDGView* view = window->cdg_view();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(canvas->texts().empty());
    ASSERT_TRUE(canvas->has_image());
    // A CD+G frame of 300 by 216 pixels enlarged five times gives 1500 by 1080. On a canvas of
    // 1920 by 1080 this fills the height and leaves 420 columns, 210 on each side.
    EXPECT_EQ(canvas->image().size(), QSize(1500, 1080));
    EXPECT_EQ(canvas->image_position(), QPoint(210, 0));
    // Equal addresses show that no pixel was copied, so the canvas image stays valid only as long
    // as the display's frame does. constBits() matters here: bits() on a shared QImage may detach
    // and return a new buffer.
    EXPECT_EQ(static_cast<const void*>(canvas->image().constBits()),
              view->display().frame()->pixels)
        << "the canvas shows the frame's own pixels";

    // The graphics follow the audio clock.
    ASSERT_TRUE(wait_for([&] { return view->display().last_packet() >= 60; }));
    // No events are handled between reading the clock and reading the packet number, so the
    // display cannot move on in between. At 0.3 packets per millisecond a clock of 210 ms allows
    // at most packet 63: the picture may lag behind the sound but not run ahead of it.
    const double clock = s.audio.position_ms();
    EXPECT_LE(view->display().last_packet(), static_cast<long long>(clock * 0.3));
    EXPECT_TRUE(view->ticking());

    // The window holds the keyboard focus, so its keys work at once.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window, WAIT_MS));
    EXPECT_EQ(QApplication::focusWidget(), window);
}

TEST(Playback, PlayerWindowHasTitleButtonsAndAudioOnlyNotice) {
    Stage s;
    // Without a .cdg in the archive the window gets no CDGView. Nothing draws over the canvas
    // then, so the title and the notice stay to be checked.
    write_zip(s.music.path() / "Solo.zip", {{"Solo.mp3", tone_mp3(440, 3)}});
    s.enqueue("Solo.zip");
    s.panel().play_button()->click();
    PlayerWindow* window = s.only_window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->cdg_view(), nullptr);
    EXPECT_FALSE(window->canvas()->has_image());

    const auto& texts = window->canvas()->texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Solo");
    // 960 is half of a width of 1920, and the notice further down stands at 540, half of 1080, so
    // these numbers hold for a full-screen window of 1920 by 1080.
    EXPECT_EQ(texts[0].center, QPoint(960, 50));
    EXPECT_EQ(texts[0].font.family(), "Arial");
    EXPECT_EQ(texts[0].font.pointSize(), 24);
    EXPECT_TRUE(texts[0].font.bold());
    EXPECT_EQ(texts[0].color, QColor(Qt::white));
    EXPECT_EQ(texts[1].text, "Audio Only - No Lyrics File");
    EXPECT_EQ(texts[1].center, QPoint(960, 540));
    EXPECT_EQ(texts[1].font.pointSize(), 36);
    EXPECT_FALSE(texts[1].font.bold());

    // The buttons form a column at x = 10, spaced 50 pixels apart from y = 10 on.
    struct Expected {
        const char* text;
        int y;
        const char* color;
    } buttons[] = {{"Exit (ESC)", 10, "red"},
                   {"Pause (P)", 60, "blue"},
                   {"Restart (R)", 110, "purple"},
                   {"Skip Song (Space)", 160, "orange"}};
    for (const auto& b : buttons) {
        QPushButton* button = find_button(window, b.text);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->pos(), QPoint(10, b.y)) << b.text;
        // Only parts of the style sheet are compared, so other style rules can be added without
        // touching this test.
        EXPECT_THAT(button->styleSheet().toStdString(),
                    ::testing::HasSubstr(std::string("background-color: ") + b.color));
        EXPECT_THAT(button->styleSheet().toStdString(), ::testing::HasSubstr("color: white"));
        EXPECT_EQ(button->font().pointSize(), 12);
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus)
            << "Space must reach the window, not a button";
    }
}

TEST(Playback, CdgFilePlaysWithItsMp3BesideInAnyCase) {
    Stage s;
    write_file(s.music.path() / "SONG.CDG", lyrics_cdg("SONG", {"HELLO"}));
    write_file(s.music.path() / "SONG.MP3", tone_mp3(440, 3));
    s.enqueue("SONG.CDG");
    s.panel().play_button()->click();
    PlayerWindow* window = s.only_window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(s.dialogs.boxes.empty());
    // The path must carry the name as it is on disk. On a case-sensitive file system a guessed
    // "SONG.mp3" would not open.
    EXPECT_EQ(s.session().current_mp3_path(), (s.music.path() / "SONG.MP3").string());
    EXPECT_NE(window->cdg_view(), nullptr);
    EXPECT_TRUE(fs::is_empty(s.temp.path())) << "a sibling is played where it is";
    EXPECT_EQ(s.panel().now_playing()->text(), "Now Playing: SONG")
        << "the display name drops a track suffix in any letter case";
}

TEST(Playback, BadMediaShowsTheErrorClosesTheWindowAndTheNextSongPlays) {
    const std::string& mp3 = tone_mp3(440, 3);
    const std::string cdg = lyrics_cdg("X", {"X"});
    struct Case {
        const char* what;
        std::string file;
        std::function<void(const fs::path& file)> make;
        QString title;
        QString text;                  // the whole text, or its beginning when ending in ": "
        const char* reason = nullptr;  // a part of the text, when given
    } cases[] = {
        {"corrupt zip", "bad.zip", [](const fs::path& f) { write_file(f, std::string(5000, 'Q')); },
         "Playback Error", "Error playing track: "},
        {"truncated zip", "cut.zip",
         [&](const fs::path& f) {
             write_zip(f, {{"a.mp3", mp3}, {"a.cdg", cdg}});
             // The record that closes a zip takes at least 22 bytes, so cutting 30 removes it
             // together with the end of the central directory. Both members are still there in
             // full, but the archive can no longer be opened.
             const std::string bytes = read_file(f);
             write_file(f, bytes.substr(0, bytes.size() - 30));
         },
         "Playback Error", "Error playing track: "},
        {"missing file", "gone.zip", [](const fs::path&) {}, "Playback Error",
         "Error playing track: "},
        {"zip without mp3", "nomp3.zip",
         [&](const fs::path& f) {
             // A readable track without audio is told apart from a failure: it gets the title
             // "Error" and a fixed sentence instead of "Playback Error" and a reason.
             write_zip(f, {{"a.cdg", cdg}});
         },
         "Error", "No audio file found in track."},
        {"zero-byte mp3", "zero.zip",
         [&](const fs::path& f) {
             // The member exists, so this is not the "No audio file" case. The failure comes from
             // playing the empty audio, and the title is "Playback Error".
             write_zip(f, {{"a.mp3", ""}, {"a.cdg", cdg}});
         },
         "Playback Error", "Error playing track: "},
        {"corrupt mp3", "noise.zip",
         [&](const fs::path& f) {
             std::string noise(6000, '\0');
             // The remainder stays between 0 and 250, starting with 13, 151, 38. The byte 0xFF,
             // which opens an MPEG frame header, therefore cannot occur, and the noise is the same
             // on every run.
             for (std::size_t i = 0; i < noise.size(); ++i)
                 noise[i] = static_cast<char>((i * 7919 + 13) % 251);
             write_zip(f, {{"a.mp3", noise}, {"a.cdg", cdg}});
         },
         "Playback Error", "Error playing track: "},
        {"cdg without mp3", "lonely.cdg", [&](const fs::path& f) { write_file(f, cdg); }, "Error",
         "No audio file found in track."},
        {"neither extension", "song.mp3", [&](const fs::path& f) { write_file(f, mp3); }, "Error",
         "No audio file found in track."},
        {"cdg that is a FIFO", "pipe.cdg",
         [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, "Playback Error",
         "Error playing track: ", "is not a regular file"},
        {"mp3 beside a cdg that is a FIFO", "sib.cdg",
         [&](const fs::path& f) {
             write_file(f, cdg);
             // ASSERT_EQ returns from the enclosing function, so it needs a lambda returning void,
             // and a failure leaves this lambda but not the test.
             ASSERT_EQ(::mkfifo((f.parent_path() / "sib.mp3").c_str(), 0600), 0);
         },
         "Playback Error", "Error playing track: ", "is not a regular file"},
        {"graphics inflating past 64 MiB", "bomb.zip",
         [&](const fs::path& f) {
             // 64 << 20 is 67108864 bytes, so this member inflates to 67108865, one byte past the
             // limit, while deflate keeps the archive itself small. The limit has to be applied to
             // the inflated size.
             write_zip(f, {{"a.mp3", mp3}, {"a.cdg", "", ZIP_CM_DEFLATE, (64 << 20) + 1}});
         },
         "Playback Error", "Error playing track: ", "64 MiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Stage s;
        c.make(s.music.path() / c.file);
        s.enqueue(c.file);
        // The good song waits behind the bad one and serves at the end to show that a failure
        // neither blocks the queue nor spoils the session.
        s.add_song("Good");

        s.panel().play_button()->click();
        ASSERT_EQ(s.dialogs.boxes.size(), 1u);
        EXPECT_EQ(s.dialogs.boxes[0].kind, "error");
        EXPECT_EQ(s.dialogs.boxes[0].title, c.title);
        // A text ending in ": " is only the beginning, because the reason after it comes from the
        // code that failed. The size check makes sure that a reason does follow.
        if (c.text.endsWith(": ")) {
            EXPECT_TRUE(s.dialogs.boxes[0].text.startsWith(c.text))
                << s.dialogs.boxes[0].text.toStdString();
            EXPECT_GT(s.dialogs.boxes[0].text.size(), c.text.size())
                << "the error's own text follows";
        } else {
            EXPECT_EQ(s.dialogs.boxes[0].text, c.text);
        }
        if (c.reason) {
            EXPECT_TRUE(s.dialogs.boxes[0].text.contains(c.reason)) << c.reason;
        }
        EXPECT_TRUE(s.player->stage_windows().open_windows().empty());
        // Several cases fail only after the audio could have been unpacked, such as the corrupt
        // MP3, so this also covers cleaning up after a failed load.
        EXPECT_TRUE(fs::is_empty(s.temp.path())) << "a refused or failed copy is deleted at once";
        EXPECT_FALSE(s.session().playing());
        EXPECT_EQ(s.panel().now_playing()->text(), "Not playing");

        // The bad track has already left the queue, so the second click reaches the good song. The
        // count of boxes stays at 1 because no new error was shown.
        s.panel().play_button()->click();
        EXPECT_EQ(s.dialogs.boxes.size(), 1u);
        ASSERT_NE(s.only_window(), nullptr);
        EXPECT_TRUE(s.session().playing());
        EXPECT_EQ(s.panel().now_playing()->text(), "Now Playing: Good");
    }
}

TEST(Playback, SkipClosesTheWindowAndOpensTheNextSongAfter100Ms) {
    Stage s;
    s.add_song("One");
    s.add_song("Two", "Bob");
    s.panel().play_button()->click();
    PlayerWindow* first = s.only_window();
    ASSERT_NE(first, nullptr);
    // The window deletes itself after closing. A QPointer turns null then, whereas the plain
    // pointer must not be used after the key press.
    QPointer<PlayerWindow> first_alive(first);

    QElapsedTimer elapsed;
    // Started before the key press, so the measured time includes the whole delay and cannot come
    // out too short.
    elapsed.start();
    QTest::keyClick(first, Qt::Key_Space);
    // Right after the key the window may be hidden and still waiting for deletion, or already
    // deleted; both count as closed.
    EXPECT_FALSE(first_alive && first_alive->isVisible());
    EXPECT_FALSE(s.session().playing());
    EXPECT_LT(s.audio.position_ms(), 0);
    EXPECT_TRUE(s.player->stage_windows().open_windows().empty()) << "the next song waits 100 ms";

    ASSERT_TRUE(wait_for([&] { return s.player->stage_windows().open_windows().size() == 1; }));
    // Qt's coarse timers may fire up to 5% early, which for 100 ms means 95 ms.
    EXPECT_GE(elapsed.elapsed(), 95);
    PlayerWindow* second = s.only_window();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->windowTitle(), "Two");
    EXPECT_TRUE(s.session().playing());
    EXPECT_EQ(s.queue.size(), 0u);
    EXPECT_EQ(s.player->content().queue_panel().queue_listbox()->count(), 0);
    EXPECT_TRUE(first_alive.isNull()) << "the closed window is gone";

    // Skip on the last song: the window closes, then "Queue Empty".
    find_button(second, "Skip Song (Space)")->click();
    ASSERT_TRUE(wait_for([&] { return !s.dialogs.boxes.empty(); }));
    EXPECT_EQ(s.dialogs.boxes[0].title, "Queue Empty");
    EXPECT_TRUE(s.player->stage_windows().open_windows().empty());
}

TEST(Playback, PauseThenRestartStartsTheSongOverPlaying) {
    Stage s;
    PlayerWindow* window = s.play_song("Song");
    ASSERT_NE(window, nullptr);
    CDGView* view = window->cdg_view();
    ASSERT_NE(view, nullptr);
    // 400 ms times 0.3 gives packet 120, so both conditions describe the same moment. Getting this
    // far leaves a wide gap to the values after the restart, which are compared with these.
    ASSERT_TRUE(wait_for(
        [&] { return s.audio.position_ms() > 400 && view->display().last_packet() >= 120; }));

    QTest::keyClick(window, Qt::Key_P);
    EXPECT_TRUE(s.session().paused());
    EXPECT_TRUE(s.audio.paused());
    EXPECT_EQ(window->pause_button()->text(), "Resume (P)");
    EXPECT_THAT(window->pause_button()->styleSheet().toStdString(),
                ::testing::HasSubstr("background-color: green"));
    const double paused_at = s.audio.position_ms();
    // qWait keeps the event loop running, so the display goes on ticking during the pause and
    // could still draw ahead if it did not follow the clock.
    QTest::qWait(200);
    EXPECT_EQ(s.audio.position_ms(), paused_at) << "the clock stands still while paused";
    const long long packet_at_pause = view->display().last_packet();
    EXPECT_LE(packet_at_pause, static_cast<long long>(paused_at * 0.3));

    QTest::keyClick(window, Qt::Key_R, Qt::ShiftModifier);  // "R"
    EXPECT_FALSE(s.session().paused());
    EXPECT_FALSE(s.audio.paused());
    EXPECT_EQ(window->pause_button()->text(), "Pause (P)");
    EXPECT_THAT(window->pause_button()->styleSheet().toStdString(),
                ::testing::HasSubstr("background-color: blue"));
    // Read once, so that both bounds are checked against the same moment while the clock runs.
    const double restarted_at = s.audio.position_ms();
    EXPECT_GE(restarted_at, 0);
    EXPECT_LT(restarted_at, paused_at);
    EXPECT_TRUE(s.session().playing());

    // The display wipes the picture and replays from the first packet.
    ASSERT_TRUE(wait_for([&] { return !view->display().restart_pending(); }));
    EXPECT_LT(view->display().last_packet(), packet_at_pause);
    // Going 100 ms past the old pause position shows that the clock really runs and has not just
    // jumped back to the start.
    ASSERT_TRUE(wait_for([&] { return s.audio.position_ms() > paused_at + 100; }))
        << "the song plays on";
}

// The operator's page acts on the song through the session alone, as the window's keys do:
// the whole song restarts (sound, picture and card), the key moves, pause toggles, and Skip
// closes the song's window; with no song left there is nothing to act on.
TEST(Playback, TheSessionActsOnTheWholeSongWithoutItsWindow) {
    Stage s;
    s.add_song("One");
    s.add_song("Two", "Bob");
    PlaybackSession& session = s.session();
    // Before a song has been started, restart reports false and skip does nothing; neither opens a
    // window or needs one.
    EXPECT_FALSE(session.has_song());
    EXPECT_FALSE(session.restart_song()) << "nothing to restart";
    session.skip();
    EXPECT_TRUE(s.player->stage_windows().open_windows().empty()) << "nothing to skip";

    PlayerWindow* window = s.play_next();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(session.has_song());
    CDGView* view = window->cdg_view();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(wait_for([&] { return view->display().last_packet() >= 120; }));
    s.panel().stop_button()->click();
    // Stopping silences the audio at once, but the display finds out at its next tick. Waiting for
    // that gives a packet number that no longer changes.
    ASSERT_TRUE(wait_for([&] { return !view->ticking(); }));
    const long long stopped_at = view->display().last_packet();
    EXPECT_TRUE(session.has_song()) << "stopped, its window still open";

    // A stopped song can still be paused, which turns the button to "Resume". The restart below
    // therefore has to clear the pause as well as start the sound, or the song would come back
    // paused.
    session.pause_or_resume();
    EXPECT_EQ(window->pause_button()->text(), "Resume (P)");
    ASSERT_TRUE(session.restart_song());
    EXPECT_TRUE(session.playing());
    EXPECT_FALSE(session.paused());
    EXPECT_EQ(window->pause_button()->text(), "Pause (P)") << "a restarted song plays";
    EXPECT_TRUE(view->ticking()) << "the display runs again";
    EXPECT_LT(view->display().last_packet(), stopped_at) << "replayed from the first packet";
    EXPECT_GE(s.audio.position_ms(), 0);

    // Each call returns the new key: 0 to 1, 1 to 2, then back to 1. The label must follow
    // although the window's own keys were not used.
    EXPECT_EQ(session.raise_key(), 1);
    EXPECT_EQ(session.raise_key(), 2);
    EXPECT_EQ(session.lower_key(), 1);
    EXPECT_EQ(window->key_label()->text(), "Key +1");
    session.pause_or_resume();
    EXPECT_TRUE(s.audio.paused());
    session.pause_or_resume();
    EXPECT_FALSE(s.audio.paused());

    // Skip closes this window and its deletion follows later, so the test holds a pointer that
    // turns null by itself.
    QPointer<PlayerWindow> first(window);
    session.skip();
    EXPECT_FALSE(session.playing());
    // Both conditions are needed: the old window's deletion and the next window's opening come at
    // different times, and one alone would not show that the change is complete.
    ASSERT_TRUE(wait_for(
        [&] { return first.isNull() && s.player->stage_windows().open_windows().size() == 1; }));
    EXPECT_EQ(s.player->stage_windows().open_windows().front()->windowTitle(), "Two");
    // The key belongs to the song: the first one ended at +1, and the next starts at 0 again.
    EXPECT_EQ(session.key(), 0);
    // The queue is empty and this was the last window, so after it closes has_song() turns false
    // and restart has nothing to act on.
    s.player->stage_windows().open_windows().front()->exit();
    EXPECT_FALSE(session.has_song());
    EXPECT_FALSE(session.restart_song());
}

TEST(Playback, PauseKeyTogglesBothWays) {
    Stage s;
    PlayerWindow* window = s.play_song("Song");
    ASSERT_NE(window, nullptr);
    QTest::keyClick(window, Qt::Key_P, Qt::ShiftModifier);  // "P"
    EXPECT_TRUE(s.audio.paused());
    QTest::keyClick(window, Qt::Key_P);  // "p"
    EXPECT_FALSE(s.audio.paused());
    EXPECT_EQ(window->pause_button()->text(), "Pause (P)");
    // The button is found by its current text, so this works only because the second key press
    // turned it back from "Resume (P)".
    find_button(window, "Pause (P)")->click();
    EXPECT_TRUE(s.audio.paused());
    // A held key sends repeats; they do nothing.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, "p", true);
    QApplication::sendEvent(window, &repeat);
    EXPECT_TRUE(s.audio.paused());
}

TEST(Playback, NowPlayingShowsAMarkupLikeNameAsTyped) {
    Stage s;
    s.add_song("<b>Hit");
    s.panel().play_button()->click();
    ASSERT_NE(s.only_window(), nullptr);
    const QLabel* label = s.panel().now_playing();
    // Checks the test's own input: Qt's automatic format detection would take this text for rich
    // text. Without that, the plain text check below would prove little.
    ASSERT_TRUE(Qt::mightBeRichText(label->text()));
    EXPECT_EQ(label->text(), "Now Playing: <b>Hit");
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << "the name must not turn into bold text";
}

TEST(Playback, ExitStopsTheMusicAndClosesTheWindowKeepingTheLabel) {
    Stage s;
    QPointer<PlayerWindow> window(s.play_song("Song"));
    ASSERT_TRUE(window);
    // The view goes together with the window, so both are watched through pointers that turn null
    // on deletion.
    QPointer<CDGView> view(window->cdg_view());
    QTest::keyClick(window, Qt::Key_Escape);
    // These checks run before the event loop does, so the sound must have stopped within the key
    // press itself, not when the window is deleted.
    EXPECT_FALSE(s.session().playing());
    EXPECT_LT(s.audio.position_ms(), 0);
    EXPECT_TRUE(s.player->stage_windows().open_windows().empty());
    // The view can still be asked here because its deletion waits for the event loop. Its ticking
    // has to end before that, or a tick could reach a closed window.
    EXPECT_FALSE(view->ticking()) << "no tick after the window has closed";
    // Exit leaves the label as it is, whereas the Stop button sets it back to "Not playing".
    EXPECT_EQ(s.panel().now_playing()->text(), "Now Playing: Song");
    ASSERT_TRUE(wait_for([&] { return window.isNull() && view.isNull(); }));
    EXPECT_TRUE(s.dialogs.boxes.empty()) << "no song is started by Exit";
}

TEST(Playback, StopPlaybackLeavesTheWindowOnItsLastPicture) {
    Stage s;
    PlayerWindow* window = s.play_song("Song");
    ASSERT_NE(window, nullptr);
    CDGView* view = window->cdg_view();
    // Packet 30 is due after 100 ms, so the window surely has a picture to keep when the song is
    // stopped.
    ASSERT_TRUE(wait_for([&] { return view->display().last_packet() >= 30; }));

    s.panel().stop_button()->click();
    EXPECT_LT(s.audio.position_ms(), 0);
    EXPECT_FALSE(s.session().playing());
    EXPECT_EQ(s.panel().now_playing()->text(), "Not playing");
    ASSERT_TRUE(wait_for([&] { return !view->ticking(); })) << "the display ends at its next tick";
    // Stop ends the sound but does not close the window, which keeps its last frame until the user
    // leaves it.
    EXPECT_EQ(s.only_window(), window);
    EXPECT_TRUE(window->canvas()->has_image());

    // Exit, Pause and Stop with nothing playing are harmless.
    s.panel().stop_button()->click();
    // Two presses leave the pause state as it was, so Escape meets an ordinary stopped window.
    QTest::keyClick(window, Qt::Key_P);
    QTest::keyClick(window, Qt::Key_P);
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(s.player->stage_windows().open_windows().empty());
}

TEST(Playback, ClosingTheProgramClosesOpenPlayerWindows) {
    // The stage is held by pointer, and only the player is destroyed below, while the main window
    // and the audio output live on.
    auto s = std::make_unique<Stage>();
    s->add_song("Song");
    s->panel().play_button()->click();
    QPointer<PlayerWindow> window(s->only_window());
    ASSERT_TRUE(window);
    s->player.reset();
    // Null at once, without running the event loop: the player has to delete its windows itself,
    // because after the program's end no loop would handle a deferred deletion.
    EXPECT_TRUE(window.isNull());
}

TEST(Playback, RestartAfterStopPlaybackPlaysTheSongAsAWhole) {
    Stage s;
    PlayerWindow* window = s.play_song("Song");
    ASSERT_NE(window, nullptr);
    CDGView* view = window->cdg_view();
    ASSERT_NE(view, nullptr);
    // Packet 120 is due at 400 ms. Stopping that late makes sure the smaller number after the
    // restart comes from a replay.
    ASSERT_TRUE(wait_for([&] { return view->display().last_packet() >= 120; }));
    s.panel().stop_button()->click();
    ASSERT_TRUE(wait_for([&] { return !view->ticking(); }));
    const long long stopped_at = view->display().last_packet();

    QTest::keyClick(window, Qt::Key_R);
    EXPECT_TRUE(s.session().playing());
    EXPECT_EQ(s.panel().now_playing()->text(), "Now Playing: Song");
    EXPECT_GE(s.audio.position_ms(), 0);
    EXPECT_TRUE(view->ticking()) << "the display runs again";
    // While a song is playing, a restart may stay pending until the next tick. Here the ticks had
    // ended, so the restart has to start the display again and begin the replay itself.
    EXPECT_FALSE(view->display().restart_pending()) << "the replay began at once";
    EXPECT_LT(view->display().last_packet(), stopped_at) << "replayed from the first packet";
    // ... and goes on in step with the audio.
    ASSERT_TRUE(wait_for([&] { return view->display().last_packet() >= 90; }));
    EXPECT_LE(view->display().last_packet(), static_cast<long long>(s.audio.position_ms() * 0.3));
    EXPECT_TRUE(window->canvas()->has_image());
}

TEST(Playback, OnlyTheCurrentMp3CopyStaysAndItGoesWithTheProgram) {
    auto s = std::make_unique<Stage>();
    // A copy left by a run that crashed goes once the event loop runs; other files stay.
    const auto an_hour_ago = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // Both files get the same old time, so age cannot be what spares notes.txt: only a file named
    // like one of the program's own copies may be removed.
    for (const char* name : {"lyrentis-Crash1.mp3", "notes.txt"}) {
        write_file(s->temp.path() / name, "x");
        fs::last_write_time(s->temp.path() / name, an_hour_ago);
    }
    // The removal happens from the event loop and not while the stage is being built, so the test
    // has to wait for it.
    ASSERT_TRUE(wait_for([&] { return !fs::exists(s->temp.path() / "lyrentis-Crash1.mp3"); }));

    for (const char* name : {"One", "Two", "Three"}) {
        SCOPED_TRACE(name);
        s->add_song(name);
        // The earlier song is neither stopped nor closed first. Starting the next one has to
        // delete the previous copy by itself, or a second .mp3 would show up in the count.
        s->panel().play_button()->click();
        EXPECT_TRUE(s->session().playing());
        std::vector<fs::path> copies;
        for (const auto& entry : fs::directory_iterator(s->temp.path())) {
            // notes.txt is still in this folder, so the copies are picked out by extension.
            if (entry.path().extension() == ".mp3") copies.push_back(entry.path());
        }
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(copies[0].string(), s->session().current_mp3_path());
    }
    // Restart, from the first window, reloads the current copy.
    PlayerWindow* first = s->player->stage_windows().open_windows().front();
    // This window was opened for an earlier song whose copy is gone by now. Restart goes by the
    // session's current file and not by the window's own track, so it still finds something to
    // play.
    QTest::keyClick(first, Qt::Key_R);
    EXPECT_GE(s->audio.position_ms(), 0);

    const fs::path temp = s->temp.path();
    // Destroying the player deletes the last copy. The stage still owns the folder, so its
    // contents can be listed afterwards.
    s->player.reset();
    EXPECT_EQ(files_in_folder(temp), std::vector<std::string>{"notes.txt"});
}

TEST(Playback, ScreenReadersFindTheMainAndThePlayerWindowByTitle) {
    Stage s;
    s.master.setWindowTitle("Lyrentis v1.0.17");  // as the program's entry point names it
    PlayerWindow* window = s.play_song("Song");
    ASSERT_NE(window, nullptr);
    // The list's type is spelled out because &s.master and window are pointers to different
    // classes, and the compiler could not deduce one common type.
    for (QWidget* shown : std::initializer_list<QWidget*>{&s.master, window}) {
        // Qt keeps the returned interface in its own cache and owns it, so it must not be deleted
        // here.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(shown);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::Window) << shown->windowTitle().toStdString();
        EXPECT_EQ(accessible->text(QAccessible::Name), shown->windowTitle());
    }
    EXPECT_EQ(window->windowTitle(), "Song");
    // The canvas still fills the window, under its buttons.
    EXPECT_EQ(window->canvas()->geometry(), window->rect());
    // childAt() returns the topmost child at a point. The centre is clear of the buttons and must
    // give the canvas, while a point 2 pixels inside the first button must give that button, which
    // shows that the buttons lie above the canvas.
    EXPECT_EQ(window->childAt(window->rect().center()), window->canvas());
    EXPECT_EQ(window->childAt(PlayerWindow::BUTTON_X + 2, PlayerWindow::BUTTON_Y[0] + 2),
              find_button(window, "Exit (ESC)"));
}
