// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/track_json.h"

#include <simdjson.h>

#include <cstring>
#include <stdexcept>

#include "library/json_line.h"
#include "library/text.h"
#include "library/track_files.h"

nlohmann::ordered_json track_to_json(const Track& track) {
    nlohmann::ordered_json value;
    value["id"] = std::string(track.id());
    value["filename"] = std::string(track.filename());
    value["path"] = std::string(track.path());
    value["fullPath"] = std::string(track.fullPath());
    value["type"] = std::string(track.type());
    value["size"] = track.size();
    value["artist"] = track.artist();
    value["title"] = track.title();
    value["disc"] = track.disc();
    return value;
}

nlohmann::ordered_json track_to_api_json(const Track& track) {
    nlohmann::ordered_json value = track_to_json(track);
    // "name" comes before the song's names, which were added to the records after it.
    value.erase("artist");
    value.erase("title");
    value.erase("disc");
    value["name"] = display_name(track.filename());
    value["artist"] = track.artist();
    value["title"] = track.title();
    value["disc"] = track.disc();
    return value;
}

namespace {

constexpr char HEX[] = "0123456789abcdef";

// nlohmann's parser refuses lone surrogate escapes, and no decoded text could hold them.
// Before parsing, each lone \udc80..\udcff escape becomes \u0000 followed by the byte's
// two hex digits, and an escaped NUL itself becomes \u0000 followed by "00": after
// parsing, every NUL is a mark, and with the two hex digits after it stands for exactly
// one byte.
constexpr char BYTE_MARK = '\0';

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The UTF-16 unit of the \uXXXX escape at text[at] (which is the backslash), or -1.
int escape_unit(std::string_view text, std::size_t at) {
    if (at + 6 > text.size() || text[at + 1] != 'u') return -1;
    int unit = 0;
    for (std::size_t k = at + 2; k < at + 6; ++k) {
        const int digit = hex_value(text[k]);
        if (digit < 0) return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

std::string mark_escaped_bytes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool in_string = false;
    bool after_high_surrogate = false;  // the previous escape was \ud800..\udbff
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!in_string) {
            in_string = c == '"';
            out += c;
            continue;
        }
        if (c == '"') {
            in_string = false;
            after_high_surrogate = false;
            out += c;
            continue;
        }
        if (c != '\\') {
            after_high_surrogate = false;
            out += c;
            continue;
        }
        const int unit = escape_unit(text, i);
        if (unit >= 0xDC80 && unit <= 0xDCFF && !after_high_surrogate) {
            out += "\\u0000";
            out += HEX[(unit >> 4) & 0xF];
            out += HEX[unit & 0xF];
        } else if (unit == 0) {
            out += "\\u000000";
        } else if (unit >= 0) {
            out.append(text.substr(i, 6));
        } else if (i + 1 < text.size()) {
            out.append(text.substr(i, 2));  // a two-character escape such as \" or \\ .
        } else {
            out += c;
        }
        after_high_surrogate = unit >= 0xD800 && unit <= 0xDBFF;
        i += unit >= 0 ? 5 : 1;
    }
    return out;
}

// Turns each mark and its two hex digits back into the byte; `text` is left as it is when
// it holds no mark.
void unmark_bytes(std::string& text) {
    if (text.find(BYTE_MARK) == std::string::npos) return;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == BYTE_MARK && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 &&
            hex_value(text[i + 2]) >= 0) {
            out += static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    text = std::move(out);
}

// A text field that older files do not have: empty when it is absent or not a text.
std::string optional_string_field(const nlohmann::ordered_json& value, const char* key) {
    const auto it = value.find(key);
    if (it == value.end() || !it->is_string()) return {};
    std::string text = it->get_ref<const std::string&>();
    unmark_bytes(text);
    return text;
}

std::string string_field(const nlohmann::ordered_json& value, const char* key) {
    const auto it = value.find(key);
    if (it == value.end() || !it->is_string()) {
        throw std::runtime_error(std::string("track record without text field '") + key + "'");
    }
    std::string text = it->get_ref<const std::string&>();
    unmark_bytes(text);
    return text;
}

