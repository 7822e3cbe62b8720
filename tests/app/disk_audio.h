// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// Points SDL's audio at its disk driver for the life of this object: the output device's
/// samples go to `file`, a block every 2 ms instead of every 23 ms (without a delay it
/// spins, writing silence as fast as the disk takes it). Set before the output opens.
class DiskAudio {
  public:
    explicit DiskAudio(const std::string& file) {
        set("SDL_AUDIODRIVER", "disk");
        set("SDL_DISKAUDIOFILE", file.c_str());
        set("SDL_DISKAUDIODELAY", "2");
    }
    ~DiskAudio() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) {
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                ::unsetenv(it->first.c_str());
            }
        }
    }
    DiskAudio(const DiskAudio&) = delete;
    DiskAudio& operator=(const DiskAudio&) = delete;

  private:
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        ::setenv(name, value, 1);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};
