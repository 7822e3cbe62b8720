// SPDX-License-Identifier: GPL-3.0-or-later
#include "night/song_request.h"

#include <utility>

#include "library/karaoke_library.h"
#include "library/utf8.h"
#include "night/karaoke_queue.h"

namespace song_request {

// Puts a song request through three steps: the name's length, the library's lookup, then the
// queue, which judges its limits and adds the entry in one call. The first failure ends the
// request with its own outcome. Length is counted by stepping through code points, so "Zoë" is 3
// though it takes 4 bytes.
std::size_t character_count(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) next_code_point(text, at);
    return count;
}

Result add(KaraokeQueue& queue, const KaraokeLibrary& library, std::string_view track_id,
           std::string user_name, std::string device_token, std::optional<int> key) {
    if (character_count(user_name) > MAX_USER_NAME_CHARS) return {Outcome::name_too_long, {}};
    TrackPtr track = library.get_by_id(track_id);
    if (!track) return {Outcome::no_such_track, {}};
    // The track is copied, not moved, because the queued result hands it back below; the name
    // could be moved only after it was measured.
    const AddResult added =
        queue.try_add(track, std::move(user_name), MAX_QUEUE_ENTRIES, std::move(device_token), key);
    switch (added.status) {
        case AddResult::Status::full:
            return {Outcome::queue_full, {}, added.singer_waiting};
        case AddResult::Status::singer_limit:
            return {Outcome::singer_limit, {}, added.singer_waiting};
        case AddResult::Status::duplicate:
            return {Outcome::duplicate, {}, added.singer_waiting};
        case AddResult::Status::added:
            break;
    }
    return {Outcome::queued, std::move(track), added.singer_waiting};
}

}  // namespace song_request
