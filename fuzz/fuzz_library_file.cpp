// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the library file's reader (library_from_file_text), which the
// library's load turns into "Error loading library: ..." and an empty library when it
// throws. Properties:
// - any text either loads or throws a std::exception (nothing else escapes);
// - a loaded library written back (library_file_text) loads again as the same records,
//   and writing those gives the same text;
// - where nlohmann's parser reads the text on its own (no \udcXX byte escapes), the text
//   loads exactly when it is an array of records with the six keys of the right types,
//   and every record holds the values the text gives it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "library/track_json.h"

namespace {

using Json = nlohmann::ordered_json;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

bool same_records(const std::vector<TrackPtr>& a, const std::vector<TrackPtr>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Track& x = *a[i];
        const Track& y = *b[i];
        if (x.id() != y.id() || x.filename() != y.filename() || x.path() != y.path() ||
            x.fullPath() != y.fullPath() || x.type() != y.type() || x.size() != y.size()) {
            return false;
        }
    }
    return true;
}

// Whether a record holds the values of the JSON object `value`, read on its own terms: the
// five texts as they stand, the size as the integer written (of any size).
bool holds(const Track& track, const Json& value) {
    if (!value.is_object()) return false;
    const char* const text_keys[] = {"id", "filename", "path", "fullPath", "type"};
    // The name and paths are made on request: kept here for the views.
    const std::string filename = track.filename();
    const std::string path = track.path();
    const std::string full_path = track.fullPath();
    const std::string_view texts[] = {track.id(), filename, path, full_path, track.type()};
    for (std::size_t i = 0; i < 5; ++i) {
        const auto it = value.find(text_keys[i]);
        if (it == value.end() || !it->is_string() ||
            it->get_ref<const std::string&>() != texts[i]) {
            return false;
        }
    }
    const auto size = value.find("size");
    if (size == value.end() || !size->is_number_integer()) return false;
    if (size->is_number_unsigned()) {
        return track.size() >= 0 &&
               static_cast<std::uint64_t>(track.size()) == size->get<std::uint64_t>();
    }
    return track.size() == size->get<std::int64_t>();
}

// Whether a JSON value is a track record: an object with the five texts and a size that
// is an integer a file can have (0 to 2^63 - 1; negative sizes are left to the reader).
bool is_record(const Json& value) {
    if (!value.is_object()) return false;
    for (const char* key : {"id", "filename", "path", "fullPath", "type"}) {
        const auto it = value.find(key);
        if (it == value.end() || !it->is_string()) return false;
    }
    const auto size = value.find("size");
    if (size == value.end() || !size->is_number_integer()) return false;
    return !size->is_number_unsigned() ||
           size->get<std::uint64_t>() <= static_cast<std::uint64_t>(INT64_MAX);
}

std::optional<std::vector<TrackPtr>> load(const std::string& text) {
    try {
        return library_from_file_text(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto loaded = load(text);  // anything thrown that is not a std::exception ends the run

    if (text.find("\\udc") == std::string::npos && text.find("\\uDC") == std::string::npos &&
        text.find("\\uDc") == std::string::npos && text.find("\\udC") == std::string::npos) {
        Json document;
        bool parsed = true;
        try {
            document = Json::parse(text);
        } catch (const std::exception&) {
            parsed = false;
        }
        if (!parsed) {
            if (loaded) fail("loaded a text that is not JSON");
        } else if (!document.is_array()) {
            if (loaded) fail("loaded JSON that is not an array");
        } else if (loaded) {
            if (loaded->size() != document.size()) fail("loaded another number of records");
            for (std::size_t i = 0; i < document.size(); ++i) {
                if (!is_record(document[i])) fail("loaded something that is not a record");
                if (!holds(*(*loaded)[i], document[i])) fail("a record differs from the text");
            }
        } else {
            bool all_records = true;
            for (const auto& value : document) all_records = all_records && is_record(value);
            if (all_records) fail("refused an array of valid records");
        }
    }

    if (!loaded) return 0;
    const std::string written = library_file_text(*loaded);
    const auto again = load(written);
    if (!again) fail("a written library does not load");
    if (!same_records(*loaded, *again)) fail("a written library loads as other records");
    if (library_file_text(*again) != written) fail("writing again gives another text");
    return 0;
}
