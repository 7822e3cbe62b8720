// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/background_load.h"

#include <utility>

// The constructor starts one thread that loads the library, and the destructor joins it through
// wait(), so the thread never outlives the object it writes to.
BackgroundLoad::BackgroundLoad(KaraokeLibrary& library, std::function<void()> on_loaded,
                               std::function<void()> hold) {
    thread_ =
        std::thread([this, &library, on_loaded = std::move(on_loaded), hold = std::move(hold)] {
            if (hold) hold();
            library.load();  // reports its own errors and always ends loaded
            // Set before the callback, so `on_loaded` already sees finished() true.
            finished_ = true;
            if (on_loaded) on_loaded();
        });
}

BackgroundLoad::~BackgroundLoad() {
    wait();
}

void BackgroundLoad::wait() {
    if (thread_.joinable()) thread_.join();
}
