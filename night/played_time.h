// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// How long a song has played in real time, pauses left out, from readings of its song
/// clock (song time, which stands still while paused): each stretch of song time counts at
/// the tempo it played at, so a minute of the song is 75 s at 80 % and 50 s at 120 %. Fed
/// by whoever watches the song (the history); not thread-safe.
class PlayedTime {
  public:
    static constexpr int OWN_TEMPO = 100;

    /// The song clock reads `heard_ms`: the song time since the last reading counts at the
    /// tempo it played at. A reading behind the last one adds nothing.
    void heard(double heard_ms);
    /// The tempo changes to `tempo` percent when the clock reads `heard_ms`: what played
    /// before counts at the old tempo, what plays after at the new.
    void set_tempo(double heard_ms, int tempo);
    /// The song starts over from its beginning (its clock from 0), at the tempo it had.
    void restart() { counted_to_ms_ = 0; }

    /// Real milliseconds played so far.
    double real_ms() const { return real_ms_; }
    int tempo() const { return tempo_; }

  private:
    double real_ms_ = 0;
    double counted_to_ms_ = 0;  ///< song time up to which real_ms_ counts, in this start
    int tempo_ = OWN_TEMPO;     ///< percent
};
