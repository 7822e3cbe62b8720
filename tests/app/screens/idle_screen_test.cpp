// SPDX-License-Identifier: GPL-3.0-or-later
// The big screen while no song is on it: with a lyrics screen apart from the main window's,
// the idle screen shows the join code there from the start, makes way for a song and comes
// back once the stage is empty again; with one screen nothing opens. The codes are read back
// with zbarimg as a phone would read them. Offscreen screens of screens.json: Laptop
// 1920 x 1080, TV 1280 x 720, Projector 1920 x 1080.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <chrono>

#include "app/idle_screen.h"
#include "app/player_canvas.h"
#include "app/server_panel.h"
#include "pseudo_translator.h"
#include "qr_reader.h"
#include "test_support.h"
#include "wait_for.h"

using namespace std::chrono_literals;

namespace {

const char* const SCAN_TEXT = "Scan to add your song";
const QString MAIN_TITLE = QString("Lyrentis v") + KaraokePlayer::VERSION;

QScreen* screen_named(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) return screen;
    }
    ADD_FAILURE() << "no screen " << name.toStdString();
    return nullptr;
}

/// The screens the program is told of (the Laptop and the TV unless a test says otherwise)
/// and the session's time.
struct Hands {
    QList<QScreen*> screens{screen_named("Laptop"), screen_named("TV")};
    PlaybackSession::TimePoint time{std::chrono::hours(1)};
};

KaraokePlayer::Seams seams_of(Hands& hands) {
    KaraokePlayer::Seams seams;
    seams.screens = [&hands] { return hands.screens; };
    seams.session.now = [&hands] { return hands.time; };
    seams.host_address_lookup = [] { return std::string("192.0.2.7"); };
    return seams;
}

/// The program with its windows laid out for the screens they go to, before its main
/// window is shown.
struct Room : Hands, Stage {
    Room() : Stage(Music::faked, QSize(), seams_of(*this)) {
        master.setWindowTitle(MAIN_TITLE);
        QTest::qWait(0);  // the session's start-up clean-up
    }

    /// Shows the main window on the Laptop, as at start-up.
    void show_main_window() {
        QScreen* laptop = screen_named("Laptop");
        master.setScreen(laptop);
        master.setGeometry(QRect(laptop->geometry().topLeft() + QPoint(50, 50), QSize(800, 600)));
        master.show();
    }

    /// Starts the web server on a free port; the singer page's address.
    std::string start_server() {
        ServerPanel& server = player->content().server_panel();
        server.port_var()->setText("0");
        server.server_btn()->click();
        EXPECT_TRUE(player->services().server().running());
        return player->services().join_address().value_or("(none)");
    }

    IdleScreen* idle() { return player->stage_windows().idle_screen(); }

    /// Waits for the idle screen; it, or null (a test failure).
    IdleScreen* wait_for_idle() {
        EXPECT_TRUE(wait_for([&] { return idle() != nullptr; })) << "no idle screen";
        return idle();
    }

    /// Runs the event loop past the time a skipped song's successor has to open, so that
    /// an idle screen that was to come has come.
    void settle() { QTest::qWait(3 * PlaybackSession::SKIP_DELAY_MS); }

    /// The song ends by itself and its card comes 3 seconds later.
    void end_song_to_card() {
        clock.ms = 1500;
        session().watch();
        clock.ms = -1;
        session().watch();
        time += 3s;
        session().watch();
    }

    /// The program's visible windows on the big screens: every visible top-level one but
    /// the main window.
    QWidgetList stage() const {
        QWidgetList shown;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget != &master && widget->isVisible() && widget->isWindow()) shown << widget;
        }
        return shown;
    }
};

/// What the idle screen paints at its screen's size.
QImage painted(IdleScreen& idle) {
    idle.canvas()->resize(idle.screen_size());
    return idle.canvas()->grab().toImage();
}

