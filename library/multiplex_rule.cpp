// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/multiplex_rule.h"

#include <algorithm>
#include <string>

#include "library/karaoke_library.h"

// Recognises a multiplex song by its file name first and, failing that, by its place below a
// marked folder.
bool names_multiplex(std::string_view file_name) {
    constexpr std::string_view WORD = "multiplex";
    const auto found = std::search(file_name.begin(), file_name.end(), WORD.begin(), WORD.end(),
                                   [](char a, char b) {
                                       // Only the file name's character is folded, so WORD must
                                       // stay lower-case; 'M' becomes 'm', and bytes outside A to
                                       // Z pass unchanged.
                                       const char lower = a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a;
                                       return lower == b;
                                   });
    return found != file_name.end();
}

bool is_multiplex_song(const Track& track, const std::vector<std::string>& marked) {
    if (names_multiplex(track.filename())) return true;
    const std::string full_path = track.fullPath();
    // With no marked folders this is false.
    return std::any_of(marked.begin(), marked.end(), [&full_path](const std::string& folder) {
        return lies_below(full_path, folder);
    });
}
