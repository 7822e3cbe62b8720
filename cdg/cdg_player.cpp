// SPDX-License-Identifier: GPL-3.0-or-later
#include "cdg/cdg_player.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

// Executes CD+G packets into a picture of 4-bit colour indices and turns that picture into 32-bit
// pixels on request. parse_packet reads the instruction and hands its data bytes to one private
// method, which changes the index buffer, the colour table or the preset colour. The render
// methods only read that state, so a colour table load recolours pixels already drawn at the next
// render. Packets must arrive in stream order, because XOR tiles and scrolls build on what earlier
// packets left behind.
constexpr std::size_t DATA_OFFSET = 4;  // CD+G: bytes 4..19 carry the instruction's 16 data bytes
constexpr int TILE_WIDTH = 6;
constexpr int TILE_HEIGHT = 12;
constexpr int BORDER_WIDTH = 6;
constexpr int BORDER_HEIGHT = 12;

/// A tile row's six pixels as a 4-byte and a 2-byte word: each byte is 0xFF where the pixel
/// takes colour1, in memory order. CD+G: bit 5 (0x20) is the leftmost pixel.
struct TileRowMask {
    std::uint32_t first4;
    std::uint16_t last2;
};

// The shift depends on the byte order so that the 0xFF lands at memory offset j once the word is
// copied out. For j = 1 in a 4-byte word it is 0x0000FF00 on a little-endian machine and
// 0x00FF0000 on a big-endian one.
constexpr std::uint64_t byte_in_word(int j, int word_bytes) {
    const int shift = std::endian::native == std::endian::little ? 8 * j : 8 * (word_bytes - 1 - j);
    return std::uint64_t{0xFF} << shift;
}

// Built at compile time, one entry for each 6-bit tile row. Bits 0x21 (100001) set pixels 0 and 5,
// which on a little-endian machine gives first4 = 0x000000FF and last2 = 0xFF00.
constexpr auto TILE_ROW_MASKS = [] {
    std::array<TileRowMask, 64> masks{};
    for (int bits = 0; bits < 64; ++bits) {
        std::uint64_t first4 = 0, last2 = 0;
        for (int j = 0; j < TILE_WIDTH; ++j) {
            if (!((bits >> (5 - j)) & 1)) continue;
            if (j < 4)
                first4 |= byte_in_word(j, 4);
            else
                last2 |= byte_in_word(j - 4, 2);
        }
        masks[bits] =
            TileRowMask{static_cast<std::uint32_t>(first4), static_cast<std::uint16_t>(last2)};
    }
    return masks;
}();

/// Mathematical modulo: the result is in 0..m-1 for negative a too.
int wrap_index(int a, int m) {
    const int r = a % m;
    return r < 0 ? r + m : r;
}

}  // namespace

CDGPlayer::CDGPlayer(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("CD+G picture size must be positive, got " +
                                    std::to_string(width) + "x" + std::to_string(height));
    }
    // Widened before multiplying, so that large sizes do not overflow int.
    const auto size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    pixels_.assign(size, 0);
    // Must stay the same size as pixels_, since a scroll swaps the two buffers.
    scratch_.assign(size, 0);
}

// scratch_ may keep old contents, because a scroll writes all of it before it becomes the picture.
void CDGPlayer::reset() {
    std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
    color_table_.fill(Color{});
    preset_color_ = 0;
}

void CDGPlayer::parse_packet(std::span<const std::uint8_t> packet) {
    if (packet.size() != PACKET_SIZE) return;
    // The mask drops the top two bits of the byte, so 0xC9 counts as command 9 just as 0x09 does.
    // Packets with another command leave the picture untouched.
    if ((packet[0] & CDG_MASK) != CDG_COMMAND) return;
    const std::uint8_t* data = packet.data() + DATA_OFFSET;
    switch (packet[1] & CDG_MASK) {
        case MEMORY_PRESET:
            _memory_preset(data);
            break;
        case BORDER_PRESET:
            _border_preset(data);
            break;
        case TILE_BLOCK:
            _tile_block(data, false);
            break;
        case TILE_BLOCK_XOR:
            _tile_block(data, true);
            break;
        case SCROLL_PRESET:
            _scroll(data, false);
            break;
        case SCROLL_COPY:
            _scroll(data, true);
            break;
        case LOAD_COLOR_TABLE_LO:
            _load_color_table(data, 0);
            break;
        case LOAD_COLOR_TABLE_HI:
            _load_color_table(data, 8);
            break;
        default:
            break;  // everything else, the transparent colour (28) among it, is not executed
    }
}

