// SPDX-License-Identifier: GPL-3.0-or-later
// A track whose file name is not UTF-8 (a Latin-1 name from an old disk) goes the whole
// way: scanned, kept in the library file, read back at the next start, queued and played
// from its path on disk, and shown with U+FFFD where its bytes are not UTF-8.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/cdg_view.h"
#include "app/playback_panel.h"
#include "app/player_window.h"
#include "library/file_io.h"
#include "library/karaoke_library.h"
#include "playback_fixtures.h"
#include "test_support.h"
#include "wait_for.h"

namespace fs = std::filesystem;
using namespace playback_fixtures;

TEST(NonUtf8Track, ScanRestartQueueAndPlay) {
    TempDir app_dir, music, temp;
    const std::string name = "Caf\xe9 Song";  // Latin-1 "Café Song"
    write_zip(music.path() / (name + ".zip"),
              {{"song.mp3", tone_mp3(440, 3)}, {"song.cdg", lyrics_cdg("CAFE", {"LA LA"}, 1.0)}});
    {
        Program first(app_dir.path());
        first.dialogs.folder_choices = {QString::fromStdString(music.path().string())};
        first.button("Add Folder")->click();
        first.scan();
        ASSERT_EQ(first.dialogs.boxes.back().text, "Scanned 1 tracks.");
    }

    // The next start reads the file back without an error.
    ::testing::internal::CaptureStdout();
    KaraokePlayer::Seams seams;
    seams.screen_size = [] { return QSize(1280, 1024); };
    seams.session.temp_dir = temp.path();
    Program restarted(app_dir.path(), false, std::move(seams));
    EXPECT_EQ(::testing::internal::GetCapturedStdout().find("Error"), std::string::npos);
    ASSERT_EQ(restarted.library.size(), 1u);
    const TrackPtr track = restarted.library.tracks()[0];
    EXPECT_EQ(track->fullPath(), (music.path() / (name + ".zip")).string());

    PlaybackPanel& panel = restarted.player->content().playback_panel();
    restarted.queue.add(track, "Ann");
    restarted.player->content().refresh_queue();
    panel.play_button()->click();
    EXPECT_TRUE(restarted.dialogs.boxes.empty())
        << restarted.dialogs.boxes.back().text.toStdString();
    EXPECT_EQ(panel.now_playing()->text(), QString("Now Playing: Caf\uFFFD Song"));
    ASSERT_TRUE(wait_for([&] { return restarted.audio.position_ms() > 200; }))
        << "the track's audio did not play";
    for (auto* window : restarted.player->stage_windows().open_windows()) window->close();
}
