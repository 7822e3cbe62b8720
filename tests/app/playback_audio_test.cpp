// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTest>
#include <stdexcept>

#include "audio/audio_output.h"
#include "playback_fixtures.h"
#include "test_support.h"
#include "wait_for.h"

using namespace playback_fixtures;

namespace {

/// Every command, in whatever state the output is in, is accepted.
void poke(AudioOutput& audio) {
    // The order covers resume and stop without a pause before them as well as two pauses in a row.
    // It ends with stop, so the callers can expect a negative position right afterwards.
    audio.pause();
    audio.resume();
    audio.stop();
    audio.resume();
    audio.pause();
    audio.pause();
    audio.stop();
}
}  // namespace

TEST(AudioOutputTest, ClockRunsStandsStillWhilePausedAndIsNegativeWhenNothingPlays) {
    TempDir dir;
    // 0.8 s is long enough to pass 100 ms and be paused, yet short enough to wait for the end of
    // the song further down.
    write_file(dir.path() / "tone.mp3", tone_mp3(440, 0.8));
    AudioOutput audio;
    poke(audio);  // not even open
    EXPECT_LT(audio.position_ms(), 0);
    ASSERT_TRUE(audio.open());
    poke(audio);  // nothing loaded
    EXPECT_LT(audio.position_ms(), 0);
    EXPECT_THROW(audio.play(), std::runtime_error);

    audio.load((dir.path() / "tone.mp3").string());
    EXPECT_LT(audio.position_ms(), 0) << "loaded is not playing";
    audio.play();
    EXPECT_GE(audio.position_ms(), 0);
    ASSERT_TRUE(wait_for([&] { return audio.position_ms() >= 100; }));

    audio.pause();
    EXPECT_TRUE(audio.paused());
    // The waits below compare with this value exactly: a paused clock must not drift at all, and a
    // second pause must not act as a toggle.
    const double paused_at = audio.position_ms();
    EXPECT_GE(paused_at, 100);
    QTest::qWait(150);
    EXPECT_EQ(audio.position_ms(), paused_at);
    audio.pause();
    EXPECT_EQ(audio.position_ms(), paused_at);
    audio.resume();
    EXPECT_FALSE(audio.paused());
    ASSERT_TRUE(wait_for([&] { return audio.position_ms() > paused_at; }));

    // Stopped while paused, then started again: plays from 0, not paused.
    audio.pause();
    audio.stop();
    EXPECT_LT(audio.position_ms(), 0);
    EXPECT_FALSE(audio.paused());
    audio.play();
    EXPECT_FALSE(audio.paused());
    // paused_at is at least 100 ms, so a clock that went on from the paused position would fail
    // here.
    EXPECT_LT(audio.position_ms(), paused_at);

    // Played to the end: negative again, and every command still harmless.
    ASSERT_TRUE(wait_for([&] { return audio.position_ms() < 0; }));
    poke(audio);
    EXPECT_LT(audio.position_ms(), 0);
}

TEST(AudioOutputTest, RejectedFilesThrowAndLeaveNothingPlaying) {
    TempDir dir;
    write_file(dir.path() / "tone.mp3", tone_mp3(440, 3));
    write_file(dir.path() / "empty.mp3", "");
    // An MPEG audio frame header starts with the byte 0xFF, which 4000 copies of 0x5A do not
    // contain, so the name alone must not get the file accepted.
    write_file(dir.path() / "noise.mp3", std::string(4000, '\x5A'));
    // Neither may block or be read without end.
    ASSERT_EQ(::mkfifo((dir.path() / "pipe.mp3").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir.path() / "zero.mp3");
    AudioOutput audio;
    EXPECT_THROW(audio.load((dir.path() / "tone.mp3").string()), std::runtime_error) << "not open";
    ASSERT_TRUE(audio.open());
    audio.load((dir.path() / "tone.mp3").string());
    // The first bad file is loaded over a running song, so the failed load itself has to end that
    // song. Later rounds start with nothing playing.
    audio.play();
    for (const char* bad : {"pipe.mp3", "zero.mp3", "empty.mp3", "noise.mp3", "missing.mp3"}) {
        EXPECT_THROW(audio.load((dir.path() / bad).string()), std::runtime_error) << bad;
        EXPECT_LT(audio.position_ms(), 0) << bad;
        // The tone loaded earlier must not come back: after a failed load there is nothing to
        // play.
        EXPECT_THROW(audio.play(), std::runtime_error) << bad;
        poke(audio);
    }
}
