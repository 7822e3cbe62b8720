// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Largest CD+G stream read into memory, in bytes (a real song's is about 5 MB).
inline constexpr std::uint64_t MAX_GRAPHICS_BYTES = std::uint64_t{64} << 20;
/// Largest audio copied out of a ZIP archive into the temporary folder (or decoded into
/// it from M4A), in bytes.
inline constexpr std::uint64_t MAX_AUDIO_COPY_BYTES = std::uint64_t{512} << 20;

/// How much of a track is read at most. Counted on the bytes actually read or inflated,
/// never on the sizes an archive declares. Tests shorten them.
struct MediaLimits {
    std::uint64_t graphics_bytes = MAX_GRAPHICS_BYTES;
    std::uint64_t audio_copy_bytes = MAX_AUDIO_COPY_BYTES;
};

/// One audio copy of ours in the temporary folder, named lyrentis-XXXXXX.mp3 (or .ogg,
/// .flac, .wav, .m4a: the suffix tells the audio output the format). The file is
/// deleted when the object goes (or is assigned another copy). While it lives it keeps the
/// file open under a shared lock (flock), which tells the start-up clean-up of another
/// running instance that the copy is in use.
class TempCopy {
  public:
    TempCopy() = default;
    /// Creates a new empty copy in `dir` whose name ends in `suffix` (one of
    /// AUDIO_SUFFIXES). Throws std::runtime_error.
    static TempCopy create(const std::filesystem::path& dir, std::string_view suffix = ".mp3");
    ~TempCopy();
    TempCopy(TempCopy&& other) noexcept;
    TempCopy& operator=(TempCopy&& other) noexcept;
    TempCopy(const TempCopy&) = delete;
    TempCopy& operator=(const TempCopy&) = delete;

    /// Empty when there is no copy.
    const std::string& path() const { return path_; }
    /// The open file, for writing the copy; -1 when there is none.
    int fd() const { return fd_; }

  private:
    void _remove();

    std::string path_;
    int fd_ = -1;
};

/// What a track container yields for playback.
struct TrackMedia {
    std::string audio_path;              ///< the audio to play; empty when the track has none
    std::vector<std::uint8_t> graphics;  ///< the whole CD+G stream; empty when there is none
    TempCopy audio_copy;                 ///< owns the file at audio_path when it is a copy
};

/// Opens a track container and finds its audio and graphics (track_files.h says where).
/// Needs no GUI.
/// - An archive: its audio member (find_track_members) is copied to a new file with a
///   unique name of our own ending in the member's audio suffix in `temp_dir` (the
///   member's name never becomes a path); the copy lives as long as the result's
///   audio_copy. The graphics member is read into memory. Every member used is read to its
///   end, so libzip checks its CRC.
/// - A CD+G file: the file is the graphics, read once into the result; the audio is the
///   file beside it (audio_beside), played where it lies.
/// - M4A audio, which the audio output cannot decode, is decoded into a WAV copy of ours
///   (lyrentis-XXXXXX.wav), which plays instead.
/// - Anything else (a video file too: the video engine reads it) yields neither.
/// The container itself must be a regular file (a FIFO or a device is refused before it
/// is read, so it can never block or flood the program). Throws std::runtime_error when
/// the container or a member cannot be read, or is larger than `limits` allow; a copy
/// made before the failure is deleted.
TrackMedia read_track_media(const std::string& full_path, const std::filesystem::path& temp_dir,
                            const MediaLimits& limits = {});

/// Deletes the audio copies that an earlier run left in `temp_dir` (one that ended without
/// cleaning up): files named lyrentis-XXXXXX and an audio suffix that are regular files
/// owned by this
/// user, last modified before `started`, and not locked by a running instance. Returns
/// how many went.
std::size_t remove_stale_copies(const std::filesystem::path& temp_dir,
                                std::chrono::system_clock::time_point started);

/// Throws std::runtime_error unless `path` names a regular file (after symbolic links).
/// Looks without opening, so a FIFO or a device is never opened.
void require_regular_file(const std::string& path);
