// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>
#include <optional>

#include "app/player_canvas.h"

/// The join code as the big screen shows it: the QR code of the singer page's address with
/// "Scan to add your song" above it and the address below, sized for the room to read. One
/// place for the player window's card and stop screen and the idle screen before a song.
namespace join_code {

/// The code and its lines laid out for a screen of `screen` pixels, with the block's top
/// left at (0, 0); none for an empty address (or one that cannot be encoded).
std::optional<PlayerCanvas::JoinCode> block(const QString& address, QSize screen);

/// Clears `canvas` and draws the screen of no song: `title` at the top (empty: none) and
/// `code`, if any, in the middle; screen readers get the same lines.
void draw_screen(PlayerCanvas& canvas, const QString& title,
                 std::optional<PlayerCanvas::JoinCode> code, QSize screen);

}  // namespace join_code
