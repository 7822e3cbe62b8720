// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "library/track.h"
#include "library/track_block.h"

/// A track record in its JSON form: the six keys in record order, then "artist", "title"
/// and "disc". Text fields are copied
/// as they are, so a name that is not UTF-8 keeps its bytes (writers must replace them).
nlohmann::ordered_json track_to_json(const Track& track);
/// The record as the web API sends it: track_to_json's six keys, then "name", the name
/// shown for the track (display_name, track_files.h), then "artist", "title" and "disc".
/// The library file never holds "name".
nlohmann::ordered_json track_to_api_json(const Track& track);
/// Reads a record back; throws std::runtime_error naming what is wrong when the value is
/// not an object with the six keys of the right types. "artist", "title" and "disc" are
/// read when they are texts and empty otherwise (files written before they existed).
Track track_from_json(const nlohmann::ordered_json& value);

/// The library file's text for these records: a JSON array indented by two spaces with
/// every non-ASCII character escaped as \uXXXX, byte for byte what
/// ordered_json::dump(2, ' ', true) gives for UTF-8 names. A byte of a name that is not
/// part of valid UTF-8 (a Latin-1 name from an old disk) is written as the lone escape
/// \udcXX, XX being the byte, the convention of Python's "surrogateescape".
std::string library_file_text(const std::vector<TrackPtr>& tracks);

/// Builds the same text one record at a time, so a scan can write it while it walks.
class LibraryFileText {
  public:
    void add(const Track& track) {
        add(track.id(), track.filename(), track.path(), track.fullPath(), track.type(),
            track.size(), {track.artist(), track.title(), track.disc()});
    }
    void add(std::string_view id, std::string_view filename, std::string_view path,
             std::string_view fullPath, std::string_view type, std::int64_t size,
             SongNames names = {});
    /// The whole text; the builder is empty afterwards.
    std::string finish();

  private:
    std::string text_;
    bool empty_ = true;
};
/// Parses the library file's text back into records, each \udcXX escape turned back into
/// its byte. Throws (nlohmann's errors or std::runtime_error) when the text is not a JSON
/// array of track records.
std::vector<TrackPtr> library_from_file_text(std::string text);
/// The same records, made into blocks ready to be published. Reads in place when `text`
/// has simdjson::SIMDJSON_PADDING (64) bytes of spare capacity.
LibraryContent library_content_from_file_text(std::string text);
/// The same for text that has simdjson::SIMDJSON_PADDING (64) bytes readable behind its
/// end, such as a MappedFile's: read where it lies unless it needs rewriting.
LibraryContent library_content_from_padded_text(std::string_view text);
