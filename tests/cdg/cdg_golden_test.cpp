// SPDX-License-Identifier: GPL-3.0-or-later
// Golden picture: a small stream that draws "CD+G" with a colour bar, compared with the frame
// kept in data/cdg_golden.txt. On a mismatch the actual frame is written beside it as
// cdg_golden.actual.ppm (an image viewer opens it) and, in the working directory, as
// cdg_golden.actual.txt in the expected file's own format.
#include "cdg/cdg_player.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cdg_test_support.h"

namespace {

using cdg_test::Packet;
using cdg_test::packet;

const std::string EXPECTED_PATH = std::string(TEST_DATA_DIR) + "/cdg_golden.txt";
const std::string ACTUAL_IMAGE_PATH = std::string(TEST_DATA_DIR) + "/cdg_golden.actual.ppm";
const std::string ACTUAL_TEXT_PATH = "cdg_golden.actual.txt";

/// 4-bit red, green, blue packed into the two six-bit bytes of a colour table entry.
std::pair<int, int> colour_bytes(int r, int g, int b) {
    // The 12-bit value is rrrrggggbbbb, and the cut after six bits runs through the middle of
    // green: the first byte holds red and green's upper two bits, the second green's lower two and
    // blue. For 2, 4, 15 the value is 0x24F, which gives 0x09 and 0x0F. Each component must be 0
    // to 15, or its bits spill into its neighbour.
    const int value = (r << 8) | (g << 4) | b;
    return {value >> 6, value & 0x3F};
}

Packet colour_load(int instruction, const std::array<std::array<int, 3>, 8>& colours) {
    Packet p = packet(instruction, {});
    // The eight entries take two bytes each from byte 4 on, so entry 0 fills bytes 4 and 5 and
    // entry 7 fills bytes 18 and 19.
    for (std::size_t i = 0; i < colours.size(); ++i) {
        auto [high, low] = colour_bytes(colours[i][0], colours[i][1], colours[i][2]);
        p[4 + 2 * i] = static_cast<std::uint8_t>(high);
        p[5 + 2 * i] = static_cast<std::uint8_t>(low);
    }
    return p;
}

// Builds one tile of 6 by 12 pixels. The colours and the position take bytes 4 to 7; bytes 8 to 19
// hold one pixel row each, top row first, with bit 5 as the leftmost pixel. A set bit selects
// colour1, a clear one colour0. Row and column count tiles, not pixels.
Packet tile(int instruction, int colour0, int colour1, int row, int column,
            const std::array<int, 12>& bits) {
    Packet p = packet(instruction, {colour0, colour1, row, column});
    for (std::size_t i = 0; i < bits.size(); ++i) p[8 + i] = static_cast<std::uint8_t>(bits[i]);
    return p;
}

/// The letters C, D, + and G, 5 tiles wide and 7 high each.
const std::array<const char*, 7> LETTERS = {
    ".###.  ####.  .....  .###.",  //
    "#...#  #...#  ..#..  #...#",  //
    "#....  #...#  ..#..  #....",  //
    "#....  #...#  #####  #.###",  //
    "#....  #...#  ..#..  #...#",  //
    "#...#  #...#  ..#..  #...#",  //
    ".###.  ####.  .....  .###.",  //
};

// Order matters here: the clears come before the drawing, the drawing before the scrolls, and two
// more tiles after them. Moving a packet changes the picture, and data/cdg_golden.txt then no
// longer matches.
std::vector<Packet> golden_stream() {
    constexpr int P = CDGPlayer::TILE_BLOCK, X = CDGPlayer::TILE_BLOCK_XOR;
    std::vector<Packet> s;
    s.push_back(colour_load(CDGPlayer::LOAD_COLOR_TABLE_LO, {{{0, 0, 0},
                                                              {0, 0, 6},
                                                              {0, 4, 4},
                                                              {15, 0, 0},
                                                              {15, 8, 0},
                                                              {15, 15, 0},
                                                              {0, 12, 0},
                                                              {0, 15, 15}}}));
    // The high table fills indices 8 to 15, so its second entry is colour 9, used for the border,
    // and its seventh is colour 14, the gold of the letters.
    s.push_back(colour_load(CDGPlayer::LOAD_COLOR_TABLE_HI, {{{2, 4, 15},
                                                              {8, 0, 12},
                                                              {15, 0, 15},
                                                              {15, 8, 12},
                                                              {15, 15, 15},
                                                              {8, 8, 8},
                                                              {15, 12, 2},
                                                              {8, 4, 1}}}));
    // All three repeats clear to colour 1 before anything is drawn, so the picture is the same
    // whether a player carries out the later ones or skips them.
    for (int repeat = 0; repeat < 3; ++repeat)
        s.push_back(packet(CDGPlayer::MEMORY_PRESET, {1, repeat}));
    s.push_back(packet(CDGPlayer::BORDER_PRESET, {9}));
    s.push_back(packet(28, {3}));                              // transparent colour: not executed
    // Were this one executed, it would clear the screen to colour 3 and the background would no
    // longer be colour 1.
    s.push_back(packet(CDGPlayer::MEMORY_PRESET, {3}, 0x08));  // not a graphics packet

    // The letters in gold, tile rows 4..10, tile columns 13..38.
    const std::array<int, 12> solid = {0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F,
                                       0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F};
    for (int r = 0; r < 7; ++r)
        for (int c = 0; LETTERS[r][c] != '\0'; ++c)
            if (LETTERS[r][c] == '#') s.push_back(tile(P, 1, 14, 4 + r, 13 + c, solid));

    // A diagonal hatch over the letters, drawn by exclusive-or with 15.
    const std::array<int, 12> diagonal = {0x20, 0x20, 0x10, 0x10, 0x08, 0x08,
                                          0x04, 0x04, 0x02, 0x02, 0x01, 0x01};
    // Clear bits exclusive-or with 0 and leave the pixel alone; set bits use 15, which swaps the
    // two colours present: 14 ^ 15 = 1 on a letter and 1 ^ 15 = 14 on the background. A plain tile
    // draw in its place would erase the letters.
    for (int r = 4; r <= 10; ++r)
        for (int c = 13; c <= 38; ++c) s.push_back(tile(X, 0, 15, r, c, diagonal));

    // The colour bar: two tiles per colour, the second one checked with black.
    const std::array<int, 12> checks = {0x2A, 0x15, 0x2A, 0x15, 0x2A, 0x15,
                                        0x2A, 0x15, 0x2A, 0x15, 0x2A, 0x15};
    for (int k = 0; k < 16; ++k) {
        // Both colours are k, so the tile is solid whatever its bits are. The pairs start at
        // column 9 + 2k, so the bar runs from column 9 to column 40.
        s.push_back(tile(P, k, k, 13, 9 + 2 * k, solid));
        s.push_back(tile(P, 0, k, 13, 10 + 2 * k, checks));
    }

    // The scrolls move all that is drawn so far by one tile left and one down: the letters end up
    // in tile rows 5..11, columns 12..37, and the bar in row 14, columns 8..39.
    s.push_back(packet(CDGPlayer::SCROLL_COPY,
                       {0, 0x20, 0}));  // left by 6, the left border wraps to the right
    s.push_back(
        packet(CDGPlayer::SCROLL_PRESET, {6, 0, 0x10}));  // down by 12, green strip at the top
    // Two crosses of colour 5 on colour 3 in the last tile row and column, which tests the bottom
    // right corner. Drawn after the scrolls, the tile stays where it is put.
    s.push_back(tile(P, 3, 5, 17, 49,
                     {0x21, 0x12, 0x0C, 0x0C, 0x12, 0x21, 0x21, 0x12, 0x0C, 0x0C, 0x12, 0x21}));
    // 0x49 is 0x40 | 0x09, so only a player that looks at the lower six bits sees the graphics
    // command 9. With 7 as both colours the whole top left tile becomes colour 7, though just one
    // row of bits is given.
    s.push_back(packet(CDGPlayer::TILE_BLOCK, {7, 7, 0, 0, 0x3F},
                       0x49));  // command with upper bits: executed
    return s;
}

struct Frame {
    std::array<CDGPlayer::Color, 16> colours{};
    std::vector<std::string> rows;  // one hex digit per pixel index
};

// Takes the indices from the player itself, not from the rendered surface, so that a wrong index
// and a wrong colour can be told apart. The mask keeps the lookup inside the 16 digits.
Frame frame_of(const CDGPlayer& player) {
    Frame f;
    f.colours = player.color_table();
    for (int y = 0; y < player.height(); ++y) {
        std::string row;
        for (int x = 0; x < player.width(); ++x)
            row += "0123456789abcdef"[player.pixel(x, y) & 0x0F];
        f.rows.push_back(row);
    }
    return f;
}

// Lower case only, as frame_of writes it; any other character gives -1, which matches no colour
// index.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Blank lines and lines starting with # are skipped. The first 16 others must be colour lines
// numbered 0 to 15 in order, so "3 255 0 0" is accepted only as the fourth; what follows is kept
// as pixel rows, unchecked. On false, f may be partly filled.
bool read_frame(const std::string& path, Frame& f) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    int colours = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (colours < 16) {
            std::istringstream fields(line);
            int index = -1, r = -1, g = -1, b = -1;
            if (!(fields >> index >> r >> g >> b) || index != colours) return false;
            f.colours[colours++] =
                CDGPlayer::Color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                 static_cast<std::uint8_t>(b)};
        } else {
            f.rows.push_back(line);
        }
    }
    return colours == 16;
}