void CDGPlayer::_memory_preset(const std::uint8_t* data) {
    // The repeat count in data[1] only guards against damaged packets on a disc; each copy does the
    // same.
    preset_color_ = data[0] & 0x0F;
    // Covers the border area too. One byte per pixel lets memset store the index directly.
    std::memset(pixels_.data(), preset_color_, pixels_.size());
}

bool CDGPlayer::in_border(int x, int y) const {
    return x < BORDER_WIDTH || x >= width_ - BORDER_WIDTH || y < BORDER_HEIGHT ||
           y >= height_ - BORDER_HEIGHT;
}

// Leaves preset_color_ alone, so see-through rendering still keys on the latest Memory Preset.
void CDGPlayer::_border_preset(const std::uint8_t* data) {
    const std::uint8_t colour = data[0] & 0x0F;
    const auto w = static_cast<std::size_t>(width_);
    const auto side = static_cast<std::size_t>(std::min(BORDER_WIDTH, width_));
    // On a picture narrower than 12 pixels the two side strips overlap, which is harmless as both
    // get the same colour. The clamps keep both memset calls inside the row.
    const auto right = static_cast<std::size_t>(std::max(width_ - BORDER_WIDTH, 0));
    for (int y = 0; y < height_; ++y) {
        std::uint8_t* row = pixels_.data() + static_cast<std::size_t>(y) * w;
        if (y < BORDER_HEIGHT || y >= height_ - BORDER_HEIGHT) {
            std::memset(row, colour, w);
        } else {
            std::memset(row, colour, side);
            std::memset(row + right, colour, w - right);
        }
    }
}

void CDGPlayer::_tile_block(const std::uint8_t* data, bool exclusive_or) {
    const std::uint8_t colour0 = data[0] & 0x0F;
    const std::uint8_t colour1 = data[1] & 0x0F;
    const int top = (data[2] & 0x1F) * TILE_HEIGHT;
    const int left = (data[3] & 0x3F) * TILE_WIDTH;
    // The masks allow tile rows up to 31 and tile columns up to 63, but a 300 x 216 picture holds
    // rows 0..17 and columns 0..49. Column 50 gives left = 300 and is dropped here, before a
    // pointer outside the buffer is formed.
    if (top >= height_ || left >= width_) return;
    const int rows = std::min(TILE_HEIGHT, height_ - top);
    const int cols = std::min(TILE_WIDTH, width_ - left);
    const auto stride = static_cast<std::size_t>(width_);
    std::uint8_t* p = pixels_.data() + static_cast<std::size_t>(top) * stride + left;
    const std::uint8_t* bits = data + 4;

    // The word path below writes six bytes per row, so a tile cut off at the right edge must not
    // reach it.
    if (cols < TILE_WIDTH) {
        // Only on pictures whose width is not a whole number of tiles: pixel by pixel.
        for (int i = 0; i < rows; ++i, p += stride) {
            for (int j = 0; j < cols; ++j) {
                const std::uint8_t value = ((bits[i] >> (5 - j)) & 1) ? colour1 : colour0;
                // XOR of two 4-bit values stays within 0..15, which keeps the index range intact.
                p[j] = exclusive_or ? static_cast<std::uint8_t>(p[j] ^ value) : value;
            }
        }
        return;
    }
    // Every byte of c0 is colour0; flipping the masked bytes by (colour0 ^ colour1) gives colour1.
    const std::uint32_t c0 = 0x01010101U * colour0;
    // With colour0 = 3 and colour1 = 5 each flip byte is 6: masked bytes become 3 ^ 6 = 5, the
    // others stay 3.
    const std::uint32_t flip = 0x01010101U * static_cast<std::uint8_t>(colour0 ^ colour1);
    for (int i = 0; i < rows; ++i, p += stride) {
        const TileRowMask& mask = TILE_ROW_MASKS[bits[i] & 0x3F];
        auto first4 = static_cast<std::uint32_t>(c0 ^ (flip & mask.first4));
        auto last2 = static_cast<std::uint16_t>(c0 ^ (flip & mask.last2));
        if (exclusive_or) {
            std::uint32_t old4;
            std::uint16_t old2;
            // memcpy because p has no guaranteed alignment for 4-byte access: tiles start at
            // multiples of 6.
            std::memcpy(&old4, p, 4);
            std::memcpy(&old2, p + 4, 2);
            first4 ^= old4;
            last2 = static_cast<std::uint16_t>(last2 ^ old2);
        }
        std::memcpy(p, &first4, 4);
        std::memcpy(p + 4, &last2, 2);
    }
}

