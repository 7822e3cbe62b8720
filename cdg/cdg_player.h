// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <SDL2/SDL_surface.h>

/// Frees an SDL surface; lets unique_ptr own one.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Executes a CD+G subcode graphics stream packet by packet and keeps the picture:
/// width x height 4-bit colour indices and a 16-entry colour table. Knows nothing of time.
class CDGPlayer {
  public:
    static constexpr int CDG_COMMAND = 9;
    static constexpr int CDG_MASK = 0x3F;
    static constexpr int MEMORY_PRESET = 1;
    static constexpr int BORDER_PRESET = 2;
    static constexpr int TILE_BLOCK = 6;
    static constexpr int SCROLL_PRESET = 20;
    static constexpr int SCROLL_COPY = 24;
    static constexpr int LOAD_COLOR_TABLE_LO = 30;
    static constexpr int LOAD_COLOR_TABLE_HI = 31;
    static constexpr int TILE_BLOCK_XOR = 38;
    static constexpr int CDG_WIDTH = 300;
    static constexpr int CDG_HEIGHT = 216;
    static constexpr std::size_t PACKET_SIZE = 24;
    static constexpr int PACKETS_PER_SECOND = 300;

    struct Color {
        std::uint8_t r = 0, g = 0, b = 0;
        bool operator==(const Color&) const = default;
    };

    /// A blank picture (all indices 0) with an all-black colour table.
    /// Throws std::invalid_argument unless both sizes are positive.
    CDGPlayer(int width = CDG_WIDTH, int height = CDG_HEIGHT);

    /// Executes one packet; anything but exactly PACKET_SIZE bytes is ignored.
    void parse_packet(std::span<const std::uint8_t> packet);
    /// The picture as a new width x height SDL_PIXELFORMAT_XRGB8888 surface.
    /// Throws std::runtime_error when SDL cannot create the surface.
    SurfacePtr get_surface() const;
    /// Writes the picture into an existing XRGB8888 surface of the same size.
    /// Throws std::invalid_argument for a null surface, another size or a pixel
    /// size other than 4 bytes, std::runtime_error when the surface cannot be locked.
    void render_to(SDL_Surface* surface) const;
    /// As render_to, into an ARGB8888 surface of the same size, with the see-through pixels
    /// 0x00000000 (no colour, no alpha; the same in straight and premultiplied alpha) and
    /// every other pixel its colour with alpha 0xFF: a picture laid behind shows through
    /// the colour the screen was last cleared to (preset_color()) and the border area.
    /// Throws as render_to.
    void render_see_through_to(SDL_Surface* surface) const;
    /// Back to the state after construction: all indices 0, all colours black.
    void reset();

    int width() const { return width_; }
    int height() const { return height_; }
    /// Colour index at column x, row y.
    std::uint8_t pixel(int x, int y) const {
        return pixels_[static_cast<std::size_t>(y) * width_ + x];
    }
    const std::array<Color, 16>& color_table() const { return color_table_; }
    /// The colour index of the latest Memory Preset (the colour the screen was cleared
    /// to); 0 before any.
    std::uint8_t preset_color() const { return preset_color_; }
    /// Whether (x, y) lies in the border area: the 6-pixel columns at the left and right
    /// and the 12-pixel rows at the top and bottom that Border Preset paints.
    bool in_border(int x, int y) const;

  private:
    void _memory_preset(const std::uint8_t* data);
    void _border_preset(const std::uint8_t* data);
    void _tile_block(const std::uint8_t* data, bool exclusive_or);
    void _scroll(const std::uint8_t* data, bool wrap);
    void _load_color_table(const std::uint8_t* data, int first);
    /// Checks the surface render_to and render_see_through_to take.
    void _check_surface(const SDL_Surface* surface) const;

    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;   // row-major, height_ rows of width_ indices, each 0..15
    std::vector<std::uint8_t> scratch_;  // same size; a scroll builds the new picture here
    std::array<Color, 16> color_table_{};
    std::uint8_t preset_color_ = 0;
};
