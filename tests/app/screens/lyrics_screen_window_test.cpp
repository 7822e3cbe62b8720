// SPDX-License-Identifier: GPL-3.0-or-later
// The player window on the "Lyrics screen": Automatic keeps it off the main window's
// screen, a chosen screen is used, and a screen that comes or goes during a song moves the
// window while the song and its picture go on. Three offscreen screens side by side:
// Laptop 1920 x 1080, TV 1280 x 720, Projector 1920 x 1080 (screens.json).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <memory>

#include "app/cdg_view.h"
#include "app/lyrics_screen.h"
#include "app/player_canvas.h"
#include "app/screen_layout.h"
#include "app/screen_marks.h"
#include "library/file_io.h"
#include "test_support.h"
#include "wait_for.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

QScreen* screen_named(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) return screen;
    }
    ADD_FAILURE() << "no screen " << name.toStdString();
    return nullptr;
}

/// The screens the program is told of (all three until a test takes one away) and the
/// session's time.
struct ScreenList {
    QList<QScreen*> screens = QGuiApplication::screens();
    PlaybackSession::TimePoint show_time{std::chrono::hours(1)};
};

KaraokePlayer::Seams listing(ScreenList& list) {
    KaraokePlayer::Seams seams;
    seams.screens = [&list] { return list.screens; };
    seams.session.now = [&list] { return list.show_time; };
    return seams;
}

/// The program with its player windows laid out for the screen they go to, the music on
/// the test's clock, and the list of screens in the test's hands.
struct Screens : ScreenList, Stage {
    Screens() : Stage(Music::faked, QSize(), listing(*this)) {
        QTest::qWait(0);  // the session's start-up clean-up
    }

    /// Puts the main window on `screen`.
    void main_window_on(QScreen* screen) {
        master.setScreen(screen);
        master.setGeometry(QRect(screen->geometry().topLeft() + QPoint(50, 50), QSize(800, 600)));
        master.show();
    }

    /// A screen goes, as the window system tells it.
    void unplug(QScreen* screen) {
        screens.removeAll(screen);
        emit qGuiApp->screenRemoved(screen);
    }
    void plug_in(QScreen* screen) {
        screens.append(screen);
        emit qGuiApp->screenAdded(screen);
    }
};

/// `window` fills `screen`, laid out for its size, with the song's picture where that
/// size puts it.
void expect_on(const PlayerWindow* window, const QScreen* screen) {
    ASSERT_NE(window, nullptr);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(window->screen(), screen) << window->screen()->name().toStdString();
    EXPECT_EQ(window->geometry(), screen->geometry());
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_EQ(window->screen_size(), screen->size());
    if (window->canvas()->has_image()) {
        const QRect picture = screen_layout::picture(screen->size());
        EXPECT_EQ(window->canvas()->image_position(), picture.topLeft());
        EXPECT_EQ(window->canvas()->image().size(), picture.size());
    }
}

/// The song plays on: the clock moves, the picture is drawn anew and ticks go on.
void expect_song_goes_on(Screens& s, PlayerWindow* window) {
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(s.session().playing());
    CDGView* view = window->cdg_view();
    ASSERT_NE(view, nullptr);
    const long long before = view->display().last_packet();
    ASSERT_LT(before + 60, view->display().num_packets()) << "the lyrics have not ended";
    s.clock.ms += 150;
    ASSERT_TRUE(wait_for([&] { return view->display().last_packet() > before; }));
    EXPECT_TRUE(view->ticking());
}

}  // namespace

