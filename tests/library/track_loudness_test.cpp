// SPDX-License-Identifier: GPL-3.0-or-later
// Loudness (EBU R128) of tracks and other audio, the gain that evens it out, and the cache
// that measures each file once.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <cmath>
#include <functional>

#include "library/loudness_cache.h"
#include "library/track_loudness.h"
#include "playback_fixtures.h"
#include "temp_dir.h"

using namespace playback_fixtures;
using std::chrono::milliseconds;

namespace {

constexpr milliseconds WAIT{30000};

}  // namespace

// EBU Tech 3341 case 1: a 1 kHz stereo sine at -23 dBFS reads -23 LUFS. Mono plays in both
// loudspeakers, so it reads as the same sine in stereo.
TEST(TrackLoudnessTest, MeasuresSinesAsR128Says) {
    struct Case {
        const char* what;
        int channels;
        double dbfs;
        double lufs;
    } cases[] = {
        {"stereo -23 dBFS", 2, -23.0, -23.0},
        {"stereo -6 dBFS", 2, -6.0, -6.0},
        {"mono -23 dBFS", 1, -23.0, -23.0},
        {"stereo -35 dBFS", 2, -35.0, -35.0},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = dir.path() / "sine.wav";
        write_file(file, wav_of(c.channels, 5.0, sine_dbfs(1000, c.dbfs)));
        const auto measured = measure_loudness(file.string());
        ASSERT_TRUE(measured.has_value());
        EXPECT_NEAR(measured->integrated_lufs, c.lufs, 0.1);
        // A 1 kHz sine's true peak is its sample peak.
        EXPECT_NEAR(measured->true_peak_dbtp, c.dbfs, 0.1);
    }
}

// Between-sample peaks count: a sine at a quarter of the rate, sampled 45 degrees off its
// crests, peaks 3 dB above its samples.
TEST(TrackLoudnessTest, TruePeakSeesBetweenTheSamples) {
    TempDir dir;
    const fs::path file = dir.path() / "quarter.wav";
    write_file(file, wav_of(2, 3.0, [](int i) {
                   return 0.5 * std::sin(M_PI / 2 * i + M_PI / 4);  // samples at +-0.354
               }));
    const auto measured = measure_loudness(file.string());
    ASSERT_TRUE(measured.has_value());
    EXPECT_NEAR(measured->true_peak_dbtp, 20 * std::log10(0.5), 0.6);
    EXPECT_GT(measured->true_peak_dbtp, 20 * std::log10(0.354) + 2.0);
}

// The track containers: an archive's MP3 member, the MP3 beside a CD+G file (any letter
// case), read as playback reads them; lame's MP3 of a -14.7 dBFS 1 kHz sine.
TEST(TrackLoudnessTest, MeasuresTheAudioOfEveryKindOfTrack) {
    TempDir dir;
    const std::string& mp3 = tone_mp3(1000, 4.0);
    write_zip(dir.path() / "song.zip", {{"song.cdg", std::string(2400, '\0')}, {"song.mp3", mp3}});
    write_file(dir.path() / "SONG2.CDG", std::string(2400, '\0'));
    write_file(dir.path() / "SONG2.mp3", mp3);
    write_file(dir.path() / "plain.mp3", mp3);
    const double expected = 20 * std::log10(6000.0 / 32768.0);
    for (const char* name : {"song.zip", "SONG2.CDG", "plain.mp3"}) {
        SCOPED_TRACE(name);
        const auto measured = measure_loudness((dir.path() / name).string());
        ASSERT_TRUE(measured.has_value());
        EXPECT_NEAR(measured->integrated_lufs, expected, 0.5);
    }
    EXPECT_EQ(loudness_source((dir.path() / "SONG2.CDG").string()),
              (dir.path() / "SONG2.mp3").string());
    EXPECT_EQ(loudness_source((dir.path() / "song.zip").string()),
              (dir.path() / "song.zip").string());
}

