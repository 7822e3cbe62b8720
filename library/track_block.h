// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "library/song_index.h"
#include "library/track.h"

/// Up to RECORDS records made together, in three allocations whatever their number: the
/// block, its records, and one buffer holding the records' texts back to back. The
/// records' API texts joined by ", " (a run of GET /api/tracks' body in one piece) are made
/// on the first request and then kept with the block: a library of 100,000 records holds
/// some 25 MB of texts, their API texts some 40 MB more, and most nights nobody asks for
/// the whole list. Never changed once made but for that; a record's TrackPtr shares the
/// ownership of its whole block.
class TrackBlock {
  public:
    static constexpr std::size_t RECORDS = 1024;

    std::size_t size() const { return tracks_.size(); }
    const Track& operator[](std::size_t i) const { return tracks_[i]; }
    /// The records' API texts in order, joined by ", ". Safe to call from any thread.
    std::string_view api_json() const;

  private:
    friend class LibraryBuilder;

    std::unique_ptr<char[]> text_;
    std::vector<Track> tracks_;  // point into text_
    mutable std::once_flag api_json_made_;
    mutable std::string api_json_;
};

/// A list of records ready to be published in one step: the blocks holding them, and the
/// index a search runs over (record i of the index is record i of the list).
struct LibraryContent {
    std::vector<std::shared_ptr<const TrackBlock>> blocks;  // each holds RECORDS but the last
    std::size_t size = 0;
    SongIndex songs;

    /// Record i (below size), sharing its block's ownership.
    TrackPtr track(std::size_t i) const {
        const auto& block = blocks[i / TrackBlock::RECORDS];
        return TrackPtr(block, &(*block)[i % TrackBlock::RECORDS]);
    }
    /// Every record, in order.
    std::vector<TrackPtr> tracks() const;
    /// The list as GET /api/tracks sends it, in pieces that point into the blocks (and into
    /// static text): "[", each block's API texts with ", " between blocks, "]". Makes the
    /// blocks' API texts that were not made yet.
    std::vector<std::string_view> api_json_pieces() const;
};

/// Makes records into blocks, in the order they are added, and indexes their song names.
/// Used by one thread at a time.
class LibraryBuilder {
  public:
    LibraryBuilder();
    void add(std::string_view id, std::string_view filename, std::string_view path,
             std::string_view fullPath, std::string_view type, std::int64_t size,
             SongNames names = {});
    void add(const Track& track) {
        add(track.id(), track.filename(), track.path(), track.fullPath(), track.type(),
            track.size(), {track.artist(), track.title(), track.disc()});
    }
    std::size_t size() const { return content_.size; }
    /// Everything added; the builder starts afresh afterwards.
    LibraryContent finish();

  private:
    /// Makes the block being filled.
    void seal_();

    LibraryContent content_;
    SongIndexBuilder songs_;
    // The block being filled: its records' texts, and where each record's start.
    std::string text_;
    std::vector<std::size_t> pending_;
};
