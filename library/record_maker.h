// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "library/track_block.h"
#include "library/track_json.h"
#include "library/track_names.h"

/// A file a scan's walk found to be a track, before it becomes a record.
struct FoundTrack {
    std::string full_path;
    std::string filename;
    std::string path;
    std::int64_t size = 0;
    /// How the artist, title and disc are read; Automatic when null. It outlives the maker.
    const NamePattern* pattern = nullptr;
};

/// The artist, title and disc of a track file as `pattern` reads them, from its tags when
/// the pattern asks for them (which opens the file).
TrackNames read_names(const NamePattern& pattern, const std::string& full_path,
                      std::string_view filename, std::string_view path);

/// Turns what a scan's walk finds into records on a thread of its own while the walk goes
/// on, so the walk's waits on the file system and the work of making records (MD5 ids,
/// record texts, lower-cased names, the library file's text) overlap on two cores. Records
/// keep the order in which they were added.
class RecordMaker {
  public:
    RecordMaker();
    /// Stops the thread; what was made is dropped.
    ~RecordMaker();
    RecordMaker(const RecordMaker&) = delete;
    RecordMaker& operator=(const RecordMaker&) = delete;

    /// Called by the walk, on its thread.
    void add(FoundTrack found);
    /// Waits for every record; the content and the library file's text. Rethrows what the
    /// maker's thread threw. Call once.
    void finish(LibraryContent& content, std::string& file_text);

  private:
    static constexpr std::size_t BATCH = 256;  // files handed over at a time

    void hand_over_();
    void run_();

    std::vector<FoundTrack> batch_;  // the walk's thread only
    std::mutex lock_;
    std::condition_variable wake_;
    std::vector<std::vector<FoundTrack>> pending_;  // guarded by lock_
    bool done_ = false;                             // guarded by lock_
    // The maker's thread alone, until it ends.
    LibraryBuilder records_;
    LibraryFileText file_text_;
    const NamePattern automatic_;
    std::exception_ptr error_;
    std::thread thread_;
};
