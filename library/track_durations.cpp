// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/track_durations.h"

#include "library/track_duration.h"

// Measures tracks one at a time on a worker thread. request() queues a track and wakes the worker,
// which measures it with the lock released and stores the result under its id for duration() to
// find. The thread starts only after measure_ is set, since it reads that without locking.
TrackDurations::TrackDurations(Measure measure) : measure_(std::move(measure)) {
    if (!measure_) {
        measure_ = [](const Track& track) {
            return measure_track_duration(std::string(track.fullPath()));
        };
    }
    worker_ = std::thread([this] { _run(); });
}

TrackDurations::~TrackDurations() {
    {
        std::lock_guard guard(lock_);
        // Set under the lock, so the worker cannot miss the wake-up between testing its condition
        // and going to sleep.
        stopping_ = true;
    }
    work_.notify_all();
    worker_.join();
}

void TrackDurations::request(const TrackPtr& track) {
    if (!track) return;
    {
        std::lock_guard guard(lock_);
        std::string id(track->id());
        // A failed measurement is in known_ too, with an empty value, so it is not queued again.
        if (known_.contains(id) || !requested_.insert(id).second) return;
        waiting_.push_back(track);
    }
    work_.notify_one();
}

std::optional<std::chrono::milliseconds> TrackDurations::duration(
    const std::string& track_id) const {
    std::lock_guard guard(lock_);
    const auto it = known_.find(track_id);
    return it == known_.end() ? std::nullopt : it->second;
}

bool TrackDurations::wait_idle(std::chrono::milliseconds limit) const {
    std::unique_lock guard(lock_);
    return idle_.wait_for(guard, limit, [this] { return requested_.empty(); });
}

void TrackDurations::_run() {
    std::unique_lock guard(lock_);
    for (;;) {
        work_.wait(guard, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_) return;
        const TrackPtr track = std::move(waiting_.front());
        waiting_.pop_front();
        guard.unlock();  // measuring reads files: never under the lock
        std::optional<std::chrono::milliseconds> measured;
        try {
            measured = measure_(*track);
        } catch (const std::exception&) {
            // unknown, as for a file that cannot be read
        }
        guard.lock();
        std::string id(track->id());
        // The id stays in requested_ during the measurement, which turns away repeats; it moves to
        // known_ within one hold of the lock, so no request finds it in neither.
        requested_.erase(id);
        known_[std::move(id)] = measured;
        if (requested_.empty()) idle_.notify_all();
    }
}
