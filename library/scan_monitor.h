// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>

/// What a scan running on a worker thread shares with whoever watches it (the GUI polls a
/// few times a second): the folder being read, counters, and a request to stop.
class ScanMonitor {
  public:
    /// Asks the scan to stop; it checks before every entry it reads.
    void cancel() { cancelled_ = true; }
    bool cancelled() const { return cancelled_; }

    std::string folder() const {
        std::lock_guard guard(lock_);
        return folder_;
    }
    std::size_t files_seen() const { return files_seen_; }
    std::size_t tracks_found() const { return tracks_found_; }

    /// Called by the scan, on its thread.
    void enter_folder(const std::string& folder) {
        std::lock_guard guard(lock_);
        folder_ = folder;
    }
    void count_entry(bool is_track) {
        files_seen_.fetch_add(1, std::memory_order_relaxed);
        if (is_track) tracks_found_.fetch_add(1, std::memory_order_relaxed);
        if (pace) pace();
    }

    /// Runs once per entry on the scan's thread; tests slow the walk down with it.
    std::function<void()> pace;

  private:
    std::atomic<bool> cancelled_{false};
    std::atomic<std::size_t> files_seen_{0};
    std::atomic<std::size_t> tracks_found_{0};
    mutable std::mutex lock_;
    std::string folder_;  // guarded by lock_
};
