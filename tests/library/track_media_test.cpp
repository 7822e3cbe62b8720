// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <stdexcept>

#include "library/text.h"
#include "library/track_media.h"
#include "playback_fixtures.h"
#include "temp_dir.h"

namespace fs = std::filesystem;
using namespace playback_fixtures;

namespace {

// 120 bytes of one value, against 168 bytes of another in CDG_B, so a mix-up of the two shows in
// both length and content. The long run of equal bytes is also what the CRC test below searches
// for inside a stored archive.
const std::string CDG_A(24 * 5, '\x09');
const std::string CDG_B(24 * 7, '\x01');

// Looks at the top level alone and lists folders, links and FIFOs as well as files. The iterator's
// order is unspecified, so the tests use just the number of entries or whether there are none.
std::vector<fs::path> files_in(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir)) files.push_back(entry.path());
    return files;
}

/// Offset of the first stored member's data in an archive written by write_zip.
std::size_t first_member_data(const std::string& zip) {
    // Reads two bytes, low byte first, as zip headers store them. The casts matter where char is
    // signed: a byte of 0x80 or more would otherwise turn negative and spoil the sum.
    const auto u16 = [&](std::size_t at) {
        return static_cast<unsigned char>(zip[at]) | static_cast<unsigned char>(zip[at + 1]) << 8;
    };
    // A local header has 30 fixed bytes, then the name (its length is at 26) and the extra field
    // (its length is at 28). For a member "s.mp3" with no extra field, the data starts at 30 + 5 +
    // 0 = 35. This holds only when the archive begins with that header.
    return 30 + u16(26) + u16(28);
}

/// Sets the compression method of every member, in both the local and the central headers.
void set_method(std::string& zip, int method) {
    // The method stands 8 bytes into a local header and 10 bytes into a central one, because the
    // central header has one more version field before it.
    for (const auto& [signature, offset] : {std::pair{std::string("PK\x03\x04", 4), 8},
                                            std::pair{std::string("PK\x01\x02", 4), 10}}) {
        // Goes by the signature bytes alone, without following the headers, so the same four bytes
        // inside a member's data would count as a header too.
        for (auto at = zip.find(signature); at != std::string::npos;
             at = zip.find(signature, at + 4)) {
            // The field is 16 bits, low byte first. The high byte is cleared, so methods from 0 to
            // 255 can be set.
            zip[at + offset] = static_cast<char>(method);
            zip[at + offset + 1] = 0;
        }
    }
}

}  // namespace

