// SPDX-License-Identifier: GPL-3.0-or-later
// Video tracks through the program as the operator plays them: the MP4 and WebM fixtures
// (SMPTE colour bars over a 440 Hz tone, tests/media) in the player window, their sound
// written by mpv's file output, Key +, Skip, the "Up next" line; a damaged MP4 and a
// record of an unknown type refused with "Playback Error" while the show goes on; even
// loudness on a video's sound, and break music that gives way to a video song; the
// video engine's process killed mid-song.
#include <gtest/gtest.h>
#include <signal.h>

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include "app/player_canvas.h"
#include "audio/break_music.h"
#include "library/loudness_cache.h"
#include "library/track_loudness.h"
#include "test_support.h"
#include "wait_for.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const fs::path MEDIA = MEDIA_FIXTURE_DIR;
constexpr int PCM_RATE = 44100;

/// The program with mpv's sound written to `pcm` as raw 16-bit stereo at 44.1 kHz.
KaraokePlayer::Seams video_seams(const fs::path& pcm) {
    KaraokePlayer::Seams seams;
    seams.session.video_options = {
        {"ao", "pcm"},
        {"ao-pcm-file", pcm.string()},
        {"ao-pcm-waveheader", "no"},
        {"audio-format", "s16"},
        {"audio-samplerate", std::to_string(PCM_RATE)},
        {"audio-channels", "stereo"},
    };
    return seams;
}

void enqueue_video(Stage& s, const std::string& file, const std::string& singer,
                   const std::string& type = "video") {
    s.queue.add(
        std::make_shared<const Track>(file, file, "/.", (s.music.path() / file).string(), type, 1),
        singer);
}

/// The tone's frequency in the left channel of raw s16 stereo, from its rising zero
/// crossings over the samples from `from_s` to `to_s` seconds.
double tone_hz(const std::string& pcm, double from_s, double to_s) {
    const std::size_t frames = pcm.size() / 4;
    const auto left = [&](std::size_t i) {
        std::int16_t sample;
        std::memcpy(&sample, pcm.data() + 4 * i, 2);
        return sample;
    };
    const auto first = static_cast<std::size_t>(from_s * PCM_RATE);
    const auto last = std::min(frames, static_cast<std::size_t>(to_s * PCM_RATE));
    std::vector<double> crossings;  // in frames, interpolated
    for (std::size_t i = first + 1; i < last; ++i) {
        const int a = left(i - 1), b = left(i);
        if (a < 0 && b >= 0) crossings.push_back(static_cast<double>(i - 1) + -a / double(b - a));
    }
    if (crossings.size() < 2) return 0;
    return (crossings.size() - 1) * PCM_RATE / (crossings.back() - crossings.front());
}

/// Root mean square of the left channel of raw s16 stereo from `from_s` to `to_s` seconds,
/// as a fraction of full scale.
double left_rms(const std::string& pcm, double from_s, double to_s) {
    const std::size_t frames = pcm.size() / 4;
    const auto first = static_cast<std::size_t>(from_s * PCM_RATE);
    const auto last = std::min(frames, static_cast<std::size_t>(to_s * PCM_RATE));
    double sum = 0;
    for (std::size_t i = first; i < last; ++i) {
        std::int16_t sample;
        std::memcpy(&sample, pcm.data() + 4 * i, 2);
        sum += double{sample} * sample;
    }
    return last > first ? std::sqrt(sum / static_cast<double>(last - first)) / 32768.0 : 0.0;
}

/// Whether the pixel is near the colour, each channel within 40.
bool near(QColor pixel, QColor expected) {
    return std::abs(pixel.red() - expected.red()) < 40 &&
           std::abs(pixel.green() - expected.green()) < 40 &&
           std::abs(pixel.blue() - expected.blue()) < 40;
}

