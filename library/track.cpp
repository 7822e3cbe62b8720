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

constexpr std::size_t MAX_PART = 0x7FFFFFFF;  // either part of a buffer, below the RAW bit

std::uint32_t checked(std::size_t value) {
    if (value > MAX_PART) throw std::length_error("track records too long");
    return static_cast<std::uint32_t>(value);
}

}  // namespace

Track::Spans Track::write_record_(std::string& json, std::string& raw, std::string_view id,
                                  std::string_view filename, std::string_view path,
                                  std::string_view fullPath, std::string_view type,
                                  std::int64_t size, SongNames names) {
    const std::string_view texts[API_JSON] = {id,   filename,     path,        fullPath,
                                              type, names.artist, names.title, names.disc};
    static constexpr const char* KEYS[TYPE + 1] = {
        "{\"id\": ", ", \"filename\": ", ", \"path\": ", ", \"fullPath\": ", ", \"type\": "};
    Spans spans;
    bool stored_raw[API_JSON] = {};
    const std::size_t json_start = json.size();
    const auto write_text = [&](int i) {
        if (verbatim(texts[i])) {
            json += '"';
            spans[i] = {checked(json.size()), checked(texts[i].size())};
            json += texts[i];
            json += '"';
        } else {
            const std::size_t quote = json.size();
            append_json_string(json, texts[i]);
            // A UTF-8 name or path comes back whole from its escapes (other bytes were
            // written as U+FFFD): it is read from there, not kept twice.
            if (i != ID && i != TYPE && is_valid_utf8(texts[i])) {
                spans[i] = {checked(quote + 1), checked(json.size() - quote - 2) | ESCAPED};
            } else {
                stored_raw[i] = true;
            }
        }
    };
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
    spans[API_JSON] = {checked(json_start), checked(json.size() - json_start)};

    // The full path first: the name, and often the folder, are found at its end.
    const std::size_t raw_start = raw.size();
    for (const int i : {FULL_PATH, FILENAME, PATH, ID, TYPE, TITLE, ARTIST, DISC}) {
        if (!stored_raw[i]) continue;
        const std::string_view record(raw.data() + raw_start, raw.size() - raw_start);
        std::size_t at = record.rfind(texts[i]);
        if (at == std::string_view::npos) {
            at = record.size();
            raw += texts[i];
        }
        spans[i] = {RAW | checked(raw_start + at), checked(texts[i].size())};
    }
    checked(raw.size());
    return spans;
}

Track::Track(std::string_view id, std::string_view filename, std::string_view path,
             std::string_view fullPath, std::string_view type, std::int64_t size, SongNames names)
    : text_(nullptr), size_(size), owns_text_(true) {
    std::string json;
    std::string raw;
    json.reserve(140 +
                 2 * (id.size() + filename.size() + path.size() + fullPath.size() + type.size() +
                      names.artist.size() + names.title.size() + names.disc.size()));
    Spans spans = write_record_(json, raw, id, filename, path, fullPath, type, size, names);
    for (auto& span : spans) {
        if (span.offset & RAW) span.offset = (span.offset & ~RAW) + json.size();
    }
    pack_(spans);
    char* text = new char[json.size() + raw.size()];
    std::memcpy(text, json.data(), json.size());
    std::memcpy(text + json.size(), raw.data(), raw.size());
    text_ = text;
}

Track::Track(const char* text, const Spans& spans, std::int64_t size, bool owns)
    : text_(text), size_(size), owns_text_(owns) {
    pack_(spans);
}

void Track::pack_(const Spans& spans) {
    for (int i = ID; i < FIELDS; ++i) offsets_[i] = spans[i].offset;
    api_size_ = spans[API_JSON].size;
    for (int i = ID; i < API_JSON; ++i) {
        const std::uint32_t bytes = spans[i].size & ~ESCAPED;
        if (bytes > MAX_TEXT) throw std::length_error("track record text too long");
        sizes_[i] =
            static_cast<std::uint16_t>(bytes | ((spans[i].size & ESCAPED) ? SIZE_ESCAPED : 0));
    }
}

std::string Track::text(Field which) const {
    const std::string_view text = field(which);
    return (sizes_[which] & SIZE_ESCAPED) ? json_unescaped(text) : std::string(text);
}

Track::Track(const Track& other)
    : Track(other.id(), other.filename(), other.path(), other.fullPath(), other.type(),
            other.size(), {other.artist(), other.title(), other.disc()}) {}

Track::Track(Track&& other) noexcept
    : text_(other.text_),
      size_(other.size_),
      api_size_(other.api_size_),
      owns_text_(other.owns_text_) {
    std::copy(std::begin(other.offsets_), std::end(other.offsets_), offsets_);
    std::copy(std::begin(other.sizes_), std::end(other.sizes_), sizes_);
    other.owns_text_ = false;
}

Track::~Track() {
    if (owns_text_) delete[] text_;
}
