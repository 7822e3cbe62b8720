// SPDX-License-Identifier: GPL-3.0-or-later
// Key change. The first tests drive the effect's block processing directly, as the mixer
// would; the last ones play through the mixer with SDL's disk audio driver, which writes
// the output device's samples to a file instead of a sound card. Those run at whatever pace
// the machine allows, so they set keys and measure on the audio thread, by frame counts.
#include "audio/key_shifter.h"

#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "audio/audio_output.h"
#include "block_signal.h"
#include "disk_audio.h"
#include "playback_fixtures.h"
#include "test_support.h"

using namespace playback_fixtures;
using block_signal::sine;
using block_signal::tone_hz;

namespace {

using block_signal::RATE;
constexpr int BLOCK = 1024;                           // the audio output's block: 23 ms
constexpr float QUIET = 200 / 32768.0f;               // below this a sample counts as silence
constexpr long long MAX_QUIET_RUN = RATE * 5 / 1000;  // 5 ms
// The steepest a 6000/32768 sine moves from one sample to the next at 440 Hz six semitones
// up is 0.016; a click at a key change jumps by ten times that.
constexpr float MAX_STEP = 0.04f;

double key_hz(double hertz, int key) {
    return hertz * std::pow(2.0, key / 12.0);
}

// ---- Looking at sampled sound ------------------------------------------------------------

/// First and last index whose sample is louder than `threshold`; both -1 when none is.
struct Span {
    long long first = -1;
    long long last = -1;
    long long length() const { return last - first; }
};

Span loud_span(const std::vector<float>& x, float threshold, long long from = 0) {
    Span span;
    for (long long i = from; i < static_cast<long long>(x.size()); ++i) {
        if (std::fabs(x[i]) > threshold) {
            if (span.first < 0) span.first = i;
            span.last = i;
        }
    }
    return span;
}

/// The longest run of consecutive samples in x[from, to) no louder than QUIET.
long long longest_quiet_run(const std::vector<float>& x, long long from, long long to) {
    long long longest = 0;
    long long run = 0;
    for (long long i = from; i < to && i < static_cast<long long>(x.size()); ++i) {
        run = std::fabs(x[i]) <= QUIET ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

/// The largest change from one sample to the next in x[from, to).
float largest_step(const std::vector<float>& x, long long from, long long to) {
    float largest = 0;
    for (long long i = std::max(from, 1LL); i < to && i < static_cast<long long>(x.size()); ++i) {
        largest = std::max(largest, std::fabs(x[i] - x[i - 1]));
    }
    return largest;
}

long long loudest(const std::vector<float>& x, long long from = 0) {
    long long best = from;
    for (long long i = from; i < static_cast<long long>(x.size()); ++i) {
        if (std::fabs(x[i]) > std::fabs(x[best])) best = i;
    }
    return best;
}

// ---- Driving the effect as the mixer does ------------------------------------------------

/// Feeds `mono` (copied to every channel) through `shifter` in blocks of `block` frames in
/// the prepared format, the music playing, and returns the first channel of the output.
/// `before_block` runs before each block with the index of its first frame.
std::vector<float> run_through(KeyShifter& shifter, const KeyShifter::Format& format,
                               const std::vector<float>& mono, int block,
                               const std::function<void(long long)>& before_block = {}) {
    const auto channels = static_cast<std::size_t>(format.channels);
    const std::size_t sample_bytes = format.format == AUDIO_S16SYS ? 2 : 4;
    std::vector<float> out;
    std::vector<unsigned char> bytes;
    for (std::size_t at = 0; at < mono.size(); at += block) {
        if (before_block) before_block(static_cast<long long>(at));
        const std::size_t frames = std::min<std::size_t>(block, mono.size() - at);
        bytes.assign(frames * channels * sample_bytes, 0);
        for (std::size_t i = 0; i < frames; ++i) {
            for (std::size_t c = 0; c < channels; ++c) {
                const float v = mono[at + i];
                unsigned char* to = bytes.data() + (i * channels + c) * sample_bytes;
                if (format.format == AUDIO_S16SYS) {
                    const auto s = static_cast<std::int16_t>(std::lrint(v * 32767));
                    std::memcpy(to, &s, 2);
                } else if (format.format == AUDIO_S32SYS) {
                    const auto s = static_cast<std::int32_t>(std::lrint(v * 2147483647.0));
                    std::memcpy(to, &s, 4);
                } else {
                    std::memcpy(to, &v, 4);
                }
            }
        }
        shifter.process(bytes.data(), static_cast<int>(bytes.size()), KeyShifter::Music::playing);
        for (std::size_t i = 0; i < frames; ++i) {
            const unsigned char* from = bytes.data() + i * channels * sample_bytes;
            if (format.format == AUDIO_S16SYS) {
                std::int16_t s;
                std::memcpy(&s, from, 2);
                out.push_back(s / 32768.0f);
            } else if (format.format == AUDIO_S32SYS) {
                std::int32_t s;
                std::memcpy(&s, from, 4);
                out.push_back(static_cast<float>(s / 2147483648.0));
            } else {
                float s;
                std::memcpy(&s, from, 4);
                out.push_back(s);
            }
        }
    }
    return out;
}

long long latency_frames(const KeyShifter& shifter) {
    return std::lround(shifter.latency_ms() * RATE / 1000.0);
}

std::vector<std::int16_t> s16_block(const std::vector<float>& mono, std::size_t from) {
    std::vector<std::int16_t> block(2 * BLOCK);
    for (std::size_t i = 0; i < BLOCK; ++i) {
        block[2 * i] = block[2 * i + 1] = static_cast<std::int16_t>(mono[from + i] * 32767);
    }
    return block;
}

}  // namespace

TEST(KeyShifterTest, KeysAreClampedAndEachSongStartsAtItsOwnKey) {
    KeyShifter shifter;
    EXPECT_EQ(shifter.latency_ms(), 0) << "nothing prepared";
    EXPECT_EQ(shifter.set_key(9), KeyShifter::MAX_KEY);
    EXPECT_EQ(shifter.key(), 6);
    EXPECT_EQ(shifter.set_key(-7), KeyShifter::MIN_KEY);
    EXPECT_EQ(shifter.set_key(2), 2);
    shifter.new_song();
    EXPECT_EQ(shifter.key(), 0) << "no key is carried over to the next song";
    shifter.new_song(-20);
    EXPECT_EQ(shifter.key(), -6);

    EXPECT_FALSE(shifter.prepare({RATE, AUDIO_U8, 2}));
    EXPECT_FALSE(shifter.prepare({RATE, AUDIO_S16SYS, 0}));
    EXPECT_FALSE(shifter.prepare({0, AUDIO_S16SYS, 2}));
    EXPECT_EQ(shifter.latency_ms(), 0);
    ASSERT_TRUE(shifter.prepare({RATE, AUDIO_S16SYS, 2}));
    // Rubber Band's R3 engine delays by tens of milliseconds; the effect must own up to it.
    EXPECT_GT(shifter.latency_ms(), 40);
    EXPECT_LT(shifter.latency_ms(), 200);
}

// Every sample format the output may have: the tone comes out at the new pitch and about as
// loud as it went in.
TEST(KeyShifterTest, ShiftsEachSampleFormat) {
    const struct Case {
        const char* name;
        KeyShifter::Format format;
    } cases[] = {
        {"S16 stereo", {RATE, AUDIO_S16SYS, 2}},
        {"S32 stereo", {RATE, AUDIO_S32SYS, 2}},
        {"F32 mono", {RATE, AUDIO_F32SYS, 1}},
    };
    const auto in = sine(440, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeyShifter shifter;
        ASSERT_TRUE(shifter.prepare(c.format));
        shifter.new_song(2);
        const auto out = run_through(shifter, c.format, in, BLOCK);
        ASSERT_EQ(out.size(), in.size());
        const long long from = latency_frames(shifter) + RATE / 4;
        const long long to = static_cast<long long>(out.size());
        EXPECT_NEAR(tone_hz(out, from, to), key_hz(440, 2), key_hz(440, 2) * 0.005);
        double in_energy = 0, out_energy = 0;
        for (long long i = from; i < to; ++i) {
            in_energy += in[i] * in[i];
            out_energy += out[i] * out[i];
        }
        EXPECT_NEAR(std::sqrt(out_energy / in_energy), 1.0, 0.2);
    }
}

// A click goes in at 0.6 s and must come out exactly the reported latency later: at the key
// a song starts with, and after a key change within one block.
TEST(KeyShifterTest, OutputLinesUpWithTheReportedLatency) {
    const struct Case {
        int start_key;
        int later_key;  // from 0.3 s on
        long long tolerance;
    } cases[] = {
        {0, 0, 128}, {3, 3, 128}, {-6, -6, 128}, {6, 6, 128}, {0, 3, BLOCK}, {0, -6, BLOCK},
    };
    const KeyShifter::Format format{RATE, AUDIO_F32SYS, 2};
    constexpr long long CLICK = RATE * 6 / 10;
    std::vector<float> in(RATE * 8 / 10, 0.0f);
    in[CLICK] = 0.9f;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start_key << " then " << c.later_key);
        KeyShifter shifter;
        ASSERT_TRUE(shifter.prepare(format));
        shifter.new_song(c.start_key);
        const auto out = run_through(shifter, format, in, BLOCK, [&](long long frame) {
            if (frame >= RATE * 3 / 10) shifter.set_key(c.later_key);
        });
        EXPECT_NEAR(loudest(out) - CLICK, latency_frames(shifter), c.tolerance);
        EXPECT_EQ(shifter.underrun_frames(), 0);
    }
}

