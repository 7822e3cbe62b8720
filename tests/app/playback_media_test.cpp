// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "playback_fixtures.h"
#include "test_support.h"
#include "track_media.h"

namespace fs = std::filesystem;
using namespace playback_fixtures;

namespace {

// CD+G packets are 24 bytes long, so these are 5 and 7 packets, 120 and 168 bytes. Length and fill
// both differ, which lets a comparison tell which member was picked.
const std::string CDG_A(24 * 5, '\x09');
const std::string CDG_B(24 * 7, '\x01');

// directory_iterator gives no fixed order, so callers should look at the number of files and not
// at their positions.
std::vector<fs::path> files_in(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir)) files.push_back(entry.path());
    return files;
}

/// Offset of the first stored member's data in an archive written by write_zip.
std::size_t first_member_data(const std::string& zip) {
    // ZIP stores its numbers low byte first. The casts matter because char may be signed, and a
    // byte of 0x80 or more would otherwise turn negative and spoil the sum.
    const auto u16 = [&](std::size_t at) {
        return static_cast<unsigned char>(zip[at]) | static_cast<unsigned char>(zip[at + 1]) << 8;
    };
    // A local file header has 30 fixed bytes, with the name length at 26 and the extra field
    // length at 28; the data follows both. With the name "s.mp3" and no extra field that is 30 + 5
    // + 0 = 35. The archive must begin with its first local header.
    return 30 + u16(26) + u16(28);
}

/// Sets the compression method of every member, in both the local and the central headers.
void set_method(std::string& zip, int method) {
    // The method field lies 8 bytes into a local header and 10 bytes into a central one. Both are
    // changed so that the two headers still agree, and the unsupported method is the only thing
    // left to complain about.
    for (const auto& [signature, offset] : {std::pair{std::string("PK\x03\x04", 4), 8},
                                            std::pair{std::string("PK\x01\x02", 4), 10}}) {
        // This scans the raw bytes, not the archive structure, so it relies on the signatures not
        // turning up inside member data.
        for (auto at = zip.find(signature); at != std::string::npos;
             at = zip.find(signature, at + 4)) {
            // The field has two bytes, low byte first; with the high byte set to 0, method must
            // fit in one byte.
            zip[at + offset] = static_cast<char>(method);
            zip[at + offset + 1] = 0;
        }
    }
}

}  // namespace

