// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

/// One library entry. Records are made once by a scan or a load and never changed,
/// so they are shared across threads (queue entries point at them) without locking.
/// A library holds up to some 150,000 of them, so a record holds no memory of its own when
/// it is made with others: its texts and its JSON text as the web API sends it lie in its
/// TrackBlock's one buffer, and a text that the JSON text holds verbatim (an ASCII name, the
/// id) is not stored twice. A record made alone owns one buffer laid out the same way.
class Track {
  public:
    Track(std::string_view id, std::string_view filename, std::string_view path,
          std::string_view fullPath, std::string_view type, std::int64_t size);
    /// The copy owns its texts, whoever owned the original's.
    Track(const Track& other);
    Track(Track&& other) noexcept;
    Track& operator=(const Track&) = delete;
    ~Track();

    /// MD5 of fullPath's bytes, 32 lower-case hex digits.
    std::string_view id() const { return field(ID); }
    /// The file's own name as the file system gives its bytes.
    std::string_view filename() const { return field(FILENAME); }
    /// "/" + folder relative to the music folder ("/." at its top), backslashes turned
    /// into "/".
    std::string_view path() const { return field(PATH); }
    /// Music folder text as stored, then sub-folders and name: the bytes that reach the
    /// file on disk (not always UTF-8). Made on request: a UTF-8 path that needs escapes in
    /// the API text is kept only there.
    std::string fullPath() const;
    /// What the track is: "mp3+g" or "video" for scanned tracks (track_files.h); a library
    /// file may hold others, which are kept but not played.
    std::string_view type() const { return field(TYPE); }
    /// Bytes at scan time.
    std::int64_t size() const { return size_; }
    /// The record as one line of the web API's JSON: the six keys in order, ", " and ": "
    /// between them, non-ASCII escaped, bytes that are not UTF-8 as \ufffd.
    std::string_view api_json() const { return field(API_JSON); }

  private:
    friend class LibraryBuilder;
    enum Field { ID, FILENAME, PATH, FULL_PATH, TYPE, API_JSON, FIELDS };
    /// Where a text lies in text_.
    struct Span {
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
    };
    using Spans = std::array<Span, FIELDS>;
    /// While a record is written, spans into its raw texts carry this bit; they are moved
    /// behind the JSON texts once the buffer's layout is known.
    static constexpr std::uint32_t RAW = 0x80000000u;
    /// In a span's size: the span is the API text's escaped form of the field, undone on
    /// request (the full path of UTF-8 names, which need no second copy of their bytes).
    static constexpr std::uint32_t ESCAPED = 0x80000000u;

    /// A record in a buffer owned elsewhere (its block), or by the record when `owns`.
    Track(const char* text, const Spans& spans, std::int64_t size, bool owns)
        : text_(text), spans_(spans), size_(size), owns_text_(owns) {}

    /// Appends the record's API text to `json` and those of its texts that `json` does
    /// not hold verbatim to `raw`; the spans of the raw ones are offsets in `raw` marked
    /// with RAW. Throws std::length_error beyond 2 GB.
    static Spans write_record_(std::string& json, std::string& raw, std::string_view id,
                               std::string_view filename, std::string_view path,
                               std::string_view fullPath, std::string_view type, std::int64_t size);

    std::string_view field(Field which) const {
        return {text_ + spans_[which].offset, spans_[which].size};
    }

    const char* text_;  // owned when owns_text_ (allocated with new[])
    Spans spans_;
    std::int64_t size_;
    bool owns_text_;
};

using TrackPtr = std::shared_ptr<const Track>;
