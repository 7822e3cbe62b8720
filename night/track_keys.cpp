// SPDX-License-Identifier: GPL-3.0-or-later
#include "night/track_keys.h"

#include <cstdint>
#include <iostream>
#include <optional>
#include <stdexcept>

#include "library/file_io.h"
#include "night/song_request.h"

namespace {
// Keeps each track's own key and tempo in one JSON document in memory: load fills it, get answers
// from it, and set changes it and rewrites the whole file. Entries are checked when they are
// looked up, not when loaded, so a bad one costs only itself. lock_ guards the document and
// save_lock_ the order of writes; set needs both and takes save_lock_ first.
constexpr int FILE_VERSION = 1;
constexpr const char* TRACKS = "tracks";

// A member that is a whole number within [low, high] (1.5, "2" and true are not).
std::optional<int> whole_number(const nlohmann::ordered_json& entry, const char* name, int low,
                                int high) {
    const auto found = entry.find(name);
    if (found == entry.end() || !found->is_number_integer()) return std::nullopt;
    // The parser stores non-negative numbers as unsigned. The comparison is made at 64 bits before
    // the cast, since 4294967298 cast first would become 2.
    if (found->is_number_unsigned()) {
        const auto value = found->get<std::uint64_t>();
        if (high < 0 || value > static_cast<std::uint64_t>(high)) return std::nullopt;
        return static_cast<int>(value);
    }
    const auto value = found->get<std::int64_t>();
    if (value < low || value > high) return std::nullopt;
    return static_cast<int>(value);
}
}  // namespace

bool valid_track_key(int key) {
    return key >= song_request::KEY_MIN && key <= song_request::KEY_MAX;
}

bool valid_track_tempo(int tempo) {
    // A tempo that clamp_tempo would change is refused here, not adjusted.
    return tempo >= tempo_range::MIN && tempo <= tempo_range::MAX &&
           tempo_range::clamp_tempo(tempo) == tempo;
}

std::string TrackKeys::load() {
    std::lock_guard guard(lock_);
    // Emptied first and replaced only after both shape checks pass, so a missing or unreadable
    // file leaves no entries and never a half-loaded document.
    document_ = nlohmann::ordered_json::object();
    std::error_code error;
    if (!std::filesystem::exists(file_, error)) return {};
    try {
        auto document = nlohmann::ordered_json::parse(read_whole_file(file_));
        if (!document.is_object()) throw std::runtime_error("the file does not hold an object");
        const auto tracks = document.find(TRACKS);
        if (tracks != document.end() && !tracks->is_object()) {
            throw std::runtime_error("'tracks' is not an object");
        }
        document_ = std::move(document);
        return {};
    } catch (const std::exception& failure) {
        // Kept for a person to look at; the next save starts a new file.
        std::filesystem::path aside = file_;
        aside += ".unreadable";
        // With the error_code overload a failed rename does not throw out of this handler.
        std::filesystem::rename(file_, aside, error);
        std::string problem = failure.what();
        std::cout << "Error loading track keys: " << problem << "; set aside as "
                  << aside.filename().string() << std::endl;
        return problem;
    }
}

TrackKey TrackKeys::get(std::string_view track_id) const {
    std::lock_guard guard(lock_);
    TrackKey value;
    const auto tracks = document_.find(TRACKS);
    if (tracks == document_.end()) return value;
    const auto entry = tracks->find(std::string(track_id));
    if (entry == tracks->end() || !entry->is_object()) return value;
    value.key =
        whole_number(*entry, "key", song_request::KEY_MIN, song_request::KEY_MAX).value_or(0);
    const auto tempo = whole_number(*entry, "tempo", tempo_range::MIN, tempo_range::MAX);
    if (tempo && valid_track_tempo(*tempo)) value.tempo = *tempo;
    return value;
}

bool TrackKeys::set(std::string_view track_id, TrackKey value) {
    // Writes in the order their documents were made, so the last one written is the newest.
    std::lock_guard saving(save_lock_);
    std::string text;
    {
        std::lock_guard guard(lock_);
        document_["version"] = FILE_VERSION;
        auto& tracks = document_[TRACKS];
        if (!tracks.is_object()) tracks = nlohmann::ordered_json::object();
        const std::string id(track_id);
        // An original value is stored as no entry at all: get then returns a default TrackKey.
        // Erasing an id that is absent does nothing.
        if (value.is_original()) {
            tracks.erase(id);
        } else {
            auto& entry = tracks[id];
            if (!entry.is_object()) entry = nlohmann::ordered_json::object();
            // Members are assigned one by one so that others in the entry survive: {"key": 2,
            // "note": "x"} set to -1 and 90 becomes {"key": -1, "note": "x", "tempo": 90}.
            entry["key"] = value.key;
            entry["tempo"] = value.tempo;
        }
        // Ids are hex digits; anything else not UTF-8 (a hand-edited file) is replaced.
        text = document_.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    try {
        // Written outside lock_: a reader starting a song never waits for the disk.
        write_file_atomically(file_, text + "\n");
        return true;
    } catch (const std::exception& failure) {
        // The document in memory keeps the change although the file lacks it, so get returns the
        // new value and a later set that succeeds writes both.
        std::cout << "Error saving track keys: " << failure.what() << std::endl;
        return false;
    }
}
