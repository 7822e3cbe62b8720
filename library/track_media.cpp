// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/track_media.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "library/av_media.h"
#include "library/track_files.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t READ_CHUNK = 64 * 1024;
constexpr std::uint64_t MIB = std::uint64_t{1} << 20;

// Our copies' names: the prefix, six characters that mkstemp chose, the extension (one of
// AUDIO_SUFFIXES, which tells the audio output the format).
constexpr std::string_view COPY_PREFIX = "lyrentis-";
/// Audio the audio output (SDL_mixer) cannot decode, turned into WAV before it plays.
constexpr std::string_view DECODED_SUFFIX = ".m4a";
constexpr std::string_view WAV_SUFFIX = ".wav";
constexpr std::size_t COPY_RANDOM_CHARS = 6;

struct ArchiveCloser {
    // Read only: nothing to write back, so the archive is discarded, not closed.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ArchivePtr = std::unique_ptr<zip_t, ArchiveCloser>;

/// An open file descriptor, closed when it goes.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    /// Hands the descriptor over; this object no longer closes it.
    int release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

[[noreturn]] void throw_errno(const std::string& what, const std::string& path) {
    throw std::runtime_error(what + " '" + path + "': " + std::strerror(errno));
}

/// "64 MiB" for whole mebibytes, else "1000 bytes".
std::string limit_text(std::uint64_t bytes) {
    return bytes % MIB == 0 ? std::to_string(bytes / MIB) + " MiB"
                            : std::to_string(bytes) + " bytes";
}

std::string too_large(const std::string& what, std::uint64_t limit, const char* kind) {
    return what + " is larger than the " + limit_text(limit) + " allowed for " + kind;
}

/// Opens a regular file for reading. The type is looked at before opening (a FIFO would
/// block the open, a device might act on it) and again on the open file, in case the
/// name was replaced in between; O_NONBLOCK keeps even that case from blocking.
Fd open_regular_file(const std::string& path) {
    require_regular_file(path);
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) throw_errno("cannot open", path);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) throw_errno("cannot read", path);
    if (!S_ISREG(info.st_mode)) throw std::runtime_error("'" + path + "' is not a regular file");
    return fd;
}

void write_all(int fd, const char* data, std::size_t size, const std::string& path) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            throw_errno("cannot write", path);
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

[[noreturn]] void throw_archive_error(const std::string& path, zip_error_t* error) {
    const std::string text = zip_error_strerror(error);
    zip_error_fini(error);
    throw std::runtime_error("cannot open archive " + path + ": " + text);
}

ArchivePtr open_archive(const std::string& path) {
    Fd fd = open_regular_file(path);
    FILE* file = ::fdopen(fd.get(), "rb");
    if (!file) throw_errno("cannot open archive", path);
    fd.release();  // the FILE owns it now
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_filep_create(file, 0, -1, &error);
    if (!source) {
        std::fclose(file);
        throw_archive_error(path, &error);
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!archive) {
        zip_source_free(source);  // closes the FILE
        throw_archive_error(path, &error);
    }
    zip_error_fini(&error);
    return ArchivePtr(archive);
}

/// Reads a member from its first byte to its end, handing each chunk to `sink`. Reading
/// to the end is what makes libzip compare the CRC: a damaged member throws here. Throws
/// as soon as more than `limit` bytes have come out of the member, whatever size its
/// header declares, so an archive that inflates far beyond its size is cut short.
void read_member(zip_t* archive, zip_uint64_t index, std::uint64_t limit, const char* kind,
                 const std::function<void(const char*, std::size_t)>& sink) {
    const char* name = zip_get_name(archive, index, 0);
    const std::string member = name ? name : "?";
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (!file) throw std::runtime_error("cannot read " + member + ": " + zip_strerror(archive));
    std::array<char, READ_CHUNK> buffer;
    std::uint64_t total = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(file, buffer.data(), buffer.size());
        if (n < 0) {
            const std::string text = zip_error_strerror(zip_file_get_error(file));
            zip_fclose(file);
            throw std::runtime_error("cannot read " + member + ": " + text);
        }
        if (n == 0) break;
        total += static_cast<std::uint64_t>(n);
        try {
            if (total > limit) throw std::runtime_error(too_large(member, limit, kind));
            sink(buffer.data(), static_cast<std::size_t>(n));
        } catch (...) {
            zip_fclose(file);
            throw;
        }
    }
    if (const int code = zip_fclose(file); code != 0) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw std::runtime_error("cannot read " + member + ": " + text);
    }
}

