// SPDX-License-Identifier: GPL-3.0-or-later
// The video engine, the process each video song plays in: the messages it and the program
// exchange and the layout of the frames they share (pure, table-tested); the program's
// side of the shared frames; and VideoPlayer with the engine built beside the program,
// on the MP4 fixture (SMPTE colour bars, 25 frames a second for 3 s): frames that keep
// coming as the program lets go of them, the last picture still readable after its engine
// has ended and unmapped once it goes, an engine that no longer answers, a missing one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTest>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>

#include "temp_dir.h"
#include "video/video_engine_process.h"
#include "video/video_engine_protocol.h"
#include "video/video_player.h"
#include "wait_for.h"

namespace fs = std::filesystem;
using namespace video_engine;

namespace {

const fs::path MEDIA = MEDIA_FIXTURE_DIR;

/// Whether the process is gone and reaped: a zombie still answers kill(pid, 0).
bool reaped(pid_t pid) {
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

/// How many mappings of shared frames this process holds (/proc/self/maps names a memfd
/// mapping by the memfd's name).
int frame_mappings() {
    std::ifstream maps("/proc/self/maps");
    int count = 0;
    for (std::string line; std::getline(maps, line);) {
        count += line.find("memfd:lyrentis-frames") != std::string::npos;
    }
    return count;
}

}  // namespace

TEST(VideoEngineMessages, SurviveTheTripAndBadOnesAreRefused) {
    const Message cases[] = {
        {"load", {"/music/Ann & Bob – Duet (live).mp4"}},
        {"option", {"ao-pcm-file", "/tmp/out.raw"}},
        {"quit", {}},
        {"error", {""}},  // an empty argument is still one
        {"x", {"", "", "z"}},
    };
    for (const Message& message : cases) {
        SCOPED_TRACE(message.kind);
        std::string datagram;
        if (message.args.empty()) datagram = encode(message.kind);
        if (message.args.size() == 1) datagram = encode(message.kind, {message.args[0]});
        if (message.args.size() == 2) {
            datagram = encode(message.kind, {message.args[0], message.args[1]});
        }
        if (message.args.size() == 3) {
            datagram = encode(message.kind, {message.args[0], message.args[1], message.args[2]});
        }
        const auto decoded = decode(datagram);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded->kind, message.kind);
        EXPECT_EQ(decoded->args, message.args);
    }

    EXPECT_THROW(encode(""), std::invalid_argument);
    EXPECT_THROW(encode("load", {std::string_view("a\0b", 3)}), std::invalid_argument);
    EXPECT_THROW(encode("load", {std::string(MAX_MESSAGE_BYTES, 'a')}), std::invalid_argument);
    EXPECT_FALSE(decode(""));
    EXPECT_FALSE(decode(std::string_view("\0load", 5)));
    EXPECT_FALSE(decode(std::string(MAX_MESSAGE_BYTES + 1, 'a')));
}

TEST(VideoEngineMessages, NumbersReadBackExactlyAndNothingElseIsANumber) {
    EXPECT_EQ(parse_int("42"), 42);
    EXPECT_EQ(parse_int("-7"), -7);
    for (const char* bad : {"", "+1", " 1", "1 ", "1x", "0x10", "99999999999999999999"}) {
        EXPECT_FALSE(parse_int(bad)) << '"' << bad << '"';
    }
    for (const double value :
         {0.0, 0.1, -3.5, 1e-300, 29.97002997002997, std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(parse_double(format_double(value)), value) << format_double(value);
    }
    for (const char* bad : {"", "abc", "1.5s", " 2"}) {
        EXPECT_FALSE(parse_double(bad)) << '"' << bad << '"';
    }
}

TEST(VideoEngineFrames, RowsAlignAndSlotsTakeWholePages) {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const struct {
        int width, height, count;
        std::size_t stride;
    } cases[] = {{1920, 1080, 4, 7680}, {641, 1, 1, 2624}, {1, 1, 16, 64}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const auto layout = FrameLayout::for_size(c.width, c.height, c.count);
        ASSERT_TRUE(layout.has_value());
        EXPECT_EQ(layout->stride, c.stride);
        EXPECT_EQ(layout->slot_bytes % page, 0u);
        EXPECT_GE(layout->slot_bytes, layout->stride * static_cast<std::size_t>(c.height));
        EXPECT_EQ(layout->total_bytes(), layout->slot_bytes * static_cast<std::size_t>(c.count));
        EXPECT_EQ(layout->offset(c.count - 1) + layout->slot_bytes, layout->total_bytes());
    }
    for (const auto& [width, height, count] :
         {std::tuple{0, 1, 1}, {1, 0, 1}, {1, 1, 0}, {-640, 360, 4}, {100000, 1, 1}, {1, 1, 17}}) {
        EXPECT_FALSE(FrameLayout::for_size(width, height, count))
            << width << "x" << height << " " << count;
    }
}

// The program's side: a slot is claimed only once and only when it is one, and letting go
// of it tells the engine, until the engine has gone.
TEST(VideoEngineFrames, ClaimedOnceAndFreedToTheEngine) {
    const auto layout = FrameLayout::for_size(16, 16, 2);
    ASSERT_TRUE(layout);
    void* base =
        ::mmap(nullptr, layout->total_bytes(), PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(base, MAP_FAILED);
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair), 0);
    {
        SharedFrames frames(*layout, static_cast<const std::uint8_t*>(base), pair[0]);
        EXPECT_FALSE(frames.claim(-1));
        EXPECT_FALSE(frames.claim(2));
        EXPECT_TRUE(frames.claim(1));
        EXPECT_FALSE(frames.claim(1)) << "still ours: the engine cannot have drawn into it";
        frames.release(1);
        char buffer[64];
        const ssize_t got = ::recv(pair[1], buffer, sizeof buffer, MSG_DONTWAIT);
        ASSERT_GT(got, 0);
        const auto message = decode(std::string_view(buffer, static_cast<std::size_t>(got)));
        ASSERT_TRUE(message);
        EXPECT_EQ(message->kind, FREE);
        EXPECT_EQ(message->args, std::vector<std::string>{"1"});
        EXPECT_TRUE(frames.claim(1));

        frames.detach();
        frames.release(1);
        EXPECT_LT(::recv(pair[1], buffer, sizeof buffer, MSG_DONTWAIT), 0) << "told after detach";
        EXPECT_TRUE(frames.claim(1));
    }  // unmaps `base`
    ::close(pair[0]);
    ::close(pair[1]);
}

