// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen_layout.h"

#include <algorithm>
#include <cmath>

#include "cdg/cdg_display.h"
#include "cdg/cdg_player.h"

namespace screen_layout {

namespace {

// CD+G: the picture is 300 x 216 with a border of 6 columns left and right and 12 rows
// top and bottom that the tiles never draw in.
constexpr double BORDER_X = 6;
constexpr double BORDER_Y = 12;
constexpr int MARGIN = 10;  // between the line and the edge of its room

}  // namespace

QRect picture(QSize screen) {
    const CDGDisplay::Size size = CDGDisplay::target_size(screen.width(), screen.height());
    // As CDGDisplay::frame_x() and frame_y() place it.
    return QRect(screen.width() / 2 - size.width / 2, screen.height() / 2 - size.height / 2,
                 size.width, size.height);
}

QRect picture_inner_area(QSize screen) {
    const QRect frame = picture(screen);
    const double scale_x = frame.width() / double(CDGPlayer::CDG_WIDTH);
    const double scale_y = frame.height() / double(CDGPlayer::CDG_HEIGHT);
    const int left = frame.x() + static_cast<int>(std::floor(BORDER_X * scale_x));
    const int top = frame.y() + static_cast<int>(std::floor(BORDER_Y * scale_y));
    const int right =
        frame.x() + static_cast<int>(std::ceil((CDGPlayer::CDG_WIDTH - BORDER_X) * scale_x));
    const int bottom =
        frame.y() + static_cast<int>(std::ceil((CDGPlayer::CDG_HEIGHT - BORDER_Y) * scale_y));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QFont up_next_font(QSize screen) {
    QFont font("Arial");
    font.setBold(true);
    // Readable across a room: at least 1/40 of the screen height.
    font.setPixelSize(std::max(1, (screen.height() + 39) / 40));
    return font;
}

int up_next_max_width(QSize screen) {
    return std::max(1, screen.width() - 2 * MARGIN);
}

QRect up_next_area(QSize screen, QSize line) {
    const QRect frame = picture(screen);
    const int below = screen.height() - (frame.y() + frame.height());
    QRect area(QPoint(0, 0), line);
    if (below >= line.height()) {
        // Letterboxed (5:4, 4:3): the band under the picture.
        area.moveCenter(QPoint(screen.width() / 2, frame.y() + frame.height() + below / 2));
        return area;
    }
    const int side = frame.x();
    if (side - 2 * MARGIN >= line.width()) {
        // Pillarboxed with room enough: low in the right-hand band.
        area.moveCenter(QPoint(frame.x() + frame.width() + side / 2,
                               screen.height() - MARGIN - line.height() / 2));
        return area;
    }
    // No band holds the line: across the bottom, over the picture's lower border only.
    const int border_top = picture_inner_area(screen).bottom() + 1;
    area.moveCenter(QPoint(screen.width() / 2, (border_top + screen.height()) / 2));
    if (area.top() < border_top) area.moveTop(border_top);
    return area;
}

}  // namespace screen_layout
