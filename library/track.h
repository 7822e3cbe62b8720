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
/// memory of its own when it is made with others: its texts lie in its TrackBlock's one
/// buffer, as they are, each behind its length. The JSON text the web API sends for it is
/// made on request. A record made alone owns one buffer laid out the same way.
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
    std::string_view id() const { return field(ID); }
    /// The file's own name as the file system gives its bytes.
    std::string filename() const { return std::string(field(FILENAME)); }
    /// "/" + folder relative to the music folder ("/." at its top), backslashes turned
    /// into "/".
    std::string path() const { return std::string(field(PATH)); }
    /// Music folder text as stored, then sub-folders and name: the bytes that reach the
    /// file on disk (not always UTF-8).
    std::string fullPath() const { return std::string(field(FULL_PATH)); }
    /// What the track is: "mp3+g" or "video" for scanned tracks (track_files.h); a library
    /// file may hold others, which are kept but not played.
    std::string_view type() const { return field(TYPE); }
    /// Bytes at scan time.
    std::int64_t size() const;
    /// The song's artist, title and disc as read from the file's name or tags when the
    /// record was made; empty when unknown (a record from an older library file).
    std::string artist() const { return std::string(field(ARTIST)); }
    std::string title() const { return std::string(field(TITLE)); }
    std::string disc() const { return std::string(field(DISC)); }
    /// The record as one line of the web API's JSON: the six keys in order, then "name",
    /// the name shown for the track (display_name of the file name, track_files.h), then
    /// "artist", "title" and "disc"; ", " and ": " between them, non-ASCII escaped, bytes
    /// that are not UTF-8 as \ufffd.
    std::string api_json() const;
    /// Appends api_json().
    void append_api_json(std::string& out) const;

  private:
    friend class LibraryBuilder;
    enum Field { ID, FILENAME, PATH, FULL_PATH, TYPE, ARTIST, TITLE, DISC, FIELDS };

    /// Bytes of one text at most (a path is at most PATH_MAX, 4,096); a longer one is
    /// refused with std::length_error.
    static constexpr std::size_t MAX_TEXT = 0xFFFF;

    /// A record whose texts start at `text`, owning that buffer when `owns`.
    Track(const char* text, bool owns) : text_(text), owns_(owns) {}

    /// Appends the record's texts to `out` in their stored form: the size, then each text
    /// behind its length. Throws std::length_error for a text beyond MAX_TEXT.
    static void write_record_(std::string& out, std::string_view id, std::string_view filename,
                              std::string_view path, std::string_view fullPath,
                              std::string_view type, std::int64_t size, SongNames names);
    /// Bytes of the stored form.
    std::size_t stored_size_() const;

    std::string_view field(Field which) const;

    const char* text_;  // owned when owns_ (allocated with new[])
    bool owns_;
};

using TrackPtr = std::shared_ptr<const Track>;
