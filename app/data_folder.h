// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

/// Where the program keeps its two files (the library file and the settings file) and
/// where it finds its installed data. No Qt: it works on paths and the environment only.
///
/// A copy run from its own folder keeps its files beside the executable, in the
/// application directory, as long as it may write there. An installed copy, and a copy in
/// a folder it may not write, keep them in the per-user data folder instead:
/// $XDG_DATA_HOME/lyrentis, by default ~/.local/share/lyrentis.
class DataFolder {
  public:
    /// Reverse-DNS name of the desktop entry, the icon and the AppStream metadata; set by
    /// the build (LYRENTIS_APP_ID), so that the code and the installed files agree.
    static constexpr const char* APP_ID = LYRENTIS_APP_ID;
    /// The per-user folder's own name, under $XDG_DATA_HOME.
    static constexpr const char* FOLDER_NAME = "lyrentis";

    /// What the choice reads from the environment.
    struct Environment {
        std::string xdg_data_home;  ///< $XDG_DATA_HOME; empty when unset
        std::string home;           ///< $HOME, or the user's home from the password database
    };
    /// The running process's environment.
    static Environment process_environment();

    /// Whether the program in `app_dir` is an installed copy: its desktop entry lies in the
    /// data folder that belongs to that bin folder (../share/applications for bin/).
    static bool is_installed(const std::filesystem::path& app_dir);
    /// Whether this process may create files in `dir` (checked with its effective ids).
    static bool is_writable(const std::filesystem::path& dir);
    /// $XDG_DATA_HOME/lyrentis; $HOME/.local/share/lyrentis when XDG_DATA_HOME is unset,
    /// empty or relative (the XDG base directory rules ignore a relative value).
    static std::filesystem::path user_folder(const Environment& environment);

    /// The folder for the library and settings files: `app_dir` for a copy that is not
    /// installed and whose folder `writable` accepts, the user folder otherwise.
    static std::filesystem::path choose(
        const std::filesystem::path& app_dir, const Environment& environment,
        const std::function<bool(const std::filesystem::path&)>& writable = is_writable);

    /// Creates `folder` and any missing parents, each new one readable by its owner only
    /// (mode 0700, as the XDG rules ask). An existing folder is left as it is. Throws
    /// std::runtime_error naming the folder that could not be made.
    static void create(const std::filesystem::path& folder);

    /// The installed icon's pictures beside the program in `app_dir`, largest first; only
    /// those that exist. Empty for a copy that is not installed.
    static std::vector<std::filesystem::path> installed_icons(const std::filesystem::path& app_dir);
};
