// SPDX-License-Identifier: GPL-3.0-or-later
// The session file: its text read back whole, every broken file refused, and the writer
// that keeps it current from its own thread.
#include <gtest/gtest.h>

#include <atomic>

#include "library/file_io.h"
#include "night/session_file.h"
#include "temp_dir.h"

namespace {
using namespace std::chrono_literals;

// The values are picked to strain the text format: quotes, a comma and multi-byte UTF-8 in names,
// a held and an unheld entry, a token and an empty one, an entry with a key and one without. The
// tests below search the text for these exact values, so a change here must be made there too.
SessionSnapshot sample() {
    SessionSnapshot snapshot;
    snapshot.queue = {{std::string(32, 'a'), "Ann \"the voice\", \xC3\xA9t\xC3\xA9", true,
                       "phone-token-0123456789", 2},
                      {std::string(32, 'b'), "\xF0\x9F\x8E\xA4 Bob", false, ""}};
    snapshot.order = QueueOrder::rotation;
    snapshot.on_stage = SessionSnapshot::Entry{std::string(32, 'c'), "Cy", false, "", -6};
    snapshot.key = -3;
    // Whole seconds, so the exact comparison in expect_same does not depend on how fractions of a
    // second are stored.
    snapshot.saved_at = std::chrono::system_clock::time_point(1'797'000'000s);
    return snapshot;
}

// The ASSERT lines return from this helper only; the calling test carries on after it.
void expect_same(const SessionSnapshot& read, const SessionSnapshot& written) {
    ASSERT_EQ(read.queue.size(), written.queue.size());
    for (std::size_t i = 0; i < read.queue.size(); ++i) {
        EXPECT_EQ(read.queue[i].track_id, written.queue[i].track_id);
        EXPECT_EQ(read.queue[i].user, written.queue[i].user);
        EXPECT_EQ(read.queue[i].held, written.queue[i].held);
        EXPECT_EQ(read.queue[i].device_token, written.queue[i].device_token);
        EXPECT_EQ(read.queue[i].key, written.queue[i].key);
    }
    EXPECT_EQ(read.order, written.order);
    // Once both sides agree on having a singer on stage, testing one of them is enough to
    // dereference both.
    ASSERT_EQ(read.on_stage.has_value(), written.on_stage.has_value());
    if (read.on_stage) {
        EXPECT_EQ(read.on_stage->user, written.on_stage->user);
        EXPECT_EQ(read.on_stage->key, written.on_stage->key);
    }
    EXPECT_EQ(read.key, written.key);
    EXPECT_EQ(read.saved_at, written.saved_at);
}
}  // namespace

TEST(SessionFile, TextReadsBackWhole) {
    const SessionSnapshot written = sample();
    const std::string text = session_text(written);
    // The first newline found must be the last character, so one inside the text fails as well as
    // a missing one at its end.
    EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line";
    expect_same(read_session_text(text), written);

    SessionSnapshot empty;
    expect_same(read_session_text(session_text(empty)), empty);
}

// A singer's chosen key is written only for an entry that has one, so an entry without
// one keeps the bytes of files written before keys were chosen, and those files still load.
TEST(SessionFile, AnEntrysKeyIsWrittenOnlyWhenChosen) {
    const std::string text = session_text(sample());
    EXPECT_NE(text.find(R"("deviceToken": "phone-token-0123456789", "key": 2})"), std::string::npos)
        << text;
    EXPECT_NE(text.find(R"("deviceToken": "", "key": -6}, "key": -3)"), std::string::npos)
        << text;  // on stage, then the key it is sung in
    EXPECT_NE(text.find(R"(Bob", "held": false, "deviceToken": ""}]})"), std::string::npos)
        << text;  // no key chosen: as before

    std::string older = text;
    // The closing brace in each pattern ties it to an entry, leaving the snapshot's own key of -3
    // alone. The brace is consumed by the match and has to be put back.
    for (const std::string key : {R"(, "key": 2})", R"(, "key": -6})"}) {
        older.replace(older.find(key), key.size(), "}");
    }
    const SessionSnapshot read = read_session_text(older);
    ASSERT_EQ(read.queue.size(), 2u);
    EXPECT_FALSE(read.queue[0].key) << "no key in the file: no choice, not 0";
    ASSERT_TRUE(read.on_stage);
    EXPECT_FALSE(read.on_stage->key);

    std::string far = text;
    // The 9 is the length of the matched text, closing brace included. An out-of-range number is
    // pulled to the limit, 40 to 6, and does not make the file unreadable.
    far.replace(far.find(R"("key": 2})"), 9, R"("key": 40})");
    EXPECT_EQ(read_session_text(far).queue[0].key, 6) << "kept within the keys a singer chooses";
}

