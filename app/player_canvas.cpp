// SPDX-License-Identifier: GPL-3.0-or-later
#include "player_canvas.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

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
    has_image_ = false;
    image_ = QImage();
    update();
}

void PlayerCanvas::set_image(const QImage& image, QPoint top_left) {
    image_ = image;
    image_position_ = top_left;
    has_image_ = true;
    update(QRect(top_left, image.size()));
}

void PlayerCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::black);
    if (has_image_) painter.drawImage(image_position_, image_);
    for (const auto& item : texts_) {
        painter.setFont(item.font);
        painter.setPen(item.color);
        // The text's bounding box, centred on the item's point.
        QRect box = QFontMetrics(item.font).boundingRect(QRect(), Qt::AlignCenter, item.text);
        box.moveCenter(item.center);
        painter.drawText(box, Qt::AlignCenter, item.text);
    }
}