TEST(TrackLoudnessTest, NothingForWhatHoldsNoAudio) {
    TempDir dir;
    write_zip(dir.path() / "no_audio.zip", {{"song.cdg", std::string(2400, '\0')}});
    write_file(dir.path() / "alone.cdg", std::string(2400, '\0'));
    write_file(dir.path() / "text.mp3", "not audio at all, just some words\n");
    write_file(dir.path() / "empty.wav", "");
    write_zip(dir.path() / "broken_member.zip",
              {{"song.cdg", std::string(2400, '\0')}, {"song.mp3", "ID3 but nothing after"}});
    ASSERT_EQ(::mkfifo((dir.path() / "fifo.mp3").c_str(), 0600), 0);  // would block a reader
    for (const char* name : {"no_audio.zip", "alone.cdg", "text.mp3", "empty.wav",
                             "broken_member.zip", "fifo.mp3", "missing.flac"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(measure_loudness((dir.path() / name).string()).has_value());
    }
    EXPECT_FALSE(loudness_source((dir.path() / "alone.cdg").string()).has_value());
}

TEST(TrackLoudnessTest, SilenceIsMeasuredAndGetsNoGain) {
    TempDir dir;
    write_file(dir.path() / "silence.wav", wav_of(2, 2.0, [](int) { return 0.0; }));
    const auto measured = measure_loudness((dir.path() / "silence.wav").string());
    ASSERT_TRUE(measured.has_value());
    EXPECT_EQ(measured->integrated_lufs, SILENT_LUFS);
    EXPECT_EQ(loudness_gain_db(*measured), 0.0);
}

TEST(TrackLoudnessTest, GainBringsToTheTargetWithinTheBoostAndThePeakCeiling) {
    struct Case {
        const char* what;
        Loudness loudness;
        double gain;
    } cases[] = {
        {"on target", {-16.0, -3.0}, 0.0},
        {"quiet: raised", {-20.0, -8.0}, 4.0},
        {"loud: lowered", {-9.0, 0.5}, -7.0},
        {"very quiet: at most +6 dB", {-30.0, -20.0}, 6.0},
        {"quiet but peaky: up to -1 dBTP", {-20.0, -3.0}, 2.0},
        {"quiet and over the ceiling: not raised", {-20.0, 0.3}, 0.0},
        {"loud and over the ceiling: lowered all the way", {-12.0, 1.0}, -4.0},
        {"silence", {SILENT_LUFS, SILENT_LUFS}, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(loudness_gain_db(c.loudness), c.gain);
    }
}

namespace {

/// A cache whose measure counts its calls and reads a number from the file instead of
/// decoding: the file's first line is the integrated loudness, "x" when it cannot be told.
struct CountingCache {
    explicit CountingCache(const fs::path& file)
        : cache(file, [this](const std::string& path) -> std::optional<Loudness> {
              ++calls;
              const std::string text = read_file(path);
              if (text.empty() || text[0] == 'x') return std::nullopt;
              return Loudness{std::stod(text), -1.5};
          }) {}
    std::atomic<int> calls{0};
    LoudnessCache cache;
};

}  // namespace

TEST(LoudnessCacheTest, MeasuresEachFileOnceAcrossRunsAndAgainWhenItChanges) {
    TempDir dir;
    const fs::path cache_file = dir.path() / LoudnessCache::FILE_NAME;
    const std::string a = (dir.path() / "a.mp3").string();
    const std::string b = (dir.path() / "b.mp3").string();
    write_file(a, "-20.5");
    write_file(b, "x");
    {
        CountingCache run(cache_file);
        EXPECT_FALSE(run.cache.loudness("A").has_value()) << "nothing before it is measured";
        run.cache.request("A", a);
        run.cache.request("A", a);
        run.cache.request("B", b);
        ASSERT_TRUE(run.cache.wait_idle(WAIT));
        EXPECT_EQ(run.cache.loudness("A"), (Loudness{-20.5, -1.5}));
        EXPECT_FALSE(run.cache.loudness("B").has_value());
        run.cache.request("B", b);  // known not to measure: not read again
        ASSERT_TRUE(run.cache.wait_idle(WAIT));
        EXPECT_EQ(run.calls, 2);
    }
    {
        // The next run finds A in the file.
        CountingCache run(cache_file);
        run.cache.request("A", a);
        ASSERT_TRUE(run.cache.wait_idle(WAIT));
        EXPECT_EQ(run.cache.loudness("A"), (Loudness{-20.5, -1.5}));
        EXPECT_EQ(run.calls, 0);
    }
    write_file(a, "-8.25");  // another size: another file
    {
        CountingCache run(cache_file);
        run.cache.request("A", a);
        ASSERT_TRUE(run.cache.wait_idle(WAIT));
        EXPECT_EQ(run.cache.loudness("A"), (Loudness{-8.25, -1.5}));
        EXPECT_EQ(run.calls, 1);
    }
    // Same size, touched: measured again too.
    const fs::file_time_type later = fs::last_write_time(a) + std::chrono::seconds(5);
    write_file(a, "-9.25");
    fs::last_write_time(a, later);
    {
        CountingCache run(cache_file);
        run.cache.request("A", a);
        ASSERT_TRUE(run.cache.wait_idle(WAIT));
        EXPECT_EQ(run.cache.loudness("A"), (Loudness{-9.25, -1.5}));
        EXPECT_EQ(run.calls, 1);
    }
}

TEST(LoudnessCacheTest, ABadCacheFileIsMeasuredOverAndReplaced) {
    TempDir dir;
    const fs::path cache_file = dir.path() / LoudnessCache::FILE_NAME;
    const std::string a = (dir.path() / "a.mp3").string();
    write_file(a, "-14");
    for (const std::string bad : {"{not json", "[]", "{\"version\": 1, \"entries\": {\"A\": 3}}",
                                  "{\"version\": 99, \"entries\": {}}"}) {
        SCOPED_TRACE(bad);
        write_file(cache_file, bad);
        {
            CountingCache run(cache_file);
            run.cache.request("A", a);
            ASSERT_TRUE(run.cache.wait_idle(WAIT));
            EXPECT_EQ(run.cache.loudness("A"), (Loudness{-14, -1.5}));
            EXPECT_EQ(run.calls, 1);
        }
        CountingCache again(cache_file);
        again.cache.request("A", a);
        ASSERT_TRUE(again.cache.wait_idle(WAIT));
        EXPECT_EQ(again.calls, 0) << "the file was written anew";
    }
}

TEST(LoudnessCacheTest, MissingFilesAreNotMeasuredAndTracksGoByTheirId) {
    TempDir dir;
    CountingCache run(dir.path() / LoudnessCache::FILE_NAME);
    run.cache.request("gone", (dir.path() / "gone.mp3").string());
    run.cache.request(TrackPtr{});  // no track: nothing to do
    ASSERT_TRUE(run.cache.wait_idle(WAIT));
    EXPECT_FALSE(run.cache.loudness("gone").has_value());
    EXPECT_EQ(run.calls, 0);
    EXPECT_EQ(LoudnessCache::file_id("/music/break.ogg"), "file:/music/break.ogg");
}
