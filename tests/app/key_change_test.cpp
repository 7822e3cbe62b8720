// SPDX-License-Identifier: GPL-3.0-or-later
// Key change and lyrics delay as the operator meets them: the player window's keys,
// buttons and key label, the "Lyrics delay" setting, and the clock the lyrics follow. The
// last test plays a track through SDL's disk audio driver and checks that the picture
// and the sound really come out together.
#include <SDL2/SDL_mixer.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <array>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

#include "app/playback_session.h"
#include "app/player_window.h"
#include "app/settings.h"
#include "audio/key_shifter.h"
#include "cdg/cdg_display.h"
#include "disk_audio.h"
#include "library/file_io.h"
#include "playback_fixtures.h"
#include "test_support.h"
#include "wait_for.h"

namespace fs = std::filesystem;
using namespace playback_fixtures;
using namespace std::chrono_literals;

namespace {

/// The key label as a person sees it: empty when hidden.
QString key_shown(const PlayerWindow* window) {
    return window->key_label()->isVisible() ? window->key_label()->text() : QString();
}

}  // namespace

TEST(KeyChange, KeysAndButtonsMoveTheKeyWithinItsRange) {
    Stage s(Music::faked);
    s.add_song("First");
    PlayerWindow* window = s.play_next();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(s.session().key(), 0);
    EXPECT_EQ(key_shown(window), "") << "no label at the song's own key";

    struct Step {
        const char* what;
        std::function<void()> act;
        int key;
        const char* label;
    };
    const auto press = [&](Qt::Key key, int times = 1) {
        return [=] {
            for (int i = 0; i < times; ++i) QTest::keyClick(window, key);
        };
    };
    const Step steps[] = {
        {"+", press(Qt::Key_Plus), 1, "Key +1"},
        {"=", press(Qt::Key_Equal), 2, "Key +2"},
        {"-", press(Qt::Key_Minus), 1, "Key +1"},
        {"0", press(Qt::Key_0), 0, "Key 0"},
        {"- seven times", press(Qt::Key_Minus, 7), -6, "Key -6"},
        {"Key + button", [&] { window->key_up_button()->click(); }, -5, "Key -5"},
        {"Key - button twice",
         [&] {
             window->key_down_button()->click();
             window->key_down_button()->click();
         },
         -6, "Key -6"},
        {"+ thirteen times", press(Qt::Key_Plus, 13), 6, "Key +6"},
        {"other keys", press(Qt::Key_A), 6, "Key +6"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(s.session().key(), step.key);
        EXPECT_EQ(key_shown(window), step.label);
    }
    // The buttons sit below the four others, in their style, and never take the keys.
    const struct {
        QPushButton* button;
        const char* text;
        int y;
    } buttons[] = {{window->key_up_button(), "Key + (+)", 210},
                   {window->key_down_button(), "Key - (-)", 260}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.text);
        EXPECT_EQ(b.button->text(), b.text);
        EXPECT_EQ(b.button->pos(), QPoint(10, b.y));
        EXPECT_EQ(b.button->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(b.button->font().family(), "Arial");
        EXPECT_EQ(b.button->font().pointSize(), 12);
        EXPECT_THAT(b.button->styleSheet().toStdString(),
                    ::testing::AllOf(::testing::HasSubstr("color: white"),
                                     ::testing::HasSubstr("background-color: #404040")));
    }
    // Beside them, clear of both.
    const QRect label = window->key_label()->geometry();
    EXPECT_GT(label.left(), window->key_up_button()->geometry().right());
    EXPECT_GT(label.left(), window->key_down_button()->geometry().right());
    EXPECT_LT(label.top(), window->key_down_button()->geometry().bottom());
    EXPECT_GT(label.bottom(), window->key_up_button()->geometry().top());
}

TEST(KeyChange, TheLabelStaysForItsTimeAfterEachChangeAndWhileTheKeyIsNotZero) {
    {
        Stage s(Music::faked);
        s.add_song("First");
        PlayerWindow* window = s.play_next();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->key_label_time(), 3s) << "the program's own windows";
    }
    // A window opened where the program opens one, with the label's time shortened.
    Stage* stage = nullptr;
    QPointer<PlayerWindow> window;
    KaraokePlayer::Seams seams;
    seams.session.open_screen = [&](const QString& title) {
        window = new PlayerWindow(stage->session(), title, QSize(1920, 1080), &stage->master,
                                  {.key_label_time = 300ms});
        window->open();
        return window.data();
    };
    Stage s(Music::faked, QSize(1920, 1080), std::move(seams));
    stage = &s;
    s.add_song("First");
    s.panel().play_button()->click();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->key_label_time(), 300ms);

    QTest::keyClick(window, Qt::Key_Plus);
    QTest::qWait(500);
    EXPECT_EQ(key_shown(window), "Key +1") << "stays while the key is not 0";

    // Back to 0: "Key 0" for the label's time from the latest change, then gone.
    QElapsedTimer since;
    since.start();
    QTest::keyClick(window, Qt::Key_0);
    EXPECT_EQ(key_shown(window), "Key 0");
    QTest::qWait(150);
    since.restart();
    QTest::keyClick(window, Qt::Key_0);  // a second change starts the time again
    ASSERT_TRUE(wait_for([&] { return key_shown(window).isEmpty(); }));
    EXPECT_GE(since.elapsed(), 300);
    window->exit();  // closed and gone before the session it reads
    EXPECT_TRUE(wait_for([&] { return window.isNull(); }));
}

