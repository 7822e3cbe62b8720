// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/even_loudness.h"

#include <algorithm>
#include <cmath>

#include "audio/loudness_gain.h"
#include "library/loudness_cache.h"

void EvenLoudness::set_enabled(bool on) {
    enabled_ = on;
    _apply();
}

void EvenLoudness::song_started(const TrackPtr& track) {
    if (!track) return;
    id_ = std::string(track->id());
    // Clears the factor a break music file may have left behind; otherwise the song would play at
    // that volume.
    volume_ = 1.0;
    cache_.request(track);
    const auto loudness = cache_.loudness(id_);
    measured_ = loudness.has_value();
    even_db_ = loudness ? loudness_gain_db(*loudness) : 0.0;
    _apply();
}

void EvenLoudness::request_file(const std::string& path) {
    cache_.request(LoudnessCache::file_id(path), path);
}

void EvenLoudness::file_started(const std::string& path, double volume) {
    id_ = LoudnessCache::file_id(path);
    volume_ = std::clamp(volume, 0.0, 1.0);
    cache_.request(id_, path);
    const auto loudness = cache_.loudness(id_);
    measured_ = loudness.has_value();
    even_db_ = loudness ? loudness_gain_db(*loudness) : 0.0;
    _apply();
}

void EvenLoudness::set_volume(double volume) {
    // Only the factor changes here; even_db_ stays as found at the file's start.
    volume_ = std::clamp(volume, 0.0, 1.0);
    _apply();
}

void EvenLoudness::_apply() {
    // even_db_ survives switching off, so switching on again restores it without another cache
    // lookup.
    const double even = enabled_ && measured_ ? even_db_ : 0.0;
    // Factors multiply, so their dB add: -3 dB even gain at volume 0.4 gives -3 - 7.96 = -10.96
    // dB, a factor of about 0.283. Zero has no finite logarithm, hence its own branch.
    gain_db_ = volume_ > 0 ? even + 20.0 * std::log10(volume_) : -INFINITY;
    gain_.set_gain(volume_ > 0 ? std::pow(10.0, gain_db_ / 20.0) : 0.0);
    if (follower_) follower_(gain_db_);
}