// A JSON string as nlohmann writes it with ensure_ascii, plus \udcXX for stray bytes.
void append_file_string(std::string& out, std::string_view text) {
    out += '"';
    append_json_escaped(out, text, StrayBytes::byte_escapes);
    out += '"';
}

void append_text_member(std::string& out, const char* key, std::string_view value,
                        bool last = false) {
    out += "    \"";
    out += key;
    out += "\": ";
    append_file_string(out, value);
    out += last ? "\n" : ",\n";
}

}  // namespace

Track track_from_json(const nlohmann::ordered_json& value) {
    if (!value.is_object()) throw std::runtime_error("track record is not an object");
    const std::string id = string_field(value, "id");
    const std::string filename = string_field(value, "filename");
    const std::string path = string_field(value, "path");
    const std::string fullPath = string_field(value, "fullPath");
    const std::string type = string_field(value, "type");
    const auto size = value.find("size");
    if (size == value.end() || !size->is_number_integer()) {
        throw std::runtime_error("track record without integer field 'size'");
    }
    // No file is larger than the signed 64 bits that hold the size.
    if (size->is_number_unsigned() &&
        size->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
        throw std::runtime_error("track record with a size out of range");
    }
    const std::string artist = optional_string_field(value, "artist");
    const std::string title = optional_string_field(value, "title");
    const std::string disc = optional_string_field(value, "disc");
    return Track(id, filename, path, fullPath, type, size->get<std::int64_t>(),
                 {artist, title, disc});
}

void LibraryFileText::add(std::string_view id, std::string_view filename, std::string_view path,
                          std::string_view fullPath, std::string_view type, std::int64_t size,
                          SongNames names) {
    text_ += empty_ ? "[\n  {\n" : ",\n  {\n";
    empty_ = false;
    append_text_member(text_, "id", id);
    append_text_member(text_, "filename", filename);
    append_text_member(text_, "path", path);
    append_text_member(text_, "fullPath", fullPath);
    append_text_member(text_, "type", type);
    text_ += "    \"size\": ";
    text_ += std::to_string(size);
    text_ += ",\n";
    append_text_member(text_, "artist", names.artist);
    append_text_member(text_, "title", names.title);
    append_text_member(text_, "disc", names.disc, true);
    text_ += "  }";
}

std::string LibraryFileText::finish() {
    std::string text = empty_ ? std::string("[]") : std::move(text_) + "\n]";
    text_.clear();
    empty_ = true;
    return text;
}

std::string library_file_text(const std::vector<TrackPtr>& tracks) {
    LibraryFileText text;
    for (const auto& track : tracks) text.add(*track);
    return text.finish();
}