/// The size a member declares, capped at `limit`: room to reserve, never trusted further.
std::size_t declared_size(zip_t* archive, zip_uint64_t index, std::uint64_t limit) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) return 0;
    return static_cast<std::size_t>(std::min<std::uint64_t>(stat.size, limit));
}

/// Copies a member into a new copy of ours in `temp_dir`, named with `suffix`. On failure
/// the copy is deleted.
TempCopy copy_member_to_temp(zip_t* archive, zip_uint64_t index, const fs::path& temp_dir,
                             std::uint64_t limit, std::string_view suffix) {
    TempCopy copy = TempCopy::create(temp_dir, suffix);
    read_member(archive, index, limit, "audio", [&](const char* data, std::size_t size) {
        write_all(copy.fd(), data, size, copy.path());
    });
    return copy;
}

/// The audio's suffix in AUDIO_SUFFIXES (lower case), by its name.
std::string_view audio_suffix(std::string_view name) {
    const auto rank = audio_rank(name);
    return rank ? AUDIO_SUFFIXES[*rank] : std::string_view(".mp3");
}

/// Audio that the output can play: M4A is decoded into a WAV copy of ours in `temp_dir`;
/// other audio is played where it lies.
void take_audio(TrackMedia& media, const std::string& audio_path, TempCopy copy,
                const fs::path& temp_dir, const MediaLimits& limits) {
    if (audio_suffix(audio_path) == DECODED_SUFFIX) {
        TempCopy wav = TempCopy::create(temp_dir, WAV_SUFFIX);
        decode_audio_to_wav(audio_path, wav.fd(), wav.path(), limits.audio_copy_bytes);
        copy = std::move(wav);  // the M4A copy, if any, goes here
    }
    media.audio_path = copy.path().empty() ? audio_path : copy.path();
    media.audio_copy = std::move(copy);
}

TrackMedia read_zip(const std::string& full_path, const fs::path& temp_dir,
                    const MediaLimits& limits) {
    TrackMedia media;
    const ArchivePtr archive = open_archive(full_path);
    const auto [graphics, audio] = find_track_members(archive.get());
    if (audio) {
        const char* name = zip_get_name(archive.get(), *audio, ZIP_FL_ENC_RAW);
        TempCopy copy =
            copy_member_to_temp(archive.get(), *audio, temp_dir, limits.audio_copy_bytes,
                                audio_suffix(name ? name : ""));
        const std::string copy_path = copy.path();
        take_audio(media, copy_path, std::move(copy), temp_dir, limits);
    }
    if (graphics) {
        // On a failure here the copy made above goes with `media`.
        media.graphics.reserve(declared_size(archive.get(), *graphics, limits.graphics_bytes));
        read_member(archive.get(), *graphics, limits.graphics_bytes, "graphics",
                    [&](const char* data, std::size_t size) {
                        media.graphics.insert(media.graphics.end(), data, data + size);
                    });
    }
    return media;
}

