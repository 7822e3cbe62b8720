// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "library/track.h"

/// Whether a CD+G song is a multiplex recording (the backing on both channels, the guide
/// vocals on the left one only): its file name says "multiplex" in any case ("Song
/// (MULTIPLEX).zip"), or it lies below a music folder the operator marked "Multiplex"
/// (`marked`, the folders' texts as the settings keep them).
bool is_multiplex_song(const Track& track, const std::vector<std::string>& marked);

/// Whether `file_name` holds "multiplex" in any case (ASCII letters).
bool names_multiplex(std::string_view file_name);
