// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/track_files.h"

#include <zip.h>

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "library/text.h"

namespace fs = std::filesystem;

// Sorts files into kinds by their suffix, derives the name shown for them, and finds the graphics
// and audio that belong together, in an archive or side by side in a folder. Both searches share
// the order of AUDIO_SUFFIXES as their preference: a lower rank wins.
TrackKind track_kind(std::string_view name) {
    for (const auto& [suffix, kind] : TRACK_SUFFIXES) {
        if (ends_with_ignoring_case(name, suffix)) return kind;
    }
    return TrackKind::none;
}

bool is_track_file(std::string_view name) {
    return track_kind(name) != TrackKind::none;
}

std::string_view track_type(TrackKind kind) {
    switch (kind) {
        case TrackKind::archive:
        case TrackKind::graphics:
            return MP3G_TYPE;
        case TrackKind::video:
            return VIDEO_TYPE;
        case TrackKind::none:
            break;
    }
    return {};
}

TrackKind kind_of_type(std::string_view type) {
    // Both CD+G kinds share one type; which one a record is, its file's name says.
    if (type == MP3G_TYPE) return TrackKind::graphics;
    if (type == VIDEO_TYPE) return TrackKind::video;
    return TrackKind::none;
}

std::optional<std::size_t> audio_rank(std::string_view name) {
    for (std::size_t i = 0; i < AUDIO_SUFFIXES.size(); ++i) {
        if (ends_with_ignoring_case(name, AUDIO_SUFFIXES[i])) return i;
    }
    return std::nullopt;
}

bool is_audio_name(std::string_view name) {
    return audio_rank(name).has_value();
}

std::string_view without_track_suffix(std::string_view name) {
    for (const auto& entry : TRACK_SUFFIXES) {
        if (ends_with_ignoring_case(name, entry.suffix)) {
            return name.substr(0, name.size() - entry.suffix.size());
        }
    }
    return name;
}

namespace {
void erase_all(std::string& text, std::string_view what) {
    // The search resumes at the cut and does not look back, so a match formed across it stays:
    // ".z.zipip" becomes ".zip".
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
        text.erase(at, what.size());
    }
}
}  // namespace

std::string display_name(std::string_view filename) {
    std::string name(filename);
    erase_all(name, ".zip");
    erase_all(name, ".cdg");
    // A changed length means something was removed, and the name is then final: "a.zip.mp4" gives
    // "a.mp4". "Song.ZIP" passes the case-sensitive removal untouched and goes on to the suffix
    // cut, which ignores case.
    if (name.size() != filename.size()) return name;
    return std::string(without_track_suffix(name));
}

TrackMembers find_track_members(zip* archive) {
    TrackMembers members;
    // Starts one past the last rank, so the first audio member found is always taken.
    std::size_t best_rank = AUDIO_SUFFIXES.size();  // of members.audio's suffix
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    // Stops early only when graphics are found and the audio has rank 0, as no later member could
    // then change the result.
    for (zip_int64_t i = 0; i < count && !(members.graphics && best_rank == 0); ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* name = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
        if (!name) continue;
        if (!members.graphics && ends_with_ignoring_case(name, GRAPHICS_SUFFIX)) {
            members.graphics = index;
        }
        // The strict comparison keeps the earliest of equally ranked members: ranks 2, 1, 1 select
        // the second.
        if (const auto rank = audio_rank(name); rank && *rank < best_rank) {
            members.audio = index;
            best_rank = *rank;
        }
    }
    return members;
}

std::optional<fs::path> audio_beside(const fs::path& graphics_path) {
    const std::string text = graphics_path.string();
    if (text.size() < GRAPHICS_SUFFIX.size()) return std::nullopt;
    // Only the length is cut, without checking the ending, so the caller must pass a path that
    // ends in the graphics suffix.
    const std::string stem_path = text.substr(0, text.size() - GRAPHICS_SUFFIX.size());
    const fs::path folder = fs::path(text).parent_path();
    const std::string stem_name = fs::path(stem_path).filename().string();
    // Each suffix is tried in every letter case before the next one, so a preferred format in odd
    // case beats a lesser one spelled exactly.
    for (const std::string_view suffix : AUDIO_SUFFIXES) {
        std::error_code error;
        const fs::path exact = stem_path + std::string(suffix);
        if (fs::exists(exact, error)) return exact;

        // The same name before the suffix, with the suffix in any letter case.
        std::vector<std::string> candidates;
        // A bare file name has an empty folder, so the current directory is listed instead. A
        // folder that cannot be read sets error and yields no candidates.
        for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error), end;
             !error && it != end; it.increment(error)) {
            const std::string name = it->path().filename().string();
            std::error_code ignored;
            if (name.size() == stem_name.size() + suffix.size() &&
                name.compare(0, stem_name.size(), stem_name) == 0 &&
                ends_with_ignoring_case(name, suffix) && !it->is_directory(ignored)) {
                candidates.push_back(name);
            }
        }
        // Directory order is unspecified, so the smallest name by byte value is chosen to keep the
        // answer stable: "SONG.MP3" comes before "SONG.Mp3".
        if (!candidates.empty())
            return folder / *std::min_element(candidates.begin(), candidates.end());
    }
    return std::nullopt;
}
