// SPDX-License-Identifier: GPL-3.0-or-later
#include "night/session_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "library/file_io.h"
#include "library/json_line.h"
#include "night/song_history.h"
#include "night/song_request.h"

namespace {

// read_session_text refuses a file with any other number.
constexpr int VERSION = 1;
// Indexed by the numeric value of QueueOrder, so the names must stay in the order of its
// enumerators.
constexpr const char* ORDER_NAMES[] = {"fifo", "rotation"};

// "key" only for an entry with a chosen key, so an entry without one is written as before.
nlohmann::ordered_json entry_json(const SessionSnapshot::Entry& entry) {
    nlohmann::ordered_json out = {{"trackId", entry.track_id},
                                  {"user", entry.user},
                                  {"held", entry.held},
                                  {"deviceToken", entry.device_token}};
    if (entry.key) out["key"] = *entry.key;
    return out;
}

// The reference points into `object` and must not outlive it.
const nlohmann::json& member(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) throw std::runtime_error(std::string("no '") + key + "'");
    return *found;
}

std::string string_member(const nlohmann::json& object, const char* key) {
    const auto& value = member(object, key);
    if (!value.is_string()) throw std::runtime_error(std::string("'") + key + "' is not text");
    return value.get<std::string>();
}

SessionSnapshot::Entry read_entry(const nlohmann::json& value) {
    if (!value.is_object()) throw std::runtime_error("an entry is not an object");
    const auto& held = member(value, "held");
    if (!held.is_boolean()) throw std::runtime_error("'held' is not true or false");
    SessionSnapshot::Entry entry{string_member(value, "trackId"), string_member(value, "user"),
                                 held.get<bool>(), string_member(value, "deviceToken")};
    // Files written before singers chose keys have none.
    if (const auto key = value.find("key"); key != value.end()) {
        if (!key->is_number_integer()) throw std::runtime_error("'key' is not a whole number");
        // Clamped as a long long before it is narrowed to int, so a huge number can't wrap round.
        // A key out of range is pulled to the nearest limit and does not cost the whole session.
        entry.key = static_cast<int>(std::clamp<long long>(
            key->get<long long>(), song_request::KEY_MIN, song_request::KEY_MAX));
    }
    return entry;
}

// The folder's own entry is flushed too, so that the rename survives a power cut.
void sync_folder(const std::filesystem::path& folder) {
    // A file name without a folder has an empty parent path, which stands for the current folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    // Flushing the folder is an extra: when it can't be opened, the caller carries on without an
    // error.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string session_text(const SessionSnapshot& snapshot) {
    nlohmann::ordered_json document;
    document["version"] = VERSION;
    document["savedAt"] = iso_local_time(snapshot.saved_at);
    // This number is what read_session_text takes the time from; it does not look at the text in
    // "savedAt". Fractions of a second are dropped.
    document["savedAtSeconds"] =
        std::chrono::duration_cast<std::chrono::seconds>(snapshot.saved_at.time_since_epoch())
            .count();
    document["queueOrder"] = ORDER_NAMES[static_cast<int>(snapshot.order)];
    document["onStage"] =
        snapshot.on_stage ? entry_json(*snapshot.on_stage) : nlohmann::ordered_json(nullptr);
    document["key"] = snapshot.key;
    auto queue = nlohmann::ordered_json::array();
    for (const auto& entry : snapshot.queue) queue.push_back(entry_json(entry));
    document["queue"] = std::move(queue);
    return dump_json_line(document) + "\n";
}

// Anything missing or of the wrong type throws std::runtime_error, so a caller gets a complete
// snapshot or none.
SessionSnapshot read_session_text(std::string_view text) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        throw std::runtime_error("not JSON text");
    }
    if (!document.is_object()) throw std::runtime_error("not an object");
    const auto& version = member(document, "version");
    // The type is tested first because get would turn 1.5 into 1 and let it pass as version 1.
    if (!version.is_number_integer() || version.get<long long>() != VERSION) {
        throw std::runtime_error("an unknown version");
    }
    SessionSnapshot snapshot;
    const auto& seconds = member(document, "savedAtSeconds");
    if (!seconds.is_number_integer()) throw std::runtime_error("'savedAtSeconds' is no time");
    snapshot.saved_at =
        std::chrono::system_clock::time_point(std::chrono::seconds(seconds.get<long long>()));
    const std::string order = string_member(document, "queueOrder");
    if (order == ORDER_NAMES[1]) {
        snapshot.order = QueueOrder::rotation;
    } else if (order != ORDER_NAMES[0]) {
        throw std::runtime_error("an unknown 'queueOrder'");
    }
    const auto& on_stage = member(document, "onStage");
    if (!on_stage.is_null()) snapshot.on_stage = read_entry(on_stage);
    const auto& key = member(document, "key");
    if (!key.is_number_integer()) throw std::runtime_error("'key' is not a whole number");
    // The range here is its own, -12 to 12, and not that of an entry's key: 15 is read as 12.
    snapshot.key = static_cast<int>(std::clamp<long long>(key.get<long long>(), -12, 12));
    const auto& queue = member(document, "queue");
    if (!queue.is_array()) throw std::runtime_error("'queue' is not a list");
    // One bad entry throws and so refuses the whole text.
    for (const auto& entry : queue) snapshot.queue.push_back(read_entry(entry));
    return snapshot;
}

