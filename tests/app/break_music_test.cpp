// SPDX-License-Identifier: GPL-3.0-or-later
// Break music: the files of its folder, the shuffled order, the settings, the controls, and
// what comes out of SDL's disk audio driver between two songs.
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <set>

#include "audio/break_music.h"
#include "disk_audio.h"
#include "library/loudness_cache.h"
#include "playback_fixtures.h"
#include "test_support.h"
#include "wait_for.h"

namespace fs = std::filesystem;
using namespace playback_fixtures;
using namespace std::chrono_literals;

namespace {

constexpr int RATE = 44100;

/// A 16-bit stereo WAV of a sine of `hertz` whose peak is `dbfs` below full scale.
std::string sine_wav(double hertz, double dbfs, double seconds) {
    return playback_fixtures::wav_of(2, seconds, playback_fixtures::sine_dbfs(hertz, dbfs));
}

}  // namespace

TEST(BreakOrder, EveryFileOnceARoundAndNeverTheSameTwiceInARow) {
    for (const std::size_t count : {2u, 3u, 7u}) {
        SCOPED_TRACE(count);
        BreakOrder order(count * 1234);
        order.reset(count);
        std::size_t previous = SIZE_MAX;
        for (int round = 0; round < 200; ++round) {
            std::set<std::size_t> seen;
            for (std::size_t i = 0; i < count; ++i) {
                const std::size_t next = order.next();
                ASSERT_LT(next, count);
                ASSERT_NE(next, previous) << "round " << round;
                seen.insert(next);
                previous = next;
            }
            ASSERT_EQ(seen.size(), count) << "a round plays every file once";
        }
    }
    BreakOrder one(1);
    one.reset(1);
    EXPECT_EQ(one.next(), 0u);
    EXPECT_EQ(one.next(), 0u) << "a lone file is all there is";
}

TEST(BreakMusicFiles, AudioOfTheFolderAndBelowInAnyLetterCase) {
    TempDir dir;
    const fs::path root = dir.path();
    for (const char* name : {"a.mp3", "B.OGG", "sub/c.flac", "sub/deeper/d.Wav", "notes.txt",
                             "song.zip", "song.cdg", "mp3", ".mp3x"}) {
        write_file(root / name, "x");
    }
    fs::create_directories(root / "folder.mp3");  // a folder, whatever its name
    ASSERT_EQ(::mkfifo((root / "pipe.mp3").c_str(), 0600), 0);
    fs::create_symlink(root / "a.mp3", root / "link.ogg");
    const std::vector<std::string> expected = {
        (root / "B.OGG").string(), (root / "a.mp3").string(), (root / "link.ogg").string(),
        (root / "sub/c.flac").string(), (root / "sub/deeper/d.Wav").string()};
    EXPECT_EQ(break_music_files(root), expected);
    EXPECT_TRUE(break_music_files(root / "missing").empty());
}

