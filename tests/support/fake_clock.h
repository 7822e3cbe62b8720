// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cdg/audio_clock.h"

/// A music clock the test sets by hand: position_ms() is `ms`, in milliseconds, negative
/// while nothing plays. Every test states where it starts.
struct FakeClock : AudioClock {
    explicit FakeClock(double start_ms) : ms(start_ms) {}
    double position_ms() const override { return ms; }
    double ms;
};
