// SPDX-License-Identifier: GPL-3.0-or-later
#include "night/start_tempo.h"

namespace {

// Picks a starting tempo: with a track at 110, a remembered 90 gives 90, a remembered 100 gives
// 110.
constexpr int OWN_TEMPO = 100;

}  // namespace

int start_tempo(std::optional<int> remembered, std::optional<int> track_tempo) {
    if (remembered && *remembered != OWN_TEMPO) return *remembered;
    return track_tempo.value_or(OWN_TEMPO);
}

std::string tempo_name(int tempo) {
    return "Tempo " + std::to_string(tempo) + " %";
}
