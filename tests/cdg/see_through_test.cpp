// SPDX-License-Identifier: GPL-3.0-or-later
// See-through frames: the colour the screen was last cleared to and the border let what
// lies behind the lyrics show; every other pixel is the disc's, opaque. Off, the frames
// are the disc's own picture, byte for byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "cdg/cdg_display.h"
#include "cdg/cdg_player.h"
#include "cdg_test_support.h"
#include "fake_clock.h"

namespace {

using cdg_test::packet;

constexpr int W = CDGPlayer::CDG_WIDTH;
constexpr int H = CDGPlayer::CDG_HEIGHT;

/// Colours 0..15 all different: index i is (16 i, 255 - 16 i, 8 i).
void load_colours(CDGPlayer& player) {
    for (int half : {0, 1}) {
        auto p = packet(half ? CDGPlayer::LOAD_COLOR_TABLE_HI : CDGPlayer::LOAD_COLOR_TABLE_LO, {});
        for (int i = 0; i < 8; ++i) {
            const int index = half * 8 + i;
            const int value = (index << 8) | ((15 - index) << 4) | (index / 2);
            p[4 + 2 * i] = static_cast<std::uint8_t>((value >> 6) & 0x3F);
            p[5 + 2 * i] = static_cast<std::uint8_t>(value & 0x3F);
        }
        player.parse_packet(p);
    }
}

/// A solid tile of `colour` at tile row `row`, tile column `column`.
cdg_test::Packet solid_tile(int colour, int row, int column) {
    auto p = packet(CDGPlayer::TILE_BLOCK, {colour, colour, row, column});
    for (int i = 0; i < 12; ++i) p[8 + i] = 0x3F;
    return p;
}

SurfacePtr argb_surface(int w, int h) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
}

Uint32 word_at(const SDL_Surface* surface, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) +
                      static_cast<std::size_t>(y) * surface->pitch;
    return reinterpret_cast<const Uint32*>(row)[x];
}

/// What a see-through pixel of colour index `index` must be: 0 when it shows what lies
/// behind, else its colour, opaque.
Uint32 expected_word(const CDGPlayer& player, int index, bool see_through) {
    if (see_through) return 0;
    const CDGPlayer::Color c = player.color_table()[index];
    return 0xFF000000u | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b;
}

