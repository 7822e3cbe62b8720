// SPDX-License-Identifier: GPL-3.0-or-later
// The safe file replacement: the modes it gives, and when close() fails, the descriptor
// closed once only, since by the time a second close ran the number could belong to
// another thread's file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>

#include "library/file_io.h"
#include "scoped_umask.h"
#include "temp_dir.h"

namespace {
std::atomic<int> failing_fd{-1};  // the next close() of any descriptor fails for this one
std::atomic<bool> fail_next{false};
std::atomic<int> closes_of_failed{0};
namespace fs = std::filesystem;
}  // namespace

// Every close() of this test program comes here; it closes for real (as Linux does even
// when it reports an error) and, when armed, reports EIO for the next descriptor closed.
extern "C" int close(int fd) {
    const long result = ::syscall(SYS_close, fd);
    if (fd == failing_fd.load()) ++closes_of_failed;
    if (fail_next.exchange(false)) {
        failing_fd = fd;
        closes_of_failed = 1;
        errno = EIO;
        return -1;
    }
    return static_cast<int>(result);
}

TEST(FileReplacement, CloseFailureClosesOnceAndKeepsTheOldFile) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "lyrentis-close-XXXXXX").string();
    const fs::path dir = ::mkdtemp(pattern.data());
    const fs::path target = dir / "karaoke_settings.json";
    write_file_atomically(target, "old");

    fail_next = true;
    try {
        write_file_atomically(target, "new");
        ADD_FAILURE() << "a failed close was reported as success";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("cannot close"));
    }
    const int closes = closes_of_failed.load();
    failing_fd = -1;
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(read_whole_file(target), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}),
              1);  // no temp left
    fs::remove_all(dir);
}

// A program's own file is its owner's alone and an exported one what any new file of the
// user's is, whatever the umask; replacing a file never widens its mode.
TEST(FileReplacement, ModeIsTheAccessNarrowedByTheFileReplaced) {
    constexpr mode_t NONE = 01000;  // no file there before
    const struct {
        FileAccess access;
        mode_t umask;
        mode_t existing;
        mode_t expected;
    } cases[] = {
        {FileAccess::owner_only, 022, NONE, 0600},
        {FileAccess::owner_only, 077, NONE, 0600},
        {FileAccess::owner_only, 0, NONE, 0600},
        {FileAccess::owner_only, 022, 0644, 0600},  // written by an older version
        {FileAccess::owner_only, 077, 0666, 0600},
        {FileAccess::owner_only, 022, 0400, 0400},  // the owner took writing away
        {FileAccess::owner_only, 022, 0200, 0200},
        {FileAccess::user_file, 022, NONE, 0644},
        {FileAccess::user_file, 077, NONE, 0600},
        {FileAccess::user_file, 002, NONE, 0664},
        {FileAccess::user_file, 022, 0640, 0640},
        {FileAccess::user_file, 002, 0644, 0644},
        {FileAccess::user_file, 077, 0644, 0600},
    };
    TempDir dir;
    for (const auto& c : cases) {
        const fs::path file = dir.path() / "file";
        std::filesystem::remove(file);
        if (c.existing != NONE) {
            write_file_atomically(file, "old");
            ASSERT_EQ(::chmod(file.c_str(), c.existing), 0);
        }
        {
            ScopedUmask umask(c.umask);
            write_file_atomically(file, "new", c.access);
        }
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.expected)
            << (c.access == FileAccess::owner_only ? "owner_only" : "user_file") << std::oct
            << " umask " << c.umask << " existing " << c.existing;
        EXPECT_EQ(read_whole_file(file), "new");
    }
    // Nothing but the file: no temporary left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}), 1);
}

// A mapped file reads as its bytes with zeros behind them, at every length around a page's
// (the padding past a file's last page is ours, not the file's); what is not a regular
// file is refused without blocking.
TEST(MappedFile, ReadsTheBytesWithZerosBehind) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "lyrentis-map-XXXXXX").string();
    const fs::path dir = ::mkdtemp(pattern.data());
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    constexpr std::size_t PADDING = 64;
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, page - 1, page, page + 1}) {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + i % 26);
        write_file_atomically(dir / "f", bytes);
        const MappedFile file(dir / "f", PADDING);
        EXPECT_EQ(file.text(), bytes) << size;
        const char* behind = file.text().data() + size;
        EXPECT_EQ(std::string(behind, PADDING), std::string(PADDING, '\0')) << size;
    }
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    for (const fs::path& other : {dir / "fifo", dir, fs::path("/dev/zero"), dir / "missing"}) {
        EXPECT_THROW((void)MappedFile(other, PADDING), std::runtime_error) << other;
    }
    fs::remove_all(dir);
}

// A file system that does not map files (sysfs here) is read instead, as far as it goes.
TEST(MappedFile, ReadsWhatCannotBeMapped) {
    const std::filesystem::path attribute = "/sys/kernel/mm/transparent_hugepage/enabled";
    std::error_code error;
    if (!std::filesystem::is_regular_file(attribute, error)) GTEST_SKIP() << "no " << attribute;
    const MappedFile file(attribute, 64);
    EXPECT_EQ(file.text(), read_whole_file(attribute));
    EXPECT_FALSE(file.text().empty());
}
