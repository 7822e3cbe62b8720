// SPDX-License-Identifier: GPL-3.0-or-later
#include "cdg/cdg_player.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "cdg_test_support.h"

namespace {

using cdg_test::Packet;
using cdg_test::packet;
using cdg_test::snapshot;

// Feeds hand-built packets to CDGPlayer and compares the pixel indices, the colour table and the
// rendered surface with values worked out independently in the tests. Indices and colours are
// checked separately, because a packet may change one and must then leave the other alone. Tests
// about a definite result start from a new player, while tests about moves, partial changes or no
// change start from a patterned picture whose state is recorded before the packet under test runs.
// Expected pictures are addressed row by row as y * W + x, the order in which snapshot() collects
// them.
constexpr int W = CDGPlayer::CDG_WIDTH;
constexpr int H = CDGPlayer::CDG_HEIGHT;

// The remainder of a negative number is negative in C++, so m is added before the second
// remainder. For column -6 of 300: -6 % 300 is -6, plus 300 is 294. m must be positive.
int floor_mod(int a, int m) {
    return ((a % m) + m) % m;
}

/// A picture in which neighbouring tiles differ, with a loaded colour table, so that a
/// packet that should change nothing, or a move in the wrong direction, shows.
class PatternedPicture : public ::testing::Test {
  protected:
    // The recording comes last, so it includes both the pattern and the loaded colours. The load
    // sets entries 0 to 2 to white, red and green; the rest of the lower half is loaded with
    // black.
    void SetUp() override {
        cdg_test::draw_pattern(player);
        player.parse_packet(
            packet(CDGPlayer::LOAD_COLOR_TABLE_LO, {0x3F, 0x3F, 0x3C, 0x00, 0x03, 0x30}));
        before = snapshot(player);
        colours_before = player.color_table();
    }

    // Compares with the state recorded in SetUp, so a test may call it after several packets only
    // if all of them together should leave no trace.
    void expect_unchanged() const {
        EXPECT_EQ(snapshot(player), before);
        EXPECT_EQ(player.color_table(), colours_before);
    }

    CDGPlayer player;
    std::vector<std::uint8_t> before;
    std::array<CDGPlayer::Color, 16> colours_before{};
};

TEST(CDGPlayerTest, FreshDecoderIsBlankAndBlack) {
    CDGPlayer player;
    EXPECT_EQ(player.width(), W);
    EXPECT_EQ(player.height(), H);
    EXPECT_EQ(snapshot(player), std::vector<std::uint8_t>(W * H, 0));
    for (const auto& c : player.color_table()) EXPECT_EQ(c, (CDGPlayer::Color{0, 0, 0}));

    SurfacePtr frame = player.get_surface();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_XRGB8888));
    EXPECT_EQ(frame->w, W);
    EXPECT_EQ(frame->h, H);
    // ASSERT rather than EXPECT stops at the first wrong pixel, where EXPECT could report all
    // 64,800.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            ASSERT_EQ(cdg_test::rgb_at(frame.get(), x, y), (CDGPlayer::Color{0, 0, 0}));
}

TEST(CDGPlayerTest, RejectsEmptyPictureSize) {
    // One dimension is bad in each call and the other is valid, so both checks are exercised: zero
    // for the width, a negative value for the height.
    EXPECT_THROW(CDGPlayer(0, 216), std::invalid_argument);
    EXPECT_THROW(CDGPlayer(300, -1), std::invalid_argument);
}

struct IgnoredCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

// Resizing cuts the packet at 23 bytes and appends a zero at 25, which gives wrong lengths around
// otherwise valid contents.
std::vector<std::uint8_t> bytes_of(const Packet& p, std::size_t size) {
    std::vector<std::uint8_t> v(p.begin(), p.end());
    v.resize(size, 0);
    return v;
}

