// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "library/av_types.h"

/// What FFmpeg's libraries (libavformat, libavcodec, libswresample) and libebur128 read for
/// us: the lengths of files our own readers do not parse (video containers, OGG, FLAC, WAV,
/// M4A), the M4A audio that the audio output cannot decode, turned into WAV, and the
/// loudness of any audio. No Qt.
///
/// The work is done by the media module (lyrentis-av.so), loaded on the first call: those
/// libraries and the ~150 they bring in (codecs, network, fonts) cost a program that has
/// not played or measured anything yet several megabytes of memory and its start-up time.
/// Should the module be missing, the calls answer as for a file they cannot read.

/// Play time of the media file at `path` as its container's header gives it (an MP4's
/// moov box, a Matroska segment's duration, an OGG stream's last page, a FLAC or WAV
/// header); when the header has none, from the streams' own, after probing a few packets.
/// Nothing when the file cannot be opened or has no length. Opens the file: the caller
/// has made sure it is a regular file.
std::optional<std::chrono::milliseconds> av_duration(const std::string& path);

/// The same for a stream that can only be read forwards (an archive's member); formats
/// that keep their length at the end (OGG) give none this way.
std::optional<std::chrono::milliseconds> av_duration(const AvReadFn& read);

/// Decodes the first audio stream of the file at `source` into 16-bit stereo PCM at
/// 44,100 Hz and writes it as a RIFF WAVE file into `fd` (open for writing, at its start;
/// `fd_path` names it in errors). Throws std::runtime_error with FFmpeg's reason when the
/// file cannot be read or decoded, or when the WAVE data would pass `limit` bytes.
void decode_audio_to_wav(const std::string& source, int fd, const std::string& fd_path,
                         std::uint64_t limit);

/// Decodes the first audio stream of `source` whole, in a streaming way, into stereo at
/// the stream's own rate (mono in both channels, more channels mixed down) and measures
/// its EBU R128 integrated loudness and true peak. Nothing when there is no audio, it
/// cannot be decoded or `source` fails to read.
std::optional<Loudness> av_measure_loudness(AvSource& source);

/// Whether the media module could be loaded; the reason it could not in `why`.
bool av_module_loaded(std::string* why = nullptr);
