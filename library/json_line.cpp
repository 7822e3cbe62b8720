// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/json_line.h"

#include <cstdint>
#include <cstring>

#include <optional>

#include "library/utf8.h"

namespace {

// Writes JSON values as a single line of pure ASCII and turns the escaped inside of a JSON string
// back into UTF-8. A value goes recursively through append_value, which sends keys and strings to
// append_json_string and from there to append_json_escaped, while other scalars are left to
// nlohmann. json_unescaped goes the other way, on text without its surrounding quotes. The writers
// append to the caller's string and keep no state between calls.
constexpr char HEX[] = "0123456789abcdef";

void append_u_escape(std::string& out, unsigned unit) {
    // One append of six bytes: a reply of non-ASCII names has thousands of them.
    const char escape[6] = {'\\',
                            'u',
                            HEX[(unit >> 12) & 0xF],
                            HEX[(unit >> 8) & 0xF],
                            HEX[(unit >> 4) & 0xF],
                            HEX[unit & 0xF]};
    out.append(escape, sizeof escape);
}

/// The four hex digits at escaped[at..at+4) as a number; nothing when they are not.
std::optional<unsigned> hex4(std::string_view escaped, std::size_t at) {
    // Text cut off inside an escape ends here, before a read past its end.
    if (at + 4 > escaped.size()) return std::nullopt;
    unsigned value = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        const char c = escaped[i];
        unsigned digit = 0;
        if (c >= '0' && c <= '9') {
            digit = static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<unsigned>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<unsigned>(c - 'A' + 10);
        } else {
            return std::nullopt;
        }
        // For "20ac" the value goes 2, 32, 522, 8364, which is 0x20AC.
        value = value * 16 + digit;
    }
    return value;
}

// Has to agree with the word test in plain_run_end. 0x7F counts as not plain, though JSON would
// allow it raw.
bool is_plain(unsigned char byte) {
    return byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\';
}

/// Where the run of plain bytes (is_plain) that starts at text[at] ends. Eight bytes are
/// looked at together while none of them needs an escape (bit tricks on a 64-bit word):
/// a reply of many records is mostly such runs.
std::size_t plain_run_end(std::string_view text, std::size_t at) {
    constexpr std::uint64_t ONES = 0x0101010101010101ull;
    constexpr std::uint64_t HIGHS = 0x8080808080808080ull;
    // Taking 1 from a zero byte borrows into its top bit; `& ~word` drops bytes whose top bit was
    // set already. A borrow may also flag the byte above a real match, which does no harm, as the
    // result is only tested for being non-zero.
    const auto has_zero = [](std::uint64_t word) { return (word - ONES) & ~word & HIGHS; };
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word = 0;
        // memcpy because the text may start at any address. Byte order does not matter: the test
        // asks whether any byte matches, not which.
        std::memcpy(&word, text.data() + at, sizeof word);
        // A byte below 0x20, a byte of 0x7F or above, a quote or a backslash.
        const std::uint64_t below_space = (word - ONES * 0x20) & ~word & HIGHS;
        // Adds 1 to each byte: 0x7E becomes 0x7F and stays clear, 0x7F becomes 0x80 and is
        // flagged. `| word` catches bytes from 0x80 up, including 0xFF, which the addition wraps
        // to zero.
        const std::uint64_t from_delete = ((word + ONES * (127 - 0x7E)) | word) & HIGHS;
        if (below_space | from_delete | has_zero(word ^ (ONES * '"')) |
            has_zero(word ^ (ONES * '\\'))) {
            // The loop below then finds the exact byte within this word; it also handles the last
            // bytes when fewer than eight are left.
            break;
        }
    }
    while (at < text.size() && is_plain(static_cast<unsigned char>(text[at]))) ++at;
    return at;
}

}  // namespace