TEST_F(PatternedPicture, PacketsThatAreNotExecutedChangeNothing) {
    const Packet fill = packet(CDGPlayer::MEMORY_PRESET, {5});
    // Would turn entries 8 and 9 white. SetUp loads only the lower half, so they are still black
    // and a load executed by mistake shows.
    const Packet load = packet(CDGPlayer::LOAD_COLOR_TABLE_HI, {0x3F, 0x3F, 0x3F, 0x3F});
    const std::vector<IgnoredCase> cases = {
        {"memory preset of 23 bytes", bytes_of(fill, 23)},
        {"memory preset of 25 bytes", bytes_of(fill, 25)},
        {"empty packet", {}},
        {"colour load of 23 bytes", bytes_of(load, 23)},
        {"command 10", bytes_of(packet(CDGPlayer::MEMORY_PRESET, {5}, 10), 24)},
        {"command 0x48 (low six bits 8)",
         bytes_of(packet(CDGPlayer::MEMORY_PRESET, {5}, 0x48), 24)},
        {"transparent colour (28)", bytes_of(packet(28, {5, 5, 5, 5, 5, 5, 5, 5}), 24)},
        {"instruction 0", bytes_of(packet(0, {5, 5, 5, 5}), 24)},
        {"instruction 0x3F", bytes_of(packet(0x3F, {5, 5, 5, 5}), 24)},
        {"instruction 7 (next to tile)", bytes_of(packet(7, {5, 5, 0, 0, 0x3F}), 24)},
        {"all zero bytes", std::vector<std::uint8_t>(24, 0)},
    };
    // The cases share one player, so a packet that does change something also makes the later
    // cases fail; the first trace reported names the culprit.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player.parse_packet(c.bytes);
        expect_unchanged();
    }
}

TEST(CDGPlayerTest, OnlyLowSixBitsOfCommandAndInstructionCount) {
    // With the top two bits masked off, the commands all become 9 and the instructions all become
    // 1, the memory preset: 0xC9 & 0x3F = 9 and 0x41 & 0x3F = 1.
    const std::array<std::pair<int, int>, 4> command_instruction = {
        {{0x49, 0x01}, {0xC9, 0x41}, {0x89, 0x81}, {0x09, 0xC1}}};
    for (auto [command, instruction] : command_instruction) {
        SCOPED_TRACE(testing::Message() << "command " << command << " instruction " << instruction);
        CDGPlayer player;
        player.parse_packet(packet(instruction, {9}, command));
        EXPECT_EQ(snapshot(player), std::vector<std::uint8_t>(W * H, 9));
    }
}

struct ColourCase {
    int high, low;
    CDGPlayer::Color expected;
};

TEST(CDGPlayerTest, ColourTableLoadsDecodeTwelveBitColours) {
    // Red is bits 5..2 of the high byte, green is its bits 1..0 followed by bits 5..4 of the low
    // byte, and blue is bits 3..0 of the low byte. Each four-bit level is multiplied by 17, so 15
    // becomes 255. The eight cases fill exactly one load packet.
    const std::vector<ColourCase> cases = {
        {0x3F, 0x3F, {255, 255, 255}},
        {0x3C, 0x00, {255, 0, 0}},
        {0x03, 0x30, {0, 255, 0}},
        {0x00, 0x0F, {0, 0, 255}},
        {0x15, 0x2A, {5 * 17, 6 * 17, 10 * 17}},  // 0x56A: every channel from a different bit group
        {0x02, 0x10, {0, 9 * 17, 0}},             // green: high bits 1..0 = 10, low bits 5..4 = 01
        {0xFF, 0xC0, {255, 12 * 17, 0}},          // bits 7 and 6 of data bytes are not colour
        {0x00, 0x00, {0, 0, 0}},
    };
    for (int first : {0, 8}) {
        const int instruction =
            first == 0 ? CDGPlayer::LOAD_COLOR_TABLE_LO : CDGPlayer::LOAD_COLOR_TABLE_HI;
        Packet p = packet(instruction, {});
        for (std::size_t i = 0; i < cases.size(); ++i) {
            // Entry i takes two data bytes, high then low, starting at byte 4; the last entry, i =
            // 7, lands in bytes 18 and 19.
            p[4 + 2 * i] = static_cast<std::uint8_t>(cases[i].high);
            p[5 + 2 * i] = static_cast<std::uint8_t>(cases[i].low);
        }
        CDGPlayer player;
        // A nonzero fill makes the index check at the end meaningful, since a load that cleared
        // the picture would otherwise go unnoticed.
        player.parse_packet(packet(CDGPlayer::MEMORY_PRESET, {3}));
        player.parse_packet(p);
        for (std::size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "entry " << first + i);
            const auto& c = player.color_table()[first + i];
            EXPECT_EQ(c, cases[i].expected) << int(c.r) << "," << int(c.g) << "," << int(c.b);
            // The other half of the table keeps its colours.
            EXPECT_EQ(player.color_table()[(first + 8 + i) % 16], (CDGPlayer::Color{0, 0, 0}));
        }
        // A colour load leaves the indices alone.
        EXPECT_EQ(snapshot(player), std::vector<std::uint8_t>(W * H, 3));
    }
}

