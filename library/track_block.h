// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "library/track.h"

/// Up to RECORDS records made together, in three allocations whatever their number: the
/// block, its records, and one buffer holding the records' API texts back to back joined
/// by ", " (so a run of GET /api/tracks' body lies ready in one piece), then the texts that
/// the API texts do not hold verbatim. Never changed once made; a record's TrackPtr shares
/// the ownership of its whole block.
class TrackBlock {
  public:
    static constexpr std::size_t RECORDS = 1024;

    std::size_t size() const { return tracks_.size(); }
    const Track& operator[](std::size_t i) const { return tracks_[i]; }
    /// The records' API texts in order, joined by ", ".
    std::string_view api_json() const { return api_json_; }

  private:
    friend class LibraryBuilder;

    std::unique_ptr<char[]> text_;
    std::vector<Track> tracks_;  // point into text_
    std::string_view api_json_;  // the start of text_
};

/// A list of records ready to be published in one step: the blocks holding them, and every
/// file name lower-cased back to back in list order (lower_ends[i] is where record i's name
/// ends), which is what a search runs over.
struct LibraryContent {
    std::vector<std::shared_ptr<const TrackBlock>> blocks;  // each holds RECORDS but the last
    std::size_t size = 0;
    std::string lower_names;
    std::vector<std::uint32_t> lower_ends;

    /// Record i (below size), sharing its block's ownership.
    TrackPtr track(std::size_t i) const {
        const auto& block = blocks[i / TrackBlock::RECORDS];
        return TrackPtr(block, &(*block)[i % TrackBlock::RECORDS]);
    }
    /// Every record, in order.
    std::vector<TrackPtr> tracks() const;
    /// The list as GET /api/tracks sends it, in pieces that point into the blocks (and into
    /// static text): "[", each block's API texts with ", " between blocks, "]".
    std::vector<std::string_view> api_json_pieces() const;
};

/// Makes records into blocks, in the order they are added, with their lower-cased names.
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
    // The block being filled: its API texts joined by ", ", its raw texts, and per record
    // its place in them.
    std::string json_;
    std::string raw_;
    std::vector<Track::Place> pending_;
};
