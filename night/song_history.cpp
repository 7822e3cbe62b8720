// SPDX-License-Identifier: GPL-3.0-or-later
#include "night/song_history.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "library/file_io.h"
#include "library/json_line.h"
#include "night/singer_name.h"

namespace {

// A spreadsheet takes a cell that starts with one of these for a formula (a tab or a
// carriage return may stand before one), and a singer's name comes from any phone: such a
// field gets a leading ' so that it opens as the text it is.
bool looks_like_formula(std::string_view field) {
    return !field.empty() &&
           std::string_view("=+-@\t\r").find(field.front()) != std::string_view::npos;
}

// RFC 4180 2.6 and 2.7: a field holding a comma, a quote or a line break is quoted, and its
// quotes doubled; the formula guard's ' is the first character inside the quotes.
void append_csv_field(std::string& out, std::string_view field) {
    const std::string_view guard = looks_like_formula(field) ? "'" : "";
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += guard;
        out += field;
        return;
    }
    out += '"';
    out += guard;
    for (const char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void append_all(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error(std::strerror(errno));
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace

std::string iso_local_time(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local);
    std::string out = text;
    if (out.size() >= 5) out.insert(out.size() - 2, ":");  // ISO 8601: +0100 as +01:00
    return out;
}

std::string sung_song_line(const SungSong& song) {
    nlohmann::ordered_json line{{"time", song.time},        {"singer", song.singer},
                                {"trackId", song.track_id}, {"fileName", song.file_name},
                                {"key", song.key},          {"seconds", song.seconds}};
    // Only a song not sung at its own tempo says so: the lines of a night at the usual
    // tempo keep the bytes they always had.
    if (song.tempo != SungSong::OWN_TEMPO) line["tempo"] = song.tempo;
    return dump_json_line(line) + "\n";
}

std::vector<SungSong> read_sung_songs(std::string_view text) {
    std::vector<SungSong> songs;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        try {
            const auto value = nlohmann::json::parse(line);
            songs.push_back(
                {value.at("time").get<std::string>(), value.at("singer").get<std::string>(),
                 value.at("trackId").get<std::string>(), value.at("fileName").get<std::string>(),
                 value.at("key").get<int>(), value.at("seconds").get<long long>(),
                 value.value("tempo", SungSong::OWN_TEMPO)});
        } catch (const nlohmann::json::exception&) {
            // A line torn by a crash, or not one of ours: the others still count.
        }
    }
    return songs;
}

std::string sung_songs_csv(const std::vector<SungSong>& songs) {
    std::string out = "Time,Singer,Track ID,File Name,Key,Seconds Played\r\n";
    for (const auto& song : songs) {
        for (const std::string_view field :
             {std::string_view(song.time), std::string_view(song.singer),
              std::string_view(song.track_id), std::string_view(song.file_name)}) {
            append_csv_field(out, field);
            out += ',';
        }
        out += std::to_string(song.key) + ',' + std::to_string(song.seconds) + "\r\n";
    }
    return out;
}

void SongHistory::add(const SungSong& song) {
    const std::string line = sung_song_line(song);
    std::lock_guard guard(lock_);  // one writer at a time, lines never interleaved
    tonight_.push_back(song);
    // The data folder's files are the owner's alone (0600, less the umask).
    const int fd = ::open(file_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        std::cout << "Error saving history: cannot open " << file_.string() << ": "
                  << std::strerror(errno) << std::endl;
        return;
    }
    try {
        // Once a run: a file an older version made 0644 is narrowed to its owner's (a
        // stricter mode is kept), and a line torn by a crash is ended, so this one starts a
        // line of its own.
        if (!checked_end_) {
            checked_end_ = true;
            struct stat info {};
            if (::fstat(fd, &info) == 0 && (info.st_mode & 0177) != 0) {
                ::fchmod(fd, info.st_mode & 0600);
            }
            char last = '\n';
            const off_t size = ::lseek(fd, 0, SEEK_END);
            if (size > 0 && ::pread(fd, &last, 1, size - 1) == 1 && last != '\n') {
                append_all(fd, "\n");
            }
        }
        append_all(fd, line);
        if (::fsync(fd) != 0) throw std::runtime_error(std::strerror(errno));
    } catch (const std::exception& error) {
        std::cout << "Error saving history: " << error.what() << std::endl;
    }
    ::close(fd);
}

std::vector<SungSong> SongHistory::tonight() const {
    std::lock_guard guard(lock_);
    return std::vector<SungSong>(tonight_.rbegin(), tonight_.rend());
}

std::vector<SungSong> SongHistory::all() const {
    std::error_code error;
    if (!std::filesystem::exists(file_, error)) return {};
    std::lock_guard guard(lock_);
    try {
        return read_sung_songs(read_whole_file(file_));
    } catch (const std::exception& failure) {
        std::cout << "Error loading history: " << failure.what() << std::endl;
        return {};
    }
}

std::optional<int> SongHistory::last_tempo(std::string_view singer,
                                           std::string_view track_id) const {
    const std::string wanted = singer_key(singer);
    const auto songs = all();
    for (auto song = songs.rbegin(); song != songs.rend(); ++song) {
        if (song->track_id == track_id && singer_key(song->singer) == wanted) return song->tempo;
    }
    return std::nullopt;
}

std::optional<int> SongHistory::last_key(std::string_view singer, std::string_view track_id) const {
    const std::string wanted = singer_key(singer);
    const auto songs = all();
    for (auto song = songs.rbegin(); song != songs.rend(); ++song) {
        if (song->track_id == track_id && singer_key(song->singer) == wanted) return song->key;
    }
    return std::nullopt;
}
