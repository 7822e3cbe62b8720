// SPDX-License-Identifier: GPL-3.0-or-later
// What the media module (lyrentis-av.so) hands the program: one table of functions, found
// by name after dlopen. Both sides are built from the same sources in the same build.
#pragma once

#include <cstdint>

#include <chrono>
#include <optional>
#include <string>

#include "library/av_types.h"

struct AvFunctions {
    /// AV_FUNCTIONS_LAYOUT of the module's build: a module of another layout is refused.
    std::uint32_t layout;
    std::optional<std::chrono::milliseconds> (*duration_of_file)(const std::string& path);
    std::optional<std::chrono::milliseconds> (*duration_of_stream)(const AvReadFn& read);
    void (*decode_audio_to_wav)(const std::string& source, int fd, const std::string& fd_path,
                                std::uint64_t limit);
    std::optional<Loudness> (*measure_loudness)(AvSource& source);
};

/// Raised whenever AvFunctions or the types its functions take change.
inline constexpr std::uint32_t AV_FUNCTIONS_LAYOUT = 1;
/// The file name of the module and the name of its one exported function.
inline constexpr const char* AV_MODULE_FILE = "lyrentis-av.so";
inline constexpr const char* AV_FUNCTIONS_SYMBOL = "lyrentis_av_functions";

extern "C" const AvFunctions* lyrentis_av_functions();
