// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

/// One library entry. Records are made once by a scan or a load and never changed,
/// so they are shared across threads (queue entries point at them) without locking.
/// A library holds up to some 150,000 of them, so a record keeps its texts back to back in
/// one block, beside the record's JSON text as the web API sends it, made once here.
class Track {
  public:
    Track(std::string_view id, std::string_view filename, std::string_view path,
          std::string_view fullPath, std::string_view type, std::int64_t size);
    Track(const Track& other);
    Track(Track&&) = default;
    Track& operator=(const Track&) = delete;

    /// MD5 of fullPath's bytes, 32 lower-case hex digits.
    std::string_view id() const { return field(ID); }
    /// The file's own name as the file system gives its bytes.
    std::string_view filename() const { return field(FILENAME); }
    /// "/" + folder relative to the music folder ("/." at its top), backslashes turned
    /// into "/".
    std::string_view path() const { return field(PATH); }
    /// Music folder text as stored, then sub-folders and name: the bytes that reach the
    /// file on disk (not always UTF-8).
    std::string_view fullPath() const { return field(FULL_PATH); }
    /// Always "mp3+g" for scanned tracks.
    std::string_view type() const { return field(TYPE); }
    /// Bytes at scan time.
    std::int64_t size() const { return size_; }
    /// The record as one line of the web API's JSON: the six keys in order, ", " and ": "
    /// between them, non-ASCII escaped, bytes that are not UTF-8 as \ufffd.
    std::string_view api_json() const { return field(API_JSON); }

  private:
    enum Field { ID, FILENAME, PATH, FULL_PATH, TYPE, API_JSON, FIELDS };
    std::string_view field(Field which) const {
        const std::uint32_t begin = which == ID ? 0 : ends_[which - 1];
        return {text_.get() + begin, ends_[which] - begin};
    }

    std::unique_ptr<char[]> text_;            // the fields back to back
    std::array<std::uint32_t, FIELDS> ends_;  // where each field ends in text_
    std::int64_t size_;
};

using TrackPtr = std::shared_ptr<const Track>;
