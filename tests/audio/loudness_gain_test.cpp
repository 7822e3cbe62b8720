// SPDX-License-Identifier: GPL-3.0-or-later
// The even-loudness gain, block by block: the factor a dB value stands for, full scale in
// every sample format, and the ramp to a new gain.
#include "audio/loudness_gain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <vector>

#include "audio/even_loudness.h"
#include "block_signal.h"
#include "library/loudness_cache.h"
#include "library/track_loudness.h"
#include "temp_dir.h"

using namespace block_signal;
using namespace std::chrono_literals;

namespace {

/// Runs `mono` (every channel alike) through `gain` in blocks of `block` frames; the first
/// channel as it came out.
std::vector<float> run(LoudnessGain& gain, const LoudnessGain::Format& format,
                       const std::vector<float>& mono, std::size_t block) {
    std::vector<float> out;
    for (std::size_t at = 0; at < mono.size(); at += block) {
        const std::vector<float> piece(mono.begin() + at,
                                       mono.begin() + std::min(mono.size(), at + block));
        auto bytes = interleaved(piece, format.format, format.channels);
        gain.process(bytes.data(), static_cast<int>(bytes.size()));
        const auto left = channel_of(bytes, format.format, format.channels);
        const auto right = channel_of(bytes, format.format, format.channels, format.channels - 1);
        EXPECT_EQ(left, right) << "every channel alike";
        out.insert(out.end(), left.begin(), left.end());
    }
    return out;
}

/// One sample's worth of the format's rounding, as a fraction of full scale.
float step_of(SDL_AudioFormat format) {
    return format == AUDIO_S16SYS ? 1.5f / 32768 : 1e-6f;
}

const LoudnessGain::Format FORMATS[] = {
    {RATE, AUDIO_S16SYS, 2}, {RATE, AUDIO_S32SYS, 2}, {48000, AUDIO_F32SYS, 1}};

}  // namespace

// Once the ramp is over, every sample is the input times 10^(dB/20).
TEST(LoudnessGainBlocks, EachDecibelValueScalesByItsFactorInEveryFormat) {
    const auto tone = sine(997, 0.1, 0.25f);
    for (const auto& format : FORMATS) {
        for (const double db : {-40.0, -12.0, -3.0, 0.0, 1.5, 6.0}) {
            SCOPED_TRACE(::testing::Message() << "format " << format.format << ", " << db << " dB");
            LoudnessGain gain;
            ASSERT_TRUE(gain.prepare(format));
            gain.set_gain_db(db);
            const auto out = run(gain, format, tone, 1024);
            ASSERT_EQ(out.size(), tone.size());
            const double factor = std::pow(10.0, db / 20.0);
            EXPECT_NEAR(gain.gain(), factor, 1e-12);
            const auto in = channel_of(interleaved(tone, format.format, 1), format.format, 1);
            float worst = 0;
            for (std::size_t i = LoudnessGain::RAMP_FRAMES; i < out.size(); ++i) {
                worst = std::max(worst, std::fabs(out[i] - static_cast<float>(in[i] * factor)));
            }
            EXPECT_LE(worst, step_of(format.format));
        }
    }
}

// Beyond full scale a sample stops at it, with its sign: no wrap-around to the other end;
// what stays within full scale is scaled as ever.
TEST(LoudnessGainBlocks, SamplesBeyondFullScaleStopAtIt) {
    const std::vector<float> peaks = {0.9f, -0.9f, 0.2f, -1.0f, -0.2f, 0.0f};
    std::vector<float> repeated;
    for (int i = 0; i < 200; ++i) repeated.insert(repeated.end(), peaks.begin(), peaks.end());
    for (const auto& format : FORMATS) {
        SCOPED_TRACE(::testing::Message() << "format " << format.format);
        LoudnessGain gain;
        ASSERT_TRUE(gain.prepare(format));
        gain.set_gain(4.0);
        const auto out = run(gain, format, repeated, 256);
        const auto in = channel_of(interleaved(peaks, format.format, 1), format.format, 1);
        const float top = format.format == AUDIO_S16SYS ? 32767 / 32768.0f
                          : format.format == AUDIO_S32SYS
                              ? static_cast<float>(2147483647 / 2147483648.0)
                              : 1.0f;
        const std::size_t last = out.size() - peaks.size();
        for (std::size_t i = 0; i < peaks.size(); ++i) {
            EXPECT_NEAR(out[last + i], std::clamp(4 * in[i], -1.0f, top), step_of(format.format))
                << "sample " << peaks[i];
        }
        EXPECT_FLOAT_EQ(out[last], top);
        EXPECT_FLOAT_EQ(out[last + 1], -1.0f);
    }
}

