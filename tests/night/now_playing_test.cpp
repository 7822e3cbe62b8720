// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "night/now_playing.h"

using namespace std::chrono_literals;

TEST(NowPlaying, ElapsedTimeFollowsPlayback) {
    std::chrono::steady_clock::time_point now{};
    NowPlaying playing([&] { return now; });
    EXPECT_FALSE(playing.get().has_value());
    playing.pause();  // nothing plays: no effect
    playing.resume();
    EXPECT_FALSE(playing.get().has_value());

    const auto track = std::make_shared<const Track>("A", "A.zip", "/.", "/m/A.zip", "mp3+g", 1);
    now += 100s;
    playing.start({track, "Ann"});
    const auto elapsed = [&] { return playing.get().value().elapsed; };
    now += 10s;
    EXPECT_EQ(elapsed(), 10s);
    EXPECT_EQ(playing.get()->entry.user, "Ann");
    EXPECT_EQ(playing.get()->entry.track, track);

    EXPECT_FALSE(playing.get()->paused);
    playing.pause();
    EXPECT_TRUE(playing.get()->paused);
    now += 30s;
    playing.pause();  // a second pause keeps the first one's time
    EXPECT_EQ(elapsed(), 10s);
    now += 5s;
    playing.resume();
    now += 2500ms;
    EXPECT_EQ(elapsed(), 12500ms);
    EXPECT_FALSE(playing.get()->paused);
    EXPECT_EQ(playing.get()->key, 0);
    playing.set_key(-3);  // kept until set again, as the player sets it at each start
    EXPECT_EQ(playing.get()->key, -3);

    playing.pause();
    now += 1s;
    playing.restart();  // playing again, from the beginning
    now += 4s;
    EXPECT_EQ(elapsed(), 4s);

    playing.start({track, "Bob"});
    EXPECT_EQ(elapsed(), 0s);
    EXPECT_EQ(playing.get()->entry.user, "Bob");
    playing.stop();
    EXPECT_FALSE(playing.get().has_value());
    now += 7s;
    playing.restart();  // R after "Stop Playback": Bob's song again, from the start
    now += 1s;
    EXPECT_EQ(playing.get()->entry.user, "Bob");
    EXPECT_EQ(elapsed(), 1s);

    playing.start({nullptr, "Cy"});  // not a queued song: nobody on stage, even on restart
    EXPECT_FALSE(playing.get().has_value());
    playing.restart();
    EXPECT_FALSE(playing.get().has_value());
}
