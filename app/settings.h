// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "karaoke_queue.h"

/// The settings file: one JSON object. "folders" lists the music folders; "queueOrder" is
/// "fifo" or "rotation". Written in the library file's form (two-space indent, \uXXXX
/// escapes) and replaced atomically; each save changes only its own key and keeps every
/// other key of the file as it stands, so settings that others write survive.
class Settings {
public:
    static constexpr const char* FILE_NAME = "karaoke_settings.json";

    explicit Settings(std::filesystem::path settings_file) : settings_file_(std::move(settings_file)) {}

    /// Reads the folder list. A missing file gives an empty list silently; an unreadable
    /// or invalid one prints "Error loading settings: ..." and gives an empty list.
    std::vector<std::string> load_settings() const;
    /// Writes the folder list; failures print "Error saving settings: ...".
    void save_settings(const std::vector<std::string>& folders) const;
    /// Reads "queueOrder": fifo when the file or the key is missing or the value is not
    /// "rotation". An unreadable or invalid file prints "Error loading settings: ...".
    QueueOrder load_queue_order() const;
    /// Writes "queueOrder"; failures print "Error saving settings: ...".
    void save_queue_order(QueueOrder order) const;

    const std::filesystem::path& settings_file() const { return settings_file_; }

private:
    /// Sets one key in the file, keeping the others; a file that is missing or not a JSON
    /// object is replaced by one holding that key alone.
    template <typename Value>
    void _save_key(const char* key, const Value& value) const;

    std::filesystem::path settings_file_;
};
