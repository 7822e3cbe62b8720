// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/track_block.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "library/text.h"

std::vector<TrackPtr> LibraryContent::tracks() const {
    std::vector<TrackPtr> all;
    all.reserve(size);
    for (const auto& block : blocks) {
        for (std::size_t i = 0; i < block->size(); ++i) all.emplace_back(block, &(*block)[i]);
    }
    return all;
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
    if (!pending_.empty()) json_ += ", ";
    const Track::Place place =
        Track::write_record_(json_, raw_, id, filename, path, fullPath, type, size, names);
    pending_.push_back(place);
    append_lower_utf8(content_.lower_names, filename);
    if (content_.lower_names.size() > UINT32_MAX) throw std::length_error("track names too long");
    content_.lower_ends.push_back(static_cast<std::uint32_t>(content_.lower_names.size()));
    ++content_.size;
    if (pending_.size() == TrackBlock::RECORDS) seal_();
}

void LibraryBuilder::seal_() {
    if (pending_.empty()) return;
    auto block = std::make_shared<TrackBlock>();
    block->text_ = std::make_unique_for_overwrite<char[]>(json_.size() + raw_.size());
    char* const text = block->text_.get();
    std::memcpy(text, json_.data(), json_.size());
    std::memcpy(text + json_.size(), raw_.data(), raw_.size());
    block->api_json_ = {text, json_.size()};
    block->tracks_.reserve(pending_.size());
    for (const auto& place : pending_) {
        const std::size_t raw_offset =
            place.raw == Track::NO_RAW ? 0 : json_.size() - place.json + place.raw;
        if (raw_offset >= Track::OWNS) throw std::length_error("track records too long");
        block->tracks_.push_back(Track(text + place.json,
                                       static_cast<std::uint32_t>(place.json_size),
                                       static_cast<std::uint32_t>(raw_offset), false));
    }
    content_.blocks.push_back(std::move(block));
    json_.clear();
    raw_.clear();
    pending_.clear();
}

LibraryContent LibraryBuilder::finish() {
    seal_();
    LibraryContent content = std::move(content_);
    content_ = {};
    return content;
}
