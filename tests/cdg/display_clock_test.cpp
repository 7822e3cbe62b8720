// SPDX-License-Identifier: GPL-3.0-or-later
#include "cdg/display_clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "cdg/cdg_display.h"
#include "cdg_test_support.h"
#include "fake_clock.h"

namespace {

using namespace std::chrono_literals;
using cdg_test::packet;

}  // namespace

TEST(DisplayClockTest, SubtractsLatencyAndDelayClampsAtZeroAndKeepsNoMusicNegative) {
    struct Case {
        double music, latency;
        long long delay;
        double shown;
    } cases[] = {
        // Nothing added: exactly the music position, fractions included.
        {0, 0, 0, 0},
        {1234.5, 0, 0, 1234.5},
        // No music playing stays as it is, whatever is subtracted.
        {-1, 0, 0, -1},
        {-1, 113, 200, -1},
        {-50, 0, -500, -50},
        // Effect latency and lyrics delay both hold the picture back.
        {10000, 113.25, 0, 9886.75},
        {10000, 113.25, 200, 9686.75},
        {10000, 0, 1000, 9000},
        // A negative delay moves the picture ahead of the music.
        {10000, 113, -500, 10387},
        {0, 0, -500, 500},
        // The first moments of a song are 0, not "no music playing".
        {0, 113, 0, 0},
        {50, 113, 200, 0},
        {313, 113, 200, 0},
        {314, 113, 200, 1},
        // Delays beyond the setting's range count as its ends.
        {3000, 0, 5000, 2000},
        {3000, 0, -900, 3500},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(
            display_clock(ClockMs{c.music}, ClockMs{c.latency}, std::chrono::milliseconds{c.delay})
                .count(),
            c.shown)
            << "music " << c.music << " latency " << c.latency << " delay " << c.delay;
    }
}

TEST(DisplayClockTest, ReadsLatencyAtEachReadingAndDelayTakesEffectAtOnce) {
    FakeClock music{-1};
    double latency = 0;
    DisplayClock clock(music, [&] { return latency; });
    music.ms = 5000;
    EXPECT_EQ(clock.position_ms(), 5000);
    latency = 100;
    EXPECT_EQ(clock.position_ms(), 4900);
    clock.set_lyrics_delay(250ms);
    EXPECT_EQ(clock.lyrics_delay(), 250ms);
    EXPECT_EQ(clock.position_ms(), 4650);
    clock.set_lyrics_delay(2000ms);
    EXPECT_EQ(clock.lyrics_delay(), LYRICS_DELAY_MAX);
    clock.set_lyrics_delay(-2000ms);
    EXPECT_EQ(clock.lyrics_delay(), LYRICS_DELAY_MIN);
    EXPECT_EQ(clock.position_ms(), 5400);
    music.ms = -1;
    EXPECT_EQ(clock.position_ms(), -1);

    DisplayClock without_effect(music, {});
    music.ms = 42;
    EXPECT_EQ(without_effect.position_ms(), 42);
}

// The display driven by the display clock draws the packet due at 10.000 s of the music when
// the sound of 10.000 s leaves the effect (plus the lyrics delay), to within one tick.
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
        DisplayClock clock(music, [] { return LATENCY; });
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
