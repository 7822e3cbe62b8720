// SPDX-License-Identifier: GPL-3.0-or-later
// What the playback benchmarks play: a busy CD+G stream, something like music, and a clock
// the benchmark moves by hand.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "audio/key_tempo_stretcher.h"
#include "cdg/audio_clock.h"
#include "cdg/cdg_player.h"

namespace playback_material {

constexpr int RATE = 44100;
constexpr int STREAM_PACKETS = CDGPlayer::PACKETS_PER_SECOND * 600;  // ten minutes

/// The audio clock as far as the benchmark has moved it.
struct FakeClock : AudioClock {
    double position_ms() const override { return ms; }
    double ms = 0;
};

/// Ten minutes of lyrics-like packets: tiles and XOR tiles all over the screen, now and then
/// a colour load or a screen clear. With `empty_packets`, one packet in seven does nothing,
/// as in real lyrics; without, every packet draws (busier than real lyrics).
inline std::vector<std::uint8_t> busy_stream(bool empty_packets) {
    std::mt19937 rng(7);
    std::vector<std::uint8_t> data(static_cast<std::size_t>(STREAM_PACKETS) *
                                   CDGPlayer::PACKET_SIZE);
    const int empty_below = empty_packets ? 990 : 850;
    for (int p = 0; p < STREAM_PACKETS; ++p) {
        std::uint8_t* packet = data.data() + static_cast<std::size_t>(p) * CDGPlayer::PACKET_SIZE;
        const int roll = static_cast<int>(rng() % 1000);
        const int instruction = roll < 600           ? CDGPlayer::TILE_BLOCK
                                : roll < 850         ? CDGPlayer::TILE_BLOCK_XOR
                                : roll < empty_below ? 0
                                : roll < 995         ? CDGPlayer::LOAD_COLOR_TABLE_LO
                                                     : CDGPlayer::MEMORY_PRESET;
        packet[0] = instruction == 0 ? 0 : CDGPlayer::CDG_COMMAND;
        packet[1] = static_cast<std::uint8_t>(instruction);
        for (int i = 4; i < 20; ++i) packet[i] = static_cast<std::uint8_t>(rng() & 0x3F);
        if (instruction == CDGPlayer::TILE_BLOCK || instruction == CDGPlayer::TILE_BLOCK_XOR) {
            packet[6] = static_cast<std::uint8_t>(rng() % 18);
            packet[7] = static_cast<std::uint8_t>(rng() % 50);
        }
    }
    return data;
}

/// Ten seconds of something like music, 16-bit stereo at RATE: a chord of three tones with
/// a beat, and some noise.
inline std::vector<std::int16_t> music() {
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(RATE) * 10 * 2);
    for (std::size_t i = 0; i < samples.size() / 2; ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double beat = std::fmod(t, 0.5) < 0.05 ? 1.0 : 0.3;
        const double v = 0.2 * std::sin(2 * M_PI * 220 * t) +
                         0.15 * std::sin(2 * M_PI * 277.2 * t) +
                         0.15 * std::sin(2 * M_PI * 329.6 * t) + 0.1 * beat * noise(rng);
        samples[2 * i] = samples[2 * i + 1] = static_cast<std::int16_t>(v * 32767 * 0.8);
    }
    return samples;
}

/// music() as a song's decoded audio, floats in -1..1, over and over without end: what the
/// output's song hook pulls through its stretcher.
class MusicSource : public FrameSource {
  public:
    MusicSource() {
        for (const std::int16_t s : music()) samples_.push_back(s / 32768.0f);
    }
    int read(float* out, int frames) override {
        for (int i = 0; i < frames; ++i) {
            if (at_ + 2 > samples_.size()) at_ = 0;
            out[2 * i] = samples_[at_];
            out[2 * i + 1] = samples_[at_ + 1];
            at_ += 2;
        }
        return frames;
    }

  private:
    std::vector<float> samples_;
    std::size_t at_ = 0;
};

/// The output's song hook: `frames` stereo frames pulled through `stretcher` into `block`
/// (16-bit, as the output's format is), by way of the float `buffer`.
inline void pull_block(KeyTempoStretcher& stretcher, FrameSource& source,
                       std::vector<float>& buffer, std::int16_t* block, int frames) {
    const int got = stretcher.pull(buffer.data(), frames, source);
    for (int i = 0; i < 2 * got; ++i) {
        block[i] = static_cast<std::int16_t>(std::lrint(
            std::clamp(buffer[static_cast<std::size_t>(i)] * 32768.0f, -32768.0f, 32767.0f)));
    }
}

}  // namespace playback_material
