// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

/// Where things go on the player window's screen around the scaled CD+G picture. All
/// rectangles are in screen pixels.
namespace screen_layout {

/// The scaled CD+G picture, centred on the screen's centre as the display draws it.
QRect picture(QSize screen);

/// The part of the picture that lyrics are drawn in: all but its border (6 pixels left
/// and right, 12 top and bottom of the 300 x 216 picture, scaled), rounded outwards.
QRect picture_inner_area(QSize screen);

/// The "Up next" line's font: Arial bold, at least 1/40 of the screen height tall.
QFont up_next_font(QSize screen);

/// Where a line of `line` pixels goes so that it never covers the lyrics: in the band
/// below the picture when that is tall enough, else in a side band when the line fits
/// its width, else across the bottom of the screen over the picture's lower border.
/// Centred in the room it takes; a line wider than the room is to be elided to
/// up_next_max_width() first.
QRect up_next_area(QSize screen, QSize line);

/// The widest line up_next_area() places across the screen.
int up_next_max_width(QSize screen);

}  // namespace screen_layout
