// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the form query decoder and the library search behind
// GET /api/search. The input is used twice:
// - as a query string: every decoded name and value is valid UTF-8 and no value is empty;
//   the search for each value over a small library finds exactly the records whose shown
//   name holds every word of the value inside one of its words, folded alike (checked one
//   record at a time, where the library searches its index);
// - as a text that a browser percent-encodes into "q=...": decoding gives the text back
//   when it is UTF-8, and valid UTF-8 in any case.
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "library/karaoke_library.h"
#include "library/search_words.h"
#include "library/text.h"
#include "library/track_files.h"
#include "library/track_json.h"
#include "web/form_query.h"

namespace {

// Names that lower-case in ways that change their length or need more than ASCII rules,
// stray bytes that are not UTF-8, and names that run into each other when put back to back.
const char* const NAMES[] = {
    "Love Song.zip",
    "my abc song.zip",
    "\xC3\xA9t\xC3\xA9.cdg",          // été
    "\xC3\x89T\xC3\x89 IN CAPS.CDG",  // ÉTÉ
    "\xC4\xB0stanbul.zip",            // İstanbul: İ lower-cases to two characters
    ("Stra\xC3\x9F"
     "e.zip"),                                       // Straße
    "\xCE\xA3\xCE\x9F\xCE\xA6\xCE\x99\xCE\x91.cdg",  // ΣΟΦΙΑ
    "Caf\xE9 Latin-1.zip",                           // a Latin-1 byte
    "\xF0\x9F\x8E\xA4 mic.zip",                      // a character above U+FFFF
    "",
    "a",
    "ab.zip",
    "zip.zip",
    "Best.zip.zip",
};

struct Fixture {
    std::unique_ptr<KaraokeLibrary> library;
    std::vector<std::vector<std::string>> words;  // searched, of library->tracks(), in order
};

Fixture make_fixture() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "lyrentis-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    const std::filesystem::path dir = pattern;
    std::vector<TrackPtr> tracks;
    for (const char* name : NAMES) {
        const std::string full_path = std::string("/music/") + name;
        tracks.push_back(
            std::make_shared<const Track>(md5_hex(full_path), name, "/.", full_path, "mp3+g", 0));
    }
    std::ofstream(dir / KaraokeLibrary::DEFAULT_FILE, std::ios::binary)
        << library_file_text(tracks);
    Fixture fixture;
    fixture.library = std::make_unique<KaraokeLibrary>(dir);
    std::filesystem::remove_all(dir);
    for (const auto& track : fixture.library->tracks()) {
        // No artist or title: a search looks at the shown name.
        fixture.words.push_back(search_words(display_name(track->filename())));
    }
    if (fixture.words.size() != std::size(NAMES)) std::abort();
    return fixture;
}

[[noreturn]] void fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

void check_search(const Fixture& fixture, const std::string& query) {
    const auto found = fixture.library->search(query);
    const auto all = fixture.library->tracks();
    // Which records, whatever their order: those holding every query word inside a word.
    std::vector<TrackPtr> expected;
    const auto wanted = search_words(query);
    for (std::size_t i = 0; i < all.size() && !wanted.empty(); ++i) {
        const bool all_there = std::all_of(wanted.begin(), wanted.end(), [&](const auto& q) {
            return std::any_of(fixture.words[i].begin(), fixture.words[i].end(),
                               [&](const auto& w) { return w.find(q) != std::string::npos; });
        });
        if (all_there) expected.push_back(all[i]);
    }
    auto sorted = found;
    std::sort(sorted.begin(), sorted.end());
    std::sort(expected.begin(), expected.end());
    if (sorted != expected)
        fail("search found other records than a plain look at each name", query);
}

bool unreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '!' || c == '~' || c == '*' || c == '\'' || c == '(' ||
           c == ')';
}

// What encodeURIComponent makes of the bytes (for UTF-8 text).
std::string percent_encoded(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (unreserved(byte)) {
            out += c;
        } else {
            out += '%';
            out += HEX[byte >> 4];
            out += HEX[byte & 0xF];
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Fixture fixture = make_fixture();
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    for (const auto& [name, value] : parse_form(input)) {
        if (!is_valid_utf8(name)) fail("decoded name is not UTF-8", input);
        if (!is_valid_utf8(value)) fail("decoded value is not UTF-8", input);
        if (value.empty()) fail("empty value kept", input);
        check_search(fixture, value);
    }
    check_search(fixture, first_form_value(input, "q"));
    check_search(fixture, std::string(input));  // the library takes any bytes

    const std::string decoded = first_form_value("q=" + percent_encoded(input), "q");
    if (!is_valid_utf8(decoded)) fail("decoded text is not UTF-8", input);
    if (is_valid_utf8(input) && decoded != input) fail("encoded text decodes to another", input);
    return 0;
}