namespace {

enum Field : unsigned {
    ID = 1,
    FILENAME = 2,
    PATH = 4,
    FULL_PATH = 8,
    TYPE = 16,
    SIZE = 32,
    ALL = 63,  // the keys every record has
    ARTIST = 64,
    TITLE = 128,
    DISC = 256,
};

// The fast reading of the library file: simdjson's parser (vectorised, chosen for this
// processor at run time) straight into the records, with no tree of nlohmann values and no
// text copied but into the records' blocks. It takes only the usual shape (an array of
// objects with the six keys once each) and gives up on anything else, leaving the verdict
// and its error text to the full parser below; `strings_need_check` is set when the text
// holds surrogate escapes, which the full parser alone refuses when they are not pairs.
// `text` has simdjson's padding spare behind its end.
bool read_records_fast(std::string_view text, bool strings_need_check, LibraryBuilder& records) {
    simdjson::dom::parser parser;
    simdjson::dom::array array;
    if (parser.parse(text.data(), text.size(), false).get_array().get(array)) return false;
    std::string_view texts[8];  // id, filename, path, fullPath, type, artist, title, disc
    std::string unmarked[8];    // those holding byte marks, once turned back into bytes
    auto take_text = [&](simdjson::dom::element value, int which) {
        std::string_view& view = texts[which];
        if (value.get_string().get(view)) return false;
        if (strings_need_check && !is_valid_utf8(view)) return false;
        if (view.find(BYTE_MARK) != std::string_view::npos) {
            unmarked[which].assign(view);
            unmark_bytes(unmarked[which]);
            view = unmarked[which];
        }
        return true;
    };
    for (simdjson::dom::element element : array) {
        simdjson::dom::object object;
        if (element.get_object().get(object)) return false;
        std::int64_t size = 0;
        unsigned seen = 0;
        texts[5] = texts[6] = texts[7] = {};
        for (const simdjson::dom::key_value_pair member : object) {
            const std::string_view key = member.key;
            unsigned field = 0;
            bool taken = false;
            if (key == "id") {
                field = ID;
                taken = take_text(member.value, 0);
            } else if (key == "filename") {
                field = FILENAME;
                taken = take_text(member.value, 1);
            } else if (key == "path") {
                field = PATH;
                taken = take_text(member.value, 2);
            } else if (key == "fullPath") {
                field = FULL_PATH;
                taken = take_text(member.value, 3);
            } else if (key == "type") {
                field = TYPE;
                taken = take_text(member.value, 4);
            } else if (key == "size") {
                field = SIZE;
                taken = !member.value.get_int64().get(size);
            } else if (key == "artist") {
                field = ARTIST;
                taken = take_text(member.value, 5);
            } else if (key == "title") {
                field = TITLE;
                taken = take_text(member.value, 6);
            } else if (key == "disc") {
                field = DISC;
                taken = take_text(member.value, 7);
            }
            if (!taken || (seen & field) != 0) return false;
            seen |= field;
        }
        if ((seen & ALL) != ALL) return false;
        records.add(texts[0], texts[1], texts[2], texts[3], texts[4], size,
                    {texts[5], texts[6], texts[7]});
    }
    return true;
}

bool holds_surrogate_escape(std::string_view text, const char* lower, const char* upper) {
    return text.find(lower) != std::string_view::npos || text.find(upper) != std::string_view::npos;
}

}  // namespace

namespace {

bool needs_byte_marks(std::string_view text) {
    return holds_surrogate_escape(text, "\\udc", "\\uDC") ||
           holds_surrogate_escape(text, "\\uDc", "\\udC") ||
           text.find("\\u0000") != std::string_view::npos;
}

// `text` holds no byte escapes and has simdjson's padding behind its end.
LibraryContent content_from_marked_text(std::string_view text) {
    LibraryBuilder records;
    const bool surrogates = holds_surrogate_escape(text, "\\ud", "\\uD");
    if (read_records_fast(text, surrogates, records)) return records.finish();

    records = LibraryBuilder();
    const auto document = nlohmann::ordered_json::parse(text);
    if (!document.is_array()) throw std::runtime_error("the library file does not hold an array");
    for (const auto& value : document) records.add(track_from_json(value));
    return records.finish();
}

}  // namespace

LibraryContent library_content_from_file_text(std::string text) {
    // Only files that hold byte escapes (or escaped NULs) pay for their rewrite.
    if (needs_byte_marks(text)) text = mark_escaped_bytes(text);
    // simdjson reads up to SIMDJSON_PADDING bytes behind the end (not past the allocation).
    if (text.capacity() < text.size() + simdjson::SIMDJSON_PADDING) {
        text.reserve(text.size() + simdjson::SIMDJSON_PADDING);
    }
    return content_from_marked_text(text);
}

LibraryContent library_content_from_padded_text(std::string_view text) {
    if (needs_byte_marks(text)) return library_content_from_file_text(std::string(text));
    return content_from_marked_text(text);
}

std::vector<TrackPtr> library_from_file_text(std::string text) {
    return library_content_from_file_text(std::move(text)).tracks();
}