void write_frame_text(const std::string& path, const Frame& f) {
    std::ofstream out(path);
    out << "# SPDX-License-Identifier: GPL-3.0-or-later\n"
           "# CD+G frame: 16 colour table lines \"index red green blue\", then one line per row,\n"
           "# one hex digit per pixel giving its colour index\n";
    // The components are std::uint8_t, which a stream would print as characters; int() makes them
    // numbers that read_frame can parse.
    for (int i = 0; i < 16; ++i)
        out << i << ' ' << int(f.colours[i].r) << ' ' << int(f.colours[i].g) << ' '
            << int(f.colours[i].b) << '\n';
    for (const auto& row : f.rows) out << row << '\n';
}

// Binary PPM has a short text header and then three raw bytes per pixel with no separators, hence
// the binary mode and put() instead of <<.
void write_ppm(const std::string& path, const SDL_Surface* frame) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << frame->w << ' ' << frame->h << "\n255\n";
    for (int y = 0; y < frame->h; ++y) {
        for (int x = 0; x < frame->w; ++x) {
            const CDGPlayer::Color c = cdg_test::rgb_at(frame, x, y);
            out.put(static_cast<char>(c.r)).put(static_cast<char>(c.g)).put(static_cast<char>(c.b));
        }
    }
}

TEST(CDGGoldenTest, StreamDrawsTheExpectedFrame) {
    CDGPlayer player;
    for (const Packet& p : golden_stream()) player.parse_packet(p);
    SurfacePtr image = player.get_surface();
    ASSERT_NE(image, nullptr);
    const Frame actual = frame_of(player);

    Frame expected;
    const bool loaded = read_frame(EXPECTED_PATH, expected);
    // Stays empty as long as everything agrees. The checks run from coarse to fine, and the row
    // count has to match before the pixel loop may index expected.rows by y.
    std::string mismatch;
    if (!loaded) {
        mismatch = "cannot read " + EXPECTED_PATH;
    } else if (expected.colours != actual.colours) {
        mismatch = "colour table differs";
    } else if (expected.rows.size() != actual.rows.size()) {
        mismatch = "expected " + std::to_string(expected.rows.size()) + " rows";
    } else {
        for (int y = 0; y < image->h && mismatch.empty(); ++y) {
            for (int x = 0; x < image->w; ++x) {
                const std::string& row = expected.rows[y];
                // A row that is too short gives -1 and so counts as a difference instead of being
                // read past its end. Since || stops at the first true operand, expected.colours is
                // indexed only once the index equals the player's own.
                const int index = x < static_cast<int>(row.size()) ? hex_digit(row[x]) : -1;
                // Both the decoder's index and the frame's colour must match.
                if (index != player.pixel(x, y) ||
                    cdg_test::rgb_at(image.get(), x, y) != expected.colours[index]) {
                    mismatch =
                        "first difference at x " + std::to_string(x) + " y " + std::to_string(y);
                    // Leaves the inner loop only; the outer one ends because mismatch is no longer
                    // empty.
                    break;
                }
            }
        }
    }
    // Both files are written before the failure is reported, and the expected file is never
    // touched.
    if (!mismatch.empty()) {
        write_ppm(ACTUAL_IMAGE_PATH, image.get());
        write_frame_text(ACTUAL_TEXT_PATH, actual);
        ADD_FAILURE() << mismatch << "; actual frame written to " << ACTUAL_IMAGE_PATH << " and "
                      << ACTUAL_TEXT_PATH;
    }
}

}  // namespace
