// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of a singer's request, shared by the web API's add and the program's
// "Add for a Singer…".
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "library/karaoke_library.h"
#include "library/track_json.h"
#include "night/karaoke_queue.h"
#include "night/song_request.h"
#include "temp_dir.h"

namespace {

// A library file of records whose ids are their names, in a folder of its own.
struct LibraryFile {
    explicit LibraryFile(const std::vector<std::string>& names) {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const auto& name : names) {
            array.push_back(
                track_to_json(Track(name, name + ".zip", "/.", "/m/" + name + ".zip", "mp3+g", 1)));
        }
        std::ofstream(dir.path() / KaraokeLibrary::DEFAULT_FILE) << array.dump();
    }
    TempDir dir;
};

// The library loaded from such a file.
struct SmallLibrary : LibraryFile {
    explicit SmallLibrary(const std::vector<std::string>& names) : LibraryFile(names) {}
    KaraokeLibrary library{dir.path()};
};

}  // namespace

TEST(SongRequest, CountsCharactersAsThePageDoes) {
    struct Case {
        std::string text;
        std::size_t characters;
    } cases[] = {
        {"", 0},
        {"Ann", 3},
        {"\xC3\xA9t\xC3\xA9", 3},  // two-byte letters
        {"\xF0\x9F\x8E\xA4", 1},   // one character outside the BMP
        {"a\xFF\xC3", 3},          // each ill-formed part counts as one U+FFFD
        {"\xE2\x82", 1},           // a cut-off sequence is one
    };
    for (const auto& c : cases) {
        EXPECT_EQ(song_request::character_count(c.text), c.characters) << c.text;
    }
}

TEST(SongRequest, ChecksTheNameThenTheTrackThenTheRoomLeft) {
    using song_request::Outcome;
    SmallLibrary small({"A", "B"});
    KaraokeQueue queue;
    std::string accented;  // 100 characters in 200 bytes
    for (int i = 0; i < 100; ++i) accented += "\xC3\xA9";
    struct Case {
        const char* id;
        std::string name;
        Outcome outcome;
    } cases[] = {
        {"A", std::string(100, 'n'), Outcome::queued},
        {"A", accented, Outcome::queued},
        {"A", "", Outcome::queued},  // the page asks for a name; the rule does not
        {"A", std::string(101, 'n'), Outcome::name_too_long},
        {"missing", std::string(101, 'n'), Outcome::name_too_long},
        {"missing", "Ann", Outcome::no_such_track},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.substr(0, 8) + " / " + c.id);
        const std::size_t before = queue.size();
        const auto result = song_request::add(queue, small.library, c.id, c.name);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(queue.size(), before + (c.outcome == Outcome::queued ? 1 : 0));
        if (c.outcome == Outcome::queued) {
            ASSERT_NE(result.track, nullptr);
            EXPECT_EQ(result.track->id(), c.id);
            EXPECT_EQ(queue.get_all().back().user, c.name);
        } else {
            EXPECT_EQ(result.track, nullptr);
        }
    }

    while (queue.size() < song_request::MAX_QUEUE_ENTRIES)
        queue.add(small.library.get_by_id("B"), "x");
    EXPECT_EQ(song_request::add(queue, small.library, "A", "late").outcome, Outcome::queue_full);
    EXPECT_EQ(song_request::add(queue, small.library, "missing", "late").outcome,
              Outcome::no_such_track);
    EXPECT_EQ(queue.size(), song_request::MAX_QUEUE_ENTRIES);
}

TEST(SongRequest, TheTokenAndTheQueueOrderApply) {
    SmallLibrary small({"A", "B"});
    KaraokeQueue queue;
    queue.set_order(QueueOrder::rotation);
    song_request::add(queue, small.library, "A", "Ann", "phone-token-0123456789");
    song_request::add(queue, small.library, "B", "Ann");
    song_request::add(queue, small.library, "B", "Bob");
    const auto all = queue.get_all();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].user, "Bob") << "Bob's first song goes before Ann's second";
    EXPECT_EQ(queue.withdraw(1, all[1], "phone-token-0123456789"),
              KaraokeQueue::Withdrawal::not_yours);
    EXPECT_EQ(queue.withdraw(0, all[0], "phone-token-0123456789"),
              KaraokeQueue::Withdrawal::withdrawn);
}

// The fair limits live in the queue and the one add path reports them with the singer's
// waiting count (the page's "You already have N songs waiting"); the name and the track
// are checked first, and a refusal changes nothing.
TEST(SongRequest, TheFairLimitsRefuseWithTheWaitingCount) {
    using song_request::Outcome;
    SmallLibrary small({"A", "B", "C"});
    struct Case {
        QueueLimits limits;
        const char* track;
        const char* user;
        Outcome outcome;
        std::size_t singer_waiting;
    };
    // The queue holds A for Ann and B for Ann, then each case is tried on its own.
    const Case cases[] = {
        {{}, "A", "Ann", Outcome::queued, 3},
        {{.max_per_singer = 2}, "C", " ANN ", Outcome::singer_limit, 2},
        {{.max_per_singer = 3}, "C", "Ann", Outcome::queued, 3},
        {{.max_per_singer = 2}, "C", "Bob", Outcome::queued, 1},
        {{.refuse_duplicates = true}, "A", "Bob", Outcome::duplicate, 0},
        {{.refuse_duplicates = true}, "C", "Bob", Outcome::queued, 1},
        {{.max_per_singer = 2, .refuse_duplicates = true}, "A", "Ann", Outcome::singer_limit, 2},
        {{.max_per_singer = 1}, "missing", "Ann", Outcome::no_such_track, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.track) + " for " + c.user);
        KaraokeQueue queue;
        queue.add(small.library.get_by_id("A"), "Ann");
        queue.add(small.library.get_by_id("B"), "Ann");
        queue.set_limits(c.limits);
        const auto result = song_request::add(queue, small.library, c.track, c.user);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.singer_waiting, c.singer_waiting);
        EXPECT_EQ(queue.size(), c.outcome == Outcome::queued ? 3u : 2u);
        EXPECT_EQ(result.track != nullptr, c.outcome == Outcome::queued);
    }
}
