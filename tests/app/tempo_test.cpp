// SPDX-License-Identifier: GPL-3.0-or-later
// The tempo of video songs as the operator meets it: ] and [ on the player window, the
// "Tempo 90 %" label, the song clock's speed, what the pages are told, Restart and the
// next song; a singer's remembered tempo and the history's real seconds. Then the sound
// itself through the video engine (mpv's file output): faster or slower at the pitch of
// the key set, through one time-stretcher, changed mid-song without a gap, and a second
// audio track still switched at a tempo other than 100.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>

#include "app/playback_session.h"
#include "app/player_window.h"
#include "app/settings.h"
#include "block_signal.h"
#include "library/file_io.h"
#include "night/song_history.h"
#include "playback_fixtures.h"
#include "test_support.h"
#include "video/video_player.h"
#include "wait_for.h"

namespace fs = std::filesystem;
using block_signal::RATE;

namespace {

const fs::path MEDIA = MEDIA_FIXTURE_DIR;

/// The program playing video songs without a sound device.
KaraokePlayer::Seams silent_video() {
    KaraokePlayer::Seams seams;
    seams.session.video_options = {{"ao", "null"}};
    return seams;
}

/// Queues the video fixture `file` (copied into the music folder once) for `singer`.
void enqueue_video(Stage& s, const std::string& file, const std::string& singer) {
    if (!fs::exists(s.music.path() / file)) fs::copy(MEDIA / file, s.music.path() / file);
    s.queue.add(std::make_shared<const Track>(file, file, "/.", (s.music.path() / file).string(),
                                              "video", 1),
                singer);
}

/// The tempo label as a person sees it: empty when hidden.
QString tempo_shown(const PlayerWindow* window) {
    return window->tempo_label()->isVisible() ? window->tempo_label()->text() : QString();
}

int tempo_told(Stage& s) {
    const auto on_stage = s.player->services().now_playing().get();
    return on_stage ? on_stage->tempo : -1;
}

/// mpv options writing the sound to `pcm` as raw 16-bit stereo at RATE, and mpv's log to
/// `log`.
VideoPlayer::Options pcm_out(const fs::path& pcm, const fs::path& log) {
    return {{"ao", "pcm"},
            {"ao-pcm-file", pcm.string()},
            {"ao-pcm-waveheader", "no"},
            {"audio-format", "s16"},
            {"audio-samplerate", std::to_string(RATE)},
            {"audio-channels", "stereo"},
            {"log-file", log.string()},
            {"msg-level", "all=v"}};
}

/// The left channel of raw s16 stereo.
std::vector<float> left_channel(const std::string& bytes) {
    std::vector<float> left(bytes.size() / 4);
    for (std::size_t i = 0; i < left.size(); ++i) {
        std::int16_t sample;
        std::memcpy(&sample, bytes.data() + 4 * i, 2);
        left[i] = sample / 32768.0f;
    }
    return left;
}

double hz(const std::vector<float>& x, double from_s, double to_s) {
    return block_signal::tone_hz(
        x, static_cast<long long>(from_s * RATE),
        std::min(static_cast<long long>(x.size()), static_cast<long long>(to_s * RATE)));
}

/// The longest run of near silence between the first and the last half second, in ms.
double longest_silence_ms(const std::vector<float>& x) {
    std::size_t quiet = 0, longest = 0;
    for (std::size_t i = RATE / 2; i + RATE / 2 < x.size(); ++i) {
        quiet = std::fabs(x[i]) < 0.002f ? quiet + 1 : 0;
        longest = std::max(longest, quiet);
    }
    return longest * 1000.0 / RATE;
}

/// The largest step from one sample to the next between the first and the last half
/// second: a click stands out far above a tone's steepest slope.
float largest_step(const std::vector<float>& x) {
    float largest = 0;
    for (std::size_t i = RATE / 2; i + RATE / 2 < x.size(); ++i) {
        largest = std::max(largest, std::fabs(x[i] - x[i - 1]));
    }
    return largest;
}

/// Whether mpv's log (level "v") tells that it put a time-stretcher of its own in the
/// chain: its speed filter, "userspeed", turned on with "adding scaletempo2" (what it does
/// when no filter of the chain takes the speed). Its chain lists our filter as
/// "[rubberband]".
bool own_stretcher_added(const std::string& log) {
    return log.find("adding scaletempo") != std::string::npos ||
           log.find("[userspeed] (enabled)") != std::string::npos;
}

}  // namespace

