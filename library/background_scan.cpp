// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/background_scan.h"

#include <exception>
#include <utility>

BackgroundScan::BackgroundScan(KaraokeLibrary& library, std::vector<std::string> folders,
                               std::function<void()> pace) {
    monitor_.pace = std::move(pace);
    thread_ = std::thread([this, &library, folders = std::move(folders)] {
        try {
            outcome_ = library.scan_folders(folders, &monitor_);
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
    if (thread_.joinable()) thread_.join();
    error = error_.value_or("");
    return outcome_;
}
