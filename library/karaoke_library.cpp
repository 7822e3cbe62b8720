// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/karaoke_library.h"

#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>

#include <simdjson.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <iostream>
#include <memory>
#include <utility>

#include "library/file_io.h"
#include "library/search_words.h"
#include "library/text.h"
#include "library/track_files.h"
#include "library/track_json.h"

namespace {

// Joins with one "/" and no second one after a text that already ends in "/".
std::string join(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

std::size_t simdjson_padding() {
    return simdjson::SIMDJSON_PADDING;
}

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

}  // namespace

bool lies_below(std::string_view full_path, std::string_view folder) {
    if (folder.empty() || !full_path.starts_with(folder)) return false;
    return folder.back() == '/' ||
           (full_path.size() > folder.size() && full_path[folder.size()] == '/');
}

KaraokeLibrary::KaraokeLibrary(const std::filesystem::path& app_dir, const std::string& file_name,
                               Loading loading)
    : json_file_(app_dir / file_name) {
    publish_({});
    if (loading == Loading::now) load();
}

void KaraokeLibrary::load() {
    std::error_code exists_error;
    if (std::filesystem::exists(json_file_, exists_error)) {
        LibraryContent content;
        try {
            const MappedFile file(json_file_, simdjson_padding());
            content = library_content_from_padded_text(file.text());
        } catch (const std::exception& error) {
            std::cout << "Error loading library: " << error.what() << std::endl;
            content = {};
        }
        publish_(std::move(content));
        // What the load used for a while (the parser's tape, the builder's scratch) was
        // freed into this thread's heap, which glibc keeps unless asked.
        ::malloc_trim(0);
    }
    {
        std::lock_guard guard(lock_);
        loaded_ = true;
    }
    loaded_changed_.notify_all();
}

bool KaraokeLibrary::loaded() const {
    std::lock_guard guard(lock_);
    return loaded_;
}

bool KaraokeLibrary::wait_loaded_(ScanMonitor* monitor) const {
    std::unique_lock guard(lock_);
    // A cancelled scan sets no condition: look again now and then.
    while (!loaded_) {
        if (monitor && monitor->cancelled()) return false;
        loaded_changed_.wait_for(guard, std::chrono::milliseconds(20));
    }
    return true;
}

bool KaraokeLibrary::save() {
    try {
        write_file_atomically(json_file_, library_file_text(tracks()));
        return true;
    } catch (const std::exception& error) {
        std::cout << "Error saving library: " << error.what() << std::endl;
        return false;
    }
}

ScanOutcome KaraokeLibrary::scan_folders(const std::vector<std::string>& folders,
                                         ScanMonitor* monitor, const NamePatterns& patterns) {
    // The new list is built aside: readers keep the old one until the file holds the new
    // one, and a scan that fails or stops leaves both the list and the file as they were.
    ScanOutcome outcome;
    std::lock_guard rebuilding(rebuild_lock_);
    if (!wait_loaded_(monitor)) {
        outcome.cancelled = true;
        return outcome;
    }
    RecordMaker found;
    for (const auto& folder : folders) {
        struct stat info {};
        if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) continue;
        const auto pattern = patterns.find(folder);
        if (!_scan_folder(folder, pattern == patterns.end() ? nullptr : &pattern->second, found,
                          outcome.skipped, monitor)) {
            outcome.cancelled = true;
            return outcome;
        }
    }
    LibraryContent content;
    std::string file_text;
    found.finish(content, file_text);
    write_and_publish_(std::move(content), file_text);
    return outcome;
}

void KaraokeLibrary::reread_names(const std::string& folder, const NamePattern& pattern) {
    std::lock_guard rebuilding(rebuild_lock_);
    wait_loaded_(nullptr);
    const auto list = published_list_();
    LibraryBuilder records;
    LibraryFileText file_text;
    for (const auto& track : list->content.tracks()) {
        const std::string full_path = track->fullPath();
        if (!lies_below(full_path, folder)) {
            records.add(*track);
            file_text.add(*track);
            continue;
        }
        const std::string filename = track->filename();
        const std::string path = track->path();
        const TrackNames names = read_names(pattern, full_path, filename, path);
        records.add(track->id(), filename, path, full_path, track->type(), track->size(),
                    names.views());
        file_text.add(track->id(), filename, path, full_path, track->type(), track->size(),
                      names.views());
    }
    write_and_publish_(records.finish(), file_text.finish());
}

void KaraokeLibrary::write_and_publish_(LibraryContent content, const std::string& file_text) {
    try {
        write_file_atomically(json_file_, file_text);
    } catch (const std::exception& error) {
        std::cout << "Error saving library: " << error.what() << std::endl;
        throw ScanError(std::string("cannot write the library file: ") + error.what());
    }
    publish_(std::move(content));
}

namespace {
void skip(std::vector<SkippedEntry>& skipped, const std::string& path) {
    skipped.push_back({path, std::strerror(errno)});
    std::cout << "Skipped, could not read '" << path << "': " << skipped.back().reason << std::endl;
}
}  // namespace

