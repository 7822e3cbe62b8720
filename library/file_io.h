// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

/// Replaces the file at `path` by `content`: writes a temporary file in the same folder,
/// flushes it and renames it over the target, so a crash or a full disk never leaves a
/// truncated file and on failure the old file stays whole. Throws std::runtime_error.
void write_file_atomically(const std::filesystem::path& path, std::string_view content);

/// Reads a whole regular file; throws std::runtime_error naming the file when it cannot be
/// read or is not a regular file (a FIFO, a device, a folder). `spare` bytes of capacity are
/// left behind the content (a parser's padding), so that it need not be copied again.
std::string read_whole_file(const std::filesystem::path& path, std::size_t spare = 0);