/// `idle` fills `screen`, laid out for its size, titled as the main window, and shows
/// `address`'s code (none: none) and nothing else.
void expect_idle(IdleScreen* idle, const QScreen* screen, const std::string& address) {
    ASSERT_NE(idle, nullptr);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(idle->isVisible());
    EXPECT_TRUE(idle->isFullScreen());
    EXPECT_EQ(idle->screen(), screen) << idle->screen()->name().toStdString();
    EXPECT_EQ(idle->geometry(), screen->geometry());
    EXPECT_EQ(idle->screen_size(), screen->size());
    const PlayerCanvas& canvas = *idle->canvas();
    ASSERT_EQ(canvas.texts().size(), 1u) << "the title line only";
    EXPECT_EQ(canvas.texts().front().text, MAIN_TITLE);
    EXPECT_FALSE(canvas.has_image());
    EXPECT_TRUE(idle->findChildren<QPushButton*>().isEmpty()) << "no song's buttons";
    if (address.empty()) {
        EXPECT_FALSE(canvas.join_code());
        EXPECT_EQ(canvas.accessibleName(), MAIN_TITLE);
        return;
    }
    ASSERT_TRUE(canvas.join_code());
    ASSERT_EQ(canvas.join_code()->captions.size(), 2u);
    EXPECT_EQ(canvas.join_code()->captions[0].text, SCAN_TEXT);
    EXPECT_EQ(canvas.join_code()->captions[1].text.toStdString(), address);
    EXPECT_TRUE(QRect(QPoint(0, 0), screen->size()).contains(canvas.join_code()->area()));
    EXPECT_EQ(canvas.accessibleName(),
              MAIN_TITLE + "\n" + SCAN_TEXT + "\n" + QString::fromStdString(address));
}

}  // namespace

TEST(IdleScreen, TwoScreensShowTheJoinCodeFromTheStart) {
    if (zbarimg_missing()) GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
    TempDir shots;
    Room r;
    const std::string address = r.start_server();
    EXPECT_EQ(r.idle(), nullptr) << "not before the main window is shown";
    r.show_main_window();
    IdleScreen* idle = r.wait_for_idle();
    expect_idle(idle, screen_named("TV"), address);
    EXPECT_EQ(qr_read(painted(*idle), shots.path()), address);
    EXPECT_EQ(r.stage(), QWidgetList{idle});

    // The server stopped: black but for the title; started again: the code at once.
    r.player->content().server_panel().server_btn()->click();
    ASSERT_FALSE(r.player->services().server().running());
    expect_idle(idle, screen_named("TV"), "");
    EXPECT_EQ(qr_read(painted(*idle), shots.path()), "");
    const std::string again = r.start_server();
    expect_idle(idle, screen_named("TV"), again);
    EXPECT_EQ(qr_read(painted(*idle), shots.path()), again);

    // "Show the join code on the big screen" off and on.
    r.player->services().change_setting(Settings::SHOW_JOIN_CODE, 0);
    expect_idle(idle, screen_named("TV"), "");
    r.player->services().change_setting(Settings::SHOW_JOIN_CODE, 1);
    expect_idle(idle, screen_named("TV"), again);
    EXPECT_EQ(r.idle(), idle) << "the same window throughout";
}

TEST(IdleScreen, SpeaksTheLanguageOfTheWindowsAtOnce) {
    Room r;
    const std::string address = r.start_server();
    r.show_main_window();
    IdleScreen* idle = r.wait_for_idle();
    ASSERT_NE(idle, nullptr);
    PseudoTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(idle->canvas()->join_code());
    EXPECT_EQ(idle->canvas()->join_code()->captions[0].text.toStdString(),
              PseudoTranslator::pseudo(SCAN_TEXT).toStdString());
    EXPECT_EQ(idle->canvas()->join_code()->captions[1].text.toStdString(), address)
        << "the address as it is";
    // The main window's title set again in the language, as a retranslation does.
    const QString title = PseudoTranslator::pseudo(MAIN_TITLE);
    r.master.setWindowTitle(title);
    EXPECT_EQ(idle->windowTitle().toStdString(), title.toStdString());
    EXPECT_EQ(idle->canvas()->texts().front().text.toStdString(), title.toStdString());

    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents();
    r.master.setWindowTitle(MAIN_TITLE);
    expect_idle(idle, screen_named("TV"), address);
    EXPECT_EQ(idle->windowTitle(), MAIN_TITLE);
}

TEST(IdleScreen, OneScreenOpensNothingUntilASecondComes) {
    Room r;
    r.screens = {screen_named("Laptop")};
    r.start_server();
    r.show_main_window();
    r.settle();
    EXPECT_EQ(r.idle(), nullptr) << "it would cover the main window";
    EXPECT_TRUE(r.stage().isEmpty());

    // A song and its end: still nothing.
    PlayerWindow* window = r.play_song("Song");
    ASSERT_NE(window, nullptr);
    window->exit();
    r.settle();
    EXPECT_EQ(r.idle(), nullptr);
    EXPECT_TRUE(r.stage().isEmpty());

    // The TV plugged in while nothing plays: the room gets its screen.
    r.screens.append(screen_named("TV"));
    emit qGuiApp->screenAdded(screen_named("TV"));
    expect_idle(r.wait_for_idle(), screen_named("TV"),
                r.player->services().join_address().value_or(""));
}

