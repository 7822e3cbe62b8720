// SPDX-License-Identifier: GPL-3.0-or-later
// What shows behind the CD+G lyrics: pictures covering the screen, the slideshow's order,
// skips, crossfade and fall-back on a clock the test moves; the CD+G frame laid over a
// known picture on the player canvas; the setting from the Settings dialog to a playing
// song's window; and a video from a folder in the engine built beside the program.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QThreadPool>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/cdg_view.h"
#include "app/lyrics_backdrop.h"
#include "app/picture_slideshow.h"
#include "app/player_canvas.h"
#include "app/player_window.h"
#include "app/settings_dialog.h"
#include "app/show_services.h"
#include "cdg/cdg_display.h"
#include "fake_clock.h"
#include "test_support.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

QImage solid(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

void touch_file(const fs::path& path, const std::string& bytes = "x") {
    std::ofstream(path, std::ios::binary) << bytes;
}

/// Whether two colours differ by at most `tolerance` in each channel.
bool near(QRgb a, QRgb b, int tolerance = 2) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

/// A slideshow of a folder whose pictures the test names by colour: the loader reads no
/// file but gives each name's colour (a name without one cannot be read), and the time is
/// `now`, which only the test moves.
struct Show {
    explicit Show(std::map<std::string, QColor> colours_by_name, QSize size = QSize(64, 36))
        : colours(std::move(colours_by_name)) {
        for (const auto& [name, colour] : colours) touch_file(folder.path() / name);
        slideshow = std::make_unique<PictureSlideshow>(
            folder.path(), size,
            PictureSlideshow::Seams{.now = [this] { return now; },
                                    .load =
                                        [this](const QString& path, QSize wanted) {
                                            // On the worker: reads `colours` only, which no one
                                            // changes meanwhile.
                                            ++loads;
                                            const QColor colour = colours.at(
                                                fs::path(path.toStdString()).filename().string());
                                            return colour.isValid() ? solid(wanted, colour)
                                                                    : QImage();
                                        }});
    }

    /// A picture still being read reads `colours`: it ends first.
    ~Show() {
        slideshow.reset();
        QThreadPool::globalInstance()->waitForDone();
    }

    /// The name of the picture shown; empty before the first.
    std::string shown() const {
        const auto index = slideshow->shown();
        return index ? slideshow->pictures()[*index].filename().string() : std::string();
    }
    /// Moves the clock on by `by` and lets the show act on it.
    void pass(std::chrono::milliseconds by) {
        now += by;
        slideshow->step();
    }

    TempDir folder;
    std::map<std::string, QColor> colours;
    PictureSlideshow::TimePoint now{std::chrono::hours(1)};
    std::atomic<int> loads{0};  ///< pictures the loader was asked for
    std::unique_ptr<PictureSlideshow> slideshow;
};

const QColor BROKEN;  // an invalid colour: the loader cannot read the picture

}  // namespace