/// Checks the colour bars in the picture on the player window's canvas.
void expect_colour_bars(const PlayerWindow& window) {
    const QImage& frame = window.canvas()->image();
    ASSERT_FALSE(frame.isNull());
    ASSERT_EQ(frame.size(), window.screen_size());
    // SMPTE bars: seven columns at 75 %, top two thirds; the text is at the bottom.
    const QColor bars[] = {{191, 191, 191}, {191, 191, 0}, {0, 191, 191}, {0, 191, 0},
                           {191, 0, 191},   {191, 0, 0},   {0, 0, 191}};
    for (int i = 0; i < 7; ++i) {
        const QPoint at(frame.width() * (2 * i + 1) / 14, frame.height() / 3);
        EXPECT_TRUE(near(frame.pixelColor(at), bars[i]))
            << "bar " << i << " at " << at.x() << " is "
            << frame.pixelColor(at).name().toStdString();
    }
}

}  // namespace

TEST(VideoTracks, PlayWithTheirPictureSoundKeyAndUpNextLine) {
    TempDir sound;
    const fs::path pcm_mp4 = sound.path() / "mp4.raw";
    const fs::path pcm_webm = sound.path() / "webm.raw";
    // One session per file: mpv's file output writes the file its core was started with.
    for (const auto& [file, pcm, semitones] :
         {std::tuple{"pattern.mp4", pcm_mp4, 2}, std::tuple{"pattern.webm", pcm_webm, 0}}) {
        SCOPED_TRACE(file);
        Stage s(Music::real, QSize(640, 480), video_seams(pcm));
        fs::copy(MEDIA / file, s.music.path() / file);
        enqueue_video(s, file, "Ann");
        s.add_song("After", "Bob");
        PlayerWindow* window = s.play_next();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(s.session().playing_video());
        // Key + as often as asked, then Restart, which keeps the key: mpv's file output
        // runs ahead of the picture, so the sound of the restarted song is the one that
        // is kept whole in the file.
        for (int i = 0; i < semitones; ++i) window->raise_key();
        EXPECT_EQ(s.session().key(), semitones);
        EXPECT_EQ(s.session().video().key(), semitones);
        if (semitones != 0) window->restart();
        EXPECT_EQ(s.session().video().key(), semitones);

        ASSERT_TRUE(wait_for([&] { return window->canvas()->has_image(); }));
        // The bars fill the 4:3 screen, with the "Up next" line over the picture.
        expect_colour_bars(*window);
        EXPECT_TRUE(window->up_next_label()->isVisible());
        EXPECT_EQ(window->up_next_label()->accessibleName(), "Up next: After \u2013 Bob");
        // The singers' page hears of the song and its time.
        ASSERT_TRUE(s.player->services().now_playing().get());
        EXPECT_EQ(s.player->services().now_playing().get()->entry.track->filename(), file);

        // The song plays to its end: the clock ran, then stopped.
        ASSERT_TRUE(wait_for([&] { return s.session().display_clock().position_ms() > 0; }));
        ASSERT_TRUE(wait_for([&] { return s.session().video().position_ms() < 0; }));
        EXPECT_GT(s.session().video().stats().frames_rendered, 0);

        // Skip moves on to the next song, a CD+G track; the engine's core is gone.
        QPointer<PlayerWindow> closing(window);
        window->skip();
        ASSERT_TRUE(wait_for([&] { return closing.isNull(); }));
        ASSERT_TRUE(wait_for([&] { return s.player->stage_windows().open_windows().size() == 1; }));
        EXPECT_FALSE(s.session().playing_video());
        EXPECT_FALSE(s.session().video().active());
        EXPECT_EQ(s.session().current_entry()->user, "Bob");
        s.player->stage_windows().open_windows().front()->exit();
    }

    // The sound: the tone at 440 Hz, and two semitones higher after Key + twice. The first
    // half second is left out (the pitch shifter's start).
    const std::string mp4 = playback_fixtures::read_file(pcm_mp4);
    const std::string webm = playback_fixtures::read_file(pcm_webm);
    ASSERT_GT(mp4.size(), 2u * PCM_RATE * 4);
    ASSERT_GT(webm.size(), 2u * PCM_RATE * 4);
    EXPECT_NEAR(tone_hz(webm, 0.5, 2.5), 440.0, 3.0);
    EXPECT_NEAR(tone_hz(mp4, 0.5, 2.5), 440.0 * std::pow(2.0, 2.0 / 12.0), 3.0);
}