// Whatever the block size and however often the key moves, every block is filled in time:
// no frame is left to silence, and the tone has no gap and no click.
TEST(KeyShifterTest, NeverFallsBehindAcrossKeyChangesAndBlockSizes) {
    const KeyShifter::Format format{RATE, AUDIO_S16SYS, 2};
    const auto in = sine(440, 2);
    const int keys[] = {3, -6, 6, 0, -1, 5, -4, 2, -2, 1, -5, 4, -3, 6, -6};
    for (const int block : {256, BLOCK, 4410}) {
        SCOPED_TRACE(block);
        KeyShifter shifter;
        ASSERT_TRUE(shifter.prepare(format));
        std::size_t next = 0;
        const auto out = run_through(shifter, format, in, block, [&](long long frame) {
            if (frame >= RATE / 8 * static_cast<long long>(next + 1) && next < std::size(keys)) {
                shifter.set_key(keys[next++]);
            }
        });
        EXPECT_EQ(shifter.underrun_frames(), 0);
        const long long from = latency_frames(shifter) + RATE / 20;
        const auto to = static_cast<long long>(out.size());
        EXPECT_LT(longest_quiet_run(out, from, to), MAX_QUIET_RUN);
        EXPECT_LT(largest_step(out, from, to), MAX_STEP);
    }
}

