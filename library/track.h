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
/// A library holds up to some 150,000 of them, so a record holds no memory of its own when
/// it is made with others: its texts and its JSON text as the web API sends it lie in its
/// TrackBlock's one buffer, and a text that the JSON text holds verbatim (an ASCII name, the
/// id) is not stored twice. A record made alone owns one buffer laid out the same way.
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

    // The name and the paths are made on request: one that is UTF-8 but needs escapes in
    // the API text (an accented name) is kept only there, escaped; the rest are copied out.

    /// MD5 of fullPath's bytes, 32 lower-case hex digits.
    std::string_view id() const { return field(ID); }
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
    std::string_view type() const { return field(TYPE); }
    /// Bytes at scan time.
    std::int64_t size() const { return size_; }
    /// The song's artist, title and disc as read from the file's name or tags when the
    /// record was made; empty when unknown (a record from an older library file).
    std::string artist() const { return text(ARTIST); }
    std::string title() const { return text(TITLE); }
    std::string disc() const { return text(DISC); }
    /// The record as one line of the web API's JSON: the six keys in order, then "name",
    /// the name shown for the track (display_name of the file name, track_files.h), then
    /// "artist", "title" and "disc"; ", " and ": " between them, non-ASCII escaped, bytes
    /// that are not UTF-8 as \ufffd.
    std::string_view api_json() const { return field(API_JSON); }

  private:
    friend class LibraryBuilder;
    enum Field { ID, FILENAME, PATH, FULL_PATH, TYPE, ARTIST, TITLE, DISC, API_JSON, FIELDS };
    /// Where a text lies in text_.
    struct Span {
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
    };
    using Spans = std::array<Span, FIELDS>;
    /// While a record is written, spans into its raw texts carry this bit; they are moved
    /// behind the JSON texts once the buffer's layout is known.
    static constexpr std::uint32_t RAW = 0x80000000u;
    /// In a span's size: the span is the API text's escaped form of the field (the name or
    /// a path, when UTF-8), undone on request.
    static constexpr std::uint32_t ESCAPED = 0x80000000u;

    /// Bytes of a text other than the API text at most (a path's escaped form is at most
    /// 6 x PATH_MAX of UTF-8 = 24,576); a longer one is refused with std::length_error.
    static constexpr std::uint32_t MAX_TEXT = 0x7FFF;

    /// A record in a buffer owned elsewhere (its block), or by the record when `owns`.
    Track(const char* text, const Spans& spans, std::int64_t size, bool owns);

    /// Appends the record's API text to `json` and those of its texts that `json` does
    /// not hold verbatim to `raw`; the spans of the raw ones are offsets in `raw` marked
    /// with RAW. Throws std::length_error beyond 2 GB.
    static Spans write_record_(std::string& json, std::string& raw, std::string_view id,
                               std::string_view filename, std::string_view path,
                               std::string_view fullPath, std::string_view type, std::int64_t size,
                               SongNames names);

    void pack_(const Spans& spans);
    std::string_view field(Field which) const {
        const std::uint32_t size = which == API_JSON ? api_size_ : sizes_[which] & ~SIZE_ESCAPED;
        return {text_ + offsets_[which], size};
    }
    std::string text(Field which) const;

    static constexpr std::uint16_t SIZE_ESCAPED = 0x8000;  ///< ESCAPED, in sizes_

    // Where the texts lie in text_, packed (56 bytes a record, not 72: a library holds
    // 100,000 of them): every text's offset, the API text's size, the other texts' sizes
    // (at most MAX_TEXT, SIZE_ESCAPED marking an escaped form).
    const char* text_;  // owned when owns_text_ (allocated with new[])
    std::int64_t size_;
    std::uint32_t offsets_[FIELDS];
    std::uint32_t api_size_;
    std::uint16_t sizes_[API_JSON];
    bool owns_text_;
};

using TrackPtr = std::shared_ptr<const Track>;
