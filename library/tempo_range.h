// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>

/// The tempos a song can play at, in percent of its own: 75 % to 125 % in steps of 5 %.
namespace tempo_range {
inline constexpr int MIN = 75;
inline constexpr int MAX = 125;
inline constexpr int STEP = 5;
inline constexpr int NORMAL = 100;  ///< the song as recorded

/// `percent` brought onto the range and its steps: the nearest step, ties upwards.
constexpr int clamp_tempo(int percent) {
    const int clamped = std::clamp(percent, MIN, MAX);
    return MIN + (clamped - MIN + STEP / 2) / STEP * STEP;
}
}  // namespace tempo_range
