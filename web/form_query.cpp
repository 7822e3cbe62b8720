// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_query.h"

namespace {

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
            bytes += static_cast<char>(hex_digit(text[i + 1]) * 16 + hex_digit(text[i + 2]));
            i += 2;
        } else {
            bytes += c;
        }
    }
    return utf8_or_replacement(bytes);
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

}  // namespace

std::string utf8_or_replacement(std::string_view bytes) {
    constexpr char32_t REPLACEMENT = 0xFFFD;
    std::string out;
    out.reserve(bytes.size());
    char32_t code_point = 0;
    int needed = 0;  // continuation bytes still expected
    unsigned char lower = 0x80, upper = 0xBF;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (needed == 0) {
            if (byte < 0x80) {
                out += static_cast<char>(byte);
            } else if (byte >= 0xC2 && byte <= 0xDF) {
                needed = 1;
                code_point = byte & 0x1F;
            } else if (byte >= 0xE0 && byte <= 0xEF) {
                if (byte == 0xE0) lower = 0xA0;
                if (byte == 0xED) upper = 0x9F;  // no surrogates
                needed = 2;
                code_point = byte & 0x0F;
            } else if (byte >= 0xF0 && byte <= 0xF4) {
                if (byte == 0xF0) lower = 0x90;
                if (byte == 0xF4) upper = 0x8F;  // nothing above U+10FFFF
                needed = 3;
                code_point = byte & 0x07;
            } else {
                append_utf8(out, REPLACEMENT);
            }
            continue;
        }
        if (byte < lower || byte > upper) {
            // The sequence so far is malformed; this byte starts afresh.
            needed = 0;
            lower = 0x80;
            upper = 0xBF;
            append_utf8(out, REPLACEMENT);
            --i;
            continue;
        }
        lower = 0x80;
        upper = 0xBF;
        code_point = (code_point << 6) | (byte & 0x3F);
        if (--needed == 0) append_utf8(out, code_point);
    }
    if (needed != 0) append_utf8(out, REPLACEMENT);
    return out;
}

std::vector<std::pair<std::string, std::string>> parse_form(std::string_view query) {
    std::vector<std::pair<std::string, std::string>> pairs;
    while (!query.empty()) {
        const auto amp = query.find('&');
        const std::string_view piece = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        const auto eq = piece.find('=');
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
