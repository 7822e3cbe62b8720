// SPDX-License-Identifier: GPL-3.0-or-later
#include "night/start_key.h"

#include <gtest/gtest.h>

TEST(StartKey, EachOfKeyAndTempoComesFromTheFirstSourceThatKnowsIt) {
    const std::optional<int> none;
    struct Case {
        KeyAndTempo chosen, remembered, track;
        StartPoint expected;
    } cases[] = {
        {{}, {}, {}, {0, 100}},              // nothing known: the original
        {{}, {}, {-3, 90}, {-3, 90}},        // the track's own
        {{}, {2, 110}, {-3, 90}, {2, 110}},  // the singer's remembered over it
        {{}, {0, 100}, {-3, 90}, {-3, 90}},  // sung at the original: nothing said
        {{}, {0, 100}, {}, {0, 100}},
        {{4, none}, {2, 110}, {-3, 90}, {4, 110}},  // a chosen key; tempo falls through
        {{0, none}, {2, none}, {-3, 90}, {0, 90}},  // a choice of the original is one
        {{}, {2, none}, {-3, 90}, {2, 90}},         // remembered key, track's tempo
        {{}, {none, 110}, {-3, 90}, {-3, 110}},     // remembered tempo, track's key
        {{none, 80}, {2, 110}, {1, 90}, {2, 80}},   // a chosen tempo (not from a phone)
        {{-6, none}, {}, {}, {-6, 100}},
        {{6, none}, {}, {1, none}, {6, 100}},
        {{}, {-5, 125}, {}, {-5, 125}},
        {{}, {}, {6, none}, {6, 100}},  // a track with a key only
    };
    for (const auto& c : cases) {
        const StartPoint got = start_point(c.chosen, c.remembered, c.track);
        EXPECT_EQ(got, c.expected)
            << "chosen " << c.chosen.key.value_or(99) << "/" << c.chosen.tempo.value_or(99)
            << ", remembered " << c.remembered.key.value_or(99) << "/"
            << c.remembered.tempo.value_or(99) << ", track " << c.track.key.value_or(99) << "/"
            << c.track.tempo.value_or(99) << ": got " << got.key << "/" << got.tempo;
    }
}

TEST(StartKey, KeysAreShownWithTheirSign) {
    EXPECT_EQ(key_name(2), "Key +2");
    EXPECT_EQ(key_name(-6), "Key -6");
    EXPECT_EQ(key_name(0), "Key 0");
}

TEST(StartKey, TemposAreShownInPercent) {
    EXPECT_EQ(tempo_name(90), "Tempo 90 %");
    EXPECT_EQ(tempo_name(125), "Tempo 125 %");
    EXPECT_EQ(tempo_name(100), "Tempo 100 %");
}
