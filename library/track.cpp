// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/track.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <stdexcept>

#include "library/json_line.h"
#include "library/text.h"
#include "library/track_files.h"

namespace {

// Whether a text is written into a JSON string as it is: printable ASCII without '"' or
// '\\' (append_json_escaped escapes everything else).
bool verbatim(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7E || c == '"' || c == '\\') return false;
    }
    return true;
}

constexpr std::size_t MAX_PART = 0x7FFFFFFF;  // a record's place in a buffer, below OWNS

std::uint32_t checked(std::size_t value) {
    if (value > MAX_PART) throw std::length_error("track records too long");
    return static_cast<std::uint32_t>(value);
}

// Ends the raw texts of one record: "field byte, 4 bytes of length, the bytes" each.
constexpr char RAW_END = '\xff';

}  // namespace

Track::Place Track::write_record_(std::string& json, std::string& raw, std::string_view id,
                                  std::string_view filename, std::string_view path,
                                  std::string_view fullPath, std::string_view type,
                                  std::int64_t size, SongNames names) {
    const std::string_view texts[FIELDS] = {id,   filename,     path,        fullPath,
                                            type, names.artist, names.title, names.disc};
    bool kept_raw[FIELDS] = {};
    Place place;
    place.json = json.size();
    const auto write_text = [&](int i) {
        const std::size_t quote = json.size();
        if (verbatim(texts[i])) {
            json += '"';
            json += texts[i];
            json += '"';
        } else {
            append_json_string(json, texts[i]);
            // A UTF-8 text comes back whole from its escapes (other bytes were written as
            // U+FFFD); the id and the type are handed out as views, so they must lie as they
            // are somewhere.
            kept_raw[i] = i == ID || i == TYPE || !is_valid_utf8(texts[i]);
        }
        if (json.size() - quote - 2 > MAX_TEXT) throw std::length_error("track text too long");
    };
    static constexpr const char* KEYS[TYPE + 1] = {
        "{\"id\": ", ", \"filename\": ", ", \"path\": ", ", \"fullPath\": ", ", \"type\": "};
    for (int i = ID; i <= TYPE; ++i) {
        json += KEYS[i];
        write_text(i);
    }
    json += ", \"size\": ";
    json += std::to_string(size);
    // The name the pages show, made here once by the rule the program's windows use; it
    // is only in the API text, never in the library file.
    json += ", \"name\": ";
    const std::string shown = display_name(filename);
    if (verbatim(shown)) {
        json += '"';
        json += shown;
        json += '"';
    } else {
        append_json_string(json, shown);
    }
    static constexpr const char* NAME_KEYS[] = {", \"artist\": ", ", \"title\": ", ", \"disc\": "};
    for (int i = ARTIST; i <= DISC; ++i) {
        json += NAME_KEYS[i - ARTIST];
        write_text(i);
    }
    json += '}';
    place.json_size = checked(json.size() - place.json);

    place.raw = NO_RAW;
    for (int i = ID; i < FIELDS; ++i) {
        if (!kept_raw[i]) continue;
        if (place.raw == NO_RAW) place.raw = raw.size();
        const std::uint32_t length = checked(texts[i].size());
        raw += static_cast<char>(i);
        raw.append(reinterpret_cast<const char*>(&length), sizeof length);
        raw += texts[i];
    }
    if (place.raw != NO_RAW) raw += RAW_END;
    checked(json.size() + raw.size());
    return place;
}

Track::Track(std::string_view id, std::string_view filename, std::string_view path,
             std::string_view fullPath, std::string_view type, std::int64_t size, SongNames names)
    : json_(nullptr), api_size_(0), raw_(OWNS) {
    std::string json;
    std::string raw;
    json.reserve(140 +
                 2 * (id.size() + filename.size() + path.size() + fullPath.size() + type.size() +
                      names.artist.size() + names.title.size() + names.disc.size()));
    const Place place = write_record_(json, raw, id, filename, path, fullPath, type, size, names);
    char* text = new char[json.size() + raw.size()];
    std::memcpy(text, json.data(), json.size());
    std::memcpy(text + json.size(), raw.data(), raw.size());
    json_ = text;
    api_size_ = checked(place.json_size);
    if (place.raw != NO_RAW) raw_ |= checked(json.size());
}

Track::Track(const char* json, std::uint32_t api_size, std::uint32_t raw_offset, bool owns)
    : json_(json), api_size_(api_size), raw_(raw_offset | (owns ? OWNS : 0)) {}

// The values lie in write_record_'s order: the five texts, the size, the shown name, then
// the song's three names; each after ": " and before ", ".
constexpr int SIZE_VALUE = 5;

const char* Track::json_value(int index) const {
    const char* at = json_ + std::strlen("{\"id\": ");
    const char* const end = json_ + api_size_;
    for (int value = 0; value < index; ++value) {
        const char* after = nullptr;
        if (value == SIZE_VALUE) {
            after =
                static_cast<const char*>(std::memchr(at, ',', static_cast<std::size_t>(end - at)));
        } else {
            const char* close = at + 1;
            while (*close != '"') close += *close == '\\' ? 2 : 1;
            after = close + 1;
        }
        // Keys hold no ':'.
        at = static_cast<const char*>(
                 std::memchr(after, ':', static_cast<std::size_t>(end - after))) +
             2;
    }
    return at;
}

std::string_view Track::json_text(Field which) const {
    const char* const open = json_value(which <= TYPE ? which : which + 2);
    const char* close = open + 1;
    while (*close != '"') close += *close == '\\' ? 2 : 1;
    return {open + 1, static_cast<std::size_t>(close - open - 1)};
}

std::int64_t Track::size() const {
    // Written by std::to_string: an optional '-', then digits.
    const char* at = json_value(SIZE_VALUE);
    const bool negative = *at == '-';
    if (negative) ++at;
    std::uint64_t value = 0;
    for (; *at >= '0' && *at <= '9'; ++at)
        value = value * 10 + static_cast<std::uint64_t>(*at - '0');
    return negative ? static_cast<std::int64_t>(0 - value) : static_cast<std::int64_t>(value);
}

bool Track::raw_text(Field which, std::string_view& text) const {
    const std::uint32_t offset = raw_ & ~OWNS;
    if (offset == 0) return false;
    for (const char* at = json_ + offset; *at != RAW_END;) {
        std::uint32_t length = 0;
        std::memcpy(&length, at + 1, sizeof length);
        if (*at == static_cast<char>(which)) {
            text = {at + 1 + sizeof length, length};
            return true;
        }
        at += 1 + sizeof length + length;
    }
    return false;
}

std::string_view Track::view(Field which) const {
    std::string_view text;
    return raw_text(which, text) ? text : json_text(which);
}

std::string Track::text(Field which) const {
    std::string_view text;
    if (raw_text(which, text)) return std::string(text);
    text = json_text(which);
    return text.find('\\') == std::string_view::npos ? std::string(text) : json_unescaped(text);
}

static_assert(sizeof(Track) == 16, "a library holds 100,000 records and more");

Track::Track(const Track& other)
    : Track(other.id(), other.filename(), other.path(), other.fullPath(), other.type(),
            other.size(), {other.artist(), other.title(), other.disc()}) {}

Track::Track(Track&& other) noexcept
    : json_(other.json_), api_size_(other.api_size_), raw_(other.raw_) {
    other.raw_ &= ~OWNS;
}

Track::~Track() {
    if (raw_ & OWNS) delete[] json_;
}
