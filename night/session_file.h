// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "night/karaoke_queue.h"

/// What karaoke_session.json keeps of a running show, so that a crash or a pulled power
/// cord costs no waiting song: the queue (entries in their order, singers, held flags,
/// device tokens), the queue order, and the song on stage with its key. Tracks are kept by
/// id; the library finds them again.
struct SessionSnapshot {
    struct Entry {
        std::string track_id;
        std::string user;
        bool held = false;
        std::string device_token;  ///< empty when none
        /// The singer's chosen key (QueueEntry::key); none in files written before keys.
        std::optional<int> key = std::nullopt;
    };
    std::vector<Entry> queue;
    QueueOrder order = QueueOrder::fifo;
    std::optional<Entry> on_stage;
    int key = 0;  ///< of the song on stage, in semitones
    /// When the snapshot was written (set by the writer), to the second.
    std::chrono::system_clock::time_point saved_at;
};

/// The file's text, one JSON line: {"version": 1, "savedAt": "<ISO 8601 with offset>",
/// "savedAtSeconds": <Unix time>, "queueOrder": "fifo"|"rotation", "onStage": <entry> or
/// null, "key": N, "queue": [<entry>, ...]}, an entry being {"trackId", "user", "held",
/// "deviceToken"}.
std::string session_text(const SessionSnapshot& snapshot);
/// Reads session_text back; throws std::runtime_error for anything else (a torn or
/// foreign file), naming what is wrong.
SessionSnapshot read_session_text(std::string_view text);

/// Keeps the session file up to date from a worker thread, so that neither the window nor
/// the web server waits for the disk. Anyone may call mark_changed (it only sets a flag);
/// the worker then takes a snapshot and replaces the file atomically (temporary file,
/// fsync, rename, fsync of the folder). Writes begin at most every WRITE_INTERVAL (counted
/// from one write's start to the next one's), so a burst of changes costs a few writes, and
/// a change is on disk within max(WRITE_INTERVAL, W) + W, W being one write's time: a
/// change made during a write waits for it, then goes in the next.
class SessionWriter {
  public:
    /// The file's name in the data folder.
    static constexpr const char* FILE_NAME = "karaoke_session.json";
    /// Shortest time from one write's start to the next one's: at most 10 writes a second.
    static constexpr std::chrono::milliseconds WRITE_INTERVAL{100};
    using TakeSnapshot = std::function<SessionSnapshot()>;
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    /// Writes nothing until start(); changes marked before are written then.
    explicit SessionWriter(std::filesystem::path file, Clock clock = {});
    /// Starts the worker, once, after removing the temporary files a kill in the middle
    /// of a write left behind. `take` is called on the worker thread and must be safe
    /// there; what it reads must outlive the worker (stop() or finish() ends it).
    void start(TakeSnapshot take);
    /// stop(): the file stays, as after a crash.
    ~SessionWriter();
    SessionWriter(const SessionWriter&) = delete;
    SessionWriter& operator=(const SessionWriter&) = delete;

    /// Something the file keeps has changed. Any thread; never blocks on the disk.
    void mark_changed();
    /// Writes what is pending, then ends the worker; later changes are not written.
    void stop();
    /// The clean end of a show: stop(), then the file is deleted, so the next start asks
    /// nothing.
    void finish();
    /// Blocks until nothing is pending and no write is under way, at most `limit`; true
    /// when so. For tests and for a caller that must know the file is current.
    bool wait_idle(std::chrono::milliseconds limit);

    /// Files written so far (failures not counted).
    std::size_t writes() const;
    const std::filesystem::path& file() const { return file_; }

  private:
    void _run();
    void _remove_stale_temporaries() const;

    const std::filesystem::path file_;
    TakeSnapshot take_;  ///< set once by start(), before the worker runs
    const Clock clock_;
    mutable std::mutex lock_;
    std::condition_variable wake_;
    bool changed_ = false;    // guarded by lock_
    bool writing_ = false;    // guarded by lock_
    bool stopping_ = false;   // guarded by lock_
    std::size_t writes_ = 0;  // guarded by lock_
    std::thread worker_;
};