void append_json_escaped(std::string& out, std::string_view text, StrayBytes stray) {
    for (std::size_t i = 0; i < text.size();) {
        // Copy a run of printable ASCII that needs no escape in one piece.
        const std::size_t run = plain_run_end(text, i);
        out.append(text.data() + i, run - i);
        i = run;
        if (i == text.size()) break;
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80) {
            // Ill-formed bytes (raw Latin-1 file names, say) come out as U+FFFD, so the
            // text is always valid JSON, or each as its own \udcXX escape.
            const std::size_t start = i;
            // Moves `i` past the bytes it took, so this branch continues without stepping `i`
            // itself; `start` remembers where they began.
            char32_t code_point = next_code_point(text, i);
            if (code_point == ILL_FORMED) {
                if (stray == StrayBytes::byte_escapes) {
                    for (std::size_t k = start; k < i; ++k) {
                        append_u_escape(out, 0xDC00 + static_cast<unsigned char>(text[k]));
                    }
                    continue;
                }
                code_point = REPLACEMENT_CHARACTER;
            }
            if (code_point >= 0x10000) {  // RFC 8259 7: a UTF-16 surrogate pair
                code_point -= 0x10000;
                append_u_escape(out, 0xD800 + (code_point >> 10));
                append_u_escape(out, 0xDC00 + (code_point & 0x3FF));
            } else {
                append_u_escape(out, code_point);
            }
            continue;
        }
        ++i;
        switch (byte) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // Control characters without a short form, and 0x7F, which plain_run_end stops at
                // too.
                if (byte < 0x20 || byte == 0x7F) {
                    append_u_escape(out, byte);
                } else {
                    out += static_cast<char>(byte);
                }
        }
    }
}

namespace {

// Calls itself once per nesting level, so the stack grows with the value's depth. Members keep
// their insertion order, and empty containers come out as {} and [].
void append_value(std::string& out, const nlohmann::ordered_json& value) {
    using value_t = nlohmann::ordered_json::value_t;
    switch (value.type()) {
        case value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, item] : value.items()) {
                if (!first) out += ", ";
                first = false;
                append_json_string(out, key);
                out += ": ";
                append_value(out, item);
            }
            out += '}';
            break;
        }
        case value_t::array: {
            out += '[';
            bool first = true;
            for (const auto& item : value) {
                if (!first) out += ", ";
                first = false;
                append_value(out, item);
            }
            out += ']';
            break;
        }
        // Not left to dump(), which by default throws on ill-formed UTF-8 and leaves non-ASCII
        // characters unescaped.
        case value_t::string:
            append_json_string(out, value.get_ref<const std::string&>());
            break;
        default:  // numbers, booleans, null: nlohmann writes them as JSON requires
            out += value.dump();
    }
}

}  // namespace

void append_json_string(std::string& out, std::string_view text) {
    out += '"';
    append_json_escaped(out, text);
    out += '"';
}

void append_json_line(std::string& out, const nlohmann::ordered_json& value) {
    append_value(out, value);
}

std::string dump_json_line(const nlohmann::ordered_json& value) {
    std::string out;
    append_value(out, value);
    return out;
}

std::string json_unescaped(std::string_view escaped) {
    std::string out;
    out.reserve(escaped.size());
    for (std::size_t i = 0; i < escaped.size();) {
        const std::size_t slash = escaped.find('\\', i);
        // Without another backslash `slash` is npos, and substr cuts the huge length down to the
        // rest of the text. A lone backslash at the very end is dropped.
        out.append(escaped.substr(i, slash - i));
        if (slash == std::string_view::npos || slash + 1 == escaped.size()) break;
        i = slash + 2;
        switch (const char kind = escaped[slash + 1]) {
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                const auto unit = hex4(escaped, i);
                if (!unit) {
                    append_utf8(out, REPLACEMENT_CHARACTER);
                    break;
                }
                i += 4;
                char32_t code_point = *unit;
                if (*unit >= 0xD800 && *unit < 0xDC00) {
                    // RFC 8259 7: a character above U+FFFF as a UTF-16 surrogate pair.
                    const auto low =
                        escaped.substr(i, 2) == "\\u" ? hex4(escaped, i + 2) : std::nullopt;
                    if (low && *low >= 0xDC00 && *low < 0xE000) {
                        code_point = 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00);
                        i += 6;
                    } else {
                        code_point = REPLACEMENT_CHARACTER;
                    }
                } else if (*unit >= 0xDC00 && *unit < 0xE000) {
                    code_point = REPLACEMENT_CHARACTER;
                }
                append_utf8(out, code_point);
                break;
            }
            // An unknown escape also lands here and just loses its backslash: \x gives x.
            default:  // '"', '\\', '/'
                out += kind;
                break;
        }
    }
    return out;
}
