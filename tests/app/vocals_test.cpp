// SPDX-License-Identifier: GPL-3.0-or-later
// The guide vocals as the operator meets them: V and the "Vocals on" label on the player
// window, which songs can switch (a multiplex name or folder mark, not other songs), the
// "Multiplex" mark in the settings file and the Settings dialog. Then the sound itself: a
// multiplex MP3 through the audio output (SDL's disk driver) and a video with a second
// audio track through the video engine (mpv's file output), each switched mid-song.
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>

#include "app/playback_session.h"
#include "app/player_window.h"
#include "app/settings.h"
#include "app/settings_dialog.h"
#include "block_signal.h"
#include "disk_audio.h"
#include "library/file_io.h"
#include "playback_fixtures.h"
#include "test_support.h"
#include "video/video_player.h"
#include "wait_for.h"

namespace fs = std::filesystem;
using namespace playback_fixtures;

namespace {

const fs::path MEDIA = MEDIA_FIXTURE_DIR;

/// The vocals label as a person sees it: empty when hidden.
QString vocals_shown(const PlayerWindow* window) {
    return window->vocals_label()->isVisible() ? window->vocals_label()->text() : QString();
}

/// What the singers' and operator's pages are told of the vocals: switchable, on.
std::pair<bool, bool> told(Stage& s) {
    const auto on_stage = s.player->services().now_playing().get();
    if (!on_stage) return {false, false};
    return {on_stage->vocals_switchable, on_stage->vocals};
}

}  // namespace

TEST(Vocals, VSwitchesAMultiplexSongOnlyAndEverySongStartsWithout) {
    Stage s(Music::faked);
    s.add_song("Duet (MULTIPLEX)");
    s.add_song("Plain");
    PlayerWindow* window = s.play_next();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(s.session().vocals_switchable());
    EXPECT_FALSE(s.session().vocals());
    EXPECT_EQ(vocals_shown(window), "");
    EXPECT_EQ(told(s), std::pair(true, false));

    QTest::keyClick(window, Qt::Key_V);
    EXPECT_TRUE(s.session().vocals());
    EXPECT_EQ(vocals_shown(window), "Vocals on");
    EXPECT_EQ(window->vocals_label()->accessibleName(), "Vocals on");
    EXPECT_EQ(told(s), std::pair(true, true));
    // The key is the key change's own business; it stays.
    QTest::keyClick(window, Qt::Key_Plus);
    EXPECT_EQ(s.session().key(), 1);
    EXPECT_TRUE(s.session().vocals());

    // Restart plays the song from its beginning as it started: without the vocals, in the
    // key it was moved to.
    window->restart();
    EXPECT_FALSE(s.session().vocals());
    EXPECT_EQ(s.session().key(), 1);
    EXPECT_EQ(vocals_shown(window), "");
    QTest::keyClick(window, Qt::Key_V);
    QTest::keyClick(window, Qt::Key_V);
    EXPECT_FALSE(s.session().vocals()) << "V twice: off again";
    QTest::keyClick(window, Qt::Key_V);
    EXPECT_TRUE(s.session().vocals());

    // The next song has no guide vocals: V does nothing, and the pages are told so.
    QPointer<PlayerWindow> closing(window);
    window->skip();
    ASSERT_TRUE(wait_for([&] { return closing.isNull(); }));
    ASSERT_TRUE(wait_for([&] { return s.player->stage_windows().open_windows().size() == 1; }));
    PlayerWindow* plain = s.only_window();
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(s.session().vocals_switchable());
    EXPECT_EQ(told(s), std::pair(false, false));
    QTest::keyClick(plain, Qt::Key_V);
    EXPECT_FALSE(s.session().vocals());
    EXPECT_FALSE(s.session().set_vocals(true));
    EXPECT_EQ(vocals_shown(plain), "");

    // Its folder marked "Multiplex": the same song can switch when it is next started.
    s.player->services().change_multiplex_folder(s.music.path().string(), true);
    s.add_song("Plain");
    closing = plain;
    plain->skip();
    ASSERT_TRUE(wait_for([&] { return closing.isNull(); }));
    ASSERT_TRUE(wait_for([&] { return s.player->stage_windows().open_windows().size() == 1; }));
    PlayerWindow* marked = s.only_window();
    ASSERT_NE(marked, nullptr);
    EXPECT_TRUE(s.session().vocals_switchable());
    QTest::keyClick(marked, Qt::Key_V);
    EXPECT_EQ(vocals_shown(marked), "Vocals on");
    marked->exit();
    EXPECT_FALSE(s.session().vocals_switchable());
}