// Each case builds its files in a fresh music folder, reads one of them, and compares the graphics
// and the bytes behind the audio path. A missing half gives an empty value and not an exception,
// and so does a file that is neither .zip nor .cdg, even a playable song.mp3.
TEST(TrackMedia, FindsAudioAndGraphicsInContainers) {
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
             // Audio and graphics are chosen independently, each the first of its kind as written.
             // So b/second.mp3 is paired with a.cdg, although a.mp3 sorts earlier and shares the
             // name of the graphics.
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
        {"no audio member", "none.zip",
         [&](const fs::path& m) {
             // The .aiff member does not count as audio. The graphics are still returned, with an
             // empty audio path.
             write_zip(m / "none.zip", {{"x.cdg", CDG_A}, {"x.aiff", "FORM"}});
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
             // In byte order t.MP3 comes before t.mp3, so picking the first by name would give
             // mp3_b. The exact lower-case extension has to be tried before the others.
             write_file(m / "t.cdg", CDG_A);
             write_file(m / "t.MP3", mp3_b);
             write_file(m / "t.mp3", mp3_a);
         },
         &mp3_a, CDG_A},
        {"several cases: first by name", "u.cdg",
         [&](const fs::path& m) {
             // With no exact u.mp3, the first name in byte order wins: u.Mp3 comes before u.mP3,
             // as 'M' is 77 and 'm' is 109. U.mp3 would sort before both, but its stem differs in
             // case, so it is no candidate; neither is uu.mp3.
             write_file(m / "u.cdg", CDG_A);
             write_file(m / "u.mP3", mp3_b);
             write_file(m / "u.Mp3", mp3_a);
             write_file(m / "uu.mp3", mp3_b);
             write_file(m / "U.mp3", mp3_b);
         },
         &mp3_a, CDG_A},
        {"cdg without mp3", "lonely.cdg",
         [&](const fs::path& m) {
             // Two near misses: a name that merely contains .mp3, and a folder whose name would
             // match if its type were not looked at.
             write_file(m / "lonely.cdg", CDG_A);
             write_file(m / "lonely.mp3.txt", mp3_a);
             fs::create_directories(m / "lonely.MP3");
         },
         nullptr, CDG_A},
        {"neither extension", "song.mp3",
         [&](const fs::path& m) { write_file(m / "song.mp3", mp3_a); }, nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The copies get a folder apart from the music, so whatever turns up in temp was put there
        // by read_track_media.
        TempDir music, temp;
        c.make(music.path());
        const TrackMedia media = read_track_media((music.path() / c.file).string(), temp.path());
        EXPECT_EQ(std::string(media.graphics.begin(), media.graphics.end()), c.graphics);
        // Without audio there must be no file left in temp either, not just an empty path.
        if (!c.audio) {
            EXPECT_EQ(media.audio_path, "");
            EXPECT_TRUE(files_in(temp.path()).empty());
            continue;
        }
        ASSERT_NE(media.audio_path, "");
        EXPECT_EQ(read_file(media.audio_path), *c.audio);
        // Ignores case because one of the archives is called SONG.ZIP. Archives need a copy on
        // disk, while a .cdg's audio is already a file.
        if (ends_with_ignoring_case(c.file, ".zip")) {
            // A copy under a name of our own in the temporary folder, never the member's name.
            EXPECT_EQ(fs::path(media.audio_path).parent_path(), temp.path());
            // remove_stale_copies recognises leftovers by this shape of name, as the last test
            // shows. A change to the one has to be made in the other, or copies left by a crash
            // would pile up.
            EXPECT_THAT(fs::path(media.audio_path).filename().string(),
                        ::testing::MatchesRegex("lyrentis-[A-Za-z0-9]{6}\\.mp3"));
        } else {
            EXPECT_EQ(fs::path(media.audio_path).parent_path(), music.path())
                << "no copy for a .cdg's sibling";
            EXPECT_TRUE(files_in(temp.path()).empty());
        }
    }
}

// Both results are still in scope when the files are counted, so a second play of the same archive
// must not overwrite or reuse the first one's copy.
TEST(TrackMedia, EachZipPlayGetsItsOwnCopy) {
    TempDir music, temp;
    write_zip(music.path() / "a.zip", {{"a.mp3", tone_mp3(440, 0.5)}});
    const auto first = read_track_media((music.path() / "a.zip").string(), temp.path());
    const auto second = read_track_media((music.path() / "a.zip").string(), temp.path());
    EXPECT_NE(first.audio_path, second.audio_path);
    EXPECT_EQ(files_in(temp.path()).size(), 2u) << "copies stay on disk";
}

// A member's name serves to tell its kind and no more. One name climbs out of the folder and the
// other is absolute, yet the audio lands directly in temp and the graphics are read into memory as
// usual.
TEST(TrackMedia, MemberNamesNeverBecomePaths) {
    TempDir music, temp;
    write_zip(music.path() / "evil.zip",
              {{"../../../escape.mp3", tone_mp3(440, 0.5)}, {"/abs/escape.cdg", CDG_A}});
    const auto media = read_track_media((music.path() / "evil.zip").string(), temp.path());
    EXPECT_EQ(fs::path(media.audio_path).parent_path(), temp.path());
    EXPECT_EQ(files_in(temp.path()).size(), 1u);
    EXPECT_FALSE(fs::exists(temp.path().parent_path() / "escape.mp3"));
    EXPECT_EQ(std::string(media.graphics.begin(), media.graphics.end()), CDG_A);
}

