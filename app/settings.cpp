// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>

#include "display_clock.h"
#include "file_io.h"
#include "playback_session.h"

namespace {

/// 0 for off; otherwise within the range the setting allows.
int auto_advance_in_range(long long seconds) {
    if (seconds <= 0) return 0;
    return static_cast<int>(std::clamp<long long>(seconds,
                                                  PlaybackSession::MIN_AUTO_ADVANCE_SECONDS,
                                                  PlaybackSession::MAX_AUTO_ADVANCE_SECONDS));
}

/// Within the range of the "Lyrics delay" setting.
int lyrics_delay_in_range(long long ms) {
    return static_cast<int>(
        std::clamp<long long>(ms, LYRICS_DELAY_MIN.count(), LYRICS_DELAY_MAX.count()));
}

/// The lyrics delay a settings value stands for: far out of range is as good as the nearest
/// end (clamped before any conversion); anything but a number is none.
std::optional<int> read_lyrics_delay(const nlohmann::ordered_json& value) {
    if (value.is_number_unsigned()) {
        return lyrics_delay_in_range(static_cast<long long>(
            std::min<unsigned long long>(value.get<unsigned long long>(), 100000)));
    }
    if (value.is_number_integer()) return lyrics_delay_in_range(value.get<long long>());
    if (value.is_number_float()) {
        return lyrics_delay_in_range(std::llround(std::clamp(value.get<double>(), -1e5, 1e5)));
    }
    return std::nullopt;
}

/// The folder list of a settings object; anything but a list of texts is refused whole
/// rather than half taken.
std::vector<std::string> read_folders(const nlohmann::ordered_json& document) {
    const auto folders = document.find(Settings::FOLDERS_KEY);
    if (folders == document.end()) return {};
    if (!folders->is_array()) throw std::runtime_error("'folders' is not a list");
    std::vector<std::string> list;
    for (const auto& folder : *folders) {
        if (!folder.is_string())
            throw std::runtime_error("'folders' holds something other than text");
        list.push_back(folder.get<std::string>());
    }
    return list;
}

const char* queue_order_name(QueueOrder order) {
    return order == QueueOrder::rotation ? "rotation" : "fifo";
}

}  // namespace

std::vector<std::string> folders_from_settings_text(const std::string& text) {
    const auto document = nlohmann::ordered_json::parse(text);
    if (!document.is_object())
        throw std::runtime_error("the settings file does not hold an object");
    return read_folders(document);
}

std::string settings_text(const std::vector<std::string>& folders) {
    nlohmann::ordered_json document;
    document[Settings::FOLDERS_KEY] = folders;
    return document.dump(2, ' ', true);
}

std::vector<std::string> Settings::load_settings() {
    document_ = nlohmann::ordered_json::object();
    auto_advance_seconds_.reset();
    queue_order_.reset();
    lyrics_delay_ms_.reset();
    std::error_code exists_error;
    if (!std::filesystem::exists(settings_file_, exists_error)) return {};
    std::vector<std::string> folders;
    try {
        auto document = nlohmann::ordered_json::parse(read_whole_file(settings_file_));
        if (!document.is_object())
            throw std::runtime_error("the settings file does not hold an object");
        folders = read_folders(document);
        document_ = std::move(document);
    } catch (const std::exception& error) {
        // The next save writes a new file in its place.
        std::cout << "Error loading settings: " << error.what() << std::endl;
        return {};
    }
    // A setting of its own: a bad value costs the folder list nothing.
    const auto seconds = document_.find(AUTO_ADVANCE_KEY);
    if (seconds != document_.end()) {
        // Far out of range is as good as the nearest end; clamped before any conversion.
        if (seconds->is_number_unsigned()) {
            auto_advance_seconds_ = auto_advance_in_range(static_cast<long long>(
                std::min<unsigned long long>(seconds->get<unsigned long long>(), 1000)));
        } else if (seconds->is_number_integer()) {
            auto_advance_seconds_ = auto_advance_in_range(seconds->get<long long>());
        } else if (seconds->is_number_float()) {
            auto_advance_seconds_ = auto_advance_in_range(
                std::llround(std::clamp(seconds->get<double>(), -1.0, 1000.0)));
        } else {
            std::cout << "Error loading settings: '" << AUTO_ADVANCE_KEY << "' is not a number"
                      << std::endl;
            auto_advance_seconds_ = 0;
        }
    }
    const auto order = document_.find(QUEUE_ORDER_KEY);
    if (order != document_.end()) {
        if (*order == queue_order_name(QueueOrder::rotation)) queue_order_ = QueueOrder::rotation;
        if (*order == queue_order_name(QueueOrder::fifo)) queue_order_ = QueueOrder::fifo;
    }
    const auto delay = document_.find(LYRICS_DELAY_KEY);
    if (delay != document_.end()) {
        lyrics_delay_ms_ = read_lyrics_delay(*delay);
        if (!lyrics_delay_ms_) {
            std::cout << "Error loading settings: '" << LYRICS_DELAY_KEY << "' is not a number"
                      << std::endl;
            lyrics_delay_ms_ = 0;
        }
    }
    return folders;
}

void Settings::set_lyrics_delay_ms(int ms) {
    lyrics_delay_ms_ = lyrics_delay_in_range(ms);
}

void Settings::set_auto_advance_seconds(int seconds) {
    auto_advance_seconds_ = auto_advance_in_range(seconds);
}

void Settings::save_settings(const std::vector<std::string>& folders) const {
    try {
        nlohmann::ordered_json document = document_;
        document[FOLDERS_KEY] = folders;
        if (auto_advance_seconds_) document[AUTO_ADVANCE_KEY] = *auto_advance_seconds_;
        if (queue_order_) document[QUEUE_ORDER_KEY] = queue_order_name(*queue_order_);
        if (lyrics_delay_ms_) document[LYRICS_DELAY_KEY] = *lyrics_delay_ms_;
        write_file_atomically(settings_file_, document.dump(2, ' ', true));
    } catch (const std::exception& error) {
        std::cout << "Error saving settings: " << error.what() << std::endl;
    }
}
