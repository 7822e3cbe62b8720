// SPDX-License-Identifier: GPL-3.0-or-later
// Even loudness: the output gain block by block, the gain each start gets, the setting,
// and two tracks 12 dB apart played through SDL's disk audio driver, measured on the way
// out by FFmpeg's ebur128 filter as an independent meter.
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <future>
#include <mutex>
#include <regex>

#include "audio/even_loudness.h"
#include "audio/loudness_gain.h"
#include "disk_audio.h"
#include "library/loudness_cache.h"
#include "playback_fixtures.h"
#include "test_support.h"
#include "wait_for.h"

namespace fs = std::filesystem;
using namespace playback_fixtures;
using namespace std::chrono_literals;

namespace {

// Checks the output gain at three levels: LoudnessGain on raw sample blocks, EvenLoudness choosing
// a gain from measured loudness, and the whole player heard at its audio output. The gain tests
// feed blocks in sequence to one object, so each block starts at the gain the last one left. The
// EvenLoudness test holds the cache's measurement back with a promise, to see a start before and
// after the loudness is known. In the last test SongTap copies samples on the audio thread, and
// once it is unregistered the recordings go through ffmpeg to be metered.
constexpr int RATE = 44100;

// Takes the block by value, because process() changes samples in place and the caller's input is
// used again. The length passed on is in bytes, not samples or frames.
std::vector<std::int16_t> gained(LoudnessGain& gain, std::vector<std::int16_t> block) {
    gain.process(block.data(), static_cast<int>(block.size() * sizeof(std::int16_t)));
    return block;
}

}  // namespace

TEST(LoudnessGain, RaisesLowersAndClipsAtFullScaleWithoutAClick) {
    LoudnessGain gain;
    ASSERT_TRUE(gain.prepare({RATE, AUDIO_S16SYS, 2}));
    // 2048 stereo frames, interleaved. The block has to be longer than RAMP_FRAMES, since the
    // checks below read a frame after the ramp has ended.
    const std::vector<std::int16_t> level(2 * 2048, 10000);
    EXPECT_EQ(gained(gain, level), level) << "0 dB leaves the samples alone";

    gain.set_gain_db(6.0206);  // x2
    auto out = gained(gain, level);
    // A straight line from x1 to x2 over RAMP_FRAMES, then x2.
    EXPECT_NEAR(out[0], 10000, 30);
    // Halfway along the ramp the gain is 1.5, so 10000 becomes 15000. Frame n has its left sample
    // at index 2n and its right one at 2n + 1.
    const int mid = LoudnessGain::RAMP_FRAMES / 2;
    EXPECT_NEAR(out[2 * mid], 15000, 60);
    EXPECT_EQ(out[2 * mid], out[2 * mid + 1]) << "both channels alike";
    // Compares the left samples of neighbouring frames. Equal neighbours pass, as rounding to
    // whole samples may give the same value twice.
    for (int i = 0; i + 1 < LoudnessGain::RAMP_FRAMES; ++i) {
        ASSERT_LE(out[2 * i], out[2 * (i + 1)]) << "rises steadily";
    }
    EXPECT_EQ(out[2 * LoudnessGain::RAMP_FRAMES], 20000);
    EXPECT_EQ(out.back(), 20000);

    // 10000 x 4 is 40000, more than 16 bits hold; wrapped around it would come out as -25536.
    gain.set_gain(4.0);
    out = gained(gain, level);
    EXPECT_EQ(out.back(), 32767) << "clipped at full scale, not wrapped";
    // Four frames are enough here: the block before has already finished the ramp to x4, so -40000
    // is clipped at the negative end.
    out = gained(gain, std::vector<std::int16_t>(8, -10000));
    EXPECT_EQ(out.back(), -32768);

    // Small blocks reach the target in RAMP_FRAMES all the same.
    gain.set_gain(0.0);
    // Counts the frames of blocks that did not yet end in silence. The assertion also ends the
    // loop should the gain never reach 0.
    int frames = 0;
    while (gained(gain, std::vector<std::int16_t>(2 * 64, 10000)).back() != 0) {
        frames += 64;
        ASSERT_LE(frames, LoudnessGain::RAMP_FRAMES) << "silence within the ramp";
    }
}

