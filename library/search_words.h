// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The words a search compares, made from a song's names and from a query alike: letters
/// and digits, compatibility-decomposed (Unicode NFKD), fully case-folded ("ß" is "ss"),
/// with combining marks dropped ("Beyoncé" is "beyonce"); apostrophes are dropped inside a
/// word ("Don't" is "dont"); anything else separates words. Bytes that are not UTF-8
/// separate words too. Plain ASCII text needs no Unicode tables.
std::vector<std::string> search_words(std::string_view text);
/// Appends the words of `text` to `words`.
void append_search_words(std::vector<std::string>& words, std::string_view text);
