// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <utility>

#include "cdg/audio_clock.h"

/// Milliseconds as the audio clocks count them: fractional, negative for "no music playing".
using ClockMs = std::chrono::duration<double, std::milli>;

/// Bounds of the "Lyrics delay" setting: positive when the sound reaches the room later than
/// the picture (a TV's or a wireless speaker's own delay), negative when earlier.
inline constexpr std::chrono::milliseconds LYRICS_DELAY_MIN{-500};
inline constexpr std::chrono::milliseconds LYRICS_DELAY_MAX{1000};

/// The lyrics delay brought into LYRICS_DELAY_MIN..LYRICS_DELAY_MAX.
std::chrono::milliseconds clamp_lyrics_delay(std::chrono::milliseconds delay);

/// The time the lyrics display shows: the position heard (a SongClock's, which has the
/// output's delay counted already) less the lyrics delay (clamped as above), a delay in
/// real time and so `speed` times as much song time (media milliseconds per real
/// millisecond: at 120 % a delay of 200 ms is 240 ms of the song). While music
/// plays (position 0 or more) the result is never below 0, so the first moments of a song
/// do not read as "no music playing"; a negative position is returned unchanged. With no
/// lyrics delay it is the position heard itself.
ClockMs display_clock(ClockMs heard, std::chrono::milliseconds lyrics_delay, double speed = 1.0);

/// The clock a CD+G display reads: display_clock() over the song's clock, with a lyrics
/// delay that can change at any time, taking effect at the next reading. Main thread, like
/// the display that reads it.
class DisplayClock : public AudioClock {
  public:
    /// `song` (the position heard) must outlive this clock; `speed` is read at each reading
    /// (the song clock's speed; empty: 1).
    explicit DisplayClock(const AudioClock& song, std::function<double()> speed = {})
        : song_(song), speed_(std::move(speed)) {}

    /// Sets the lyrics delay, clamped to LYRICS_DELAY_MIN..LYRICS_DELAY_MAX.
    void set_lyrics_delay(std::chrono::milliseconds delay);
    std::chrono::milliseconds lyrics_delay() const { return lyrics_delay_; }

    double position_ms() const override;

  private:
    const AudioClock& song_;
    std::function<double()> speed_;
    std::chrono::milliseconds lyrics_delay_{0};
};
