// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// How long a track plays, found without decoding any audio, from the parts playback uses
/// (track_files.h):
/// - an archive: the length of its graphics member's CD+G stream, from the size in the
///   archive's central directory; when it has none (or an empty one), the play time of its
///   audio member;
/// - a CD+G file: the length of its CD+G stream from the file size; when it is empty, the
///   play time of the audio beside it (audio_beside, so SONG.CDG finds SONG.MP3);
/// - a video file: the length its container states (av_media.h).
/// MP3 audio is measured by our own reader below (frame headers, no decoding); the other
/// audio formats and video by FFmpeg's libavformat, which reads the length from the
/// container's header (an OGG stream's from its last page) without decoding.
/// Nothing for any other path, a file that is missing or not a regular file, an archive
/// that cannot be read, or audio whose first frames cannot be found. May block on a slow
/// disk: call it off any thread that answers people.
std::optional<std::chrono::milliseconds> measure_track_duration(const std::string& full_path);

/// Length of a CD+G stream of `bytes` bytes: 24-byte packets, 300 of them a second.
std::chrono::milliseconds cdg_duration(std::uint64_t bytes);

/// Size of the ID3v2 tag at the start of an MP3 stream, given its first 10 bytes or more:
/// header, body and footer; 0 when the stream does not start with one.
std::uint64_t id3v2_size(std::string_view start);

/// Play time of an MP3 stream of `stream_bytes` bytes, given its first bytes `head` (a few
/// kilobytes suffice). Both start right after any ID3v2 tag. The first frame is the first
/// valid MPEG audio header that another valid header follows (when `head` reaches that
/// far). A Xing/Info or VBRI header in it gives the number of frames; otherwise the
/// stream counts as constant bit rate at the first frame's rate. Nothing without a frame.
std::optional<std::chrono::milliseconds> mp3_duration(std::string_view head,
                                                      std::uint64_t stream_bytes);
