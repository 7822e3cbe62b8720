// SPDX-License-Identifier: GPL-3.0-or-later
#include "karaoke_queue.h"

#include <utility>

void KaraokeQueue::add(TrackPtr track, std::string user_name) {
    std::lock_guard guard(lock_);
    queue_.push_back({std::move(track), std::move(user_name)});
}

bool KaraokeQueue::try_add(TrackPtr track, std::string user_name, std::size_t capacity) {
    std::lock_guard guard(lock_);
    if (queue_.size() >= capacity) return false;
    queue_.push_back({std::move(track), std::move(user_name)});
    return true;
}

std::optional<QueueEntry> KaraokeQueue::get_next() {
    std::lock_guard guard(lock_);
    if (queue_.empty()) return std::nullopt;
    QueueEntry first = std::move(queue_.front());
    queue_.erase(queue_.begin());
    return first;
}

std::optional<QueueEntry> KaraokeQueue::peek_next() const {
    std::lock_guard guard(lock_);
    if (queue_.empty()) return std::nullopt;
    return queue_.front();
}

bool KaraokeQueue::remove(long long index) {
    std::lock_guard guard(lock_);
    if (index < 0 || static_cast<unsigned long long>(index) >= queue_.size()) return false;
    queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

bool KaraokeQueue::remove_if_unchanged(long long index, const QueueEntry& shown) {
    std::lock_guard guard(lock_);
    if (index < 0 || static_cast<unsigned long long>(index) >= queue_.size()) return false;
    const QueueEntry& entry = queue_[static_cast<std::size_t>(index)];
    const bool same_track = entry.track == shown.track ||
                            (entry.track && shown.track && entry.track->id() == shown.track->id());
    if (!same_track || entry.user != shown.user) return false;
    queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

std::vector<QueueEntry> KaraokeQueue::get_all() const {
    std::lock_guard guard(lock_);
    return queue_;
}

void KaraokeQueue::clear() {
    std::lock_guard guard(lock_);
    queue_.clear();
}

std::size_t KaraokeQueue::size() const {
    std::lock_guard guard(lock_);
    return queue_.size();
}
