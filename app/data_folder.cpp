// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/data_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {
// The installed data folder seen from the installed bin folder ("../share" for the usual
// layout); the build computes it from its install directories.
const fs::path DATA_FROM_BIN = LYRENTIS_DATA_FROM_BIN;

std::string environment_value(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string password_database_home() {
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir) {
        return "";
    }
    return found->pw_dir;
}
}  // namespace

DataFolder::Environment DataFolder::process_environment() {
    Environment environment{environment_value("XDG_DATA_HOME"), environment_value("HOME")};
    if (environment.home.empty()) environment.home = password_database_home();
    return environment;
}

bool DataFolder::is_installed(const fs::path& app_dir) {
    std::error_code error;
    return fs::is_regular_file(
        app_dir / DATA_FROM_BIN / "applications" / (std::string(APP_ID) + ".desktop"), error);
}

bool DataFolder::is_writable(const fs::path& dir) {
    // Creating a file needs write and search permission on the folder. AT_EACCESS: the ids
    // the program acts with, not the ones it was started by.
    return ::faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

fs::path DataFolder::user_folder(const Environment& environment) {
    const fs::path data_home = environment.xdg_data_home;
    if (data_home.is_absolute()) return data_home / FOLDER_NAME;
    return fs::path(environment.home) / ".local" / "share" / FOLDER_NAME;
}

fs::path DataFolder::choose(const fs::path& app_dir, const Environment& environment,
                            const std::function<bool(const fs::path&)>& writable) {
    if (!is_installed(app_dir) && writable(app_dir)) return app_dir;
    return user_folder(environment);
}

void DataFolder::create(const fs::path& folder) {
    fs::path partial;
    for (const auto& part : folder) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) == 0) continue;
        const int error = errno;
        std::error_code ignored;
        if (error == EEXIST && fs::is_directory(partial, ignored)) continue;
        // Existing parents may be read-only (/home): only a missing part is made. A part
        // that exists but is no folder, or any other failure, names the part.
        throw std::runtime_error("cannot create '" + partial.string() +
                                 "': " + std::strerror(error == EEXIST ? ENOTDIR : error));
    }
}

std::vector<fs::path> DataFolder::installed_icons(const fs::path& app_dir) {
    std::vector<fs::path> icons;
    if (!is_installed(app_dir)) return icons;
    const fs::path hicolor = app_dir / DATA_FROM_BIN / "icons" / "hicolor";
    for (const char* size : {"128x128", "64x64"}) {
        const fs::path icon = hicolor / size / "apps" / (std::string(APP_ID) + ".png");
        std::error_code error;
        if (fs::is_regular_file(icon, error)) icons.push_back(icon);
    }
    return icons;
}
