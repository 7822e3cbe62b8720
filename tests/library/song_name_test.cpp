// SPDX-License-Identifier: GPL-3.0-or-later
// The name the desktop shows for a song: "Title – Artist" when both are known, the file's
// name otherwise.
#include <gtest/gtest.h>

#include "library/song_name.h"
#include "library/track.h"

TEST(SongName, TitleAndArtistOrTheFilesName) {
    struct Case {
        const char* filename;
        SongNames names;
        const char* shown;
    } cases[] = {
        {"SC8125-05 - Queen - Bohemian Rhapsody.zip",
         {"Queen", "Bohemian Rhapsody", "SC8125-05"},
         "Bohemian Rhapsody \u2013 Queen"},
        {"Clip.mp4", {"Björk", "Jóga", ""}, "J\u00f3ga \u2013 Bj\u00f6rk"},
        // Half a name is no name: the file's own, as display_name makes it.
        {"Only Title.zip", {"", "Only Title", ""}, "Only Title"},
        {"Only Artist.cdg", {"Queen", "", ""}, "Only Artist"},
        {"Old Record.cdg.zip", {}, "Old Record"},
        {"Clip.MP4", {}, "Clip"},
    };
    for (const Case& c : cases) {
        const Track track("id", c.filename, "/.", std::string("/music/") + c.filename, "mp3+g", 1,
                          c.names);
        EXPECT_EQ(song_name(track), c.shown) << c.filename;
    }
}
