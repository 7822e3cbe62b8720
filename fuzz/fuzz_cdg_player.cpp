// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for CDGPlayer: arbitrary bytes go through parse_packet in 24-byte steps.
// Every pixel index must lie in 0..15 and the picture and colour table must equal those of a
// plain pixel-by-pixel model of the same rules; at the end the rendered frame must show every
// pixel in its table colour. AddressSanitizer catches any access outside the picture.
//
// Byte 0 picks the picture size: mostly the standard 300x216, sometimes a small or odd size
// so that clipping, the border and wrap-around meet pictures that are not whole tiles.
#include "cdg/cdg_player.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

// The model and the checks are the harness, not the code under test: leaving them out of
// libFuzzer's coverage keeps its guidance on the decoder and the runs fast.
// (g++, which builds the seed replay, has no such coverage to leave.)
#if defined(__clang__)
#define HARNESS __attribute__((no_sanitize("coverage")))
#else
#define HARNESS
#endif

namespace {

using Color = CDGPlayer::Color;

constexpr std::array<std::array<int, 2>, 16> SIZES = {{{300, 216},
                                                       {300, 216},
                                                       {300, 216},
                                                       {300, 216},
                                                       {300, 216},
                                                       {300, 216},
                                                       {300, 216},
                                                       {300, 216},
                                                       {1, 1},
                                                       {5, 11},
                                                       {6, 12},
                                                       {7, 13},
                                                       {13, 25},
                                                       {299, 215},
                                                       {301, 217},
                                                       {12, 24}}};

HARNESS int floor_mod(int a, int m) {
    return ((a % m) + m) % m;
}

/// The decoding rules written out one pixel at a time, for comparison only.
struct Model {
    int w, h;
    std::vector<std::uint8_t> px;
    std::array<Color, 16> colours{};

    std::vector<std::uint8_t> next;

    Model(int width, int height)
        : w(width), h(height), px(static_cast<std::size_t>(width) * height, 0), next(px.size()) {}

    HARNESS void clear() {
        std::fill(px.begin(), px.end(), std::uint8_t{0});
        colours.fill(Color{});
    }

    HARNESS std::uint8_t& at(int x, int y) { return px[static_cast<std::size_t>(y) * w + x]; }

