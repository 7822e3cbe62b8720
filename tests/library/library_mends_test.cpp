// SPDX-License-Identifier: GPL-3.0-or-later
// Names that are not UTF-8, scans published in one step, and files that are not what
// their names claim.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "library/file_io.h"
#include "library/json_line.h"
#include "library/karaoke_library.h"
#include "library/track_json.h"
#include "temp_dir.h"
#include "touch.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

std::vector<std::string> filenames(const KaraokeLibrary& library) {
    std::vector<std::string> result;
    for (const auto& track : library.tracks()) result.emplace_back(track->filename());
    return result;
}

TrackPtr track_named(const std::string& filename) {
    return std::make_shared<const Track>(Track{"id", filename, "/.", "/m/" + filename, "mp3+g", 1});
}

// Runs `body` with the file size limit at `bytes`, so a write stops there as on a full disk.
template <typename Body>
void with_file_size_limit(rlim_t bytes, Body body) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old_limit{};
    ::getrlimit(RLIMIT_FSIZE, &old_limit);
    rlimit small = old_limit;
    small.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &small);
    body();
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
}

}  // namespace

TEST(NonUtf8Names, ScanWritesLoadableFileAndRestartKeepsTheBytes) {
    TempDir dir;
    touch(dir.path() / "k" / "Good Song.zip", 4);
    const std::string latin1 = "Caf\xe9 Song.zip";
    touch(dir.path() / "k" / latin1, 5);
    const fs::path cwd = fs::current_path();
    fs::current_path(dir.path());
    {
        KaraokeLibrary library(dir.path());
        library.scan_folders({"k"});
        ASSERT_EQ(library.size(), 2u);
    }
    // The file is ASCII JSON with the stray byte written as \udce9, a lone surrogate escape
    // (valid JSON text, RFC 8259 8.2); with that escape alone replaced, even a strict
    // parser that refuses lone surrogates takes it.
    const std::string text = read_whole_file(dir.path() / "karaoke_library.json");
    EXPECT_THAT(text, HasSubstr("\"Caf\\udce9 Song.zip\""));
    EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return c > 0 && c < 0x7F; }));
    std::string strict = text;
    for (auto at = strict.find("\\udce9"); at != std::string::npos; at = strict.find("\\udce9")) {
        strict.replace(at, 6, "\\u00e9");
    }
    EXPECT_TRUE(nlohmann::json::accept(strict));

    ::testing::internal::CaptureStdout();
    KaraokeLibrary restarted(dir.path());
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    fs::current_path(cwd);
    ASSERT_EQ(restarted.size(), 2u);
    const auto track = restarted.search("caf")[0];
    EXPECT_EQ(track->filename(), latin1);
    EXPECT_EQ(track->fullPath(), "k/" + latin1);
    // printf 'k/Caf\xe9 Song.zip' | md5sum
    EXPECT_EQ(track->id(), "a290ab268850931d383aa1886afc29ba");
    EXPECT_EQ(restarted.get_by_id(track->id()), track);
    EXPECT_EQ(fs::file_size(dir.path() / track->fullPath()), 5u);  // reached byte for byte
    // Written again, the file is the same.
    EXPECT_EQ(library_file_text(restarted.tracks()), text);
}

TEST(NonUtf8Names, EveryStrayByteIsOneEscapeAndReadsBack) {
    struct Case {
        std::string name;
        std::string written;  // between the quotes
    } cases[] = {
        {"a\xe9z", "a\\udce9z"},
        {"\xc3", "\\udcc3"},                                // truncated at the end
        {"\xf0\x9f\x8e.zip", "\\udcf0\\udc9f\\udc8e.zip"},  // a truncated four-byte sequence
        {"\xed\xa0\x80", "\\udced\\udca0\\udc80"},          // an encoded surrogate is no UTF-8
        {"\xc0\xaf", "\\udcc0\\udcaf"},                     // an overlong form neither
        {"\xff\xfe\xe9t\xc3\xa9", "\\udcff\\udcfe\\udce9t\\u00e9"},
        {"\xf0\x9f\x82\x80\x80", "\\ud83c\\udc80\\udc80"},  // U+1F080, then a stray byte
    };
    for (const auto& c : cases) {
        const std::string text = library_file_text({track_named(c.name)});
        EXPECT_THAT(text, HasSubstr("\"filename\": \"" + c.written + "\"")) << c.written;
        const auto back = library_from_file_text(text);
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(back[0]->filename(), c.name) << c.written;
        EXPECT_EQ(back[0]->fullPath(), "/m/" + c.name) << c.written;
    }
    // Upper-case hex, as other writers may use, reads the same.
    const auto upper = library_from_file_text(
        "[{\"id\":\"i\",\"filename\":\"Caf\\uDCE9\",\"path\":\"/"
        ".\",\"fullPath\":\"x\",\"type\":\"mp3+g\",\"size\":1}]");
    EXPECT_EQ(upper[0]->filename(), "Caf\xe9");
    // A lone surrogate that is no byte escape is still an invalid file.
    EXPECT_ANY_THROW(
        library_from_file_text("[{\"id\":\"i\",\"filename\":\"\\udc41\",\"path\":\"/"
                               ".\",\"fullPath\":\"x\",\"type\":\"mp3+g\",\"size\":1}]"));
}

