// SPDX-License-Identifier: GPL-3.0-or-later
#include "night/singer_name.h"

#include "library/text.h"
#include "library/utf8.h"

namespace {

// ECMAScript's WhiteSpace and LineTerminator: what trim() removes in the page's script.
// Bytes that are not UTF-8 (ILL_FORMED) are never blank, even an overlong form of one.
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
    for (std::size_t at = begin; at < name.size();) {
        if (!is_blank(next_code_point(name, at))) break;
        begin = at;
    }
    // Trailing blanks: walk forward, remembering where the last non-blank ends.
    std::size_t end = begin;
    for (std::size_t at = begin; at < name.size();) {
        if (!is_blank(next_code_point(name, at))) end = at;
    }
    return lower_utf8(name.substr(begin, end - begin));
}
