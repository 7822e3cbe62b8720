// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "karaoke_queue.h"

/// The folder list that a settings file's text holds: the texts of its "folders" list, or
/// none when it has no such key. Throws (nlohmann's errors or std::runtime_error) when the
/// text is not JSON holding an object, or "folders" is not a list of texts.
std::vector<std::string> folders_from_settings_text(const std::string& text);
/// The settings file's text for a folder list alone: {"folders": [...]} indented by two
/// spaces, every non-ASCII character escaped as \uXXXX. Throws when a folder is not UTF-8.
std::string settings_text(const std::vector<std::string>& folders);

/// The settings file: one JSON object. "folders" lists the music folders;
/// "autoAdvanceSeconds" is N of "Start the next song by itself after N seconds" (0 or
/// absent: off); "queueOrder" is "fifo" or "rotation" (absent: fifo); "lyricsDelayMs" the
/// "Lyrics delay" in milliseconds (absent: 0). Keys this version does not know are kept as
/// they were read, in their place, when the file is written again. Written in the library
/// file's form (two-space indent, \uXXXX escapes) and replaced atomically.
class Settings {
  public:
    static constexpr const char* FILE_NAME = "karaoke_settings.json";
    static constexpr const char* FOLDERS_KEY = "folders";
    static constexpr const char* AUTO_ADVANCE_KEY = "autoAdvanceSeconds";
    static constexpr const char* QUEUE_ORDER_KEY = "queueOrder";
    static constexpr const char* LYRICS_DELAY_KEY = "lyricsDelayMs";

    explicit Settings(std::filesystem::path settings_file)
        : settings_file_(std::move(settings_file)) {}

    /// Reads the file and returns the folder list. A missing file gives an empty list
    /// silently; an unreadable or invalid one prints "Error loading settings: ..." and
    /// gives an empty list. The other settings are read along (see auto_advance_seconds and
    /// queue_order).
    std::vector<std::string> load_settings();
    /// Writes the folder list with the other settings and the keys kept from the file;
    /// failures print "Error saving settings: ...".
    void save_settings(const std::vector<std::string>& folders) const;

    /// As last read or set: 0 (off), or seconds from 5 to 60. A value out of that range
    /// in the file is brought into it; one that is not a whole number means off.
    int auto_advance_seconds() const { return auto_advance_seconds_.value_or(0); }
    /// Taken into the next save. Written only once it has been set or read: a file saved
    /// by a program that never touched it looks as it did before the setting existed.
    void set_auto_advance_seconds(int seconds);

    /// As last read or set: fifo unless the file says "rotation". Any other value (one a
    /// later version may write, say) counts as fifo and stays in the file as it is until an
    /// order is set.
    QueueOrder queue_order() const { return queue_order_.value_or(QueueOrder::fifo); }
    /// Taken into the next save; written only once it has been set or read, as above.
    void set_queue_order(QueueOrder order) { queue_order_ = order; }
    /// As last read or set: milliseconds from -500 to 1000, 0 when absent. A value out of
    /// that range in the file is brought into it; one that is not a number means 0.
    int lyrics_delay_ms() const { return lyrics_delay_ms_.value_or(0); }
    /// Taken into the next save; written only once it has been set or read, as above.
    void set_lyrics_delay_ms(int ms);

    const std::filesystem::path& settings_file() const { return settings_file_; }

  private:
    std::filesystem::path settings_file_;
    nlohmann::ordered_json document_ = nlohmann::ordered_json::object();  ///< as last read
    std::optional<int> auto_advance_seconds_;
    std::optional<QueueOrder> queue_order_;
    std::optional<int> lyrics_delay_ms_;
};
