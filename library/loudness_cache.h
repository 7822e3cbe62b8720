// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "library/track.h"
#include "library/track_loudness.h"

/// Each track's loudness (EBU R128), measured on a worker thread of its own and kept in a
/// cache file in the data folder, so a file is measured once, not at every start.
///
/// An entry is keyed by an id (a track's id, or "file:" and the path for audio that is
/// not a library track, such as break music) and remembers the size and modification time
/// of the file it measured (loudness_source): when either changed, the file is measured
/// again. The file is JSON:
///   {"version": 1, "entries": {"<id>": {"size": N, "mtimeNs": N, "integratedLufs": X,
///    "truePeakDbtp": X}, ...}}
/// A file that is missing or cannot be read counts as empty; it is written again
/// (atomically) whenever the worker runs out of work after measuring. Thread-safe.
class LoudnessCache {
  public:
    static constexpr const char* FILE_NAME = "loudness_cache.json";

    /// Measures the audio of a path (measure_loudness); tests give their own.
    using Measure = std::function<std::optional<Loudness>(const std::string& path)>;

    /// Keeps the cache in `cache_file` (read by the worker, before its first measurement).
    explicit LoudnessCache(std::filesystem::path cache_file, Measure measure = {});
    /// Waits for a measurement under way; the rest of the requests are dropped.
    ~LoudnessCache();
    LoudnessCache(const LoudnessCache&) = delete;
    LoudnessCache& operator=(const LoudnessCache&) = delete;

    /// The id under which a file that is not a library track is kept.
    static std::string file_id(const std::string& path) { return "file:" + path; }

    /// Has a library track measured, unless it is known or waiting already; returns at once.
    void request(const TrackPtr& track);
    /// Has the audio at `path` measured under `id`; returns at once.
    void request(const std::string& id, const std::string& path);
    /// The loudness once known (from the cache file, or measured since); nothing before
    /// that or when the file cannot be measured.
    std::optional<Loudness> loudness(const std::string& id) const;
    /// Waits until no request is waiting or being measured, for at most `limit`; whether
    /// that happened.
    bool wait_idle(std::chrono::milliseconds limit) const;

  private:
    /// The file a measurement read, as it was then.
    struct Stamp {
        std::uint64_t size = 0;
        std::int64_t mtime_ns = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Entry {
        Stamp stamp;
        Loudness loudness;
    };
    struct Request {
        std::string id;
        std::string path;
    };

    void _run();
    void _load_file();
    void _save_file() const;
    static std::optional<Stamp> _stamp(const std::string& path);

    std::filesystem::path cache_file_;
    Measure measure_;
    mutable std::mutex lock_;
    std::condition_variable work_;                   // a request came, or the object is going
    mutable std::condition_variable idle_;           // the last request was handled
    std::unordered_map<std::string, Entry> stored_;  // guarded by lock_; the file's entries
    /// Ids whose file was looked at since the start: what loudness() tells; nothing for
    /// those that cannot be measured, so they are not read again and again.
    std::unordered_map<std::string, std::optional<Loudness>> known_;  // guarded by lock_
    std::deque<Request> waiting_;                // guarded by lock_; oldest first
    std::unordered_set<std::string> requested_;  // guarded by lock_; ids waiting or handled now
    bool stopping_ = false;                      // guarded by lock_
    std::thread worker_;                         // started last, in the constructor
};
