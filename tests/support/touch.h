// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

/// Makes `file` and the folders above it, holding `size` bytes of 'x' (none unless told);
/// an existing file is written over. For scans and folder checks, which look at names and
/// sizes, not at what a file holds.
inline void touch(const std::filesystem::path& file, std::size_t size = 0) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << std::string(size, 'x');
}