TEST(KeyChange, EverySongStartsAtItsOwnKeyAndTempoAndRestartKeepsThem) {
    Stage s(Music::faked);
    s.add_song("First");
    s.add_song("Second");
    PlayerWindow* first = s.play_next();
    ASSERT_NE(first, nullptr);
    QTest::keyClick(first, Qt::Key_Plus);
    QTest::keyClick(first, Qt::Key_Plus);
    ASSERT_EQ(s.session().key(), 2);
    EXPECT_EQ(s.audio.stretcher().key(), 2) << "the song's audio goes through the stretcher";
    s.audio.stretcher().set_tempo(90);  // as the tempo control moves a CD+G song

    QTest::keyClick(first, Qt::Key_R);
    EXPECT_EQ(s.session().key(), 2) << "the same song for the same singer";
    EXPECT_EQ(s.audio.stretcher().tempo(), 90) << "and the same tempo";
    EXPECT_EQ(key_shown(first), "Key +2");

    QTest::keyClick(first, Qt::Key_Space);  // skip: the next song 100 ms later
    PlayerWindow* second = nullptr;
    ASSERT_TRUE(wait_for([&] {
        for (auto* window : s.player->stage_windows().open_windows()) {
            if (window->windowTitle() == "Second") second = window;
        }
        return second != nullptr;
    }));
    EXPECT_EQ(s.session().key(), 0);
    EXPECT_EQ(s.audio.stretcher().tempo(), 100);
    EXPECT_EQ(key_shown(second), "");
}

// The lyrics follow the music less the lyrics delay, and never go below 0 while music
// plays. A CD+G song's key and tempo are worked before the mixer: no effect delay after it.
TEST(LyricsDelay, TheDisplayClockTakesOffTheDelay) {
    Stage s(Music::faked);
    ASSERT_NE(s.play_song("Song"), nullptr);
    const double latency = 0.0;
    const struct Case {
        double music;
        int delay;
        double shown;
    } cases[] = {
        {10000, 0, 10000 - latency},
        {10000, 200, 9800 - latency},
        {10000, -300, 10300 - latency},
        {10000, 5000, 9000 - latency},  // brought into range
        {10000, -900, 10500 - latency},
        {-0.5, 500, -0.5},  // nothing plays, whatever the delay
        {100, 500, 0},      // the first moments of a song stay at 0, not "nothing plays"
        {0, 1000, 0},
        {-1, 200, -1},  // nothing plays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.music << " ms, delay " << c.delay);
        s.clock.ms = c.music;
        s.session().set_lyrics_delay(std::chrono::milliseconds(c.delay));
        EXPECT_DOUBLE_EQ(s.session().display_clock().position_ms(), c.shown);
    }
    // A key change within the song leaves the offset where it was.
    s.clock.ms = 10000;
    s.session().set_lyrics_delay(0ms);
    s.session().set_key(5);
    EXPECT_DOUBLE_EQ(s.session().display_clock().position_ms(), 10000 - latency);
}