TEST(PictureSlideshow, CoversTheScreenKeepingTheAspectAndCuttingTheMiddleOut) {
    // A picture in three bands (red | blue | green) along its long side: covering a square
    // screen keeps the middle band whole and the outer ones in equal parts, undistorted.
    struct Case {
        const char* name;
        QSize picture;
        QSize screen;
        bool bands_across;  // the bands run from left to right
    };
    const Case cases[] = {
        {"wide picture, square screen", {300, 100}, {100, 100}, true},
        {"tall picture, square screen", {100, 300}, {100, 100}, false},
        {"small wide picture, grown", {30, 10}, {50, 50}, true},
        {"wide picture, wider screen", {300, 100}, {200, 50}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage picture(c.picture, QImage::Format_RGB32);
        const int long_side = c.bands_across ? c.picture.width() : c.picture.height();
        for (int y = 0; y < c.picture.height(); ++y) {
            for (int x = 0; x < c.picture.width(); ++x) {
                const int along = (c.bands_across ? x : y) * 3 / long_side;
                picture.setPixel(x, y,
                                 along == 0   ? qRgb(255, 0, 0)
                                 : along == 1 ? qRgb(0, 0, 255)
                                              : qRgb(0, 255, 0));
            }
        }
        const QImage covered = cover_picture(picture, c.screen);
        ASSERT_EQ(covered.size(), c.screen);
        // The scale that covers: the larger of the two ratios; the cut is centred.
        const double scale = std::max(double(c.screen.width()) / c.picture.width(),
                                      double(c.screen.height()) / c.picture.height());
        const double cut = ((c.bands_across ? c.picture.width() : c.picture.height()) * scale -
                            (c.bands_across ? c.screen.width() : c.screen.height())) /
                           2;
        const int band = static_cast<int>(long_side * scale / 3);
        const int first_blue = static_cast<int>(band - cut);
        auto at = [&](int along) {
            return c.bands_across ? covered.pixel(along, c.screen.height() / 2)
                                  : covered.pixel(c.screen.width() / 2, along);
        };
        // A quarter band inside each band, clear of the smoothing at its edges.
        const int margin = band / 4;
        if (first_blue - margin >= 0) {
            EXPECT_TRUE(near(at(first_blue - margin), qRgb(255, 0, 0), 8));
        }
        EXPECT_TRUE(near(at(first_blue + margin), qRgb(0, 0, 255), 8));
        EXPECT_TRUE(near(at(first_blue + band - margin), qRgb(0, 0, 255), 8));
        const int first_green = first_blue + band;
        const int length = c.bands_across ? c.screen.width() : c.screen.height();
        if (first_green + margin < length) {
            EXPECT_TRUE(near(at(first_green + margin), qRgb(0, 255, 0), 8));
        }
    }
    EXPECT_TRUE(cover_picture(QImage(), QSize(10, 10)).isNull());
    EXPECT_TRUE(cover_picture(solid({10, 10}, Qt::red), QSize()).isNull());
}

TEST(PictureSlideshow, GoesThroughThePicturesByNameSkippingOnesThatCannotBeRead) {
    Show s(
        {{"b.png", Qt::green}, {"a.jpg", Qt::red}, {"c-broken.png", BROKEN}, {"d.PNG", Qt::blue}});
    touch_file(s.folder.path() / "notes.txt");        // not a picture: never tried
    fs::create_directory(s.folder.path() / "e.png");  // a folder: never tried
    testing::internal::CaptureStderr();
    s.slideshow->start();
    ASSERT_TRUE(wait_for([&] { return s.shown() == "a.jpg"; }));
    EXPECT_EQ(s.slideshow->pictures().size(), 4u);
    EXPECT_EQ(s.slideshow->frame().pixel(0, 0), QColor(Qt::red).rgb());

    std::vector<std::string> order;
    for (int i = 0; i < 4; ++i) {
        const std::string before = s.shown();
        s.pass(PictureSlideshow::SHOW_TIME - 1ms);
        EXPECT_EQ(s.shown(), before) << "not before its time";
        s.pass(1ms);
        ASSERT_TRUE(wait_for([&] { return s.shown() != before; }));
        order.push_back(s.shown());
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(order, (std::vector<std::string>{"b.png", "d.PNG", "a.jpg", "b.png"}));
    EXPECT_NE(log.find("Could not load picture: " + (s.folder.path() / "c-broken.png").string()),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("notes.txt"), std::string::npos);
}

TEST(PictureSlideshow, TheCrossfadeBlendsTheTwoPicturesEvenlyAtItsMiddle) {
    Show s({{"1.png", QColor(200, 0, 0)}, {"2.png", QColor(0, 100, 250)}});
    QSignalSpy changed(s.slideshow.get(), &PictureSlideshow::changed);
    s.slideshow->start();
    ASSERT_TRUE(wait_for([&] { return s.shown() == "1.png"; }));
    s.pass(PictureSlideshow::SHOW_TIME);
    ASSERT_TRUE(wait_for([&] { return s.shown() == "2.png"; }));
    const int changes = changed.count();

    struct Moment {
        std::chrono::milliseconds into_fade;
        QRgb expected;
    };
    const Moment moments[] = {
        {0ms, qRgb(200, 0, 0)},
        {250ms, qRgb(150, 25, 63)},
        {500ms, qRgb(100, 50, 125)},  // the middle: each channel the mean of the two
        {999ms, qRgb(0, 100, 250)},
    };
    const auto fade_start = s.now;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.into_fade.count());
        s.now = fade_start + m.into_fade;
        EXPECT_TRUE(s.slideshow->fading());
        EXPECT_TRUE(near(s.slideshow->frame().pixel(10, 10), m.expected))
            << std::hex << s.slideshow->frame().pixel(10, 10);
    }
    s.now = fade_start + 500ms;
    s.slideshow->step();
    EXPECT_GT(changed.count(), changes) << "each step of a crossfade is news";
    s.now = fade_start + PictureSlideshow::FADE_TIME;
    s.slideshow->step();
    EXPECT_FALSE(s.slideshow->fading());
    EXPECT_EQ(s.slideshow->frame().pixel(10, 10), qRgb(0, 100, 250));
}

