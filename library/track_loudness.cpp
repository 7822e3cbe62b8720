// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/track_loudness.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "library/av_media.h"
#include "library/track_files.h"
#include "library/track_media.h"

namespace {

// Where the compressed bytes come from: a file of its own, or an archive member, read
// front to back. Both stop at MAX_AUDIO_COPY_BYTES.

class FileSource : public AvSource {
  public:
    explicit FileSource(const std::string& path) {
        // Checked before opening: a FIFO would block the open for good.
        require_regular_file(path);
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) throw std::runtime_error("cannot open " + path);
    }
    // A constructor that throws never gets here, so the descriptor is always an open one.
    ~FileSource() override { ::close(fd_); }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    // A read broken off by a signal is retried; otherwise the result of ::read goes back
    // unchanged: the bytes read, 0 at the end of the file, -1 on an error.
    int read(std::uint8_t* buffer, int size) override {
        for (;;) {
            const ssize_t got = ::read(fd_, buffer, static_cast<std::size_t>(size));
            if (got < 0 && errno == EINTR) continue;
            return static_cast<int>(got);
        }
    }
    std::int64_t seek(std::int64_t offset, int whence) override {
        return ::lseek(fd_, static_cast<off_t>(offset), whence);
    }
    std::int64_t size() override {
        struct stat status {};
        return ::fstat(fd_, &status) == 0 ? static_cast<std::int64_t>(status.st_size) : -1;
    }
    bool seekable() const override { return true; }

  private:
    int fd_ = -1;
};

class MemberSource : public AvSource {
  public:
    explicit MemberSource(const std::string& path) {
        require_regular_file(path);
        int error = 0;
        archive_ = zip_open(path.c_str(), ZIP_RDONLY, &error);
        if (!archive_) throw std::runtime_error("cannot open archive " + path);
        const auto members = find_track_members(archive_);
        // file_ stays null both when the archive has no audio member and when that member cannot
        // be opened; has_audio() reports either case.
        if (members.audio) file_ = zip_fopen_index(archive_, *members.audio, 0);
    }
    ~MemberSource() override {
        // The member is closed before the archive it was opened from. The archive was opened read
        // only, so discarding it loses nothing.
        if (file_) zip_fclose(file_);
        zip_discard(archive_);
    }
    MemberSource(const MemberSource&) = delete;
    MemberSource& operator=(const MemberSource&) = delete;

    bool has_audio() const { return file_ != nullptr; }
    // Call this only when has_audio() is true, since file_ goes to libzip unchecked. The limit is
    // tested before each read, so the last chunk may carry the count past it; the call after that
    // fails.
    int read(std::uint8_t* buffer, int size) override {
        if (read_ >= MAX_AUDIO_COPY_BYTES) return -1;
        const zip_int64_t got = zip_fread(file_, buffer, static_cast<zip_uint64_t>(size));
        if (got > 0) read_ += static_cast<std::uint64_t>(got);
        return static_cast<int>(got);
    }

  private:
    zip_t* archive_ = nullptr;
    zip_file_t* file_ = nullptr;
    // Bytes that have come out of the member, after the archive's own compression is undone.
    std::uint64_t read_ = 0;
};

}  // namespace

double loudness_gain_db(const Loudness& loudness, const LoudnessTarget& target) {
    // Written as a negated >= so that a NaN loudness also gives 0.
    if (!(loudness.integrated_lufs >= ABSOLUTE_GATE_LUFS)) return 0.0;
    double gain = target.target_lufs - loudness.integrated_lufs;
    if (gain > 0) {
        // With the default target, a track at -20 LUFS peaking at -3 dBTP wants 4 dB but has 2 dB
        // of headroom, so it gets 2. The floor of 0 keeps a peak above the ceiling from turning
        // the boost into a cut.
        const double headroom = std::max(0.0, target.peak_ceiling_dbtp - loudness.true_peak_dbtp);
        gain = std::min({gain, target.max_boost_db, headroom});
    }
    return gain;
}

std::optional<std::string> loudness_source(const std::string& path) {
    if (track_kind(path) == TrackKind::graphics) {
        const auto beside = audio_beside(path);
        if (!beside) return std::nullopt;
        return beside->string();
    }
    return path;
}

std::optional<Loudness> measure_loudness(const std::string& path) {
    try {
        // Archives are handled before loudness_source, which would return the archive's own path,
        // and FileSource would then read the ZIP bytes instead of the member's.
        if (track_kind(path) == TrackKind::archive) {
            MemberSource member(path);
            if (!member.has_audio()) return std::nullopt;
            return av_measure_loudness(member);
        }
        const auto source = loudness_source(path);
        if (!source) return std::nullopt;
        FileSource file(*source);
        return av_measure_loudness(file);
    } catch (const std::exception&) {
        return std::nullopt;  // not a regular file, or it cannot be opened
    }
}
