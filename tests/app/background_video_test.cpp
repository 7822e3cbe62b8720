// SPDX-License-Identifier: GPL-3.0-or-later
// A video behind the lyrics, in the engine built beside the program, on the MP4 fixture:
// the first video of the folder that plays gives screen-sized frames, one that cannot be
// played is passed over with a log line, and the engine ends with the backdrop.
#include <gtest/gtest.h>
#include <signal.h>

#include <QSignalSpy>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "app/lyrics_backdrop.h"
#include "temp_dir.h"
#include "wait_for.h"

namespace fs = std::filesystem;

namespace {

const fs::path MEDIA = MEDIA_FIXTURE_DIR;

bool reaped(pid_t pid) {
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

TEST(BackgroundVideo, PlaysTheFirstVideoThatPlaysAndEndsItsEngineWithTheBackdrop) {
    TempDir folder;
    std::ofstream(folder.path() / "a-broken.mp4") << "not a video";
    fs::copy_file(MEDIA / "pattern.mp4", folder.path() / "b.mp4");
    fs::copy_file(MEDIA / "pattern.webm", folder.path() / "c.webm");

    testing::internal::CaptureStderr();
    pid_t pid = -1;
    {
        LyricsBackdrop backdrop({.choice = {BehindLyrics::Kind::video, folder.path().string()},
                                 .screen = {160, 90},
                                 .video_engine = VIDEO_ENGINE});
        QSignalSpy fell_back(&backdrop, &LyricsBackdrop::fell_back);
        backdrop.start();
        ASSERT_TRUE(wait_for([&] { return !backdrop.picture().isNull(); }));
        EXPECT_EQ(fell_back.count(), 0);
        EXPECT_EQ(backdrop.picture().size(), QSize(160, 90)) << "the screen, covered";
        ASSERT_NE(backdrop.video(), nullptr);
        pid = backdrop.video()->engine_pid();
        EXPECT_GT(pid, 0);
        backdrop.stop();
        EXPECT_FALSE(backdrop.video()->active());
    }
    EXPECT_TRUE(reaped(pid));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Could not play the background video: " +
                       (folder.path() / "a-broken.mp4").string()),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("b.mp4"), std::string::npos) << log;
}

TEST(BackgroundVideo, FallsBackWhenNoVideoOfTheFolderPlays) {
    TempDir folder;
    std::ofstream(folder.path() / "a.mp4") << "not a video";
    std::ofstream(folder.path() / "b.mkv") << "nor this";
    testing::internal::CaptureStderr();
    LyricsBackdrop backdrop({.choice = {BehindLyrics::Kind::video, folder.path().string()},
                             .screen = {160, 90},
                             .video_engine = VIDEO_ENGINE});
    QSignalSpy fell_back(&backdrop, &LyricsBackdrop::fell_back);
    backdrop.start();
    ASSERT_TRUE(wait_for([&] { return fell_back.count() == 1; }));
    EXPECT_TRUE(backdrop.picture().isNull());
    EXPECT_FALSE(backdrop.video()->active()) << "no engine left running";
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("b.mkv"), std::string::npos) << log;
}

TEST(BackgroundVideo, AVideoWithTwoAudioTracksStaysSilent) {
    // The guide vocals' mix decodes both tracks of such a file for a song; behind the
    // lyrics the engine must decode no sound at all.
    TempDir folder;
    fs::copy_file(MEDIA / "two_tracks.mp4", folder.path() / "a.mp4");
    LyricsBackdrop backdrop({.choice = {BehindLyrics::Kind::video, folder.path().string()},
                             .screen = {160, 90},
                             .video_engine = VIDEO_ENGINE});
    backdrop.start();
    ASSERT_NE(backdrop.video(), nullptr);
    QSignalSpy counted(backdrop.video(), &VideoPlayer::audio_tracks_changed);
    ASSERT_TRUE(wait_for([&] { return counted.count() > 0 && !backdrop.picture().isNull(); }));
    EXPECT_EQ(counted.takeFirst().at(0).toInt(), 0) << "no audio track taken up";
    backdrop.stop();
}