bool KaraokeLibrary::_scan_folder(const std::string& folder, const NamePattern* pattern,
                                  RecordMaker& found, std::vector<SkippedEntry>& skipped,
                                  ScanMonitor* monitor) const {
    // Depth-first, top-down: a folder's own files in listing order, then each sub-folder's
    // tree in turn. `relative` is the folder below the music folder ("." at its top).
    struct Pending {
        std::string full;
        std::string relative;
    };
    std::vector<Pending> stack{{folder, "."}};
    while (!stack.empty()) {
        Pending current = std::move(stack.back());
        stack.pop_back();
        if (monitor) monitor->enter_folder(current.full);
        std::unique_ptr<DIR, DirCloser> dir(::opendir(current.full.c_str()));
        if (!dir) {
            skip(skipped, current.full);
            continue;
        }
        const int dir_fd = ::dirfd(dir.get());
        std::vector<Pending> subfolders;
        while (const dirent* entry = ::readdir(dir.get())) {
            if (monitor && monitor->cancelled()) return false;
            const char* name = entry->d_name;
            if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
            bool is_dir = entry->d_type == DT_DIR;
            bool is_file = entry->d_type == DT_REG;
            if (entry->d_type == DT_UNKNOWN) {
                struct stat info {};
                if (::fstatat(dir_fd, name, &info, AT_SYMLINK_NOFOLLOW) == 0) {
                    is_dir = S_ISDIR(info.st_mode);
                    is_file = !is_dir;
                }
            } else if (entry->d_type != DT_DIR) {
                is_file = true;  // links to folders are not followed; they are no tracks either
            }
            const bool is_track = is_file && is_track_file(name);
            if (monitor && !is_dir) monitor->count_entry(is_track);
            if (is_dir) {
                subfolders.push_back(
                    {join(current.full, name),
                     current.relative == "." ? std::string(name) : current.relative + "/" + name});
                continue;
            }
            if (!is_track) continue;
            struct stat info {};
            const std::string full_path = join(current.full, name);
            if (::fstatat(dir_fd, name, &info, 0) != 0) {
                skip(skipped, full_path);
                continue;
            }
            // Only regular files (or links to them) are tracks: a link to a folder, a FIFO
            // or a device would block or flood whoever reads it.
            if (!S_ISREG(info.st_mode)) continue;
            std::string path = "/" + current.relative;
            // A backslash in a folder's name reads as a separator in `path` only.
            std::replace(path.begin(), path.end(), '\\', '/');
            found.add({full_path, name, std::move(path), static_cast<std::int64_t>(info.st_size),
                       pattern});
        }
        // Pushed in reverse so the first-listed sub-folder is walked first.
        for (auto it = subfolders.rbegin(); it != subfolders.rend(); ++it)
            stack.push_back(std::move(*it));
    }
    return true;
}

void KaraokeLibrary::publish_(LibraryContent content) {
    // Built before taking the lock: readers keep the old list meanwhile, and the old one
    // is freed once its last reader lets it go.
    auto published = std::make_shared<Published>();
    published->content = std::move(content);
    std::shared_ptr<const Published> old;
    std::lock_guard guard(lock_);
    old = std::exchange(published_, std::move(published));
}

std::shared_ptr<const KaraokeLibrary::Published> KaraokeLibrary::published_list_() const {
    std::lock_guard guard(lock_);
    return published_;
}

namespace {

// The index's songs as records of the list.
std::vector<KaraokeLibrary::SongVersions> songs_of(const LibraryContent& content,
                                                   const std::vector<SongIndex::Song>& found) {
    std::vector<KaraokeLibrary::SongVersions> songs;
    songs.reserve(found.size());
    for (const auto& song : found) {
        auto& versions = songs.emplace_back();
        versions.reserve(song.size());
        for (const auto record : song) versions.push_back(content.track(record));
    }
    return songs;
}

}  // namespace

std::vector<TrackPtr> KaraokeLibrary::search(const std::string& query, std::size_t limit) const {
    const auto list = published_list_();
    std::vector<TrackPtr> found;
    for (const auto& song : list->content.songs.find(query, SongIndex::NO_LIMIT, limit)) {
        for (const auto record : song) found.push_back(list->content.track(record));
    }
    return found;
}

std::vector<KaraokeLibrary::SongVersions> KaraokeLibrary::find_songs(const std::string& query,
                                                                     std::size_t limit) const {
    const auto list = published_list_();
    return songs_of(list->content, list->content.songs.find(query, limit));
}

std::vector<KaraokeLibrary::SongVersions> KaraokeLibrary::songs_by_artist(const std::string& artist,
                                                                          std::size_t limit) const {
    const auto list = published_list_();
    const auto wanted = search_words(artist);
    // The index finds the songs holding the artist's words; the few found are read again
    // to keep those whose artist is no more than these words, and sorted by title.
    struct Found {
        std::vector<std::string> title;
        SongIndex::Song song;
    };
    std::vector<Found> found;
    for (auto& song : list->content.songs.with_artist_words(wanted)) {
        const Track& first = *list->content.track(song[0]);
        if (search_words(first.artist()) != wanted) continue;
        const std::string title = first.title();
        found.push_back({search_words(title.empty() ? display_name(first.filename()) : title),
                         std::move(song)});
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const Found& a, const Found& b) { return a.title < b.title; });
    if (found.size() > limit) found.resize(limit);
    std::vector<SongIndex::Song> songs;
    songs.reserve(found.size());
    for (auto& each : found) songs.push_back(std::move(each.song));
    return songs_of(list->content, songs);
}

TrackPtr KaraokeLibrary::get_by_id(std::string_view id) const {
    const auto list = published_list_();
    for (const auto& block : list->content.blocks) {
        for (std::size_t i = 0; i < block->size(); ++i) {
            if ((*block)[i].id() == id) return TrackPtr(block, &(*block)[i]);
        }
    }
    return nullptr;
}

std::vector<TrackPtr> KaraokeLibrary::tracks() const {
    return published_list_()->content.tracks();
}

std::size_t KaraokeLibrary::size() const {
    return published_list_()->content.size;
}

std::shared_ptr<const std::vector<std::string_view>> KaraokeLibrary::api_tracks_json() const {
    auto list = published_list_();
    std::call_once(list->api_json_made,
                   [&list] { list->api_json = list->content.api_json_pieces(); });
    const auto* pieces = &list->api_json;
    return {std::move(list), pieces};
}