TEST(LoudnessGain, WorksOnFloatAndThirtyTwoBitOutputs) {
    LoudnessGain floats;
    ASSERT_TRUE(floats.prepare({48000, AUDIO_F32SYS, 1}));
    floats.set_gain(0.5);
    std::vector<float> block(4096, 0.8f);
    floats.process(block.data(), static_cast<int>(block.size() * sizeof(float)));
    EXPECT_FLOAT_EQ(block.back(), 0.4f);
    // The block is processed a second time, so its last sample starts from 0.4: 0.4 x 3 is 1.2,
    // clipped to 1.0, full scale for floats.
    floats.set_gain(3.0);
    floats.process(block.data(), static_cast<int>(block.size() * sizeof(float)));
    EXPECT_FLOAT_EQ(block.back(), 1.0f);

    LoudnessGain wide;
    ASSERT_TRUE(wide.prepare({RATE, AUDIO_S32SYS, 2}));
    wide.set_gain(0.25);
    // 1 << 28 times 0.25 is 1 << 26, which the output must hit exactly.
    std::vector<std::int32_t> samples(4096, 1 << 28);
    wide.process(samples.data(), static_cast<int>(samples.size() * sizeof(std::int32_t)));
    EXPECT_EQ(samples.back(), 1 << 26);

    LoudnessGain odd;
    // An unsigned 8-bit format is refused by the return value.
    EXPECT_FALSE(odd.prepare({RATE, AUDIO_U8, 2}));
}

namespace {

/// A cache that knows two files without decoding anything.
LoudnessCache::Measure fixed_measure() {
    return [](const std::string& path) -> std::optional<Loudness> {
        if (path.ends_with("quiet.zip")) return Loudness{-22.0, -9.0};
        if (path.ends_with("loud.ogg")) return Loudness{-10.0, -0.5};
        return std::nullopt;
    };
}

}  // namespace

TEST(EvenLoudness, EachStartGetsItsGainAndWhatIsNotMeasuredPlaysAtZero) {
    TempDir dir;
    for (const char* name : {"quiet.zip", "loud.ogg", "new.zip"})
        write_file(dir.path() / name, "x");
    // The first measurement waits for the test, so the first start surely finds it unknown.
    std::promise<void> release;
    // A shared future can be copied along with the lambda and waited on repeatedly. Once released
    // it stays ready, so later measurements go straight through.
    std::shared_future<void> released = release.get_future().share();
    LoudnessCache cache(dir.path() / LoudnessCache::FILE_NAME,
                        [released, measure = fixed_measure()](const std::string& path) {
                            released.wait();
                            return measure(path);
                        });
    LoudnessGain gain;
    EvenLoudness even(cache, gain);
    const auto track = [&](const char* name) {
        return std::make_shared<const Track>(name, name, "/.", (dir.path() / name).string(),
                                             "mp3+g", 1);
    };
    const TrackPtr quiet = track("quiet.zip");
    const std::string loud = (dir.path() / "loud.ogg").string();

    even.song_started(quiet);  // asks for the measurement: not known yet
    EXPECT_EQ(even.gain_db(), 0.0);
    release.set_value();
    ASSERT_TRUE(cache.wait_idle(10s));
    // Nothing has started this file yet, so it is measured here for file_started() to find its
    // loudness known.
    cache.request(LoudnessCache::file_id(loud), loud);
    ASSERT_TRUE(cache.wait_idle(10s));

    even.song_started(quiet);
    // Measured at -22 against a target of -16, the quiet file gets +6 dB, a factor of about 1.995.
    EXPECT_DOUBLE_EQ(even.gain_db(), 6.0);
    EXPECT_NEAR(gain.gain(), 2.0, 0.01);
    even.set_enabled(false);  // at once, on what plays
    EXPECT_DOUBLE_EQ(even.gain_db(), 0.0);
    even.set_enabled(true);
    EXPECT_DOUBLE_EQ(even.gain_db(), 6.0);

    // Break music: its even level, then its volume on top.
    even.file_started(loud, 0.4);
    // The loud file, at -10, needs -6 dB. Volume 0.4 adds about -7.96 dB, giving about -13.96 dB
    // in all; switching the setting off removes only the first part.
    EXPECT_NEAR(even.gain_db(), -6.0 + 20 * std::log10(0.4), 1e-9);
    even.set_enabled(false);
    EXPECT_NEAR(even.gain_db(), 20 * std::log10(0.4), 1e-9);
    even.set_enabled(true);
    // Zero volume has no finite value in decibels, so the check reads the linear gain instead.
    even.set_volume(0);
    EXPECT_EQ(gain.gain(), 0.0) << "volume 0 is silence";

    // The measure gives nothing for this file. The volume of 0 set for the break music must not
    // carry over to the song either.
    even.song_started(track("new.zip"));
    EXPECT_EQ(even.gain_db(), 0.0);
    EXPECT_EQ(gain.gain(), 1.0);
}

