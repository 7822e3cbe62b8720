// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cdg_view.h"

#include <QImage>
#include <iostream>
#include <utility>

#include "app/player_canvas.h"

CDGView::CDGView(PlayerCanvas* canvas, const AudioClock& clock, std::vector<std::uint8_t> cdg_data,
                 QSize screen, QObject* parent)
    : QObject(parent),
      canvas_(canvas),
      display_(clock, std::move(cdg_data), screen.width(), screen.height()) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);  // 33 ms ticks: coarse timers would drift by up to 5 %
    connect(&timer_, &QTimer::timeout, this, [this] {
        const auto late = std::chrono::steady_clock::now() - due_;
        if (late > LATE_TICK) {
            std::cout << "Late lyrics tick: "
                      << std::chrono::duration_cast<std::chrono::milliseconds>(late).count()
                      << " ms" << std::endl;
        }
        render_frame();
    });
}

void CDGView::start() {
    if (canvas_) canvas_->clear();
    render_frame();
}

void CDGView::restart() {
    display_.restart();
    render_frame();
}

void CDGView::stop() {
    display_.stop();
    timer_.stop();
}

void CDGView::set_screen(QSize screen) {
    // The canvas wraps the frame's pixels, which the resize frees: it lets go of them
    // first. While it shows no picture (the card between songs), it is left as it is.
    const bool shown = canvas_ && canvas_->has_image();
    if (shown) canvas_->clear();
    if (display_.resize(screen.width(), screen.height()) && shown) _show_frame();
}

void CDGView::set_see_through(bool on) {
    if (on == display_.see_through()) return;
    // As in set_screen: a picture is shown again only when one was shown.
    const bool shown = canvas_ && canvas_->has_image();
    if (display_.set_see_through(on) && shown) _show_frame();
}

void CDGView::render_frame() {
    const CDGDisplay::TickResult result = display_.tick();
    if (canvas_) {
        if (result.cleared) canvas_->clear();
        if (result.drew) _show_frame();
    }
    if (result.next_delay_ms != CDGDisplay::TickResult::STOP) {
        due_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(result.next_delay_ms);
        timer_.start(result.next_delay_ms);
    }
}

void CDGView::_show_frame() {
    // Wraps the frame's pixels (0xffRRGGBB words) without copying them; the frame surface
    // lives as long as this view and is only rewritten by the next tick or freed by a resize.
    // See-through frames hold 0 words besides: valid premultiplied pixels, which Qt blends
    // fastest.
    SDL_Surface* frame = display_.frame();
    const QImage image(
        static_cast<const uchar*>(frame->pixels), frame->w, frame->h, frame->pitch,
        display_.see_through() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (image.isNull()) {
        std::cout << "Render error: cannot show a " << frame->w << "x" << frame->h << " frame"
                  << std::endl;
    } else {
        canvas_->set_image(image, QPoint(display_.frame_x(), display_.frame_y()));
    }
}
