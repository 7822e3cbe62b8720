// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/form_query.h"

namespace {

// Splits a query string into pairs first and decodes each name and value afterwards, so an escaped
// "&" or "=" stays part of the text. first_form_value searches the decoded pairs in their order.
// hex_digit gives -1 for a character that is no hex digit, which is how decode_component tells a
// real escape from a stray "%".
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// URL standard, "percent-decode" after "+" became a blank: a "%" not followed by two hex
// digits stays as it is.
std::string decode_component(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            bytes += ' ';
        } else if (c == '%' && i + 2 < text.size() && hex_digit(text[i + 1]) >= 0 &&
                   hex_digit(text[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, the letter A. The result is not scanned again, so "%2B"
            // stays a plus sign.
            bytes += static_cast<char>(hex_digit(text[i + 1]) * 16 + hex_digit(text[i + 2]));
            i += 2;
        } else {
            bytes += c;
        }
    }
    // Checked only once all bytes are together, as one character may span several escapes, such as
    // "%C3%A9".
    return utf8_or_replacement(bytes);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> parse_form(std::string_view query) {
    std::vector<std::pair<std::string, std::string>> pairs;
    while (!query.empty()) {
        const auto amp = query.find('&');
        const std::string_view piece = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        const auto eq = piece.find('=');
        // Only the first "=" separates: "a=b=c" gives the value "b=c".
        if (eq == std::string_view::npos || eq + 1 == piece.size()) continue;
        pairs.emplace_back(decode_component(piece.substr(0, eq)),
                           decode_component(piece.substr(eq + 1)));
    }
    return pairs;
}

std::string first_form_value(std::string_view query, std::string_view name) {
    for (auto& [key, value] : parse_form(query)) {
        if (key == name) return std::move(value);
    }
    return {};
}