TEST(VideoTracks, DamagedFileOrUnknownTypeGivesPlaybackErrorAndTheShowGoesOn) {
    TempDir sound;
    Stage s(Music::real, QSize(640, 480), video_seams(sound.path() / "out.raw"));
    // An MP4 cut short with garbage after its first boxes.
    std::string damaged = playback_fixtures::read_file(MEDIA / "pattern.mp4").substr(0, 2000);
    damaged += std::string(5000, '\x5a');
    playback_fixtures::write_file(s.music.path() / "Damaged.mp4", damaged);
    fs::copy(MEDIA / "pattern.webm", s.music.path() / "pattern.webm");
    enqueue_video(s, "Damaged.mp4", "Ann");
    enqueue_video(s, "Later.kar", "Cy", "karaoke-x");
    enqueue_video(s, "pattern.webm", "Bob");

    QPointer<PlayerWindow> first(s.play_next());
    ASSERT_FALSE(first.isNull());
    ASSERT_TRUE(wait_for([&] { return !s.dialogs.boxes.empty(); }));
    EXPECT_EQ(s.dialogs.boxes[0].kind, "error");
    EXPECT_EQ(s.dialogs.boxes[0].title, "Playback Error");
    EXPECT_TRUE(s.dialogs.boxes[0].text.startsWith("Error playing track: "))
        << s.dialogs.boxes[0].text.toStdString();
    ASSERT_TRUE(wait_for([&] { return first.isNull(); }));
    // Nothing is left running.
    EXPECT_FALSE(s.session().playing());
    EXPECT_FALSE(s.session().video().active());

    // A type this version does not know: refused at once with a clear reason.
    s.panel().play_button()->click();
    ASSERT_EQ(s.dialogs.boxes.size(), 2u);
    EXPECT_EQ(s.dialogs.boxes[1].title, "Playback Error");
    EXPECT_TRUE(s.dialogs.boxes[1].text.contains("\"karaoke-x\""))
        << s.dialogs.boxes[1].text.toStdString();
    EXPECT_TRUE(s.player->stage_windows().open_windows().empty());

    // The next song plays.
    PlayerWindow* third = s.play_next();
    ASSERT_NE(third, nullptr);
    ASSERT_TRUE(wait_for([&] { return third->canvas()->has_image(); }));
    expect_colour_bars(*third);
    EXPECT_EQ(s.dialogs.boxes.size(), 2u);
    third->exit();
    EXPECT_FALSE(s.session().video().active());
}

// A decoder that crashes takes only its engine down: the song ends with "Playback Error"
// and the engine's reason, the engine is reaped, and the next song plays.
TEST(VideoTracks, EngineKilledMidSongGivesPlaybackErrorAndTheShowGoesOn) {
    TempDir sound;
    Stage s(Music::real, QSize(640, 480), video_seams(sound.path() / "out.raw"));
    fs::copy(MEDIA / "pattern.mp4", s.music.path() / "pattern.mp4");
    fs::copy(MEDIA / "pattern.webm", s.music.path() / "pattern.webm");
    enqueue_video(s, "pattern.mp4", "Ann");
    enqueue_video(s, "pattern.webm", "Bob");

    QPointer<PlayerWindow> first(s.play_next());
    ASSERT_FALSE(first.isNull());
    ASSERT_TRUE(wait_for([&] { return first->canvas()->has_image(); }));
    const pid_t engine = s.session().video().engine_pid();
    ASSERT_GT(engine, 0);
    ASSERT_EQ(::kill(engine, SIGKILL), 0);
    ASSERT_TRUE(wait_for([&] { return !s.dialogs.boxes.empty(); }));
    EXPECT_EQ(s.dialogs.boxes[0].title, "Playback Error");
    EXPECT_EQ(s.dialogs.boxes[0].text,
              "Error playing track: the video engine stopped unexpectedly");
    ASSERT_TRUE(wait_for([&] { return first.isNull(); }));
    EXPECT_FALSE(s.session().playing());
    EXPECT_FALSE(s.session().video().active());
    // Reaped: no zombie is left (a zombie still answers kill(pid, 0)).
    EXPECT_NE(::kill(engine, 0), 0);
    EXPECT_EQ(errno, ESRCH);

    PlayerWindow* second = s.play_next();
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(wait_for([&] { return second->canvas()->has_image(); }));
    expect_colour_bars(*second);
    EXPECT_EQ(s.dialogs.boxes.size(), 1u);
    second->exit();
}

