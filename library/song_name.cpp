// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/song_name.h"

#include <utility>

#include "library/track_files.h"

std::string song_name(const Track& track) {
    std::string title = track.title();
    std::string artist = track.artist();
    // Half a name would read as a whole one ("Bohemian Rhapsody – " or a lone title that
    // hides the catalogue number): the file's name says more then.
    if (title.empty() || artist.empty()) return display_name(track.filename());
    return std::move(title) + SONG_NAME_SEPARATOR + artist;
}
