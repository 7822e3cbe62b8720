// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "library/tempo_range.h"

/// What one source knows of how a song should start; either may be unknown.
struct KeyAndTempo {
    std::optional<int> key;    ///< semitones from the recording
    std::optional<int> tempo;  ///< percent of the recording's tempo
};

/// The key and tempo a song starts at.
struct StartPoint {
    int key = 0;
    int tempo = tempo_range::NORMAL;
    bool operator==(const StartPoint&) const = default;
};

/// The key and the tempo a song starts at, each from the first source that knows it: what
/// the singer chose for this song when queueing it (a key only, from the phone), else what
/// they last sang the track at (when the program remembers it), else the track's own (a
/// disc recorded off-key or at an awkward speed), else the original (0 and 100 %).
///
/// The key and the tempo fall through apart: a singer remembered at +2 on a track whose own
/// tempo is 90 % starts at +2 and 90 %. A choice of 0 is a choice: it wins over what comes
/// after it. A remembered 0, or 100 %, is not: the history keeps the key of every song sung,
/// and a song sung at the original tells nothing about the singer.
StartPoint start_point(const KeyAndTempo& chosen, const KeyAndTempo& remembered,
                       const KeyAndTempo& track);

/// A key as the program shows it: "Key +2", "Key -3", "Key 0".
std::string key_name(int key);

/// A tempo as the program shows it: "Tempo 90 %", "Tempo 125 %".
std::string tempo_name(int tempo);
