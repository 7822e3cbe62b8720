// SPDX-License-Identifier: GPL-3.0-or-later
#include "night/karaoke_queue.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <utility>

#include "night/singer_name.h"

namespace {
// The round of each slot: how many entries of the same singer stand before it.
template <typename Slots>
std::vector<std::size_t> rounds_of(const Slots& slots) {
    // The keys are views into the slots' own singer strings, so the slots must stay unchanged
    // while this map is in use.
    std::unordered_map<std::string_view, std::size_t> seen;
    std::vector<std::size_t> rounds;
    rounds.reserve(slots.size());
    // A singer's first lookup creates a count of 0, and the increment comes after the value is
    // taken: singers A, A, B, A, B give rounds 0, 1, 0, 2, 1.
    for (const auto& slot : slots) rounds.push_back(seen[slot.singer]++);
    return rounds;
}
}  // namespace

bool same_entry(const QueueEntry& a, const QueueEntry& b) {
    // Ids are read only when both tracks are there. Two null tracks are the same through the
    // pointer comparison; a null one and a real one are not.
    const bool same_track =
        a.track == b.track || (a.track && b.track && a.track->id() == b.track->id());
    return same_track && a.user == b.user;
}

AddResult KaraokeQueue::add(TrackPtr track, std::string user_name, std::string device_token,
                            std::optional<int> key) {
    // The largest size_t as capacity means that an add without a capacity is never answered with
    // full.
    return _add(QueueEntry{std::move(track), std::move(user_name), false, key},
                std::numeric_limits<std::size_t>::max(), std::move(device_token));
}

AddResult KaraokeQueue::try_add(TrackPtr track, std::string user_name, std::size_t capacity,
                                std::string device_token, std::optional<int> key) {
    return _add(QueueEntry{std::move(track), std::move(user_name), false, key}, capacity,
                std::move(device_token));
}

AddResult KaraokeQueue::_add(QueueEntry entry, std::size_t capacity, std::string device_token) {
    // A reference into `entry`, good only until the entry is moved into _insert; the duplicate
    // check that uses it runs before that.
    const TrackPtr& track = entry.track;
    std::string singer = singer_key(entry.user);  // outside the lock: it may use ICU
    AddResult result;
    {
        std::lock_guard guard(lock_);
        // Counted before any check, so that a refused add also reports how many entries the singer
        // has waiting.
        for (const auto& slot : queue_) result.singer_waiting += slot.singer == singer;
        // The first check that fails gives the status: a full queue answers full even when the
        // singer is also at the limit. A capacity of 0 refuses every entry.
        if (queue_.size() >= capacity) {
            result.status = AddResult::Status::full;
        } else if (limits_.max_per_singer != 0 && result.singer_waiting >= limits_.max_per_singer) {
            result.status = AddResult::Status::singer_limit;
        } else if (limits_.refuse_duplicates &&
                   std::any_of(queue_.begin(), queue_.end(), [&](const Slot& slot) {
                       return slot.entry.track == track ||
                              (slot.entry.track && track && slot.entry.track->id() == track->id());
                   })) {
            result.status = AddResult::Status::duplicate;
        } else {
            // Reached only when every check passed, still under the same hold of the lock, so no
            // other thread can add between the checks and the insert.
            _insert(std::move(entry), std::move(singer), std::move(device_token));
            ++result.singer_waiting;
        }
    }
    _told(static_cast<bool>(result));
    return result;
}

// Does not go through _told: the entries and their order stay as they were.
void KaraokeQueue::set_limits(QueueLimits limits) {
    std::lock_guard guard(lock_);
    limits_ = limits;
}

QueueLimits KaraokeQueue::limits() const {
    std::lock_guard guard(lock_);
    return limits_;
}

// Must be called without the lock, since lock_ is not recursive and `changed_` may read the queue.
// Callers pass the result of a lambda they call on the spot: its lock_guard is gone before this
// body starts. `changed_` itself is const, so it is read without the lock.
bool KaraokeQueue::_told(bool did) const {
    if (did && changed_) changed_();
    return did;
}

