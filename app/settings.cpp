// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings.h"

#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "file_io.h"

std::vector<std::string> Settings::load_settings() const {
    std::error_code exists_error;
    if (!std::filesystem::exists(settings_file_, exists_error)) return {};
    try {
        const auto document = nlohmann::ordered_json::parse(read_whole_file(settings_file_));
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
    } catch (const std::exception& error) {
        std::cout << "Error loading settings: " << error.what() << std::endl;
        return {};
    }
}

void Settings::save_settings(const std::vector<std::string>& folders) const {
    _save_key("folders", folders);
}

namespace {
constexpr const char* QUEUE_ORDER_KEY = "queueOrder";
constexpr const char* FIFO = "fifo";
constexpr const char* ROTATION = "rotation";
}  // namespace

QueueOrder Settings::load_queue_order() const {
    std::error_code exists_error;
    if (!std::filesystem::exists(settings_file_, exists_error)) return QueueOrder::fifo;
    try {
        const auto document = nlohmann::ordered_json::parse(read_whole_file(settings_file_));
        if (!document.is_object())
            throw std::runtime_error("the settings file does not hold an object");
        const auto order = document.find(QUEUE_ORDER_KEY);
        // Anything but "rotation" (a value a later version may write, say) is the default.
        return order != document.end() && *order == ROTATION ? QueueOrder::rotation
                                                             : QueueOrder::fifo;
    } catch (const std::exception& error) {
        std::cout << "Error loading settings: " << error.what() << std::endl;
        return QueueOrder::fifo;
    }
}

void Settings::save_queue_order(QueueOrder order) const {
    _save_key(QUEUE_ORDER_KEY, order == QueueOrder::rotation ? ROTATION : FIFO);
}

template <typename Value>
void Settings::_save_key(const char* key, const Value& value) const {
    try {
        nlohmann::ordered_json document = nlohmann::ordered_json::object();
        std::error_code exists_error;
        if (std::filesystem::exists(settings_file_, exists_error)) {
            try {
                auto stored = nlohmann::ordered_json::parse(read_whole_file(settings_file_));
                if (stored.is_object()) document = std::move(stored);
            } catch (const std::exception&) {
                // Unreadable or not JSON: replaced, as loading already reported.
            }
        }
        document[key] = value;
        write_file_atomically(settings_file_, document.dump(2, ' ', true));
    } catch (const std::exception& error) {
        std::cout << "Error saving settings: " << error.what() << std::endl;
    }
}
