// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// U+FFFD REPLACEMENT CHARACTER, which stands for bytes that are not UTF-8.
inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// What next_code_point gives for bytes that are not well-formed UTF-8: a value above
/// U+10FFFF, so it is never taken for a character (an encoded U+FFFD included).
inline constexpr char32_t ILL_FORMED = 0x110000;

/// The program's one UTF-8 decoder: every reader of UTF-8 text (validity, escaping for
/// JSON, U+FFFD substitution, singer names) decodes with it, so all of them take the same
/// bytes for characters. Decodes the character that starts at bytes[at] and moves `at`
/// past it. Only the well-formed sequences of Unicode 15, table 3-7 are characters: an
/// overlong form (C0 AF for "/"), a UTF-16 surrogate (ED A0 80) or a value above U+10FFFF
/// gives ILL_FORMED, once for each maximal subpart of an ill-formed sequence (Unicode 15,
/// 3.9 "U+FFFD Substitution of Maximal Subparts"; the WHATWG Encoding standard's decoder
/// and ICU do the same): a lead byte followed by fewer continuation bytes than it needs
/// is one ILL_FORMED, and the byte that broke the sequence starts afresh. Never reads
/// past the end. `at` must be below bytes.size().
char32_t next_code_point(std::string_view bytes, std::size_t& at);

/// Appends the UTF-8 form of a code point (at most U+10FFFF, not a surrogate).
void append_utf8(std::string& out, char32_t code_point);

/// Bytes decoded as UTF-8 with every maximal ill-formed part replaced by U+FFFD;
/// valid text comes back unchanged.
std::string utf8_or_replacement(std::string_view bytes);
