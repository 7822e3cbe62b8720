// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "track.h"

/// A waiting song: a library record (shared, never copied or changed) and the singer's name.
struct QueueEntry {
    TrackPtr track;
    std::string user;
};

/// First-in, first-out list of songs waiting to be sung, shared by the web server thread
/// (adds) and the main thread (takes, removes, clears). Every operation holds the lock for
/// its whole duration and calls nothing outside the class while holding it.
class KaraokeQueue {
public:
    void add(TrackPtr track, std::string user_name);
    /// Appends like add while the queue holds fewer than `capacity` entries; when it is
    /// full, changes nothing and returns false.
    bool try_add(TrackPtr track, std::string user_name, std::size_t capacity);
    /// Removes and returns the oldest entry; nothing when the queue is empty.
    std::optional<QueueEntry> get_next();
    /// The entry get_next would take now, left in the queue; nothing when it is empty.
    std::optional<QueueEntry> peek_next() const;
    /// Removes the entry at a zero-based position; false (and no change) when out of range.
    bool remove(long long index);
    /// Removes the entry at a zero-based position only if it is still `shown` (the same
    /// track, by id, and the same singer), checked and removed under one hold of the lock.
    /// False and no change otherwise: the queue moved on since `shown` was taken.
    bool remove_if_unchanged(long long index, const QueueEntry& shown);
    /// A copy of the list, oldest first, to walk or serialise without the lock.
    std::vector<QueueEntry> get_all() const;
    void clear();
    std::size_t size() const;

private:
    mutable std::mutex lock_;
    std::vector<QueueEntry> queue_;  // guarded by lock_
};
