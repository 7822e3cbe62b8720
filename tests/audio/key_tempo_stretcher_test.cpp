// SPDX-License-Identifier: GPL-3.0-or-later
// The key and tempo stretcher pulled block by block as the output's music hook pulls it,
// from a synthetic song: lengths, pitches, media positions and crossings measured on the
// samples it hands out.
#include "audio/key_tempo_stretcher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr int RATE = 44100;
constexpr int CHANNELS = 2;
constexpr double FREQUENCY = 441.0;

/// A song of `frames` stereo frames: a sine at FREQUENCY, with single-sample clicks at
/// `clicks` (media frames) when given; read in whatever pieces the stretcher asks for.
class SineSong : public FrameSource {
  public:
    explicit SineSong(long long frames, std::vector<long long> clicks = {})
        : frames_(frames), clicks_(std::move(clicks)) {}

    int read(float* out, int frames) override {
        int n = 0;
        for (; n < frames && at_ < frames_; ++n, ++at_) {
            float v = clicks_.empty()
                          ? 0.5f * static_cast<float>(std::sin(2 * M_PI * FREQUENCY * at_ / RATE))
                          : 0.0f;
            for (long long c : clicks_) {
                if (c == at_) v = 0.9f;
            }
            out[2 * n] = v;
            out[2 * n + 1] = v;
        }
        return n;
    }
    float sample(long long frame) const {
        return 0.5f * static_cast<float>(std::sin(2 * M_PI * FREQUENCY * frame / RATE));
    }

  private:
    long long frames_;
    std::vector<long long> clicks_;
    long long at_ = 0;
};

struct Played {
    std::vector<float> left;         // the left channel handed out
    std::vector<double> written_ms;  // written_ms() after each block, at its last frame
};

/// Pulls the whole song in blocks of `block` frames; `before_block(stretcher, frame)` runs
/// before each block (frame: output frames so far).
Played play(KeyTempoStretcher& stretcher, FrameSource& song, int block,
            const std::function<void(KeyTempoStretcher&, long long)>& before_block = {}) {
    Played played;
    std::vector<float> buffer(static_cast<std::size_t>(block) * CHANNELS);
    for (int guard = 0; guard < 100000; ++guard) {
        if (before_block) before_block(stretcher, static_cast<long long>(played.left.size()));
        const int got = stretcher.pull(buffer.data(), block, song);
        for (int i = 0; i < got; ++i) {
            played.left.push_back(buffer[static_cast<std::size_t>(i) * CHANNELS]);
            played.written_ms.push_back(-1);
        }
        if (got > 0) played.written_ms.back() = stretcher.written_ms();
        if (got < block) break;
    }
    return played;
}

/// The frequency of a sine between frames `from` and `to`, from its rising zero crossings
/// (interpolated between samples).
double frequency(const std::vector<float>& x, std::size_t from, std::size_t to) {
    double first = -1, last = -1;
    int cycles = -1;
    for (std::size_t i = from + 1; i < to; ++i) {
        if (x[i - 1] < 0 && x[i] >= 0) {
            const double at = static_cast<double>(i - 1) + x[i - 1] / (x[i - 1] - x[i]);
            if (first < 0) first = at;
            last = at;
            ++cycles;
        }
    }
    return cycles > 0 ? cycles * RATE / (last - first) : 0.0;
}

/// The longest run of near-silence and the largest step between two samples, from `from`.
struct Smoothness {
    int longest_gap = 0;
    float largest_step = 0;
};
Smoothness smoothness(const std::vector<float>& x, std::size_t from, std::size_t to) {
    Smoothness s;
    int gap = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        gap = std::fabs(x[i]) < 0.02f ? gap + 1 : 0;
        s.longest_gap = std::max(s.longest_gap, gap);
        s.largest_step = std::max(s.largest_step, std::fabs(x[i] - x[i - 1]));
    }
    return s;
}

}  // namespace

