// SPDX-License-Identifier: GPL-3.0-or-later
#include "cdg/cdg_display.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "cdg_test_support.h"
#include "fake_clock.h"

namespace {

using cdg_test::packet;
using cdg_test::snapshot;

constexpr int W = CDGPlayer::CDG_WIDTH;
constexpr int H = CDGPlayer::CDG_HEIGHT;

/// Packet 0 loads a colour table (index 1 white, 2 red, ...); every later packet p draws
/// one solid tile of its own at a place of its own, so any executed, skipped or repeated
/// packet shows in the picture.
std::vector<std::uint8_t> stream(int packets) {
    std::vector<std::uint8_t> data;
    auto append = [&](const cdg_test::Packet& p) { data.insert(data.end(), p.begin(), p.end()); };
    append(packet(CDGPlayer::LOAD_COLOR_TABLE_LO,
                  {0, 0, 0x3F, 0x3F, 0x3C, 0x00, 0x03, 0x30, 0x00, 0x0F}));
    for (int p = 1; p < packets; ++p) {
        const int tile = p % (50 * 18);
        auto tile_packet = packet(CDGPlayer::TILE_BLOCK_XOR, {0, 1 + p % 4, tile / 50, tile % 50});
        for (int row = 0; row < 12; ++row) tile_packet[8 + row] = 0x3F;
        append(tile_packet);
    }
    return data;
}

/// The picture after executing packets 0..last of `data` in a fresh decoder.
std::vector<std::uint8_t> reference(const std::vector<std::uint8_t>& data, long long last) {
    CDGPlayer player;
    for (long long p = 0; p <= last; ++p) {
        player.parse_packet(
            std::span(data).subspan(p * CDGPlayer::PACKET_SIZE, CDGPlayer::PACKET_SIZE));
    }
    return snapshot(player);
}

struct Display {
    explicit Display(std::vector<std::uint8_t> stream_data, int screen_w = 1920,
                     int screen_h = 1080)
        : data(std::move(stream_data)), display(clock, data, screen_w, screen_h) {}

    CDGDisplay::TickResult at(double ms) {
        clock.ms = ms;
        return display.tick();
    }

    FakeClock clock{-1};  // nothing plays until at() moves it
    std::vector<std::uint8_t> data;
    CDGDisplay display;
};

}  // namespace

TEST(CDGDisplayTest, TargetSizeFillsTheScreenInOneDirection) {
    struct Case {
        int screen_w, screen_h;
        CDGDisplay::Size size;
        int x, y;
    } cases[] = {
        {1920, 1080, {1500, 1080}, 210, 0}, {1280, 1024, {1280, 921}, 0, 52},
        {800, 800, {800, 576}, 0, 112},     {300, 216, {300, 216}, 0, 0},
        {1366, 768, {1066, 768}, 150, 0},   {3000, 2160, {3000, 2160}, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CDGDisplay::target_size(c.screen_w, c.screen_h), c.size)
            << c.screen_w << "x" << c.screen_h;
        Display d(stream(2), c.screen_w, c.screen_h);
        d.at(0);
        ASSERT_NE(d.display.frame(), nullptr);
        EXPECT_EQ(d.display.frame()->w, c.size.width);
        EXPECT_EQ(d.display.frame()->h, c.size.height);
        EXPECT_EQ(d.display.frame_x(), c.x) << c.screen_w << "x" << c.screen_h;
        EXPECT_EQ(d.display.frame_y(), c.y) << c.screen_w << "x" << c.screen_h;
    }
}

TEST(CDGDisplayTest, ScalesWithoutSmoothingAndOpaque) {
    // Left half of the picture colour 1 (white), right half colour 2 (red): at 1920 x 1080
    // every picture pixel becomes a 5 x 5 block and no blended colour appears at the seam.
    std::vector<std::uint8_t> data;
    auto append = [&](const cdg_test::Packet& p) { data.insert(data.end(), p.begin(), p.end()); };
    append(packet(CDGPlayer::LOAD_COLOR_TABLE_LO, {0, 0, 0x3F, 0x3F, 0x3C, 0x00}));
    append(packet(CDGPlayer::MEMORY_PRESET, {2}));
    for (int ty = 0; ty < 18; ++ty) {
        for (int tx = 0; tx < 25; ++tx) append(packet(CDGPlayer::TILE_BLOCK, {1, 1, ty, tx}));
    }
    Display d(data);
    ASSERT_TRUE(d.at(100000).drew);
    const SDL_Surface* frame = d.display.frame();
    ASSERT_EQ(frame->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888));
    for (int y : {0, 539, 1079}) {
        EXPECT_EQ(cdg_test::rgb_at(frame, 0, y), (CDGPlayer::Color{255, 255, 255}));
        EXPECT_EQ(cdg_test::rgb_at(frame, 749, y), (CDGPlayer::Color{255, 255, 255}));
        EXPECT_EQ(cdg_test::rgb_at(frame, 750, y), (CDGPlayer::Color{255, 0, 0}));
        EXPECT_EQ(cdg_test::rgb_at(frame, 1499, y), (CDGPlayer::Color{255, 0, 0}));
    }
    const auto* first_row = static_cast<const Uint32*>(frame->pixels);
    EXPECT_EQ(first_row[0] >> 24, 0xFFu) << "alpha must be opaque for Qt's RGB32";
}

