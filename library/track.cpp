// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/track.h"

#include <cstring>
#include <stdexcept>

#include "library/json_line.h"
#include "library/track_files.h"

namespace {

using Length = std::uint16_t;

}  // namespace

// Lays a record out as the size in eight bytes, then each text as a two-byte length and its bytes,
// without terminators. field() finds a text by counting, so the order here must follow the Field
// values.
void Track::write_record_(std::string& out, std::string_view id, std::string_view filename,
                          std::string_view path, std::string_view fullPath, std::string_view type,
                          std::int64_t size, SongNames names) {
    const std::string_view texts[FIELDS] = {id,   filename,     path,        fullPath,
                                            type, names.artist, names.title, names.disc};
    out.append(reinterpret_cast<const char*>(&size), sizeof size);
    for (const std::string_view text : texts) {
        // Tested before the length is narrowed to two bytes. A throw leaves what was already
        // appended in `out`.
        if (text.size() > MAX_TEXT) throw std::length_error("track text too long");
        const auto length = static_cast<Length>(text.size());
        out.append(reinterpret_cast<const char*>(&length), sizeof length);
        out += text;
    }
}

Track::Track(std::string_view id, std::string_view filename, std::string_view path,
             std::string_view fullPath, std::string_view type, std::int64_t size, SongNames names)
    : text_(nullptr), owns_(true) {
    std::string stored;
    write_record_(stored, id, filename, path, fullPath, type, size, names);
    // Allocated only once the whole record is built, so a text that is too long throws before
    // there is anything to free.
    char* text = new char[stored.size()];
    std::memcpy(text, stored.data(), stored.size());
    text_ = text;
}

// Steps over the texts before the wanted one, so later fields take longer to reach. The view
// points into the record's own bytes and lasts no longer than they do.
std::string_view Track::field(Field which) const {
    const char* at = text_ + sizeof(std::int64_t);
    Length length = 0;
    for (int i = ID;; ++i) {
        // Lengths may lie at odd addresses after texts of any size, so they are copied out rather
        // than read in place.
        std::memcpy(&length, at, sizeof length);
        at += sizeof length;
        if (i == which) return {at, length};
        at += length;
    }
}

// The total is not stored; it is where the last text ends.
std::size_t Track::stored_size_() const {
    const std::string_view last = field(DISC);
    return static_cast<std::size_t>(last.data() + last.size() - text_);
}

std::int64_t Track::size() const {
    std::int64_t size = 0;
    std::memcpy(&size, text_, sizeof size);
    return size;
}

void Track::append_api_json(std::string& json) const {
    static constexpr const char* KEYS[TYPE + 1] = {
        "{\"id\": ", ", \"filename\": ", ", \"path\": ", ", \"fullPath\": ", ", \"type\": "};
    for (int i = ID; i <= TYPE; ++i) {
        json += KEYS[i];
        append_json_string(json, field(static_cast<Field>(i)));
    }
    json += ", \"size\": ";
    json += std::to_string(size());
    // The name the pages show, by the rule the program's windows use.
    json += ", \"name\": ";
    append_json_string(json, display_name(field(FILENAME)));
    static constexpr const char* NAME_KEYS[] = {", \"artist\": ", ", \"title\": ", ", \"disc\": "};
    for (int i = ARTIST; i <= DISC; ++i) {
        json += NAME_KEYS[i - ARTIST];
        append_json_string(json, field(static_cast<Field>(i)));
    }
    json += '}';
}

std::string Track::api_json() const {
    std::string json;
    // Only an estimate to save regrowing; longer output still fits.
    json.reserve(2 * stored_size_() + 120);
    append_api_json(json);
    return json;
}

static_assert(sizeof(Track) == 16, "a library holds 100,000 records and more");

// Makes its own copy of the bytes even when `other` does not own its text.
Track::Track(const Track& other) : text_(nullptr), owns_(true) {
    const std::size_t bytes = other.stored_size_();
    char* text = new char[bytes];
    std::memcpy(text, other.text_, bytes);
    text_ = text;
}

// Takes over the pointer and ownership as it was; `other` still points at the bytes but no longer
// frees them.
Track::Track(Track&& other) noexcept : text_(other.text_), owns_(other.owns_) {
    other.owns_ = false;
}

Track::~Track() {
    if (owns_) delete[] text_;
}