// The mark is kept in karaoke_settings.json beside the name patterns: an older file loads
// with none, a bad entry is left out, a removed folder forgets its mark, other keys stay.
TEST(Vocals, TheMultiplexMarkIsKeptPerFolderInTheSettingsFile) {
    const struct {
        const char* extra;  // after "folders"
        std::vector<std::string> marked;
        const char* prints;
    } cases[] = {
        {"", {}, ""},
        {R"(, "multiplexFolders": ["/m/discs"])", {"/m/discs"}, ""},
        {R"(, "multiplexFolders": ["/m/discs", 7, "/m/discs"])",
         {"/m/discs"},
         "Error loading settings: a folder of 'multiplexFolders' is not a text\n"},
        {R"(, "multiplexFolders": "/m/discs")",
         {},
         "Error loading settings: 'multiplexFolders' is not a list\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extra);
        TempDir dir;
        Settings settings(dir.path() / Settings::FILE_NAME);
        write_file_atomically(settings.settings_file(),
                              std::string(R"({"folders": ["/m/discs", "/m/pop"])") + c.extra +
                                  R"(, "futureKey": 1})");
        ::testing::internal::CaptureStdout();
        settings.load_settings();
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.prints);
        EXPECT_EQ(settings.multiplex_folders(), c.marked);
    }

    Stage s(Music::faked);
    ShowServices& services = s.player->services();
    ASSERT_TRUE(services.add_folder("/m/discs"));
    ASSERT_TRUE(services.add_folder("/m/pop"));
    services.change_multiplex_folder("/m/pop", true);
    services.change_multiplex_folder("/m/discs", true);
    const auto file = [&] {
        return nlohmann::json::parse(read_whole_file(s.app_dir.path() / Settings::FILE_NAME));
    };
    EXPECT_EQ(file()["multiplexFolders"], nlohmann::json({"/m/pop", "/m/discs"}));
    services.remove_folder(1);  // /m/pop
    EXPECT_EQ(file()["multiplexFolders"], nlohmann::json({"/m/discs"}));
    ASSERT_TRUE(services.add_folder("/m/pop"));
    EXPECT_FALSE(services.settings().multiplex_folder("/m/pop")) << "added again: no mark";
    services.change_multiplex_folder("/m/discs", false);
    EXPECT_EQ(file()["multiplexFolders"], nlohmann::json::array());
}

// The "Multiplex" box sits on each folder's row of "Track names:" and applies at once.
TEST(Vocals, TheSettingsDialogMarksAFolderAtOnce) {
    Stage s(Music::faked);
    ShowServices& services = s.player->services();
    ASSERT_TRUE(services.add_folder("/m/discs"));
    ASSERT_TRUE(services.add_folder("/m/pop"));
    services.change_multiplex_folder("/m/pop", true);
    settings_action(s.master)->trigger();
    SettingsDialog* dialog = s.player->content().settings_dialog();
    ASSERT_NE(dialog, nullptr);
    QCheckBox* discs = dialog->multiplex_box("/m/discs");
    QCheckBox* pop = dialog->multiplex_box("/m/pop");
    ASSERT_NE(discs, nullptr);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(discs->text(), "Multiplex");
    EXPECT_FALSE(discs->isChecked());
    EXPECT_TRUE(pop->isChecked());
    EXPECT_EQ(discs->accessibleName(), "Multiplex: /m/discs");
    discs->click();
    EXPECT_TRUE(services.settings().multiplex_folder("/m/discs")) << "without OK";
    pop->click();
    EXPECT_FALSE(services.settings().multiplex_folder("/m/pop"));
    dialog->close();
}

// ---- The sound ----------------------------------------------------------------------------

namespace {

constexpr int RATE = 44100;

/// A post-mix effect put on after the program's own: keeps both channels of what the
/// device gets while the music plays, and pauses the music once SWITCH_AT frames of it
/// have gone out, so that the main thread switches the vocals between two blocks (the
/// blocks mixed while paused are left out of the recording).
struct StereoTap {
    static constexpr long long SWITCH_AT = RATE;

