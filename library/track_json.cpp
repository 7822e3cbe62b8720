// SPDX-License-Identifier: GPL-3.0-or-later
#include "track_json.h"

#include <stdexcept>

nlohmann::ordered_json track_to_json(const Track& track) {
    nlohmann::ordered_json value;
    value["id"] = track.id;
    value["filename"] = track.filename;
    value["path"] = track.path;
    value["fullPath"] = track.fullPath;
    value["type"] = track.type;
    value["size"] = track.size;
    return value;
}

namespace {
const std::string& string_field(const nlohmann::ordered_json& value, const char* key) {
    const auto it = value.find(key);
    if (it == value.end() || !it->is_string()) {
        throw std::runtime_error(std::string("track record without text field '") + key + "'");
    }
    return it->get_ref<const std::string&>();
}
}  // namespace

Track track_from_json(const nlohmann::ordered_json& value) {
    if (!value.is_object()) throw std::runtime_error("track record is not an object");
    Track track;
    track.id = string_field(value, "id");
    track.filename = string_field(value, "filename");
    track.path = string_field(value, "path");
    track.fullPath = string_field(value, "fullPath");
    track.type = string_field(value, "type");
    const auto size = value.find("size");
    if (size == value.end() || !size->is_number_integer()) {
        throw std::runtime_error("track record without integer field 'size'");
    }
    track.size = size->get<std::int64_t>();
    return track;
}