TEST(EvenLoudness, TheSettingIsOnByDefaultKeptAndShownAsACheckBox) {
    TempDir app_dir;
    const fs::path settings_file = app_dir.path() / Settings::FILE_NAME;
    {
        Program program(app_dir.path());
        EXPECT_TRUE(program.player->even_loudness().enabled());
        program.player->content().open_settings();
        SettingsDialog* dialog = program.player->content().settings_dialog();
        ASSERT_NE(dialog, nullptr);
        QCheckBox* box = dialog->on_box(Settings::EVEN_LOUDNESS);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "Even out loudness");
        EXPECT_EQ(dialog->number_box(Settings::EVEN_LOUDNESS), nullptr);
        EXPECT_TRUE(box->isChecked());
        box->setChecked(false);
        EXPECT_FALSE(program.player->even_loudness().enabled());
        // Read while the program still runs, so the change must be written at once and not on
        // exit.
        const std::string saved = read_file(settings_file);
        EXPECT_NE(saved.find("\"evenLoudness\": false"), std::string::npos) << saved;
    }
    {
        Program restarted(app_dir.path());
        EXPECT_FALSE(restarted.player->even_loudness().enabled());
    }
    // Anything but true or false counts as on.
    write_file(settings_file, "{\"folders\": [], \"evenLoudness\": 0}");
    Program odd(app_dir.path());
    EXPECT_TRUE(odd.player->even_loudness().enabled());
}

namespace {

/// Records what the output device gets while music plays, one recording per stretch of
/// playing music (a song), left and right interleaved. Registered after the program's own
/// effects, so it hears the output as it leaves.
struct SongTap {
    // The effect runs on the audio thread while the test's thread reads the recordings at the end.
    std::mutex lock;
    std::vector<std::vector<std::int16_t>> songs;  // guarded by lock
    bool was_playing = false;                      // audio thread
    // Must be set before the effect is registered, because the callback dereferences it at once.
    const AudioOutput* audio = nullptr;

    // Static, to fit SDL_mixer's plain function pointer; the tap itself arrives as the user data
    // pointer.
    static void effect(int, void* stream, int bytes, void* self) {
        auto* tap = static_cast<SongTap*>(self);
        const bool playing = tap->audio->playing() && !tap->audio->paused();
        std::lock_guard hold(tap->lock);
        // A recording begins only when playing follows not playing. A pause counts as not playing,
        // so it would split one song in two.
        if (playing && !tap->was_playing) tap->songs.emplace_back();
        // Updated before the early return, so that a silent block ends the stretch and the next
        // song gets its own recording.
        tap->was_playing = playing;
        if (!playing) return;
        const auto* samples = static_cast<const std::int16_t*>(stream);
        // Converts bytes to 16-bit samples: 4096 bytes are 2048 samples, or 1024 stereo frames.
        tap->songs.back().insert(tap->songs.back().end(), samples,
                                 samples + bytes / static_cast<int>(sizeof(std::int16_t)));
    }
};

// NAN marks a figure not found in the summary. A missing true peak also fails the later check,
// since no comparison with NAN holds.
struct Meter {
    double integrated = NAN;
    double true_peak = NAN;
};

/// FFmpeg's ebur128 filter over 16-bit stereo samples at 44.1 kHz: its summary's
/// integrated loudness and true peak.
Meter ffmpeg_meter(const std::vector<std::int16_t>& samples, const fs::path& dir) {
    const fs::path raw = dir / "song.raw";
    write_file(raw, std::string(reinterpret_cast<const char*>(samples.data()),
                                samples.size() * sizeof(std::int16_t)));
    // Raw samples carry no header, so format, rate and channels are spelled out. ffmpeg reports on
    // standard error, which is redirected into the pipe.
    const std::string command = "ffmpeg -hide_banner -nostats -f s16le -ar 44100 -ac 2 -i '" +
                                raw.string() +
                                "' -af ebur128=peak=true -f null - 2>&1 | tail -n 12";
    std::string summary;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) summary += buffer;
        ::pclose(pipe);
    }
    Meter meter;
    std::smatch match;
    if (std::regex_search(summary, match, std::regex(R"(I:\s+(-?[0-9.]+) LUFS)"))) {
        meter.integrated = std::stod(match[1]);
    }
    if (std::regex_search(summary, match, std::regex(R"(Peak:\s+(-?[0-9.]+) dBFS)"))) {
        meter.true_peak = std::stod(match[1]);
    }
    EXPECT_FALSE(std::isnan(meter.integrated)) << summary;
    return meter;
}

}  // namespace