// Paused: the mixer's silence goes out as it is, and the resume goes on where the pause
// began. Stopped: the sound still in flight comes out first, then the stream is left alone;
// stopped while paused, it is dropped.
TEST(KeyShifterTest, DoesNoWorkWhilePausedOrStoppedButLetsOutWhatIsInFlight) {
    using Music = KeyShifter::Music;
    KeyShifter shifter;
    ASSERT_TRUE(shifter.prepare({RATE, AUDIO_S16SYS, 2}));
    const auto tone = sine(440, 2);
    std::size_t at = 0;
    // Runs one block of the tone (or of silence) and returns its first channel as it went out.
    auto run = [&](Music music, bool silent = false) {
        auto block = s16_block(tone, at);
        if (silent) std::fill(block.begin(), block.end(), 0);
        shifter.process(block.data(), static_cast<int>(block.size() * 2), music);
        if (music == Music::playing) at += BLOCK;
        std::vector<float> out;
        for (std::size_t f = 0; f < BLOCK; ++f) out.push_back(block[2 * f] / 32768.0f);
        return out;
    };
    auto untouched = [&](Music music) {
        const auto before = s16_block(tone, at);
        auto block = before;
        shifter.process(block.data(), static_cast<int>(block.size() * 2), music);
        return block == before;
    };
    EXPECT_TRUE(untouched(Music::stopped)) << "before any song";
    EXPECT_TRUE(untouched(Music::paused));

    for (int i = 0; i < 20; ++i) run(Music::playing);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(untouched(Music::paused));
    EXPECT_EQ(loud_span(run(Music::playing), QUIET).first, 0)
        << "the tone goes on where the pause began";

    // Stopped: silence from the mixer, but the tone still in flight comes out, all of it
    // within the latency, and then nothing more is touched.
    std::vector<float> tail;
    for (int i = 0; i < 12; ++i) {
        const auto out = run(Music::stopped, true);
        tail.insert(tail.end(), out.begin(), out.end());
    }
    const Span heard = loud_span(tail, QUIET);
    EXPECT_EQ(heard.first, 0);
    EXPECT_NEAR(heard.last, latency_frames(shifter), BLOCK / 4);
    EXPECT_TRUE(untouched(Music::stopped));

    for (int i = 0; i < 5; ++i) run(Music::playing);
    run(Music::paused);
    EXPECT_EQ(loud_span(run(Music::stopped, true), QUIET).first, -1)
        << "a stop after a pause lets nothing out";
    EXPECT_EQ(shifter.underrun_frames(), 0);
}