TEST(CDGPlayerTest, MemoryPresetFillsWhateverTheRepeatCount) {
    CDGPlayer player;
    for (int repeat : {0, 1, 15, 0x3F}) {
        SCOPED_TRACE(repeat);
        // The colours come out as 4, 5, 3 and 3. The last two are equal, so the pattern has to be
        // redrawn before each fill, or an ignored final preset would still pass.
        const int colour = (repeat + 4) % 16;
        cdg_test::draw_pattern(player);
        // The 0x30 sets bits above the four colour bits, which the decoder must drop: 0x34 still
        // means colour 4.
        player.parse_packet(packet(CDGPlayer::MEMORY_PRESET, {0x30 | colour, repeat}));
        EXPECT_EQ(snapshot(player),
                  std::vector<std::uint8_t>(W * H, static_cast<std::uint8_t>(colour)));
    }
}

TEST_F(PatternedPicture, BorderPresetColoursOnlyTheFrame) {
    player.parse_packet(packet(CDGPlayer::BORDER_PRESET, {0x2B}));  // colour 11
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            // The frame is one tile thick: columns 0 to 5 and 294 to 299, rows 0 to 11 and 204 to
            // 215. Everything inside must keep its recorded index.
            const bool border = x < 6 || x >= W - 6 || y < 12 || y >= H - 12;
            const std::uint8_t expected = border ? 11 : before[y * W + x];
            ASSERT_EQ(player.pixel(x, y), expected) << "x " << x << " y " << y;
        }
    }
}

TEST(CDGPlayerTest, TileBlockDrawsBitFiveLeftmost) {
    CDGPlayer player;
    // Background 1 differs from both tile colours, so pixels drawn outside the tile and pixels
    // missing inside it both show.
    player.parse_packet(packet(CDGPlayer::MEMORY_PRESET, {1}));
    // Row field 0x22 & 0x1F = 2, column field 0xC3 & 0x3F = 3; colours 0x1A & 15 = 10 and 0x25 & 15
    // = 5.
    const std::array<int, 12> rows = {0x20, 0x01, 0x3F, 0x00, 0x2A, 0x15,
                                      0x30, 0x0C, 0x03, 0xE0, 0x21, 0x12};
    Packet p = packet(CDGPlayer::TILE_BLOCK, {0x1A, 0x25, 0x22, 0xC3});
    for (int i = 0; i < 12; ++i) p[8 + i] = static_cast<std::uint8_t>(rows[i]);
    player.parse_packet(p);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            std::uint8_t expected = 1;
            // Tile row 2 starts at 2 * 12 = 24 and tile column 3 at 3 * 6 = 18.
            if (y >= 24 && y < 36 && x >= 18 && x < 24) {
                // Column 18 reads bit 5 and column 23 reads bit 0, so the row 0x01 sets only the
                // rightmost pixel. Bits 6 and 7 are not looked at, which is why 0xE0 must draw the
                // same as 0x20.
                const bool set = (rows[y - 24] >> (5 - (x - 18))) & 1;
                expected = set ? 5 : 10;
            }
            ASSERT_EQ(player.pixel(x, y), expected) << "x " << x << " y " << y;
        }
    }
}

struct TileClipCase {
    const char* name;
    int width, height;
    int row_field, column_field;
    int x0, x1, y0, y1;  // drawn area, half-open; empty when nothing is drawn
};

