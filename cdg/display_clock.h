// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>

#include "cdg/audio_clock.h"

/// Milliseconds as the audio clocks count them: fractional, negative for "no music playing".
using ClockMs = std::chrono::duration<double, std::milli>;

/// Bounds of the "Lyrics delay" setting: positive when the sound reaches the room later than
/// the picture (a TV's or a wireless speaker's own delay), negative when earlier.
inline constexpr std::chrono::milliseconds LYRICS_DELAY_MIN{-500};
inline constexpr std::chrono::milliseconds LYRICS_DELAY_MAX{1000};

/// The lyrics delay brought into LYRICS_DELAY_MIN..LYRICS_DELAY_MAX.
std::chrono::milliseconds clamp_lyrics_delay(std::chrono::milliseconds delay);

/// The time the lyrics display shows: the music position less the delay the audio effects
/// add after the mixer (`effect_latency`) and less the lyrics delay (clamped as above).
/// While music plays (position 0 or more) the result is never below 0, so the first moments
/// of a song do not read as "no music playing"; a negative position is returned unchanged.
/// With no effect latency and no lyrics delay it is the music position itself.
ClockMs display_clock(ClockMs music_position, ClockMs effect_latency,
                      std::chrono::milliseconds lyrics_delay);

/// The clock a CD+G display reads: display_clock() over the music's own clock, with the
/// effect latency asked for at each reading and a lyrics delay that can change at any time,
/// taking effect at the next reading. Main thread, like the display that reads it.
class DisplayClock : public AudioClock {
  public:
    /// `music` must outlive this clock. `effect_latency_ms` (may be empty: no effect)
    /// returns the current latency of the audio effects in milliseconds.
    DisplayClock(const AudioClock& music, std::function<double()> effect_latency_ms);

    /// Sets the lyrics delay, clamped to LYRICS_DELAY_MIN..LYRICS_DELAY_MAX.
    void set_lyrics_delay(std::chrono::milliseconds delay);
    std::chrono::milliseconds lyrics_delay() const { return lyrics_delay_; }

    double position_ms() const override;

  private:
    const AudioClock& music_;
    std::function<double()> effect_latency_ms_;
    std::chrono::milliseconds lyrics_delay_{0};
};
