// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program keeps its library and settings files: beside a copy run from a
// writable folder, in the per-user data folder for an installed or read-only copy; and who
// may read them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QPushButton>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "app/data_folder.h"
#include "app/settings.h"
#include "library/karaoke_library.h"
#include "library/loudness_cache.h"
#include "night/session_file.h"
#include "night/song_history.h"
#include "scoped_umask.h"
#include "test_support.h"
#include "touch.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

/// A program tree as `cmake --install` lays it out under `prefix`: bin/ and the desktop
/// entry and icons under share/.
fs::path install_layout(const fs::path& prefix) {
    const std::string id = DataFolder::APP_ID;
    fs::create_directories(prefix / "bin");
    touch(prefix / "share/applications" / (id + ".desktop"));
    touch(prefix / "share/icons/hicolor/64x64/apps" / (id + ".png"));
    touch(prefix / "share/icons/hicolor/128x128/apps" / (id + ".png"));
    return prefix / "bin";
}

/// Whether an ordinary user may write in `dir`: the real check, run as this process when
/// it is not root and otherwise in a child that has dropped to the user "nobody" (root may
/// write in any folder, so a read-only folder is read-only only for someone else).
bool writable_for_ordinary_user(const fs::path& dir) {
    if (::geteuid() != 0) return DataFolder::is_writable(dir);
    const pid_t child = ::fork();
    if (child == 0) {
        const bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0;
        ::_exit(dropped && DataFolder::is_writable(dir) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Sets an environment variable for one test's life, then restores the old value.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(DataFolder, UserFolderFollowsXdgDataHome) {
    const struct {
        const char* xdg_data_home;
        const char* expected;
    } cases[] = {
        {"/srv/data", "/srv/data/lyrentis"},
        {"", "/home/ana/.local/share/lyrentis"},
        // The XDG rules ignore a relative value rather than resolve it against the cwd.
        {"relative/data", "/home/ana/.local/share/lyrentis"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataFolder::user_folder({c.xdg_data_home, "/home/ana"}), fs::path(c.expected))
            << c.xdg_data_home;
    }
}

TEST(DataFolder, ProcessEnvironmentReadsXdgDataHomeAndHome) {
    ScopedEnv data_home("XDG_DATA_HOME", "/srv/data");
    ScopedEnv home("HOME", "/home/ana");
    const auto environment = DataFolder::process_environment();
    EXPECT_EQ(environment.xdg_data_home, "/srv/data");
    EXPECT_EQ(environment.home, "/home/ana");
    // Without $HOME the password database still names a home.
    ::unsetenv("HOME");
    EXPECT_FALSE(DataFolder::process_environment().home.empty());
}

TEST(DataFolder, ChoosesTheAppDirectoryOnlyForAWritableCopyThatIsNotInstalled) {
    TempDir root;
    const fs::path build_dir = root.path() / "build/app";
    fs::create_directories(build_dir);
    const fs::path installed_bin = install_layout(root.path() / "usr");
    const DataFolder::Environment environment{"/srv/data", "/home/ana"};
    const fs::path user_folder = "/srv/data/lyrentis";

    const struct {
        fs::path app_dir;
        bool writable;
        fs::path expected;
    } cases[] = {
        {build_dir, true, build_dir},
        {build_dir, false, user_folder},
        // Installed: never beside the program, even where it may write (root and /usr/bin,
        // or a user's own ~/.local/bin).
        {installed_bin, true, user_folder},
        {installed_bin, false, user_folder},
    };
    for (const auto& c : cases) {
        const auto writable = [&](const fs::path& dir) {
            EXPECT_EQ(dir, c.app_dir);
            return c.writable;
        };
        EXPECT_EQ(DataFolder::choose(c.app_dir, environment, writable), c.expected)
            << c.app_dir << " writable " << c.writable;
    }
    EXPECT_TRUE(DataFolder::is_installed(installed_bin));
    EXPECT_FALSE(DataFolder::is_installed(build_dir));
}

TEST(DataFolder, WritableMeansAFileCouldBeCreated) {
    TempDir root;
    // Reachable for the check's user whoever runs it.
    fs::permissions(root.path(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const struct {
        const char* name;
        mode_t mode;
        bool writable;
    } cases[] = {
        {"open", 0777, true},
        {"read-only", 0555, false},
        {"write-but-no-search", 0666, false},
    };
    for (const auto& c : cases) {
        const fs::path dir = root.path() / c.name;
        fs::create_directory(dir);
        ASSERT_EQ(::chmod(dir.c_str(), c.mode), 0);
        EXPECT_EQ(writable_for_ordinary_user(dir), c.writable) << c.name;
    }
    EXPECT_FALSE(DataFolder::is_writable(root.path() / "missing"));
}

TEST(DataFolder, CreateMakesMissingFoldersPrivateAndKeepsExistingOnes) {
    TempDir root;
    const fs::path folder = root.path() / "data/lyrentis";
    DataFolder::create(folder);
    ASSERT_TRUE(fs::is_directory(folder));
    for (const auto& made : {root.path() / "data", folder}) {
        struct stat info {};
        ASSERT_EQ(::stat(made.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
    }
    touch(folder / "karaoke_library.json");
    EXPECT_NO_THROW(DataFolder::create(folder));
    EXPECT_TRUE(fs::exists(folder / "karaoke_library.json"));

    touch(root.path() / "file");
    try {
        DataFolder::create(root.path() / "file/lyrentis");
        ADD_FAILURE() << "a file in the way was taken for a folder";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr((root.path() / "file").string()));
    }
}

// Every file the program writes in its data folder holds something for its owner alone
// (the settings the PIN hash, the session the phones' tokens): 0600 whatever the umask.
// Written again, a file an older version left 0644 becomes 0600, and one its owner made
// stricter keeps that mode.
TEST(DataFolder, EveryFileTheProgramWritesIsTheOwnersAlone) {
    TempDir music;
    const fs::path song = music.path() / "Song.zip";
    touch(song);
    int measured = 0;  // a new id each time, so that the cache has something to write
    const struct {
        const char* file;
        std::function<void(const fs::path& dir)> write;
    } writers[] = {
        {Settings::FILE_NAME,
         [&](const fs::path& dir) { Settings(dir / Settings::FILE_NAME).save_settings({"/m"}); }},
        {KaraokeLibrary::DEFAULT_FILE,
         [&](const fs::path& dir) {
             KaraokeLibrary library(dir);
             library.scan_folders({music.path().string()});
         }},
        {SongHistory::FILE_NAME,
         [](const fs::path& dir) {
             SongHistory(dir / SongHistory::FILE_NAME).add({"t", "Ann", "A", "A.zip", 0, 1});
         }},
        {LoudnessCache::FILE_NAME,
         [&](const fs::path& dir) {
             LoudnessCache cache(dir / LoudnessCache::FILE_NAME, [](const std::string&) {
                 return Loudness{-20, -3};
             });
             cache.request("id" + std::to_string(++measured), song.string());
             EXPECT_TRUE(cache.wait_idle(10s));
         }},
        {SessionWriter::FILE_NAME,
         [](const fs::path& dir) {
             SessionWriter writer(dir / SessionWriter::FILE_NAME);
             writer.mark_changed();
             writer.start([] { return SessionSnapshot{}; });
             EXPECT_TRUE(writer.wait_idle(10s));
         }},  // the writer stops and keeps the file, as after a crash
    };
    const auto mode_of = [](const fs::path& file) {
        struct stat info {};
        return ::stat(file.c_str(), &info) == 0 ? info.st_mode & 07777 : 01000;
    };
    for (const mode_t mask : {022, 077}) {
        ScopedUmask umask(mask);
        TempDir dir;
        for (const auto& writer : writers) {
            const fs::path file = dir.path() / writer.file;
            SCOPED_TRACE(std::string(writer.file) + (mask == 022 ? " umask 022" : " umask 077"));
            writer.write(dir.path());
            EXPECT_EQ(mode_of(file), 0600u) << "made";
            ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
            writer.write(dir.path());
            EXPECT_EQ(mode_of(file), 0600u) << "written again after an older version";
            ASSERT_EQ(::chmod(file.c_str(), 0400), 0);
            writer.write(dir.path());
            EXPECT_EQ(mode_of(file), 0400u) << "written again after its owner's chmod 0400";
            ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
        }
        // Nothing else was left behind (a temporary file), and nothing another user may read.
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            EXPECT_EQ(mode_of(entry.path()), 0600u) << entry.path();
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}),
                  std::ssize(writers));
    }
}

TEST(DataFolder, InstalledIconsOnlyForAnInstalledCopy) {
    TempDir root;
    const fs::path bin = install_layout(root.path() / "usr");
    const std::string png = std::string(DataFolder::APP_ID) + ".png";
    const fs::path icons = root.path() / "usr/bin/../share/icons/hicolor";
    EXPECT_EQ(DataFolder::installed_icons(bin),
              (std::vector<fs::path>{icons / "128x128/apps" / png, icons / "64x64/apps" / png}));
    fs::remove(root.path() / "usr/share/icons/hicolor/128x128/apps" / png);
    EXPECT_EQ(DataFolder::installed_icons(bin), std::vector<fs::path>{icons / "64x64/apps" / png});

    fs::create_directories(root.path() / "build/app");
    EXPECT_TRUE(DataFolder::installed_icons(root.path() / "build/app").empty());
}

TEST(DataFolder, ReadOnlyCopyKeepsItsFilesInTheUserFolderAcrossARestart) {
    TempDir root;
    const fs::path app_dir = root.path() / "opt/lyrentis";
    fs::create_directories(app_dir);
    fs::permissions(root.path(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(root.path() / "opt",
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    ASSERT_EQ(::chmod(app_dir.c_str(), 0555), 0);
    const fs::path music = root.path() / "music";
    touch(music / "Artist - Song.zip");
    ScopedEnv data_home("XDG_DATA_HOME", (root.path() / "xdg").string());

    const fs::path data_dir =
        DataFolder::choose(app_dir, DataFolder::process_environment(), writable_for_ordinary_user);
    ASSERT_EQ(data_dir, root.path() / "xdg/lyrentis");
    DataFolder::create(data_dir);
    {
        Program program(data_dir);
        program.dialogs.folder_choices = {QString::fromStdString(music.string())};
        program.button("Add Folder")->click();
        program.scan();
        ASSERT_EQ(program.library.size(), 1u);
    }
    EXPECT_TRUE(fs::is_regular_file(data_dir / Settings::FILE_NAME));
    EXPECT_TRUE(fs::is_regular_file(data_dir / KaraokeLibrary::DEFAULT_FILE));
    EXPECT_TRUE(fs::is_empty(app_dir));

    Program restarted(data_dir);
    EXPECT_EQ(restarted.player->services().folders(), std::vector<std::string>{music.string()});
    ASSERT_EQ(restarted.library.size(), 1u);
    EXPECT_EQ(restarted.library.tracks().front()->filename(), "Artist - Song.zip");
    ASSERT_EQ(::chmod(app_dir.c_str(), 0755), 0);  // so that TempDir can remove it
}
