// SPDX-License-Identifier: GPL-3.0-or-later
#include "cdg/song_clock.h"

#include <algorithm>
#include <utility>

// Computes the heard position afresh from both readings and the speed; written 100, delay 200,
// speed 1.2 gives -140, raised to 0.
double heard_position_ms(double written_ms, double output_delay_ms, double speed) {
    if (written_ms < 0) return written_ms;
    return std::max(written_ms - output_delay_ms * speed, 0.0);
}

SongClock::SongClock(Reading written_ms, Reading output_delay_ms)
    : written_ms_(std::move(written_ms)), output_delay_ms_(std::move(output_delay_ms)) {}

double SongClock::position_ms() const {
    const double delay = output_delay_ms_ ? output_delay_ms_() : 0.0;
    // Unlike the delay, written_ms_ must be set: calling an empty std::function throws.
    return heard_position_ms(written_ms_(), delay, speed_);
}