/// Reads a whole CD+G file straight into the buffer it is returned in: sized from the
/// file's length, grown only if the file turns out longer, never past `limit`.
std::vector<std::uint8_t> read_graphics_file(const std::string& path, std::uint64_t limit) {
    const Fd fd = open_regular_file(path);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) throw_errno("cannot read", path);
    const auto declared = static_cast<std::uint64_t>(info.st_size);
    if (declared > limit) throw std::runtime_error(too_large("'" + path + "'", limit, "graphics"));

    std::vector<std::uint8_t> data(static_cast<std::size_t>(declared));
    std::size_t used = 0;
    for (;;) {
        if (used == data.size()) {
            if (used >= limit) {
                // Full to the limit: one more byte means the file is too large.
                char extra;
                ssize_t n;
                while ((n = ::read(fd.get(), &extra, 1)) < 0 && errno == EINTR) {
                }
                if (n < 0) throw_errno("cannot read", path);
                if (n > 0) throw std::runtime_error(too_large("'" + path + "'", limit, "graphics"));
                break;
            }
            data.resize(static_cast<std::size_t>(
                std::min<std::uint64_t>(limit, std::max<std::size_t>(used * 2, READ_CHUNK))));
        }
        const ssize_t n = ::read(fd.get(), data.data() + used, data.size() - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw_errno("cannot read", path);
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    data.resize(used);
    return data;
}

TrackMedia read_cdg(const std::string& full_path, const fs::path& temp_dir,
                    const MediaLimits& limits) {
    TrackMedia media;
    media.graphics = read_graphics_file(full_path, limits.graphics_bytes);
    if (const auto audio = audio_beside(full_path)) {
        const std::string path = audio->string();
        // Decoding opens the file: it must be one that cannot block.
        if (audio_suffix(path) == DECODED_SUFFIX) require_regular_file(path);
        take_audio(media, path, TempCopy(), temp_dir, limits);
    }
    return media;
}

bool is_copy_name(std::string_view name) {
    const auto rank = audio_rank(name);
    if (!rank) return false;
    const std::string_view suffix = AUDIO_SUFFIXES[*rank];
    if (name.size() != COPY_PREFIX.size() + COPY_RANDOM_CHARS + suffix.size()) return false;
    if (name.substr(0, COPY_PREFIX.size()) != COPY_PREFIX) return false;
    if (name.substr(name.size() - suffix.size()) != suffix) return false;
    const std::string_view random = name.substr(COPY_PREFIX.size(), COPY_RANDOM_CHARS);
    return std::all_of(random.begin(), random.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

std::chrono::system_clock::time_point modified(const struct stat& info) {
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(info.st_mtim.tv_sec) +
            std::chrono::nanoseconds(info.st_mtim.tv_nsec)));
}

}  // namespace

TempCopy TempCopy::create(const fs::path& dir, std::string_view suffix) {
    TempCopy copy;
    std::string path = (dir / (std::string(COPY_PREFIX) + "XXXXXX" + std::string(suffix))).string();
    const int fd = ::mkostemps(path.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
    if (fd < 0) {
        throw std::runtime_error("cannot create a temporary file in " + dir.string() + ": " +
                                 std::strerror(errno));
    }
    copy.path_ = std::move(path);
    copy.fd_ = fd;
    // Marks the copy as in use for as long as it lives; where the file system has no
    // locks, the clean-up's other tests still apply.
    ::flock(fd, LOCK_SH | LOCK_NB);
    return copy;
}

TempCopy::~TempCopy() {
    _remove();
}

TempCopy::TempCopy(TempCopy&& other) noexcept
    : path_(std::exchange(other.path_, {})), fd_(std::exchange(other.fd_, -1)) {}

TempCopy& TempCopy::operator=(TempCopy&& other) noexcept {
    if (this != &other) {
        _remove();
        path_ = std::exchange(other.path_, {});
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

void TempCopy::_remove() {
    if (fd_ < 0) return;
    // Unlinked while still locked, so no clean-up can see it unlocked under its name.
    ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
    path_.clear();
}

std::size_t remove_stale_copies(const fs::path& temp_dir,
                                std::chrono::system_clock::time_point started) {
    std::size_t removed = 0;
    std::error_code error;
    for (fs::directory_iterator it(temp_dir, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!is_copy_name(name)) continue;
        const std::string path = it->path().string();
        struct stat info {};
        // Not following links, and not opening anything but a regular file.
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        const Fd fd(
            ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
        if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0) continue;
        if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid() || modified(info) >= started) {
            continue;
        }
        // A running instance holds its current copy under a shared lock.
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;
        if (::unlink(path.c_str()) == 0) ++removed;
    }
    return removed;
}

void require_regular_file(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) throw_errno("cannot open", path);
    if (!S_ISREG(info.st_mode)) throw std::runtime_error("'" + path + "' is not a regular file");
}

TrackMedia read_track_media(const std::string& full_path, const fs::path& temp_dir,
                            const MediaLimits& limits) {
    switch (track_kind(full_path)) {
        case TrackKind::archive:
            return read_zip(full_path, temp_dir, limits);
        case TrackKind::graphics:
            return read_cdg(full_path, temp_dir, limits);
        case TrackKind::video:  // played by the video engine, from where it lies
        case TrackKind::none:
            break;
    }
    return {};
}
