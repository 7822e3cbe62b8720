// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

/// A song's names as a record is made from them: the artist, the title and the disc (a
/// maker's catalogue number such as "SC8125-05"), each empty when unknown.
struct SongNames {
    std::string_view artist;
    std::string_view title;
    std::string_view disc;
};

/// One library entry. Records are made once by a scan or a load and never changed,
/// so they are shared across threads (queue entries point at them) without locking.
/// A library holds up to some 150,000 of them, so a record is small (16 bytes) and holds no
/// memory of its own when it is made with others: its JSON text as the web API sends it lies
/// in its TrackBlock's one buffer, and every text is read from there on request. Only a text
/// that the JSON text cannot give back (bytes that are not UTF-8, an id or a type that needs
/// escapes) is kept once more, behind the block's JSON texts. A record made alone owns one
/// buffer laid out the same way.
class Track {
  public:
    Track(std::string_view id, std::string_view filename, std::string_view path,
          std::string_view fullPath, std::string_view type, std::int64_t size,
          SongNames names = {});
    /// The copy owns its texts, whoever owned the original's.
    Track(const Track& other);
    Track(Track&& other) noexcept;
    Track& operator=(const Track&) = delete;
    ~Track();

    /// MD5 of fullPath's bytes, 32 lower-case hex digits.
    std::string_view id() const { return view(ID); }
    /// The file's own name as the file system gives its bytes.
    std::string filename() const { return text(FILENAME); }
    /// "/" + folder relative to the music folder ("/." at its top), backslashes turned
    /// into "/".
    std::string path() const { return text(PATH); }
    /// Music folder text as stored, then sub-folders and name: the bytes that reach the
    /// file on disk (not always UTF-8).
    std::string fullPath() const { return text(FULL_PATH); }
    /// What the track is: "mp3+g" or "video" for scanned tracks (track_files.h); a library
    /// file may hold others, which are kept but not played.
    std::string_view type() const { return view(TYPE); }
    /// Bytes at scan time.
    std::int64_t size() const;
    /// The song's artist, title and disc as read from the file's name or tags when the
    /// record was made; empty when unknown (a record from an older library file).
    std::string artist() const { return text(ARTIST); }
    std::string title() const { return text(TITLE); }
    std::string disc() const { return text(DISC); }
    /// The record as one line of the web API's JSON: the six keys in order, then "name",
    /// the name shown for the track (display_name of the file name, track_files.h), then
    /// "artist", "title" and "disc"; ", " and ": " between them, non-ASCII escaped, bytes
    /// that are not UTF-8 as \ufffd.
    std::string_view api_json() const { return {json_, api_size_}; }

  private:
    friend class LibraryBuilder;
    enum Field { ID, FILENAME, PATH, FULL_PATH, TYPE, ARTIST, TITLE, DISC, FIELDS };

    /// Where a record lies in the texts being written: its API text, and its raw texts
    /// (NO_RAW when it has none).
    struct Place {
        std::size_t json = 0;
        std::size_t json_size = 0;
        std::size_t raw = 0;
    };
    static constexpr std::size_t NO_RAW = SIZE_MAX;

    /// Bytes of a text's escaped form at most (a path's escaped form is at most
    /// 6 x PATH_MAX of UTF-8 = 24,576); a longer one is refused with std::length_error.
    static constexpr std::size_t MAX_TEXT = 0x7FFF;

    /// In raw_: the record owns the buffer that json_ starts.
    static constexpr std::uint32_t OWNS = 0x80000000u;

    /// A record whose API text starts at `json`, its raw texts `raw_offset` bytes further
    /// (0: none); owning that buffer when `owns`.
    Track(const char* json, std::uint32_t api_size, std::uint32_t raw_offset, bool owns);

    /// Appends the record's API text to `json` and the texts that it cannot give back to
    /// `raw`. Throws std::length_error for a text beyond MAX_TEXT or texts beyond 2 GB.
    static Place write_record_(std::string& json, std::string& raw, std::string_view id,
                               std::string_view filename, std::string_view path,
                               std::string_view fullPath, std::string_view type, std::int64_t size,
                               SongNames names);

    /// Where value `index` of the API text starts (the values in write_record_'s order).
    const char* json_value(int index) const;
    /// The field's text inside its JSON string's quotes, escapes and all.
    std::string_view json_text(Field which) const;
    /// The field's own bytes when they are kept raw.
    bool raw_text(Field which, std::string_view& text) const;
    /// A field that is its JSON text verbatim or kept raw (the id, the type).
    std::string_view view(Field which) const;
    std::string text(Field which) const;

    const char* json_;  // owned when raw_ & OWNS (allocated with new[])
    std::uint32_t api_size_;
    std::uint32_t raw_;  // OWNS, and the offset from json_ to the raw texts (0: none)
};

using TrackPtr = std::shared_ptr<const Track>;
