// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "library/json_line.h"

namespace {

using nlohmann::ordered_json;

TEST(JsonLine, WritesOneLineWithBlanksAfterSeparators) {
    ordered_json record;
    record["id"] = "abc";
    record["size"] = 12;
    record["list"] = ordered_json::array({1, -2, true, nullptr});
    record["empty"] = ordered_json::object();
    record["none"] = ordered_json::array();
    EXPECT_EQ(dump_json_line(record),
              R"({"id": "abc", "size": 12, "list": [1, -2, true, null], "empty": {}, "none": []})");
    EXPECT_EQ(dump_json_line(ordered_json::array()), "[]");
    EXPECT_EQ(dump_json_line(ordered_json(std::int64_t{9007199254740993})), "9007199254740993");
}

TEST(JsonLine, EscapesLikeAsciiOnlyJson) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain / text", R"("plain / text")"},
        {"\xC3\xA9t\xC3\xA9.cdg", R"("\u00e9t\u00e9.cdg")"},
        {"\xF0\x9F\x8E\xA4", R"("\ud83c\udfa4")"},
        {"\xE2\x82\xAC", R"("\u20ac")"},
        {"quote \" backslash \\", R"("quote \" backslash \\")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string("\x01\x1f\x7f", 3), R"("\u0001\u001f\u007f")"},
        {std::string("nul\0", 4), R"("nul\u0000")"},
        {"<b>&amp;</b>", R"("<b>&amp;</b>")"},
        {"bad \xFF byte", R"("bad \ufffd byte")"},
        {"\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"},
        // Bytes that are not UTF-8 (a Latin-1 file name, say): one U+FFFD for each
        // maximal ill-formed part, the byte that breaks a sequence read afresh.
        {"Caf\xE9 \xE9t\xE9.cdg", R"("Caf\ufffd \ufffdt\ufffd.cdg")"},
        {"\xC3\xA9\xE2\x82", R"("\u00e9\ufffd")"},  // truncated at the very end
        {"\xF0\x9F\x8E", R"("\ufffd")"},
        {"\xC3", R"("\ufffd")"},
        {"\xF0\x9F\x8Ex", R"("\ufffdx")"},
        {"\xE2\x82\xC3\xA9", R"("\ufffd\u00e9")"},
        {"\xE0\x80\x80", R"("\ufffd\ufffd\ufffd")"},  // overlong
        {"\xC0\xAF", R"("\ufffd\ufffd")"},
        {"\xF4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},  // past U+10FFFF
        {"\x80\xBF\xF5", R"("\ufffd\ufffd\ufffd")"},
        {"\xEF\xBF\xBD", R"("\ufffd")"},            // U+FFFD itself, well-formed
        {"\xF4\x8F\xBF\xBF", R"("\udbff\udfff")"},  // U+10FFFF, the last one
    };
    for (const auto& [text, json] : cases) {
        EXPECT_EQ(dump_json_line(ordered_json(text)), json);
        // Keys are escaped the same way.
        ordered_json object;
        object[text] = 1;
        EXPECT_EQ(dump_json_line(object), "{" + json + ": 1}");
    }
}

TEST(JsonLine, OutputParsesBackToTheSameText) {
    const std::string text = "Caf\xC3\xA9 \xF0\x9F\x8E\xA4 \"x\"\n\t\x01 \xE4\xB8\xAD";
    EXPECT_EQ(ordered_json::parse(dump_json_line(ordered_json(text))).get<std::string>(), text);
}

// json_unescaped undoes append_json_escaped for UTF-8 text, and reads what no writer of
// ours makes (upper-case digits, "\/", broken escapes) as a JSON reader would or as U+FFFD.
TEST(JsonLine, UnescapingGivesBackTheText) {
    const std::string texts[] = {"", "plain", "Caf\xC3\xA9 \xF0\x9F\x8E\xA4 \"x\" \\ /",
                                 std::string("\x00\x01\x1f\x7f\b\f\n\r\t", 9),
                                 "\xE4\xB8\xAD\xEF\xBF\xBD\xF4\x8F\xBF\xBF"};
    for (const auto& text : texts) {
        std::string escaped;
        append_json_escaped(escaped, text);
        EXPECT_EQ(json_unescaped(escaped), text) << escaped;
    }
    const std::string fffd = "\xEF\xBF\xBD";
    const std::pair<std::string, std::string> others[] = {
        {"\\u00C9\\/", "\xC3\x89/"},
        {"a\\ud83c", "a" + fffd},                      // a high surrogate alone
        {"\\ud83cx", fffd + "x"},                      // followed by no escape
        {"\\udc41\\ud83c\\u0041", fffd + fffd + "A"},  // low first, high before a non-surrogate
        {"\\u12", fffd + "12"},                        // too few digits
        {"\\uzzzz", fffd + "zzzz"},
        {"end\\", "end"},
    };
    for (const auto& [escaped, text] : others) EXPECT_EQ(json_unescaped(escaped), text) << escaped;
}

}  // namespace
