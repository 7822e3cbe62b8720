// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "library/track.h"

/// Between a song's title and its artist in the name shown for it: an en dash (U+2013)
/// with a space on either side.
inline constexpr const char* SONG_NAME_SEPARATOR = " \u2013 ";

/// The name the desktop shows for a track, in one place: "Title – Artist" when the record
/// knows both, else the file's name as display_name makes it (library/track_files.h). The
/// operator page applies the same rule to the record's "title", "artist" and "name".
std::string song_name(const Track& track);
