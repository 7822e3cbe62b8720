// SPDX-License-Identifier: GPL-3.0-or-later
#include "singer_name.h"

#include <utility>

#include "text.h"

namespace {

// Decodes the UTF-8 character starting at `at` and gives its code point and length; a byte
// that does not start a well-formed character counts as one character of its own, which is
// never white space.
std::pair<char32_t, std::size_t> character_at(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {lead, 1};
    const std::size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (extra == 0) return {0xFFFD, 1};
    char32_t code = lead & (0x3F >> extra);
    for (std::size_t i = 1; i <= extra; ++i) {
        if (at + i >= text.size() || (byte(at + i) & 0xC0) != 0x80) return {0xFFFD, 1};
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    return {code, extra + 1};
}

// ECMAScript's WhiteSpace and LineTerminator: what trim() removes in the page's script.
bool is_blank(char32_t c) {
    switch (c) {
        case 0x09:
        case 0x0A:
        case 0x0B:
        case 0x0C:
        case 0x0D:
        case 0x20:
        case 0xA0:
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x202F:
        case 0x205F:
        case 0x3000:
        case 0xFEFF:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

}  // namespace

std::string singer_key(std::string_view name) {
    // Leading blanks.
    std::size_t begin = 0;
    while (begin < name.size()) {
        const auto [code, length] = character_at(name, begin);
        if (!is_blank(code)) break;
        begin += length;
    }
    // Trailing blanks: walk forward, remembering where the last non-blank ends.
    std::size_t end = begin;
    for (std::size_t at = begin; at < name.size();) {
        const auto [code, length] = character_at(name, at);
        at += length;
        if (!is_blank(code)) end = at;
    }
    return lower_utf8(name.substr(begin, end - begin));
}
