// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "night/now_playing.h"

using namespace std::chrono_literals;

// The time on stage is the song's own position heard, as the song clock gives it (here the
// test's `heard`, in milliseconds); paused, it stands where the pause found it.
TEST(NowPlaying, ElapsedTimeFollowsTheSongsPosition) {
    double heard = -1;  // nothing plays
    const auto position = [&] { return heard; };
    NowPlaying playing;
    EXPECT_FALSE(playing.get().has_value());
    playing.pause();  // nothing plays: no effect
    playing.resume();
    EXPECT_FALSE(playing.get().has_value());

    const auto track = std::make_shared<const Track>("A", "A.zip", "/.", "/m/A.zip", "mp3+g", 1);
    playing.start({track, "Ann"}, position);
    const auto elapsed = [&] { return playing.get().value().elapsed; };
    EXPECT_EQ(elapsed(), 0s) << "not heard yet";
    heard = 10000.9;
    EXPECT_EQ(elapsed(), 10s) << "whole milliseconds, rounded down";
    EXPECT_EQ(playing.get()->entry.user, "Ann");
    EXPECT_EQ(playing.get()->entry.track, track);

    EXPECT_FALSE(playing.get()->paused);
    playing.pause();
    EXPECT_TRUE(playing.get()->paused);
    heard = 40000;    // what the output still counted after the pause
    playing.pause();  // a second pause keeps the first one's time
    EXPECT_EQ(elapsed(), 10000ms);
    heard = 10000;
    playing.resume();
    heard = 12500;
    EXPECT_EQ(elapsed(), 12500ms);
    EXPECT_FALSE(playing.get()->paused);
    EXPECT_EQ(playing.get()->key, 0);
    playing.set_key(-3);  // kept until set again, as the player sets it at each start
    EXPECT_EQ(playing.get()->key, -3);

    playing.pause();
    playing.restart();  // playing again, from the beginning
    heard = 4000;
    EXPECT_EQ(elapsed(), 4s);
    EXPECT_FALSE(playing.get()->paused);

    playing.start({track, "Bob"});  // no position: it stays at the start
    EXPECT_EQ(elapsed(), 0s);
    EXPECT_EQ(playing.get()->entry.user, "Bob");
    playing.stop();
    EXPECT_FALSE(playing.get().has_value());
    playing.restart();  // R after "Stop Playback": Bob's song again, from the start
    EXPECT_EQ(playing.get()->entry.user, "Bob");
    EXPECT_EQ(elapsed(), 0s);

    playing.start({track, "Cy"}, position);
    heard = -1;  // the song ended or stopped: nothing heard counts as 0
    EXPECT_EQ(elapsed(), 0s);

    playing.start({nullptr, "Dee"}, position);  // not a queued song: nobody on stage
    EXPECT_FALSE(playing.get().has_value());
    playing.restart();
    EXPECT_FALSE(playing.get().has_value());
}
