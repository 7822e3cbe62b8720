// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "library/file_io.h"
#include "library/karaoke_library.h"
#include "library/text.h"
#include "library/track_files.h"
#include "library/track_json.h"
#include "temp_dir.h"
#include "touch.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;

namespace {

// Keeps the order of the given tracks, so an ElementsAre check on the result also checks scan
// order.
std::vector<std::string> names(const std::vector<TrackPtr>& tracks) {
    std::vector<std::string> result;
    for (const auto& track : tracks) result.emplace_back(track->filename());
    return result;
}

// Records in scan order as "path|filename".
std::vector<std::string> listing(const KaraokeLibrary& library) {
    // A song directly in the music folder has the path "/.", one below it has "/" plus its
    // subfolder, so the entries read "/.|top.zip" or "/rock|mid.ZIP".
    std::vector<std::string> result;
    for (const auto& track : library.tracks())
        result.push_back(std::string(track->path()) + "|" + std::string(track->filename()));
    return result;
}

}  // namespace

TEST(Text, LowerCasesUnicodeIndependentOfLocale) {
    EXPECT_EQ(lower_utf8("ÉTÉ"), "été");
    EXPECT_EQ(lower_utf8("MY ABC Song.ZIP"), "my abc song.zip");
    EXPECT_EQ(lower_utf8("I"), "i");  // not the Turkish dotless i
    EXPECT_EQ(lower_utf8("ΣΟΦΊΑ"), "σοφία");
}

// The rejected strings cover the separate ways UTF-8 can be broken: a sequence cut off at the end
// of the text, an overlong form, an encoded surrogate, a code point past U+10FFFF and a byte that
// no valid sequence contains. A check that only counts continuation bytes would let some of them
// through.
TEST(Text, ValidatesUtf8) {
    struct Case {
        std::string bytes;
        bool valid;
    } cases[] = {
        {"plain", true},
        {"été", true},
        {"\xF0\x9F\x8E\xA4", true},
        {"\xC3", false},
        {"\xC0\xAF", false},
        {"\xED\xA0\x80", false},
        {"\xF4\x90\x80\x80", false},
        {"ab\xFF", false},
        {"\xE2\x82", false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_valid_utf8(c.bytes), c.valid) << c.bytes;
}

// Only the letters A to Z are folded, and every other byte must match exactly. That is why "É" at
// the end does not match "é", while an "É" before the suffix has no effect. A text shorter than
// the suffix does not match, and the empty suffix matches even the empty text.
TEST(Text, SuffixTestIgnoresAsciiCaseOnly) {
    struct Case {
        const char* text;
        const char* suffix;
        bool ends;
    } cases[] = {
        {"song.zip", ".zip", true},
        {"SONG.ZIP", ".zip", true},
        {"a.ZiP", ".zip", true},
        {".zip", ".zip", true},
        {"zip", ".zip", false},
        {"song.zip ", ".zip", false},
        {"song.zipx", ".zip", false},
        {"songzip", ".zip", false},
        {"x.CDG", ".cdg", true},
        {"\xc3\x89.Cdg", ".cdg", true},
        {"a.cdg\xc3\x89", ".cdg\xc3\xa9", false},
        {"", "", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ends_with_ignoring_case(c.text, c.suffix), c.ends) << c.text << " / " << c.suffix;
    }
}

TEST(LibraryFile, IsByteForByteTheIndentedAsciiForm) {
    TempDir dir;
    const fs::path music = dir.path() / "music";
    touch(music / "Été à Paris.zip", 12);
    touch(music / "sub" / "🎤.cdg", 3);  // beyond U+FFFF: a surrogate pair
    KaraokeLibrary library(dir.path());
    library.scan_folders({music.string()});
    // The order is known here although both songs come from one scan: the song directly in the
    // music folder comes before the one in "sub", so @ID1@ belongs to the first and @ID2@ to the
    // second.
    const auto tracks = library.tracks();
    ASSERT_EQ(tracks.size(), 2u);

    // The expected file names the music folder @MUSIC@ and the ids @ID1@ and @ID2@.
    std::string expected = read_whole_file(fs::path(TEST_DATA_DIR) / "library_expected.json");
    // Replaces each occurrence, searching from the start again every time. This ends only because
    // no value contains its own key; a value that did would be found again forever.
    auto replace = [&](const std::string& key, const std::string& value) {
        for (auto at = expected.find(key); at != std::string::npos; at = expected.find(key)) {
            expected.replace(at, key.size(), value);
        }
    };
    replace("@ID1@", std::string(tracks[0]->id()));
    replace("@ID2@", std::string(tracks[1]->id()));
    replace("@MUSIC@", music.string());
    EXPECT_EQ(read_whole_file(library.json_file()), expected);

    // Reading the file back gives the same records.
    KaraokeLibrary reloaded(dir.path());
    ASSERT_EQ(reloaded.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        // Comparing the JSON form checks all the fields that are written to the file in one step.
        EXPECT_EQ(track_to_json(*reloaded.tracks()[i]), track_to_json(*tracks[i]));
    }
}

TEST(LibraryFile, EmptyLibraryIsAnEmptyArray) {
    TempDir dir;
    KaraokeLibrary library(dir.path());
    // The folder does not exist. The scan still finishes and writes its file, with no records in
    // it.
    library.scan_folders({(dir.path() / "gone").string()});
    EXPECT_EQ(read_whole_file(library.json_file()), "[]");
}

// Seven files go in and four records come out: the .zip and .cdg endings count in any case, while
// the .mp3, the file ending in .zip.txt and the one without an extension give no record.
TEST(LibraryScan, WalksTopDownWithRelativePaths) {
    TempDir dir;
    const fs::path music = dir.path() / "music";
    touch(music / "top.zip");
    touch(music / "rock" / "80s" / "deep.cdg");
    touch(music / "rock" / "mid.ZIP");
    touch(music / "Song.CDG");
    touch(music / "Song.mp3");
    touch(music / "Song.zip.txt");
    touch(music / "noext");
    KaraokeLibrary library(dir.path());
    library.scan_folders({music.string()});

    auto records = listing(library);
    // Files directly in a folder come before anything below it.
    ASSERT_EQ(records.size(), 4u);
    // The file system may list the two top-level files in either order, so they are compared as a
    // set. The deeper records have fixed places because each of those folders holds just one song.
    std::set<std::string> top(records.begin(), records.begin() + 2);
    EXPECT_EQ(top, (std::set<std::string>{"/.|top.zip", "/.|Song.CDG"}));
    EXPECT_EQ(records[2], "/rock|mid.ZIP");
    EXPECT_EQ(records[3], "/rock/80s|deep.cdg");

    const auto deep = library.search("deep")[0];
    EXPECT_EQ(deep->fullPath(), music.string() + "/rock/80s/deep.cdg");
    EXPECT_EQ(deep->type(), "mp3+g");
}

TEST(LibraryScan, IdsAreMd5OfFullPathTextAndStable) {
    TempDir dir;
    const fs::path music = dir.path() / "music";
    touch(music / "a.zip", 7);
    KaraokeLibrary library(dir.path());
    // A trailing "/" in the folder text gets no second "/"; a folder listed twice
    // contributes its tracks twice, with equal ids.
    const std::vector<std::string> folders{music.string() + "/", music.string(), music.string()};
    // The three entries give one full path, since "music/" and "music" both join to "music/a.zip".
    // The id depends on that text alone, so all three records share it.
    library.scan_folders(folders);
    const auto tracks = library.tracks();
    ASSERT_EQ(tracks.size(), 3u);
    EXPECT_EQ(tracks[0]->fullPath(), music.string() + "/a.zip");
    EXPECT_EQ(tracks[0]->size(), 7);
    EXPECT_EQ(tracks[0]->id(), tracks[1]->id());
    EXPECT_EQ(tracks[1]->id(), tracks[2]->id());

    // Rescanning an unchanged tree yields the same ids in the same order.
    const auto before = library.tracks();
    // A scan replaces the records instead of adding to them: the count stays at three, not six.
    // The earlier list is a copy, so it can still be compared afterwards.
    library.scan_folders(folders);
    const auto after = library.tracks();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i]->id(), before[i]->id());
}