TEST(LyricsDelay, TheSettingIsKeptAndTakesEffectAtOnce) {
    TempDir dir;
    const fs::path file = dir.path() / Settings::FILE_NAME;
    const std::string older = "{\"folders\": [\"/songs\"], \"queueOrder\": \"rotation\"}";
    write_file_atomically(file, older);
    {
        FakeClock clock{-1};  // nothing plays yet
        KaraokePlayer::Seams seams;
        seams.session.audio_clock = &clock;
        Program program(dir.path(), false, std::move(seams));
        SettingsDialog* dialog = open_settings(program);
        ASSERT_NE(dialog, nullptr);
        QSpinBox* delay_spin = dialog->number_box(Settings::LYRICS_DELAY);
        ASSERT_NE(delay_spin, nullptr);
        EXPECT_TRUE(dialog->isAncestorOf(delay_spin));
        EXPECT_FALSE(program.player->content().player_frame()->isAncestorOf(delay_spin));
        EXPECT_EQ(delay_spin->accessibleName(), "Lyrics delay in milliseconds");
        EXPECT_EQ(delay_spin->value(), 0) << "an older file loads with no delay";
        EXPECT_EQ(delay_spin->minimum(), -500);
        EXPECT_EQ(delay_spin->maximum(), 1000);
        EXPECT_EQ(program.player->session().lyrics_delay(), 0ms);
        program.player->services().save_settings();
        EXPECT_EQ(read_whole_file(file),
                  "{\n  \"folders\": [\n    \"/songs\"\n  ],\n  \"queueOrder\": \"rotation\"\n}")
            << "no key of its own until the setting is changed";

        // While a song plays, the lyrics move at once.
        playback_fixtures::write_zip(
            dir.path() / "Song.zip",
            {{"Song.mp3", playback_fixtures::tone_mp3(440, 3)},
             {"Song.cdg", playback_fixtures::lyrics_cdg("Song", {"LA"}, 1.0)}});
        program.queue.add(
            std::make_shared<const Track>("Song.zip", "Song.zip", "/.",
                                          (dir.path() / "Song.zip").string(), "mp3+g", 1),
            "Ann");
        PlaybackSession& session = program.player->session();
        session.play_next();
        ASSERT_TRUE(session.playing());
        clock.ms = 10000;
        const double before = session.display_clock().position_ms();
        delay_spin->setValue(250);
        EXPECT_EQ(session.lyrics_delay(), 250ms);
        EXPECT_DOUBLE_EQ(session.display_clock().position_ms(), before - 250);
    }
    EXPECT_EQ(read_whole_file(file),
              "{\n  \"folders\": [\n    \"/songs\"\n  ],\n  \"queueOrder\": \"rotation\",\n"
              "  \"lyricsDelayMs\": 250\n}");
    Program reopened(dir.path());
    SettingsDialog* dialog = open_settings(reopened);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->number_box(Settings::LYRICS_DELAY)->value(), 250);
    EXPECT_EQ(reopened.player->session().lyrics_delay(), 250ms);
}