TEST(CDGPlayerTest, TilesAreClippedToThePicture) {
    // Row field 18 starts at 18 * 12 = 216 and column field 50 at 50 * 6 = 300, the first
    // positions wholly outside. In the 100x50 picture the tile covers columns 96 to 101 and rows
    // 48 to 59, of which only 96 to 99 and 48 to 49 exist.
    const std::vector<TileClipCase> cases = {
        {"bottom-right tile", W, H, 17, 49, 294, 300, 204, 216},
        {"row field 18", W, H, 18, 49, 0, 0, 0, 0},
        {"column field 50", W, H, 0, 50, 0, 0, 0, 0},
        {"largest fields", W, H, 31, 63, 0, 0, 0, 0},
        {"partly outside a 100x50 picture", 100, 50, 4, 16, 96, 100, 48, 50},
        {"partly outside a 4x5 picture", 4, 5, 0, 0, 0, 4, 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int instruction : {CDGPlayer::TILE_BLOCK, CDGPlayer::TILE_BLOCK_XOR}) {
            CDGPlayer player(c.width, c.height);
            player.parse_packet(packet(CDGPlayer::MEMORY_PRESET, {2}));
            Packet p = packet(instruction, {4, 12, c.row_field, c.column_field});
            for (int i = 0; i < 12; ++i) p[8 + i] = 0x3F;  // every pixel colour1 (12)
            player.parse_packet(p);
            // The XOR tile combines with the background: 2 ^ 12 = 14. Pixels outside the drawn
            // area stay 2 for both instructions.
            const std::uint8_t drawn = instruction == CDGPlayer::TILE_BLOCK ? 12 : (2 ^ 12);
            for (int y = 0; y < c.height; ++y) {
                for (int x = 0; x < c.width; ++x) {
                    const bool inside = x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1;
                    ASSERT_EQ(player.pixel(x, y), inside ? drawn : 2) << "x " << x << " y " << y;
                }
            }
        }
    }
}

TEST_F(PatternedPicture, TileBlockXorTwiceRestoresThePicture) {
    // The low four bits give colours 7 and 9; row 5 and column 11 put the tile's corner at x 66, y
    // 60.
    Packet p = packet(CDGPlayer::TILE_BLOCK_XOR, {0x07, 0x19, 5, 11});
    // From i = 5 on the values exceed 63, so bits above the six pixel bits are set as well and
    // must have no effect.
    for (int i = 0; i < 12; ++i) p[8 + i] = static_cast<std::uint8_t>(i * 13);
    player.parse_packet(p);
    // Once: each pixel is the old index XOR the tile's value.
    for (int i = 0; i < 12; ++i) {
        for (int j = 0; j < 6; ++j) {
            const int x = 66 + j, y = 60 + i;
            const std::uint8_t value = ((p[8 + i] >> (5 - j)) & 1) ? 9 : 7;
            ASSERT_EQ(player.pixel(x, y), before[y * W + x] ^ value) << "x " << x << " y " << y;
        }
    }
    // XOR with the same value twice cancels out, so the second identical packet must bring back
    // the recorded picture exactly.
    player.parse_packet(p);
    expect_unchanged();
}

// dx and dy are the expected movement in pixels, positive to the right and downwards.
struct ScrollCase {
    const char* name;
    int instruction;
    int data1, data2;  // h in bits 5..4 of data1, v in bits 5..4 of data2; the other bits are noise
    int dx, dy;
};

