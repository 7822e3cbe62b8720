// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include "library/karaoke_library.h"

/// The library file read on a thread of its own, so that the main window can be shown
/// meanwhile; the records are published in one step once read (KaraokeLibrary::load). The
/// caller polls finished() or library.loaded(), or is told through `on_loaded`. Destroying
/// it waits for the load to end.
class BackgroundLoad {
  public:
    /// Starts loading `library`, which must outlive this object. `on_loaded`, when set, runs
    /// on the load's thread once the records are published (a GUI posts it to its own
    /// thread). `hold`, when set, runs on the load's thread before the file is read; tests
    /// hold the load back with it.
    explicit BackgroundLoad(KaraokeLibrary& library, std::function<void()> on_loaded = {},
                            std::function<void()> hold = {});
    ~BackgroundLoad();
    BackgroundLoad(const BackgroundLoad&) = delete;
    BackgroundLoad& operator=(const BackgroundLoad&) = delete;

    bool finished() const { return finished_; }
    /// Waits for the load to end.
    void wait();

  private:
    std::atomic<bool> finished_{false};
    std::thread thread_;
};