// The caller holds the lock, and keeps it until the insert is done, or the position could be out
// of date.
std::size_t KaraokeQueue::_insert_position(const std::string& singer) const {
    if (order_ == QueueOrder::fifo) return queue_.size();
    // The new entry's round is the number of entries the singer has waiting; it goes right
    // after the last entry of that round or an earlier one, so after all of the singer's own.
    std::size_t round = 0;
    for (const auto& slot : queue_) round += slot.singer == singer;
    const auto rounds = rounds_of(queue_);
    std::size_t position = 0;
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        // The last match wins, and the scan can't stop at the first higher round, because moved
        // entries may leave the rounds out of order. For A, B, A, A the rounds are 0, 0, 1, 2: a
        // new B has round 1 and goes to position 3, giving A, B, A, B, A. A newcomer C has round 0
        // and goes to position 2.
        if (rounds[i] <= round) position = i + 1;
    }
    return position;
}

void KaraokeQueue::_insert(QueueEntry entry, std::string singer, std::string device_token) {
    // The position is worked out first, while `singer` still holds its text; the next statement
    // moves it into the slot.
    const auto at = queue_.begin() + static_cast<std::ptrdiff_t>(_insert_position(singer));
    queue_.insert(at, Slot{std::move(entry), std::move(singer), std::move(device_token)});
}

// For callers that hold the lock; the iterator is good only until the queue next changes.
std::deque<KaraokeQueue::Slot>::const_iterator KaraokeQueue::_first_not_held() const {
    return std::find_if(queue_.begin(), queue_.end(),
                        [](const Slot& slot) { return !slot.entry.held; });
}

std::optional<QueueEntry> KaraokeQueue::get_next() {
    auto entry = [&]() -> std::optional<QueueEntry> {
        std::lock_guard guard(lock_);
        const auto first = _first_not_held();
        if (first == queue_.end()) return std::nullopt;
        // Copied out before the erase destroys the slot; the const iterator does not allow a move.
        QueueEntry taken = first->entry;
        queue_.erase(first);
        return taken;
    }();
    _told(entry.has_value());
    return entry;
}

std::optional<QueueEntry> KaraokeQueue::peek_next() const {
    std::lock_guard guard(lock_);
    const auto first = _first_not_held();
    if (first == queue_.end()) return std::nullopt;
    return first->entry;
}

bool KaraokeQueue::remove(long long index) {
    // The change is told after the lock is let go.
    return _told([&] {
        std::lock_guard guard(lock_);
        // The sign is tested first, so the cast to unsigned only sees indexes from 0 up.
        if (index < 0 || static_cast<unsigned long long>(index) >= queue_.size()) return false;
        queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(index));
        return true;
    }());
}

// The caller holds the lock. The pointer must not be used after the lock is released or the queue
// has changed.
KaraokeQueue::Slot* KaraokeQueue::_unchanged_slot(long long index, const QueueEntry& shown) {
    if (index < 0 || static_cast<unsigned long long>(index) >= queue_.size()) return nullptr;
    Slot& slot = queue_[static_cast<std::size_t>(index)];
    return same_entry(slot.entry, shown) ? &slot : nullptr;
}

bool KaraokeQueue::remove_if_unchanged(long long index, const QueueEntry& shown) {
    // The change is told after the lock is let go.
    return _told([&] {
        std::lock_guard guard(lock_);
        if (!_unchanged_slot(index, shown)) return false;
        // The index is known to be in range here: _unchanged_slot gives null for any other.
        queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(index));
        return true;
    }());
}

bool KaraokeQueue::move_if_unchanged(long long index, const QueueEntry& shown, Move move) {
    // The change is told after the lock is let go.
    return _told([&] {
        std::lock_guard guard(lock_);
        if (!_unchanged_slot(index, shown)) return false;
        const auto from = static_cast<std::size_t>(index);
        switch (move) {
            case Move::up:
                if (from == 0) return false;
                // Whole slots change places, so the singer key and the device token travel with
                // their entry.
                std::swap(queue_[from - 1], queue_[from]);
                return true;
            case Move::down:
                if (from + 1 == queue_.size()) return false;
                std::swap(queue_[from], queue_[from + 1]);
                return true;
            case Move::top: {
                if (from == 0) return false;
                // Everything before it moves one place back, in its order.
                const auto at = queue_.begin() + static_cast<std::ptrdiff_t>(from);
                // With A, B, C, D and `from` 2 the result is C, A, B, D.
                std::rotate(queue_.begin(), at, at + 1);
                return true;
            }
        }
        return false;
    }());
}

bool KaraokeQueue::set_held_if_unchanged(long long index, const QueueEntry& shown, bool held) {
    // The change is told after the lock is let go.
    return _told([&] {
        std::lock_guard guard(lock_);
        Slot* slot = _unchanged_slot(index, shown);
        // Asking for the state the entry already has counts as no change, so `changed_` is not
        // called for it.
        if (!slot || slot->entry.held == held) return false;
        slot->entry.held = held;
        return true;
    }());
}