    HARNESS void execute(const std::uint8_t* p, std::size_t size) {
        if (size != 24 || (p[0] & 0x3F) != 9) return;
        const std::uint8_t* d = p + 4;
        switch (p[1] & 0x3F) {
            case 1:
                for (auto& v : px) v = d[0] & 0x0F;
                break;
            case 2:
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        if (x < 6 || x >= w - 6 || y < 12 || y >= h - 12) at(x, y) = d[0] & 0x0F;
                break;
            case 6:
            case 38: {
                const int top = (d[2] & 0x1F) * 12, left = (d[3] & 0x3F) * 6;
                for (int i = 0; i < 12; ++i) {
                    for (int j = 0; j < 6; ++j) {
                        const int x = left + j, y = top + i;
                        if (y >= h || x >= w) continue;
                        const int value =
                            ((d[4 + i] & 0x3F) >> (5 - j)) & 1 ? (d[1] & 0x0F) : (d[0] & 0x0F);
                        at(x, y) = (p[1] & 0x3F) == 6 ? value : (at(x, y) ^ value);
                    }
                }
                break;
            }
            case 20:
            case 24: {
                const int hh = (d[1] & 0x30) >> 4, vv = (d[2] & 0x30) >> 4;
                const int dx = hh == 1   ? 6
                               : hh == 2 ? -6
                                         : 0,
                          dy = vv == 1   ? 12
                               : vv == 2 ? -12
                                         : 0;
                if (dx == 0 && dy == 0) break;
                for (int y = 0; y < h; ++y) {
                    for (int x = 0; x < w; ++x) {
                        const int sx = x - dx, sy = y - dy;
                        std::uint8_t v;
                        if (sx >= 0 && sx < w && sy >= 0 && sy < h)
                            v = px[sy * w + sx];
                        else if ((p[1] & 0x3F) == 24)
                            v = px[floor_mod(sy, h) * w + floor_mod(sx, w)];
                        else
                            v = d[0] & 0x0F;
                        next[static_cast<std::size_t>(y) * w + x] = v;
                    }
                }
                px.swap(next);
                break;
            }
            case 30:
            case 31:
                for (int i = 0; i < 8; ++i) {
                    const int value = (d[2 * i] & 0x3F) * 64 + (d[2 * i + 1] & 0x3F);
                    colours[((p[1] & 0x3F) == 30 ? 0 : 8) + i] =
                        Color{static_cast<std::uint8_t>(((value >> 8) & 15) * 17),
                              static_cast<std::uint8_t>(((value >> 4) & 15) * 17),
                              static_cast<std::uint8_t>((value & 15) * 17)};
                }
                break;
            default:
                break;
        }
    }
};

[[noreturn]] void fail(const char* what, int x, int y) {
    std::fprintf(stderr, "fuzz_cdg_player: %s at x %d y %d\n", what, x, y);
    std::abort();
}

/// Compares the pixels in columns x0..x1-1, rows y0..y1-1 (clipped to the picture).
HARNESS void check_area(const CDGPlayer& player, Model& model, int x0, int x1, int y0, int y1) {
    for (int y = y0; y < std::min(y1, model.h); ++y) {
        for (int x = x0; x < std::min(x1, model.w); ++x) {
            const std::uint8_t v = player.pixel(x, y);
            if (v > 15) fail("pixel index above 15", x, y);
            if (v != model.at(x, y)) fail("pixel differs from the model", x, y);
        }
    }
}

HARNESS void check(const CDGPlayer& player, Model& model) {
    for (int y = 0; y < model.h; ++y) {
        for (int x = 0; x < model.w; ++x) {
            const std::uint8_t v = player.pixel(x, y);
            if (v > 15) fail("pixel index above 15", x, y);
            if (v != model.at(x, y)) fail("pixel differs from the model", x, y);
        }
    }
    if (player.color_table() != model.colours) fail("colour table differs from the model", -1, -1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // One decoder, frame and model per size, kept from run to run: a run starts from reset(),
    // which the end of the previous run has checked against a fresh model.
    struct Setup {
        CDGPlayer player;
        SurfacePtr frame;
        Model model;
    };
    static std::array<std::unique_ptr<Setup>, SIZES.size()> setups;
    auto& setup = setups[data[0] % SIZES.size()];
    const auto [width, height] = SIZES[data[0] % SIZES.size()];
    if (!setup) {
        CDGPlayer player(width, height);
        if (player.width() != width || player.height() != height)
            fail("wrong picture size", width, height);
        setup.reset(new Setup{player, player.get_surface(), Model(width, height)});
    }
    CDGPlayer& player = setup->player;
    Model& model = setup->model;
    player.reset();
    model.clear();

    // Comparing the whole picture after every packet would make each run slow. A difference, once
    // made, lasts until a packet overwrites it, so the state is compared just before each packet
    // that overwrites pixels or colours (only where it overwrites them, for a tile) and at the end.
    const std::span<const std::uint8_t> stream(data + 1, size - 1);
    for (std::size_t offset = 0; offset < stream.size(); offset += CDGPlayer::PACKET_SIZE) {
        // The last piece may be shorter than a packet; it must change nothing.
        const auto piece =
            stream.subspan(offset, std::min(CDGPlayer::PACKET_SIZE, stream.size() - offset));
        if (piece.size() == CDGPlayer::PACKET_SIZE && (piece[0] & 0x3F) == 9) {
            const int instruction = piece[1] & 0x3F;
            if (instruction == 1 || instruction == 2 || instruction == 20) {
                check(player, model);
            } else if (instruction == 6) {
                const int top = (piece[6] & 0x1F) * 12, left = (piece[7] & 0x3F) * 6;
                check_area(player, model, left, left + 6, top, top + 12);
            } else if ((instruction == 30 || instruction == 31) &&
                       player.color_table() != model.colours) {
                fail("colour table differs from the model", -1, -1);
            }
        }
        player.parse_packet(piece);
        model.execute(piece.data(), piece.size());
    }
    check(player, model);
    // A 25-byte packet is never executed either.
    if (stream.size() >= 25) {
        player.parse_packet(stream.first(25));
        check(player, model);
    }

    SDL_Surface* frame = setup->frame.get();
    player.render_to(frame);
    std::array<Uint32, 16> mapped{};
    for (std::size_t i = 0; i < mapped.size(); ++i) {
        mapped[i] =
            SDL_MapRGB(frame->format, model.colours[i].r, model.colours[i].g, model.colours[i].b);
    }
    for (int y = 0; y < height; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(frame->pixels) +
                                            static_cast<std::size_t>(y) * frame->pitch);
        for (int x = 0; x < width; ++x) {
            if (row[x] != mapped[model.at(x, y)]) fail("frame colour differs from the table", x, y);
        }
    }

    // Reset returns to the state after construction.
    player.reset();
    model.clear();
    check(player, model);
    return 0;
}
