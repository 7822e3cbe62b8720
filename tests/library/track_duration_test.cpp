// SPDX-License-Identifier: GPL-3.0-or-later
// How long a track plays, from the CD+G stream's size or the MP3's frame headers, and the
// cache that measures tracks off the caller's thread.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include "library/track_duration.h"
#include "library/track_durations.h"
#include "temp_dir.h"

namespace fs = std::filesystem;
using std::chrono::milliseconds;

namespace {

void write_file(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// MPEG audio frame headers (ISO/IEC 11172-3): sync, version, layer, no CRC, rate indices.
constexpr std::uint32_t MPEG1_L3_128K_44K = 0xFFFB9000;       // 417-byte frames, 1152 samples
constexpr std::uint32_t MPEG1_L3_128K_44K_MONO = 0xFFFB90C0;  // mono: 17 bytes of side info
constexpr std::uint32_t MPEG2_L3_64K_22K = 0xFFF38000;        // 208-byte frames, 576 samples
constexpr std::uint32_t FREE_FORMAT = 0xFFFB0000;             // bit rate index 0

std::string be32(std::uint32_t value) {
    std::string out;
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
    return out;
}

// One frame of `length` bytes: the header, zeros, and `tag` (a VBR header) at `tag_at`.
std::string frame(std::uint32_t header, std::size_t length, std::size_t tag_at = 0,
                  const std::string& tag = "") {
    std::string bytes = be32(header) + std::string(length - 4, '\0');
    bytes.replace(tag_at, tag.size(), tag);
    return bytes;
}

std::string frames(std::uint32_t header, std::size_t length, int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes += frame(header, length);
    return bytes;
}

// A Xing or Info header announcing `count` frames (flag 1: the frame count is present).
std::string xing(const char* name, std::uint32_t count) {
    return name + be32(1) + be32(count);
}

// An MP3 of `seconds` of silence, 44.1 kHz stereo, by the lame command; with `info_frame`
// false lame writes no Info header, so the length must come from the bit rate.
std::string silent_mp3(const fs::path& dir, int seconds, bool info_frame) {
    constexpr std::uint32_t RATE = 44100;
    const std::uint32_t data = RATE * 4 * static_cast<std::uint32_t>(seconds);
    const auto le = [](std::uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
        return out;
    };
    write_file(dir / "silence.wav", "RIFF" + le(36 + data, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) +
                                        le(2, 2) + le(RATE, 4) + le(RATE * 4, 4) + le(4, 2) +
                                        le(16, 2) + "data" + le(data, 4) + std::string(data, '\0'));
    const std::string command = std::string("lame --quiet --cbr -b 128 ") +
                                (info_frame ? "" : "-t ") + "'" + (dir / "silence.wav").string() +
                                "' '" + (dir / "silence.mp3").string() + "'";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("lame failed: " + command);
    return read_file(dir / "silence.mp3");
}

struct Member {
    std::string name;
    std::string bytes;
};

// A ZIP archive holding the members deflated, in the order given (the directory order).
void write_zip(const fs::path& path, const std::vector<Member>& members) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const auto& m : members) {
        zip_source_t* source = zip_source_buffer(archive, m.bytes.data(), m.bytes.size(), 0);
        ASSERT_GE(zip_file_add(archive, m.name.c_str(), source, ZIP_FL_ENC_UTF_8), 0);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

}  // namespace

TEST(TrackDuration, CdgStreamLengthIsPacketsAtThreeHundredPerSecond) {
    EXPECT_EQ(cdg_duration(0), milliseconds(0));
    EXPECT_EQ(cdg_duration(24), milliseconds(3));  // one packet: 3.33 ms
    EXPECT_EQ(cdg_duration(7200), milliseconds(1000));
    EXPECT_EQ(cdg_duration(7200 * 215 + 3600), milliseconds(215500));
}

TEST(TrackDuration, Id3v2TagSizes) {
    const struct {
        const char* name;
        std::string start;
        std::uint64_t expected;
    } cases[] = {
        {"synchsafe size", std::string("ID3\x04\x00\x00\x00\x00\x02\x01", 10), 10 + 257},
        {"with a footer", std::string("ID3\x04\x00\x10\x00\x00\x00\x05", 10), 10 + 5 + 10},
        {"a size byte with its top bit set is no tag",
         std::string("ID3\x04\x00\x00\x00\x80\x00\x00", 10), 0},
        {"no tag", be32(MPEG1_L3_128K_44K) + std::string(6, '\0'), 0},
        {"too short to tell", "ID3\x04", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(id3v2_size(c.start), c.expected) << c.name;
}

TEST(TrackDuration, Mp3FromFrameHeaders) {
    const std::string cbr = frames(MPEG1_L3_128K_44K, 417, 100);
    // Bytes that look like a frame header at the start, but no frame follows it there.
    const std::string junk = be32(MPEG1_L3_128K_44K) + std::string(996, 'j');
    const struct {
        const char* name;
        std::string head;
        std::uint64_t stream_bytes;
        std::optional<milliseconds> expected;
    } cases[] = {
        {"constant bit rate: bytes at 128 kbit/s", cbr, cbr.size(), milliseconds(2606)},
        {"the head is only the start of a longer stream", cbr, 417 * 10000, milliseconds(260625)},
        {"a lone sync pattern before the first frame is skipped", junk + cbr, 1000 + cbr.size(),
         milliseconds(2606)},
        {"Xing header after stereo side information",
         frame(MPEG1_L3_128K_44K, 417, 4 + 32, xing("Xing", 1000)) + cbr, 1000 * 417,
         milliseconds(1000 * 1152 * 1000 / 44100)},
        {"Info header after mono side information",
         frame(MPEG1_L3_128K_44K_MONO, 417, 4 + 17, xing("Info", 1000)) +
             frames(MPEG1_L3_128K_44K_MONO, 417, 3),
         1000 * 417, milliseconds(1000 * 1152 * 1000 / 44100)},
        {"MPEG-2 layer III: 576 samples a frame at 22.05 kHz",
         frame(MPEG2_L3_64K_22K, 208, 4 + 17, xing("Info", 500)) + frames(MPEG2_L3_64K_22K, 208, 3),
         500 * 208, milliseconds(500 * 576 * 1000 / 22050)},
        {"VBRI header",
         frame(MPEG1_L3_128K_44K, 417, 4 + 32, "VBRI" + std::string(10, '\0') + be32(2000)) + cbr,
         2000 * 417, milliseconds(2000LL * 1152 * 1000 / 44100)},
        {"Xing without a frame count counts bytes",
         frame(MPEG1_L3_128K_44K, 417, 4 + 32, "Xing" + be32(0) + be32(7)) + cbr, cbr.size() + 417,
         milliseconds(2632)},
        {"no frame at all", std::string(4096, '\0'), 4096, std::nullopt},
        {"free-format bit rate cannot be counted", frames(FREE_FORMAT, 417, 3), 3 * 417,
         std::nullopt},
        {"empty", "", 0, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mp3_duration(c.head, c.stream_bytes), c.expected) << c.name;
}

TEST(TrackDuration, MeasuredFromTrackFiles) {
    TempDir dir;
    const fs::path d = dir.path();
    const std::string mp3 = silent_mp3(d, 2, true);
    const std::string plain_mp3 = silent_mp3(d, 2, false);
    // A tag larger than what is read to find the first frame, as a cover picture makes.
    const std::string tagged_mp3 = std::string("ID3\x04\x00\x00\x00\x08\x00\x00", 10) +
                                   std::string(128 * 1024, 'p') + plain_mp3;

    write_file(d / "Song.cdg", std::string(7200 * 3, '\0'));
    write_file(d / "UPPER.CDG", std::string(7200 * 4, '\0'));
    write_file(d / "Empty.cdg", "");  // no graphics: the MP3 beside it
    write_file(d / "Empty.mp3", mp3);
    write_file(d / "QUIET.CDG", "");  // the MP3 beside it in the same letter case
    write_file(d / "QUIET.MP3", mp3);
    write_file(d / "Alone.cdg", "");
    write_zip(d / "Both.zip", {{"Song.MP3", mp3},
                               {"dir/Song.CDG", std::string(7200 * 5, '\0')},
                               {"Second.cdg", std::string(7200, '\0')}});
    write_zip(d / "AudioOnly.ZIP", {{"readme.txt", "x"}, {"a.mp3", tagged_mp3}, {"b.mp3", ""}});
    write_zip(d / "EmptyGraphics.zip", {{"a.cdg", ""}, {"a.mp3", plain_mp3}});
    write_zip(d / "Nothing.zip", {{"readme.txt", "x"}});
    write_file(d / "Broken.zip", "not an archive");
    fs::create_directory(d / "Folder.zip");
    ASSERT_EQ(::mkfifo((d / "Pipe.cdg").c_str(), 0600), 0);  // would block a reader forever
    ASSERT_EQ(::mkfifo((d / "Pipe.zip").c_str(), 0600), 0);

    const auto near = [](milliseconds expected) {
        return std::make_pair(expected, milliseconds(100));
    };
    const struct {
        const char* file;
        std::optional<std::pair<milliseconds, milliseconds>> expected;  // value, tolerance
    } cases[] = {
        {"Song.cdg", near(milliseconds(3000))},
        {"UPPER.CDG", near(milliseconds(4000))},
        {"Empty.cdg", near(milliseconds(2000))},
        {"QUIET.CDG", near(milliseconds(2000))},
        {"Both.zip", near(milliseconds(5000))},  // the first graphics member, by its size
        {"AudioOnly.ZIP", near(milliseconds(2000))},
        {"EmptyGraphics.zip", near(milliseconds(2000))},
        {"Alone.cdg", std::nullopt},
        {"Nothing.zip", std::nullopt},
        {"Broken.zip", std::nullopt},
        {"Folder.zip", std::nullopt},
        {"Pipe.cdg", std::nullopt},
        {"Pipe.zip", std::nullopt},
        {"Missing.zip", std::nullopt},
        {"Empty.mp3", std::nullopt},  // not a track container
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto measured = measure_track_duration((d / c.file).string());
        ASSERT_EQ(measured.has_value(), c.expected.has_value());
        if (!measured) continue;
        EXPECT_NEAR(measured->count(), c.expected->first.count(), c.expected->second.count());
    }
}

TEST(TrackDurations, MeasuresEachTrackOnceOffTheCallersThread) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> calls{0};
    TrackDurations durations([&](const Track& track) -> std::optional<milliseconds> {
        ++calls;
        released.wait_for(std::chrono::seconds(10));
        if (track.id() == "throws") throw std::runtime_error("unreadable");
        if (track.id() == "unknown") return std::nullopt;
        return milliseconds(std::stoll(std::string(track.id())));
    });
    const auto make = [](std::string id) {
        return std::make_shared<const Track>(id, id + ".zip", "/.", "/m/" + id + ".zip", "mp3+g",
                                             1);
    };
    // The measure is held up, yet every request returns at once.
    for (const char* id : {"180000", "180000", "unknown", "throws", "240500", "unknown"}) {
        durations.request(make(id));
    }
    durations.request(nullptr);
    EXPECT_FALSE(durations.duration("180000").has_value());
    EXPECT_FALSE(durations.wait_idle(milliseconds(50)));
    release.set_value();

    ASSERT_TRUE(durations.wait_idle(std::chrono::seconds(10)));
    EXPECT_EQ(durations.duration("180000"), milliseconds(180000));
    EXPECT_EQ(durations.duration("240500"), milliseconds(240500));
    EXPECT_FALSE(durations.duration("unknown").has_value());
    EXPECT_FALSE(durations.duration("throws").has_value());
    EXPECT_FALSE(durations.duration("never asked").has_value());
    EXPECT_EQ(calls.load(), 4);
    // Known, and known to be unknown: neither is measured again.
    durations.request(make("180000"));
    durations.request(make("unknown"));
    ASSERT_TRUE(durations.wait_idle(std::chrono::seconds(10)));
    EXPECT_EQ(calls.load(), 4);
}
