// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings.h"

#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "file_io.h"

std::vector<std::string> folders_from_settings_text(const std::string& text) {
    const auto document = nlohmann::ordered_json::parse(text);
    if (!document.is_object()) throw std::runtime_error("the settings file does not hold an object");
    const auto folders = document.find("folders");
    if (folders == document.end()) return {};
    // Anything but a list of texts is refused whole rather than half taken.
    if (!folders->is_array()) throw std::runtime_error("'folders' is not a list");
    std::vector<std::string> list;
    for (const auto& folder : *folders) {
        if (!folder.is_string()) throw std::runtime_error("'folders' holds something other than text");
        list.push_back(folder.get<std::string>());
    }
    return list;
}

std::string settings_text(const std::vector<std::string>& folders) {
    nlohmann::ordered_json document;
    document["folders"] = folders;
    return document.dump(2, ' ', true);
}

std::vector<std::string> Settings::load_settings() const {
    std::error_code exists_error;
    if (!std::filesystem::exists(settings_file_, exists_error)) return {};
    try {
        return folders_from_settings_text(read_whole_file(settings_file_));
    } catch (const std::exception& error) {
        std::cout << "Error loading settings: " << error.what() << std::endl;
        return {};
    }
}

void Settings::save_settings(const std::vector<std::string>& folders) const {
    try {
        write_file_atomically(settings_file_, settings_text(folders));
    } catch (const std::exception& error) {
        std::cout << "Error saving settings: " << error.what() << std::endl;
    }
}