TEST(Settings, LyricsDelayIsBroughtIntoRange) {
    const struct Case {
        const char* value;  // the key's JSON value; null: no key
        int ms;
        bool prints;
    } cases[] = {
        {nullptr, 0, false},   {"0", 0, false},         {"-500", -500, false},
        {"1000", 1000, false}, {"1001", 1000, false},   {"-501", -500, false},
        {"120.6", 121, false}, {"-1e300", -500, false}, {"18446744073709551615", 1000, false},
        {"\"200\"", 0, true},  {"null", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "no key");
        TempDir dir;
        Settings settings(dir.path() / Settings::FILE_NAME);
        std::string text = "{\"folders\": [\"/m\"]";
        if (c.value) text += std::string(", \"lyricsDelayMs\": ") + c.value;
        write_file_atomically(settings.settings_file(), text + "}");
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(settings.load_settings(), std::vector<std::string>{"/m"});
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(settings.lyrics_delay_ms(), c.ms);
        EXPECT_EQ(out, c.prints ? "Error loading settings: 'lyricsDelayMs' is not a number\n" : "");
    }
}

// ---- The real output, captured -----------------------------------------------------------

namespace {

constexpr int RATE = 44100;
constexpr int BLOCK = 1024;                           // the audio output's block: 23 ms
constexpr double CLICK_SECONDS[] = {1.0, 5.5, 10.0};  // media seconds: start, middle, end
constexpr double SONG_SECONDS = 11.0;

/// A post-mix effect put on after the key change: counts the frames the output device has
/// been given, keeps their left channel and, after each block, reads the clock the lyrics
/// follow, as a display ticking at that moment would.
///
/// The key is changed at an exact frame of the music: once the music has played KEY_AT
/// frames, the tap pauses it, on the audio thread, between two blocks. The main thread
/// then changes the key and resumes whenever it gets to it; the key change, which does no
/// work while the music is paused, goes on at the new key where it stopped. Blocks mixed
/// while paused are left out of the recording, so it is what the device would have got
/// had the key changed right there. (Holding the audio thread instead would hold the
/// mixer's lock, which the main thread may need while it is still starting the song.)
struct OutputTap {
    static constexpr long long KEY_AT = RATE / 2;

    struct Reading {
        long long end;      // frames the device had been given, this block included
        double display_ms;  // the lyrics' clock then
    };
    const AudioClock* display_clock = nullptr;
    AudioOutput* audio = nullptr;
    // Audio thread until the output is closed; paused blocks are not counted.
    std::vector<float> wet;
    std::vector<Reading> readings;
    long long music_start = -1;
    long long frames = 0;

    std::mutex lock;
    std::condition_variable changed;
    bool paused_for_key = false;  // guarded by lock
    bool music_ended = false;     // guarded by lock

    static void effect(int, void* stream, int bytes, void* self) {
        auto* tap = static_cast<OutputTap*>(self);
        // The mixer's lock is held here and may be taken again: the clocks read the music
        // position under it.
        const bool playing = tap->audio->playing();
        if (playing && tap->audio->paused()) return;
        const auto* samples = static_cast<const std::int16_t*>(stream);
        const int count = bytes / 4;
        if (tap->music_start < 0 && playing) tap->music_start = tap->frames;
        for (int i = 0; i < count; ++i) tap->wet.push_back(samples[2 * i] / 32768.0f);
        tap->frames += count;
        if (tap->music_start < 0) return;
        tap->readings.push_back({tap->frames, tap->display_clock->position_ms()});
        std::lock_guard<std::mutex> hold(tap->lock);
        if (!playing && !tap->music_ended) {
            tap->music_ended = true;
            tap->changed.notify_all();
        }
        if (playing && !tap->paused_for_key && tap->frames - tap->music_start >= KEY_AT) {
            tap->audio->pause();  // from the next block on
            tap->paused_for_key = true;
            tap->changed.notify_all();
        }
    }

