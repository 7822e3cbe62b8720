// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/loudness_cache.h"

#include <sys/stat.h>

#include <iostream>
#include <nlohmann/json.hpp>

#include "library/file_io.h"

namespace {
// Answers loudness lookups from memory while one worker thread fills that memory. request() queues
// an id, _run() takes it, reuses a stored entry if the file's size and time still match or else
// measures, and puts the outcome into known_, which is all that loudness() reads. The maps, the
// queue and the stop flag share one mutex, which the worker releases while it measures or writes.
// Entries loaded from the cache file stay in stored_ until a request has checked them against
// their file.
constexpr int FILE_VERSION = 1;
}  // namespace

LoudnessCache::LoudnessCache(std::filesystem::path cache_file, Measure measure)
    : cache_file_(std::move(cache_file)), measure_(std::move(measure)) {
    // Set before the thread starts, because _run() calls measure_ without the lock.
    if (!measure_) measure_ = [](const std::string& path) { return measure_loudness(path); };
    worker_ = std::thread([this] { _run(); });
}

LoudnessCache::~LoudnessCache() {
    {
        // Under the lock, so the flag cannot change between the worker's test of it and its sleep,
        // which would lose the wake-up and hang join().
        std::lock_guard guard(lock_);
        stopping_ = true;
    }
    work_.notify_all();
    worker_.join();
}

void LoudnessCache::request(const TrackPtr& track) {
    if (track) request(std::string(track->id()), std::string(track->fullPath()));
}

void LoudnessCache::request(const std::string& id, const std::string& path) {
    {
        std::lock_guard guard(lock_);
        // known_ also holds ids that failed, so these are not queued again. An id still in
        // requested_ is ignored too, even if it comes with another path.
        if (known_.contains(id) || !requested_.insert(id).second) return;
        waiting_.push_back(Request{id, path});
    }
    work_.notify_one();
}

std::optional<Loudness> LoudnessCache::loudness(const std::string& id) const {
    std::lock_guard guard(lock_);
    const auto it = known_.find(id);
    return it == known_.end() ? std::nullopt : it->second;
}

bool LoudnessCache::wait_idle(std::chrono::milliseconds limit) const {
    std::unique_lock guard(lock_);
    // Tests requested_, not waiting_: the request being measured has already left the queue.
    return idle_.wait_for(guard, limit, [this] { return requested_.empty(); });
}

std::optional<LoudnessCache::Stamp> LoudnessCache::_stamp(const std::string& path) {
    const auto source = loudness_source(path);
    struct stat info {};
    if (!source || ::stat(source->c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    // Seconds are widened before multiplying: 1'700'000'000 s and 5 ns give
    // 1'700'000'000'000'000'005, which fits in 64 bits.
    return Stamp{
        static_cast<std::uint64_t>(info.st_size),
        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

void LoudnessCache::_run() {
    // Finished before the first request is taken, so that every comparison sees the loaded
    // entries; requests made meanwhile wait in the queue.
    _load_file();
    std::unique_lock guard(lock_);
    bool changed = false;  // entries measured since the file was last written
    for (;;) {
        work_.wait(guard, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_) break;
        const Request request = std::move(waiting_.front());
        waiting_.pop_front();
        const auto stored = stored_.find(request.id);
        const std::optional<Entry> before =
            stored == stored_.end() ? std::nullopt : std::optional<Entry>(stored->second);
        guard.unlock();  // measuring reads files: never under the lock

        std::optional<Loudness> measured;
        // Taken before measuring: if the file changes during the measurement, the entry keeps the
        // old stamp and no longer matches at the next start.
        const auto stamp = _stamp(request.path);
        if (stamp && before && before->stamp == *stamp) {
            measured = before->loudness;
        } else if (stamp) {
            try {
                measured = measure_(request.path);
            } catch (const std::exception&) {
                // unknown, as for a file that cannot be decoded
            }
        }

        guard.lock();
        // Only a fresh measurement is stored. After a failure an older entry stays, harmless
        // because its stamp must match before it is used.
        if (measured && stamp && !(before && before->stamp == *stamp)) {
            stored_[request.id] = Entry{*stamp, *measured};
            changed = true;
        }
        // Both sets change under one lock, so request() finds the id in at least one of them and
        // cannot queue it twice.
        known_[request.id] = measured;
        requested_.erase(request.id);
        // One write per burst: three queued requests give one write, after the third. The lock is
        // released because _save_file() takes it itself and the mutex is not recursive.
        if (changed && waiting_.empty()) {
            guard.unlock();
            _save_file();
            guard.lock();
            changed = false;
        }
        if (requested_.empty()) idle_.notify_all();
    }
    guard.unlock();
    if (changed) _save_file();  // what was measured before the requests left were dropped
}

void LoudnessCache::_load_file() {
    std::error_code error;
    if (!std::filesystem::exists(cache_file_, error)) return;
    // Filled apart from stored_, so one malformed entry discards the whole file instead of leaving
    // half of it loaded.
    std::unordered_map<std::string, Entry> entries;
    try {
        const auto document = nlohmann::json::parse(read_whole_file(cache_file_));
        if (document.value("version", 0) != FILE_VERSION) return;  // another layout
        for (const auto& [id, item] : document.at("entries").items()) {
            Entry entry;
            entry.stamp.size = item.at("size").get<std::uint64_t>();
            entry.stamp.mtime_ns = item.at("mtimeNs").get<std::int64_t>();
            entry.loudness.integrated_lufs = item.at("integratedLufs").get<double>();
            entry.loudness.true_peak_dbtp = item.at("truePeakDbtp").get<double>();
            entries.emplace(id, entry);
        }
    } catch (const std::exception& failure) {
        // Measured again as needed; the next write replaces the file.
        std::cout << "Error loading loudness cache: " << failure.what() << std::endl;
        return;
    }
    std::lock_guard guard(lock_);
    stored_ = std::move(entries);
}

void LoudnessCache::_save_file() const {
    nlohmann::ordered_json document;
    document["version"] = FILE_VERSION;
    // A reference into the document, whose ordered object keeps its keys in a vector: adding
    // another top-level key after this would invalidate it.
    auto& entries = document["entries"] = nlohmann::ordered_json::object();
    {
        // Held only while copying; formatting and disk access happen after its release, so lookups
        // do not wait for them.
        std::lock_guard guard(lock_);
        for (const auto& [id, entry] : stored_) {
            entries[id] = {{"size", entry.stamp.size},
                           {"mtimeNs", entry.stamp.mtime_ns},
                           {"integratedLufs", entry.loudness.integrated_lufs},
                           {"truePeakDbtp", entry.loudness.true_peak_dbtp}};
        }
    }
    try {
        // Ids and paths that are not UTF-8 are written with replacement characters; such an
        // entry is measured again at the next start.
        write_file_atomically(
            cache_file_, document.dump(1, ' ', true, nlohmann::json::error_handler_t::replace));
    } catch (const std::exception& failure) {
        std::cout << "Error saving loudness cache: " << failure.what() << std::endl;
    }
}