TEST(IdleScreen, ASongTakesTheStageAndTheEmptyStageGetsItBack) {
    if (zbarimg_missing()) GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
    TempDir shots;
    Room r;
    const std::string address = r.start_server();
    r.show_main_window();
    QPointer<IdleScreen> first = r.wait_for_idle();
    ASSERT_TRUE(first);

    // The song's window alone on the TV; the idle screen is gone, not hidden.
    r.add_song("First", "Ann");
    r.add_song("Second", "Bob");
    PlayerWindow* window = r.play_next();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(r.idle(), nullptr);
    ASSERT_TRUE(wait_for([&] { return first.isNull(); }));
    EXPECT_EQ(r.stage(), QWidgetList{window});
    EXPECT_EQ(window->screen(), screen_named("TV"));

    // Skip to the next song: it takes the stage with no idle screen in between.
    window->skip();
    ASSERT_TRUE(wait_for([&] {
        const auto open = r.player->stage_windows().open_windows();
        return open.size() == 1 && open.front() != window;
    }));
    window = r.only_window();
    r.settle();
    EXPECT_EQ(r.idle(), nullptr);
    EXPECT_EQ(r.stage(), QWidgetList{window});

    // The last song ends, its card comes and the operator closes it: the room sees how to
    // join again.
    r.end_song_to_card();
    ASSERT_TRUE(window->card_shown());
    EXPECT_EQ(r.idle(), nullptr) << "not over the card";
    window->exit();
    IdleScreen* idle = r.wait_for_idle();
    expect_idle(idle, screen_named("TV"), address);
    EXPECT_EQ(qr_read(painted(*idle), shots.path()), address);
    ASSERT_TRUE(wait_for([&] { return r.stage() == QWidgetList{idle}; }));

    // So does the window of a stopped song.
    window = r.play_song("Third");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(r.idle(), nullptr);
    r.panel().stop_button()->click();
    r.settle();
    EXPECT_EQ(r.idle(), nullptr) << "the stopped song's window shows the code itself";
    window->exit();
    expect_idle(r.wait_for_idle(), screen_named("TV"), address);
}

TEST(IdleScreen, EscapeClosesItUntilTheStageIsEmptyAgain) {
    Room r;
    const std::string address = r.start_server();
    r.show_main_window();
    QPointer<IdleScreen> idle = r.wait_for_idle();
    ASSERT_TRUE(idle);

    // The operator clicked it and pressed Escape.
    QTest::keyClick(idle.data(), Qt::Key_Escape);
    ASSERT_TRUE(wait_for([&] { return idle.isNull(); }));
    EXPECT_EQ(r.idle(), nullptr);
    // The screens are gone over again (the setting changed): it stays closed.
    r.player->stage_windows().place();
    r.settle();
    EXPECT_EQ(r.idle(), nullptr);
    EXPECT_TRUE(r.stage().isEmpty());

    // The next empty stage brings it back; so does the window's close after that.
    r.play_song("Song")->exit();
    idle = r.wait_for_idle();
    expect_idle(idle, screen_named("TV"), address);
    idle->close();
    ASSERT_TRUE(wait_for([&] { return idle.isNull(); }));
    r.settle();
    EXPECT_EQ(r.idle(), nullptr);
}

TEST(IdleScreen, MovesWithTheScreensAndKeepsOffTheMainWindows) {
    Room r;
    r.screens = QGuiApplication::screens();
    const std::string address = r.start_server();
    r.show_main_window();
    // Automatic: the largest screen beside the main window's.
    QPointer<IdleScreen> idle = r.wait_for_idle();
    expect_idle(idle, screen_named("Projector"), address);

    // The projector unplugged: the TV, laid out for its size.
    r.screens.removeAll(screen_named("Projector"));
    emit qGuiApp->screenRemoved(screen_named("Projector"));
    ASSERT_TRUE(wait_for([&] { return idle && idle->screen() == screen_named("TV"); }));
    expect_idle(idle, screen_named("TV"), address);

    // "Lyrics screen" set to the main window's own screen: it goes; back to Automatic: back.
    r.player->services().change_text_setting(Settings::LYRICS_SCREEN, "Laptop");
    EXPECT_EQ(r.idle(), nullptr);
    ASSERT_TRUE(wait_for([&] { return idle.isNull(); }));
    r.player->services().change_text_setting(Settings::LYRICS_SCREEN, "auto");
    expect_idle(r.idle(), screen_named("TV"), address);
}
