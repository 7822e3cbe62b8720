// SPDX-License-Identifier: GPL-3.0-or-later
// The large library the benchmarks read, serve and start with: a library file of TRACKS
// records laid out as a host's collection is (100 songs an album, 100 albums an artist),
// written as the program writes its file (two-space indented JSON, non-ASCII as \u
// escapes). Names hold "Été", so the escapes and the lower-casing of non-ASCII are paid.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace big_library {

constexpr int TRACKS = 100000;

/// How the records' names are made.
struct Layout {
    /// " duet" in one name in ten (the first, the eleventh, ...), for a search that
    /// matches 10 % of the library.
    bool duets = false;
    /// Records carry "artist", "title" and "disc" as a scan writes them now; without it
    /// they are records of a file written before those keys existed.
    bool song_names = false;
};

/// The artist and the title that record `i`'s file name holds, as a scan reads them.
inline std::string artist_name(int i, const Layout& layout = {}) {
    return "Chanteuse " + std::to_string(i / 100) + (layout.duets && i % 10 == 0 ? " duet" : "");
}
inline std::string title_name(int i) {
    return "Été à Paris " + std::to_string(i);
}

/// The file name of record `i`; every name holds "an".
inline std::string file_name(int i, const Layout& layout = {}) {
    return artist_name(i, layout) + " - " + title_name(i) + (i % 2 == 0 ? ".zip" : ".cdg");
}

/// The library file's text with `tracks` records. Ids are 32 hex digits spread as an MD5's
/// are (a multiplicative hash of the index), without the cost of hashing.
inline std::string library_file_text(int tracks = TRACKS, const Layout& layout = {}) {
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (int i = 0; i < tracks; ++i) {
        const std::string folder =
            "Artiste " + std::to_string(i / 10000) + "/Album " + std::to_string(i / 100);
        const std::string name = file_name(i, layout);
        char id[33];
        const auto mixed = static_cast<unsigned long long>(i + 1) * 0x9E3779B97F4A7C15ull;
        std::snprintf(id, sizeof id, "%016llx%016llx", mixed, mixed * 0xBF58476D1CE4E5B9ull);
        nlohmann::ordered_json record;
        record["id"] = id;
        record["filename"] = name;
        record["path"] = "/" + folder;
        record["fullPath"] = "/home/host/Karaoke/" + folder + "/" + name;
        record["type"] = "mp3+g";
        record["size"] = 3'000'000 + i;
        if (layout.song_names) {
            record["artist"] = artist_name(i, layout);
            record["title"] = title_name(i);
            record["disc"] = "";
        }
        records.push_back(std::move(record));
    }
    return records.dump(2, ' ', true);
}

/// Writes library_file_text() to `file`.
inline void write_library_file(const std::filesystem::path& file, int tracks = TRACKS,
                               const Layout& layout = {}) {
    std::ofstream(file, std::ios::binary) << library_file_text(tracks, layout);
}

}  // namespace big_library