// Without a reset at the new song, about a tenth of a second of the previous song would
// come out at the start of the next.
TEST(KeyShifterTest, NothingOfThePreviousSongLeaksIntoTheNext) {
    const KeyShifter::Format format{RATE, AUDIO_F32SYS, 2};
    KeyShifter shifter;
    ASSERT_TRUE(shifter.prepare(format));
    shifter.new_song(3);
    run_through(shifter, format, sine(440, 1), BLOCK);
    shifter.new_song();
    const auto out = run_through(shifter, format, std::vector<float>(RATE / 2, 0.0f), BLOCK);
    EXPECT_EQ(loud_span(out, 1e-6f).first, -1) << "the previous song leaked";
}

// At key 0 the output is the input delayed by the latency, sample for sample, and the
// stretcher does nothing; a key away from 0 sets it to work, and back at 0 it rests again.
TEST(KeyShifterTest, AtKeyZeroItIsAPlainDelay) {
    const KeyShifter::Format format{RATE, AUDIO_F32SYS, 1};
    std::vector<float> in(RATE * 3 / 2);
    std::uint32_t seed = 5;
    for (float& x : in) {
        seed = seed * 1664525u + 1013904223u;
        x = static_cast<float>(seed >> 8) / static_cast<float>(1 << 24) - 0.5f;
    }
    for (const int block : {256, BLOCK, 4410}) {
        SCOPED_TRACE(block);
        KeyShifter shifter;
        ASSERT_TRUE(shifter.prepare(format));
        bool ever_shifting = false;
        const auto out = run_through(shifter, format, in, block, [&](long long) {
            ever_shifting = ever_shifting || shifter.shifting();
        });
        EXPECT_FALSE(ever_shifting);
        const long long delay = latency_frames(shifter);
        ASSERT_EQ(out.size(), in.size());
        long long wrong = 0;
        for (long long i = 0; i < static_cast<long long>(out.size()); ++i) {
            if (out[i] != (i < delay ? 0.0f : in[i - delay])) ++wrong;
        }
        EXPECT_EQ(wrong, 0);
    }

    KeyShifter shifter;
    ASSERT_TRUE(shifter.prepare(format));
    const double latency = shifter.latency_ms();
    std::vector<bool> shifting;
    run_through(shifter, format, sine(440, 2), BLOCK, [&](long long frame) {
        shifting.push_back(shifter.shifting());
        shifter.set_key(frame >= RATE / 2 && frame < RATE ? 2 : 0);
    });
    EXPECT_FALSE(shifting[RATE / 2 / BLOCK]) << "before the key left 0";
    EXPECT_TRUE(shifting[RATE / 2 / BLOCK + 2]) << "on its way to +2";
    EXPECT_FALSE(shifting.back()) << "resting again at 0";
    EXPECT_EQ(shifter.latency_ms(), latency) << "the same at every key";
}

