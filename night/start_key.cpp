// SPDX-License-Identifier: GPL-3.0-or-later
#include "night/start_key.h"

namespace {
// The first value known, in the order the arguments come; `plain` (the original) when the
// remembered value is it, as it says nothing of the singer.
int first_known(std::optional<int> chosen, std::optional<int> remembered, std::optional<int> track,
                int plain) {
    if (chosen) return *chosen;
    if (remembered && *remembered != plain) return *remembered;
    return track.value_or(plain);
}
}  // namespace

StartPoint start_point(const KeyAndTempo& chosen, const KeyAndTempo& remembered,
                       const KeyAndTempo& track) {
    return {first_known(chosen.key, remembered.key, track.key, 0),
            first_known(chosen.tempo, remembered.tempo, track.tempo, tempo_range::NORMAL)};
}

std::string key_name(int key) {
    return (key > 0 ? "Key +" : "Key ") + std::to_string(key);
}

std::string tempo_name(int tempo) {
    return "Tempo " + std::to_string(tempo) + " %";
}
