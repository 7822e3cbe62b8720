// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <memory>

#include "app/cdg_view.h"
#include "app/player_canvas.h"
#include "app/ui_style.h"
#include "fake_clock.h"
#include "playback_fixtures.h"
#include "wait_for.h"

namespace {

/// A 1920 x 1080 window with a canvas and a display of a lyrics screen driven by a fake clock.
struct Screen {
    Screen() {
        window = std::make_unique<QWidget>();
        window->resize(1920, 1080);
        canvas = new PlayerCanvas(window.get());
        canvas->setGeometry(0, 0, 1920, 1080);
        canvas->add_text("Title", ui::arial(24, true), Qt::white, QPoint(960, 50));
        const std::string bytes = playback_fixtures::lyrics_cdg("TITLE", {"SOME WORDS"});
        view = new CDGView(canvas, clock, std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
                           QSize(1920, 1080), window.get());
    }

    FakeClock clock{0};
    std::unique_ptr<QWidget> window;
    PlayerCanvas* canvas = nullptr;
    QPointer<CDGView> view;
};

}  // namespace

TEST(DisplayView, FirstTickReplacesTheTitleWithTheFrameWithoutACopy) {
    Screen s;
    s.view->start();
    EXPECT_TRUE(s.canvas->texts().empty()) << "the title goes";
    ASSERT_TRUE(s.canvas->has_image());
    EXPECT_EQ(s.canvas->image().size(), QSize(1500, 1080));
    EXPECT_EQ(s.canvas->image_position(), QPoint(210, 0));
    EXPECT_EQ(static_cast<const void*>(s.canvas->image().constBits()),
              s.view->display().frame()->pixels);
    EXPECT_TRUE(s.view->ticking());

    // What the canvas paints: the frame, centred on black. At clock 0 only packet 0 (the
    // colour table) has run, so the whole picture is colour 0, dark blue.
    const QImage shot = s.canvas->grab().toImage();
    const QColor dark_blue(0, 0, 102);
    EXPECT_EQ(shot.pixelColor(100, 540), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(209, 540), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(210, 540), dark_blue);
    EXPECT_EQ(shot.pixelColor(960, 0), dark_blue);
    EXPECT_EQ(shot.pixelColor(1709, 1079), dark_blue);
    EXPECT_EQ(shot.pixelColor(1710, 540), QColor(Qt::black));

    // A second later the border (cyan) and the screen are there.
    s.clock.ms = 1000;
    s.view->render_frame();
    const QImage later = s.canvas->grab().toImage();
    EXPECT_EQ(later.pixelColor(212, 540), QColor(0, 204, 204)) << "border";
    EXPECT_EQ(later.pixelColor(960, 1000), dark_blue) << "screen";
}

TEST(DisplayView, TicksFollowTheClockAndStopWhenPlayingEnds) {
    Screen s;
    s.view->start();
    const QImage before = s.canvas->grab().toImage();
    s.clock.ms = 2000;
    ASSERT_TRUE(wait_for([&] { return s.view->display().last_packet() == 600; }));
    EXPECT_NE(s.canvas->grab().toImage(), before) << "the lyric line appeared";

    // Restart: the picture is wiped at once and replayed from packet 0.
    s.canvas->add_text("left over", ui::arial(10), Qt::white, QPoint(5, 5));
    s.clock.ms = 0;
    s.view->restart();
    ASSERT_TRUE(wait_for([&] { return !s.view->display().restart_pending(); }));
    EXPECT_TRUE(s.canvas->texts().empty());
    EXPECT_EQ(s.view->display().last_packet(), 0);
    EXPECT_TRUE(s.canvas->has_image());

    s.view->stop();
    ASSERT_TRUE(wait_for([&] { return !s.view->ticking(); }));
    EXPECT_TRUE(s.canvas->has_image()) << "the last picture stays";
}

TEST(DisplayView, NoTickOutlivesItsWindow) {
    Screen s;
    s.clock.ms = -1;  // nothing plays yet: polling every 50 ms
    s.view->start();
    EXPECT_TRUE(s.view->ticking());
    EXPECT_FALSE(s.canvas->has_image());
    s.window.reset();
    EXPECT_TRUE(s.view.isNull());
    QTest::qWait(120);  // a pending tick would have fired by now and touched freed memory
}
