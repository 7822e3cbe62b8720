// SPDX-License-Identifier: GPL-3.0-or-later
// What a track file is: which files the scan lists and as what, which audio plays with CD+G
// graphics, how long video and the audio formats beside MP3 play, and the library files
// written before video tracks existed.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "library/av_media.h"
#include "library/file_io.h"
#include "library/json_line.h"
#include "library/karaoke_library.h"
#include "library/track_duration.h"
#include "library/track_files.h"
#include "library/track_json.h"
#include "library/track_media.h"
#include "playback_fixtures.h"
#include "temp_dir.h"

namespace fs = std::filesystem;
using namespace playback_fixtures;
using std::chrono::milliseconds;

namespace {

const fs::path MEDIA = MEDIA_FIXTURE_DIR;
constexpr long FIXTURE_MS = 3000;  // length of every fixture in MEDIA (tests/media)

std::string media(const char* name) {
    return read_file(MEDIA / name);
}

// "type|filename" of every record, by file name.
std::map<std::string, std::string> types(const KaraokeLibrary& library) {
    std::map<std::string, std::string> result;
    for (const auto& track : library.tracks())
        result[std::string(track->filename())] = std::string(track->type());
    return result;
}

}  // namespace

TEST(TrackFiles, ScanListsVideoInEitherCaseBesideCdgTracks) {
    TempDir dir;
    const fs::path music = dir.path() / "music";
    const std::map<std::string, std::string> expected = {
        {"a.mp4", "video"},  {"A.MP4", "video"},  {"b.mkv", "video"}, {"B.MKV", "video"},
        {"c.webm", "video"}, {"C.WEBM", "video"}, {"d.avi", "video"}, {"D.AVI", "video"},
        {"e.mov", "video"},  {"E.Mov", "video"},  {"f.m4v", "video"}, {"F.M4V", "video"},
        {"g.zip", "mp3+g"},  {"G.ZIP", "mp3+g"},  {"h.cdg", "mp3+g"}, {"H.CDG", "mp3+g"},
    };
    for (const auto& [name, type] : expected) write_file(music / name, "x");
    // Audio and other files are no tracks of their own.
    for (const char* other : {"h.mp3", "h.ogg", "h.flac", "h.wav", "h.m4a", "x.mp4.txt", "mp4"})
        write_file(music / other, "x");
    KaraokeLibrary library(dir.path());
    library.scan_folders({music.string()});
    EXPECT_EQ(types(library), expected);
}

TEST(TrackFiles, CdgPlaysWithTheFirstAudioBesideItInSuffixOrder) {
    const char* order[] = {".mp3", ".ogg", ".flac", ".wav", ".m4a"};
    // Each format alone, then every set of two or more that starts at a later format: the
    // first in AUDIO_SUFFIXES' order wins wherever the files lie.
    for (std::size_t first = 0; first < std::size(order); ++first) {
        for (std::size_t last = first; last < std::size(order); ++last) {
            TempDir dir;
            write_file(dir.path() / "Song.cdg", "");
            for (std::size_t i = last + 1; i-- > first;)
                write_file(dir.path() / (std::string("Song") + order[i]), "a");
            const auto found = audio_beside(dir.path() / "Song.cdg");
            ASSERT_TRUE(found) << order[first] << " to " << order[last];
            EXPECT_EQ(found->filename(), std::string("Song") + order[first])
                << order[first] << " to " << order[last];
        }
    }
    // Upper case, as FAT disks write it: SONG.CDG with SONG.OGG and song.flac.
    TempDir dir;
    write_file(dir.path() / "SONG.CDG", "");
    write_file(dir.path() / "SONG.FLAC", "a");
    write_file(dir.path() / "SONG.OGG", "a");
    EXPECT_EQ(audio_beside(dir.path() / "SONG.CDG")->filename(), "SONG.OGG");
}

