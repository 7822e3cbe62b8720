// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "library/loudness.h"

/// How loud played music is brought to be: EBU R128's streaming target (-16 LUFS), at
/// most MAX_BOOST_DB louder than it is, its true peak no higher than PEAK_CEILING_DBTP.
struct LoudnessTarget {
    double target_lufs = -16.0;
    double max_boost_db = 6.0;
    double peak_ceiling_dbtp = -1.0;
};

/// The gain in dB that brings `loudness` to the target: target minus integrated loudness,
/// a boost at most max_boost_db and at most what keeps the true peak at or below the
/// ceiling (so a track already peaking above it is not boosted at all); a cut is never
/// limited. 0 for silence.
double loudness_gain_db(const Loudness& loudness, const LoudnessTarget& target = {});

/// The file whose bytes a loudness measurement of `path` reads: a track archive itself
/// (its audio member), the audio beside a CD+G file (audio_beside), any other file itself.
/// Nothing for a CD+G file without audio beside it.
std::optional<std::string> loudness_source(const std::string& path);

/// Decodes the audio of `path` whole, in a streaming way (memory does not grow with its
/// length), and measures it: a track archive's audio member, the audio beside a CD+G file,
/// or any other file as audio in a format FFmpeg reads (MP3, Ogg Vorbis, FLAC, WAV, ...),
/// of a video file its first audio stream.
/// Mono is measured as it plays, the same in both loudspeakers; more than two channels
/// are mixed down to two. Nothing when there is no audio or it cannot be decoded, or the
/// file is not a regular file (refused before it is opened). An archive's member counts
/// as undecodable past MAX_AUDIO_COPY_BYTES, as playback refuses it. Takes about a second a song:
/// call it on a worker.
std::optional<Loudness> measure_loudness(const std::string& path);