// At key 0 and 100 % the song goes out as it is, frame for frame, with no stretcher work.
TEST(KeyTempoStretcher, AtKeyZeroAndNormalTempoItIsAPlainCopy) {
    KeyTempoStretcher stretcher;
    ASSERT_TRUE(stretcher.prepare(RATE, CHANNELS));
    stretcher.new_song(0, 100);
    SineSong song(RATE / 2);
    bool stretched = false;
    const Played played = play(stretcher, song, 1000, [&](KeyTempoStretcher& s, long long) {
        stretched = stretched || s.stretching();
    });
    ASSERT_EQ(played.left.size(), static_cast<std::size_t>(RATE / 2));
    for (std::size_t i = 0; i < played.left.size(); i += 97) {
        ASSERT_EQ(played.left[i], song.sample(static_cast<long long>(i))) << i;
    }
    EXPECT_FALSE(stretched || stretcher.stretching());
    EXPECT_DOUBLE_EQ(stretcher.written_ms(), 500.0);
    EXPECT_TRUE(stretcher.ended());
}

// A song of one second lasts 100 / tempo seconds and sounds 2^(key / 12) higher.
TEST(KeyTempoStretcher, LengthAndPitchFollowTempoAndKey) {
    const struct Case {
        int key, tempo;
    } cases[] = {{0, 80},   {0, 120},  {-6, 100}, {-5, 100}, {-4, 100}, {-3, 100},
                 {-2, 100}, {-1, 100}, {1, 100},  {2, 100},  {3, 100},  {4, 100},
                 {5, 100},  {6, 100},  {3, 120},  {-6, 80},  {6, 75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "key " << c.key << ", tempo " << c.tempo);
        KeyTempoStretcher stretcher;
        ASSERT_TRUE(stretcher.prepare(RATE, CHANNELS));
        stretcher.new_song(c.key, c.tempo);
        SineSong song(RATE);
        const Played played = play(stretcher, song, 1024);
        const double expected_length = RATE * 100.0 / c.tempo;
        EXPECT_NEAR(static_cast<double>(played.left.size()), expected_length,
                    expected_length * 0.005);
        const std::size_t n = played.left.size();
        const double expected_pitch = FREQUENCY * std::pow(2.0, c.key / 12.0);
        EXPECT_NEAR(frequency(played.left, n / 5, n * 4 / 5), expected_pitch,
                    expected_pitch * 0.005);
        EXPECT_NEAR(stretcher.written_ms(), 1000.0, 1.0) << "the media position at the end";
        EXPECT_EQ(stretcher.underrun_frames(), 0);
    }
}

