// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/track.h"

/// A waiting song: a library record (shared, never copied or changed) and the singer's name.
struct QueueEntry {
    TrackPtr track;
    std::string user;
    /// Held by the operator: the entry keeps its place but get_next and peek_next pass over
    /// it until it is released. Not part of what makes two entries the same.
    bool held = false;
    /// The key the singer chose for this song when queueing it, in semitones (-6..+6);
    /// none when they chose nothing, which is not the same as 0 (see start_key).
    std::optional<int> key = std::nullopt;
};

/// Whether two entries are the same for the operator's *_if_unchanged operations: the same
/// track (by id) and the same singer's name, byte for byte; `held` and `key` aside.
bool same_entry(const QueueEntry& a, const QueueEntry& b);

/// How new entries find their place in the queue.
enum class QueueOrder {
    /// First come, first served: a new entry goes to the end.
    fifo,
    /// Singer rotation: a new entry of singer S goes to the end of the first round in which
    /// S has no waiting entry, where round k holds each waiting singer's (k+1)-th entry,
    /// counted from the head. Singers are the same by singer_key (blanks and case aside).
    rotation,
};

/// The fair limits on adding, applied by every add (the singers' page, the operator's,
/// the main window's); both off by default.
struct QueueLimits {
    /// At most this many waiting entries per singer (by singer_key); 0: no limit.
    std::size_t max_per_singer = 0;
    /// Refuses a track (by id) that already has a waiting entry, whoever added it.
    bool refuse_duplicates = false;
};

/// What an add did. True when the entry was added.
struct AddResult {
    enum class Status {
        added,
        full,          ///< the queue holds `capacity` entries (try_add only)
        singer_limit,  ///< the singer already has QueueLimits::max_per_singer waiting
        duplicate,     ///< the track is already waiting and duplicates are refused
    };
    Status status = Status::added;
    /// The entries the singer has waiting, this one included when it was added.
    std::size_t singer_waiting = 0;

    explicit operator bool() const { return status == Status::added; }
};

/// The list of songs waiting to be sung, in the order they will be sung, shared by the web
/// server thread (adds) and the main thread (takes, removes, clears). Every operation holds
/// the lock for its whole duration and calls nothing outside the class while holding it.
///
/// The operator steers it with the *_if_unchanged operations: each names an entry by its
/// zero-based position and the entry as the operator saw it there (`shown`, from get_all),
/// and acts only if the same entry (the same track, by id, and the same singer) is still
/// at that position, checked and done under one hold of the lock.
class KaraokeQueue {
  public:
    /// Where move_if_unchanged takes an entry: one place nearer the head, one place
    /// further back, or to the head (it is sung next unless it is held).
    enum class Move { up, down, top };

    /// An entry and whether it was added with the device token asked about.
    struct OwnedEntry {
        QueueEntry entry;
        bool mine = false;
    };

    /// An entry with what only the program itself sees: the device token it was added with.
    /// For the session file, which puts the queue back after a crash.
    struct SavedEntry {
        QueueEntry entry;
        std::string device_token;
    };

    /// `changed`, when given, is called after every change of the entries or their order,
    /// on the thread that made it and outside the lock; it must be cheap and must not call
    /// back into the queue's writers (a session file's writer marks itself dirty).
    explicit KaraokeQueue(std::function<void()> changed = {}) : changed_(std::move(changed)) {}

