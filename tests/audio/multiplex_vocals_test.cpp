// SPDX-License-Identifier: GPL-3.0-or-later
// The guide vocals of multiplex songs, block by block: which channels come out for each
// kind of music and switch, in every sample format; the crossover between the two
// mappings; a new song taking its mapping at once.
#include "audio/multiplex_vocals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "block_signal.h"

using namespace block_signal;

namespace {

/// Two tones as the left and right channels (and silence on any further ones), interleaved
/// in `format`.
std::vector<unsigned char> stereo(const std::vector<float>& left, const std::vector<float>& right,
                                  SDL_AudioFormat format, int channels) {
    std::vector<unsigned char> bytes(left.size() * channels * sample_bytes(format));
    const std::size_t size = static_cast<std::size_t>(sample_bytes(format));
    for (int c = 0; c < channels; ++c) {
        const auto one = interleaved(c == 0   ? left
                                     : c == 1 ? right
                                              : std::vector<float>(left.size()),
                                     format, 1);
        for (std::size_t i = 0; i < left.size(); ++i) {
            std::memcpy(bytes.data() + (i * channels + c) * size, one.data() + i * size, size);
        }
    }
    return bytes;
}

/// The left and right channels after `vocals` has worked on `left`/`right` in blocks of
/// `block` frames; `between(frame)` runs before the block starting at that frame.
template <typename Between>
std::pair<std::vector<float>, std::vector<float>> run(MultiplexVocals& vocals,
                                                      const MultiplexVocals::Format& format,
                                                      const std::vector<float>& left,
                                                      const std::vector<float>& right,
                                                      std::size_t block, Between between) {
    std::vector<float> out_left, out_right;
    for (std::size_t at = 0; at < left.size(); at += block) {
        between(at);
        const std::size_t end = std::min(left.size(), at + block);
        auto bytes =
            stereo({left.begin() + at, left.begin() + end},
                   {right.begin() + at, right.begin() + end}, format.format, format.channels);
        vocals.process(bytes.data(), static_cast<int>(bytes.size()));
        const auto l = channel_of(bytes, format.format, format.channels, 0);
        const auto r = channel_of(bytes, format.format, format.channels, 1);
        out_left.insert(out_left.end(), l.begin(), l.end());
        out_right.insert(out_right.end(), r.begin(), r.end());
    }
    return {out_left, out_right};
}

std::vector<float> as_format(const std::vector<float>& x, SDL_AudioFormat format) {
    return channel_of(interleaved(x, format, 1), format, 1);
}

float worst_difference(const std::vector<float>& a, const std::vector<float>& b, std::size_t from) {
    float worst = 0;
    for (std::size_t i = from; i < std::min(a.size(), b.size()); ++i) {
        worst = std::max(worst, std::fabs(a[i] - b[i]));
    }
    return worst;
}

const MultiplexVocals::Format FORMATS[] = {
    {RATE, AUDIO_S16SYS, 2}, {RATE, AUDIO_S32SYS, 2}, {48000, AUDIO_F32SYS, 6}};

}  // namespace

// Off on a multiplex song: the right channel on both; on: both as they are; any other
// music passes unchanged whatever the switch says. Further channels are left alone.
TEST(MultiplexVocalsBlocks, EachSongAndSwitchGivesItsChannelsInEveryFormat) {
    const auto vocals_tone = sine(440, 0.2, 0.3f);
    const auto backing_tone = sine(880, 0.2, 0.2f);
    const struct {
        bool multiplex, on, left_is_right;
    } cases[] = {
        {true, false, true}, {true, true, false}, {false, false, false}, {false, true, false}};
    for (const auto& format : FORMATS) {
        const auto left = as_format(vocals_tone, format.format);
        const auto right = as_format(backing_tone, format.format);
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << "format " << format.format << ", multiplex "
                                              << c.multiplex << ", on " << c.on);
            MultiplexVocals vocals;
            ASSERT_TRUE(vocals.prepare(format));
            vocals.new_song(c.multiplex);
            vocals.set_vocals(c.on);
            EXPECT_EQ(vocals.vocals(), c.on);
            const auto [out_left, out_right] =
                run(vocals, format, vocals_tone, backing_tone, 512, [](std::size_t) {});
            ASSERT_EQ(out_left.size(), left.size());
            // The first block may still be crossing over to "on".
            const std::size_t settled = 2048;
            EXPECT_EQ(worst_difference(out_right, right, 0), 0.0f);
            EXPECT_LE(worst_difference(out_left, c.left_is_right ? right : left, settled), 1e-6f);
        }
    }
}

