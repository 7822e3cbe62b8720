// SPDX-License-Identifier: GPL-3.0-or-later
// Every reader of UTF-8 text takes the same bytes for characters: overlong forms,
// surrogates and values past U+10FFFF are not characters to any of them.
#include <gtest/gtest.h>

#include <string>

#include "library/json_line.h"
#include "library/text.h"
#include "library/utf8.h"
#include "night/singer_name.h"

namespace {

const std::string FFFD = "\xEF\xBF\xBD";

std::string times(const std::string& text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += text;
    return out;
}

}  // namespace

TEST(Utf8, EveryReaderRefusesTheSameBytes) {
    const struct {
        const char* what;
        std::string bytes;
        bool valid;
        std::string replaced;  // utf8_or_replacement, and lower_utf8 (ICU) alike
        std::string api;       // escaped for a web reply
        std::string file;      // escaped for the library file
        bool blank;            // trimmed from a singer's name
    } cases[] = {
        {"overlong /", "\xC0\xAF", false, times(FFFD, 2), "\\ufffd\\ufffd", "\\udcc0\\udcaf",
         false},
        {"overlong space", "\xC0\xA0", false, times(FFFD, 2), "\\ufffd\\ufffd", "\\udcc0\\udca0",
         false},
        {"three-byte overlong space", "\xE0\x80\xA0", false, times(FFFD, 3),
         "\\ufffd\\ufffd\\ufffd", "\\udce0\\udc80\\udca0", false},
        {"four-byte overlong U+2000", "\xF0\x82\x80\x80", false, times(FFFD, 4),
         "\\ufffd\\ufffd\\ufffd\\ufffd", "\\udcf0\\udc82\\udc80\\udc80", false},
        {"surrogate U+D800", "\xED\xA0\x80", false, times(FFFD, 3), "\\ufffd\\ufffd\\ufffd",
         "\\udced\\udca0\\udc80", false},
        {"surrogate U+DFFF", "\xED\xBF\xBF", false, times(FFFD, 3), "\\ufffd\\ufffd\\ufffd",
         "\\udced\\udcbf\\udcbf", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false, times(FFFD, 4), "\\ufffd\\ufffd\\ufffd\\ufffd",
         "\\udcf4\\udc90\\udc80\\udc80", false},
        {"cut short: one maximal subpart", "\xE2\x80", false, FFFD, "\\ufffd", "\\udce2\\udc80",
         false},
        {"U+FFFD itself", FFFD, true, FFFD, "\\ufffd", "\\ufffd", false},
        {"U+2000 EN QUAD", "\xE2\x80\x80", true, "\xE2\x80\x80", "\\u2000", "\\u2000", true},
        {"U+10FFFF", "\xF4\x8F\xBF\xBF", true, "\xF4\x8F\xBF\xBF", "\\udbff\\udfff",
         "\\udbff\\udfff", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(is_valid_utf8(c.bytes), c.valid);
        EXPECT_EQ(utf8_or_replacement(c.bytes), c.replaced);
        EXPECT_EQ(lower_utf8(c.bytes), c.replaced);

        std::string api, file;
        append_json_escaped(api, c.bytes);
        append_json_escaped(file, c.bytes, StrayBytes::byte_escapes);
        EXPECT_EQ(api, c.api);
        EXPECT_EQ(file, c.file);

        // A singer's name: blanks around it go, anything else stays (as U+FFFD).
        const std::string name = c.bytes + "Ann" + c.bytes;
        EXPECT_EQ(singer_key(name), c.blank ? "ann" : c.replaced + "ann" + c.replaced);
    }
}

TEST(Utf8, DecodesEachMaximalSubpartOnce) {
    // A lead byte and the continuation bytes that fit it are one ill-formed part; the byte
    // that breaks the sequence starts the next character.
    const std::string bytes =
        "\xF0\x9F\x8E"
        "A\xC3\xA9\x80";
    std::size_t at = 0;
    EXPECT_EQ(next_code_point(bytes, at), ILL_FORMED);
    EXPECT_EQ(at, 3u);
    EXPECT_EQ(next_code_point(bytes, at), U'A');
    EXPECT_EQ(next_code_point(bytes, at), U'\u00E9');
    EXPECT_EQ(next_code_point(bytes, at), ILL_FORMED);
    EXPECT_EQ(at, bytes.size());
}