// Every case must end in a std::runtime_error carrying libzip's reason, with temp empty
// afterwards, even when the damage shows up only after copying has begun.
TEST(TrackMedia, DamagedContainersThrowAndLeaveNoCopy) {
    const std::string& mp3 = tone_mp3(440, 0.5);
    TempDir source;
    // Stored members keep their bytes unchanged in the archive, so a test can find and alter one
    // of them. In a deflated member the same change could break the decompression before the CRC
    // is compared.
    write_zip(source.path() / "good.zip",
              {{"s.mp3", mp3, ZIP_CM_STORE}, {"s.cdg", CDG_A, ZIP_CM_STORE}});
    // The master copy: the cases that damage it change their own copy of this string, or write out
    // part of it. Half of it is no zip archive, since the central directory sits at the end.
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
             // Changes one byte 1000 bytes into the audio and leaves all lengths as they were. The
             // CRC covers the whole member, so the mismatch is known only once the last byte has
             // been read.
             zip[first_member_data(zip) + 1000] ^= 0x55;
             write_file(f, zip);
         },
         "CRC error"},
        {"bad CRC in the cdg",
         [&](const fs::path& f) {
             std::string zip = good;
             // Finds the graphics by their run of 120 equal bytes and flips one bit in the fourth.
             // The audio in the same archive stays intact, so the check on temp also shows that a
             // good MP3 is not left behind when the graphics fail.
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
        // A try block instead of EXPECT_THROW, because the message is checked as well. ADD_FAILURE
        // records the failure without throwing, so the check on temp below still runs.
        try {
            read_track_media(file.string(), temp.path());
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.reason));
        }
        EXPECT_TRUE(files_in(temp.path()).empty());
    }
    TempDir music, temp;
    // A .cdg that cannot be read is an error, unlike a .cdg that merely has no MP3 beside it.
    EXPECT_THROW(read_track_media((music.path() / "gone.cdg").string(), temp.path()),
                 std::runtime_error);
    // No temporary folder to copy the audio into.
    write_file(music.path() / "song.zip", good);
    // The archive is the undamaged one, so the missing folder is the only cause of failure. It is
    // not created on demand.
    EXPECT_THROW(
        read_track_media((music.path() / "song.zip").string(), music.path() / "no-such-folder"),
        std::runtime_error);
}