TEST(BreakMusicSettings, FolderAndVolumeAreKeptAndShownInTheDialog) {
    TempDir app_dir, music;
    write_file(music.path() / "a.wav", sine_wav(1000, -10, 1));
    const fs::path settings_file = app_dir.path() / Settings::FILE_NAME;
    {
        Program program(app_dir.path());
        EXPECT_TRUE(program.player->break_music().folder().empty()) << "off until chosen";
        EXPECT_FALSE(program.player->content().break_music_button()->isEnabled());
        EXPECT_EQ(program.player->content().break_music_button()->text(), "Break Music");
        program.player->content().open_settings();
        SettingsDialog* dialog = program.player->content().settings_dialog();
        ASSERT_NE(dialog, nullptr);
        QSpinBox* volume = dialog->number_box(Settings::BREAK_MUSIC_VOLUME);
        ASSERT_NE(volume, nullptr);
        EXPECT_EQ(volume->value(), 40);
        EXPECT_EQ(volume->maximum(), 100);
        EXPECT_EQ(volume->minimum(), 0);
        EXPECT_EQ(dialog->break_music_folder()->text(), "(none)");

        program.dialogs.folder_choices.push_back({});  // cancelled: nothing changes
        dialog->choose_break_music_folder()->click();
        EXPECT_TRUE(program.player->break_music().folder().empty());
        program.dialogs.folder_choices.push_back(QString::fromStdString(music.path().string()));
        dialog->choose_break_music_folder()->click();
        EXPECT_EQ(program.player->break_music().folder(), music.path().string());
        EXPECT_EQ(dialog->break_music_folder()->text().toStdString(), music.path().string());
        EXPECT_TRUE(program.player->content().break_music_button()->isEnabled());
        volume->setValue(25);
    }
    const std::string saved = read_file(settings_file);
    EXPECT_NE(saved.find("\"breakMusicVolume\": 25"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"breakMusicFolder\": \"" + music.path().string() + "\""),
              std::string::npos)
        << saved;
    {
        Program restarted(app_dir.path());
        EXPECT_EQ(restarted.player->break_music().folder(), music.path().string());
        restarted.player->content().open_settings();
        SettingsDialog* dialog = restarted.player->content().settings_dialog();
        EXPECT_EQ(dialog->number_box(Settings::BREAK_MUSIC_VOLUME)->value(), 25);
        dialog->clear_break_music_folder()->click();
        EXPECT_TRUE(restarted.player->break_music().folder().empty());
        EXPECT_FALSE(restarted.player->content().break_music_button()->isEnabled());
    }
    // A folder that is not text is left out; the rest of the file still counts.
    write_file(settings_file, "{\"folders\": [\"/x\"], \"breakMusicFolder\": 7}");
    Program odd(app_dir.path());
    EXPECT_TRUE(odd.player->break_music().folder().empty());
    EXPECT_EQ(odd.player->services().folders().size(), 1u);
}

// B and the button start and stop it, but never over a song that plays or is paused.
TEST(BreakMusicControls, NeverStartsUnderASongAndTheBKeyToggles) {
    Stage s(Music::real);
    write_file(s.music.path() / "break/a.wav", sine_wav(1000, -10, 20));
    write_file(s.music.path() / "break/b.wav", sine_wav(1000, -10, 20));
    s.player->services().change_text_setting(Settings::BREAK_MUSIC_FOLDER,
                                             (s.music.path() / "break").string());
    QPushButton* button = s.player->content().break_music_button();
    ASSERT_TRUE(button->isEnabled());

    PlayerWindow* window = s.play_song("First");
    ASSERT_NE(window, nullptr);
    QTest::keyClick(window, Qt::Key_B);
    EXPECT_FALSE(s.player->break_music().playing()) << "not under a song";
    button->click();
    EXPECT_FALSE(s.player->break_music().playing());
    EXPECT_FALSE(button->isChecked());
    QTest::keyClick(window, Qt::Key_P);  // paused: still the song's
    QTest::keyClick(window, Qt::Key_B);
    EXPECT_FALSE(s.player->break_music().playing());

    s.panel().stop_button()->click();
    QTest::keyClick(window, Qt::Key_B);
    EXPECT_TRUE(s.player->break_music().playing());
    EXPECT_TRUE(button->isChecked());
    EXPECT_FALSE(s.player->break_music().current_file().empty());
    QTest::keyClick(window, Qt::Key_B);  // fades out, then off
    EXPECT_FALSE(s.player->break_music().playing());
    EXPECT_FALSE(button->isChecked());

    button->click();
    EXPECT_TRUE(s.player->break_music().playing());
    // R sings the song again: the break music is gone at once.
    QTest::keyClick(window, Qt::Key_R);
    ASSERT_TRUE(wait_for([&] { return !s.player->break_music().playing(); }));
    EXPECT_FALSE(button->isChecked());
    EXPECT_TRUE(s.session().playing());
}

namespace {

/// Records what the output device gets while music plays, one recording per stretch of
/// music, left channel only: a song (the output's song, pulled through its stretcher) or
/// break music (the mixer's own music). Registered after the program's own effects, so it hears the
/// output as it leaves.
struct MusicTap {
    struct Stretch {
        bool break_music = false;
        std::vector<float> left;
    };
    std::mutex lock;
    std::vector<Stretch> stretches;  // guarded by lock
    bool was_playing = false;        // guarded by lock
    bool last_break = false;
    const AudioOutput* audio = nullptr;