KaraokeQueue::Withdrawal KaraokeQueue::withdraw(long long index, const QueueEntry& shown,
                                                std::string_view device_token) {
    // The answer when the lambda leaves at its first check; the later branches overwrite it.
    Withdrawal outcome = Withdrawal::changed;
    // The change is told after the lock is let go.
    _told([&] {
        std::lock_guard guard(lock_);
        if (!_unchanged_slot(index, shown)) return false;
        const auto at = queue_.begin() + static_cast<std::ptrdiff_t>(index);
        // The empty token is ruled out first, because entries added without a token store an empty
        // one and would otherwise match it.
        if (device_token.empty() || at->device_token != device_token) {
            outcome = Withdrawal::not_yours;
            return false;
        }
        queue_.erase(at);
        outcome = Withdrawal::withdrawn;
        return true;
    }());
    return outcome;
}

std::vector<KaraokeQueue::OwnedEntry> KaraokeQueue::get_all_owned(
    std::string_view device_token) const {
    std::lock_guard guard(lock_);
    std::vector<OwnedEntry> entries;
    entries.reserve(queue_.size());
    for (const auto& slot : queue_) {
        // Without the test for an empty token, a caller that has none would be shown every entry
        // added without one as its own.
        entries.push_back({slot.entry, !device_token.empty() && slot.device_token == device_token});
    }
    return entries;
}

std::vector<QueueEntry> KaraokeQueue::get_all() const {
    std::lock_guard guard(lock_);
    std::vector<QueueEntry> entries;
    entries.reserve(queue_.size());
    for (const auto& slot : queue_) entries.push_back(slot.entry);
    return entries;
}

std::vector<KaraokeQueue::SavedEntry> KaraokeQueue::get_all_saved() const {
    std::lock_guard guard(lock_);
    std::vector<SavedEntry> entries;
    entries.reserve(queue_.size());
    for (const auto& slot : queue_) entries.push_back({slot.entry, slot.device_token});
    return entries;
}

void KaraokeQueue::restore(std::vector<SavedEntry> entries) {
    std::vector<std::string> singers;
    singers.reserve(entries.size());
    // Saved entries carry no singer key, so it is worked out again from the name, before the lock
    // is taken as in _add.
    for (const auto& saved : entries) singers.push_back(singer_key(saved.entry.user));
    {
        std::lock_guard guard(lock_);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // Appended directly and not through _insert: the saved order is kept even under
            // rotation, including places the operator chose.
            queue_.push_back(Slot{std::move(entries[i].entry), std::move(singers[i]),
                                  std::move(entries[i].device_token)});
        }
    }
    // The loop moved the elements' contents but left the vector's size alone, so this still tells
    // whether anything was restored.
    _told(!entries.empty());
}

void KaraokeQueue::clear() {
    _told([&] {
        std::lock_guard guard(lock_);
        // Read before the clear, so that clearing an empty queue tells nobody.
        const bool had_entries = !queue_.empty();
        queue_.clear();
        return had_entries;
    }());
}

std::size_t KaraokeQueue::size() const {
    std::lock_guard guard(lock_);
    return queue_.size();
}

void KaraokeQueue::set_order(QueueOrder order) {
    _told(_set_order(order));
}

bool KaraokeQueue::_set_order(QueueOrder order) {
    std::lock_guard guard(lock_);
    if (order == order_) return false;
    order_ = order;
    // Also true when no entry moved: the order itself is a change to be told.
    if (order != QueueOrder::rotation) return true;
    // Adding the waiting entries again one by one, in their present order, puts each at the
    // end of its round: the same as a stable sort by round.
    const auto rounds = rounds_of(queue_);
    // Positions are sorted, not the slots, because `rounds` is indexed by the old positions. A, A,
    // B, A, B has rounds 0, 1, 0, 2, 1, so the positions become 0, 2, 1, 4, 3 and the queue A, B,
    // A, B, A.
    std::vector<std::size_t> positions(queue_.size());
    for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = i;
    std::stable_sort(positions.begin(), positions.end(),
                     [&](std::size_t a, std::size_t b) { return rounds[a] < rounds[b]; });
    std::deque<Slot> sorted;
    // Each position occurs once, so no slot is moved from twice.
    for (const std::size_t i : positions) sorted.push_back(std::move(queue_[i]));
    queue_ = std::move(sorted);
    return true;
}

QueueOrder KaraokeQueue::order() const {
    std::lock_guard guard(lock_);
    return order_;
}