// Two songs, one 12 dB quieter than the other, come out within 1 LU of each other and of
// -16 LUFS as far as the +6 dB boost reaches, and nothing clips.
TEST(LoudnessOutput, TwoTracksTwelveDecibelsApartComeOutAlike) {
    TempDir out;
    const auto tone = [](double dbfs) {
        std::vector<std::int16_t> samples(4 * RATE);
        // Decibels to amplitude: -20 dBFS gives a tenth of 32767, about 3277, and -8 dBFS about
        // 13045.
        const double amplitude = 32767 * std::pow(10.0, dbfs / 20.0);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i] =
                static_cast<std::int16_t>(amplitude * std::sin(2 * M_PI * 1000 * i / RATE));
        }
        return mp3_of(samples);
    };
    std::vector<std::vector<std::int16_t>> songs;
    {
        // Built before the Stage and destroyed after it, so the disk driver is in place for as
        // long as the player uses audio.
        DiskAudio disk((out.path() / "out.raw").string());
        Stage s(Music::real);
        write_zip(s.music.path() / "loud.zip", {{"loud.mp3", tone(-8)}});
        write_zip(s.music.path() / "quiet.zip", {{"quiet.mp3", tone(-20)}});
        s.enqueue("loud.zip");
        s.enqueue("quiet.zip");
        for (const auto& entry : s.queue.get_all())
            s.player->services().loudness_cache().request(entry.track);
        // Both tracks are measured before the first starts, as a track not yet measured would play
        // at 0 dB.
        ASSERT_TRUE(s.player->services().loudness_cache().wait_idle(60s));

        SongTap tap;
        tap.audio = &s.audio;
        ASSERT_NE(Mix_RegisterEffect(MIX_CHANNEL_POST, &SongTap::effect, nullptr, &tap), 0);
        for (int song = 0; song < 2; ++song) {
            s.session().play_next();
            ASSERT_TRUE(wait_for([&] { return !s.audio.playing(); }))
                << "song " << song << " did not end";
            EXPECT_NE(s.player->even_loudness().gain_db(), 0.0);
        }
        // SDL_mixer holds the tap's address, so the effect is taken out before the tap goes out of
        // scope.
        Mix_UnregisterEffect(MIX_CHANNEL_POST, &SongTap::effect);
        std::lock_guard hold(tap.lock);
        songs = tap.songs;
        for (auto* window : s.player->stage_windows().open_windows()) window->close();
    }
    // One recording for each song; an interruption within a song would show up here as a third.
    ASSERT_EQ(songs.size(), 2u);
    const Meter loud = ffmpeg_meter(songs[0], out.path());
    const Meter quiet = ffmpeg_meter(songs[1], out.path());
    std::printf(
        "loudness out: loud track %.1f LUFS (peak %.1f dBTP), quiet track %.1f LUFS "
        "(peak %.1f dBTP)\n",
        loud.integrated, loud.true_peak, quiet.integrated, quiet.true_peak);
    EXPECT_NEAR(loud.integrated, quiet.integrated, 1.0);
    EXPECT_NEAR(loud.integrated, -16.0, 1.0);
    for (const Meter& m : {loud, quiet}) EXPECT_LT(m.true_peak, -0.5);
    for (const auto& song : songs) {
        // The strict limit counts both ends of the range as clipped: 32767 itself, and -32768,
        // whose absolute value is larger still.
        for (const std::int16_t sample : song) ASSERT_LT(std::abs(int{sample}), 32767) << "clipped";
    }
}
