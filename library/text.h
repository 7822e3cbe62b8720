// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

/// Full Unicode lower-casing of UTF-8 text in the root locale (independent of LANG).
std::string lower_utf8(std::string_view text);
/// Appends what lower_utf8 returns.
void append_lower_utf8(std::string& out, std::string_view text);

/// The MD5 digest of the bytes as 32 lower-case hexadecimal digits.
std::string md5_hex(std::string_view bytes);

/// Whether the bytes are well-formed UTF-8: next_code_point finds no ill-formed part.
bool is_valid_utf8(std::string_view text);

/// Whether `text` ends in `suffix`, ignoring ASCII letter case ("SONG.ZIP" ends in ".zip").
bool ends_with_ignoring_case(std::string_view text, std::string_view suffix);
