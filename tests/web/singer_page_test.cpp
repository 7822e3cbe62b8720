// SPDX-License-Identifier: GPL-3.0-or-later
// The singer page's own copy of a library rule: the track suffixes its display names drop
// are those the scan lists (library/track_files.h); the browser test checks what it does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "library/track_files.h"
#include "web/singer_page.h"

TEST(SingerPage, DisplayNamesDropEverySuffixTheScanLists) {
    const std::string page(SINGER_PAGE);
    const std::string marker = "const TRACK_SUFFIX = /\\.(";
    const auto start = page.find(marker);
    ASSERT_NE(start, std::string::npos);
    const auto end = page.find(")$/i;", start);
    ASSERT_NE(end, std::string::npos);
    const std::string alternatives =
        "|" + page.substr(start + marker.size(), end - start - marker.size()) + "|";
    std::size_t listed = 0;
    for (const auto& entry : TRACK_SUFFIXES) {
        const std::string name(entry.suffix.substr(1));  // without the dot
        EXPECT_NE(alternatives.find("|" + name + "|"), std::string::npos) << name;
        ++listed;
    }
    // No suffix the library does not list.
    EXPECT_EQ(static_cast<std::size_t>(std::count(alternatives.begin(), alternatives.end(), '|')),
              listed + 1);
}
