// SPDX-License-Identifier: GPL-3.0-or-later
#include "night/start_key.h"

#include <gtest/gtest.h>

TEST(StartKey, TheFirstKnownKeyWinsInOrder) {
    const std::optional<int> none;
    struct Case {
        std::optional<int> chosen, remembered, track_key;
        int expected;
    } cases[] = {
        {none, none, none, 0},                 // nothing known: the original
        {none, none, -3, -3},                  // the track's own key
        {none, 2, -3, 2},                      // the singer's remembered key over the track's
        {none, 0, -3, -3},                     // sung at the original before: nothing remembered
        {none, 0, none, 0},    {4, 2, -3, 4},  // the singer's choice over everything
        {0, 2, -3, 0},                         // a choice of the original is a choice
        {-6, none, none, -6},  {6, none, 1, 6}, {none, -5, none, -5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(start_key(c.chosen, c.remembered, c.track_key), c.expected)
            << "chosen " << c.chosen.value_or(99) << ", remembered " << c.remembered.value_or(99)
            << ", track " << c.track_key.value_or(99);
    }
}

TEST(StartKey, KeysAreShownWithTheirSign) {
    EXPECT_EQ(key_name(2), "Key +2");
    EXPECT_EQ(key_name(-6), "Key -6");
    EXPECT_EQ(key_name(0), "Key 0");
}
