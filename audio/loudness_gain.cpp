// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/loudness_gain.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <type_traits>

#include "audio/sample_blocks.h"

namespace {

// The mixer tells post-mix effects apart by their function only: a second LoudnessGain
// would make Mix_UnregisterEffect take the first one's entry.
std::atomic<LoudnessGain*> on_the_mixer{nullptr};

// Clears the slot only if it still holds this gain, so destroying an object whose install() was
// refused does not release the slot of the one in use.
void leave_the_mixer(LoudnessGain* gain) {
    LoudnessGain* expected = gain;
    on_the_mixer.compare_exchange_strong(expected, nullptr);
}

// Works in double and clamps before converting back, because a value out of range would not fit
// the sample type: a 16-bit 30000 at factor 1.5 gives 45000 and comes out as 32767.
template <typename Sample>
Sample scaled(Sample sample, double factor) {
    if constexpr (std::is_floating_point_v<Sample>) {
        return static_cast<Sample>(std::clamp(sample * factor, -1.0, 1.0));
    } else {
        const double low = static_cast<double>(std::numeric_limits<Sample>::min());
        const double high = static_cast<double>(std::numeric_limits<Sample>::max());
        return static_cast<Sample>(std::lround(std::clamp(sample * factor, low, high)));
    }
}

}  // namespace

LoudnessGain::~LoudnessGain() {
    uninstall();
}

bool LoudnessGain::install() {
    if (installed_) return true;
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0) {
        std::cout << "Could not start even loudness: no audio output is open" << std::endl;
        return false;
    }
    LoudnessGain* none = nullptr;
    // Claims the slot before anything is registered; each later failure has to give it back.
    if (!on_the_mixer.compare_exchange_strong(none, this)) {
        std::cout << "Could not start even loudness: the audio output has one already" << std::endl;
        return false;
    }
    // Must come before installed_ is set, since prepare() refuses while it is true.
    if (!prepare({rate, format, channels})) {
        leave_the_mixer(this);
        std::cout << "Could not start even loudness: unsupported audio format" << std::endl;
        return false;
    }
    // Set before registering: from then on _effect_done() may clear the flag, and a later store
    // here would overwrite that.
    installed_ = true;
    if (Mix_RegisterEffect(MIX_CHANNEL_POST, &LoudnessGain::_effect, &LoudnessGain::_effect_done,
                           this) == 0) {
        installed_ = false;
        leave_the_mixer(this);
        std::cout << "Could not start even loudness: " << Mix_GetError() << std::endl;
        return false;
    }
    return true;
}

// When unregistering succeeds, the mixer calls _effect_done(), which clears installed_.
void LoudnessGain::uninstall() {
    // Unregistering takes the mixer's audio lock: no block is being processed when it
    // returns.
    if (installed_ && Mix_UnregisterEffect(MIX_CHANNEL_POST, &LoudnessGain::_effect) == 0) {
        installed_ = false;  // the output was closed under us; the effect is gone already
    }
    leave_the_mixer(this);
}

void LoudnessGain::set_gain_db(double db) {
    set_gain(std::pow(10.0, db / 20.0));
}

void LoudnessGain::set_gain(double factor) {
    // NaN and either infinity become silence, so the ramp arithmetic only sees finite factors.
    target_ = std::isfinite(factor) ? std::max(factor, 0.0) : 0.0;
}

bool LoudnessGain::prepare(const Format& format) {
    if (installed_ || format.channels < 1 || format.rate <= 0) return false;
    if (!effect_sample_format(format.format)) return false;
    format_ = format;
    // Starts at the gain already set, so the first block has no ramp.
    current_ = ramp_to_ = target_.load();
    step_ = 0;
    return true;
}

void LoudnessGain::process(void* stream, int bytes) {
    with_samples(format_.format, format_.channels, stream, bytes,
                 [this](auto* samples, int frames) { _apply(samples, frames); });
}

template <typename Sample>
void LoudnessGain::_apply(Sample* samples, int frames) {
    const double target = target_.load();
    // The step is worked out once per target; doing it again for each block would shrink it as the
    // distance shrinks. From 1.0 to 2.0 it is 1/441 per frame, however the blocks fall.
    if (target != ramp_to_) {
        // A new gain: a straight line from where the output is now.
        ramp_to_ = target;
        step_ = (target - current_) / RAMP_FRAMES;
    }
    // Both must be 1: a ramp may start from 1.0 or still be heading there.
    if (current_ == 1.0 && target == 1.0) return;  // nothing to do
    const double step = step_;
    for (int frame = 0; frame < frames; ++frame) {
        if (current_ != target) {
            current_ += step;
            // Rounding can carry the sum past the target; landing on it exactly ends the ramp and
            // lets the exact comparisons above hold.
            if ((step > 0 && current_ > target) || (step < 0 && current_ < target)) {
                current_ = target;
            }
        }
        Sample* first = samples + static_cast<std::ptrdiff_t>(frame) * format_.channels;
        // One factor for the whole frame keeps the balance between channels.
        for (int channel = 0; channel < format_.channels; ++channel) {
            first[channel] = scaled(first[channel], current_);
        }
    }
}

void LoudnessGain::_effect(int, void* stream, int bytes, void* self) {
    static_cast<LoudnessGain*>(self)->process(stream, bytes);
}

void LoudnessGain::_effect_done(int, void* self) {
    auto* gain = static_cast<LoudnessGain*>(self);
    gain->installed_ = false;
    leave_the_mixer(gain);
}
