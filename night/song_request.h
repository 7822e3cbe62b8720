// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "library/track.h"

class KaraokeLibrary;
class KaraokeQueue;

/// The rules a singer's request for a song goes through, whoever makes it: a phone
/// (POST /api/queue/add) or the operator for a singer without one ("Add for a Singer…").
/// The queue's order (first come or rotation) then gives the entry its place.
namespace song_request {

/// Longest singer's name an entry takes, in characters (Unicode code points).
inline constexpr std::size_t MAX_USER_NAME_CHARS = 100;
/// Most entries the queue takes through a request; a request to a full queue is refused.
inline constexpr std::size_t MAX_QUEUE_ENTRIES = 1000;
/// The keys a singer may choose for a song when queueing it, in semitones from the original.
inline constexpr int KEY_MIN = -6;
inline constexpr int KEY_MAX = 6;

/// What became of a request, checked in this order; only `queued` changes the queue.
enum class Outcome {
    name_too_long,  ///< more than MAX_USER_NAME_CHARS characters
    no_such_track,  ///< no record with that id (the library was scanned again since)
    queue_full,     ///< MAX_QUEUE_ENTRIES waiting already
    singer_limit,   ///< the singer has QueueLimits::max_per_singer songs waiting already
    duplicate,      ///< the song is waiting already and duplicates are refused
    queued,
};

struct Result {
    Outcome outcome;
    TrackPtr track;  ///< the record queued; null unless queued
    /// The songs the singer has waiting (by singer_key), this one included when queued;
    /// 0 when the request was refused before the queue was asked.
    std::size_t singer_waiting = 0;
};

/// Characters (Unicode code points) of UTF-8 text; each ill-formed part counts as one, as
/// it is shown as one U+FFFD.
std::size_t character_count(std::string_view text);

/// Queues the library's record `track_id` for `user_name` (kept as given) when the name,
/// the library, the queue's size and the queue's fair limits (KaraokeQueue::set_limits)
/// allow it; `device_token`, when not empty, lets that device withdraw the entry later.
/// The size and the limits are checked and the entry added under one hold of the queue's
/// lock. `key`, when given, is the singer's chosen key for the song (QueueEntry::key), in
/// KEY_MIN..KEY_MAX; the caller checks the range. Safe on any thread.
Result add(KaraokeQueue& queue, const KaraokeLibrary& library, std::string_view track_id,
           std::string user_name, std::string device_token = {}, std::optional<int> key = {});

}  // namespace song_request
