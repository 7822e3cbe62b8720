// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// The folder list that a settings file's text holds: the texts of its "folders" list, or
/// none when it has no such key. Throws (nlohmann's errors or std::runtime_error) when the
/// text is not JSON holding an object, or "folders" is not a list of texts.
std::vector<std::string> folders_from_settings_text(const std::string& text);
/// The settings file's text for a folder list: {"folders": [...]} indented by two spaces,
/// every non-ASCII character escaped as \uXXXX. Throws when a folder is not UTF-8.
std::string settings_text(const std::vector<std::string>& folders);

/// The settings file: one JSON object whose only key, "folders", lists the music folders.
/// Written in the library file's form (two-space indent, \uXXXX escapes) and replaced
/// atomically.
class Settings {
public:
    static constexpr const char* FILE_NAME = "karaoke_settings.json";

    explicit Settings(std::filesystem::path settings_file) : settings_file_(std::move(settings_file)) {}

    /// Reads the folder list. A missing file gives an empty list silently; an unreadable
    /// or invalid one prints "Error loading settings: ..." and gives an empty list.
    std::vector<std::string> load_settings() const;
    /// Writes the folder list; failures print "Error saving settings: ...".
    void save_settings(const std::vector<std::string>& folders) const;

    const std::filesystem::path& settings_file() const { return settings_file_; }

private:
    std::filesystem::path settings_file_;
};