TEST(VideoEngine, FramesKeepComingAndTheLastOutlivesItsEngine) {
    ASSERT_EQ(frame_mappings(), 0);
    VideoPlayer player(VIDEO_ENGINE, {{"ao", "null"}});
    int shown = 0;
    QObject::connect(&player, &VideoPlayer::frame_ready, [&] { ++shown; });
    player.play((MEDIA / "pattern.mp4").string(), QSize(320, 240));
    const pid_t pid = player.engine_pid();
    ASSERT_GT(pid, 0);
    EXPECT_EQ(frame_mappings(), 1);
    // More frames than slots: each went back to the engine once a newer one replaced it.
    ASSERT_TRUE(
        wait_for([&] { return player.stats().frames_rendered > 2 * VideoPlayer::FRAME_SLOTS; }));
    EXPECT_EQ(shown, player.stats().frames_rendered);
    EXPECT_GT(player.position_ms(), 0);
    EXPECT_NEAR(player.stats().fps, 25.0, 0.01);

    // The screen keeps the last picture after the song; its pixels stay readable.
    const QImage kept = player.frame();
    ASSERT_EQ(kept.size(), QSize(320, 240));
    player.stop();
    EXPECT_FALSE(player.active());
    EXPECT_TRUE(player.frame().isNull());
    EXPECT_LT(player.position_ms(), 0);
    EXPECT_TRUE(reaped(pid));
    const QColor yellow = kept.pixelColor(320 * 3 / 14, 80);  // the second of the bars
    EXPECT_NEAR(yellow.red(), 191, 40);
    EXPECT_NEAR(yellow.green(), 191, 40);
    EXPECT_NEAR(yellow.blue(), 0, 40);
    EXPECT_EQ(frame_mappings(), 1);
}  // `kept` goes: so do the shared frames

TEST(VideoEngine, SharedFramesAreUnmappedWhenTheLastPictureGoes) {
    {
        VideoPlayer player(VIDEO_ENGINE, {{"ao", "null"}});
        player.play((MEDIA / "pattern.mp4").string(), QSize(320, 240));
        ASSERT_TRUE(wait_for([&] { return !player.frame().isNull(); }));
        QImage kept = player.frame();
        player.play((MEDIA / "pattern.mp4").string(), QSize(320, 240));
        EXPECT_EQ(frame_mappings(), 2) << "the first song's last picture is still held";
        kept = QImage();
        EXPECT_EQ(frame_mappings(), 1);
    }
    EXPECT_EQ(frame_mappings(), 0);
}

// An engine stopped by a signal (a debugger, a frozen machine) neither answers nor reads:
// stop() kills it after its wait and reaps it.
TEST(VideoEngine, StopEndsAnEngineThatNoLongerAnswers) {
    VideoPlayer player(VIDEO_ENGINE, {{"ao", "null"}});
    player.play((MEDIA / "pattern.mp4").string(), QSize(320, 240));
    ASSERT_TRUE(wait_for([&] { return !player.frame().isNull(); }));
    const pid_t pid = player.engine_pid();
    ASSERT_EQ(::kill(pid, SIGSTOP), 0);
    QElapsedTimer timer;
    timer.start();
    player.stop();
    // The wait plus ample room for a loaded machine: what matters is that it returns.
    EXPECT_LT(timer.elapsed(), (VideoEngineProcess::STOP_WAIT * 5).count());
    EXPECT_FALSE(player.active());
    EXPECT_TRUE(reaped(pid));
}

TEST(VideoEngine, AMissingProgramIsReportedWhenASongStarts) {
    TempDir folder;
    VideoPlayer missing(folder.path() / "nowhere" / PROGRAM_NAME);
    try {
        missing.play((MEDIA / "pattern.mp4").string(), QSize(320, 240));
        ADD_FAILURE() << "played without an engine";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("nowhere"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(missing.active());
    VideoPlayer none({});
    EXPECT_THROW(none.play((MEDIA / "pattern.mp4").string(), QSize(320, 240)), std::runtime_error);
    EXPECT_EQ(frame_mappings(), 0);

    // Beside the program (the build tree) when it is there, else the installed place.
    const fs::path bin = folder.path() / "usr" / "bin";
    fs::create_directories(bin);
    EXPECT_EQ(VideoPlayer::find_engine(bin),
              folder.path() / "usr" / "libexec" / "lyrentis" / PROGRAM_NAME);
    std::ofstream(bin / PROGRAM_NAME).put('x');
    EXPECT_EQ(VideoPlayer::find_engine(bin), bin / PROGRAM_NAME);
}