void CDGPlayer::_scroll(const std::uint8_t* data, bool wrap) {
    const std::uint8_t colour = data[0] & 0x0F;
    // 1 moves the picture right, 2 left; 0 and 3 give no horizontal movement. The vertical code
    // works alike, with 1 down and 2 up.
    const int h = (data[1] & 0x30) >> 4;
    const int v = (data[2] & 0x30) >> 4;
    // Coarse scrolling only: one tile width or height; the fine offsets (data[1] & 7, data[2] & 15)
    // are not used.
    const int dx = h == 1 ? TILE_WIDTH : h == 2 ? -TILE_WIDTH : 0;
    const int dy = v == 1 ? TILE_HEIGHT : v == 2 ? -TILE_HEIGHT : 0;
    // Without movement no strip is uncovered, so the colour is not used either.
    if (dx == 0 && dy == 0) return;

    // New pixel (x, y) comes from old (x - dx, y - dy); the uncovered strip gets the colour or,
    // when wrapping, the strip pushed out at the opposite edge. Built in scratch_ so only old
    // pixels are read.
    const auto w = static_cast<std::size_t>(width_);
    // Clamped so that on a picture narrower than a tile the whole row is filled and w - shift
    // stays at 0 or above.
    const auto shift = static_cast<std::size_t>(std::min(std::abs(dx), width_));
    // A left scroll becomes a right rotation: dx = -6 at width 300 gives 294, so old pixels 0..5
    // land at 294..299 and old 6..299 move to 0..293.
    const auto wrap_shift = static_cast<std::size_t>(wrap_index(dx, width_));
    for (int y = 0; y < height_; ++y) {
        std::uint8_t* dst = scratch_.data() + static_cast<std::size_t>(y) * w;
        int source_y = y - dy;
        // Scrolling down by 12, new row 0 asks for old row -12: it is filled with the colour or,
        // when wrapping, taken from row 204.
        if (source_y < 0 || source_y >= height_) {
            if (!wrap) {
                std::memset(dst, colour, w);
                continue;
            }
            source_y = wrap_index(source_y, height_);
        }
        const std::uint8_t* src = pixels_.data() + static_cast<std::size_t>(source_y) * w;
        if (wrap) {
            std::memcpy(dst + wrap_shift, src, w - wrap_shift);
            std::memcpy(dst, src + (w - wrap_shift), wrap_shift);
        } else if (dx >= 0) {
            std::memset(dst, colour, shift);
            std::memcpy(dst + shift, src, w - shift);
        } else {
            std::memcpy(dst, src + shift, w - shift);
            std::memset(dst + (w - shift), colour, shift);
        }
    }
    // Valid only because the loop has written every byte of scratch_; the old picture becomes the
    // next scratch buffer.
    pixels_.swap(scratch_);
}

void CDGPlayer::_load_color_table(const std::uint8_t* data, int first) {
    for (int i = 0; i < 8; ++i) {
        // CD+G: 12 bits of 4-bit red, green, blue spread over the low six bits of two bytes.
        const int value = (data[2 * i] & 0x3F) * 64 + (data[2 * i + 1] & 0x3F);
        // 17 maps 0..15 evenly onto 0..255. Data bytes 0x2A and 0x15 give value 0xA95, hence red
        // 170, green 153, blue 85.
        const auto scale = [](int channel) { return static_cast<std::uint8_t>(channel * 17); };
        color_table_[first + i] =
            Color{scale((value >> 8) & 0x0F), scale((value >> 4) & 0x0F), scale(value & 0x0F)};
    }
}

