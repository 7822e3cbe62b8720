// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "library/track.h"

/// How long each track plays, measured on a worker thread of its own (reading a ZIP on a
/// slow disk must not hold up the web server) and remembered per track id for the life of
/// the object. Kept in memory only. Thread-safe.
class TrackDurations {
  public:
    /// The duration of one track, or nothing when it cannot be told.
    using Measure = std::function<std::optional<std::chrono::milliseconds>(const Track&)>;

    /// By default a track is measured by measure_track_duration on its fullPath. Tests
    /// give their own measure.
    explicit TrackDurations(Measure measure = {});
    /// Waits for a measurement under way; the rest of the requests are dropped.
    ~TrackDurations();
    TrackDurations(const TrackDurations&) = delete;
    TrackDurations& operator=(const TrackDurations&) = delete;

    /// Has the track measured unless it is known or waiting already; returns at once.
    void request(const TrackPtr& track);
    /// The track's duration once measured; nothing before that or when it could not be.
    std::optional<std::chrono::milliseconds> duration(const std::string& track_id) const;
    /// Waits until no request is waiting or being measured, for at most `limit`; whether
    /// that happened.
    bool wait_idle(std::chrono::milliseconds limit) const;

  private:
    void _run();

    Measure measure_;
    mutable std::mutex lock_;
    std::condition_variable work_;          // a request came, or the object is going
    mutable std::condition_variable idle_;  // the last request was measured
    /// Measured tracks; nothing for those that could not be measured, so they are not read
    /// again and again.
    std::unordered_map<std::string, std::optional<std::chrono::milliseconds>> known_;  // lock_
    std::deque<TrackPtr> waiting_;               // guarded by lock_; oldest first
    std::unordered_set<std::string> requested_;  // guarded by lock_; ids waiting or measured now
    bool stopping_ = false;                      // guarded by lock_
    std::thread worker_;                         // started last, in the constructor
};