TEST(LibraryScan, IdIsMd5OfTheFolderTextAsStored) {
    TempDir dir;
    touch(dir.path() / "k" / "a.zip");
    const fs::path cwd = fs::current_path();
    // "k" is resolved against the working directory, so the scan must run before the old one is
    // restored. The relative text keeps the random temporary path out of the id, which lets the
    // digest below be a constant.
    fs::current_path(dir.path());
    KaraokeLibrary library(dir.path());
    library.scan_folders({"k"});
    fs::current_path(cwd);
    ASSERT_EQ(library.size(), 1u);
    EXPECT_EQ(library.tracks()[0]->fullPath(), "k/a.zip");
    // printf 'k/a.zip' | md5sum
    EXPECT_EQ(library.tracks()[0]->id(), "3b2ab0f59a9ce1188276c939f805940e");
}

TEST(LibraryScan, SkipsLinkedAndUnreadableFolders) {
    TempDir dir;
    const fs::path music = dir.path() / "music";
    touch(music / "a.zip");
    touch(dir.path() / "elsewhere" / "b.zip");
    // The link's own name ends in .zip, so this also shows that a link to a folder is not recorded
    // as a song.
    fs::create_directory_symlink(dir.path() / "elsewhere", music / "linked.zip");
    touch(music / "locked" / "c.zip");
    fs::permissions(music / "locked", fs::perms::none);
    KaraokeLibrary library(dir.path());
    library.scan_folders({music.string()});
    // Given back before the checks, because deleting the tree needs to list this folder.
    fs::permissions(music / "locked", fs::perms::owner_all);
    if (::geteuid() == 0) {
        // root reads any folder; only the link matters then.
        EXPECT_THAT(names(library.tracks()), ::testing::UnorderedElementsAre("a.zip", "c.zip"));
    } else {
        EXPECT_THAT(names(library.tracks()), ElementsAre("a.zip"));
    }
}

