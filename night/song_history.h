// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One song sung from the queue, as history.jsonl keeps it.
struct SungSong {
    std::string time;  ///< when it started: ISO 8601 local time with its offset
    std::string singer;
    std::string track_id;
    std::string file_name;
    int key = 0;            ///< in semitones, as it was when the song ended
    long long seconds = 0;  ///< played, whole seconds of real time, pauses left out
    /// The tempo as it was when the song ended, in percent of the song's own.
    int tempo = OWN_TEMPO;

    static constexpr int OWN_TEMPO = 100;
};

/// The text of one history.jsonl line: {"time", "singer", "trackId", "fileName", "key",
/// "seconds"} on one line, ending in "\n", with "tempo" last when it is not OWN_TEMPO (a
/// line without it reads as OWN_TEMPO).
std::string sung_song_line(const SungSong& song);
/// The songs of a history.jsonl text, oldest first; a line that does not read (the torn
/// last line of a crash) is skipped.
std::vector<SungSong> read_sung_songs(std::string_view text);
/// The whole history as CSV (RFC 4180): UTF-8, a header row "Time,Singer,Track ID,File
/// Name,Key,Seconds Played", CRLF line ends, fields with a comma, a quote or a line break
/// quoted with their quotes doubled. A text field that starts with =, +, -, @, a tab or a
/// carriage return starts with a ' (inside the quotes when quoted), so that a spreadsheet
/// shows it as text instead of running it as a formula; Key and Seconds Played are numbers
/// and written as they are (a key of -3 stays a number).
std::string sung_songs_csv(const std::vector<SungSong>& songs);
/// ISO 8601 local time with the offset from UTC, to the second: 2026-12-16T21:05:09+01:00.
std::string iso_local_time(std::chrono::system_clock::time_point when);

/// history.jsonl in the data folder and the songs of the current night (since the program
/// started, or since a crashed session was restored). Any thread: the web server reads
/// tonight's songs while the main thread adds one.
class SongHistory {
  public:
    static constexpr const char* FILE_NAME = "history.jsonl";

    explicit SongHistory(std::filesystem::path file) : file_(std::move(file)) {}

    /// Appends the song to the file (O_APPEND, then fsync) and to tonight's songs; the
    /// first one of a run ends a line a crash left torn and narrows the file to mode 0600
    /// (a new file is made 0600; a stricter mode is kept). A file that cannot be written
    /// prints "Error saving history: ..." and keeps it for tonight.
    void add(const SungSong& song);
    /// Tonight's songs, newest first.
    std::vector<SungSong> tonight() const;
    /// Every song of the file, oldest first (a torn line skipped); none when it is missing.
    std::vector<SungSong> all() const;
    /// The key the singer (by singer_key) last sang the track at, over the whole history;
    /// none when they never sang it.
    std::optional<int> last_key(std::string_view singer, std::string_view track_id) const;
    /// The tempo the singer last sang the track at, as last_key.
    std::optional<int> last_tempo(std::string_view singer, std::string_view track_id) const;

    const std::filesystem::path& file() const { return file_; }

  private:
    const std::filesystem::path file_;
    mutable std::mutex lock_;
    std::vector<SungSong> tonight_;  // guarded by lock_; oldest first
    bool checked_end_ = false;       // guarded by lock_; the file's last byte was looked at
};