    static void effect(int, void* stream, int bytes, void* self) {
        auto* tap = static_cast<MusicTap*>(self);
        // The mixer's lock is held here: the music it reports is the one just mixed.
        const bool break_music = Mix_PlayingMusic() && !Mix_PausedMusic();
        const bool playing = tap->audio->playing() && !tap->audio->paused();
        std::lock_guard hold(tap->lock);
        if (playing && (!tap->was_playing || break_music != tap->last_break)) {
            tap->stretches.push_back({break_music, {}});
        }
        tap->was_playing = playing;
        tap->last_break = break_music;
        if (!playing) return;
        const auto* samples = static_cast<const std::int16_t*>(stream);
        for (int i = 0; i < bytes / 4; ++i) {
            tap->stretches.back().left.push_back(samples[2 * i] / 32768.0f);
        }
    }
};

/// Peak of `samples` from `from` to `to` seconds.
double peak(const std::vector<float>& samples, double from, double to) {
    double high = 0;
    const auto begin = static_cast<std::size_t>(from * RATE);
    const auto end = std::min(samples.size(), static_cast<std::size_t>(to * RATE));
    for (std::size_t i = begin; i < end; ++i) high = std::max(high, double{std::fabs(samples[i])});
    return high;
}

/// How strongly `hertz` sounds in `samples` (Goertzel), as the amplitude of a sine.
double tone_level(const std::vector<float>& samples, double hertz) {
    if (samples.empty()) return 0;
    const double w = 2 * M_PI * hertz / RATE;
    double s1 = 0, s2 = 0;
    for (const float x : samples) {
        const double s0 = x + 2 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2;
    return 2 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(samples.size());
}

}  // namespace

// A song ends; when the card shows, break music fades in over 2 s at its volume on top of
// its even level; the next song cuts it, and none of it sounds under that song.
TEST(BreakMusicOutput, PlaysBetweenSongsAtItsVolumeAndNeverUnderASong) {
    TempDir out;
    std::vector<MusicTap::Stretch> stretches;
    {
        DiskAudio disk((out.path() / "out.raw").string());
        Stage s(Music::real);
        // -10 LUFS: its even level is -16 LUFS, 40 % of that -24 LUFS (a peak of 0.063).
        const fs::path break_file = s.music.path() / "break/tone.wav";
        write_file(break_file, sine_wav(1000, -10, 20));
        s.player->services().change_text_setting(Settings::BREAK_MUSIC_FOLDER,
                                                 break_file.parent_path().string());
        s.player->services().loudness_cache().request(LoudnessCache::file_id(break_file.string()),
                                                      break_file.string());
        ASSERT_TRUE(s.player->services().loudness_cache().wait_idle(60s));
        MusicTap tap;
        tap.audio = &s.audio;
        ASSERT_NE(Mix_RegisterEffect(MIX_CHANNEL_POST, &MusicTap::effect, nullptr, &tap), 0);

        s.add_song("First");
        s.add_song("Second");
        s.session().play_next();
        ASSERT_TRUE(wait_for([&] { return s.player->break_music().playing(); }))
            << "no break music after the song";
        // Well into the file's steady part: 3.5 s of it.
        ASSERT_TRUE(wait_for([&] {
            std::lock_guard hold(tap.lock);
            return tap.stretches.size() >= 2 && tap.stretches[1].left.size() > 3.5 * RATE;
        }));
        s.session().play_next();  // Space on the card would do the same
        EXPECT_FALSE(s.player->break_music().playing()) << "cut when the song starts";
        ASSERT_TRUE(wait_for([&] {
            std::lock_guard hold(tap.lock);
            return tap.stretches.size() >= 3 && !tap.was_playing;
        })) << "the second song did not end";
        Mix_UnregisterEffect(MIX_CHANNEL_POST, &MusicTap::effect);
        std::lock_guard hold(tap.lock);
        stretches = tap.stretches;
        for (auto* window : s.player->stage_windows().open_windows()) window->close();
    }
    for (const auto& stretch : stretches) {
        std::printf("stretch: %s, %.2f s, 440 Hz at %.4f, 1 kHz at %.4f\n",
                    stretch.break_music ? "break music" : "song",
                    static_cast<double>(stretch.left.size()) / RATE, tone_level(stretch.left, 440),
                    tone_level(stretch.left, 1000));
    }
    ASSERT_EQ(stretches.size(), 3u);
    const auto& music = stretches[1];
    EXPECT_FALSE(stretches[0].break_music);
    EXPECT_TRUE(music.break_music);
    EXPECT_FALSE(stretches[2].break_music);
    // Fading in: quiet at first, rising, full from 2 s on (plus the key change's delay).
    const double full = peak(music.left, 2.3, 3.4);
    std::printf("break music: peak %.4f (%.1f dBFS) at volume 40 %%\n", full,
                20 * std::log10(full));
    EXPECT_NEAR(20 * std::log10(full), -10 - 6 + 20 * std::log10(0.4), 1.0);
    EXPECT_LT(peak(music.left, 0.1, 0.4), 0.3 * full);
    EXPECT_LT(peak(music.left, 0.5, 0.8), peak(music.left, 1.4, 1.7));
    EXPECT_LT(peak(music.left, 1.4, 1.7), full);
    // The songs are 440 Hz, the break music 1 kHz: none of it under either song.
    for (const std::size_t song : {0u, 2u}) {
        SCOPED_TRACE(song);
        EXPECT_GT(tone_level(stretches[song].left, 440), 0.05);
        EXPECT_LT(tone_level(stretches[song].left, 1000), 0.002);
    }
    // The song after the break plays at its own level from its first sound, not the break
    // music's.
    EXPECT_NEAR(
        20 * std::log10(tone_level(stretches[2].left, 440) / tone_level(stretches[0].left, 440)),
        0.0, 0.5);
}

// By hand: "Break Music" starts it with no song at all; clicked again, it fades out over
// 1 s and stops.
TEST(BreakMusicOutput, StoppedByHandItFadesOutOverASecond) {
    TempDir out;
    std::vector<MusicTap::Stretch> stretches;
    {
        DiskAudio disk((out.path() / "out.raw").string());
        Stage s(Music::real);
        write_file(s.music.path() / "break/tone.wav", sine_wav(1000, -16, 20));
        s.player->services().change_text_setting(Settings::BREAK_MUSIC_FOLDER,
                                                 (s.music.path() / "break").string());
        MusicTap tap;
        tap.audio = &s.audio;
        ASSERT_NE(Mix_RegisterEffect(MIX_CHANNEL_POST, &MusicTap::effect, nullptr, &tap), 0);
        QPushButton* button = s.player->content().break_music_button();
        button->click();
        EXPECT_TRUE(button->isChecked());
        ASSERT_TRUE(wait_for([&] {
            std::lock_guard hold(tap.lock);
            return !tap.stretches.empty() && tap.stretches[0].left.size() > 3 * RATE;
        }));
        button->click();
        EXPECT_FALSE(button->isChecked());
        ASSERT_TRUE(wait_for([&] {
            std::lock_guard hold(tap.lock);
            return !tap.was_playing;
        }));
        Mix_UnregisterEffect(MIX_CHANNEL_POST, &MusicTap::effect);
        std::lock_guard hold(tap.lock);
        stretches = tap.stretches;
    }
    ASSERT_EQ(stretches.size(), 1u);
    const std::vector<float>& music = stretches[0].left;
    const double length = static_cast<double>(music.size()) / RATE;
    const double full = peak(music, 2.2, 3.0);
    EXPECT_GT(full, 0.05);
    // From full to nothing over the last second, in a straight line; the key change's delay
    // (about 0.1 s) holds back what is heard behind what the mixer did.
    EXPECT_GT(peak(music, length - 1.0, length - 0.9), 0.8 * full);
    EXPECT_LT(peak(music, length - 0.5, length - 0.4), 0.7 * full);
    EXPECT_GT(peak(music, length - 0.5, length - 0.4), 0.3 * full);
    EXPECT_LT(peak(music, length - 0.1, length), 0.3 * full);
}