// Leaving key 0 and coming back, at every block size: the tone never falls silent for 5 ms
// nor clicks, plays at the new key within a quarter of a second of the change, and at its
// own key again after it; nothing is left unfilled and the latency stays.
TEST(KeyShifterTest, CrossesToTheKeyAndBackWithoutGapOrClick) {
    const KeyShifter::Format format{RATE, AUDIO_S16SYS, 2};
    const auto in = sine(440, 3);
    constexpr long long AWAY = RATE / 2;      // the key leaves 0
    constexpr long long BACK = RATE * 7 / 4;  // and comes back
    constexpr long long SETTLE = RATE / 4;    // to cross over, at most
    for (const int key : {3, -6, 6}) {
        for (const int block : {256, BLOCK, 4410}) {
            SCOPED_TRACE(::testing::Message() << "key " << key << ", block " << block);
            KeyShifter shifter;
            ASSERT_TRUE(shifter.prepare(format));
            const double latency = shifter.latency_ms();
            const auto out = run_through(shifter, format, in, block, [&](long long frame) {
                shifter.set_key(frame >= AWAY && frame < BACK ? key : 0);
            });
            EXPECT_EQ(shifter.underrun_frames(), 0);
            EXPECT_EQ(shifter.latency_ms(), latency);
            const long long from = latency_frames(shifter) + RATE / 20;
            const auto to = static_cast<long long>(out.size());
            EXPECT_LT(longest_quiet_run(out, from, to), MAX_QUIET_RUN);
            EXPECT_LT(largest_step(out, from, to), MAX_STEP);
            EXPECT_NEAR(tone_hz(out, from, AWAY), 440, 440 * 0.005);
            EXPECT_NEAR(tone_hz(out, AWAY + block + SETTLE, BACK), key_hz(440, key),
                        key_hz(440, key) * 0.005);
            EXPECT_NEAR(tone_hz(out, BACK + block + SETTLE, to), 440, 440 * 0.005);
            EXPECT_FALSE(shifter.shifting());
        }
    }
}

// ---- The real output, captured -----------------------------------------------------------

namespace {

/// A post-mix effect that records the left channel of every block on the audio thread.
/// Put on before the key change it sees what the mixer made and may set keys before the
/// key change works on a block; put on after it, it sees what the output device gets. Two
/// taps count from the first block the music plays in, so their recordings line up frame
/// for frame, however fast or late the real-time output runs.
struct Tap {
    /// Audio thread, before each block from the music's start on, with the frame of the
    /// music the block starts at.
    std::function<void(long long)> before_block;
    // Audio thread until the effect is taken off; the main thread reads the atomics.
    std::vector<float> left;
    long long music_start = -1;            // index in `left` of the music's first frame
    std::atomic<long long> music_end{-1};  // index of the first block after the music
    std::atomic<long long> frames{0};