TEST(CDGDisplayTest, ClockAtZeroOnTheFirstTickDrawsPacketZero) {
    Display d(stream(600));
    const auto result = d.at(0);
    EXPECT_TRUE(result.drew);
    EXPECT_FALSE(result.cleared);
    EXPECT_EQ(result.next_delay_ms, CDGDisplay::TICK_MS);
    EXPECT_EQ(d.display.last_packet(), 0);
    EXPECT_EQ(d.display.cdg_player().color_table()[1], (CDGPlayer::Color{255, 255, 255}));
}

TEST(CDGDisplayTest, ExecutesEveryDuePacketBeforeOneFrame) {
    Display d(stream(3000));
    d.at(0);
    // A late tick: 1.5 s of packets are due at once; all of them run, then one frame.
    auto result = d.at(1500);
    EXPECT_TRUE(result.drew);
    EXPECT_EQ(d.display.last_packet(), 450);
    EXPECT_EQ(snapshot(d.display.cdg_player()), reference(d.data, 450));
    // Nothing new due (the clock moved less than one packet): no execution, no frame.
    result = d.at(1502);
    EXPECT_FALSE(result.drew);
    EXPECT_EQ(result.next_delay_ms, CDGDisplay::TICK_MS);
    EXPECT_EQ(d.display.last_packet(), 450);
}

TEST(CDGDisplayTest, PauseExecutesNothingAndSkipsNothingAfterIt) {
    Display d(stream(6000));
    d.at(0);
    d.at(2000);
    ASSERT_EQ(d.display.last_packet(), 600);
    // Paused for ten seconds: the clock stands still at 2000 ms, tick after tick.
    for (int i = 0; i < 300; ++i) {
        const auto result = d.at(2000);
        ASSERT_FALSE(result.drew);
        ASSERT_EQ(result.next_delay_ms, CDGDisplay::TICK_MS);
    }
    EXPECT_EQ(d.display.last_packet(), 600);
    // Resumed: the next packets follow on from 601, none skipped.
    EXPECT_TRUE(d.at(2033.4).drew);
    EXPECT_EQ(d.display.last_packet(), 610);
    EXPECT_EQ(snapshot(d.display.cdg_player()), reference(d.data, 610));
}

TEST(CDGDisplayTest, RestartWipesAndReplaysFromPacketZero) {
    Display d(stream(3000));
    d.at(0);
    d.at(5000);
    ASSERT_EQ(d.display.last_packet(), 1500);

    d.display.restart();
    EXPECT_TRUE(d.display.restart_pending());
    auto result = d.at(0);
    EXPECT_TRUE(result.cleared);
    EXPECT_TRUE(result.drew);
    EXPECT_FALSE(d.display.restart_pending()) << "the display clears the flag";
    EXPECT_EQ(d.display.last_packet(), 0);
    EXPECT_EQ(snapshot(d.display.cdg_player()), reference(d.data, 0));

    result = d.at(100);
    EXPECT_FALSE(result.cleared);
    EXPECT_EQ(snapshot(d.display.cdg_player()), reference(d.data, 30));

    // A restart noticed while the new music has not started yet still wipes the picture
    // (colour table black again), and the replay begins once the clock runs.
    d.display.restart();
    result = d.at(-1);
    EXPECT_TRUE(result.cleared);
    EXPECT_FALSE(result.drew);
    EXPECT_EQ(result.next_delay_ms, CDGDisplay::NO_CLOCK_TICK_MS);
    EXPECT_EQ(d.display.cdg_player().color_table()[1], (CDGPlayer::Color{0, 0, 0}));
    EXPECT_EQ(d.display.last_packet(), -1);
}

TEST(CDGDisplayTest, GraphicsUnderOnePacketNeverDraw) {
    for (std::size_t bytes : {0u, 1u, 23u}) {
        std::vector<std::uint8_t> data(bytes, 0);
        if (bytes > 0) data[0] = CDGPlayer::CDG_COMMAND;
        Display d(data);
        EXPECT_EQ(d.display.num_packets(), 0);
        for (double ms : {0.0, 3.0, 33.0, 1000.0, 60000.0}) {
            const auto result = d.at(ms);
            EXPECT_FALSE(result.drew) << bytes << " bytes at " << ms;
            EXPECT_EQ(result.next_delay_ms, CDGDisplay::TICK_MS);
        }
        EXPECT_EQ(d.display.frame(), nullptr);
    }
}

