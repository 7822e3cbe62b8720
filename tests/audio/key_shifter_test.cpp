// SPDX-License-Identifier: GPL-3.0-or-later
// The key change, block by block through its processing function, as the mixer drives it:
// the pitch it moves a tone to, the blocks it hands back, and a latency that the song clock
// can take off the written position to tell what is heard.
#include "audio/key_shifter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "block_signal.h"
#include "cdg/song_clock.h"

using namespace block_signal;

namespace {

constexpr int BLOCK = 1024;  // the audio output's block

/// Feeds `mono` through `shifter` in blocks of `block` frames of `format`, the music
/// playing; the first channel as it came out. Every block comes back whole.
std::vector<float> run(KeyShifter& shifter, const KeyShifter::Format& format,
                       const std::vector<float>& mono, std::size_t block) {
    std::vector<float> out;
    for (std::size_t at = 0; at < mono.size(); at += block) {
        const std::vector<float> piece(mono.begin() + at,
                                       mono.begin() + std::min(mono.size(), at + block));
        auto bytes = interleaved(piece, format.format, format.channels);
        const std::size_t size = bytes.size();
        shifter.process(bytes.data(), static_cast<int>(size), KeyShifter::Music::playing);
        EXPECT_EQ(bytes.size(), size);
        const auto left = channel_of(bytes, format.format, format.channels);
        out.insert(out.end(), left.begin(), left.end());
    }
    return out;
}

long long latency_frames(const KeyShifter& shifter) {
    return std::lround(shifter.latency_ms() * RATE / 1000.0);
}

}  // namespace

// Across the whole range, a sine comes out at 2^(key/12) times its frequency (within 1 %)
// and as long as it went in; at 0 it is the input itself, the latency later.
TEST(KeyShifterBlocks, MovesASineByTheRatioOfItsKey) {
    const KeyShifter::Format format{RATE, AUDIO_F32SYS, 2};
    const auto in = sine(440, 1.5, 0.2f);
    for (const int key : {KeyShifter::MIN_KEY, -1, 0, 1, KeyShifter::MAX_KEY}) {
        SCOPED_TRACE(key);
        KeyShifter shifter;
        ASSERT_TRUE(shifter.prepare(format));
        shifter.new_song(key);
        const auto out = run(shifter, format, in, BLOCK);
        ASSERT_EQ(out.size(), in.size());
        const auto from = static_cast<std::size_t>(latency_frames(shifter) + RATE / 4);
        const double expected = 440 * std::pow(2.0, key / 12.0);
        EXPECT_NEAR(tone_hz(out, from, out.size()), expected, expected * 0.01);
        if (key == 0) {
            const auto delay = static_cast<std::size_t>(latency_frames(shifter));
            for (std::size_t i = delay; i < out.size(); i += 997) {
                ASSERT_EQ(out[i], in[i - delay]) << "frame " << i;
            }
        }
    }
}

// A click written at a moment of the song is heard when the song clock, taking the
// reported latency off the position written, reads that moment: at the key the song
// started with, and after a key change (within a block, as the stretcher may lag by less).
TEST(KeyShifterBlocks, ItsLatencyIsWhatTheSongClockTakesOff) {
    const KeyShifter::Format format{RATE, AUDIO_S16SYS, 2};
    constexpr std::size_t CLICK = RATE * 6 / 10;
    std::vector<float> in(RATE, 0.0f);
    in[CLICK] = 0.9f;
    const struct Case {
        int start_key;
        int later_key;
        double tolerance_ms;
    } cases[] = {{0, 0, 0.1}, {3, 3, 3}, {-6, -6, 3}, {0, 5, 1000.0 * BLOCK / RATE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start_key << " then " << c.later_key);
        KeyShifter shifter;
        ASSERT_TRUE(shifter.prepare(format));
        shifter.new_song(c.start_key);
        double written_ms = 0;
        const SongClock song([&] { return written_ms; }, [&] { return shifter.latency_ms(); });
        std::vector<float> out;
        for (std::size_t at = 0; at < in.size(); at += BLOCK) {
            if (at >= RATE / 4) shifter.set_key(c.later_key);
            const std::vector<float> piece(in.begin() + at,
                                           in.begin() + std::min(in.size(), at + BLOCK));
            const auto block = run(shifter, format, piece, BLOCK);
            out.insert(out.end(), block.begin(), block.end());
        }
        const auto loudest = static_cast<std::size_t>(
            std::max_element(out.begin(), out.end(),
                             [](float a, float b) { return std::fabs(a) < std::fabs(b); }) -
            out.begin());
        // The moment that frame goes out: as much of the song written as came out so far.
        written_ms = loudest * 1000.0 / RATE;
        EXPECT_NEAR(song.position_ms(), CLICK * 1000.0 / RATE, c.tolerance_ms);
        EXPECT_EQ(shifter.underrun_frames(), 0);
    }
}