TEST(TrackFiles, ZipAudioMemberFollowsTheSuffixOrderAndKeepsItsFormat) {
    const std::string ogg = media("tone.ogg");
    const std::string flac = media("tone.flac");
    const std::string mp3 = tone_mp3(440, 0.5);
    const std::string cdg(24 * 300, '\0');
    const struct {
        const char* what;
        std::vector<Member> members;
        const std::string* audio;
        const char* suffix;
    } cases[] = {
        {"an OGG member", {{"Song.cdg", cdg}, {"Song.OGG", ogg}}, &ogg, ".ogg"},
        {"MP3 before OGG wherever it lies",
         {{"a.ogg", ogg}, {"a.cdg", cdg}, {"a.mp3", mp3}},
         &mp3,
         ".mp3"},
        {"OGG before FLAC", {{"a.flac", flac}, {"a.cdg", cdg}, {"a.ogg", ogg}}, &ogg, ".ogg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        write_zip(dir.path() / "t.zip", c.members);
        const TrackMedia got = read_track_media((dir.path() / "t.zip").string(), dir.path());
        EXPECT_EQ(read_file(got.audio_path), *c.audio);
        // The copy's suffix tells the audio output the format.
        EXPECT_EQ(fs::path(got.audio_path).extension(), c.suffix);
        EXPECT_EQ(got.graphics.size(), cdg.size());
    }
}

TEST(TrackFiles, M4aAudioIsDecodedIntoAWaveCopy) {
    TempDir dir;
    const fs::path music = dir.path() / "music";
    write_file(music / "Song.cdg", std::string(24 * 300, '\0'));
    write_file(music / "Song.m4a", media("tone.m4a"));
    write_zip(music / "Song.zip",
              {{"Song.cdg", std::string(24, '\0')}, {"Song.m4a", media("tone.m4a")}});
    const fs::path temp = dir.path() / "temp";
    fs::create_directories(temp);
    for (const char* track : {"Song.cdg", "Song.zip"}) {
        SCOPED_TRACE(track);
        {
            const TrackMedia got = read_track_media((music / track).string(), temp);
            ASSERT_EQ(fs::path(got.audio_path).parent_path(), temp);
            EXPECT_EQ(fs::path(got.audio_path).extension(), ".wav");
            const std::string wav = read_file(got.audio_path);
            ASSERT_GT(wav.size(), 44u);
            EXPECT_EQ(wav.substr(0, 4), "RIFF");
            EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
            // 44.1 kHz, 16-bit stereo: 3 s of the tone (AAC adds a frame or two).
            const double seconds = static_cast<double>(wav.size() - 44) / (44100 * 4);
            EXPECT_NEAR(seconds, 3.0, 0.1);
            std::uint32_t data_bytes = 0;
            std::memcpy(&data_bytes, wav.data() + 40, 4);
            EXPECT_EQ(data_bytes, wav.size() - 44);
        }
        // Only the one copy was made, and it went with the media (the M4A copy of the
        // archive's member first).
        EXPECT_TRUE(fs::is_empty(temp));
    }
    // Damaged M4A: the reason, and no copy left behind.
    write_file(music / "Bad.cdg", "");
    write_file(music / "Bad.m4a", media("tone.m4a").substr(0, 200));
    EXPECT_THROW(read_track_media((music / "Bad.cdg").string(), temp), std::runtime_error);
    EXPECT_TRUE(fs::is_empty(temp));
}

TEST(TrackFiles, DurationsOfVideoAndOfEveryAudioFormat) {
    // FFmpeg's part is a module found at run time: say so when it is not, rather than
    // report every length missing.
    std::string why;
    ASSERT_TRUE(av_module_loaded(&why)) << why;
    TempDir dir;
    const fs::path d = dir.path();
    for (const char* video : {"pattern.mp4", "pattern.webm"}) fs::copy(MEDIA / video, d / video);
    fs::copy(MEDIA / "pattern.mp4", d / "UPPER.MKV");  // the suffix picks no reader
    for (const char* format : {"ogg", "flac", "wav", "m4a"}) {
        write_file(d / (std::string(format) + ".cdg"), "");  // no graphics: the audio's
        fs::copy(MEDIA / (std::string("tone.") + format), d / (std::string(format) + "." + format));
    }
    write_zip(d / "Flac.zip", {{"a.cdg", ""}, {"a.flac", media("tone.flac")}});
    write_file(d / "Broken.mp4", std::string(4096, 'z'));
    const struct {
        const char* file;
        bool measured;
    } cases[] = {
        {"pattern.mp4", true}, {"pattern.webm", true}, {"UPPER.MKV", true},
        {"ogg.cdg", true},     {"flac.cdg", true},     {"wav.cdg", true},
        {"m4a.cdg", true},     {"Flac.zip", true},     {"Broken.mp4", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto length = measure_track_duration((d / c.file).string());
        ASSERT_EQ(length.has_value(), c.measured);
        if (length) {
            EXPECT_NEAR(length->count(), FIXTURE_MS, 100);
        }
    }
}

TEST(TrackFiles, RecordTypesAndDisplayNames) {
    EXPECT_EQ(kind_of_type("video"), TrackKind::video);
    EXPECT_EQ(kind_of_type("mp3+g"), TrackKind::graphics);
    EXPECT_EQ(kind_of_type("karaoke-x"), TrackKind::none);
    EXPECT_EQ(kind_of_type("Video"), TrackKind::none);
    const std::pair<const char*, const char*> names[] = {
        {"a.cdg.zip", "a"},
        {"Best.Of.Zip.zip", "Best.Of.Zip"},
        {"Hello.zip", "Hello"},
        {"x.zip.zip", "x"},
        {"Song.ZIP", "Song"},
        {"Song.Cdg", "Song"},
        {"Clip.mp4", "Clip"},
        {"CLIP.MKV", "CLIP"},
        {"a.b.webm", "a.b"},
        {"Film.Avi", "Film"},
        {"m.MOV", "m"},
        {"v.m4v", "v"},
        {"mp4 in the name", "mp4 in the name"},
        {"Clip.mp4.txt", "Clip.mp4.txt"},
    };
    for (const auto& [name, shown] : names) EXPECT_EQ(display_name(name), shown) << name;
}

// The name the web pages show is made here, by the same rule, and sent as the last key of
// every API record; the library file never holds it.
TEST(TrackFiles, ApiRecordsEndWithTheShownName) {
    const std::pair<std::string, std::string> names[] = {
        {"Clip.mp4", R"("Clip")"},
        {"Song.ZIP", R"("Song")"},
        {"a.b.cdg", R"("a.b")"},
        {"Live.MKV", R"("Live")"},
        {"\xc3\x89t\xc3\xa9.Zip", R"("\u00c9t\u00e9")"},  // escaped as the file name is
        {"say \"hi\".cdg", R"("say \"hi\"")"},
        {"Caf\xe9.mp4", R"("Caf\ufffd")"},  // not UTF-8
        {"Later.kar", R"("Later.kar")"},    // a kind this version does not know
    };
    for (const auto& [filename, shown] : names) {
        const Track track("0123456789abcdef0123456789abcdef", filename, "/.", "/music/" + filename,
                          "mp3+g", 42);
        const std::string json = track.api_json();
        const std::string end =
            R"(, "size": 42, "name": )" + shown + R"(, "artist": "", "title": "", "disc": ""})";
        ASSERT_GE(json.size(), end.size()) << filename;
        EXPECT_EQ(json.substr(json.size() - end.size()), end) << filename;
        EXPECT_EQ(track.filename(), filename);
        EXPECT_EQ(library_file_text({std::make_shared<Track>(track)}).find("\"name\""),
                  std::string::npos)
            << filename;
    }
    // Every suffix the scan lists goes, in either letter case.
    for (const auto& entry : TRACK_SUFFIXES) {
        std::string upper(entry.suffix);
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(display_name("x.y" + std::string(entry.suffix)), "x.y") << entry.suffix;
        EXPECT_EQ(display_name("x.y" + upper), "x.y") << upper;
    }
}

TEST(TrackFiles, OlderLibraryFilesLoadAndSaveByteForByte) {
    TempDir dir;
    // As earlier versions wrote it, with a record of a type this version does not know.
    const std::string old_file = R"([
  {
    "id": "0123456789abcdef0123456789abcdef",
    "filename": "Song.zip",
    "path": "/.",
    "fullPath": "/music/Song.zip",
    "type": "mp3+g",
    "size": 12
  },
  {
    "id": "fedcba9876543210fedcba9876543210",
    "filename": "Later.kar",
    "path": "/new",
    "fullPath": "/music/new/Later.kar",
    "type": "karaoke-x",
    "size": 3
  }
])";
    write_file(dir.path() / "karaoke_library.json", old_file);
    KaraokeLibrary library(dir.path());
    ASSERT_EQ(library.size(), 2u);
    EXPECT_EQ(library.tracks()[1]->type(), "karaoke-x");
    EXPECT_EQ(library.tracks()[0]->title(), "");
    ASSERT_TRUE(library.save());
    // The records gain the song's names, empty until a scan reads them; the rest is kept.
    std::string expected = old_file;
    for (const char* size : {"\"size\": 12", "\"size\": 3"}) {
        const auto at = expected.find(size) + std::string_view(size).size();
        expected.insert(at, ",\n    \"artist\": \"\",\n    \"title\": \"\",\n    \"disc\": \"\"");
    }
    EXPECT_EQ(read_whole_file(library.json_file()), expected);
}