// A new gain is reached in a straight line over RAMP_FRAMES, whatever the blocks are cut
// into: no sample jumps further than the line's own step, and none overshoots.
TEST(LoudnessGainBlocks, ANewGainRampsOverTheSameFramesWhateverTheBlockSize) {
    const LoudnessGain::Format format{RATE, AUDIO_F32SYS, 2};
    const std::vector<float> level(3 * LoudnessGain::RAMP_FRAMES, 0.5f);
    const double to = std::pow(10.0, -12.0 / 20.0);
    const float line_step = static_cast<float>(0.5 * (1.0 - to) / LoudnessGain::RAMP_FRAMES);
    for (const std::size_t block : {1u, 64u, 441u, 1024u}) {
        SCOPED_TRACE(block);
        LoudnessGain gain;
        ASSERT_TRUE(gain.prepare(format));
        gain.set_gain_db(-12);
        const auto out = run(gain, format, level, block);
        for (std::size_t i = 1; i < out.size(); ++i) {
            ASSERT_LE(out[i - 1] - out[i], line_step * 1.001f) << "a click at frame " << i;
            ASSERT_GE(out[i - 1], out[i]) << "falls steadily";
        }
        EXPECT_GT(out[LoudnessGain::RAMP_FRAMES - 2], static_cast<float>(0.5 * to));
        EXPECT_FLOAT_EQ(out[LoudnessGain::RAMP_FRAMES - 1], static_cast<float>(0.5 * to));
        EXPECT_FLOAT_EQ(out.back(), static_cast<float>(0.5 * to));
    }
}

// Even loudness sets the gain that brings a measured song to the target, and the blocks
// come out at it: a song 6 dB under the target plays 6 dB louder, one 4 dB over plays 4 dB
// softer, and one not measured yet plays as it is.
TEST(EvenLoudnessBlocks, ASongsBlocksComeOutAtItsGainToTheTarget) {
    TempDir dir;
    for (const char* name : {"quiet.zip", "loud.zip", "new.zip"}) {
        std::ofstream(dir.path() / name) << "x";
    }
    LoudnessCache cache(dir.path() / LoudnessCache::FILE_NAME,
                        [](const std::string& path) -> std::optional<Loudness> {
                            if (path.ends_with("quiet.zip")) return Loudness{-22.0, -12.0};
                            if (path.ends_with("loud.zip")) return Loudness{-12.0, -2.0};
                            return std::nullopt;
                        });
    const LoudnessGain::Format format{RATE, AUDIO_F32SYS, 2};
    LoudnessGain gain;
    ASSERT_TRUE(gain.prepare(format));
    EvenLoudness even(cache, gain);
    const auto track = [&](const char* name) {
        return std::make_shared<const Track>(name, name, "/.", (dir.path() / name).string(),
                                             "mp3+g", 1);
    };
    for (const char* name : {"quiet.zip", "loud.zip"}) cache.request(track(name));
    ASSERT_TRUE(cache.wait_idle(10s));

    const struct Case {
        const char* name;
        double db;
    } cases[] = {{"quiet.zip", 6.0}, {"loud.zip", -4.0}, {"new.zip", 0.0}};
    const std::vector<float> level(4 * LoudnessGain::RAMP_FRAMES, 0.1f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        even.song_started(track(c.name));
        EXPECT_DOUBLE_EQ(even.gain_db(), c.db);
        const auto out = run(gain, format, level, 1024);
        EXPECT_NEAR(20 * std::log10(out.back() / 0.1), c.db, 1e-4);
    }
}
