// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/file_io.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace {
[[noreturn]] void throw_errno(const std::string& what, const std::filesystem::path& path) {
    throw std::runtime_error(what + " '" + path.string() + "': " + std::strerror(errno));
}

void write_all(int fd, std::string_view content, const std::filesystem::path& path) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            throw_errno("cannot write", path);
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
}
// Creates "<path>.XXXXXX" (six letters or digits, as mkstemp names them) with `mode`, which
// the kernel narrows by the umask; mkstemp itself always asks for 0600. Sets `temp` to its
// name and returns the descriptor.
int create_temporary(const std::filesystem::path& path, mode_t mode, std::string& temp) {
    static constexpr std::string_view LETTERS =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char random[6];
        if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
            if (errno == EINTR) continue;
            throw_errno("cannot create a temporary file for", path);
        }
        temp = path.string() + '.';
        for (const unsigned char byte : random) temp += LETTERS[byte % LETTERS.size()];
        const int fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) return fd;
        if (errno != EEXIST) break;
    }
    throw_errno("cannot create a temporary file for", path);
}
}  // namespace

void write_file_atomically(const std::filesystem::path& path, std::string_view content,
                           FileAccess access) {
    // In the target's own folder, so the rename never crosses file systems.
    std::string temp;
    const int fd = create_temporary(path, access == FileAccess::owner_only ? 0600 : 0666, temp);
    try {
        // Never wider than the file replaced: an owner who took rights away keeps them away.
        struct stat existing {};
        struct stat created {};
        if (::lstat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode) &&
            ::fstat(fd, &created) == 0) {
            const mode_t narrowed = created.st_mode & existing.st_mode & 0777;
            if (narrowed != (created.st_mode & 0777) && ::fchmod(fd, narrowed) != 0) {
                throw_errno("cannot set the permissions of", temp);
            }
        }
        write_all(fd, content, temp);
        if (::fsync(fd) != 0) throw_errno("cannot flush", temp);
    } catch (...) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    // Closed exactly once, even when close fails: the number may already belong to
    // another thread's new descriptor.
    if (::close(fd) != 0) {
        const int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        throw_errno("cannot close", temp);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        throw_errno("cannot replace", path);
    }
}

std::string read_whole_file(const std::filesystem::path& path, std::size_t spare) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer; anything but a regular file is
    // refused before a byte is read (a FIFO never ends, /dev/zero never stops).
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw_errno("cannot open", path);
    std::string content;
    try {
        struct stat info {};
        if (::fstat(fd, &info) != 0) throw_errno("cannot read", path);
        if (!S_ISREG(info.st_mode)) {
            throw std::runtime_error("'" + path.string() + "' is not a regular file");
        }
        // Read straight into the string; a file that grew meanwhile is read to its end.
        const auto expected = static_cast<std::size_t>(info.st_size);
        content.reserve(expected + spare);
        content.resize(expected);
        std::size_t filled = 0;
        for (;;) {
            if (filled == content.size()) content.resize(filled + 65536);
            const ssize_t got = ::read(fd, content.data() + filled, content.size() - filled);
            if (got < 0) {
                if (errno == EINTR) continue;
                throw_errno("cannot read", path);
            }
            if (got == 0) break;
            filled += static_cast<std::size_t>(got);
        }
        content.resize(filled);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
    return content;
}

MappedFile::MappedFile(const std::filesystem::path& path, std::size_t padding) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw_errno("cannot open", path);
    try {
        struct stat info {};
        if (::fstat(fd, &info) != 0) throw_errno("cannot read", path);
        if (!S_ISREG(info.st_mode)) {
            throw std::runtime_error("'" + path.string() + "' is not a regular file");
        }
        size_ = static_cast<std::size_t>(info.st_size);
        if (!_map(fd, padding)) _read(fd, padding, path);
    } catch (...) {
        if (base_) ::munmap(base_, mapped_);
        ::close(fd);
        throw;
    }
    ::close(fd);
}

bool MappedFile::_map(int fd, std::size_t padding) {
    if (size_ == 0) return false;
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    // MAP_POPULATE: the pages are mapped in one call rather than faulted in one by one.
    void* file = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (file == MAP_FAILED) return false;  // a file system that does not map files
    const std::size_t file_bytes = (size_ + page - 1) / page * page;
    // The rest of the file's last page reads as zeros; a page past it would fault, so zero
    // pages of our own go right behind when the padding needs more.
    if (file_bytes - size_ >= padding) {
        base_ = file;
        mapped_ = file_bytes;
        return true;
    }
    const std::size_t tail_bytes = (padding + page - 1) / page * page;
    char* const behind = static_cast<char*>(file) + file_bytes;
    void* tail = ::mmap(behind, tail_bytes, PROT_READ,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    if (tail == behind) {
        base_ = file;
        mapped_ = file_bytes + tail_bytes;
        return true;
    }
    if (tail != MAP_FAILED) ::munmap(tail, tail_bytes);  // placed elsewhere (an old kernel)
    ::munmap(file, file_bytes);
    return false;
}

void MappedFile::_read(int fd, std::size_t padding, const std::filesystem::path& path) {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    mapped_ = (size_ + padding + page - 1) / page * page;
    base_ = ::mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base_ == MAP_FAILED) {
        base_ = nullptr;
        throw_errno("cannot map", path);
    }
    std::size_t filled = 0;
    while (filled < size_) {
        const ssize_t got = ::pread(fd, static_cast<char*>(base_) + filled, size_ - filled,
                                    static_cast<off_t>(filled));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw_errno("cannot read", path);
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    size_ = filled;  // a file that shrank meanwhile, or a kernel file shorter than it says
    ::mprotect(base_, mapped_, PROT_READ);
}

MappedFile::~MappedFile() {
    ::munmap(base_, mapped_);
}
