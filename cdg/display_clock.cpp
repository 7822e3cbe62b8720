// SPDX-License-Identifier: GPL-3.0-or-later
#include "cdg/display_clock.h"

#include <algorithm>
#include <utility>

std::chrono::milliseconds clamp_lyrics_delay(std::chrono::milliseconds delay) {
    return std::clamp(delay, LYRICS_DELAY_MIN, LYRICS_DELAY_MAX);
}

ClockMs display_clock(ClockMs music_position, ClockMs effect_latency,
                      std::chrono::milliseconds lyrics_delay) {
    if (music_position < ClockMs::zero()) return music_position;
    const ClockMs shown = music_position - effect_latency - clamp_lyrics_delay(lyrics_delay);
    return std::max(shown, ClockMs::zero());
}

DisplayClock::DisplayClock(const AudioClock& music, std::function<double()> effect_latency_ms)
    : music_(music), effect_latency_ms_(std::move(effect_latency_ms)) {}

void DisplayClock::set_lyrics_delay(std::chrono::milliseconds delay) {
    lyrics_delay_ = clamp_lyrics_delay(delay);
}

double DisplayClock::position_ms() const {
    const ClockMs latency{effect_latency_ms_ ? effect_latency_ms_() : 0.0};
    return display_clock(ClockMs{music_.position_ms()}, latency, lyrics_delay_).count();
}
