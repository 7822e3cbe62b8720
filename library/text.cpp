// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/text.h"

#include <openssl/evp.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <algorithm>

#include "library/utf8.h"

std::string lower_utf8(std::string_view text) {
    std::string lowered;
    append_lower_utf8(lowered, text);
    return lowered;
}

void append_lower_utf8(std::string& out, std::string_view text) {
    // Plain ASCII, most file names, needs no Unicode tables.
    bool ascii = true;
    for (const char c : text) ascii &= static_cast<unsigned char>(c) < 0x80;
    if (ascii) {
        const std::size_t start = out.size();
        out += text;
        for (std::size_t i = start; i < out.size(); ++i) {
            if (out[i] >= 'A' && out[i] <= 'Z') out[i] = static_cast<char>(out[i] - 'A' + 'a');
        }
        return;
    }
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // The root locale keeps the result independent of LANG (a Turkish locale maps "I" to
    // a dotless i).
    unicode.toLower(icu::Locale::getRoot());
    unicode.toUTF8String(out);  // appends
}

std::string md5_hex(std::string_view bytes) {
    // Fetched once: the implicit fetch of EVP_md5() on every call costs more than the
    // digest of a short path (OpenSSL 3). A fetched EVP_MD is safe to share across threads.
    static EVP_MD* const md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, md5, nullptr);
    static constexpr char HEX[] = "0123456789abcdef";
    std::string hex(2 * length, '0');
    for (unsigned int i = 0; i < length; ++i) {
        hex[2 * i] = HEX[digest[i] >> 4];
        hex[2 * i + 1] = HEX[digest[i] & 0x0F];
    }
    return hex;
}

bool is_valid_utf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        // Plain ASCII, most of any text here, goes byte by byte.
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
        } else if (next_code_point(text, at) == ILL_FORMED) {
            return false;
        }
    }
    return true;
}

bool ends_with_ignoring_case(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    const auto lower = [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return std::equal(suffix.begin(), suffix.end(),
                      text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [&](char a, char b) { return lower(a) == lower(b); });
}
