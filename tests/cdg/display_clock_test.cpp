// SPDX-License-Identifier: GPL-3.0-or-later
#include "cdg/display_clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "cdg/cdg_display.h"
#include "cdg/song_clock.h"
#include "cdg_test_support.h"
#include "fake_clock.h"

namespace {

using namespace std::chrono_literals;
using cdg_test::packet;

}  // namespace

TEST(SongClockTest, HeardIsWrittenLessTheOutputDelayTimesTheSpeed) {
    struct Case {
        double written, delay, speed;
        double heard;
    } cases[] = {
        // No delay: exactly what was written, fractions included.
        {0, 0, 1, 0},
        {1234.5, 0, 1, 1234.5},
        // Nothing plays stays as it is, whatever the delay.
        {-1, 0, 1, -1},
        {-1, 113, 1, -1},
        {10000, 113.25, 1, 9886.75},
        // The first moments of a song are 0, not "nothing plays".
        {0, 113, 1, 0},
        {50, 113, 1, 0},
        {113, 113, 1, 0},
        {114, 113, 1, 1},
        // The delay is real time: at twice the speed it holds back twice the song.
        {10000, 100, 2, 9800},
        {10000, 100, 0.5, 9950},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(heard_position_ms(c.written, c.delay, c.speed), c.heard)
            << "written " << c.written << " delay " << c.delay << " speed " << c.speed;
    }
}

TEST(DisplayClockTest, SubtractsTheDelayClampsAtZeroAndKeepsNoMusicNegative) {
    struct Case {
        double heard;
        long long delay;
        double shown;
    } cases[] = {
        // No delay: exactly the position heard.
        {0, 0, 0},
        {1234.5, 0, 1234.5},
        // No music playing stays as it is.
        {-1, 0, -1},
        {-1, 200, -1},
        {-50, -500, -50},
        // The lyrics delay holds the picture back.
        {9886.75, 200, 9686.75},
        {10000, 1000, 9000},
        // A negative delay moves the picture ahead of the music.
        {9887, -500, 10387},
        {0, -500, 500},
        // The first moments of a song are 0, not "no music playing".
        {50, 200, 0},
        {200, 200, 0},
        {201, 200, 1},
        // Delays beyond the setting's range count as its ends.
        {3000, 5000, 2000},
        {3000, -900, 3500},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(
            display_clock(ClockMs{c.heard}, std::chrono::milliseconds{c.delay}).count(), c.shown)
            << "heard " << c.heard << " delay " << c.delay;
    }
}

// The display reads the song clock, which counts the output's delay once; the lyrics delay
// comes on top.
TEST(DisplayClockTest, ReadsTheDelaysAtEachReadingAndTheLyricsDelayTakesEffectAtOnce) {
    FakeClock music{-1};
    double latency = 0;
    SongClock song([&] { return music.position_ms(); }, [&] { return latency; });
    DisplayClock clock(song);
    music.ms = 5000;
    EXPECT_EQ(clock.position_ms(), 5000);
    latency = 100;
    EXPECT_EQ(song.position_ms(), 4900);
    EXPECT_EQ(clock.position_ms(), 4900) << "the output's delay is taken off once";
    clock.set_lyrics_delay(250ms);
    EXPECT_EQ(clock.lyrics_delay(), 250ms);
    EXPECT_EQ(clock.position_ms(), 4650);
    clock.set_lyrics_delay(2000ms);
    EXPECT_EQ(clock.lyrics_delay(), LYRICS_DELAY_MAX);
    clock.set_lyrics_delay(-2000ms);
    EXPECT_EQ(clock.lyrics_delay(), LYRICS_DELAY_MIN);
    EXPECT_EQ(clock.position_ms(), 5400);
    song.set_speed(2);
    EXPECT_EQ(song.position_ms(), 4800);
    music.ms = -1;
    EXPECT_EQ(clock.position_ms(), -1);

    SongClock without_delay([&] { return music.position_ms(); }, {});
    music.ms = 42;
    EXPECT_EQ(DisplayClock(without_delay).position_ms(), 42);
}

// The lyrics delay is real time: at another speed it spans as much more or less of the song.
TEST(DisplayClockTest, TheLyricsDelayCountsAtTheSongsSpeed) {
    FakeClock music{10000};
    SongClock song([&] { return music.position_ms(); }, {});
    DisplayClock clock(song, [&] { return song.speed(); });
    clock.set_lyrics_delay(200ms);
    const struct {
        double speed, shown;
    } cases[] = {{0.8, 9840}, {1.0, 9800}, {1.2, 9760}, {0.75, 9850}, {1.25, 9750}};
    for (const auto& c : cases) {
        song.set_speed(c.speed);
        EXPECT_DOUBLE_EQ(clock.position_ms(), c.shown) << c.speed;
    }
    DisplayClock without_speed(song);
    without_speed.set_lyrics_delay(200ms);
    EXPECT_DOUBLE_EQ(without_speed.position_ms(), 9800) << "no speed told: 1";
    music.ms = 100;
    EXPECT_DOUBLE_EQ(clock.position_ms(), 0) << "never below 0 while music plays";
}

// The display driven by the song clock and the lyrics delay draws the packet due at 10.000 s
// of the music when the sound of 10.000 s leaves the effect (plus the lyrics delay), to within
// one tick.
TEST(DisplayClockTest, DisplayDrawsTheDuePacketWhenTheSoundComesOut) {
    // Packet 0 loads colours (1 red, 2 green); packet 3000 (10.000 s at 300 a second) fills
    // the screen with colour 2; everything else is padding.
    constexpr int CHANGE = 3000;
    std::vector<std::uint8_t> data((CHANGE + 10) * 24, 0);
    auto put = [&](int at, const cdg_test::Packet& p) {
        std::copy(p.begin(), p.end(), data.begin() + at * 24);
    };
    put(0, packet(CDGPlayer::LOAD_COLOR_TABLE_LO, {0, 0, 0x3C, 0x00, 0x00, 0x30}));
    put(1, packet(CDGPlayer::MEMORY_PRESET, {1}));
    put(CHANGE, packet(CDGPlayer::MEMORY_PRESET, {2}));

    constexpr double LATENCY = 113.4;
    for (const long long delay : {0LL, 200LL}) {
        SCOPED_TRACE(delay);
        FakeClock music{-1};
        SongClock song([&] { return music.position_ms(); }, [] { return LATENCY; });
        DisplayClock clock(song);
        clock.set_lyrics_delay(std::chrono::milliseconds{delay});
        CDGDisplay display(clock, data, 600, 432);

        // Ticks 33 ms apart; the sound of 10.000 s comes out at 10000 + LATENCY, and the
        // room hears it `delay` later still.
        const double heard = 10000 + LATENCY + delay;
        double changed_at = -1;
        for (double t = 0; t < 11500 && changed_at < 0; t += CDGDisplay::TICK_MS) {
            music.ms = t;
            display.tick();
            if (display.cdg_player().pixel(150, 100) == 2) changed_at = t;
        }
        ASSERT_GE(changed_at, 0) << "the change was never drawn";
        EXPECT_GE(changed_at, heard) << "drawn before the sound";
        EXPECT_LT(changed_at, heard + CDGDisplay::TICK_MS) << "drawn more than a tick late";
    }
}
