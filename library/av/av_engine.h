// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the media module: the functions its table hands out (see av_media.h for what
// each does).
#pragma once

#include "library/av_functions.h"

namespace av_engine {

std::optional<std::chrono::milliseconds> duration_of_file(const std::string& path);
std::optional<std::chrono::milliseconds> duration_of_stream(const AvReadFn& read);
void decode_audio_to_wav(const std::string& source, int fd, const std::string& fd_path,
                         std::uint64_t limit);
std::optional<Loudness> measure_loudness(AvSource& source);

}  // namespace av_engine