// The video's sound is measured as any track's (its audio stream, by FFmpeg) and gets the
// same even-loudness gain, through the video engine. Break music playing by hand stops
// when a video song starts, will not start under it (B), and comes back at the card.
TEST(VideoTracks, EvenLoudnessAndBreakMusicAsForCdgSongs) {
    TempDir sound;
    const fs::path pcm = sound.path() / "out.raw";
    Stage s(Music::real, QSize(640, 480), video_seams(pcm));
    fs::copy(MEDIA / "pattern.mp4", s.music.path() / "pattern.mp4");
    fs::create_directories(s.music.path() / "break");
    fs::copy(MEDIA / "tone.wav", s.music.path() / "break/tone.wav");
    s.player->services().change_text_setting(Settings::BREAK_MUSIC_FOLDER,
                                             (s.music.path() / "break").string());
    const auto track = std::make_shared<const Track>(
        "pattern-id", "pattern.mp4", "/.", (s.music.path() / "pattern.mp4").string(), "video", 1);
    s.player->services().loudness_cache().request(track);
    ASSERT_TRUE(s.player->services().loudness_cache().wait_idle(60s));
    const auto loudness = s.player->services().loudness_cache().loudness("pattern-id");
    ASSERT_TRUE(loudness.has_value()) << "the video's audio stream was not measured";
    // FFmpeg's tone, a sine at 1/8 of full scale made stereo at -3 dB in each channel:
    // -21.76 LUFS, raised by 5.76 dB to the target.
    constexpr double TONE_PEAK = 0.125 * M_SQRT1_2;
    EXPECT_NEAR(loudness->integrated_lufs, -21.76, 0.5);
    const double gain_db = loudness_gain_db(*loudness);
    EXPECT_GT(gain_db, 5.0);

    s.player->content().break_music_button()->click();
    ASSERT_TRUE(s.player->break_music().playing());
    s.queue.add(track, "Ann");
    PlayerWindow* window = s.play_next();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(s.session().playing_video());
    EXPECT_FALSE(s.player->break_music().playing()) << "cut when the video starts";
    EXPECT_NEAR(s.player->even_loudness().gain_db(), gain_db, 1e-9);
    EXPECT_NEAR(s.session().video().gain_db(), gain_db, 1e-9);
    QTest::keyClick(window, Qt::Key_B);
    EXPECT_FALSE(s.player->break_music().playing()) << "not under a video song";

    ASSERT_TRUE(wait_for([&] { return s.session().display_clock().position_ms() > 0; }));
    ASSERT_TRUE(wait_for([&] { return s.session().video().position_ms() < 0; }));
    // The card comes up after the song, and the break music with it.
    ASSERT_TRUE(wait_for([&] { return s.player->break_music().playing(); }));
    window->exit();

    // The tone as it left the engine: its level raised by the gain (within 0.5 dB).
    const std::string played = playback_fixtures::read_file(pcm);
    ASSERT_GT(played.size(), 2u * PCM_RATE * 4);
    const double expected_rms = TONE_PEAK * M_SQRT1_2 * std::pow(10.0, gain_db / 20.0);
    EXPECT_NEAR(20 * std::log10(left_rms(played, 0.5, 2.5) / expected_rms), 0.0, 0.5);
}
