// SPDX-License-Identifier: GPL-3.0-or-later
// The session file in the program: the restore box after a crash, through the dialogs
// seam; the file following the queue; a clean end leaving no file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTest>
#include <fstream>
#include <nlohmann/json.hpp>

#include "library/file_io.h"
#include "library/track_json.h"
#include "night/session_file.h"
#include "test_support.h"
#include "wait_for.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const std::string IN_A(32, 'a'), IN_B(32, 'b'), GONE(32, 'f');

/// The program's objects as main() wires them with a session file: the queue tells the
/// writer its changes. The player starts when the test has set the answers; the session is
/// kept (and the restore box asked) once the library file's load has ended.
struct KeptProgram {
    explicit KeptProgram(const fs::path& dir)
        : dir(dir), library(dir, KaraokeLibrary::DEFAULT_FILE, KaraokeLibrary::Loading::later) {
        nlohmann::ordered_json records = nlohmann::ordered_json::array();
        for (const auto& id : {IN_A, IN_B}) {
            records.push_back(
                track_to_json(Track(id, id.substr(0, 1) + ".zip", "/.", "/m/x.zip", "mp3+g", 1)));
        }
        std::ofstream(dir / "karaoke_library.json", std::ios::binary) << records.dump(2);
    }
    void start() {
        KaraokePlayer::Seams seams;
        seams.session.temp_dir = copies.path();
        seams.session_writer = &writer;
        player = std::make_unique<KaraokePlayer>(&master, library, queue, audio, dialogs, dir,
                                                 false, std::move(seams));
        EXPECT_TRUE(dialogs.boxes.empty()) << "no box before the library is read";
        EXPECT_FALSE(player->keeping_session());
        player->load_library();
        EXPECT_TRUE(wait_for([this] { return player->keeping_session(); }));
    }
    fs::path file() const { return dir / SessionWriter::FILE_NAME; }

    fs::path dir;
    TempDir copies;
    QMainWindow master;
    KaraokeLibrary library;
    SessionWriter writer{dir / SessionWriter::FILE_NAME};
    KaraokeQueue queue{[this] { writer.mark_changed(); }};
    AudioOutput audio;
    FakeDialogs dialogs;
    std::unique_ptr<KaraokePlayer> player;
};

// A session as a crash left it: GONE left the library since.
void write_crashed_session(const fs::path& file) {
    SessionSnapshot snapshot;
    snapshot.queue = {{IN_B, "Bob", true, "bobs-phone-token-0001"},
                      {GONE, "Cy", false, ""},
                      {IN_A, "Dee", false, ""}};
    snapshot.on_stage = SessionSnapshot::Entry{IN_A, "Ann", false, ""};
    snapshot.key = 2;
    snapshot.saved_at = std::chrono::system_clock::time_point(1'797'000'000s);
    write_file_atomically(file, session_text(snapshot));
}

const QString QUESTION =
    "Lyrentis did not close properly. Restore the queue of 4 songs saved at " +
    QDateTime::fromSecsSinceEpoch(1'797'000'000).toLocalTime().toString("HH:mm") +
    "? [Restore|Start Fresh]";

}  // namespace

TEST(SessionKeeper, RestorePutsTheQueueBackAndCountsWhatIsGone) {
    TempDir dir;
    KeptProgram program(dir.path());
    write_crashed_session(program.file());
    program.dialogs.answers = {true};
    program.start();

    ASSERT_GE(program.dialogs.boxes.size(), 1u);
    EXPECT_EQ(program.dialogs.boxes[0].kind, "question");
    EXPECT_EQ(program.dialogs.boxes[0].text, QUESTION);
    ASSERT_EQ(program.dialogs.boxes.size(), 2u);
    EXPECT_EQ(program.dialogs.boxes[1].kind, "information");
    EXPECT_EQ(program.dialogs.boxes[1].text,
              "1 songs of the saved queue are no longer in the library and were left out.");

    // The song that was on stage first, then the waiting ones in their order, held flags
    // and the phones' tokens kept; nothing plays by itself.
    const auto entries = program.queue.get_all();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].user, "Ann");
    EXPECT_EQ(entries[1].user, "Bob");
    EXPECT_TRUE(entries[1].held);
    EXPECT_EQ(entries[2].user, "Dee");
    EXPECT_EQ(program.queue.withdraw(1, entries[1], "bobs-phone-token-0001"),
              KaraokeQueue::Withdrawal::withdrawn);
    EXPECT_FALSE(program.player->session().playing());

    // The file follows: the restored queue, then the withdrawal.
    ASSERT_TRUE(program.writer.wait_idle(5s));
    const auto saved = read_session_text(read_whole_file(program.file()));
    ASSERT_EQ(saved.queue.size(), 2u);
    EXPECT_EQ(saved.queue[1].user, "Dee");
    EXPECT_FALSE(saved.on_stage.has_value());

    // A clean end deletes it; the next start asks nothing.
    program.player.reset();
    EXPECT_FALSE(fs::exists(program.file()));
    KeptProgram next(dir.path());
    next.start();
    EXPECT_TRUE(next.dialogs.boxes.empty());
    EXPECT_EQ(next.queue.size(), 0u);
}

TEST(SessionKeeper, StartFreshBeginsEmptyAndForgetsTheFile) {
    TempDir dir;
    KeptProgram program(dir.path());
    write_crashed_session(program.file());
    program.dialogs.answers = {false};
    program.start();
    ASSERT_EQ(program.dialogs.boxes.size(), 1u);
    EXPECT_EQ(program.dialogs.boxes[0].text, QUESTION);
    EXPECT_EQ(program.queue.size(), 0u);
    EXPECT_FALSE(fs::exists(program.file())) << "a second crash must not offer them again";
}

TEST(SessionKeeper, AnUnreadableFileIsSetAsideWithAMessage) {
    TempDir dir;
    KeptProgram program(dir.path());
    write_file_atomically(program.file(), "{\"version\": 1, \"queue\": [");  // torn
    program.start();
    ASSERT_EQ(program.dialogs.boxes.size(), 1u);
    EXPECT_EQ(program.dialogs.boxes[0].kind, "warning");
    EXPECT_THAT(program.dialogs.boxes[0].text.toStdString(),
                ::testing::HasSubstr("set aside as karaoke_session.json.unreadable"));
    EXPECT_EQ(program.queue.size(), 0u);
    EXPECT_FALSE(fs::exists(program.file()));
    EXPECT_TRUE(fs::exists(dir.path() / "karaoke_session.json.unreadable"));
}

TEST(SessionKeeper, TheFileFollowsTheQueueAndTheOrder) {
    TempDir dir;
    KeptProgram program(dir.path());
    program.start();
    EXPECT_TRUE(program.dialogs.boxes.empty());
    program.queue.add(program.library.get_by_id(IN_A), "Ann", "anns-phone-token-0001");
    program.queue.add(program.library.get_by_id(IN_B), "Bob");
    program.queue.set_order(QueueOrder::rotation);
    ASSERT_TRUE(program.writer.wait_idle(5s));
    const auto saved = read_session_text(read_whole_file(program.file()));
    ASSERT_EQ(saved.queue.size(), 2u);
    EXPECT_EQ(saved.queue[0].track_id, IN_A);
    EXPECT_EQ(saved.queue[0].device_token, "anns-phone-token-0001");
    EXPECT_EQ(saved.queue[1].user, "Bob");
    EXPECT_EQ(saved.order, QueueOrder::rotation);
}