TEST(SessionFile, BrokenFilesAreRefused) {
    const std::string good = session_text(sample());
    // Each call edits a fresh copy of the good text, so a case differs from a valid file by a
    // single replacement. The check names a pattern that the text no longer contains.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    // Wrong types are refused, not converted: 1 is no boolean, "-3" no number. A null key is
    // refused too, although an absent one loads as no choice.
    const std::vector<std::string> broken = {
        "",
        good.substr(0, good.size() / 2),  // torn by a crash in a non-atomic writer
        "[]",
        "{}",
        replaced("\"version\": 1", "\"version\": 2"),
        replaced("\"queueOrder\": \"rotation\"", "\"queueOrder\": \"random\""),
        replaced("\"held\": true", "\"held\": 1"),
        replaced("\"key\": -3", "\"key\": \"-3\""),
        replaced("\"key\": 2}", "\"key\": 2.5}"),
        replaced("\"key\": 2}", "\"key\": null}"),
        replaced("\"queue\": [", "\"queue\": {\"x\": ["),
        std::string(good).replace(good.find("\"user\""), 6, "\"singer\""),
    };
    for (const auto& text : broken) {
        // Only std::runtime_error or a type derived from it passes; a std::out_of_range escaping
        // from the parsing would fail the case.
        EXPECT_THROW(read_session_text(text), std::runtime_error) << text;
    }
}

// The worker writes each change, coalesces a burst into few writes, and a clean finish
// deletes the file while a stop (a crash's equivalent) leaves the last state.
TEST(SessionFile, WriterKeepsTheFileCurrent) {
    TempDir dir;
    const auto file = dir.path() / SessionWriter::FILE_NAME;
    // Atomic because the test changes the key while the writer's thread may be reading it in the
    // callback. Both are declared before the writer, so they outlive it even when an ASSERT leaves
    // the test early.
    std::atomic<int> key{0};
    std::atomic<int> snapshots{0};
    // What a kill in the middle of a write leaves; the start removes it, nothing else.
    write_file_atomically(dir.path() / "karaoke_session.json.a1B2c3", "torn");
    write_file_atomically(dir.path() / "karaoke_session.json.unreadable", "kept");
    SessionWriter writer(file);
    key = 1;
    writer.mark_changed();
    EXPECT_FALSE(writer.wait_idle(0ms)) << "pending";
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing written before the start";
    // mark_changed carries no data: the callback reads the key when the state is to be written.
    // The key must therefore be set before each mark, or the worker could save the old value and
    // go idle.
    writer.start([&] {
        ++snapshots;
        SessionSnapshot snapshot;
        snapshot.key = key;
        return snapshot;
    });
    ASSERT_TRUE(writer.wait_idle(5s));
    EXPECT_EQ(read_session_text(read_whole_file(file)).key, 1) << "a change before the start";

    key = 2;
    writer.mark_changed();
    ASSERT_TRUE(writer.wait_idle(5s));
    EXPECT_EQ(read_session_text(read_whole_file(file)).key, 2);

    // The last pass stores 200 % 12 = 8 and the one before it 7, so a file that is one change
    // behind is noticed.
    for (int i = 3; i <= 200; ++i) {
        key = i % 12;
        writer.mark_changed();
    }
    ASSERT_TRUE(writer.wait_idle(5s));
    EXPECT_EQ(read_session_text(read_whole_file(file)).key, 200 % 12) << "the last change";
    // The count also includes the snapshots taken for the two earlier changes.
    EXPECT_LT(snapshots.load(), 100) << "a burst is written a few times, not 198";

    key = 5;
    writer.mark_changed();
    // There is no wait_idle between the mark and this call, so stop itself has to get the 5
    // written before it returns.
    writer.stop();
    EXPECT_EQ(read_session_text(read_whole_file(file)).key, 5) << "stop writes what is pending";
    for (const auto& item : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_TRUE(item.path().filename() == SessionWriter::FILE_NAME ||
                    item.path().filename() == "karaoke_session.json.unreadable")
            << "no temporary file left: " << item.path();
    }
    // The worker has already been stopped here, and finish must still delete the file.
    writer.finish();
    EXPECT_FALSE(std::filesystem::exists(file)) << "a clean end leaves no file";
}

TEST(SessionFile, QueueGivesBackWhatItSaved) {
    KaraokeQueue queue;
    const auto track = [](const char* id) {
        return std::make_shared<const Track>(id, std::string(id) + ".zip", "/.", "/m/x.zip",
                                             "mp3+g", 1);
    };
    queue.add(track("A"), "ann", "token-of-ann-phone");
    queue.add(track("B"), "bob");
    // Bob's entry is held so that the restore has a flag to carry over.
    ASSERT_TRUE(queue.set_held_if_unchanged(1, queue.get_all()[1], true));
    auto saved = queue.get_all_saved();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].device_token, "token-of-ann-phone");

    KaraokeQueue restored;
    // Set before the restore on purpose: Ann's entry given twice breaks both limits, yet all three
    // entries must come back in order, with Bob's last.
    restored.set_limits({.max_per_singer = 1, .refuse_duplicates = true});
    restored.restore({saved[0], saved[0], saved[1]});  // limits do not apply to a restore
    const auto all = restored.get_all();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_TRUE(all[2].held);
    // Withdrawing with Ann's token shows that it went through the save and the restore with her
    // entry.
    EXPECT_EQ(restored.withdraw(0, all[0], "token-of-ann-phone"),
              KaraokeQueue::Withdrawal::withdrawn)
        << "the phone keeps its songs";
}
