// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "web/form_query.h"

namespace {

struct QueryCase {
    const char* query;
    const char* q;  // the value of q it yields
};

TEST(FormQuery, FirstValueOfQ) {
    const QueryCase cases[] = {
        {"", ""},
        {"q=", ""},
        {"q", ""},
        {"q=love+song", "love song"},
        {"q=%C3%A9t%C3%A9", "\xC3\xA9t\xC3\xA9"},
        {"q=ab&q=cd", "ab"},
        {"q=&q=cd", "cd"},  // a pair with an empty value is dropped
        {"q&q=cd", "cd"},   // a piece without "=" is dropped
        {"x=1&q=abc&y=2", "abc"},
        {"%71=name+in+escapes", "name in escapes"},  // names are decoded too
        {"Q=upper", ""},
        {"q=a%2Bb%26c%3Dd", "a+b&c=d"},
        {"q=100%", "100%"},  // a "%" without two hex digits stays
        {"q=%zz%4", "%zz%4"},
        {"q=%e9t%e9", "\xEF\xBF\xBDt\xEF\xBF\xBD"},  // Latin-1 bytes are not UTF-8: U+FFFD
        {"q=a=b", "a=b"},
        {"q=%F0%9F%8E%A4", "\xF0\x9F\x8E\xA4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(first_form_value(c.query, "q"), c.q) << "query: " << c.query;
    }
}

TEST(FormQuery, PairsInOrder) {
    const auto pairs = parse_form("a=1&b=&c&=x&a=2");
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[0], (std::pair<std::string, std::string>{"a", "1"}));
    EXPECT_EQ(pairs[1], (std::pair<std::string, std::string>{"", "x"}));
    EXPECT_EQ(pairs[2], (std::pair<std::string, std::string>{"a", "2"}));
}

TEST(FormQuery, MalformedUtf8BecomesReplacementCharacters) {
    const std::string R = "\xEF\xBF\xBD";
    const std::pair<std::string, std::string> cases[] = {
        {"plain \xC3\xA9 \xF0\x9F\x8E\xA4", "plain \xC3\xA9 \xF0\x9F\x8E\xA4"},
        {"a\xC3(", "a" + R + "("},
        {"\xE0\x80\x80", R + R + R},          // overlong: each byte on its own
        {"\xED\xA0\x80", R + R + R},          // a UTF-16 surrogate
        {"\xF0\x9F\x8E", R},                  // truncated: one replacement
        {"\xF4\x90\x80\x80", R + R + R + R},  // past U+10FFFF
        {"\x80z", R + "z"},
        {"\xFF", R},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(utf8_or_replacement(bytes), text);
    }
}

}  // namespace
