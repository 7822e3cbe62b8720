// SPDX-License-Identifier: GPL-3.0-or-later
// The safe file replacement when close() fails: the descriptor is closed once only, since
// by the time a second close ran the number could belong to another thread's file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>

#include "file_io.h"

namespace {
std::atomic<int> failing_fd{-1};  // the next close() of any descriptor fails for this one
std::atomic<bool> fail_next{false};
std::atomic<int> closes_of_failed{0};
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