// Changes of tempo and key within a song cross over without a gap or a click: no run of
// silence longer than 5 ms and no step between two samples larger than the sine's own
// steepest (at the highest pitch it plays at).
TEST(KeyTempoStretcher, CrossesBetweenSettingsWithoutGapOrClick) {
    struct Change {
        long long at;  // output frame
        int key, tempo;
    };
    const struct Case {
        const char* what;
        int key, tempo;  // at the start
        std::vector<Change> changes;
    } cases[] = {
        {"100 to 90", 0, 100, {{RATE / 2, 0, 90}}},
        {"90 to 100", 0, 90, {{RATE / 2, 0, 100}}},
        {"keys at 90", 0, 90, {{RATE / 3, 3, 90}, {RATE * 2 / 3, -2, 90}, {RATE, 0, 90}}},
        {"to +3 at 90 and back", 0, 100, {{RATE / 3, 3, 90}, {RATE, 0, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyTempoStretcher stretcher;
        ASSERT_TRUE(stretcher.prepare(RATE, CHANNELS));
        stretcher.new_song(c.key, c.tempo);
        SineSong song(2 * RATE);
        std::size_t next = 0;
        const Played played = play(stretcher, song, 512, [&](KeyTempoStretcher& s, long long at) {
            if (next < c.changes.size() && at >= c.changes[next].at) {
                s.set_key(c.changes[next].key);
                s.set_tempo(c.changes[next].tempo);
                ++next;
            }
        });
        ASSERT_EQ(next, c.changes.size());
        EXPECT_EQ(stretcher.underrun_frames(), 0);
        const Smoothness s = smoothness(played.left, RATE / 10, played.left.size() - RATE / 10);
        EXPECT_LE(s.longest_gap, RATE * 5 / 1000);
        const double steepest = 0.5 * 2 * M_PI * FREQUENCY * std::pow(2.0, 3 / 12.0) / RATE;
        EXPECT_LE(s.largest_step, steepest * 1.1);
    }
}

// Every frame handed out carries its media position: a click written at a known media time
// goes out when written_ms() says that time has been written, through tempo changes too.
TEST(KeyTempoStretcher, TheWrittenPositionIsTheMediaTimeOfWhatGoesOut) {
    const std::vector<long long> clicks = {RATE / 2, RATE * 3 / 2, RATE * 5 / 2, RATE * 7 / 2};
    const struct Case {
        const char* what;
        int key, tempo;
        long long change_at;  // output frame; -1: none
        int key_after, tempo_after;
    } cases[] = {
        {"80 %", 0, 80, -1, 0, 0},
        {"120 %", 0, 120, -1, 0, 0},
        {"+3 at 120 %", 3, 120, -1, 0, 0},
        {"100 % to 80 %", 0, 100, RATE, 0, 80},
        {"120 % to 80 %", 0, 120, RATE, 0, 80},
        {"80 % to 100 %", 0, 80, RATE, 0, 100},
    };
    constexpr int BLOCK = 64;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyTempoStretcher stretcher;
        ASSERT_TRUE(stretcher.prepare(RATE, CHANNELS));
        stretcher.new_song(c.key, c.tempo);
        SineSong song(4 * RATE, clicks);
        const Played played = play(stretcher, song, BLOCK, [&](KeyTempoStretcher& s, long long at) {
            if (c.change_at >= 0 && at == c.change_at / BLOCK * BLOCK) {
                s.set_key(c.key_after);
                s.set_tempo(c.tempo_after);
            }
        });
        // The media position of each frame's block end, as written_ms() told it.
        std::vector<double> block_end_ms(played.left.size(), -1);
        for (std::size_t i = played.left.size(); i-- > 0;) {
            block_end_ms[i] = played.written_ms[i] >= 0 || i + 1 == played.left.size()
                                  ? played.written_ms[i]
                                  : block_end_ms[i + 1];
        }
        // Each click: the loudest frame among those whose block ends within 300 ms of it.
        // That block's end lies after the click by at most a block's worth of media.
        const double block_ms = BLOCK * 1000.0 / RATE * 1.25;
        for (const long long click : clicks) {
            const double click_ms = click * 1000.0 / RATE;
            std::size_t best = played.left.size();
            for (std::size_t i = 0; i < played.left.size(); ++i) {
                if (std::fabs(block_end_ms[i] - click_ms) > 300) continue;
                if (best == played.left.size() ||
                    std::fabs(played.left[i]) > std::fabs(played.left[best])) {
                    best = i;
                }
            }
            ASSERT_LT(best, played.left.size()) << "click at " << click_ms << " ms not found";
            EXPECT_NEAR(block_end_ms[best] - click_ms, block_ms / 2, block_ms / 2 + 2.0)
                << "click at " << click_ms << " ms";
        }
    }
}

// Each song starts clean: after the end nothing more comes, and the next song begins with
// its own first frame, not with what the stretcher still held of the previous one.
TEST(KeyTempoStretcher, EachSongStartsCleanAfterTheEndOfTheLast) {
    KeyTempoStretcher stretcher;
    ASSERT_TRUE(stretcher.prepare(RATE, CHANNELS));
    stretcher.new_song(4, 110);
    SineSong first(RATE / 2);
    play(stretcher, first, 1024);
    EXPECT_TRUE(stretcher.ended());
    std::vector<float> buffer(2048);
    EXPECT_EQ(stretcher.pull(buffer.data(), 1024, first), 0) << "nothing after the end";

    stretcher.new_song(0, 100);
    SineSong second(RATE / 2);
    EXPECT_FALSE(stretcher.ended());
    ASSERT_EQ(stretcher.pull(buffer.data(), 1024, second), 1024);
    for (int i = 0; i < 1024; ++i) ASSERT_EQ(buffer[2 * i], second.sample(i)) << i;
}