// A switch crosses over within CROSSFADE_MS (from the next block on), and no output step
// is larger than the input's own steepest plus the crossover's share of one frame.
TEST(MultiplexVocalsBlocks, SwitchCrossesOverWithoutAStep) {
    const MultiplexVocals::Format format{RATE, AUDIO_F32SYS, 2};
    const auto left = sine(440, 0.5, 0.5f);
    const auto right = sine(311, 0.5, -0.5f);
    const std::size_t block = 256;
    const std::size_t switch_on = 40 * block, switch_off = 80 * block;
    MultiplexVocals vocals;
    ASSERT_TRUE(vocals.prepare(format));
    vocals.new_song(true);
    const auto [out, out_right] = run(vocals, format, left, right, block, [&](std::size_t at) {
        if (at == switch_on) vocals.set_vocals(true);
        if (at == switch_off) vocals.set_vocals(false);
    });
    const std::size_t crossfade = RATE * MultiplexVocals::CROSSFADE_MS / 1000;
    float input_slope = 0;
    for (std::size_t i = 1; i < left.size(); ++i) {
        input_slope = std::max(
            {input_slope, std::fabs(left[i] - left[i - 1]), std::fabs(right[i] - right[i - 1])});
    }
    const float allowed = input_slope + 1.0f / static_cast<float>(crossfade) + 1e-6f;
    for (std::size_t i = 1; i < out.size(); ++i) {
        ASSERT_LE(std::fabs(out[i] - out[i - 1]), allowed) << "frame " << i;
    }
    // Off before the switch, on once crossed over, off again after the second.
    EXPECT_LE(worst_difference({out.begin(), out.begin() + switch_on}, right, 0), 1e-6f);
    EXPECT_LE(
        worst_difference({out.begin() + switch_on + crossfade, out.begin() + switch_off},
                         {left.begin() + switch_on + crossfade, left.begin() + switch_off}, 0),
        1e-6f);
    EXPECT_LE(worst_difference({out.begin() + switch_off + crossfade, out.end()},
                               {right.begin() + switch_off + crossfade, right.end()}, 0),
              1e-6f);
    // Midway through the crossover, half of each.
    const std::size_t mid = switch_on + crossfade / 2;
    EXPECT_NEAR(out[mid], 0.5f * (left[mid] + right[mid]), 0.01f);
}

// A new song takes its mapping from its first frame, vocals off; break music after a
// multiplex song with vocals on passes unchanged at once.
TEST(MultiplexVocalsBlocks, NewSongTakesItsMappingAtOnce) {
    const MultiplexVocals::Format format{RATE, AUDIO_F32SYS, 2};
    const auto left = sine(440, 0.05, 0.5f);
    const auto right = sine(660, 0.05, 0.4f);
    MultiplexVocals vocals;
    ASSERT_TRUE(vocals.prepare(format));
    vocals.new_song(true);
    vocals.set_vocals(true);
    run(vocals, format, left, right, 512, [](std::size_t) {});

    vocals.new_song(false);
    EXPECT_FALSE(vocals.vocals());
    EXPECT_FALSE(vocals.multiplex());
    auto [passed, passed_right] = run(vocals, format, left, right, 512, [](std::size_t) {});
    EXPECT_EQ(passed, left);

    vocals.new_song(true);
    auto [off, off_right] = run(vocals, format, left, right, 512, [](std::size_t) {});
    EXPECT_EQ(off, right);
    EXPECT_EQ(off_right, right);
}

TEST(MultiplexVocalsBlocks, RefusesMonoAndUnknownFormats) {
    MultiplexVocals vocals;
    EXPECT_FALSE(vocals.prepare({RATE, AUDIO_S16SYS, 1}));
    EXPECT_FALSE(vocals.prepare({RATE, AUDIO_U8, 2}));
    EXPECT_FALSE(vocals.prepare({0, AUDIO_S16SYS, 2}));
    EXPECT_TRUE(vocals.prepare({RATE, AUDIO_S16SYS, 2}));
}
