// SPDX-License-Identifier: GPL-3.0-or-later
#include "cdg/display_clock.h"

#include <algorithm>

// Takes the lyrics delay off the heard position at each reading; display_clock() clamps for
// itself, so direct callers get the same bounds.
std::chrono::milliseconds clamp_lyrics_delay(std::chrono::milliseconds delay) {
    return std::clamp(delay, LYRICS_DELAY_MIN, LYRICS_DELAY_MAX);
}

ClockMs display_clock(ClockMs heard, std::chrono::milliseconds lyrics_delay, double speed) {
    if (heard < ClockMs::zero()) return heard;
    // A negative delay moves the display ahead: heard 1000, delay -500, speed 1.2 gives 1600.
    return std::max(heard - ClockMs(clamp_lyrics_delay(lyrics_delay)) * speed, ClockMs::zero());
}

void DisplayClock::set_lyrics_delay(std::chrono::milliseconds delay) {
    lyrics_delay_ = clamp_lyrics_delay(delay);
}

double DisplayClock::position_ms() const {
    return display_clock(ClockMs{song_.position_ms()}, lyrics_delay_, speed_ ? speed_() : 1.0)
        .count();
}
