// SPDX-License-Identifier: GPL-3.0-or-later
#include "night/start_key.h"

int start_key(std::optional<int> chosen, std::optional<int> remembered,
              std::optional<int> track_key) {
    if (chosen) return *chosen;
    if (remembered && *remembered != 0) return *remembered;
    return track_key.value_or(0);
}

std::string key_name(int key) {
    return (key > 0 ? "Key +" : "Key ") + std::to_string(key);
}
