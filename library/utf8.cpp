// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/utf8.h"

char32_t next_code_point(std::string_view bytes, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(bytes[at++]);
    if (lead < 0x80) return lead;
    // Unicode 15, table 3-7: the well-formed byte sequences. The first continuation byte
    // is restricted after E0, ED, F0 and F4 (no overlong forms, no surrogates, nothing
    // above U+10FFFF); every other continuation byte is 80..BF.
    int needed = 0;
    char32_t code_point = 0;
    unsigned char lower = 0x80, upper = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        needed = 1;
        code_point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        needed = 2;
        code_point = lead & 0x0F;
        if (lead == 0xE0) lower = 0xA0;
        if (lead == 0xED) upper = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        needed = 3;
        code_point = lead & 0x07;
        if (lead == 0xF0) lower = 0x90;
        if (lead == 0xF4) upper = 0x8F;
    } else {
        return ILL_FORMED;  // 80..C1, F5..FF never start a character
    }
    for (; needed > 0; --needed) {
        if (at == bytes.size()) return ILL_FORMED;  // truncated at the end
        const auto byte = static_cast<unsigned char>(bytes[at]);
        // The maximal subpart ends before this byte, which is decoded on its own next.
        if (byte < lower || byte > upper) return ILL_FORMED;
        lower = 0x80;
        upper = 0xBF;
        code_point = (code_point << 6) | (byte & 0x3F);
        ++at;
    }
    return code_point;
}

void append_utf8(std::string& out, char32_t code_point) {
    if (code_point < 0x80) {
        out += static_cast<char>(code_point);
    } else if (code_point < 0x800) {
        out += static_cast<char>(0xC0 | (code_point >> 6));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else if (code_point < 0x10000) {
        out += static_cast<char>(0xE0 | (code_point >> 12));
        out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code_point >> 18));
        out += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    }
}

std::string utf8_or_replacement(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    // A well-formed sequence encodes its code point in the one shortest way, so writing
    // the decoded code point again gives back the same bytes.
    for (std::size_t at = 0; at < bytes.size();) {
        const char32_t code_point = next_code_point(bytes, at);
        append_utf8(out, code_point == ILL_FORMED ? REPLACEMENT_CHARACTER : code_point);
    }
    return out;
}
