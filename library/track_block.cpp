// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/track_block.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "library/track_files.h"

// Packs records into shared blocks and joins their JSON texts on request. A builder gathers the
// texts of up to RECORDS records in one growing string, then seals them into a block with a buffer
// of exactly their size. Pointers and string views handed out point into the blocks, so views are
// valid only while their block lives.
std::vector<TrackPtr> LibraryContent::tracks() const {
    std::vector<TrackPtr> all;
    all.reserve(size);
    for (const auto& block : blocks) {
        // The pointer aims at one record but counts references on its block, so no per-record
        // control block is allocated.
        for (std::size_t i = 0; i < block->size(); ++i) all.emplace_back(block, &(*block)[i]);
    }
    return all;
}

std::string_view TrackBlock::api_json() const {
    std::call_once(api_json_made_, [this] {
        std::string json;
        for (const Track& track : tracks_) {
            if (!json.empty()) json += ", ";
            track.append_api_json(json);
        }
        json.shrink_to_fit();
        api_json_ = std::move(json);
    });
    return api_json_;
}

std::vector<std::string_view> LibraryContent::api_json_pieces() const {
    std::vector<std::string_view> pieces;
    pieces.reserve(2 * blocks.size() + 2);
    pieces.emplace_back("[");
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (i) pieces.emplace_back(", ");
        pieces.push_back(blocks[i]->api_json());
    }
    pieces.emplace_back("]");
    return pieces;
}

LibraryBuilder::LibraryBuilder() {
    pending_.reserve(TrackBlock::RECORDS);
}

void LibraryBuilder::add(std::string_view id, std::string_view filename, std::string_view path,
                         std::string_view fullPath, std::string_view type, std::int64_t size,
                         SongNames names) {
    // An offset is kept rather than a pointer, because text_ may move as it grows; seal_() turns
    // it into an address once the buffer is final.
    pending_.push_back(text_.size());
    Track::write_record_(text_, id, filename, path, fullPath, type, size, names);
    // A search looks at the shown name while the title is unknown.
    songs_.add(names.artist, names.title.empty() ? display_name(filename) : names.title);
    ++content_.size;
    // LibraryContent::track() divides by RECORDS, so a block is sealed early only by finish():
    // record 2050 is entry 2 of block 2.
    if (pending_.size() == TrackBlock::RECORDS) seal_();
}

void LibraryBuilder::seal_() {
    if (pending_.empty()) return;
    auto block = std::make_shared<TrackBlock>();
    block->text_ = std::make_unique_for_overwrite<char[]>(text_.size());
    char* const text = block->text_.get();
    std::memcpy(text, text_.data(), text_.size());
    block->tracks_.reserve(pending_.size());
    for (const std::size_t start : pending_) block->tracks_.push_back(Track(text + start, false));
    content_.blocks.push_back(std::move(block));
    text_.clear();
    pending_.clear();
}

LibraryContent LibraryBuilder::finish() {
    seal_();
    content_.songs = songs_.finish();
    LibraryContent content = std::move(content_);
    // Moving leaves the old count in size, so the reset is what makes the next list start at zero.
    content_ = {};
    return content;
}