    std::vector<float> left, right;  // audio thread until the output closes
    std::mutex lock;
    std::condition_variable changed;
    bool paused_for_switch = false;  // guarded by lock
    bool music_ended = false;        // guarded by lock
    bool started = false;            // guarded by lock
    AudioOutput* audio = nullptr;

    static void effect(int, void* stream, int bytes, void* self) {
        auto* tap = static_cast<StereoTap*>(self);
        const bool playing = tap->audio->playing();
        if (playing && tap->audio->paused()) return;
        std::lock_guard hold(tap->lock);
        if (!playing) {
            if (tap->started && !tap->music_ended) {
                tap->music_ended = true;
                tap->changed.notify_all();
            }
            return;
        }
        tap->started = true;
        const auto* samples = static_cast<const std::int16_t*>(stream);
        for (int i = 0; i < bytes / 4; ++i) {
            tap->left.push_back(samples[2 * i] / 32768.0f);
            tap->right.push_back(samples[2 * i + 1] / 32768.0f);
        }
        if (!tap->paused_for_switch && static_cast<long long>(tap->left.size()) >= SWITCH_AT) {
            tap->audio->pause();  // from the next block on
            tap->paused_for_switch = true;
            tap->changed.notify_all();
        }
    }

    template <typename Done>
    bool wait(Done done) {
        std::unique_lock hold(lock);
        return changed.wait_for(hold, std::chrono::seconds(60), done);
    }
};

/// The tone's frequency in x[from, to) seconds.
double hz(const std::vector<float>& x, double from_s, double to_s) {
    return block_signal::tone_hz(
        x, static_cast<long long>(from_s * RATE),
        std::min(static_cast<long long>(x.size()), static_cast<long long>(to_s * RATE)));
}

}  // namespace

// Off: the right channel (880 Hz) on both; after V, the left (440 Hz) comes back on its
// own side, while the right stays as it was.
TEST(VocalsOutput, AMultiplexSongPlaysItsRightChannelUntilTheVocalsAreOn) {
    TempDir out;
    StereoTap tap;
    tap.left.reserve(5 * RATE);
    tap.right.reserve(5 * RATE);
    {
        DiskAudio disk((out.path() / "out.raw").string());
        Stage s(Music::real);
        write_zip(s.music.path() / "Duet (multiplex).zip",
                  {{"Duet.mp3", read_file(MEDIA / "multiplex.mp3")},
                   {"Duet.cdg", lyrics_cdg("Duet", {"LA LA LA"}, 1.0)}});
        s.enqueue("Duet (multiplex).zip");
        tap.audio = &s.audio;
        ASSERT_NE(Mix_RegisterEffect(MIX_CHANNEL_POST, &StereoTap::effect, nullptr, &tap), 0);
        ASSERT_NE(s.play_next(), nullptr);
        ASSERT_TRUE(s.session().vocals_switchable());
        if (tap.wait([&] { return tap.paused_for_switch || tap.music_ended; }) &&
            tap.paused_for_switch) {
            EXPECT_TRUE(s.session().set_vocals(true));
            s.audio.resume();
        } else {
            ADD_FAILURE() << "the music did not reach the switch";
        }
        EXPECT_TRUE(tap.wait([&] { return tap.music_ended; }));
        s.session().stop_playback();
        Mix_UnregisterEffect(MIX_CHANNEL_POST, &StereoTap::effect);
    }
    ASSERT_GT(tap.left.size(), static_cast<std::size_t>(2.5 * RATE));
    // Before the switch (the key change's delay line holds the first few hundredths).
    EXPECT_NEAR(hz(tap.left, 0.3, 0.9), 880.0, 3.0);
    EXPECT_NEAR(hz(tap.right, 0.3, 0.9), 880.0, 3.0);
    // Well after it, past the key change's delay and the crossover.
    EXPECT_NEAR(hz(tap.left, 1.5, 2.5), 440.0, 3.0);
    EXPECT_NEAR(hz(tap.right, 1.5, 2.5), 880.0, 3.0);
}