TEST(NonUtf8Names, Utf8NamesAreWrittenExactlyAsTheJsonLibraryWritesThem) {
    const std::vector<std::string> names{"plain.zip",
                                         "Été à Paris.zip",
                                         "\xf0\x9f\x8e\xa4.cdg",
                                         "quote\" back\\ slash/",
                                         std::string("ctl \x01\x1f\x7f\b\f\n\r\t", 12),
                                         "\\udce9 literal.zip"};
    std::vector<TrackPtr> tracks;
    nlohmann::ordered_json document = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < names.size(); ++i) {
        tracks.push_back(std::make_shared<const Track>(
            Track{"id" + std::to_string(i), names[i], "/a/b", "/m/a/b/" + names[i], "mp3+g",
                  static_cast<std::int64_t>(i) * 1'000'000'007LL}));
        document.push_back(track_to_json(*tracks.back()));
    }
    const std::string text = library_file_text(tracks);
    EXPECT_EQ(text, document.dump(2, ' ', true));
    const auto back = library_from_file_text(text);
    ASSERT_EQ(back.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(back[i]->filename(), names[i]);
    EXPECT_EQ(library_file_text({}), nlohmann::ordered_json::array().dump(2, ' ', true));
}

TEST(LibraryScanMends, BackslashInAFolderNameIsASeparatorInPathOnly) {
    TempDir dir;
    touch(dir.path() / "music" / "a\\b" / "x.zip");
    KaraokeLibrary library(dir.path());
    library.scan_folders({(dir.path() / "music").string()});
    ASSERT_EQ(library.size(), 1u);
    EXPECT_EQ(library.tracks()[0]->path(), "/a/b");
    EXPECT_EQ(library.tracks()[0]->fullPath(), (dir.path() / "music" / "a\\b" / "x.zip").string());
}

TEST(LibraryScanMends, OnlyRegularFilesAreTracks) {
    TempDir dir;
    const fs::path music = dir.path() / "music";
    touch(music / "real.zip");
    touch(dir.path() / "elsewhere.cdg");
    ASSERT_EQ(::mkfifo((music / "pipe.zip").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", music / "zero.cdg");
    fs::create_symlink(dir.path() / "elsewhere.cdg", music / "linked.cdg");
    KaraokeLibrary library(dir.path());
    library.scan_folders({music.string()});
    EXPECT_THAT(filenames(library), ::testing::UnorderedElementsAre("real.zip", "linked.cdg"));
}

TEST(LibraryScanMends, FailedScansLeaveListAndFileAsTheyWere) {
    TempDir dir;
    const fs::path music = dir.path() / "music";
    for (int i = 0; i < 40; ++i) touch(music / ("song " + std::to_string(i) + ".zip"));
    KaraokeLibrary library(dir.path());
    library.scan_folders({music.string()});
    const std::string before = read_whole_file(library.json_file());
    for (int i = 40; i < 80; ++i) touch(music / ("song " + std::to_string(i) + ".zip"));

    // The file cannot be written: the scan fails with the reason and publishes nothing.
    with_file_size_limit(1024, [&] {
        ::testing::internal::CaptureStdout();
        try {
            library.scan_folders({music.string()});
            ADD_FAILURE() << "the scan should fail";
        } catch (const ScanError& error) {
            EXPECT_THAT(error.what(), HasSubstr("cannot write the library file"));
        }
        EXPECT_THAT(::testing::internal::GetCapturedStdout(),
                    ::testing::StartsWith("Error saving library: "));
    });
    EXPECT_EQ(library.size(), 40u);
    EXPECT_EQ(read_whole_file(library.json_file()), before);

    // A scan stopped on request: the same, and it stops at the next entry.
    ScanMonitor monitor;
    monitor.pace = [&] {
        if (monitor.files_seen() == 10) monitor.cancel();
    };
    const ScanOutcome outcome = library.scan_folders({music.string()}, &monitor);
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_EQ(monitor.files_seen(), 10u);
    EXPECT_EQ(monitor.folder(), music.string());
    EXPECT_EQ(library.size(), 40u);
    EXPECT_EQ(read_whole_file(library.json_file()), before);
}

TEST(LibraryScanMends, ReadersNeverSeeAnEmptyOrPartialList) {
    TempDir dir;
    const fs::path music = dir.path() / "music";
    for (int i = 0; i < 300; ++i) touch(music / ("song " + std::to_string(i) + ".zip"));
    touch(music / "Known Name.zip");
    KaraokeLibrary library(dir.path());
    library.scan_folders({music.string()});

    std::atomic<bool> scanning{true};
    std::atomic<int> empty_answers{0};
    std::atomic<int> partial_lists{0};
    std::atomic<int> searches{0};
    std::thread reader([&] {
        while (scanning || searches < 50) {
            if (library.search("known name").size() != 1) ++empty_answers;
            if (library.tracks().size() != 301) ++partial_lists;
            ++searches;
        }
    });
    for (int scan = 0; scan < 15; ++scan) library.scan_folders({music.string()});
    scanning = false;
    reader.join();
    EXPECT_GE(searches, 50);
    EXPECT_EQ(empty_answers, 0);
    EXPECT_EQ(partial_lists, 0);
}

TEST(FileReading, RefusesWhatIsNotARegularFileWithoutBlocking) {
    TempDir dir;
    const fs::path fifo = dir.path() / "karaoke_library.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    try {
        (void)read_whole_file(fifo);
        FAIL() << "a FIFO was read";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("not a regular file"));
    }
    EXPECT_THROW((void)read_whole_file("/dev/zero"), std::runtime_error);
    EXPECT_THROW((void)read_whole_file(dir.path()), std::runtime_error);

    // A library file that is a FIFO: an error and an empty library, not a program that
    // never starts.
    ::testing::internal::CaptureStdout();
    KaraokeLibrary library(dir.path());
    EXPECT_THAT(::testing::internal::GetCapturedStdout(),
                ::testing::AllOf(::testing::StartsWith("Error loading library: "),
                                 HasSubstr("not a regular file")));
    EXPECT_EQ(library.size(), 0u);
}

// The library file reader takes a fast path for the usual shape; whatever the text, its
// verdict must be the full JSON parser's: the same records, or the same error text.
// An escaped NUL stays a NUL, whatever follows it, also beside byte escapes; a size is a
// signed 64-bit number or the file is refused.
TEST(LibraryFileReading, ValuesReadAsTheFileWritesThem) {
    const auto record = [](const std::string& full_path, const std::string& size) {
        return R"({"id": "i", "filename": "n.zip", "path": "/.", "fullPath": ")" + full_path +
               R"(", "type": "mp3+g", "size": )" + size + "}";
    };
    const std::string nul_then_hex = std::string("/m/") + '\0' + "2cdg";
    const std::pair<std::string, std::string> paths[] = {
        {"/m/\\u00002cdg", nul_then_hex},
        {"/m/\\u00002cdg\\udce9", nul_then_hex + "\xe9"},
        {"/m/\\\\u00002c", "/m/\\u00002c"},  // an escaped backslash, then text
    };
    for (const auto& [written, expected] : paths) {
        const auto tracks = library_from_file_text("[" + record(written, "1") + "]");
        ASSERT_EQ(tracks.size(), 1u) << written;
        EXPECT_EQ(tracks[0]->fullPath(), expected) << written;
        const auto again = library_from_file_text(library_file_text(tracks));
        EXPECT_EQ(again[0]->fullPath(), expected) << written;
    }
    EXPECT_EQ(library_from_file_text("[" + record("p", "9223372036854775807") + "]")[0]->size(),
              INT64_MAX);
    EXPECT_EQ(library_from_file_text("[" + record("p", "-9223372036854775808") + "]")[0]->size(),
              INT64_MIN);
    EXPECT_ANY_THROW(library_from_file_text("[" + record("p", "9223372036854775808") + "]"));
    EXPECT_ANY_THROW(library_from_file_text("[" + record("p", "18446744073709551615") + "]"));
}

