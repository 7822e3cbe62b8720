// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct zip;  // libzip's archive (zip_t)

/// What a track file is, in one place: which files the scan lists, where playback and the
/// duration measure find a track's graphics and audio. Names match by suffix in any ASCII
/// letter case ("SONG.ZIP", "Song.Cdg"), as FAT disks and Windows tools write them.
///
/// A new kind of track is a new TrackKind with its suffixes in TRACK_SUFFIXES and its
/// record type in track_type; another audio format to play with CD+G graphics is a new
/// entry in AUDIO_SUFFIXES.

/// The kinds of files that hold a track.
enum class TrackKind {
    none,      ///< not a track
    archive,   ///< a ZIP archive holding the graphics and the audio as members
    graphics,  ///< a CD+G file, with its audio in a file of the same name beside it
    video,     ///< a video file with the lyrics in its picture and the music in its sound
};

struct TrackSuffix {
    std::string_view suffix;  ///< lower case, with the dot
    TrackKind kind;
};

/// The suffixes of track files and the kind each makes.
inline constexpr std::array<TrackSuffix, 8> TRACK_SUFFIXES = {{
    {".zip", TrackKind::archive},
    {".cdg", TrackKind::graphics},
    {".mp4", TrackKind::video},
    {".mkv", TrackKind::video},
    {".webm", TrackKind::video},
    {".avi", TrackKind::video},
    {".mov", TrackKind::video},
    {".m4v", TrackKind::video},
}};

/// The "type" of a library record: "mp3+g" for CD+G tracks (archives and CD+G files, as
/// library files have always written them), "video" for video files.
inline constexpr std::string_view MP3G_TYPE = "mp3+g";
inline constexpr std::string_view VIDEO_TYPE = "video";

/// Suffix of CD+G graphics, as a file of its own or as an archive's member.
inline constexpr std::string_view GRAPHICS_SUFFIX = ".cdg";

/// Suffixes of the audio that plays with CD+G graphics, in the order they are looked for:
/// beside a CD+G file, and among an archive's members.
inline constexpr std::array<std::string_view, 5> AUDIO_SUFFIXES = {".mp3", ".ogg", ".flac", ".wav",
                                                                   ".m4a"};

/// The kind of track a file's name (or path) makes, by its suffix.
TrackKind track_kind(std::string_view name);

/// Whether the scan lists a file of this name as a track.
bool is_track_file(std::string_view name);

/// The record type of a kind of track (MP3G_TYPE, VIDEO_TYPE); empty for none.
std::string_view track_type(TrackKind kind);

/// The kind of track a record of this type plays as; none for a type this program does
/// not know (a library file from a later version may hold one).
TrackKind kind_of_type(std::string_view type);

/// Whether a file or member of this name is audio that plays with CD+G graphics.
bool is_audio_name(std::string_view name);

/// The place of a name's audio suffix in AUDIO_SUFFIXES (0 for ".mp3"); none when the name
/// is not audio.
std::optional<std::size_t> audio_rank(std::string_view name);

/// A track's file name as the program shows it everywhere (the main window, the player
/// window, and both web pages, as the "name" of every API record): every ".zip",
/// then every ".cdg" removed (in this letter case, as it always was); a name that holds
/// neither without the track suffix it ends in, in any letter case ("Song.ZIP" and
/// "Clip.MP4" show as "Song" and "Clip").
std::string display_name(std::string_view filename);

/// The name without its track suffix (TRACK_SUFFIXES, any letter case); as it is when it
/// has none.
std::string_view without_track_suffix(std::string_view name);

/// The members of a track archive that playback uses, by their index in the archive.
struct TrackMembers {
    std::optional<std::uint64_t> graphics;  ///< the first whose name ends in ".cdg"
    std::optional<std::uint64_t> audio;     ///< the audio that plays (see find_track_members)
};

/// Finds the graphics and audio members of an archive opened with libzip, matched by the
/// name's bytes as stored (folders in the name included): the first member ending in
/// ".cdg", and the audio of the first suffix in AUDIO_SUFFIXES that any member has (an
/// ".mp3" before an ".ogg" wherever they lie), the first of that suffix in the order of
/// the archive's central directory.
TrackMembers find_track_members(zip* archive);

/// The audio file beside a CD+G file: for each suffix of AUDIO_SUFFIXES in turn, the path
/// with the graphics suffix (its last four characters) replaced by it when that file
/// exists; otherwise the entry of the same folder with the same name before the suffix and
/// that suffix in any letter case (SONG.CDG with SONG.MP3 on a case-sensitive file system),
/// the first by name when there are several, folders left out. Nothing when there is none.
std::optional<std::filesystem::path> audio_beside(const std::filesystem::path& graphics_path);
