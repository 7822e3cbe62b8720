// SPDX-License-Identifier: GPL-3.0-or-later
#include "karaoke_queue.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "singer_name.h"

namespace {
// The round of each slot: how many entries of the same singer stand before it.
template <typename Slots>
std::vector<std::size_t> rounds_of(const Slots& slots) {
    // The keys are views into the slots' own singer strings, so the slots must not change while
    // the map lives. Singers A, B, A, A give rounds 0, 0, 1, 2.
    std::unordered_map<std::string_view, std::size_t> seen;
    std::vector<std::size_t> rounds;
    rounds.reserve(slots.size());
    // A singer met for the first time starts at zero, and the post-increment stores the count as
    // it was before this slot.
    for (const auto& slot : slots) rounds.push_back(seen[slot.singer]++);
    return rounds;
}
}  // namespace

// Equal pointers settle it first, so two null tracks match; otherwise both must be set and share
// an id, which lets a record from a rebuilt list still match. The held flag is not compared.
bool same_entry(const QueueEntry& a, const QueueEntry& b) {
    const bool same_track =
        a.track == b.track || (a.track && b.track && a.track->id() == b.track->id());
    return same_track && a.user == b.user;
}

void KaraokeQueue::add(TrackPtr track, std::string user_name, std::string device_token) {
    std::string singer = singer_key(user_name);  // outside the lock: it may use ICU
    std::lock_guard guard(lock_);
    _insert(std::move(track), std::move(user_name), std::move(singer), std::move(device_token));
}

// The size check and the insert share one hold of the lock, so two callers cannot both take the
// last place. A capacity of 0 refuses every entry.
bool KaraokeQueue::try_add(TrackPtr track, std::string user_name, std::size_t capacity,
                           std::string device_token) {
    std::string singer = singer_key(user_name);
    std::lock_guard guard(lock_);
    if (queue_.size() >= capacity) return false;
    _insert(std::move(track), std::move(user_name), std::move(singer), std::move(device_token));
    return true;
}

// The caller must hold lock_. With A, A, A waiting (rounds 0, 1, 2), a first entry for B has round
// 0 and goes to position 1, right behind A's first.
std::size_t KaraokeQueue::_insert_position(const std::string& singer) const {
    if (order_ == QueueOrder::fifo) return queue_.size();
    // The new entry's round is the number of entries the singer has waiting; it goes right
    // after the last entry of that round or an earlier one, so after all of the singer's own.
    std::size_t round = 0;
    for (const auto& slot : queue_) round += slot.singer == singer;
    const auto rounds = rounds_of(queue_);
    std::size_t position = 0;
    // The loop runs to the end instead of stopping at the first later round, because rounds need
    // not ascend: A, A, B gives 0, 1, 0, and a new singer C then belongs after B, at position 3.
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        if (rounds[i] <= round) position = i + 1;
    }
    return position;
}

void KaraokeQueue::_insert(TrackPtr track, std::string user_name, std::string singer,
                           std::string device_token) {
    // The position is worked out in its own statement because the insert below moves `singer`
    // away.
    const auto at = queue_.begin() + static_cast<std::ptrdiff_t>(_insert_position(singer));
    queue_.insert(
        at,
        Slot{{std::move(track), std::move(user_name)}, std::move(singer), std::move(device_token)});
}

// The caller must hold lock_ for as long as it uses the iterator; end() means that the queue is
// empty or every entry is held.
std::deque<KaraokeQueue::Slot>::const_iterator KaraokeQueue::_first_not_held() const {
    return std::find_if(queue_.begin(), queue_.end(),
                        [](const Slot& slot) { return !slot.entry.held; });
}

// Held entries are stepped over and keep their place: with X held before Y, this takes Y and X
// stays first.
std::optional<QueueEntry> KaraokeQueue::get_next() {
    std::lock_guard guard(lock_);
    const auto first = _first_not_held();
    if (first == queue_.end()) return std::nullopt;
    QueueEntry entry = first->entry;
    queue_.erase(first);
    return entry;
}

std::optional<QueueEntry> KaraokeQueue::peek_next() const {
    std::lock_guard guard(lock_);
    const auto first = _first_not_held();
    if (first == queue_.end()) return std::nullopt;
    return first->entry;
}

