// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/multiplex_vocals.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <type_traits>

#include "audio/sample_blocks.h"

namespace {

// The mixer tells post-mix effects apart by their function only: a second MultiplexVocals
// would make Mix_UnregisterEffect take the first one's entry.
std::atomic<MultiplexVocals*> on_the_mixer{nullptr};

void leave_the_mixer(MultiplexVocals* vocals) {
    MultiplexVocals* expected = vocals;
    on_the_mixer.compare_exchange_strong(expected, nullptr);
}

/// share * left + (1 - share) * right, in the sample's own type; never beyond the two.
template <typename Sample>
Sample blend(Sample left, Sample right, double share) {
    const double mixed = share * left + (1.0 - share) * right;
    if constexpr (std::is_floating_point_v<Sample>) {
        return static_cast<Sample>(mixed);
    } else {
        return static_cast<Sample>(std::llround(mixed));
    }
}

}  // namespace

MultiplexVocals::~MultiplexVocals() {
    uninstall();
}

bool MultiplexVocals::install() {
    if (installed_) return true;
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0) {
        std::cout << "Could not start the vocals switch: no audio output is open" << std::endl;
        return false;
    }
    MultiplexVocals* none = nullptr;
    if (!on_the_mixer.compare_exchange_strong(none, this)) {
        std::cout << "Could not start the vocals switch: the audio output has one already"
                  << std::endl;
        return false;
    }
    if (!prepare({rate, format, channels})) {
        leave_the_mixer(this);
        std::cout << "Could not start the vocals switch: unsupported audio format" << std::endl;
        return false;
    }
    installed_ = true;
    if (Mix_RegisterEffect(MIX_CHANNEL_POST, &MultiplexVocals::_effect,
                           &MultiplexVocals::_effect_done, this) == 0) {
        installed_ = false;
        leave_the_mixer(this);
        std::cout << "Could not start the vocals switch: " << Mix_GetError() << std::endl;
        return false;
    }
    return true;
}

void MultiplexVocals::uninstall() {
    // Unregistering takes the mixer's audio lock: no block is being processed when it
    // returns.
    if (installed_ && Mix_UnregisterEffect(MIX_CHANNEL_POST, &MultiplexVocals::_effect) == 0) {
        installed_ = false;  // the output was closed under us; the effect is gone already
    }
    leave_the_mixer(this);
}

void MultiplexVocals::new_song(bool multiplex) {
    on_ = false;
    multiplex_ = multiplex;
    jump_ = true;
}

void MultiplexVocals::set_vocals(bool on) {
    on_ = on;
}

bool MultiplexVocals::prepare(const Format& format) {
    if (installed_ || format.channels < 2 || format.rate <= 0) return false;
    if (!effect_sample_format(format.format)) return false;
    format_ = format;
    const double frames = std::max(1.0, std::round(format.rate * CROSSFADE_MS / 1000.0));
    step_ = 1.0 / frames;
    left_share_ = multiplex_ && !on_ ? 0.0 : 1.0;
    return true;
}

void MultiplexVocals::process(void* stream, int bytes) {
    with_samples(format_.format, format_.channels, stream, bytes,
                 [this](auto* samples, int frames) { _apply(samples, frames); });
}

template <typename Sample>
void MultiplexVocals::_apply(Sample* samples, int frames) {
    // jump_ first: once it is seen, so are the song's values that new_song() set before it.
    const bool jump = jump_.exchange(false);
    const double target = multiplex_.load() && !on_.load() ? 0.0 : 1.0;
    if (jump) left_share_ = target;
    if (left_share_ == 1.0 && target == 1.0) return;  // both channels as they are
    for (int frame = 0; frame < frames; ++frame) {
        if (left_share_ < target) left_share_ = std::min(target, left_share_ + step_);
        if (left_share_ > target) left_share_ = std::max(target, left_share_ - step_);
        Sample* first = samples + static_cast<std::ptrdiff_t>(frame) * format_.channels;
        first[0] = blend(first[0], first[1], left_share_);
    }
}

void MultiplexVocals::_effect(int, void* stream, int bytes, void* self) {
    static_cast<MultiplexVocals*>(self)->process(stream, bytes);
}

void MultiplexVocals::_effect_done(int, void* self) {
    auto* vocals = static_cast<MultiplexVocals*>(self);
    vocals->installed_ = false;
    leave_the_mixer(vocals);
}