TEST(LibraryFileReading, AgreesWithTheFullParserOnEveryShape) {
    const std::string record =
        R"({"id": "i", "filename": "f\u00e9\ud83c\udfa4.zip", "path": "/.", "fullPath": "/m/f", "type": "mp3+g", "size": 7})";
    const std::vector<std::string> texts{
        "[" + record + "]",
        "[]",
        " \n[ " + record + " ,\t" + record + " ]\n ",
        R"([{"size": 1, "type": "t", "fullPath": "p", "path": "/a", "filename": "n", "id": "x"}])",  // other order
        R"([{"id": "i", "filename": "n", "path": "/.", "fullPath": "p", "type": "t", "size": 1, "extra": [1, {}]}])",
        R"([{"id": "i", "id": "j", "filename": "n", "path": "/.", "fullPath": "p", "type": "t", "size": 1}])",
        R"([{"id": "i", "filename": "n", "path": "/.", "fullPath": "p", "type": "t", "size": 1.0}])",
        R"([{"id": "i", "filename": "n", "path": "/.", "fullPath": "p", "type": "t", "size": 18446744073709551615}])",
        R"([{"id": "i", "filename": "n", "path": "/.", "fullPath": "p", "type": "t", "size": -3}])",
        R"([{"id": "i", "filename": "n", "path": "/.", "fullPath": "p", "type": "t"}])",
        R"([{"id": 5, "filename": "n", "path": "/.", "fullPath": "p", "type": "t", "size": 1}])",
        R"([{"id": "i", "filename": "\ud800", "path": "/.", "fullPath": "p", "type": "t", "size": 1}])",
        R"([{"id": "i", "filename": "\udfff", "path": "/.", "fullPath": "p", "type": "t", "size": 1}])",
        "[" + record + "] x",
        "[" + record + ",]",
        "\xEF\xBB\xBF[" + record + "]",
        "[\"\xff\"]",
        "[1]",
        "{}",
        "",
    };
    for (const auto& text : texts) {
        std::string expected;
        try {
            const auto document = nlohmann::ordered_json::parse(text);
            if (!document.is_array())
                throw std::runtime_error("the library file does not hold an array");
            for (const auto& value : document)
                expected += track_to_json(track_from_json(value)).dump() + "\n";
        } catch (const std::exception& error) {
            expected = std::string("error: ") + error.what();
        }
        std::string actual;
        try {
            for (const auto& track : library_from_file_text(text))
                actual += track_to_json(*track).dump() + "\n";
        } catch (const std::exception& error) {
            actual = std::string("error: ") + error.what();
        }
        EXPECT_EQ(actual, expected) << text;
    }
}

