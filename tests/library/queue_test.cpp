// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>

#include "karaoke_queue.h"

namespace {
// Checks that a KaraokeQueue gives entries back in the order they were added, from one thread and
// from several. Each test fills its own queue with tracks made by this helper, whose ids are the
// names passed in, so an id shows which entry came back. The threaded tests join their writers
// before the final checks, so the expected counts are exact.
TrackPtr track(const std::string& name) {
    return std::make_shared<const Track>(name, name + ".zip", "/.", "/m/" + name + ".zip", "mp3+g", 1);
}
}  // namespace

TEST(Queue, FirstInFirstOut) {
    KaraokeQueue queue;
    EXPECT_FALSE(queue.get_next().has_value());
    EXPECT_TRUE(queue.get_all().empty());

    const auto a = track("A");
    queue.add(a, "x");
    queue.add(track("B"), "y");
    auto all = queue.get_all();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].track, a);  // shared with the library, not copied
    EXPECT_EQ(all[1].user, "y");

    all.clear();  // changing the copy leaves the queue alone
    EXPECT_EQ(queue.size(), 2u);

    const auto first = queue.get_next();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->track->id(), "A");
    EXPECT_EQ(first->user, "x");
    ASSERT_EQ(queue.get_all().size(), 1u);
    EXPECT_EQ(queue.get_all()[0].track->id(), "B");
}

TEST(Queue, PeekShowsWhatGetNextTakesAndLeavesIt) {
    KaraokeQueue queue;
    EXPECT_FALSE(queue.peek_next().has_value());
    queue.add(track("A"), "x");
    queue.add(track("B"), "y");
    for (const char* expected : {"A", "B"}) {
        const auto peeked = queue.peek_next();
        ASSERT_TRUE(peeked.has_value());
        // Before A is taken both entries are still there, and before B only one, so a peek that
        // removed something would show here.
        EXPECT_EQ(queue.size(), expected[0] == 'A' ? 2u : 1u) << "peeking takes nothing";
        const auto taken = queue.get_next();
        EXPECT_EQ(peeked->track, taken->track);
        EXPECT_EQ(peeked->user, taken->user);
        EXPECT_EQ(taken->track->id(), expected);
    }
    EXPECT_FALSE(queue.peek_next().has_value());
}

TEST(Queue, RemoveChecksThePosition) {
    KaraokeQueue queue;
    for (const char* name : {"A", "B", "C"}) queue.add(track(name), "u");
    EXPECT_FALSE(queue.remove(-1));
    // Positions count from 0, so with three entries 2 is the last valid one and 3 is just past the
    // end.
    EXPECT_FALSE(queue.remove(3));
    EXPECT_EQ(queue.size(), 3u);
    EXPECT_TRUE(queue.remove(1));
    const auto all = queue.get_all();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].track->id(), "A");
    EXPECT_EQ(all[1].track->id(), "C");
    queue.clear();
    EXPECT_EQ(queue.size(), 0u);
}

TEST(Queue, ConcurrentAddsAndTakesLoseNothing) {
    KaraokeQueue queue;
    constexpr int WRITERS = 4;
    constexpr int PER_WRITER = 2000;
    std::atomic<int> taken{0};
    std::atomic<bool> done{false};
    std::vector<std::thread> threads;
    for (int w = 0; w < WRITERS; ++w) {
        // The writer number is captured by value because the loop changes w while the threads run.
        threads.emplace_back([&, w] {
            for (int i = 0; i < PER_WRITER; ++i) queue.add(track(std::to_string(i)), std::to_string(w));
        });
    }
    std::thread reader([&] {
        // The flag is set only after every writer has been joined, so once it is true an empty
        // queue stays empty. Testing the size as well makes the reader drain what is left before
        // it stops.
        while (!done || queue.size() > 0) {
            if (queue.get_next()) ++taken;
        }
    });
    for (auto& t : threads) t.join();
    done = true;
    reader.join();
    EXPECT_EQ(taken.load(), WRITERS * PER_WRITER);
    EXPECT_EQ(queue.size(), 0u);
}

TEST(Queue, EachWritersEntriesKeepTheirOrder) {
    KaraokeQueue queue;
    std::vector<std::thread> threads;
    for (int w = 0; w < 3; ++w) {
        threads.emplace_back([&, w] {
            for (int i = 0; i < 500; ++i) queue.add(track(std::to_string(i)), std::to_string(w));
        });
    }
    for (auto& t : threads) t.join();
    std::map<std::string, int> next;
    for (const auto& entry : queue.get_all()) {
        // A user's counter starts at 0 on first use, so each writer's ids must read 0, 1, 2 and so
        // on, however the writers interleave.
        EXPECT_EQ(entry.track->id(), std::to_string(next[entry.user]++));
    }
    EXPECT_EQ(queue.size(), 1500u);
}