    /// Adds an entry unless the limits (set_limits) refuse it; then nothing changes.
    /// `device_token`, when not empty, is kept with the entry (and never handed out) so
    /// that the device that added it can withdraw it.
    /// `key` is the singer's chosen key for the song (QueueEntry::key).
    AddResult add(TrackPtr track, std::string user_name, std::string device_token = {},
                  std::optional<int> key = {});
    /// Adds like add while the queue holds fewer than `capacity` entries; when it is
    /// full, changes nothing and answers Status::full (false).
    AddResult try_add(TrackPtr track, std::string user_name, std::size_t capacity,
                      std::string device_token = {}, std::optional<int> key = {});
    /// The limits every later add obeys; entries already waiting stay.
    void set_limits(QueueLimits limits);
    QueueLimits limits() const;
    /// Removes and returns the first entry that is not held; nothing when there is none.
    /// Held entries stay where they are.
    std::optional<QueueEntry> get_next();
    /// The entry get_next would take now, left in the queue; nothing when there is none.
    std::optional<QueueEntry> peek_next() const;
    /// Removes the entry at a zero-based position; false (and no change) when out of range.
    bool remove(long long index);
    /// Removes the entry at a zero-based position only if it is still `shown` (the same
    /// track, by id, and the same singer), checked and removed under one hold of the lock.
    /// False and no change otherwise: the queue moved on since `shown` was taken.
    bool remove_if_unchanged(long long index, const QueueEntry& shown);
    /// Moves the entry at a zero-based position if it is still `shown`: swaps it with the
    /// one before it (up) or after it (down), or puts it at the head (top); a held entry
    /// moves like any other. True when the queue changed; false and no change when the
    /// queue moved on since `shown` was taken or the move goes nowhere (the first entry up
    /// or to the top, the last one down). Under rotation the entry stays where it was put:
    /// the order is not worked out again, and later adds go to the end of their round, the
    /// rounds counted by position from the head as always.
    bool move_if_unchanged(long long index, const QueueEntry& shown, Move move);
    /// Holds (`held` true) or releases the entry at a zero-based position if it is still
    /// `shown`. True when the queue changed; false and no change when the queue moved on
    /// or the entry already is as asked. A held entry still counts as one of its singer's
    /// waiting songs when the rotation places a new one.
    bool set_held_if_unchanged(long long index, const QueueEntry& shown, bool held);
    /// What a withdraw did: removed the entry, found another song at that place (the queue
    /// moved on since it was shown, an index out of range included), or found that song
    /// added by another device (or by none).
    enum class Withdrawal { withdrawn, changed, not_yours };
    /// Removes the entry at a zero-based position only if it is still `shown` (the same
    /// track, by id, and the same singer) and was added with `device_token` (not empty),
    /// checked and removed under one hold of the lock; no change otherwise.
    Withdrawal withdraw(long long index, const QueueEntry& shown, std::string_view device_token);
    /// A copy of the list, first to be sung first, to walk or serialise without the lock.
    std::vector<QueueEntry> get_all() const;
    /// get_all, each entry marked when it was added with `device_token` (not empty).
    std::vector<OwnedEntry> get_all_owned(std::string_view device_token) const;
    /// The whole list with the device tokens, for the session file alone (no reply may
    /// hold a token).
    std::vector<SavedEntry> get_all_saved() const;
    /// Puts saved entries back at the end, in their order, as they were (held flags and
    /// tokens included); no limit or capacity applies: they had been accepted once.
    void restore(std::vector<SavedEntry> entries);
    void clear();
    std::size_t size() const;

    /// Switching to rotation puts the waiting entries in rotation order at once (each
    /// singer's own songs keep their order; entries the operator moved are placed again
    /// too, held ones stay held); switching to fifo keeps the order as it is.
    void set_order(QueueOrder order);
    QueueOrder order() const;

  private:
    struct Slot {
        QueueEntry entry;
        std::string singer;        ///< singer_key(entry.user)
        std::string device_token;  ///< of the device that added it; empty when none
    };
    /// Where a new entry of `singer` goes under the current order. Held entries count like
    /// the others: they keep their places and stay their singers' waiting songs.
    std::size_t _insert_position(const std::string& singer) const;
    /// The slot at `index` if it still holds the entry `shown`; null otherwise.
    Slot* _unchanged_slot(long long index, const QueueEntry& shown);
    /// The first slot that is not held; queue_.end() when there is none.
    std::deque<Slot>::const_iterator _first_not_held() const;
    void _insert(QueueEntry entry, std::string singer, std::string device_token);
    /// The one add path: the capacity, the limits, then the insert, under the lock.
    AddResult _add(QueueEntry entry, std::size_t capacity, std::string device_token);
    /// set_order's work under the lock; true when the order or the entries changed.
    bool _set_order(QueueOrder order);
    /// Tells `changed_` (outside the lock) when `did` is true; returns `did`.
    bool _told(bool did) const;

    mutable std::mutex lock_;
    std::deque<Slot> queue_;               // guarded by lock_; taken from the front
    QueueOrder order_ = QueueOrder::fifo;  // guarded by lock_
    QueueLimits limits_;                   // guarded by lock_
    const std::function<void()> changed_;
};