// Each record carries its JSON text for the web API, made once; it must be exactly what
// the API's one-line writer makes of the record, stray bytes included.
TEST(TrackRecord, ApiTextIsTheOneLineFormOfTheRecord) {
    const std::vector<std::string> names{"plain.zip",
                                         "Été à Paris.zip",
                                         "\xf0\x9f\x8e\xa4.cdg",
                                         "quote\" back\\ slash/",
                                         std::string("ctl \x01\x1f\x7f\t", 8),
                                         "Caf\xe9 \xc3.zip",
                                         ""};
    for (const auto& name : names) {
        const Track track("0123456789abcdef0123456789abcdef", name, "/a\\b", "/m/" + name, "mp3+g",
                          -42);
        EXPECT_EQ(track.api_json(), dump_json_line(track_to_api_json(track))) << name;
        EXPECT_EQ(track.filename(), name);
        EXPECT_EQ(track.fullPath(), "/m/" + name);
        EXPECT_EQ(track.path(), "/a\\b");
        EXPECT_EQ(track.size(), -42);
        const Track copy(track);
        EXPECT_EQ(copy.api_json(), track.api_json());
        EXPECT_EQ(copy.id(), track.id());
        EXPECT_EQ(copy.fullPath(), track.fullPath());
    }
    // The same records made together in a block, as a load or a scan makes them.
    LibraryBuilder builder;
    for (const auto& name : names) builder.add("i", name, "/a\\b", "/m/" + name, "video", 7);
    const LibraryContent content = builder.finish();
    ASSERT_EQ(content.size, names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const TrackPtr track = content.track(i);
        EXPECT_EQ(track->filename(), names[i]);
        EXPECT_EQ(track->fullPath(), "/m/" + names[i]) << names[i];
        EXPECT_EQ(track->api_json(), dump_json_line(track_to_api_json(*track))) << names[i];
    }
    // A text of a record is at most 65,535 bytes: far above any path.
    const std::string longest(65535, '\x01');
    EXPECT_EQ(Track("i", longest, "/", "/", "video", 1).filename(), longest);
    EXPECT_THROW(Track("i", longest + "a", "/", "/", "video", 1), std::length_error);
    EXPECT_THROW(Track("i", "a", "/", "/", "video", 1, {"", longest + "a", ""}), std::length_error);
}