TEST_F(PatternedPicture, ScrollsMoveTheWholePicture) {
    constexpr int P = CDGPlayer::SCROLL_PRESET, C = CDGPlayer::SCROLL_COPY;
    // In the two-bit fields, 1 means right or down and 2 means left or up. For example, 0x25 has
    // 10 in bits 5..4 and moves left, and 0xE9 has 10 there and moves up.
    const std::vector<ScrollCase> cases = {
        {"preset right", P, 0x10, 0x00, 6, 0},
        {"preset left", P, 0x25, 0x0F, -6, 0},
        {"preset down", P, 0xC0, 0x10, 0, 12},
        {"preset up", P, 0x07, 0xE9, 0, -12},
        {"preset right and up", P, 0x10, 0x20, 6, -12},
        {"copy right", C, 0x13, 0x00, 6, 0},
        {"copy left", C, 0x20, 0x00, -6, 0},
        {"copy down", C, 0x00, 0x1F, 0, 12},
        {"copy up", C, 0x40, 0x20, 0, -12},
        {"copy left and down", C, 0x20, 0x10, -6, 12},
    };
    constexpr std::uint8_t preset_colour = 13;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Scrolling a copy lets each case start from the recorded pattern instead of the previous
        // case's result.
        CDGPlayer scrolled = player;
        scrolled.parse_packet(packet(c.instruction, {0x30 | preset_colour, c.data1, c.data2}));
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                // Works backwards from the destination to the pixel that should have moved there.
                // After a move right, x = 0 looks at column -6: a copy wraps it to column 294, a
                // preset shows colour 13.
                const int sx = x - c.dx, sy = y - c.dy;
                std::uint8_t expected;
                if (sx >= 0 && sx < W && sy >= 0 && sy < H) {
                    expected = before[sy * W + sx];
                } else if (c.instruction == C) {
                    expected = before[floor_mod(sy, H) * W + floor_mod(sx, W)];
                } else {
                    expected = preset_colour;
                }
                ASSERT_EQ(scrolled.pixel(x, y), expected) << "x " << x << " y " << y;
            }
        }
        EXPECT_EQ(scrolled.color_table(), colours_before);
    }
}

TEST(CDGPlayerTest, ScrollExamplesOnAColouredColumn) {
    CDGPlayer player;
    player.parse_packet(packet(CDGPlayer::MEMORY_PRESET, {1}));
    // Eighteen tile rows of 12 cover the full height of 216. The byte 0x20 sets the leftmost pixel
    // of a tile and 0x01 the rightmost.
    for (int row = 0; row < 18; ++row) {
        // Column 0 colour 3, column 299 colour 8.
        player.parse_packet(
            packet(CDGPlayer::TILE_BLOCK, {1, 3, row, 0, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20,
                                           0x20, 0x20, 0x20, 0x20, 0x20}));
        player.parse_packet(
            packet(CDGPlayer::TILE_BLOCK, {1, 8, row, 49, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
                                           0x01, 0x01, 0x01, 0x01, 0x01}));
    }
    CDGPlayer preset = player;
    preset.parse_packet(packet(CDGPlayer::SCROLL_PRESET, {7, 0x10, 0}));
    CDGPlayer copy = player;
    copy.parse_packet(packet(CDGPlayer::SCROLL_COPY, {7, 0x10, 0}));
    // Both scrolls move column 0 to column 6. The six columns uncovered on the left are filled
    // with 7 by the preset, while the copy brings in old columns 294 to 299, so colour 8 lands at
    // x = 5.
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < 6; ++x) {
            ASSERT_EQ(preset.pixel(x, y), 7);
            ASSERT_EQ(copy.pixel(x, y), x == 5 ? 8 : 1);
        }
        ASSERT_EQ(preset.pixel(6, y), 3);
        ASSERT_EQ(copy.pixel(6, y), 3);
    }
}

TEST_F(PatternedPicture, ScrollsWithoutACoarseMoveChangeNothing) {
    for (int instruction : {CDGPlayer::SCROLL_PRESET, CDGPlayer::SCROLL_COPY}) {
        // A field value of 3 is no move, and neither is 0 with only the low bits set, as in 0x07
        // and 0x0F. Colour 13 would appear at an edge if a preset moved anyway.
        for (auto [data1, data2] : std::vector<std::pair<int, int>>{
                 {0x30, 0x30}, {0x07, 0x0F}, {0x3F, 0x00}, {0x00, 0xFF}}) {
            SCOPED_TRACE(testing::Message() << instruction << " " << data1 << " " << data2);
            player.parse_packet(packet(instruction, {13, data1, data2}));
            expect_unchanged();
        }
    }
}

