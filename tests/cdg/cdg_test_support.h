// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include <SDL2/SDL_surface.h>

#include "cdg/cdg_player.h"

namespace cdg_test {

using Packet = std::array<std::uint8_t, CDGPlayer::PACKET_SIZE>;

/// A graphics packet: command, instruction, then the data bytes from byte 4 on; parity bytes stay
/// 0.
inline Packet packet(int instruction, std::initializer_list<int> data,
                     int command = CDGPlayer::CDG_COMMAND) {
    Packet p{};
    p[0] = static_cast<std::uint8_t>(command);
    p[1] = static_cast<std::uint8_t>(instruction);
    std::size_t i = 4;
    for (int d : data) p[i++] = static_cast<std::uint8_t>(d);
    return p;
}

/// Every pixel index, row by row.
inline std::vector<std::uint8_t> snapshot(const CDGPlayer& player) {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(player.width()) * player.height());
    for (int y = 0; y < player.height(); ++y)
        for (int x = 0; x < player.width(); ++x) pixels.push_back(player.pixel(x, y));
    return pixels;
}

/// Fills every tile of the picture with its own two colours and bit rows, so that no two
/// neighbouring tiles look alike and rows and columns differ within a tile.
inline void draw_pattern(CDGPlayer& player) {
    for (int ty = 0; ty * 12 < player.height(); ++ty) {
        for (int tx = 0; tx * 6 < player.width(); ++tx) {
            Packet p =
                packet(CDGPlayer::TILE_BLOCK, {(tx + 2 * ty) % 16, (3 * tx + ty + 7) % 16, ty, tx});
            for (int i = 0; i < 12; ++i)
                p[8 + i] = static_cast<std::uint8_t>((tx * 7 + ty * 11 + i * 5 + i * i) & 0x3F);
            player.parse_packet(p);
        }
    }
}

/// The colour of pixel (x, y) of a 32-bit frame.
inline CDGPlayer::Color rgb_at(const SDL_Surface* frame, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(frame->pixels) +
                      static_cast<std::size_t>(y) * frame->pitch;
    Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    CDGPlayer::Color c;
    SDL_GetRGB(value, frame->format, &c.r, &c.g, &c.b);
    return c;
}

}  // namespace cdg_test
