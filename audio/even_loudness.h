// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "library/track.h"

class LoudnessCache;
class LoudnessGain;

/// "Even out loudness": picks the output gain for what starts playing, a song or a break
/// music file, from its measured loudness (LoudnessCache, loudness_gain_db), and asks for
/// a measurement of what is not known yet; that plays at 0 dB, and keeps its gain until
/// the next start so that the level never jumps within a song. Break music is further
/// brought to its volume. Main thread.
class EvenLoudness {
  public:
    /// Where the gain goes besides `gain`, in dB: the video engine's sound, which does not
    /// go through the audio output.
    using Follower = std::function<void(double db)>;

    /// Both must outlive this object.
    EvenLoudness(LoudnessCache& cache, LoudnessGain& gain, Follower follower = {})
        : cache_(cache), gain_(gain), follower_(std::move(follower)) {}

    /// On: the gain evens loudness out; off: songs play as they are (break music still at
    /// its volume). Takes effect at once on what plays.
    void set_enabled(bool on);
    bool enabled() const { return enabled_; }

    /// A song starts (also again, by Restart).
    void song_started(const TrackPtr& track);
    /// Has a file that is not a library track (break music) measured ahead.
    void request_file(const std::string& path);
    /// A break music file starts, at `volume` (0 to 1, a factor on its even level).
    void file_started(const std::string& path, double volume);
    /// The break music's volume changed while its file plays.
    void set_volume(double volume);

    /// The gain applied to what plays now, in dB; negative infinity for silence.
    double gain_db() const { return gain_db_; }

  private:
    void _apply();

    LoudnessCache& cache_;
    LoudnessGain& gain_;
    Follower follower_;
    bool enabled_ = true;
    std::string id_;         ///< what plays now, by its id in the cache; empty: nothing
    bool measured_ = false;  ///< its loudness was known when it started
    double even_db_ = 0;     ///< its gain to the target, as known when it started
    double volume_ = 1.0;    ///< factor on top: 1 for songs
    double gain_db_ = 0;
};