TEST(CDGPlayerTest, ScrollCopyWrapsOnPicturesSmallerThanOneMove) {
    // A 4x5 picture is narrower than 6 and shorter than 12: the wrapped move is 2 columns and 2
    // rows.
    CDGPlayer player(4, 5);
    // Only bits 5..2 of five rows fit in the picture. Those five rows differ from one another, so
    // a wrong vertical wrap is visible.
    player.parse_packet(packet(CDGPlayer::TILE_BLOCK, {0, 15, 0, 0, 0x20, 0x30, 0x08, 0x2C, 0x14}));
    const auto before = snapshot(player);
    player.parse_packet(packet(CDGPlayer::SCROLL_COPY, {0, 0x10, 0x10}));
    // Pixel (0, 0) must come from column 2, row 3: -6 wraps to 2 in a width of 4, and -12 wraps to
    // 3 in a height of 5.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(player.pixel(x, y), before[floor_mod(y - 12, 5) * 4 + floor_mod(x - 6, 4)]);
    // A move of 6 pushes all 4 columns out, so nothing of the old picture is left and all 20
    // pixels take the fill colour.
    player.parse_packet(packet(CDGPlayer::SCROLL_PRESET, {9, 0x20, 0}));
    EXPECT_EQ(snapshot(player), std::vector<std::uint8_t>(20, 9));
}

TEST_F(PatternedPicture, ResetReturnsToTheFreshState) {
    // The fixture has changed both the indices and the colours, so a reset that restores only one
    // of them fails.
    player.reset();
    EXPECT_EQ(snapshot(player), std::vector<std::uint8_t>(W * H, 0));
    for (const auto& c : player.color_table()) EXPECT_EQ(c, (CDGPlayer::Color{0, 0, 0}));
}

TEST_F(PatternedPicture, FrameShowsEachPixelInItsTableColour) {
    Packet hi = packet(CDGPlayer::LOAD_COLOR_TABLE_HI, {});
    // The values run from 1 to 61 and so fit in six bits. They give the upper entries colours
    // other than black; entry 8, from bytes 1 and 5, becomes (0, 68, 85).
    for (int i = 0; i < 16; ++i) hi[4 + i] = static_cast<std::uint8_t>(i * 4 + 1);
    player.parse_packet(hi);
    SurfacePtr frame = player.get_surface();
    ASSERT_NE(frame, nullptr);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            ASSERT_EQ(cdg_test::rgb_at(frame.get(), x, y), player.color_table()[player.pixel(x, y)])
                << "x " << x << " y " << y;

    // render_to refreshes an existing frame with the new colours.
    player.parse_packet(
        packet(CDGPlayer::LOAD_COLOR_TABLE_LO, {0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F,
                                                0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F}));
    // Index 6 lies in the lower half just loaded with white, so any pixel left over from the
    // earlier rendering that was not white stands out.
    player.parse_packet(packet(CDGPlayer::MEMORY_PRESET, {6}));
    player.render_to(frame.get());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            ASSERT_EQ(cdg_test::rgb_at(frame.get(), x, y), (CDGPlayer::Color{255, 255, 255}));
}

TEST(CDGPlayerTest, RenderToRejectsAnUnfitSurface) {
    CDGPlayer player;
    EXPECT_THROW(player.render_to(nullptr), std::invalid_argument);
    SurfacePtr small{SDL_CreateRGBSurfaceWithFormat(0, W - 1, H, 32, SDL_PIXELFORMAT_XRGB8888)};
    // Without this check a failed allocation would pass a null pointer on, and the exception
    // expected below could come from that instead of the width.
    ASSERT_NE(small, nullptr);
    EXPECT_THROW(player.render_to(small.get()), std::invalid_argument);
    // The size is right here, so only the pixel format can be the reason for refusal.
    SurfacePtr rgb24{SDL_CreateRGBSurfaceWithFormat(0, W, H, 24, SDL_PIXELFORMAT_RGB24)};
    ASSERT_NE(rgb24, nullptr);
    EXPECT_THROW(player.render_to(rgb24.get()), std::invalid_argument);
}

}  // namespace
