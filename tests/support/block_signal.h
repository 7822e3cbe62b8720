// SPDX-License-Identifier: GPL-3.0-or-later
// Test signals and their measures for the effects' block tests: interleaved samples in any
// of the output's formats, built from and read back to floats in -1..1.
#pragma once

#include <SDL2/SDL_audio.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace block_signal {

constexpr int RATE = 44100;

inline int sample_bytes(SDL_AudioFormat format) {
    return format == AUDIO_S16SYS ? 2 : 4;
}

/// `mono` copied to every one of `channels` channels, interleaved in `format`.
inline std::vector<unsigned char> interleaved(const std::vector<float>& mono,
                                              SDL_AudioFormat format, int channels) {
    const std::size_t size = static_cast<std::size_t>(sample_bytes(format));
    std::vector<unsigned char> bytes(mono.size() * channels * size);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        for (int c = 0; c < channels; ++c) {
            unsigned char* to = bytes.data() + (i * channels + c) * size;
            if (format == AUDIO_S16SYS) {
                const auto s = static_cast<std::int16_t>(std::lrint(mono[i] * 32767.0f));
                std::memcpy(to, &s, 2);
            } else if (format == AUDIO_S32SYS) {
                const auto s = static_cast<std::int32_t>(std::lrint(mono[i] * 2147483647.0));
                std::memcpy(to, &s, 4);
            } else {
                std::memcpy(to, &mono[i], 4);
            }
        }
    }
    return bytes;
}

/// Channel `channel` of interleaved samples in `format`, as floats (full scale 1).
inline std::vector<float> channel_of(const std::vector<unsigned char>& bytes,
                                     SDL_AudioFormat format, int channels, int channel = 0) {
    const std::size_t size = static_cast<std::size_t>(sample_bytes(format));
    const std::size_t frames = bytes.size() / (size * channels);
    std::vector<float> out(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const unsigned char* from = bytes.data() + (i * channels + channel) * size;
        if (format == AUDIO_S16SYS) {
            std::int16_t s;
            std::memcpy(&s, from, 2);
            out[i] = s / 32768.0f;
        } else if (format == AUDIO_S32SYS) {
            std::int32_t s;
            std::memcpy(&s, from, 4);
            out[i] = static_cast<float>(s / 2147483648.0);
        } else {
            std::memcpy(&out[i], from, 4);
        }
    }
    return out;
}

inline std::vector<float> sine(double hertz, double seconds, float amplitude = 6000 / 32768.0f) {
    std::vector<float> x(static_cast<std::size_t>(seconds * RATE));
    for (std::size_t i = 0; i < x.size(); ++i) {
        x[i] = amplitude * static_cast<float>(std::sin(2 * M_PI * hertz * i / RATE));
    }
    return x;
}

/// The frequency of a steady tone in x[from, to), from its rising zero crossings, each
/// placed between its two samples by linear interpolation, counted over the time between
/// the first and the last of them.
inline double tone_hz(const std::vector<float>& x, long long from, long long to) {
    double first = -1, last = -1;
    int crossings = 0;
    for (long long i = std::max(from, 1LL); i < to && i < static_cast<long long>(x.size()); ++i) {
        if (x[i - 1] < 0 && x[i] >= 0) {
            const double at = static_cast<double>(i - 1) + x[i - 1] / (x[i - 1] - x[i]);
            if (first < 0) first = at;
            last = at;
            ++crossings;
        }
    }
    return crossings < 2 ? 0.0 : (crossings - 1) * RATE / (last - first);
}

}  // namespace block_signal
