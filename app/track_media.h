// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What a track container yields for playback.
struct TrackMedia {
    std::string audio_path;              ///< the MP3 to play; empty when the track has none
    std::vector<std::uint8_t> graphics;  ///< the whole CD+G stream; empty when there is none
};

/// Opens a track container and finds its audio and graphics. Needs no GUI.
/// - A path ending in ".zip" (any case): the first member, in the archive's directory
///   order, whose name ends in ".mp3" (any case) is copied to a new file with a unique
///   name of our own ending in ".mp3" in `temp_dir` (the member's name never becomes a
///   path; the copy stays on disk for Restart); the first ".cdg" member is read into
///   memory. Every member used is read to its end, so libzip checks its CRC.
/// - A path ending in ".cdg" (any case): the file is the graphics; the audio is its
///   ".mp3" sibling (see mp3_sibling).
/// - Anything else yields neither.
/// Throws std::runtime_error when the container or a member cannot be read.
TrackMedia read_track_media(const std::string& full_path, const std::filesystem::path& temp_dir);

/// The MP3 beside a CD+G file: the path with its last four characters replaced by
/// ".mp3" when that file exists; otherwise the file in the same folder with the same name
/// before the last four characters and an extension of ".mp3" in any letter case (as in
/// SONG.CDG with SONG.MP3 on a case-sensitive file system), the first by name when there
/// are several; otherwise nothing.
std::optional<std::filesystem::path> mp3_sibling(const std::filesystem::path& cdg_path);

/// Whether `text` ends in `suffix`, ignoring ASCII letter case.
bool ends_with_ignoring_case(std::string_view text, std::string_view suffix);
