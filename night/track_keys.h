// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "library/tempo_range.h"

/// A track's own key and tempo: what the operator set for a disc recorded off-key or
/// at an awkward speed, applied whenever the track starts.
struct TrackKey {
    int key = 0;                      ///< semitones from the recording, -6..6
    int tempo = tempo_range::NORMAL;  ///< percent of the recording's tempo, on tempo_range

    /// The recording as it is: nothing to keep.
    bool is_original() const { return key == 0 && tempo == tempo_range::NORMAL; }
    bool operator==(const TrackKey&) const = default;
};

/// Whether `key` is a key a track may keep (song_request::KEY_MIN..KEY_MAX), and `tempo` a
/// tempo (on tempo_range and its steps).
bool valid_track_key(int key);
bool valid_track_tempo(int tempo);

/// track_keys.json in the data folder: each track's own key and tempo, by the track's id
/// (Track::id, the MD5 of its full path: what the history keeps to know a track again).
///
/// The file is JSON: {"version": 1, "tracks": {"<track id>": {"key": N, "tempo": N}, ...}}.
/// Only tracks away from the original are kept: setting 0 and 100 removes the entry. A
/// value that is not a whole number in range is ignored (the track plays at the original
/// there) and left in the file as it was; members the program does not know, at the top
/// or in an entry, are kept on save. A file that cannot be read is set aside as
/// "track_keys.json.unreadable" and reported, so the next save does not replace what a
/// person may still want; the program starts with no track keys then.
///
/// Any thread: the web server's operator call sets while the main thread starts songs.
class TrackKeys {
  public:
    static constexpr const char* FILE_NAME = "track_keys.json";

    /// Keeps the entries in `file`; load() reads them.
    explicit TrackKeys(std::filesystem::path file) : file_(std::move(file)) {}

    /// Reads the file; a missing one holds no entries. Returns the problem with a file
    /// that cannot be read (also printed as "Error loading track keys: ..."), empty when
    /// it read, or was missing.
    std::string load();
    /// The track's own key and tempo; the original when none is kept.
    TrackKey get(std::string_view track_id) const;
    /// Keeps `value` for the track (removes its entry at the original) and saves the file
    /// atomically. `value` must be valid (valid_track_key, valid_track_tempo). Returns
    /// false, printing "Error saving track keys: ...", when the file could not be written;
    /// the value is kept for this run all the same.
    bool set(std::string_view track_id, TrackKey value);

    const std::filesystem::path& file() const { return file_; }

  private:
    const std::filesystem::path file_;
    std::mutex save_lock_;  ///< held by set() from making its document to writing it
    mutable std::mutex lock_;
    /// The whole file as read and changed since, unknown members included.
    nlohmann::ordered_json document_ = nlohmann::ordered_json::object();  // guarded by lock_
};