TEST(TrackFiles, SongNamesAreKeptInTheFileAndSentLastInTheApi) {
    TempDir dir;
    // Not UTF-8 in the title: the file keeps the byte, the API sends U+FFFD.
    const Track track("0123456789abcdef0123456789abcdef", "SC01 - Beyonc\xc3\xa9 - Halo.zip", "/.",
                      "/m/SC01 - Beyonc\xc3\xa9 - Halo.zip", "mp3+g", 7,
                      {"Beyonc\xc3\xa9", "Hal\xf6", "SC01"});
    EXPECT_EQ(track.artist(), "Beyonc\xc3\xa9");
    EXPECT_EQ(track.title(), "Hal\xf6");
    EXPECT_EQ(track.disc(), "SC01");
    const std::string json = track.api_json();
    const std::string end =
        R"("name": "SC01 - Beyonc\u00e9 - Halo", "artist": "Beyonc\u00e9", "title": "Hal\ufffd", )"
        R"("disc": "SC01"})";
    ASSERT_GE(json.size(), end.size());
    EXPECT_EQ(json.substr(json.size() - end.size()), end);
    EXPECT_EQ(json, dump_json_line(track_to_api_json(track)));
    EXPECT_EQ(Track(track).api_json(), json);
    // The size is read back from the API text, whatever its sign and width.
    for (const std::int64_t size : {std::int64_t{0}, std::int64_t{-5}, INT64_MAX, INT64_MIN}) {
        EXPECT_EQ(Track("i", "a \"b\".zip", "/.", "/m/a.zip", "mp3+g", size).size(), size);
    }

    write_file(dir.path() / "karaoke_library.json",
               library_file_text({std::make_shared<Track>(track)}));
    const KaraokeLibrary library(dir.path());
    ASSERT_EQ(library.size(), 1u);
    EXPECT_EQ(library.tracks()[0]->title(), "Hal\xf6");
    EXPECT_EQ(library.tracks()[0]->api_json(), json);
}