    static void effect(int, void* stream, int bytes, void* self) {
        auto* tap = static_cast<Tap*>(self);
        const auto* samples = static_cast<const std::int16_t*>(stream);
        const int count = bytes / 4;
        const bool playing = Mix_PlayingMusic();
        if (tap->music_start < 0 && playing) tap->music_start = tap->frames;
        if (tap->music_start >= 0 && !playing && tap->music_end < 0)
            tap->music_end = tap->frames.load();
        if (tap->music_start >= 0 && tap->before_block) {
            tap->before_block(tap->frames - tap->music_start);
        }
        for (int i = 0; i < count; ++i) tap->left.push_back(samples[2 * i] / 32768.0f);
        tap->frames += count;
    }

    /// What was recorded from the music's first frame on.
    std::vector<float> from_music_start() const {
        if (music_start < 0) return {};
        return std::vector<float>(left.begin() + music_start, left.end());
    }
};

struct Captured {
    // Left channel from the music's first frame on: index i of both is the same block's
    // frame i.
    std::vector<float> dry;   // as the mixer made it
    std::vector<float> wet;   // as the output device got it, through the key change
    std::vector<float> file;  // the disk driver's whole file, from before the music
    long long latency = 0;    // frames, as the effect reported it
    std::int64_t underruns = 0;
};

/// Waits, at most until `deadline`, for `done`; false when it did not come.
bool wait_until(const std::function<bool()>& done, std::chrono::steady_clock::time_point deadline) {
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// Plays `mp3` to its end through the key change on the real output (SDL's disk driver),
/// starting at `key`; `before_block` runs on the audio thread before the key change gets
/// each block, with the frame of the music the block starts at.
Captured play_captured(const std::string& mp3, int key,
                       const std::function<void(KeyShifter&, long long)>& before_block = {}) {
    constexpr auto PLAY_LIMIT = std::chrono::seconds(60);
    TempDir dir;
    write_file(dir.path() / "song.mp3", mp3);
    const auto file = dir.path() / "out.raw";
    Captured captured;
    Tap dry, wet;
    {
        DiskAudio disk(file.string());
        AudioOutput audio;
        EXPECT_TRUE(audio.open());
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        EXPECT_EQ(rate, RATE);
        EXPECT_EQ(format, AUDIO_S16SYS);
        EXPECT_EQ(channels, 2);
        KeyShifter shifter;
        if (before_block) dry.before_block = [&](long long frame) { before_block(shifter, frame); };
        // The mixer runs its post-mix effects in the order they were put on.
        EXPECT_NE(Mix_RegisterEffect(MIX_CHANNEL_POST, &Tap::effect, nullptr, &dry), 0);
        EXPECT_TRUE(shifter.install());
        EXPECT_NE(Mix_RegisterEffect(MIX_CHANNEL_POST, &Tap::effect, nullptr, &wet), 0);
        shifter.new_song(key);
        audio.load((dir.path() / "song.mp3").string());
        audio.play();

        // The song's end, and then the sound still in flight and a little more, as counted
        // on the audio thread.
        const auto deadline = std::chrono::steady_clock::now() + PLAY_LIMIT;
        const bool ended = wait_until(
            [&] {
                const long long end = wet.music_end;
                return end >= 0 && wet.frames >= end + latency_frames(shifter) + 8 * BLOCK;
            },
            deadline);
        EXPECT_TRUE(ended) << "the song did not end within " << PLAY_LIMIT.count() << " s";
        captured.latency = latency_frames(shifter);
        captured.underruns = shifter.underrun_frames();
        // The mixer takes off the first effect with this function each time.
        Mix_UnregisterEffect(MIX_CHANNEL_POST, &Tap::effect);
        Mix_UnregisterEffect(MIX_CHANNEL_POST, &Tap::effect);
        shifter.uninstall();
    }  // closing the output closes the file
    captured.dry = dry.from_music_start();
    captured.wet = wet.from_music_start();
    const std::string raw = read_file(file);
    for (std::size_t at = 0; at + 4 <= raw.size(); at += 4) {
        std::int16_t left;
        std::memcpy(&left, raw.data() + at, 2);
        captured.file.push_back(left / 32768.0f);
    }
    return captured;
}

}  // namespace

// A 440 Hz tone played at +2 comes out at 493.9 Hz, at -3 at 370.0 Hz, and lasts as long
// as it did. The file the output device wrote holds what the tap after the key change saw.
TEST(KeyShifterOutputTest, TheOutputIsShiftedAndKeepsItsLength) {
    const struct Case {
        int key;
        double hertz;
    } cases[] = {{2, 493.9}, {-3, 370.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const Captured out = play_captured(tone_mp3(440, 2.0), c.key);
        const Span dry = loud_span(out.dry, 0.05f);
        const Span wet = loud_span(out.wet, 0.05f);
        ASSERT_GT(dry.length(), RATE) << "the tone was not played";
        ASSERT_GT(wet.length(), RATE) << "the tone did not come out";
        const long long margin = RATE / 10;
        EXPECT_NEAR(tone_hz(out.dry, dry.first + margin, dry.last - margin), 440, 440 * 0.005);
        const double hertz = tone_hz(out.wet, wet.first + margin, wet.last - margin);
        EXPECT_NEAR(hertz, c.hertz, c.hertz * 0.005);
        EXPECT_NEAR(wet.length(), dry.length(), dry.length() * 0.005);
        EXPECT_EQ(out.underruns, 0);
        std::cout << "key " << c.key << ": " << hertz << " Hz, tone "
                  << wet.length() * 1000.0 / RATE << " ms out of " << dry.length() * 1000.0 / RATE
                  << " ms in, latency " << out.latency * 1000.0 / RATE << " ms" << std::endl;

        // Before the music the output is silent, so the first sound lines the two up.
        const Span in_file = loud_span(out.file, 0.05f);
        ASSERT_GE(in_file.first, wet.first);
        const long long offset = in_file.first - wet.first;
        ASSERT_LE(offset + static_cast<long long>(out.wet.size()),
                  static_cast<long long>(out.file.size()));
        EXPECT_TRUE(std::equal(out.wet.begin(), out.wet.end(), out.file.begin() + offset))
            << "the device got something else";
    }
}

// Ten key changes while a tone plays, each at an exact frame of the music: no block is
// dropped, the tone never falls silent for more than 5 ms nor clicks, and it ends at the
// last key asked for.
TEST(KeyShifterOutputTest, KeyChangesLeaveNoGap) {
    const int keys[] = {1, 3, -2, 6, -6, 0, 2, -1, 4, -3};
    // Key n from 0.5 + 0.3 n seconds of the music on.
    const auto key_from = [](std::size_t n) {
        return RATE / 2 + static_cast<long long>(n) * RATE * 3 / 10;
    };
    std::size_t next = 0;  // audio thread until the song ends
    const Captured out =
        play_captured(tone_mp3(440, 4.0), 0, [&](KeyShifter& shifter, long long frame) {
            if (next < std::size(keys) && frame >= key_from(next)) shifter.set_key(keys[next++]);
        });
    EXPECT_EQ(next, std::size(keys));
    EXPECT_EQ(out.underruns, 0);
    const Span wet = loud_span(out.wet, 0.05f);
    ASSERT_GT(wet.length(), 3 * RATE) << "the tone did not come out";
    EXPECT_LT(longest_quiet_run(out.wet, wet.first + RATE / 20, wet.last - RATE / 20),
              MAX_QUIET_RUN);
    EXPECT_LT(largest_step(out.wet, wet.first + RATE / 20, wet.last - RATE / 20), MAX_STEP);
    // The last key applies from the first block at or after its frame.
    const long long last_key_block = (key_from(std::size(keys) - 1) + BLOCK - 1) / BLOCK * BLOCK;
    EXPECT_NEAR(tone_hz(out.wet, last_key_block + out.latency + RATE / 20, wet.last - RATE / 20),
                key_hz(440, -3), key_hz(440, -3) * 0.005);
}

// On the real output: the key leaves 0 at 1.0 s of the music and comes back at 2.5 s. The
// device gets the tone without a 5 ms gap or a click at either crossing, at +3 between
// them, and the latency is the same all through.
TEST(KeyShifterOutputTest, CrossingsLeaveNoGapOrClick) {
    constexpr long long AWAY = RATE;
    constexpr long long BACK = RATE * 5 / 2;
    constexpr long long SETTLE = RATE / 4;
    std::atomic<double> latency_at_start{-1};
    std::atomic<double> latency_between{-1};
    const Captured out =
        play_captured(tone_mp3(440, 4.0), 0, [&](KeyShifter& shifter, long long frame) {
            if (frame == 0) latency_at_start = shifter.latency_ms();
            if (frame >= AWAY && frame < BACK) latency_between = shifter.latency_ms();
            shifter.set_key(frame >= AWAY && frame < BACK ? 3 : 0);
        });
    EXPECT_EQ(out.underruns, 0);
    const Span wet = loud_span(out.wet, 0.05f);
    ASSERT_GT(wet.length(), 3 * RATE) << "the tone did not come out";
    EXPECT_EQ(latency_at_start.load(), latency_between.load());
    EXPECT_EQ(std::lround(latency_between * RATE / 1000.0), out.latency);
    // Each crossing, from the change to a quarter of a second after it.
    const long long edge = RATE / 20;
    for (const long long at : {AWAY, BACK}) {
        SCOPED_TRACE(at);
        const long long quiet = longest_quiet_run(out.wet, at, at + SETTLE);
        const float step = largest_step(out.wet, at, at + SETTLE);
        EXPECT_LT(quiet, MAX_QUIET_RUN);
        EXPECT_LT(step, MAX_STEP);
        std::cout << "crossing at " << at * 1000.0 / RATE << " ms: longest quiet run "
                  << quiet * 1000.0 / RATE << " ms, largest step " << step * 32768
                  << " (of a 6000 tone), latency " << out.latency * 1000.0 / RATE << " ms"
                  << std::endl;
    }
    EXPECT_LT(longest_quiet_run(out.wet, wet.first + edge, wet.last - edge), MAX_QUIET_RUN);
    EXPECT_LT(largest_step(out.wet, wet.first + edge, wet.last - edge), MAX_STEP);
    EXPECT_NEAR(tone_hz(out.wet, wet.first + edge, AWAY), 440, 440 * 0.005);
    EXPECT_NEAR(tone_hz(out.wet, AWAY + SETTLE, BACK), key_hz(440, 3), key_hz(440, 3) * 0.005);
    EXPECT_NEAR(tone_hz(out.wet, BACK + SETTLE, wet.last - edge), 440, 440 * 0.005);
}

// A click at 2.000 s of the song leaves the output 2.000 s after the song started there
// plus the latency the effect reports, to within one block.
TEST(KeyShifterOutputTest, AClickComesOutAfterTheReportedLatency) {
    std::vector<std::int16_t> samples(3 * RATE, 0);
    for (int i = 0; i < 3; ++i) samples[2 * RATE + i] = 24000;
    const Captured out = play_captured(mp3_of(samples), 3);
    ASSERT_FALSE(out.wet.empty()) << "the music did not play";
    const long long dry_click = loudest(out.dry);
    const long long wet_click = loudest(out.wet);
    std::cout << "click at " << dry_click * 1000.0 / RATE << " ms of the mixer's output, "
              << wet_click * 1000.0 / RATE << " ms of the device's; latency reported "
              << out.latency * 1000.0 / RATE << " ms, measured "
              << (wet_click - dry_click) * 1000.0 / RATE << " ms" << std::endl;
    EXPECT_NEAR(wet_click - dry_click, out.latency, BLOCK);
    EXPECT_NEAR(wet_click, 2 * RATE + out.latency, BLOCK);
    EXPECT_EQ(out.underruns, 0);
}
