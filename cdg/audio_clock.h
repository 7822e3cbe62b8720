// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// The play position of the music stream, as the CD+G display reads it.
class AudioClock {
  public:
    virtual ~AudioClock() = default;
    /// Milliseconds since the latest start of the music; stands still while paused;
    /// negative while nothing plays (never started, stopped, or played to the end).
    virtual double position_ms() const = 0;
};