// ] and [ step 5 % within 75..125; the label, the song clock's speed, the engine and the
// pages follow at every step; Restart keeps the tempo, the next song starts at 100.
TEST(VideoTempo, KeysStepWithinTheRangeAndEverythingFollows) {
    Stage s(Music::real, QSize(640, 480), silent_video());
    enqueue_video(s, "pattern.mp4", "Ann");
    enqueue_video(s, "pattern.mp4", "Bob");
    PlayerWindow* window = s.play_next();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(s.session().playing_video());
    EXPECT_EQ(s.session().tempo(), 100);
    EXPECT_EQ(s.session().song_clock().speed(), 1.0);
    EXPECT_EQ(tempo_shown(window), "") << "nothing to say at the song's own tempo";
    EXPECT_EQ(tempo_told(s), 100);

    const struct {
        Qt::Key key;
        int presses;
        int tempo;
    } steps[] = {
        {Qt::Key_BracketLeft, 1, 95},   {Qt::Key_BracketLeft, 4, 75},
        {Qt::Key_BracketLeft, 1, 75},  // at the bottom: stays
        {Qt::Key_BracketRight, 2, 85},  {Qt::Key_BracketRight, 8, 125},
        {Qt::Key_BracketRight, 1, 125},  // at the top: stays
        {Qt::Key_BracketLeft, 3, 110},
    };
    for (const auto& step : steps) {
        for (int i = 0; i < step.presses; ++i) QTest::keyClick(window, step.key);
        SCOPED_TRACE(step.tempo);
        EXPECT_EQ(s.session().tempo(), step.tempo);
        EXPECT_EQ(s.session().video().tempo(), step.tempo);
        EXPECT_DOUBLE_EQ(s.session().song_clock().speed(), step.tempo / 100.0);
        EXPECT_EQ(tempo_shown(window), QString("Tempo %1 %").arg(step.tempo));
        EXPECT_EQ(window->tempo_label()->accessibleName(), window->tempo_label()->text());
        EXPECT_EQ(tempo_told(s), step.tempo);
    }
    // Beside the key label's place, clear of the key buttons, at their height.
    const QRect label = window->tempo_label()->geometry();
    EXPECT_GT(label.left(), window->key_up_button()->geometry().right());
    EXPECT_LT(label.top(), window->key_down_button()->geometry().bottom());
    EXPECT_GT(label.bottom(), window->key_up_button()->geometry().top());
    QTest::keyClick(window, Qt::Key_Plus);
    EXPECT_FALSE(window->key_label()->geometry().intersects(label)) << "both can show";

    window->restart();
    EXPECT_EQ(s.session().tempo(), 110) << "the same song for the same singer";
    EXPECT_DOUBLE_EQ(s.session().song_clock().speed(), 1.1);
    EXPECT_EQ(tempo_told(s), 110);

    // Back to 100: "Tempo 100 %" for the label's time, then gone.
    QTest::keyClick(window, Qt::Key_BracketLeft);
    QTest::keyClick(window, Qt::Key_BracketLeft);
    EXPECT_EQ(tempo_shown(window), "Tempo 100 %");
    ASSERT_TRUE(wait_for([&] { return tempo_shown(window).isEmpty(); }));
    QTest::keyClick(window, Qt::Key_BracketRight);

    QPointer<PlayerWindow> closing(window);
    window->skip();
    ASSERT_TRUE(wait_for([&] { return closing.isNull(); }));
    ASSERT_TRUE(wait_for([&] { return s.player->stage_windows().open_windows().size() == 1; }));
    PlayerWindow* next = s.only_window();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(s.session().current_entry()->user, "Bob");
    EXPECT_EQ(s.session().tempo(), 100) << "every song starts at its own tempo";
    EXPECT_EQ(s.session().video().tempo(), 100);
    EXPECT_EQ(s.session().song_clock().speed(), 1.0);
    EXPECT_EQ(tempo_shown(next), "");
    EXPECT_EQ(tempo_told(s), 100);
    next->exit();
}