TEST(LyricsScreenWindow, AutomaticKeepsOffTheMainWindowsScreen) {
    const struct Case {
        const char* main_window;
        const char* player;
    } cases[] = {
        {"Laptop", "Projector"},  // the largest of the others
        {"Projector", "Laptop"},  // of two as large, the first
        {"TV", "Laptop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.main_window);
        Screens s;
        s.main_window_on(screen_named(c.main_window));
        PlayerWindow* window = s.play_song("Song");
        expect_on(window, screen_named(c.player));
        EXPECT_EQ(s.player->stage_windows().lyrics_screen(), screen_named(c.player));
    }
}

TEST(LyricsScreenWindow, OneScreenIsUsedForBoth) {
    Screens s;
    s.screens = {screen_named("TV")};
    s.main_window_on(screen_named("TV"));
    expect_on(s.play_song("Song"), screen_named("TV"));
}

TEST(LyricsScreenWindow, TheChosenScreenIsUsedAtOnceAndKept) {
    TempDir kept;
    {
        Screens s;
        s.main_window_on(screen_named("Laptop"));
        PlayerWindow* window = s.play_song("Song");
        s.clock.ms = 300;
        ASSERT_TRUE(wait_for([&] { return window->canvas()->has_image(); }));
        expect_on(window, screen_named("Projector"));

        // The list: Automatic, then each screen by name and size, in the window system's
        // order.
        SettingsDialog* dialog = open_settings(s);
        ASSERT_NE(dialog, nullptr);
        QComboBox* box = dialog->screen_box();
        ASSERT_NE(box, nullptr);
        QStringList items;
        for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
        QStringList expected = {"Automatic"};
        for (QScreen* screen : QGuiApplication::screens()) {
            expected << lyrics_screen::describe({screen->name().toStdString(), screen->geometry()});
        }
        EXPECT_EQ(items, expected);
        EXPECT_TRUE(items.contains("TV (1280 \u00d7 720)"));
        EXPECT_EQ(box->currentText(), "Automatic");
        EXPECT_EQ(box->accessibleName(), "Lyrics screen");

        // The operator picks the TV with the keyboard: the window goes there during the song.
        box->setFocus();
        while (box->currentText() != "TV (1280 \u00d7 720)" &&
               box->currentIndex() + 1 < box->count())
            QTest::keyClick(box, Qt::Key_Down);
        ASSERT_EQ(box->currentText(), "TV (1280 \u00d7 720)");
        expect_on(window, screen_named("TV"));
        EXPECT_EQ(s.only_window(), window) << "the same window, moved";
        expect_song_goes_on(s, window);
        expect_on(window, screen_named("TV"));
        EXPECT_THAT(read_whole_file(s.player->services().settings().settings_file()),
                    HasSubstr("\"lyricsScreen\": \"TV\""));

        // The next song opens there too.
        s.add_song("Next");
        window->skip();
        ASSERT_TRUE(wait_for([&] {
            return s.player->stage_windows().open_windows().size() == 1 &&
                   s.only_window() != window;
        }));
        expect_on(s.only_window(), screen_named("TV"));
        fs::copy_file(s.player->services().settings().settings_file(),
                      kept.path() / Settings::FILE_NAME);
    }
    // The next start reads it back and shows it.
    Program restarted(kept.path());
    EXPECT_EQ(restarted.player->stage_windows().lyrics_screen(), screen_named("TV"));
    SettingsDialog* dialog = open_settings(restarted);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->screen_box()->currentText(), "TV (1280 \u00d7 720)");
}

TEST(LyricsScreenWindow, AScreenThatGoesOrComesMovesTheWindowAndTheSongGoesOn) {
    Screens s;
    s.main_window_on(screen_named("Laptop"));
    s.player->services().change_text_setting(Settings::LYRICS_SCREEN, "Projector");
    PlayerWindow* window = s.play_song("Song");
    s.clock.ms = 300;
    ASSERT_TRUE(wait_for([&] { return window->canvas()->has_image(); }));
    expect_on(window, screen_named("Projector"));

    // The projector is unplugged: Automatic now, so the TV, the only screen left beside the
    // main window's.
    s.unplug(screen_named("Projector"));
    ASSERT_TRUE(wait_for([&] { return window->screen() == screen_named("TV"); }));
    expect_on(window, screen_named("TV"));
    expect_song_goes_on(s, window);

    // The dialog lists what is there, and still names the choice.
    SettingsDialog* dialog = open_settings(s);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->screen_box()->currentText(), "Projector");
    EXPECT_EQ(dialog->screen_box()->count(), 4) << "Automatic, Laptop, TV, the choice";
    dialog->close();

    // Plugged in again: back to the projector, the song still going.
    s.plug_in(screen_named("Projector"));
    ASSERT_TRUE(wait_for([&] { return window->screen() == screen_named("Projector"); }));
    expect_on(window, screen_named("Projector"));
    expect_song_goes_on(s, window);
    EXPECT_EQ(s.only_window(), window);
}

