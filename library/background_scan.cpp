// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/background_scan.h"

#include <exception>
#include <utility>

// Each constructor starts one thread, for a folder scan or for rereading names, which leaves its
// outcome or error text in members; wait() joins it before reading them.
BackgroundScan::BackgroundScan(KaraokeLibrary& library, std::vector<std::string> folders,
                               std::function<void()> pace, KaraokeLibrary::NamePatterns patterns) {
    monitor_.pace = std::move(pace);
    thread_ =
        std::thread([this, &library, folders = std::move(folders), patterns = std::move(patterns)] {
            try {
                outcome_ = library.scan_folders(folders, &monitor_, patterns);
            } catch (const std::exception& error) {
                // An exception that left the thread's function would end the program through
                // std::terminate.
                error_ = error.what();
            }
            // Stored last: whoever sees finished() true also sees the result written before it.
            finished_ = true;
        });
}

BackgroundScan::BackgroundScan(KaraokeLibrary& library, std::string folder, NamePattern pattern) {
    thread_ =
        std::thread([this, &library, folder = std::move(folder), pattern = std::move(pattern)] {
            try {
                library.reread_names(folder, pattern);
            } catch (const std::exception& error) {
                error_ = error.what();
            }
            finished_ = true;
        });
}

BackgroundScan::~BackgroundScan() {
    monitor_.cancel();
    if (thread_.joinable()) thread_.join();
}

ScanOutcome BackgroundScan::wait(std::string& error) {
    // Already joined on a second call, which then returns the same result again.
    if (thread_.joinable()) thread_.join();
    error = error_.value_or("");
    return outcome_;
}