// Sung at 90 %, the same singer's same song starts at 90 % next time; another singer, or
// the setting off, at 100. The history keeps the tempo, and its seconds are real time:
// the 6-second song played to its end at 125 % took 4.8 s.
TEST(VideoTempo, ASingerStartsAtTheirLastTempoAndTheHistoryCountsRealTime) {
    for (const bool remember : {true, false}) {
        SCOPED_TRACE(remember ? "remembered" : "setting off");
        Stage s(Music::real, QSize(640, 480), silent_video());
        if (!remember) s.player->services().change_setting(Settings::REMEMBER_SINGER_KEY, 0);
        enqueue_video(s, "two_tracks.mp4", "Ann");
        PlayerWindow* first = s.play_next();
        ASSERT_NE(first, nullptr);
        QTest::keyClick(first, Qt::Key_BracketLeft);
        QTest::keyClick(first, Qt::Key_BracketLeft);
        s.session().stop_playback();
        ASSERT_EQ(s.player->services().history().all().size(), 1u);
        EXPECT_EQ(s.player->services().history().all()[0].tempo, 90);
        first->exit();

        enqueue_video(s, "two_tracks.mp4", " ANN");  // the same singer by the rotation's rule
        PlayerWindow* again = s.play_next();
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(s.session().tempo(), remember ? 90 : 100);
        EXPECT_EQ(s.session().video().tempo(), remember ? 90 : 100);
        EXPECT_DOUBLE_EQ(s.session().song_clock().speed(), remember ? 0.9 : 1.0);
        EXPECT_EQ(tempo_shown(again), remember ? "Tempo 90 %" : "");
        EXPECT_EQ(tempo_told(s), remember ? 90 : 100);
        // To its end at 125 %.
        for (int i = 0; i < 7; ++i) QTest::keyClick(again, Qt::Key_BracketRight);
        ASSERT_EQ(s.session().tempo(), 125);
        ASSERT_TRUE(wait_for([&] { return s.session().video().position_ms() > 0; }));
        ASSERT_TRUE(wait_for([&] { return s.session().video().position_ms() < 0; }));
        s.session().stop_playback();
        again->exit();

        enqueue_video(s, "two_tracks.mp4", "Bob");
        PlayerWindow* other = s.play_next();
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(s.session().tempo(), 100) << "another singer starts at the song's own tempo";
        s.session().stop_playback();
        other->exit();

        const auto songs = s.player->services().history().all();
        ASSERT_EQ(songs.size(), 3u) << read_whole_file(s.app_dir.path() / SongHistory::FILE_NAME);
        EXPECT_EQ(songs[1].tempo, 125);
        // The song clock is read every quarter second: 5.75 to 6 s of the song were heard.
        EXPECT_EQ(songs[1].seconds, 4) << "at 100 %: 5";
        EXPECT_EQ(songs[2].tempo, 100);
    }
}