// The first audio track before the switch, the second after it, in the key set (+2), with
// no sound lost and no silence at the switch: mpv's plain "aid" switch would reload the
// audio and drop some of it.
TEST(VocalsOutput, AVideosSecondAudioTrackPlaysAfterTheSwitchWithoutAGap) {
    TempDir sound;
    const fs::path pcm = sound.path() / "out.raw";
    {
        VideoPlayer player(VIDEO_ENGINE, {{"ao", "pcm"},
                                          {"ao-pcm-file", pcm.string()},
                                          {"ao-pcm-waveheader", "no"},
                                          {"audio-format", "s16"},
                                          {"audio-samplerate", std::to_string(RATE)},
                                          {"audio-channels", "stereo"}});
        player.set_key(2);
        player.play((MEDIA / "two_tracks.mp4").string(), QSize(320, 240));
        ASSERT_TRUE(wait_for([&] { return player.audio_tracks() == 2; }));
        ASSERT_TRUE(wait_for([&] { return player.position_ms() >= 1000; }));
        player.set_vocals(true);
        ASSERT_TRUE(wait_for([&] { return player.position_ms() < 0; }, 30000));
        EXPECT_GT(player.stats().frames_rendered, 0) << "the picture plays as ever";
        player.stop();
    }
    const std::string bytes = read_file(pcm);
    std::vector<float> left(bytes.size() / 4);
    for (std::size_t i = 0; i < left.size(); ++i) {
        std::int16_t sample;
        std::memcpy(&sample, bytes.data() + 4 * i, 2);
        left[i] = sample / 32768.0f;
    }
    const double up = std::pow(2.0, 2.0 / 12.0);
    EXPECT_NEAR(hz(left, 0.5, 0.95), 440.0 * up, 4.0);
    EXPECT_NEAR(hz(left, 4.5, 5.5), 880.0 * up, 6.0);
    // The whole song came out: 6 s less the pitch shifter's start and end.
    EXPECT_GT(left.size(), static_cast<std::size_t>(5.9 * RATE));
    // No run of silence longer than 5 ms between the first and the last half second.
    std::size_t quiet = 0, longest = 0;
    for (std::size_t i = RATE / 2; i + RATE / 2 < left.size(); ++i) {
        quiet = std::fabs(left[i]) < 0.002f ? quiet + 1 : 0;
        longest = std::max(longest, quiet);
    }
    std::cout << "captured " << left.size() * 1000 / RATE << " ms, longest silence "
              << longest * 1000.0 / RATE << " ms" << std::endl;
    EXPECT_LT(longest, static_cast<std::size_t>(RATE * 5 / 1000)) << "frames of silence";
}

// A video can switch once its engine has counted a second audio track; V then shows
// "Vocals on". A video with one audio track cannot.
TEST(VocalsOutput, AVideoCanSwitchOnceItsEngineCountedTwoAudioTracks) {
    KaraokePlayer::Seams seams;
    seams.session.video_options = {{"ao", "null"}};
    Stage s(Music::real, QSize(640, 480), seams);
    for (const char* file : {"two_tracks.mp4", "pattern.mp4"}) {
        fs::copy(MEDIA / file, s.music.path() / file);
        s.queue.add(std::make_shared<const Track>(file, file, "/.",
                                                  (s.music.path() / file).string(), "video", 1),
                    "Ann");
    }
    PlayerWindow* window = s.play_next();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(wait_for([&] { return s.session().vocals_switchable(); }));
    EXPECT_EQ(told(s), std::pair(true, false));
    QTest::keyClick(window, Qt::Key_V);
    EXPECT_TRUE(s.session().video().vocals());
    EXPECT_EQ(vocals_shown(window), "Vocals on");

    QPointer<PlayerWindow> closing(window);
    window->skip();
    ASSERT_TRUE(wait_for([&] { return closing.isNull(); }));
    ASSERT_TRUE(wait_for([&] { return s.player->stage_windows().open_windows().size() == 1; }));
    PlayerWindow* single = s.only_window();
    ASSERT_NE(single, nullptr);
    ASSERT_TRUE(wait_for([&] { return s.session().video().audio_tracks() == 1; }));
    EXPECT_FALSE(s.session().vocals_switchable());
    EXPECT_FALSE(s.session().video().vocals()) << "every song starts without them";
    QTest::keyClick(single, Qt::Key_V);
    EXPECT_FALSE(s.session().vocals());
    EXPECT_EQ(vocals_shown(single), "");
    single->exit();
}