    /// Main thread: waits, at most `limit`, until the tap has paused the music for the key
    /// change or the music has ended; true for the first.
    bool wait_for_key_change(std::chrono::seconds limit) {
        std::unique_lock<std::mutex> hold(lock);
        changed.wait_for(hold, limit, [this] { return paused_for_key || music_ended; });
        return paused_for_key;
    }
    /// Main thread: waits, at most `limit`, until the music has ended; whether it has.
    bool wait_for_end(std::chrono::seconds limit) {
        std::unique_lock<std::mutex> hold(lock);
        return changed.wait_for(hold, limit, [this] { return music_ended; });
    }
};

/// A track whose MP3 clicks at each of CLICK_SECONDS (the start, the middle and the end of
/// the song) and whose CD+G turns the screen from black to colour 1, 2, 3 in turn with the
/// packets due at the same moments.
void write_click_track(const fs::path& file) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(SONG_SECONDS * RATE), 0);
    CdgWriter cdg;
    Packet colours = cdg_packet(30, {});
    // CD+G colour table: 4 bits each of red, green and blue over two bytes, colour n at
    // data bytes 2n and 2n + 1.
    colours[6] = 0x3C;  // colour 1: red 15
    colours[8] = 0x03;  // colour 2: green 15
    colours[9] = 0x30;
    colours[11] = 0x0F;  // colour 3: blue 15
    cdg.at(0, colours);
    cdg.at(0, cdg_packet(1, {0}));
    for (std::size_t n = 0; n < std::size(CLICK_SECONDS); ++n) {
        const auto at = static_cast<std::size_t>(CLICK_SECONDS[n] * RATE);
        for (std::size_t i = 0; i < 3; ++i) samples[at + i] = 24000;
        cdg.at(CLICK_SECONDS[n], cdg_packet(1, {static_cast<int>(n) + 1}));
    }
    write_zip(file, {{"click.mp3", mp3_of(samples)}, {"click.cdg", cdg.bytes()}});
}

/// The colour in the middle of the display's latest frame: 1 red, 2 green, 3 blue, 0 other.
int colour(const CDGDisplay& display) {
    const SDL_Surface* frame = display.frame();
    if (!frame) return 0;
    const auto* row = static_cast<const std::uint8_t*>(frame->pixels) + frame->h / 2 * frame->pitch;
    const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[frame->w / 2];
    const bool r = ((pixel >> 16) & 0xFF) > 0x80, g = ((pixel >> 8) & 0xFF) > 0x80,
               b = (pixel & 0xFF) > 0x80;
    if (r && !g && !b) return 1;
    if (!r && g && !b) return 2;
    if (!r && !g && b) return 3;
    return 0;
}

/// For each click: where it left in the device's output, and where the output was when
/// its colour came.
struct Together {
    std::array<long long, 3> click{-1, -1, -1};  // frame of the device's output
    // Where the device's output was when the frame turned that colour: the middle of the
    // latest block it had been given, the one leaving for the speakers as the frame is drawn.
    std::array<long long, 3> colour{-1, -1, -1};
};

