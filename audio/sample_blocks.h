// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL2/SDL_audio.h>

#include <cstdint>

/// The sample formats the effects on the output's post-mix path work on: 16- and 32-bit
/// integers and 32-bit floats, in the machine's byte order.
inline bool effect_sample_format(SDL_AudioFormat format) {
    return format == AUDIO_S16SYS || format == AUDIO_S32SYS || format == AUDIO_F32SYS;
}

/// Calls `apply(samples, frames)` on a block of interleaved samples in `format` (one of
/// effect_sample_format()), `channels` to a frame, with the samples typed as they are;
/// nothing for a block of no whole frame.
template <typename Apply>
void with_samples(SDL_AudioFormat format, int channels, void* stream, int bytes, Apply&& apply) {
    const int frames = bytes / (SDL_AUDIO_BITSIZE(format) / 8 * channels);
    if (frames <= 0) return;
    switch (format) {
        case AUDIO_S16SYS:
            apply(static_cast<std::int16_t*>(stream), frames);
            break;
        case AUDIO_S32SYS:
            apply(static_cast<std::int32_t*>(stream), frames);
            break;
        default:
            apply(static_cast<float*>(stream), frames);
            break;
    }
}