TEST(CDGDisplayTest, TrailingPartialPacketIsNeverExecuted) {
    auto data = stream(2);
    const auto whole = data;
    // A third packet cut short: it would draw a tile if it were executed.
    auto extra = packet(CDGPlayer::TILE_BLOCK, {0, 1, 0, 0});
    for (int row = 0; row < 12; ++row) extra[8 + row] = 0x3F;
    data.insert(data.end(), extra.begin(), extra.end() - 1);
    Display d(data);
    EXPECT_EQ(d.display.num_packets(), 2);
    d.at(0);
    d.at(10000);
    EXPECT_EQ(snapshot(d.display.cdg_player()), reference(whole, 1));
}

TEST(CDGDisplayTest, StreamOfOneSecondStopsExecutingAfterOneSecond) {
    Display d(stream(300));
    d.at(0);
    EXPECT_TRUE(d.at(996).drew);  // due 298
    EXPECT_EQ(d.display.last_packet(), 298);
    // Due index reaches the end: the remaining packet runs and one last frame is drawn.
    auto result = d.at(1000);
    EXPECT_TRUE(result.drew);
    EXPECT_EQ(d.display.last_packet(), 299);
    EXPECT_EQ(snapshot(d.display.cdg_player()), reference(d.data, 299));
    // From then on, ticks neither execute nor draw, and keep coming every 33 ms.
    for (double ms : {1000.0, 1033.0, 1500.0, 30000.0}) {
        result = d.at(ms);
        EXPECT_FALSE(result.drew) << ms;
        EXPECT_EQ(result.next_delay_ms, CDGDisplay::TICK_MS);
    }
    EXPECT_EQ(snapshot(d.display.cdg_player()), reference(d.data, 299));
}

TEST(CDGDisplayTest, EndOfStreamCatchUpExecutesTheLeftoverPackets) {
    // The last regular tick sees due 290; the next one is already past the end of a
    // 300-packet stream. Packets 291..299 still run, so the final picture is complete.
    Display d(stream(300));
    d.at(0);
    d.at(967);
    ASSERT_EQ(d.display.last_packet(), 290);
    const auto result = d.at(1100);
    EXPECT_TRUE(result.drew);
    EXPECT_EQ(d.display.last_packet(), 299);
    EXPECT_EQ(snapshot(d.display.cdg_player()), reference(d.data, 299));

    // A clock far beyond the stream (an absurd position) behaves the same and overflows nothing.
    Display far(stream(300));
    EXPECT_TRUE(far.at(1e300).drew);
    EXPECT_EQ(far.display.last_packet(), 299);
}

TEST(CDGDisplayTest, NegativeClockPollsEvery50MsAndKeepsThePicture) {
    Display d(stream(600));
    d.at(0);
    d.at(1000);
    const auto picture = snapshot(d.display.cdg_player());
    for (double ms : {-1.0, -1000.0}) {
        const auto result = d.at(ms);
        EXPECT_FALSE(result.drew);
        EXPECT_FALSE(result.cleared);
        EXPECT_EQ(result.next_delay_ms, CDGDisplay::NO_CLOCK_TICK_MS);
    }
    EXPECT_EQ(snapshot(d.display.cdg_player()), picture);
}

TEST(CDGDisplayTest, StopEndsTheDisplayUntilRestart) {
    Display d(stream(600));
    d.display.stop();
    auto result = d.at(0);
    EXPECT_EQ(result.next_delay_ms, CDGDisplay::TickResult::STOP);
    EXPECT_FALSE(result.drew);
    EXPECT_EQ(d.display.last_packet(), -1);
    result = d.at(500);
    EXPECT_EQ(result.next_delay_ms, CDGDisplay::TickResult::STOP);
    EXPECT_FALSE(result.drew);
    EXPECT_EQ(d.display.last_packet(), -1) << "a stopped display touches nothing";

    // Restart brings it back, replaying from the first packet.
    d.display.restart();
    EXPECT_FALSE(d.display.stopped());
    result = d.at(500);
    EXPECT_TRUE(result.cleared);
    EXPECT_TRUE(result.drew);
    EXPECT_EQ(result.next_delay_ms, CDGDisplay::TICK_MS);
    EXPECT_EQ(d.display.last_packet(), 150);
    EXPECT_EQ(snapshot(d.display.cdg_player()), reference(d.data, 150));
}
