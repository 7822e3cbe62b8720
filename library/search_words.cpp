// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/search_words.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <cstdint>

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

// The whole rule through ICU, for any text.
void append_icu_words(std::vector<std::string>& words, std::string_view text) {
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

// Each code point below LATIN_END and from PUNCTUATION_START to PUNCTUATION_END as the rule
// folds it alone, " " where it separates words ("¼" is "1 4"), empty where it is dropped:
// the letters of most names (Latin with accents, typographic quotes and dashes) without
// ICU. The rule folds each code point apart from the others (decomposition, full case
// folding and the marks dropped are all per code point), so this gives what ICU gives.
constexpr UChar32 LATIN_END = 0x250;
constexpr UChar32 PUNCTUATION_START = 0x2000;
constexpr UChar32 PUNCTUATION_END = 0x2070;

class FoldTable {
  public:
    FoldTable() {
        for (UChar32 c = 0; c < LATIN_END; ++c) add_(c);
        for (UChar32 c = PUNCTUATION_START; c < PUNCTUATION_END; ++c) add_(c);
        starts_.push_back(static_cast<std::uint16_t>(text_.size()));
    }
    static bool holds(UChar32 c) {
        return c < LATIN_END || (c >= PUNCTUATION_START && c < PUNCTUATION_END);
    }
    std::string_view operator[](UChar32 c) const {
        const std::size_t i = c < LATIN_END
                                  ? static_cast<std::size_t>(c)
                                  : static_cast<std::size_t>(LATIN_END + c - PUNCTUATION_START);
        return std::string_view(text_).substr(starts_[i], starts_[i + 1] - starts_[i]);
    }

  private:
    void add_(UChar32 c) {
        starts_.push_back(static_cast<std::uint16_t>(text_.size()));
        char bytes[U8_MAX_LENGTH];
        int32_t size = 0;
        U8_APPEND_UNSAFE(bytes, size, c);
        // Between two letters, so that a separator shows as two words and a dropped
        // code point as one.
        std::vector<std::string> words;
        append_icu_words(words, "a" + std::string(bytes, static_cast<std::size_t>(size)) + "a");
        std::string folded = words.empty() ? " " : words[0].substr(1);
        for (std::size_t k = 1; k < words.size(); ++k) (folded += ' ') += words[k];
        folded.pop_back();  // the second "a"
        text_ += folded;
    }
    std::string text_;
    std::vector<std::uint16_t> starts_;
};

const FoldTable& fold_table() {
    static const FoldTable table;
    return table;
}

// The rule by the table, for text whose code points it holds; false, with `words` as it
// was, for any other text.
bool append_table_words(std::vector<std::string>& words, std::string_view text) {
    const FoldTable& table = fold_table();
    const std::size_t had = words.size();
    std::string word;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        if (c < 0 || !FoldTable::holds(c)) {
            words.resize(had);
            return false;
        }
        for (const char f : table[c]) {
            if (f != ' ') {
                word += f;
            } else if (!word.empty()) {
                words.push_back(std::move(word));
                word.clear();
            }
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return true;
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
    if (!append_table_words(words, text)) append_icu_words(words, text);
}