TEST(LyricsScreenWindow, TheCardAndTheTitleFollowTheWindow) {
    Screens s;
    s.main_window_on(screen_named("Laptop"));
    // An audio-only song: the title and the notice are placed for the screen's width.
    playback_fixtures::write_zip(s.music.path() / "Solo.zip",
                                 {{"Solo.mp3", playback_fixtures::tone_mp3(440, 3)}});
    s.enqueue("Solo.zip");
    PlayerWindow* window = s.play_next();
    ASSERT_NE(window, nullptr);
    const auto centres = [window] {
        std::vector<int> xs;
        for (const auto& item : window->canvas()->texts()) xs.push_back(item.center.x());
        return xs;
    };
    EXPECT_THAT(centres(), ElementsAre(960, 960));
    s.player->services().change_text_setting(Settings::LYRICS_SCREEN, "TV");
    expect_on(window, screen_named("TV"));
    EXPECT_THAT(centres(), ElementsAre(640, 640));

    // The song ends by itself and the card comes: it follows the window too.
    s.clock.ms = 1500;
    s.session().watch();
    s.clock.ms = -1;
    s.session().watch();
    s.show_time += PlaybackSession::CARD_DELAY;
    s.session().watch();
    ASSERT_TRUE(window->card_shown());
    s.player->services().change_text_setting(Settings::LYRICS_SCREEN, "Laptop");
    expect_on(window, screen_named("Laptop"));
    ASSERT_FALSE(window->canvas()->texts().empty());
    for (int x : centres()) EXPECT_EQ(x, 960);
}

TEST(LyricsScreenWindow, OpeningTheListMarksEachScreenWithItsName) {
    Screens s;
    s.main_window_on(screen_named("Laptop"));
    SettingsDialog* dialog = open_settings(s);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->screen_marks().marks().empty()) << "only when the list opens";
    dialog->screen_box()->showPopup();
    const auto marks = dialog->screen_marks().marks();
    ASSERT_EQ(marks.size(), 3u);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        QScreen* screen = QGuiApplication::screens()[static_cast<qsizetype>(i)];
        SCOPED_TRACE(screen->name().toStdString());
        EXPECT_EQ(marks[i]->text(), screen->name());
        EXPECT_EQ(marks[i]->screen(), screen);
        EXPECT_TRUE(screen->geometry().contains(marks[i]->geometry()));
        EXPECT_LT((marks[i]->geometry().topLeft() - screen->geometry().topLeft()).manhattanLength(),
                  screen->geometry().height() / 5)
            << "in the top left-hand corner";
        EXPECT_GE(marks[i]->font().pixelSize() * 8, screen->geometry().height());
    }
    dialog->screen_box()->hidePopup();
    // They go by themselves.
    ASSERT_TRUE(wait_for([&] { return dialog->screen_marks().marks().empty(); },
                         static_cast<int>(ScreenMarks::MARK_TIME.count()) + WAIT_MS));

    // Closing the dialog takes them away at once.
    dialog->screen_box()->showPopup();
    EXPECT_EQ(dialog->screen_marks().marks().size(), 3u);
    dialog->screen_box()->hidePopup();
    QPointer<SettingsDialog> closed(dialog);
    std::vector<QPointer<QLabel>> marks_shown;
    for (QLabel* mark : dialog->screen_marks().marks()) marks_shown.emplace_back(mark);
    dialog->close();
    ASSERT_TRUE(wait_for([&] { return closed.isNull(); }));
    for (const auto& mark : marks_shown) EXPECT_TRUE(mark.isNull() || !mark->isVisible());
}
