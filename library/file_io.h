// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

/// Who may read a file that write_file_atomically writes.
enum class FileAccess {
    /// The program's own files in its data folder (settings with the PIN hash, the session
    /// with the phones' tokens, ...): mode 0600, its owner's alone.
    owner_only,
    /// A file the user picked (an export): what any new file of theirs gets, 0666 less
    /// the umask.
    user_file,
};

/// Replaces the file at `path` by `content`: writes a temporary file in the same folder,
/// flushes it and renames it over the target, so a crash or a full disk never leaves a
/// truncated file and on failure the old file stays whole. The new file has the mode
/// `access` gives, never wider than the regular file it replaces (a 0400 file stays 0400,
/// a 0644 one becomes 0600 for owner_only); the temporary file has it from its creation.
/// Throws std::runtime_error.
void write_file_atomically(const std::filesystem::path& path, std::string_view content,
                           FileAccess access = FileAccess::owner_only);

/// Reads a whole regular file; throws std::runtime_error naming the file when it cannot be
/// read or is not a regular file (a FIFO, a device, a folder). `spare` bytes of capacity are
/// left behind the content (a parser's padding), so that it need not be copied again.
std::string read_whole_file(const std::filesystem::path& path, std::size_t spare = 0);

/// A whole regular file mapped into memory read-only, with at least `padding` readable
/// zero bytes behind its end (a parser's padding). Its pages are the page cache's own: a
/// large file costs no copy and no fresh memory, which a program that has just started
/// pays dearly for (every new page faults in). For a file that is replaced by renaming a
/// new one over it (write_file_atomically), never changed in place: shortening a mapped
/// file under the reader would fault it. A file that cannot be mapped (its file system
/// does not map) is read in. Throws std::runtime_error as read_whole_file.
class MappedFile {
  public:
    MappedFile(const std::filesystem::path& path, std::size_t padding);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view text() const { return {static_cast<const char*>(base_), size_}; }

  private:
    /// Maps the file with zero pages behind it; false when it cannot (nothing left mapped).
    bool _map(int fd, std::size_t padding);
    /// Reads the file into zeroed pages of our own instead.
    void _read(int fd, std::size_t padding, const std::filesystem::path& path);

    void* base_ = nullptr;
    std::size_t mapped_ = 0;  ///< bytes of the whole mapping, padding included
    std::size_t size_ = 0;    ///< bytes of the file
};
