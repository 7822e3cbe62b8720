// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/player_canvas.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

// Keeps what the canvas shows as stored state and paints it on request. The setters only store
// their item and call update(), which schedules a repaint, so paintEvent is the one place that
// draws. It goes from the bottom up: black or background, image, texts, join code. text_box serves
// both the drawing and JoinCode::area(), so a measured block matches what is painted.
QRect PlayerCanvas::JoinCode::area() const {
    QRect all = code_area();
    for (const auto& caption : captions) all |= text_box(caption);
    return all;
}

void PlayerCanvas::JoinCode::move_by(QPoint offset) {
    top_left += offset;
    // Caption centres are canvas coordinates, not offsets from top_left, so they have to move
    // along with the code.
    for (auto& caption : captions) caption.center += offset;
}

QRect PlayerCanvas::text_box(const TextItem& item) {
    QRect box = QFontMetrics(item.font).boundingRect(QRect(), Qt::AlignCenter, item.text);
    box.moveCenter(item.center);
    return box;
}

PlayerCanvas::PlayerCanvas(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);  // paintEvent covers every pixel
    setFocusPolicy(Qt::NoFocus);            // keys belong to the player window
}

void PlayerCanvas::add_text(const QString& text, const QFont& font, const QColor& color,
                            QPoint center) {
    texts_.push_back({text, font, color, center});
    update();
}

void PlayerCanvas::clear() {
    texts_.clear();
    join_code_.reset();
    has_image_ = false;
    // Resetting the flag alone would keep a reference to pixels the image may only wrap.
    image_ = QImage();
    update();
}

void PlayerCanvas::set_image(const QImage& image, QPoint top_left) {
    image_ = image;
    image_position_ = top_left;
    has_image_ = true;
    // Repaints the new image's rectangle only. A caller whose image moves or shrinks needs a full
    // update() as well, as show_video_frame does.
    update(QRect(top_left, image.size()));
}

void PlayerCanvas::set_join_code(JoinCode code) {
    join_code_ = std::move(code);
    update();
}

void PlayerCanvas::set_background(const QImage& picture) {
    background_ = picture;
    update();
}

void PlayerCanvas::clear_background() {
    if (background_.isNull()) return;
    background_ = QImage();
    update();
}

void PlayerCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (has_background()) {
        // The background, then the image over it where it is not see-through.
        const QRect under(QPoint(0, 0), background_.size());
        // For example, a 640x480 background in an 800x600 repaint leaves a strip 160 wide on the
        // right and one 120 high below to fill.
        for (const QRect& rest : QRegion(event->rect()).subtracted(under)) {
            painter.fillRect(rest, Qt::black);
        }
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // The background starts at (0, 0), so the repainted rectangle is also the matching part of
        // the picture.
        painter.drawImage(event->rect().topLeft(), background_, event->rect());
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (has_image_) painter.drawImage(image_position_, image_);
    } else if (has_image_) {
        // A video frame covers most of the canvas at 25 to 60 frames a second: only the
        // rest is cleared, and the frame is copied as it is (it has no transparency).
        const QRect picture(image_position_, image_.size());
        for (const QRect& rest : QRegion(event->rect()).subtracted(picture)) {
            painter.fillRect(rest, Qt::black);
        }
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(image_position_, image_);
        // The texts below blend their soft edges into the picture, which needs the default mode
        // back.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else {
        painter.fillRect(event->rect(), Qt::black);
    }
    const auto draw_text = [&painter](const TextItem& item) {
        painter.setFont(item.font);
        painter.setPen(item.color);
        painter.drawText(text_box(item), Qt::AlignCenter, item.text);
    };
    for (const auto& item : texts_) draw_text(item);
    if (join_code_) {
        painter.drawImage(join_code_->top_left, join_code_->code);
        for (const auto& caption : join_code_->captions) draw_text(caption);
    }
}