// At 125 % from a second into the song the tone keeps its pitch, the song is over sooner,
// and the change is heard without a gap or a click; one Rubber Band stretcher does it
// (mpv inserts no scaletempo of its own). At 80 % with the key +2, the tone is two
// semitones up and the song lasts longer.
TEST(VideoTempo, TheSoundKeepsItsPitchThroughOneStretcherAndChangesWithoutAGap) {
    TempDir out;
    const fs::path pcm = out.path() / "out.raw", log = out.path() / "mpv.log";
    {
        VideoPlayer player(VIDEO_ENGINE, pcm_out(pcm, log));
        player.play((MEDIA / "two_tracks.mp4").string(), QSize(320, 240));
        ASSERT_TRUE(wait_for([&] { return player.position_ms() >= 1000; }));
        player.set_tempo(125);
        ASSERT_TRUE(wait_for([&] { return player.position_ms() < 0; }, 30000));
        player.stop();
    }
    std::vector<float> left = left_channel(playback_fixtures::read_file(pcm));
    const std::string log_text = playback_fixtures::read_file(log);
    // 1 s at its own tempo, 5 s at 125 %: 5 s in all, less the stretcher's start and end
    // (at 100 % the 6-second song comes out as 5.9 s or more).
    std::cout << "125 %: " << left.size() * 1000 / RATE << " ms, longest silence "
              << longest_silence_ms(left) << " ms, largest step " << largest_step(left)
              << std::endl;
    EXPECT_GT(left.size(), static_cast<std::size_t>(4.8 * RATE));
    EXPECT_LT(left.size(), static_cast<std::size_t>(5.5 * RATE));
    EXPECT_NEAR(hz(left, 0.5, 0.95), 440.0, 3.0);
    EXPECT_NEAR(hz(left, 3.0, 4.5), 440.0, 3.0);
    EXPECT_LT(longest_silence_ms(left), 5.0);
    // The tone (0.125 full scale at 440 Hz) moves at most 0.008 a sample.
    EXPECT_LT(largest_step(left), 0.02f);
    EXPECT_NE(log_text.find("[rubberband]"), std::string::npos) << log_text;
    EXPECT_NE(log_text.find("speed=1.25"), std::string::npos) << "the change reached mpv";
    EXPECT_FALSE(own_stretcher_added(log_text)) << log_text;

    const fs::path slow = out.path() / "slow.raw", slow_log = out.path() / "slow.log";
    {
        VideoPlayer player(VIDEO_ENGINE, pcm_out(slow, slow_log));
        player.set_key(2);
        player.set_tempo(80);
        player.play((MEDIA / "pattern.mp4").string(), QSize(320, 240));
        ASSERT_TRUE(wait_for([&] { return player.position_ms() > 0; }));
        ASSERT_TRUE(wait_for([&] { return player.position_ms() < 0; }, 30000));
        player.stop();
    }
    left = left_channel(playback_fixtures::read_file(slow));
    // 3 s of the song at 80 %: 3.75 s.
    EXPECT_GT(left.size(), static_cast<std::size_t>(3.5 * RATE));
    EXPECT_NEAR(hz(left, 0.5, 3.0), 440.0 * std::pow(2.0, 2.0 / 12.0), 3.0);
    EXPECT_FALSE(own_stretcher_added(playback_fixtures::read_file(slow_log)));
}

// A video's second audio track (the guide vocals) switches at 80 % as at 100 %: the first
// track before, the second after, in the key set, with nothing lost at the switch.
TEST(VideoTempo, GuideVocalsSwitchAtATempoOtherThanTheSongsOwn) {
    TempDir out;
    const fs::path pcm = out.path() / "out.raw";
    {
        VideoPlayer player(VIDEO_ENGINE, pcm_out(pcm, out.path() / "mpv.log"));
        player.set_key(2);
        player.set_tempo(80);
        player.play((MEDIA / "two_tracks.mp4").string(), QSize(320, 240));
        ASSERT_TRUE(wait_for([&] { return player.audio_tracks() == 2; }));
        ASSERT_TRUE(wait_for([&] { return player.position_ms() >= 1000; }));
        player.set_vocals(true);
        ASSERT_TRUE(wait_for([&] { return player.position_ms() < 0; }, 30000));
        player.stop();
    }
    const std::vector<float> left = left_channel(playback_fixtures::read_file(pcm));
    const double up = std::pow(2.0, 2.0 / 12.0);
    // Switched a second into the song, 1.25 s into the sound (or later: the file output
    // runs ahead of what is heard).
    EXPECT_NEAR(hz(left, 0.5, 1.15), 440.0 * up, 4.0);
    EXPECT_NEAR(hz(left, 5.0, 7.0), 880.0 * up, 6.0);
    // The 6-second song at 80 %: 7.5 s, less the stretcher's start and end.
    EXPECT_GT(left.size(), static_cast<std::size_t>(7.3 * RATE));
    EXPECT_LT(longest_silence_ms(left), 5.0);
}