TEST(LibraryScan, FileThatCannotBeSizedIsSkippedAndNamed) {
    TempDir dir;
    const fs::path music = dir.path() / "music";
    touch(music / "a.zip");
    // The name passes as a song, but asking for the size follows the link to a missing target and
    // fails. The system's text for that error becomes the reason.
    fs::create_symlink(dir.path() / "missing", music / "dangling.zip");
    touch(music / "sub" / "b.zip");
    KaraokeLibrary library(dir.path());
    ::testing::internal::CaptureStdout();
    const ScanOutcome outcome = library.scan_folders({music.string()});
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_FALSE(outcome.cancelled);
    ASSERT_EQ(outcome.skipped.size(), 1u);
    EXPECT_EQ(outcome.skipped[0].path, (music / "dangling.zip").string());
    EXPECT_EQ(outcome.skipped[0].reason, "No such file or directory");
    EXPECT_THAT(out, ::testing::HasSubstr("dangling.zip"));
    // The rest of the scan went on and its file was written.
    EXPECT_THAT(names(library.tracks()), ElementsAre("a.zip", "b.zip"));
    EXPECT_EQ(KaraokeLibrary(dir.path()).size(), 2u);
}

TEST(LibraryLoad, FailuresPrintAndLeaveLibraryEmpty) {
    struct Case {
        const char* content;
        const char* reason;
    } cases[] = {
        {"not json", "parse"},
        {"{\"a\": 1}", "array"},
        {"[{\"id\": \"x\"}]", "filename"},
        {"[{\"id\":\"x\",\"filename\":\"f\",\"path\":\"/"
         ".\",\"fullPath\":\"p\",\"type\":\"mp3+g\",\"size\":\"big\"}]",
         "size"},
        {"[\"\xff\"]", "UTF-8"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        touch(dir.path() / "x.zip");
        KaraokeLibrary library(dir.path());
        // Fills the library first, so that the size of 0 below proves a failed load drops the old
        // records.
        library.scan_folders({dir.path().string()});
        ASSERT_EQ(library.size(), 1u);
        write_file_atomically(library.json_file(), c.content);
        ::testing::internal::CaptureStdout();
        library.load();
        const std::string out = ::testing::internal::GetCapturedStdout();
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(out.rfind("Error loading library: ", 0), 0u) << out;
        EXPECT_THAT(out, ::testing::HasSubstr(c.reason));
        EXPECT_EQ(library.size(), 0u) << c.content;
        EXPECT_EQ(read_whole_file(library.json_file()), c.content);  // untouched
    }
}

TEST(LibraryLoad, MissingFileIsSilent) {
    TempDir dir;
    ::testing::internal::CaptureStdout();
    // The constructor itself loads the file, so the capture has to begin before it.
    KaraokeLibrary library(dir.path());
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(library.size(), 0u);
}

TEST(LibrarySave, FailedWriteKeepsOldFileWhole) {
    TempDir dir;
    for (int i = 0; i < 50; ++i)
        touch(dir.path() / "music" / ("song " + std::to_string(i) + ".zip"));
    KaraokeLibrary library(dir.path());
    library.scan_folders({(dir.path() / "music").string()});
    const std::string before = read_whole_file(library.json_file());
    // The file must be well above the 1 KiB limit set below, or the write would fit and save()
    // would succeed.
    ASSERT_GT(before.size(), 4096u);

    // A full disk in the middle of the write: the file size limit stops it after 1 KiB.
    std::signal(SIGXFSZ, SIG_IGN);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with an error instead.
    rlimit old_limit{};
    ::getrlimit(RLIMIT_FSIZE, &old_limit);
    rlimit small = old_limit;
    // Only the soft limit is lowered. A process without privileges could not raise the hard limit
    // again afterwards.
    small.rlim_cur = 1024;
    ::setrlimit(RLIMIT_FSIZE, &small);
    ::testing::internal::CaptureStdout();
    const bool saved = library.save();
    const std::string out = ::testing::internal::GetCapturedStdout();
    ::setrlimit(RLIMIT_FSIZE, &old_limit);

    EXPECT_FALSE(saved);
    EXPECT_THAT(out, ::testing::StartsWith("Error saving library: "));
    // The old content must survive complete, and the two entries counted below are the "music"
    // folder and this file.
    EXPECT_EQ(read_whole_file(library.json_file()), before);
    // No temporary file is left behind beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}), 2);
}

TEST(LibrarySave, MissingFolderIsReported) {
    TempDir dir;
    // Construction succeeds without the folder; the failure shows only when saving.
    KaraokeLibrary library(dir.path() / "no such folder");
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(library.save());
    EXPECT_THAT(::testing::internal::GetCapturedStdout(),
                ::testing::StartsWith("Error saving library: "));
}