TEST(TrackMedia, FindsAudioAndGraphicsInContainers) {
    // The cases keep pointers to these strings, so both must live as long as the table. The two
    // pitches tell apart which audio was chosen.
    const std::string& mp3_a = tone_mp3(440, 0.5);
    const std::string& mp3_b = tone_mp3(660, 0.5);
    struct Case {
        const char* what;
        std::string file;
        std::function<void(const fs::path& music)> make;
        const std::string* audio;  // the bytes the audio path must hold; null: no audio
        std::string graphics;
    } cases[] = {
        {"upper-case members", "Song.zip",
         [&](const fs::path& m) {
             write_zip(m / "Song.zip", {{"Song.MP3", mp3_a}, {"Song.CDG", CDG_A}});
         },
         &mp3_a, CDG_A},
        {"upper-case archive name", "SONG.ZIP",
         [&](const fs::path& m) {
             write_zip(m / "SONG.ZIP", {{"song.cdg", CDG_A}, {"song.mp3", mp3_a}});
         },
         &mp3_a, CDG_A},
        {"first of two of each, in directory order, names with folders", "two.zip",
         [&](const fs::path& m) {
             // The first .mp3 and the first .cdg have different base names here, and a matching
             // pair stands further down. Picking by name would give mp3_a or CDG_A, while
             // directory order gives mp3_b and CDG_B.
             write_zip(m / "two.zip", {{"readme.txt", "x"},
                                       {"b/second.mp3", mp3_b},
                                       {"a.cdg", CDG_B},
                                       {"a.mp3", mp3_a},
                                       {"b/a.cdg", CDG_A}});
         },
         &mp3_b, CDG_B},
        {"mp3 only", "only.zip",
         [&](const fs::path& m) {
             write_zip(m / "only.zip", {{"only.mp3", mp3_a}});
         },
         &mp3_a, ""},
        {"no mp3", "none.zip",
         [&](const fs::path& m) {
             write_zip(m / "none.zip", {{"x.cdg", CDG_A}, {"x.wav", "RIFF"}});
         },
         nullptr, CDG_A},
        {"stored members", "stored.zip",
         [&](const fs::path& m) {
             write_zip(m / "stored.zip",
                       {{"s.mp3", mp3_a, ZIP_CM_STORE}, {"s.cdg", CDG_B, ZIP_CM_STORE}});
         },
         &mp3_a, CDG_B},
        {"cdg with mp3 beside", "Song.cdg",
         [&](const fs::path& m) {
             write_file(m / "Song.cdg", CDG_A);
             write_file(m / "Song.mp3", mp3_a);
         },
         &mp3_a, CDG_A},
        {"CDG with MP3 beside", "SONG.CDG",
         [&](const fs::path& m) {
             write_file(m / "SONG.CDG", CDG_A);
             write_file(m / "SONG.MP3", mp3_a);
         },
         &mp3_a, CDG_A},
        {"exact .mp3 wins over other cases", "t.cdg",
         [&](const fs::path& m) {
             // t.MP3 comes before t.mp3 in byte order, so taking simply the first match by name
             // would return the wrong tone.
             write_file(m / "t.cdg", CDG_A);
             write_file(m / "t.MP3", mp3_b);
             write_file(m / "t.mp3", mp3_a);
         },
         &mp3_a, CDG_A},
        {"several cases: first by name", "u.cdg",
         [&](const fs::path& m) {
             // Upper-case letters sort before lower-case ones, so u.Mp3 comes before u.mP3 and
             // wins. U.mp3 would sort before both, but only the extension may differ in case, and
             // uu.mp3 has another base name. The files can exist side by side only on a
             // case-sensitive file system.
             write_file(m / "u.cdg", CDG_A);
             write_file(m / "u.mP3", mp3_b);
             write_file(m / "u.Mp3", mp3_a);
             write_file(m / "uu.mp3", mp3_b);
             write_file(m / "U.mp3", mp3_b);
         },
         &mp3_a, CDG_A},
        {"cdg without mp3", "lonely.cdg",
         [&](const fs::path& m) {
             write_file(m / "lonely.cdg", CDG_A);
             // Neither entry counts as a sibling: the first one's extension is .txt, and the
             // second has a fitting name but is a folder.
             write_file(m / "lonely.mp3.txt", mp3_a);
             fs::create_directories(m / "lonely.MP3");
         },
         nullptr, CDG_A},
        {"neither extension", "song.mp3",
         [&](const fs::path& m) { write_file(m / "song.mp3", mp3_a); }, nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh folders for each case keep the siblings and copies of one case from being counted
        // in the next.
        TempDir music, temp;
        c.make(music.path());
        const TrackMedia media = read_track_media((music.path() / c.file).string(), temp.path());
        EXPECT_EQ(std::string(media.graphics.begin(), media.graphics.end()), c.graphics);
        // Missing audio is not an error for read_track_media: it returns an empty path, still
        // hands over graphics if it found them, and writes no file.
        if (!c.audio) {
            EXPECT_EQ(media.audio_path, "");
            EXPECT_TRUE(files_in(temp.path()).empty());
            continue;
        }
        ASSERT_NE(media.audio_path, "");
        EXPECT_EQ(read_file(media.audio_path), *c.audio);
        if (ends_with_ignoring_case(c.file, ".zip")) {
            // A copy under a name of our own in the temporary folder, never the member's name.
            EXPECT_EQ(fs::path(media.audio_path).parent_path(), temp.path());
            EXPECT_THAT(fs::path(media.audio_path).filename().string(),
                        ::testing::MatchesRegex("lyrentis-[A-Za-z0-9]{6}\\.mp3"));
        } else {
            EXPECT_EQ(fs::path(media.audio_path).parent_path(), music.path())
                << "no copy for a .cdg's sibling";
            EXPECT_TRUE(files_in(temp.path()).empty());
        }
    }
}

TEST(TrackMedia, EachZipPlayGetsItsOwnCopy) {
    TempDir music, temp;
    write_zip(music.path() / "a.zip", {{"a.mp3", tone_mp3(440, 0.5)}});
    const auto first = read_track_media((music.path() / "a.zip").string(), temp.path());
    const auto second = read_track_media((music.path() / "a.zip").string(), temp.path());
    // Two reads of the same archive must not share a file, or removing the copy of one play would
    // take the audio away from the other.
    EXPECT_NE(first.audio_path, second.audio_path);
    EXPECT_EQ(files_in(temp.path()).size(), 2u) << "copies stay on disk";
}

TEST(TrackMedia, MemberNamesNeverBecomePaths) {
    TempDir music, temp;
    write_zip(music.path() / "evil.zip",
              {{"../../../escape.mp3", tone_mp3(440, 0.5)}, {"/abs/escape.cdg", CDG_A}});
    const auto media = read_track_media((music.path() / "evil.zip").string(), temp.path());
    EXPECT_EQ(fs::path(media.audio_path).parent_path(), temp.path());
    // One file for two members: the audio is copied to disk, while the graphics are returned in
    // memory.
    EXPECT_EQ(files_in(temp.path()).size(), 1u);
    EXPECT_FALSE(fs::exists(temp.path().parent_path() / "escape.mp3"));
    EXPECT_EQ(std::string(media.graphics.begin(), media.graphics.end()), CDG_A);
}

TEST(TrackMedia, DamagedContainersThrowAndLeaveNoCopy) {
    const std::string& mp3 = tone_mp3(440, 0.5);
    TempDir source;
    // Stored members appear in the archive byte for byte. That lets the cases below find and flip
    // single data bytes, and the damage shows up as a CRC error instead of a decompression error.
    write_zip(source.path() / "good.zip",
              {{"s.mp3", mp3, ZIP_CM_STORE}, {"s.cdg", CDG_A, ZIP_CM_STORE}});
    // The cases change copies of this string. The central directory stands at the end of an
    // archive, so the half-length case loses it and is no longer recognised as a zip at all.
    const std::string good = read_file(source.path() / "good.zip");

    struct Case {
        const char* what;
        std::function<void(const fs::path& file)> make;
        const char* reason;  // in libzip's words
    } cases[] = {
        {"not a zip", [&](const fs::path& f) { write_file(f, std::string(4096, 'z')); },
         "Not a zip archive"},
        {"empty file", [&](const fs::path& f) { write_file(f, ""); }, "Not a zip archive"},
        {"truncated", [&](const fs::path& f) { write_file(f, good.substr(0, good.size() / 2)); },
         "Not a zip archive"},
        {"missing", [&](const fs::path&) {}, "No such file"},
        {"bad CRC in the mp3",
         [&](const fs::path& f) {
             std::string zip = good;
             // The audio is the first member, so this flips bits 1000 bytes into the MP3 data and
             // leaves the headers intact. The CRC covers the whole member, so a mismatch can only
             // be known once all of it has been read.
             zip[first_member_data(zip) + 1000] ^= 0x55;
             write_file(f, zip);
         },
         "CRC error"},
        {"bad CRC in the cdg",
         [&](const fs::path& f) {
             std::string zip = good;
             // Changes 0x09 to 0x08 in the first graphics packet. The audio in this archive is
             // intact, yet a copy of it must not outlive the failure either.
             zip[zip.find(CDG_A) + 3] ^= 0x01;
             write_file(f, zip);
         },
         "CRC error"},
        {"unsupported compression method",
         [&](const fs::path& f) {
             std::string zip = good;
             set_method(zip, 1);  // "shrink", which libzip cannot read
             write_file(f, zip);
         },
         "Compression method not supported"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir music, temp;
        const fs::path file = music.path() / "track.zip";
        c.make(file);
        // ADD_FAILURE does not leave the test, so the check for leftover files still runs when
        // nothing was thrown. An exception of another type is not caught here and fails the test.
        try {
            read_track_media(file.string(), temp.path());
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.reason));
        }
        EXPECT_TRUE(files_in(temp.path()).empty());
    }
    // A .cdg that is itself missing throws, unlike a .cdg whose .mp3 is missing, which only gives
    // an empty audio path.
    TempDir music, temp;
    EXPECT_THROW(read_track_media((music.path() / "gone.cdg").string(), temp.path()),
                 std::runtime_error);
    // No temporary folder to copy the audio into.
    write_file(music.path() / "song.zip", good);
    // The archive is intact, so the missing folder is the only cause of failure. The folder is
    // expected to exist already and is not created on demand.
    EXPECT_THROW(
        read_track_media((music.path() / "song.zip").string(), music.path() / "no-such-folder"),
        std::runtime_error);
}
