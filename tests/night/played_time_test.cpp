// SPDX-License-Identifier: GPL-3.0-or-later
// The real time a song played at the tempos it played at.
#include "night/played_time.h"

#include <gtest/gtest.h>

// A minute of the song at each tempo, and the real time it took.
TEST(PlayedTime, EachStretchCountsAtTheTempoItPlayedAt) {
    struct Case {
        int tempo;
        double real_s;
    } cases[] = {{80, 75}, {100, 60}, {120, 50}, {75, 80}, {125, 48}};
    for (const auto& c : cases) {
        PlayedTime played;
        played.set_tempo(0, c.tempo);
        played.heard(30000);
        played.heard(30000);  // paused: the clock stands still, and so does the time
        played.heard(60000);
        EXPECT_NEAR(played.real_ms(), c.real_s * 1000, 1e-6) << c.tempo << " %";
        EXPECT_EQ(played.tempo(), c.tempo);
    }
}

// Changed mid-song, then started over: 30 s of the song at 100 % (30 s), 30 s at 120 %
// (25 s), then from the beginning 40 s at 80 % (50 s).
TEST(PlayedTime, ATempoChangeAndARestartEachCountFromWhereTheClockWas) {
    PlayedTime played;
    played.heard(30000);
    played.set_tempo(30000, 120);
    played.heard(60000);
    EXPECT_NEAR(played.real_ms(), 55000, 1e-6);
    played.restart();
    played.set_tempo(0, 80);
    played.heard(40000);
    EXPECT_NEAR(played.real_ms(), 105000, 1e-6);
    played.heard(20000);  // a reading behind the last adds nothing
    EXPECT_NEAR(played.real_ms(), 105000, 1e-6);
    played.set_tempo(40000, 0);  // no tempo: the one it had stays
    EXPECT_EQ(played.tempo(), 80);
}