void expect_see_through(const CDGPlayer& player, const SDL_Surface* surface) {
    int wrong = 0;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const int index = player.pixel(x, y);
            const bool clear = index == player.preset_color() || player.in_border(x, y);
            if (word_at(surface, x, y) != expected_word(player, index, clear) && ++wrong <= 5) {
                ADD_FAILURE() << "pixel " << x << "," << y << " index " << index;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace

TEST(CDGSeeThroughTest, PresetColourAndBorderAreClearTheRestIsTheDisc) {
    // Memory preset to k, a tile in j inside, one in k inside (the cleared colour is clear
    // wherever it is drawn), a border preset to j (clear all the same), a tile in j on the
    // border's rows, then a scroll whose new strip takes colour j (not a preset: stays).
    struct Case {
        const char* name;
        int preset;  // -1: no Memory Preset at all
        int tile;
    };
    const Case cases[] = {
        {"no preset: index 0 is clear", -1, 5},
        {"preset 3, tile 9", 3, 9},
        {"preset 15, tile 0", 15, 0},
        {"preset 0, tile 15", 0, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDGPlayer player;
        load_colours(player);
        if (c.preset >= 0) player.parse_packet(packet(CDGPlayer::MEMORY_PRESET, {c.preset}));
        const int k = c.preset < 0 ? 0 : c.preset;
        EXPECT_EQ(player.preset_color(), k);
        player.parse_packet(packet(CDGPlayer::BORDER_PRESET, {c.tile}));
        player.parse_packet(solid_tile(c.tile, 5, 10));
        player.parse_packet(solid_tile(k, 5, 11));
        player.parse_packet(solid_tile(c.tile, 0, 20));  // on the top border rows
        player.parse_packet(packet(CDGPlayer::SCROLL_PRESET, {c.tile, 0, 0x10}));

        const SurfacePtr surface = argb_surface(W, H);
        player.render_see_through_to(surface.get());
        expect_see_through(player, surface.get());
        // The places named above, spelled out.
        EXPECT_EQ(word_at(surface.get(), 60, 12 * 6 + 1), expected_word(player, c.tile, false));
        EXPECT_EQ(word_at(surface.get(), 66, 12 * 6 + 1), 0u);
        EXPECT_EQ(word_at(surface.get(), 0, 100), 0u);    // border column
        EXPECT_EQ(word_at(surface.get(), 150, 215), 0u);  // border row
        EXPECT_EQ(word_at(surface.get(), 150, 100), 0u);  // cleared, untouched
    }
}

TEST(CDGSeeThroughTest, ALaterPresetMovesTheClearColourAndResetForgetsIt) {
    CDGPlayer player;
    load_colours(player);
    player.parse_packet(packet(CDGPlayer::MEMORY_PRESET, {4}));
    player.parse_packet(solid_tile(7, 5, 10));
    player.parse_packet(packet(CDGPlayer::MEMORY_PRESET, {7}));
    EXPECT_EQ(player.preset_color(), 7);
    player.parse_packet(solid_tile(4, 5, 10));
    const SurfacePtr surface = argb_surface(W, H);
    player.render_see_through_to(surface.get());
    expect_see_through(player, surface.get());
    EXPECT_NE(word_at(surface.get(), 60, 61), 0u);  // colour 4 is no longer the clear one

    player.reset();
    EXPECT_EQ(player.preset_color(), 0);
}

TEST(CDGSeeThroughTest, RefusesTheSurfacesRenderToRefuses) {
    CDGPlayer player;
    EXPECT_THROW(player.render_see_through_to(nullptr), std::invalid_argument);
    const SurfacePtr small = argb_surface(W - 1, H);
    EXPECT_THROW(player.render_see_through_to(small.get()), std::invalid_argument);
}

TEST(CDGSeeThroughTest, DisplayScalesTheMaskAndOffIsByteForByteTheDiscsPicture) {
    std::vector<std::uint8_t> data;
    auto append = [&](const cdg_test::Packet& p) { data.insert(data.end(), p.begin(), p.end()); };
    append(packet(CDGPlayer::LOAD_COLOR_TABLE_LO, {0, 0, 0x3F, 0x3F, 0x3C, 0x00}));
    append(packet(CDGPlayer::MEMORY_PRESET, {2}));
    append(solid_tile(1, 9, 25));  // picture x 150..155, y 108..119

    FakeClock clock{100000};
    CDGDisplay plain(clock, data, 1920, 1080);
    CDGDisplay toggled(clock, data, 1920, 1080);
    ASSERT_TRUE(plain.tick().drew);
    ASSERT_TRUE(toggled.tick().drew);
    ASSERT_TRUE(toggled.set_see_through(true));

    // 1920 x 1080: every picture pixel is a 5 x 5 block of the 1500 x 1080 frame.
    const SDL_Surface* frame = toggled.frame();
    EXPECT_EQ(word_at(frame, 150 * 5, 108 * 5), 0xFFFFFFFFu);          // the tile, white
    EXPECT_EQ(word_at(frame, 156 * 5 - 1, 120 * 5 - 1), 0xFFFFFFFFu);  // its last pixel
    EXPECT_EQ(word_at(frame, 156 * 5, 108 * 5), 0u);                   // red preset: clear
    EXPECT_EQ(word_at(frame, 6 * 5 - 1, 540), 0u);                     // border column
    EXPECT_EQ(word_at(frame, 6 * 5, 12 * 5), 0u);                      // preset, inside

    // Off again, and never on: the same bytes, every alpha opaque.
    ASSERT_TRUE(toggled.set_see_through(false));
    const SDL_Surface* a = plain.frame();
    const SDL_Surface* b = toggled.frame();
    ASSERT_EQ(a->h, b->h);
    ASSERT_EQ(a->pitch, b->pitch);
    EXPECT_EQ(std::memcmp(a->pixels, b->pixels, static_cast<std::size_t>(a->pitch) * a->h), 0);
    EXPECT_EQ(word_at(a, 0, 0), 0xFFFF0000u);
}

TEST(CDGSeeThroughTest, SeeThroughBeforeTheFirstDrawAppliesToIt) {
    std::vector<std::uint8_t> data;
    const auto preset = packet(CDGPlayer::MEMORY_PRESET, {0});
    data.insert(data.end(), preset.begin(), preset.end());
    FakeClock clock{100000};
    CDGDisplay display(clock, data, 300, 216);
    EXPECT_FALSE(display.set_see_through(true));  // nothing drawn yet
    ASSERT_TRUE(display.tick().drew);
    EXPECT_EQ(word_at(display.frame(), 150, 100), 0u);
}
