// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/search_words.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace {

bool is_apostrophe(UChar32 c) {
    return c == U'\'' || c == U'\u2019' || c == U'\u02BC';
}

void append_ascii_words(std::vector<std::string>& words, std::string_view text) {
    std::string word;
    for (const char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            word += c;
        } else if (c >= 'A' && c <= 'Z') {
            word += static_cast<char>(c - 'A' + 'a');
        } else if (c != '\'') {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
}

}  // namespace

std::vector<std::string> search_words(std::string_view text) {
    std::vector<std::string> words;
    append_search_words(words, text);
    return words;
}

void append_search_words(std::vector<std::string>& words, std::string_view text) {
    bool ascii = true;
    for (const char c : text) ascii &= static_cast<unsigned char>(c) < 0x80;
    if (ascii) return append_ascii_words(words, text);

    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkd = icu::Normalizer2::getNFKDInstance(status);
    if (U_FAILURE(status)) return append_ascii_words(words, text);
    // Ill-formed bytes become U+FFFD, which separates words.
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // Decomposed first so that a compatibility form ("Ⅸ", "ﬁ") is folded as its letters,
    // and again after folding, which may compose.
    icu::UnicodeString folded = nfkd->normalize(unicode, status);
    folded.foldCase();
    folded = nfkd->normalize(folded, status);
    if (U_FAILURE(status)) return append_ascii_words(words, text);

    std::string word;
    for (int32_t i = 0; i < folded.length();) {
        const UChar32 c = folded.char32At(i);
        i += U16_LENGTH(c);
        const int8_t type = u_charType(c);
        if (type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || is_apostrophe(c)) continue;
        if (u_isalnum(c) || type == U_COMBINING_SPACING_MARK) {
            char bytes[U8_MAX_LENGTH];
            int32_t size = 0;
            U8_APPEND_UNSAFE(bytes, size, c);
            word.append(bytes, static_cast<std::size_t>(size));
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
}