bool KaraokeQueue::remove(long long index) {
    std::lock_guard guard(lock_);
    if (index < 0 || static_cast<unsigned long long>(index) >= queue_.size()) return false;
    queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

// The caller must hold lock_, and the pointer is good only until the queue is next changed. Null
// stands for both a bad index and a different entry.
KaraokeQueue::Slot* KaraokeQueue::_unchanged_slot(long long index, const QueueEntry& shown) {
    if (index < 0 || static_cast<unsigned long long>(index) >= queue_.size()) return nullptr;
    Slot& slot = queue_[static_cast<std::size_t>(index)];
    return same_entry(slot.entry, shown) ? &slot : nullptr;
}

bool KaraokeQueue::remove_if_unchanged(long long index, const QueueEntry& shown) {
    std::lock_guard guard(lock_);
    if (!_unchanged_slot(index, shown)) return false;
    queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

// Whole slots move, so the singer key, device token and held flag travel with the entry. The
// rotation is not applied again here; later adds count rounds from the new order.
bool KaraokeQueue::move_if_unchanged(long long index, const QueueEntry& shown, Move move) {
    std::lock_guard guard(lock_);
    if (!_unchanged_slot(index, shown)) return false;
    const auto from = static_cast<std::size_t>(index);
    switch (move) {
        case Move::up:
            if (from == 0) return false;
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
            // The entry at `from` becomes the first of the rotated range and those behind it are
            // untouched: A, B, C, D with `from` 2 becomes C, A, B, D.
            std::rotate(queue_.begin(), at, at + 1);
            return true;
        }
    }
    return false;
}

// True means the flag really changed; asking for the state it already has returns false.
bool KaraokeQueue::set_held_if_unchanged(long long index, const QueueEntry& shown, bool held) {
    std::lock_guard guard(lock_);
    Slot* slot = _unchanged_slot(index, shown);
    if (!slot || slot->entry.held == held) return false;
    slot->entry.held = held;
    return true;
}

bool KaraokeQueue::withdraw(long long index, std::string_view device_token) {
    std::lock_guard guard(lock_);
    // Without this test an empty token would match a slot whose stored token is empty too.
    if (device_token.empty()) return false;
    if (index < 0 || static_cast<unsigned long long>(index) >= queue_.size()) return false;
    const auto at = queue_.begin() + static_cast<std::ptrdiff_t>(index);
    if (at->device_token != device_token) return false;
    queue_.erase(at);
    return true;
}

std::vector<KaraokeQueue::OwnedEntry> KaraokeQueue::get_all_owned(
    std::string_view device_token) const {
    std::lock_guard guard(lock_);
    std::vector<OwnedEntry> entries;
    entries.reserve(queue_.size());
    for (const auto& slot : queue_) {
        // Ownership follows the same rule as withdraw: an empty token owns nothing.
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

void KaraokeQueue::clear() {
    std::lock_guard guard(lock_);
    queue_.clear();
}

std::size_t KaraokeQueue::size() const {
    std::lock_guard guard(lock_);
    return queue_.size();
}

void KaraokeQueue::set_order(QueueOrder order) {
    std::lock_guard guard(lock_);
    // Setting the present order again must not sort, or it would undo moves made by hand. A change
    // to fifo leaves the waiting entries as they stand and affects only later adds.
    if (order == order_) return;
    order_ = order;
    if (order != QueueOrder::rotation) return;
    // Adding the waiting entries again one by one, in their present order, puts each at the
    // end of its round: the same as a stable sort by round.
    const auto rounds = rounds_of(queue_);
    std::vector<std::size_t> positions(queue_.size());
    for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = i;
    // Indices are sorted instead of slots because `rounds` is addressed by old position. A, A, B,
    // A, C has rounds 0, 1, 0, 2, 0, so the positions become 0, 2, 4, 1, 3 and the queue A, B, C,
    // A, A.
    std::stable_sort(positions.begin(), positions.end(),
                     [&](std::size_t a, std::size_t b) { return rounds[a] < rounds[b]; });
    std::deque<Slot> sorted;
    for (const std::size_t i : positions) sorted.push_back(std::move(queue_[i]));
    queue_ = std::move(sorted);
}

QueueOrder KaraokeQueue::order() const {
    std::lock_guard guard(lock_);
    return order_;
}