TEST(PictureSlideshow, OnePictureThatCanBeReadStaysWithoutFading) {
    Show s({{"only.png", Qt::yellow}, {"zz-broken.jpg", BROKEN}});
    testing::internal::CaptureStderr();
    s.slideshow->start();
    ASSERT_TRUE(wait_for([&] { return s.shown() == "only.png"; }));
    ASSERT_TRUE(wait_for([&] { return s.loads == 2; })) << "the broken one is tried";
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();  // its result handled
    s.pass(PictureSlideshow::SHOW_TIME * 3);
    s.pass(PictureSlideshow::SHOW_TIME * 3);
    EXPECT_EQ(s.shown(), "only.png");
    EXPECT_FALSE(s.slideshow->fading());
    EXPECT_EQ(s.loads, 2) << "nothing is read again";
    EXPECT_NE(testing::internal::GetCapturedStderr().find("zz-broken.jpg"), std::string::npos);
}

TEST(LyricsBackdrop, FallsBackWhenTheFolderHasNothingToShow) {
    TempDir empty, broken, no_videos;
    touch_file(broken.path() / "a.png", "not a picture");
    touch_file(broken.path() / "b.jpg", "");
    touch_file(no_videos.path() / "a.png", "x");
    touch_file(no_videos.path() / "song.mp3", "x");
    fs::create_directory(no_videos.path() / "folder.mp4");
    using Kind = BehindLyrics::Kind;
    struct Case {
        const char* name;
        BehindLyrics choice;
        const char* logged;  // a line on standard error, if any
    };
    const Case cases[] = {
        {"pictures, no folder set", {Kind::pictures, ""}, nullptr},
        {"pictures, missing folder", {Kind::pictures, (empty.path() / "gone").string()}, nullptr},
        {"pictures, empty folder", {Kind::pictures, empty.path().string()}, nullptr},
        {"pictures, every one broken",
         {Kind::pictures, broken.path().string()},
         "Could not load picture: "},
        {"video, empty folder",
         {Kind::video, empty.path().string()},
         "Could not play the background video: "},
        {"video, no video file",
         {Kind::video, no_videos.path().string()},
         "Could not play the background video: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStderr();
        LyricsBackdrop backdrop({.choice = c.choice, .screen = {64, 36}, .video_engine = ""});
        QSignalSpy fell_back(&backdrop, &LyricsBackdrop::fell_back);
        backdrop.start();
        EXPECT_TRUE(wait_for([&] { return fell_back.count() == 1; }));
        QTest::qWait(0);
        EXPECT_EQ(fell_back.count(), 1) << "told once";
        EXPECT_TRUE(backdrop.picture().isNull());
        const std::string log = testing::internal::GetCapturedStderr();
        if (c.logged) {
            EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        }
    }
}

TEST(LyricsBackdrop, TheVideoIsTheFirstVideoFileByName) {
    TempDir folder;
    for (const char* name : {"b.MKV", "a.txt", "c.mp4", "a.webm.part", "0.mp3"}) {
        touch_file(folder.path() / name);
    }
    fs::create_directory(folder.path() / "a.mp4");
    const auto videos = LyricsBackdrop::videos_in(folder.path());
    ASSERT_EQ(videos.size(), 2u);
    EXPECT_EQ(videos[0].filename(), "b.MKV");
    EXPECT_EQ(videos[1].filename(), "c.mp4");
    EXPECT_TRUE(LyricsBackdrop::videos_in(folder.path() / "gone").empty());
    // Muted (no audio track chosen at all), looping, filling the screen.
    const auto options = LyricsBackdrop::video_options();
    const VideoPlayer::Options expected = {{"aid", "no"}, {"loop-file", "inf"}, {"panscan", "1.0"}};
    EXPECT_EQ(options, expected);
}

TEST(LyricsBackdrop, TheCdgFrameLiesOverThePictureWhereTheDiscClearedItsScreen) {
    // Colour 1 white, 2 red; Memory Preset to red (k = 2), one tile in white (j = 1) at
    // picture pixels 150..155 x 108..119, on a screen the picture's own size. Behind it, a
    // gradient.
    std::vector<std::uint8_t> data;
    const auto add = [&](const playback_fixtures::Packet& p) {
        data.insert(data.end(), p.begin(), p.end());
    };
    add(playback_fixtures::cdg_packet(30, {0, 0, 0x3F, 0x3F, 0x3C, 0x00}));
    add(playback_fixtures::cdg_packet(1, {2}));
    auto tile = playback_fixtures::cdg_packet(6, {1, 1, 9, 25});
    for (int i = 0; i < 12; ++i) tile[8 + i] = 0x3F;
    add(tile);

    const QSize screen(300, 216);
    QImage gradient(screen, QImage::Format_RGB32);
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) gradient.setPixel(x, y, qRgb(x % 256, y, 99));
    }
    FakeClock clock(1000);
    PlayerCanvas canvas;
    canvas.resize(screen);
    CDGView view(&canvas, clock, data, screen, nullptr);
    view.start();
    ASSERT_TRUE(canvas.has_image());
    const QImage disc_only = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);

    canvas.set_background(gradient);
    view.set_see_through(true);
    const QImage shown = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int wrong = 0;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            const bool tile_pixel = x >= 150 && x < 156 && y >= 108 && y < 120;
            const QRgb expected = tile_pixel ? qRgb(255, 255, 255) : gradient.pixel(x, y);
            if (shown.pixel(x, y) != expected) ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0);
    if (wrong) shown.save("behind_lyrics.actual.png");

    // The disc's own picture: exactly as before, whatever lay behind.
    view.set_see_through(false);
    EXPECT_EQ(canvas.grab().toImage().convertToFormat(QImage::Format_RGB32), disc_only);
    EXPECT_EQ(disc_only.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(disc_only.pixel(150, 108), qRgb(255, 255, 255));
}

