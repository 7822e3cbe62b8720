// SPDX-License-Identifier: GPL-3.0-or-later
// Which CD+G songs are multiplex recordings: "multiplex" in the file's name in any case, or
// a music folder the operator marked, as the folder's text is joined to the names below it.
#include <gtest/gtest.h>

#include "library/multiplex_rule.h"
#include "library/track.h"

TEST(MultiplexRule, TheFileNameOrAMarkedFolderMakesASongMultiplex) {
    const std::vector<std::string> marked = {"/music/discs", "/other/"};
    struct Case {
        const char* full_path;
        bool multiplex;
    } cases[] = {
        {"/music/pop/Queen - Bohemian Rhapsody (Multiplex).zip", true},
        {"/music/pop/MULTIPLEX - Song.cdg", true},
        {"/music/pop/song_multiplexed.zip", true},
        {"/music/pop/Multi plex.zip", false},
        {"/music/pop/Queen - Bohemian Rhapsody.zip", false},
        // The folder's name says nothing; the file's does.
        {"/music/multiplex/Song.zip", false},
        {"/music/discs/Song.zip", true},
        {"/music/discs/sub/Song.zip", true},
        {"/music/discs2/Song.zip", false},
        {"/other/Song.zip", true},
        {"/otherwise/Song.zip", false},
    };
    for (const Case& c : cases) {
        const std::string path = c.full_path;
        const std::string name = path.substr(path.rfind('/') + 1);
        const Track track("id", name, "/.", path, "mp3+g", 1);
        EXPECT_EQ(is_multiplex_song(track, marked), c.multiplex) << path;
        EXPECT_EQ(is_multiplex_song(track, {}), names_multiplex(name)) << path;
    }
}
