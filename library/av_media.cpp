// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/av_media.h"

#include <dlfcn.h>

#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <vector>

#include "library/av_functions.h"

namespace fs = std::filesystem;
using std::chrono::milliseconds;

namespace {

/// The module folder as seen from the installed program's folder (CMake computes it from
/// the install layout), so that an installed copy finds its module wherever the whole tree
/// was put.
const fs::path MODULE_FROM_BIN = LYRENTIS_AV_MODULE_FROM_BIN;
/// The module as this build made it.
const fs::path MODULE_BUILT = LYRENTIS_AV_MODULE_BUILT;

struct Module {
    const AvFunctions* functions = nullptr;  ///< null when no module could be loaded
    std::string why;                         ///< then: the last reason
};

/// Where the module may be: in the installed tree beside the program, where the build put
/// it (for the program, tests and benchmarks run from the build tree), and by its bare
/// name in the system's library folders. Paths are given whole: a dlopen called through a
/// sanitizer's wrapper does not see the program's own run path.
std::vector<std::string> module_candidates() {
    std::vector<std::string> candidates;
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        const fs::path installed = program.parent_path() / MODULE_FROM_BIN / AV_MODULE_FILE;
        if (fs::exists(installed, error)) candidates.push_back(installed.lexically_normal());
    }
    if (fs::exists(MODULE_BUILT, error)) candidates.push_back(MODULE_BUILT);
    candidates.emplace_back(AV_MODULE_FILE);
    return candidates;
}

Module load_module() {
    Module module;
    for (const std::string& candidate : module_candidates()) {
        // The module stays loaded for the program's life: FFmpeg's libraries keep tables
        // they made on first use, which an unload would only leak.
        void* handle = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* reason = ::dlerror();
            module.why = reason ? reason : "cannot load " + candidate;
            continue;
        }
        using Entry = const AvFunctions* (*)();
        const auto entry = reinterpret_cast<Entry>(::dlsym(handle, AV_FUNCTIONS_SYMBOL));
        const AvFunctions* functions = entry ? entry() : nullptr;
        if (!functions || functions->layout != AV_FUNCTIONS_LAYOUT) {
            module.why = candidate + " is not this build's media module";
            ::dlclose(handle);
            continue;
        }
        module.functions = functions;
        module.why.clear();
        return module;
    }
    std::cout << "Media support is missing: " << module.why << std::endl;
    return module;
}

/// Loaded on first use, once, whichever thread asks first.
const Module& module() {
    static const Module instance = load_module();
    return instance;
}

}  // namespace

bool av_module_loaded(std::string* why) {
    const Module& loaded = module();
    if (why) *why = loaded.why;
    return loaded.functions != nullptr;
}

std::optional<milliseconds> av_duration(const std::string& path) {
    const AvFunctions* functions = module().functions;
    return functions ? functions->duration_of_file(path) : std::nullopt;
}

std::optional<milliseconds> av_duration(const AvReadFn& read) {
    const AvFunctions* functions = module().functions;
    return functions ? functions->duration_of_stream(read) : std::nullopt;
}

void decode_audio_to_wav(const std::string& source, int fd, const std::string& fd_path,
                         std::uint64_t limit) {
    const Module& loaded = module();
    if (!loaded.functions) {
        throw std::runtime_error("cannot decode '" + source + "': media support is missing (" +
                                 loaded.why + ")");
    }
    loaded.functions->decode_audio_to_wav(source, fd, fd_path, limit);
}

std::optional<Loudness> av_measure_loudness(AvSource& source) {
    const AvFunctions* functions = module().functions;
    return functions ? functions->measure_loudness(source) : std::nullopt;
}