TEST(BehindLyrics, TheSettingGoesFromTheDialogToThePlayingSongAndLeavesWithIt) {
    TempDir pictures;
    ASSERT_TRUE(solid({40, 30}, QColor(0, 200, 0))
                    .save(QString::fromStdString((pictures.path() / "green.png").string())));
    Stage s(Music::faked, QSize(600, 432));
    s.dialogs.folder_choices.push_back(QString::fromStdString(pictures.path().string()));

    SettingsDialog* dialog = open_settings(s);
    ASSERT_NE(dialog, nullptr);
    QComboBox* box = dialog->behind_lyrics_box();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(0), "The disc's own picture");
    EXPECT_EQ(box->itemText(1), "Pictures from a folder");
    EXPECT_EQ(box->itemText(2), "A video from a folder");
    EXPECT_EQ(box->currentIndex(), 0) << "absent: the disc's own picture";
    EXPECT_EQ(dialog->choose_behind_lyrics_folder()->text(), "Choose\u2026");

    // The disc's own picture: no backdrop, frames as ever.
    PlayerWindow* window = s.play_song("First");
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->cdg_view(), nullptr);
    EXPECT_EQ(window->backdrop(), nullptr);
    EXPECT_FALSE(window->cdg_view()->display().see_through());

    // A path typed into the field is handed on when the operator presses Enter.
    QLineEdit* field = dialog->behind_lyrics_folder();
    field->clear();
    QTest::keyClicks(field, "/typed/path");
    QTest::keyClick(field, Qt::Key_Return);
    const Settings& settings = s.player->services().settings();
    EXPECT_EQ(settings.text(Settings::BEHIND_LYRICS_FOLDER), "/typed/path");

    // Chosen while the song plays: taken up at once.
    dialog->choose_behind_lyrics_folder()->click();
    EXPECT_EQ(dialog->behind_lyrics_folder()->text().toStdString(), pictures.path().string());
    box->setCurrentIndex(1);
    emit box->activated(1);
    EXPECT_EQ(settings.behind_lyrics(),
              (BehindLyrics{BehindLyrics::Kind::pictures, pictures.path().string()}));
    std::ifstream file(s.app_dir.path() / Settings::FILE_NAME);
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    EXPECT_NE(text.find("\"behindLyrics\": \"pictures\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"behindLyricsFolder\""), std::string::npos) << text;

    ASSERT_TRUE(wait_for([&] { return window->canvas()->has_background(); }));
    ASSERT_NE(window->backdrop(), nullptr);
    EXPECT_TRUE(window->cdg_view()->display().see_through());
    EXPECT_EQ(window->canvas()->background().size(), QSize(600, 432));
    EXPECT_EQ(window->canvas()->background().pixel(300, 200), qRgb(0, 200, 0));

    // Stopped: the pictures end, the last one stays under the last lyrics.
    s.session().stop_playback();
    EXPECT_EQ(window->backdrop(), nullptr);
    EXPECT_TRUE(window->canvas()->has_background());
    // Restart: the pictures come back.
    window->restart();
    EXPECT_NE(window->backdrop(), nullptr);
    ASSERT_TRUE(wait_for([&] { return window->canvas()->has_background(); }));
    // The card between songs: the pictures go.
    window->show_card({});
    EXPECT_EQ(window->backdrop(), nullptr);
    EXPECT_FALSE(window->canvas()->has_background());
    // Back from the card, then back to the disc's own picture, at once.
    window->restart();
    ASSERT_NE(window->backdrop(), nullptr);
    box->setCurrentIndex(0);
    emit box->activated(0);
    EXPECT_EQ(window->backdrop(), nullptr);
    EXPECT_FALSE(window->canvas()->has_background());
    EXPECT_FALSE(window->cdg_view()->display().see_through());
    window->exit();
}

TEST(BehindLyrics, OlderFilesLoadAndUnknownNamesKeepTheirPlace) {
    TempDir dir;
    const fs::path path = dir.path() / Settings::FILE_NAME;
    struct Case {
        const char* text;
        BehindLyrics expected;
    };
    const Case cases[] = {
        {R"({"folders": []})", {}},
        {R"({"behindLyrics": "video", "behindLyricsFolder": "/v"})",
         {BehindLyrics::Kind::video, "/v"}},
        {R"({"behindLyrics": "pictures"})", {BehindLyrics::Kind::pictures, ""}},
        {R"({"behindLyrics": "aquarium", "behindLyricsFolder": ""})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        touch_file(path, c.text);
        Settings settings(path);
        settings.load_settings();
        EXPECT_EQ(settings.behind_lyrics(), c.expected);
    }
    // A name of a later version stays in the file as it was.
    Settings settings(path);
    settings.load_settings();
    settings.save_settings({});
    std::ifstream file(path);
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    EXPECT_NE(text.find("\"behindLyrics\": \"aquarium\""), std::string::npos) << text;
}
