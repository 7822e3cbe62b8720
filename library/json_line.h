// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

/// JSON text on one line, as the web API sends it: ", " between items, ": " after keys,
/// keys in their stored order, and every character outside printable ASCII escaped as
/// \uXXXX with lower-case hex digits (a surrogate pair above U+FFFF). Bytes that are not
/// valid UTF-8 are written as \ufffd, so the reply is always valid JSON.
std::string dump_json_line(const nlohmann::ordered_json& value);

/// Appends what dump_json_line returns, so long replies are built in one string.
void append_json_line(std::string& out, const nlohmann::ordered_json& value);

/// What a JSON string writer does with bytes that are not UTF-8.
enum class StrayBytes {
    replacement,   ///< U+FFFD for each maximal ill-formed part: always valid JSON text
    byte_escapes,  ///< each byte 0xXX as the lone escape \udcXX, which reads back as the byte
};

/// Appends `text` escaped for the inside of a JSON string: '"', '\\' and control characters
/// escaped, every character outside printable ASCII as \uXXXX with lower-case hex digits (a
/// surrogate pair above U+FFFF), as nlohmann's writer does with ensure_ascii; bytes that are
/// not UTF-8 as `stray` says.
void append_json_escaped(std::string& out, std::string_view text,
                         StrayBytes stray = StrayBytes::replacement);

/// Appends a JSON string literal for `text`, escaped as dump_json_line does.
void append_json_string(std::string& out, std::string_view text);

/// The text inside a JSON string literal (without its quotes) with its escapes undone:
/// what append_json_escaped wrote comes back byte for byte when the text was UTF-8. A
/// lone surrogate or a broken escape reads as U+FFFD.
std::string json_unescaped(std::string_view escaped);
