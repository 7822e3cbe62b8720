// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "library/karaoke_library.h"
#include "library/scan_monitor.h"

/// One library scan on a thread of its own, so the caller's thread stays free; the caller
/// polls `finished()` and then takes the result. Destroying it stops the scan and waits.
class BackgroundScan {
  public:
    /// Starts scanning `folders` into `library`, which must outlive this object, each
    /// folder's names read by its pattern in `patterns`. `pace`, when set, runs once per
    /// entry on the scan's thread.
    BackgroundScan(KaraokeLibrary& library, std::vector<std::string> folders,
                   std::function<void()> pace = {}, KaraokeLibrary::NamePatterns patterns = {});
    /// Starts reading the names of the records below `folder` again with `pattern`
    /// (KaraokeLibrary::reread_names) instead of a scan; its outcome is empty, its error
    /// that of a scan.
    BackgroundScan(KaraokeLibrary& library, std::string folder, NamePattern pattern);
    ~BackgroundScan();
    BackgroundScan(const BackgroundScan&) = delete;
    BackgroundScan& operator=(const BackgroundScan&) = delete;

    ScanMonitor& monitor() { return monitor_; }
    bool finished() const { return finished_; }
    /// Waits for the scan; then the outcome, or the error text of a failed scan in `error`.
    ScanOutcome wait(std::string& error);

  private:
    ScanMonitor monitor_;
    ScanOutcome outcome_;               // written by the thread before finished_
    std::optional<std::string> error_;  // likewise
    std::atomic<bool> finished_{false};
    std::thread thread_;
};