SessionWriter::SessionWriter(std::filesystem::path file, Clock clock)
    : file_(std::move(file)),
      clock_(clock ? std::move(clock) : Clock([] { return std::chrono::system_clock::now(); })) {}

void SessionWriter::start(TakeSnapshot take) {
    // A second start while the worker runs changes nothing.
    if (worker_.joinable()) return;
    // Done before the worker exists, so it can't delete a temporary file the worker is writing.
    _remove_stale_temporaries();
    take_ = std::move(take);
    worker_ = std::thread([this] { _run(); });
}

SessionWriter::~SessionWriter() {
    // The worker uses this object's members, and destroying a std::thread that is still joinable
    // ends the program.
    stop();
}

void SessionWriter::_remove_stale_temporaries() const {
    // write_file_atomically's temporary files are "<name>.XXXXXX"; a kill in the
    // middle of a write leaves one behind.
    const std::string prefix = file_.filename().string() + ".";
    std::error_code error;
    // With the error code given, a folder that can't be opened yields an empty loop and no
    // exception.
    for (const auto& item : std::filesystem::directory_iterator(file_.parent_path(), error)) {
        const std::string name = item.path().filename().string();
        // For a file "session.json", "session.json.a1B2c3" matches and "session.json.bak" does
        // not. The size is compared first, so the iterator past the prefix is valid.
        if (name.size() == prefix.size() + 6 && name.starts_with(prefix) &&
            std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                        [](char c) { return std::isalnum(static_cast<unsigned char>(c)); })) {
            std::filesystem::remove(item.path(), error);
        }
    }
}

void SessionWriter::mark_changed() {
    {
        std::lock_guard guard(lock_);
        // Set under the lock, so the change can't fall between the worker's test of the flag and
        // its going to sleep, where the wake-up would be lost.
        changed_ = true;
    }
    wake_.notify_all();
}

void SessionWriter::stop() {
    {
        std::lock_guard guard(lock_);
        stopping_ = true;
    }
    wake_.notify_all();
    // The worker writes a pending change before it ends, so this may wait for the disk. After the
    // join the thread is no longer joinable, which makes a second stop harmless.
    if (worker_.joinable()) worker_.join();
}

void SessionWriter::finish() {
    // The worker must have ended first, or its last write could put the file back after the
    // removal.
    stop();
    std::error_code ignored;
    std::filesystem::remove(file_, ignored);
    sync_folder(file_.parent_path());
}

bool SessionWriter::wait_idle(std::chrono::milliseconds limit) {
    std::unique_lock guard(lock_);
    // Without a worker nobody would clear the flag, so the answer is given at once.
    if (!worker_.joinable()) return !changed_;
    // Both flags are needed: changed_ is cleared before the write begins, and writing_ covers the
    // time until it ends. False when the limit runs out first.
    return wake_.wait_for(guard, limit, [this] { return !changed_ && !writing_; });
}

std::size_t SessionWriter::writes() const {
    std::lock_guard guard(lock_);
    return writes_;
}

void SessionWriter::_run() {
    std::unique_lock guard(lock_);
    // When the last write began: the next begins WRITE_INTERVAL after it at the earliest,
    // counted from its start (not its end), so a slow write does not add the interval on
    // top of itself.
    auto last_start = std::chrono::steady_clock::time_point::min();
    while (true) {
        wake_.wait(guard, [this] { return changed_ || stopping_; });
        if (!changed_) return;  // stopping with nothing pending
        // When stopping, the rest of the interval is skipped and the last change is written at
        // once.
        if (!stopping_) {
            // Changes in the rest of the interval are gathered into one write.
            const auto next = last_start + WRITE_INTERVAL;
            if (std::chrono::steady_clock::now() < next) {
                // Only stopping_ ends this wait early; further changes wake the thread but leave
                // it waiting until `next`.
                wake_.wait_until(guard, next, [this] { return stopping_; });
            }
        }
        // Cleared before the snapshot is taken: a change made during the write sets it again and
        // leads to another write, where clearing it afterwards would lose that change.
        changed_ = false;
        writing_ = true;
        // take_ and the disk work run without the lock, so mark_changed never waits for a write.
        guard.unlock();
        last_start = std::chrono::steady_clock::now();
        bool written = false;
        // An exception that left the thread's function would end the program.
        try {
            SessionSnapshot snapshot = take_();
            snapshot.saved_at = clock_();
            write_file_atomically(file_, session_text(snapshot));
            sync_folder(file_.parent_path());
            written = true;
        } catch (const std::exception& error) {
            std::cout << "Error saving the session: " << error.what() << std::endl;
        }
        guard.lock();
        writing_ = false;
        writes_ += written;
        // Wakes wait_idle, which shares this condition variable with the worker.
        wake_.notify_all();
        // Stopping: the last change goes to disk before the worker ends (the wait above
        // returns at once when nothing is pending).
    }
}
