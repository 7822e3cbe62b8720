// SPDX-License-Identifier: GPL-3.0-or-later
#include "track.h"

#include <cstring>
#include <stdexcept>

#include "json_line.h"

Track::Track(const Track& other) : ends_(other.ends_), size_(other.size_) {
    text_ = std::make_unique_for_overwrite<char[]>(ends_[FIELDS - 1]);
    std::memcpy(text_.get(), other.text_.get(), ends_[FIELDS - 1]);
}

Track::Track(std::string_view id, std::string_view filename, std::string_view path,
             std::string_view fullPath, std::string_view type, std::int64_t size)
    : size_(size) {
    std::string json;
    json.reserve(96 +
                 2 * (id.size() + filename.size() + path.size() + fullPath.size() + type.size()));
    json += "{\"id\": ";
    append_json_string(json, id);
    json += ", \"filename\": ";
    append_json_string(json, filename);
    json += ", \"path\": ";
    append_json_string(json, path);
    json += ", \"fullPath\": ";
    append_json_string(json, fullPath);
    json += ", \"type\": ";
    append_json_string(json, type);
    json += ", \"size\": ";
    json += std::to_string(size);
    json += '}';

    const std::string_view parts[FIELDS] = {id, filename, path, fullPath, type, json};
    std::size_t total = 0;
    for (const auto part : parts) total += part.size();
    if (total > UINT32_MAX) throw std::length_error("track record too long");
    text_ = std::make_unique_for_overwrite<char[]>(total);
    std::uint32_t at = 0;
    for (int i = 0; i < FIELDS; ++i) {
        std::memcpy(text_.get() + at, parts[i].data(), parts[i].size());
        at += static_cast<std::uint32_t>(parts[i].size());
        ends_[i] = at;
    }
}
