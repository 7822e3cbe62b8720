// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

/// The key a song starts in, in semitones from the original, from what is known before it
/// starts, first found first: the key the singer chose for this song when queueing it,
/// else the key they last sang it in (when the program remembers keys), else the track's
/// own key (a disc recorded off-key), else the original (0). A choice of 0 is a choice: it
/// wins over what comes after it. A remembered 0 is not: the history keeps the key of every
/// song sung, and a song sung at the original tells nothing about the singer's key.
int start_key(std::optional<int> chosen, std::optional<int> remembered,
              std::optional<int> track_key);

/// A key as the program shows it: "Key +2", "Key -3", "Key 0".
std::string key_name(int key);