SurfacePtr CDGPlayer::get_surface() const {
    SurfacePtr surface{
        SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_XRGB8888)};
    if (!surface)
        throw std::runtime_error(std::string("cannot create CD+G frame: ") + SDL_GetError());
    // If this throws, the SurfacePtr frees the new surface.
    render_to(surface.get());
    return surface;
}

void CDGPlayer::render_to(SDL_Surface* surface) const {
    _check_surface(surface);
    // Colours are converted once per table entry rather than once per pixel. On a format with
    // alpha, SDL_MapRGB sets it fully opaque, so an ARGB8888 surface works here as well.
    std::array<std::uint32_t, 16> lookup{};
    for (std::size_t i = 0; i < lookup.size(); ++i) {
        const Color& c = color_table_[i];
        lookup[i] = SDL_MapRGB(surface->format, c.r, c.g, c.b);
    }
    const bool must_lock = SDL_MUSTLOCK(surface);
    if (must_lock && SDL_LockSurface(surface) != 0) {
        throw std::runtime_error(std::string("CD+G frame: cannot lock surface: ") + SDL_GetError());
    }
    const auto w = static_cast<std::size_t>(width_);
    auto* base = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* src = pixels_.data() + static_cast<std::size_t>(y) * w;
        // pitch counts bytes and can exceed width x 4, so the row offset is added to a byte
        // pointer before the cast.
        auto* dst =
            reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(y) * surface->pitch);
        for (std::size_t x = 0; x < w; ++x) dst[x] = lookup[src[x] & 0x0F];
    }
    if (must_lock) SDL_UnlockSurface(surface);
}

// The null test must come first, as the next one dereferences the surface. The 4-byte requirement
// matters because the renderers write whole 32-bit words; the exact pixel format is not checked.
void CDGPlayer::_check_surface(const SDL_Surface* surface) const {
    if (surface == nullptr) throw std::invalid_argument("CD+G frame: no surface");
    if (surface->w != width_ || surface->h != height_ || surface->format->BytesPerPixel != 4) {
        throw std::invalid_argument("CD+G frame: surface must be " + std::to_string(width_) + "x" +
                                    std::to_string(height_) + " with 4 bytes per pixel");
    }
}

void CDGPlayer::render_see_through_to(SDL_Surface* surface) const {
    _check_surface(surface);
    // The mask costs nothing per pixel beyond render_to's look-up: the preset colour's
    // entry is the see-through word, and the border rows and columns are filled apart.
    std::array<std::uint32_t, 16> lookup{};
    for (std::size_t i = 0; i < lookup.size(); ++i) {
        const Color& c = color_table_[i];
        lookup[i] = SDL_MapRGBA(surface->format, c.r, c.g, c.b, 0xFF);
    }
    // Must follow the loop, which would otherwise overwrite the entry. It works by index, not by
    // colour: another index with the same RGB value stays opaque.
    lookup[preset_color_] = 0;
    const bool must_lock = SDL_MUSTLOCK(surface);
    if (must_lock && SDL_LockSurface(surface) != 0) {
        throw std::runtime_error(std::string("CD+G frame: cannot lock surface: ") + SDL_GetError());
    }
    const auto w = static_cast<std::size_t>(width_);
    const auto side = static_cast<std::size_t>(std::min(BORDER_WIDTH, width_));
    const auto right = static_cast<std::size_t>(std::max(width_ - BORDER_WIDTH, 0));
    auto* base = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < height_; ++y) {
        auto* dst =
            reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(y) * surface->pitch);
        // Border pixels are cleared whatever index they hold. At 300 x 216 only columns 6..293 of
        // rows 12..203 go through the look-up.
        if (y < BORDER_HEIGHT || y >= height_ - BORDER_HEIGHT) {
            std::fill(dst, dst + w, std::uint32_t{0});
            continue;
        }
        const std::uint8_t* src = pixels_.data() + static_cast<std::size_t>(y) * w;
        std::fill(dst, dst + side, std::uint32_t{0});
        // On pictures narrower than 12 pixels side exceeds right, the loop does not run and the
        // two fills cover the row.
        for (std::size_t x = side; x < right; ++x) dst[x] = lookup[src[x] & 0x0F];
        std::fill(dst + right, dst + w, std::uint32_t{0});
    }
    if (must_lock) SDL_UnlockSurface(surface);
}
