// SPDX-License-Identifier: GPL-3.0-or-later
#include "cdg/cdg_display.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

constexpr int W = CDGPlayer::CDG_WIDTH;
constexpr int H = CDGPlayer::CDG_HEIGHT;

/// A 32-bit surface whose pixels Qt can show as they are (0xffRRGGBB in native order),
/// copied without blending.
SurfacePtr make_surface(int width, int height) {
    SurfacePtr surface{
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)};
    if (!surface) throw std::runtime_error(std::string("cannot create frame: ") + SDL_GetError());
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    return surface;
}

}  // namespace

CDGDisplay::Size CDGDisplay::target_size(int screen_width, int screen_height) {
    // scale = min(screen_width / 300, screen_height / 216), then the whole parts of
    // 300 x scale and 216 x scale. Computed on integers so that, say, 1280 wide gives
    // exactly 1280 and not 1279 from a rounding error.
    const long long sw = std::max(screen_width, 1);
    const long long sh = std::max(screen_height, 1);
    Size size;
    if (sw * H <= sh * W) {  // the width limits
        size = {static_cast<int>(sw), static_cast<int>(sw * H / W)};
    } else {
        size = {static_cast<int>(sh * W / H), static_cast<int>(sh)};
    }
    size.width = std::max(size.width, 1);
    size.height = std::max(size.height, 1);
    return size;
}

CDGDisplay::CDGDisplay(const AudioClock& clock, std::vector<std::uint8_t> cdg_data,
                       int screen_width, int screen_height)
    : clock_(clock),
      cdg_data_(std::move(cdg_data)),
      screen_width_(screen_width),
      screen_height_(screen_height),
      size_(target_size(screen_width, screen_height)),
      // A trailing partial packet is never executed.
      num_packets_(static_cast<long long>(cdg_data_.size() / CDGPlayer::PACKET_SIZE)) {}

CDGDisplay::TickResult CDGDisplay::tick() {
    TickResult result;
    if (stopped_) return result;  // over until restart()

    if (restart_pending_) {
        cdg_player_.reset();
        last_packet_ = -1;
        result.cleared = true;
        restart_pending_ = false;
    }

    const double clock_ms = clock_.position_ms();
    if (clock_ms < 0) {
        result.next_delay_ms = NO_CLOCK_TICK_MS;
        return result;
    }

    // The packet whose time has come, at 300 packets a second. Compared as a double first
    // so that a clock far past the end cannot overflow the integer.
    const double due_exact = std::floor(clock_ms / 1000.0 * CDGPlayer::PACKETS_PER_SECOND);
    if (due_exact >= static_cast<double>(num_packets_)) {
        // The music has run past the end of the graphics: execute whatever the last ticks
        // left over and draw once more, so the final picture is the whole stream's; from
        // then on there is nothing left to execute or draw.
        if (last_packet_ < num_packets_ - 1) {
            _execute_through(num_packets_ - 1);
            result.drew = _draw();
        }
        result.next_delay_ms = TICK_MS;
        return result;
    }

    const auto due = static_cast<long long>(due_exact);
    if (due > last_packet_) {
        _execute_through(due);
        result.drew = _draw();
    }
    result.next_delay_ms = TICK_MS;
    return result;
}

void CDGDisplay::restart() {
    stopped_ = false;
    restart_pending_ = true;
}

void CDGDisplay::stop() {
    stopped_ = true;
}

bool CDGDisplay::resize(int screen_width, int screen_height) {
    screen_width_ = screen_width;
    screen_height_ = screen_height;
    size_ = target_size(screen_width, screen_height);
    frame_.reset();
    if (last_packet_ < 0) return false;
    return _draw();
}

bool CDGDisplay::set_see_through(bool on) {
    see_through_ = on;
    if (last_packet_ < 0) return false;
    return _draw();
}

void CDGDisplay::_execute_through(long long packet) {
    const std::span<const std::uint8_t> data(cdg_data_);
    for (long long p = last_packet_ + 1; p <= packet; ++p) {
        cdg_player_.parse_packet(data.subspan(static_cast<std::size_t>(p) * CDGPlayer::PACKET_SIZE,
                                              CDGPlayer::PACKET_SIZE));
    }
    last_packet_ = packet;
}

bool CDGDisplay::_draw() {
    try {
        if (!picture_) picture_ = make_surface(W, H);
        if (!frame_) frame_ = make_surface(size_.width, size_.height);
        if (see_through_) {
            cdg_player_.render_see_through_to(picture_.get());
        } else {
            cdg_player_.render_to(picture_.get());
        }
        // Same pixel format on both sides, no blending: SDL scales by nearest neighbour, no
        // smoothing, and copies the alpha bytes as they are.
        if (SDL_BlitScaled(picture_.get(), nullptr, frame_.get(), nullptr) != 0) {
            throw std::runtime_error(std::string("cannot scale frame: ") + SDL_GetError());
        }
        return true;
    } catch (const std::exception& e) {
        std::cout << "Render error: " << e.what() << std::endl;
        return false;
    }
}