// Links are judged by what they lead to: /dev/zero is a device that never ends, so reading it to
// the end would not finish. The check applies to .cdg and .zip alike, whatever the case of the
// extension.
TEST(TrackMedia, RefusesWhatIsNotARegularFileBeforeOpeningIt) {
    struct Case {
        const char* what;
        std::string file;
        std::function<void(const fs::path& file)> make;
    } cases[] = {
        {"a FIFO named .cdg", "pipe.cdg",
         [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
        {"a FIFO named .zip", "pipe.zip",
         [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
        {"a link to /dev/zero named .cdg", "zero.cdg",
         [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
        {"a link to /dev/zero named .ZIP", "zero.ZIP",
         [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
        {"a folder named .zip", "folder.zip", [](const fs::path& f) { fs::create_directory(f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir music, temp;
        const fs::path file = music.path() / c.file;
        c.make(file);
        // A FIFO opened for reading would block here for good.
        try {
            read_track_media(file.string(), temp.path());
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr("is not a regular file"));
            // The message has to name the file, so that a user can tell which track was refused.
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.file));
        }
        EXPECT_TRUE(files_in(temp.path()).empty());
    }
}

// The limits apply to the bytes actually read or inflated, not to the sizes an archive states. A
// size equal to the limit is accepted and one byte more is refused.
TEST(TrackMedia, ReadsUpToTheLimitsCountingTheBytesThatComeOut) {
    constexpr std::uint64_t MIB = 1 << 20;
    const std::string& mp3 = tone_mp3(440, 0.5);
    struct Case {
        const char* what;
        std::string file;
        std::function<void(const fs::path& file)> make;
        // Graphics first, then the audio copy, both in bytes: {1000, 2000} allows 1000 bytes of
        // graphics and 2000 of audio. Empty braces take the program's defaults.
        MediaLimits limits;
        const char* refusal;  // null: read whole
    } cases[] = {
        // At the program's own limit: a bomb whose graphics inflate past 64 MiB, after an
        // MP3 that was already copied.
        {"zip graphics past 64 MiB",
         "bomb.zip",
         [&](const fs::path& f) {
             // The fourth value is the size the member inflates to: 64 * 1048576 + 1 = 67108865
             // bytes, one more than allowed.
             write_zip(f, {{"a.mp3", mp3}, {"a.cdg", "", ZIP_CM_DEFLATE, 64 * MIB + 1}});
         },
         {},
         "a.cdg is larger than the 64 MiB allowed for graphics"},
        {"zip graphics declaring 1000 bytes, inflating past 64 MiB",
         "liar.zip",
         [&](const fs::path& f) {
             write_zip(f, {{"a.cdg", "", ZIP_CM_DEFLATE, 65 * MIB}});
             // Now the headers promise 1000 bytes, well under the limit. A check of the declared
             // size alone would let the member through.
             declare_size(f, 1000);
         },
         {},
         "a.cdg is larger than the 64 MiB allowed for graphics"},
        {"sparse 3 GiB .cdg file",
         "sparse.cdg",
         [](const fs::path& f) {
             write_file(f, "");
             // The type is spelled out because 3 << 30 does not fit a 32-bit int. The file is
             // extended without writing data, so it takes hardly any disk space where sparse files
             // are supported.
             fs::resize_file(f, std::uint64_t{3} << 30);
         },
         {},
         "is larger than the 64 MiB allowed for graphics"},
        // The edges, with shortened limits.
        {"cdg file at the limit",
         "edge.cdg",
         [](const fs::path& f) { write_file(f, std::string(1000, '\x09')); },
         {1000, 1000},
         nullptr},
        {"cdg file one byte past",
         "over.cdg",
         [](const fs::path& f) { write_file(f, std::string(1001, '\x09')); },
         {1000, 1000},
         "is larger than the 1000 bytes allowed for graphics"},
        {"zip members at the limits",
         "edge.zip",
         [](const fs::path& f) {
             // Plain letters will do for audio here: the member is copied by its extension and not
             // decoded.
             write_zip(f, {{"a.mp3", std::string(2000, 'm')}, {"a.cdg", std::string(1000, 'c')}});
         },
         {1000, 2000},
         nullptr},
        {"zip graphics one byte past",
         "over.zip",
         [](const fs::path& f) {
             write_zip(f, {{"a.mp3", std::string(2000, 'm')}, {"a.cdg", std::string(1001, 'c')}});
         },
         {1000, 2000},
         "a.cdg is larger than the 1000 bytes allowed for graphics"},
        {"zip audio past its limit",
         "loud.zip",
         [](const fs::path& f) {
             write_zip(f, {{"a.mp3", "", ZIP_CM_DEFLATE, 3 * MIB}, {"a.cdg", "c"}});
         },
         {MAX_GRAPHICS_BYTES, 2 * MIB},
         "a.mp3 is larger than the 2 MiB allowed for audio"},
        {"zip audio declaring 1000 bytes, inflating past its limit",
         "quiet.zip",
         [](const fs::path& f) {
             write_zip(f, {{"a.mp3", "", ZIP_CM_DEFLATE, 3 * MIB}});
             declare_size(f, 1000);
         },
         {MAX_GRAPHICS_BYTES, 2 * MIB},
         "a.mp3 is larger than the 2 MiB allowed for audio"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir music, temp;
        const fs::path file = music.path() / c.file;
        c.make(file);
        if (!c.refusal) {
            const TrackMedia media = read_track_media(file.string(), temp.path(), c.limits);
            // The accepted cases are filled exactly to their limits, so comparing with the limit
            // also proves that nothing was cut off. The lone edge.cdg has no audio, hence the
            // condition below.
            EXPECT_EQ(media.graphics.size(), c.limits.graphics_bytes);
            if (!media.audio_path.empty()) {
                EXPECT_EQ(fs::file_size(media.audio_path), c.limits.audio_copy_bytes);
            }
            continue;
        }
        try {
            read_track_media(file.string(), temp.path(), c.limits);
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            // The expected texts also fix the unit: limits of whole MiB are given in MiB, the
            // shortened ones in bytes.
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.refusal));
        }
        EXPECT_TRUE(files_in(temp.path()).empty()) << "a refused copy is deleted at once";
    }
}

// First the life of a single TempCopy, then the clean-up at start. Each file that must survive the
// clean-up differs from a stale copy in some respect: name, age, type, owner or being in use.
TEST(TrackMedia, CopiesGoWithTheirOwnerAndStaleOnesAtTheNextStart) {
    TempDir temp, elsewhere;
    const auto an_hour_ago = fs::file_time_type::clock::now() - std::chrono::hours(1);
    const auto make = [&](const std::string& name) {
        write_file(temp.path() / name, "x");
        fs::last_write_time(temp.path() / name, an_hour_ago);
    };

    // A copy is deleted when its owner goes, or is given another copy.
    std::string first_path;
    {
        TempCopy first = TempCopy::create(temp.path());
        first_path = first.path();
        EXPECT_TRUE(fs::exists(first_path));
        // The path moves along with the duty to delete the file. The emptied object is destroyed
        // at the end of this block too, and must not delete anything then.
        TempCopy moved = std::move(first);
        EXPECT_EQ(moved.path(), first_path);
        // Assignment has to delete the file held so far before its path is lost; otherwise two
        // files would be left here instead of one.
        moved = TempCopy::create(temp.path());
        EXPECT_FALSE(fs::exists(first_path));
        EXPECT_EQ(files_in(temp.path()).size(), 1u);
    }
    EXPECT_TRUE(files_in(temp.path()).empty());

    make("lyrentis-Ab12Cd.mp3");  // left by a crash: goes
    make("lyrentis-Zz9Zz9.mp3");  // likewise
    // Near misses, all an hour old: three characters instead of six, an upper-case extension, an
    // underscore, something before the prefix, something after the extension, and an ordinary
    // song.
    const std::vector<std::string> kept = {"lyrentis-abc.mp3",         "lyrentis-Ab12Cd.MP3",
                                           "lyrentis-Ab_2Cd.mp3",      "xlyrentis-Ab12Cd.mp3",
                                           "lyrentis-Ab12Cd.mp3.part", "song.mp3"};
    for (const auto& name : kept) make(name);
    // Made after the start.
    write_file(temp.path() / "lyrentis-NewNew.mp3", "x");
    // Dated an hour ahead, so it is later than the start time passed below, however long the test
    // takes.
    fs::last_write_time(temp.path() / "lyrentis-NewNew.mp3",
                        fs::file_time_type::clock::now() + std::chrono::hours(1));
    // Not regular files; the FIFO would block an open.
    fs::create_directory(temp.path() / "lyrentis-Folder.mp3");
    ASSERT_EQ(::mkfifo((temp.path() / "lyrentis-FIFO01.mp3").c_str(), 0600), 0);
    write_file(elsewhere.path() / "target", "keep");
    fs::last_write_time(elsewhere.path() / "target", an_hour_ago);
    // The target is a regular file and an hour old, so anyone following the link would take it for
    // a stale copy. The link itself has to be examined.
    fs::create_symlink(elsewhere.path() / "target", temp.path() / "lyrentis-Link01.mp3");
    // The current copy of a running instance.
    TempCopy running = TempCopy::create(temp.path());
    // Set back to the age of the stale ones, so its age does not protect it. It must be kept
    // because its owner is still alive.
    fs::last_write_time(running.path(), an_hour_ago);
    // Another user's.
    const bool root = ::geteuid() == 0;
    // Giving a file to another user takes root's rights, so the case is left out for ordinary
    // users.
    if (root) {
        make("lyrentis-Other1.mp3");
        ASSERT_EQ(::chown((temp.path() / "lyrentis-Other1.mp3").c_str(), 65534, 65534), 0);
    }

    // Two are removed: Ab12Cd and Zz9Zz9. The count would also give away a file removed by
    // mistake, or one counted but not deleted.
    EXPECT_EQ(remove_stale_copies(temp.path(), std::chrono::system_clock::now()), 2u);
    EXPECT_FALSE(fs::exists(temp.path() / "lyrentis-Ab12Cd.mp3"));
    EXPECT_FALSE(fs::exists(temp.path() / "lyrentis-Zz9Zz9.mp3"));
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(temp.path() / name)) << name;
    for (const char* name : {"lyrentis-NewNew.mp3", "lyrentis-Folder.mp3", "lyrentis-FIFO01.mp3"})
        EXPECT_TRUE(fs::exists(fs::symlink_status(temp.path() / name))) << name;
    EXPECT_TRUE(fs::is_symlink(temp.path() / "lyrentis-Link01.mp3"));
    EXPECT_EQ(read_file(elsewhere.path() / "target"), "keep");
    EXPECT_TRUE(fs::exists(running.path()));
    if (root) {
        EXPECT_TRUE(fs::exists(temp.path() / "lyrentis-Other1.mp3"));
    }
    // A folder that does not exist means nothing to clean up: the result is 0, with no exception.
    EXPECT_EQ(remove_stale_copies(temp.path() / "no-such-folder", std::chrono::system_clock::now()),
              0u);
}
