// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

struct zip;  // libzip's archive (zip_t)

/// What a track file is, in one place: which files the scan lists, where playback and the
/// duration measure find a track's graphics and audio. Names match by suffix in any ASCII
/// letter case ("SONG.ZIP", "Song.Cdg"), as FAT disks and Windows tools write them.
///
/// A new kind of track (a video file, say) is a new TrackKind with its suffix in
/// TRACK_SUFFIXES; another audio format to play with CD+G graphics is a new entry in
/// AUDIO_SUFFIXES.

/// The kinds of files that hold a track.
enum class TrackKind {
    none,      ///< not a track
    archive,   ///< a ZIP archive holding the graphics and the audio as members
    graphics,  ///< a CD+G file, with its audio in a file of the same name beside it
};

struct TrackSuffix {
    std::string_view suffix;  ///< lower case, with the dot
    TrackKind kind;
};

/// The suffixes of track files and the kind each makes.
inline constexpr std::array<TrackSuffix, 2> TRACK_SUFFIXES = {{
    {".zip", TrackKind::archive},
    {".cdg", TrackKind::graphics},
}};

/// Suffix of CD+G graphics, as a file of its own or as an archive's member.
inline constexpr std::string_view GRAPHICS_SUFFIX = ".cdg";

/// Suffixes of the audio that plays with CD+G graphics, in the order they are looked for.
inline constexpr std::array<std::string_view, 1> AUDIO_SUFFIXES = {".mp3"};

/// The kind of track a file's name (or path) makes, by its suffix.
TrackKind track_kind(std::string_view name);

/// Whether the scan lists a file of this name as a track.
bool is_track_file(std::string_view name);

/// Whether a file or member of this name is audio that plays with CD+G graphics.
bool is_audio_name(std::string_view name);

/// The members of a track archive that playback uses, by their index in the archive.
struct TrackMembers {
    std::optional<std::uint64_t> graphics;  ///< the first whose name ends in ".cdg"
    std::optional<std::uint64_t> audio;     ///< the first that is audio (is_audio_name)
};

/// Finds the graphics and audio members of an archive opened with libzip: the first of
/// each, in the order of the archive's central directory, matched by the name's bytes as
/// stored (folders in the name included).
TrackMembers find_track_members(zip* archive);

/// The audio file beside a CD+G file: for each suffix of AUDIO_SUFFIXES in turn, the path
/// with the graphics suffix (its last four characters) replaced by it when that file
/// exists; otherwise the entry of the same folder with the same name before the suffix and
/// that suffix in any letter case (SONG.CDG with SONG.MP3 on a case-sensitive file system),
/// the first by name when there are several, folders left out. Nothing when there is none.
std::optional<std::filesystem::path> audio_beside(const std::filesystem::path& graphics_path);