/// Plays the click track through the program with `delay`, moving the song to `key` and
/// `tempo` at OutputTap::KEY_AT, and reads the clock the session gives the lyrics after
/// every block the device gets (the disk driver runs about ten times faster than real time,
/// too fast for a display ticking on the main thread to be seen at the right block). Then a
/// display replays those readings and says at which block the frame turned each colour.
Together play_click_track(std::chrono::milliseconds delay, int key, int tempo) {
    constexpr auto PLAY_LIMIT = std::chrono::seconds(90);
    TempDir music, out;
    const fs::path track = music.path() / "click.zip";
    write_click_track(track);
    Together together;
    OutputTap tap;
    const auto played_frames = static_cast<std::size_t>(SONG_SECONDS * RATE * 100 / tempo + RATE);
    tap.wet.reserve(played_frames);
    tap.readings.reserve(played_frames / BLOCK);
    {
        DiskAudio disk((out.path() / "out.raw").string());
        TempDir app_dir;
        KaraokePlayer::Seams seams;
        seams.screen_size = [] { return QSize(600, 432); };
        Program program(app_dir.path(), false, std::move(seams));
        PlaybackSession& session = program.player->session();
        tap.display_clock = &session.display_clock();
        tap.audio = &program.audio;
        EXPECT_NE(Mix_RegisterEffect(MIX_CHANNEL_POST, &OutputTap::effect, nullptr, &tap), 0);
        session.set_lyrics_delay(delay);
        program.queue.add(
            std::make_shared<const Track>("click", "click.zip", "/.", track.string(), "mp3+g", 1),
            "Ann");
        session.play_next();

        if (tap.wait_for_key_change(PLAY_LIMIT)) {
            session.set_key(key);
            // The session's own tempo control comes with the tempo's keys and buttons; the
            // output's stretcher is what it moves for a CD+G song.
            program.audio.stretcher().set_tempo(tempo);
            program.audio.resume();
        } else {
            ADD_FAILURE() << "the music did not reach the key change";
        }
        EXPECT_TRUE(tap.wait_for_end(PLAY_LIMIT))
            << "the song did not end within " << PLAY_LIMIT.count() << " s";
        EXPECT_EQ(session.key(), key);
        session.stop_playback();
        Mix_UnregisterEffect(MIX_CHANNEL_POST, &OutputTap::effect);
    }
    const auto media = read_track_media(track.string(), out.path(), MediaLimits{});
    FakeClock clock{-1};
    CDGDisplay display(clock, media.graphics, 600, 432);
    for (const auto& reading : tap.readings) {
        clock.ms = reading.display_ms;
        display.tick();
        if (const int c = colour(display); c > 0 && together.colour[c - 1] < 0) {
            together.colour[c - 1] = reading.end - BLOCK / 2;
        }
    }
    // Each click as the device got it: the loudest sample within half a second of where
    // its colour came.
    for (std::size_t n = 0; n < together.click.size(); ++n) {
        if (tap.music_start < 0 || together.colour[n] < 0) continue;
        const long long from = std::max(tap.music_start, together.colour[n] - RATE / 2);
        const long long to =
            std::min(static_cast<long long>(tap.wet.size()), together.colour[n] + RATE / 2);
        long long best = from;
        for (long long i = from; i < to; ++i) {
            if (std::fabs(tap.wet[i]) > std::fabs(tap.wet[best])) best = i;
        }
        together.click[n] = best;
    }
    return together;
}

}  // namespace

// The frame with the new colour is drawn as the click leaves for the speakers, within one
// block, at the start, the middle and the end of the song; with a lyrics delay, that much
// later.
void expect_together(std::chrono::milliseconds delay, int key, int tempo) {
    const Together t = play_click_track(delay, key, tempo);
    for (std::size_t n = 0; n < t.click.size(); ++n) {
        SCOPED_TRACE(::testing::Message() << "click at " << CLICK_SECONDS[n] << " s");
        ASSERT_GE(t.colour[n], 0) << "the colour never came";
        ASSERT_GE(t.click[n], 0);
        const double apart_ms = (t.colour[n] - t.click[n]) * 1000.0 / RATE;
        std::cout << "key " << key << ", tempo " << tempo << " %, lyrics delay " << delay.count()
                  << " ms: the colour came " << apart_ms << " ms after the click at "
                  << CLICK_SECONDS[n] << " s left" << std::endl;
        EXPECT_NEAR(t.colour[n] - t.click[n], delay.count() * RATE / 1000, BLOCK);
    }
}

TEST(KeyChangeOutput, ThePictureComesWithTheSoundAtKeyPlusThree) {
    for (const auto delay : {0ms, 200ms}) {
        SCOPED_TRACE(delay.count());
        expect_together(delay, 3, 100);
    }
}

TEST(KeyChangeOutput, ThePictureComesWithTheSoundAtSlowerAndFasterTempos) {
    for (const int tempo : {80, 120}) {
        SCOPED_TRACE(tempo);
        expect_together(0ms, 0, tempo);
    }
}
