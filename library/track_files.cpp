// SPDX-License-Identifier: GPL-3.0-or-later
#include "track_files.h"

#include <zip.h>

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "text.h"

namespace fs = std::filesystem;

TrackKind track_kind(std::string_view name) {
    for (const auto& [suffix, kind] : TRACK_SUFFIXES) {
        if (ends_with_ignoring_case(name, suffix)) return kind;
    }
    return TrackKind::none;
}

bool is_track_file(std::string_view name) {
    return track_kind(name) != TrackKind::none;
}

bool is_audio_name(std::string_view name) {
    return std::any_of(AUDIO_SUFFIXES.begin(), AUDIO_SUFFIXES.end(), [&](std::string_view suffix) {
        return ends_with_ignoring_case(name, suffix);
    });
}

TrackMembers find_track_members(zip* archive) {
    TrackMembers members;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count && !(members.graphics && members.audio); ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* name = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
        if (!name) continue;
        if (!members.graphics && ends_with_ignoring_case(name, GRAPHICS_SUFFIX)) {
            members.graphics = index;
        }
        if (!members.audio && is_audio_name(name)) members.audio = index;
    }
    return members;
}

std::optional<fs::path> audio_beside(const fs::path& graphics_path) {
    const std::string text = graphics_path.string();
    if (text.size() < GRAPHICS_SUFFIX.size()) return std::nullopt;
    const std::string stem_path = text.substr(0, text.size() - GRAPHICS_SUFFIX.size());
    const fs::path folder = fs::path(text).parent_path();
    const std::string stem_name = fs::path(stem_path).filename().string();
    for (const std::string_view suffix : AUDIO_SUFFIXES) {
        std::error_code error;
        const fs::path exact = stem_path + std::string(suffix);
        if (fs::exists(exact, error)) return exact;

        // The same name before the suffix, with the suffix in any letter case.
        std::vector<std::string> candidates;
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
        if (!candidates.empty())
            return folder / *std::min_element(candidates.begin(), candidates.end());
    }
    return std::nullopt;
}
