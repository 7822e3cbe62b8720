// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "cdg/audio_clock.h"

/// The position heard of a song, in milliseconds of the song (media time): the position
/// written to the sound output less what is still on its way to the speakers, the output's
/// delay (in real milliseconds) times the playback speed (media milliseconds per real
/// millisecond): written - delay x speed. A negative written position (nothing plays) is
/// returned as it is; while music plays the result is never below 0, so the first moments
/// of a song do not read as "nothing plays".
double heard_position_ms(double written_ms, double output_delay_ms, double speed);

/// A song's one clock: what the lyrics, the singers' page, the history and the end of a
/// song all read. Reads the written position and the output's delay at each reading (both
/// may change at any time: a new song, another key), and applies heard_position_ms() at the
/// current speed. Read on the thread that owns its readings.
class SongClock : public AudioClock {
  public:
    using Reading = std::function<double()>;

    /// `written_ms` and `output_delay_ms` are read at each position_ms(); an empty
    /// `output_delay_ms` counts as no delay.
    SongClock(Reading written_ms, Reading output_delay_ms);

    /// Media milliseconds per real millisecond: 1 plays the song at its own tempo.
    void set_speed(double speed) { speed_ = speed; }
    double speed() const { return speed_; }

    double position_ms() const override;

  private:
    Reading written_ms_;
    Reading output_delay_ms_;
    double speed_ = 1.0;
};
