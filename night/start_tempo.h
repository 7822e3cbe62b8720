// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

/// The tempo a song starts at, in percent of its own, from what is known before it starts,
/// first found first: the tempo the singer last sang it at (when the program remembers
/// singers' keys), else the track's own tempo, else the song's own (100). A remembered 100
/// is not a remembered tempo: the history keeps the tempo of every song sung, and a song
/// sung at its own tempo tells nothing about the singer's.
int start_tempo(std::optional<int> remembered, std::optional<int> track_tempo);

/// A tempo as the program shows it: "Tempo 90 %", "Tempo 125 %".
std::string tempo_name(int tempo);
