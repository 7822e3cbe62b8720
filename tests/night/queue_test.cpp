// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>

#include "night/karaoke_queue.h"

namespace {
TrackPtr track(const std::string& name) {
    return std::make_shared<const Track>(name, name + ".zip", "/.", "/m/" + name + ".zip", "mp3+g",
                                         1);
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
        threads.emplace_back([&, w] {
            for (int i = 0; i < PER_WRITER; ++i)
                queue.add(track(std::to_string(i)), std::to_string(w));
        });
    }
    std::thread reader([&] {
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
        EXPECT_EQ(entry.track->id(), std::to_string(next[entry.user]++));
    }
    EXPECT_EQ(queue.size(), 1500u);
}

namespace {
// One step of a case: an add (singer and song), a removal by position, a switch of order,
// taking the next song, or one of the operator's moves and holds of the entry at `index`
// as get_all shows it just before (with the result it should give).
struct Step {
    enum Kind { ADD, TRY_ADD, REMOVE, ORDER, NEXT, MOVE, HOLD } kind;
    std::string user;
    std::string song;
    long long index = 0;
    QueueOrder order = QueueOrder::fifo;
    KaraokeQueue::Move move = KaraokeQueue::Move::up;
    bool held = false;
    bool changes = true;
};
Step add(std::string user, std::string song) {
    return {Step::ADD, std::move(user), std::move(song)};
}
Step try_add(std::string user, std::string song) {
    return {Step::TRY_ADD, std::move(user), std::move(song)};
}
Step remove_at(long long index) {
    return {Step::REMOVE, "", "", index};
}
Step order(QueueOrder order) {
    return {Step::ORDER, "", "", 0, order};
}
Step next() {
    return {Step::NEXT, "", ""};
}
Step move(long long index, KaraokeQueue::Move move, bool changes = true) {
    return {Step::MOVE, "", "", index, QueueOrder::fifo, move, false, changes};
}
Step hold(long long index, bool held, bool changes = true) {
    return {Step::HOLD, "", "", index, QueueOrder::fifo, KaraokeQueue::Move::up, held, changes};
}

struct RotationCase {
    const char* name;
    std::vector<Step> steps;
    std::string expected;  // the songs in queue order, "user/song" joined by blanks,
                           // "(held)" after a held one
};

std::string song_of(const QueueEntry& entry) {
    return entry.user + "/" + std::string(entry.track->id());
}

std::string songs_of(const KaraokeQueue& queue) {
    std::string out;
    for (const auto& entry : queue.get_all()) {
        if (!out.empty()) out += ' ';
        out += song_of(entry) + (entry.held ? "(held)" : "");
    }
    return out;
}

// The entry an operator sees at `index`; a made-up one where there is none.
QueueEntry shown_at(const KaraokeQueue& queue, long long index) {
    const auto all = queue.get_all();
    if (index < 0 || static_cast<std::size_t>(index) >= all.size()) return {track("none"), "?"};
    return all[static_cast<std::size_t>(index)];
}

void run(KaraokeQueue& queue, const Step& step) {
    switch (step.kind) {
        case Step::ADD:
            queue.add(track(step.song), step.user);
            break;
        case Step::TRY_ADD:
            queue.try_add(track(step.song), step.user, 3);
            break;
        case Step::REMOVE:
            EXPECT_TRUE(queue.remove(step.index));
            break;
        case Step::ORDER:
            queue.set_order(step.order);
            break;
        case Step::NEXT:
            EXPECT_TRUE(queue.get_next().has_value());
            break;
        case Step::MOVE:
            EXPECT_EQ(queue.move_if_unchanged(step.index, shown_at(queue, step.index), step.move),
                      step.changes)
                << "move of " << step.index;
            break;
        case Step::HOLD:
            EXPECT_EQ(
                queue.set_held_if_unchanged(step.index, shown_at(queue, step.index), step.held),
                step.changes)
                << "hold of " << step.index;
            break;
    }
}

// Runs each case on a new queue and compares the order it ends in; what the up-next line
// shows (peek_next) is the first entry that is not held.
void run_cases(const std::vector<RotationCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KaraokeQueue queue;
        EXPECT_EQ(queue.order(), QueueOrder::fifo);
        for (const auto& step : c.steps) run(queue, step);
        EXPECT_EQ(songs_of(queue), c.expected);
        std::string first_free;
        for (const auto& entry : queue.get_all()) {
            if (!entry.held) {
                first_free = song_of(entry);
                break;
            }
        }
        const auto next = queue.peek_next();
        ASSERT_EQ(next.has_value(), !first_free.empty());
        if (next) {
            EXPECT_EQ(song_of(*next), first_free);
        }
    }
}
}  // namespace

TEST(Queue, RotationOrderTable) {
    constexpr auto FIFO = QueueOrder::fifo;
    constexpr auto ROTATION = QueueOrder::rotation;
    const std::vector<RotationCase> cases = {
        {"fifo is arrival order",
         {add("A", "1"), add("A", "2"), add("B", "1"), add("C", "1"), add("B", "2")},
         "A/1 A/2 B/1 C/1 B/2"},
        {"three singers take turns",
         {order(ROTATION), add("A", "1"), add("A", "2"), add("B", "1"), add("C", "1"),
          add("B", "2"), add("A", "3"), add("C", "2")},
         "A/1 B/1 C/1 A/2 B/2 C/2 A/3"},
        {"one singer's five songs do not hold back the others",
         {order(ROTATION), add("A", "1"), add("A", "2"), add("A", "3"), add("A", "4"),
          add("A", "5"), add("B", "1"), add("C", "1"), add("B", "2")},
         "A/1 B/1 C/1 A/2 B/2 A/3 A/4 A/5"},
        {"names equal but for case and blanks are one singer, shown as typed",
         {order(ROTATION), add("Ann", "1"), add(" ann ", "2"), add("ANN\t", "3"),
          add("\xC3\x89va", "1"), add("\xC2\xA0\xC3\xA9VA\xE3\x80\x80", "2"), add("Bob", "1"),
          add("An n", "1")},
         "Ann/1 \xC3\x89va/1 Bob/1 An n/1  ann /2 \xC2\xA0\xC3\xA9VA\xE3\x80\x80/2 ANN\t/3"},
        {"a removal in the middle: rounds are counted again from the head",
         {order(ROTATION), add("A", "1"), add("B", "1"), add("C", "1"), add("A", "2"),
          add("B", "2"), add("C", "2"), remove_at(1), add("D", "1"), add("B", "3")},
         // B/2 is now B's first waiting song, in round 0, so the end of round 0 is after it
         "A/1 C/1 A/2 B/2 D/1 C/2 B/3"},
        {"the singer on stage is no longer waiting",
         {order(ROTATION), add("A", "1"), add("B", "1"), add("C", "1"), next(), add("A", "2"),
          add("B", "2")},
         "B/1 C/1 A/2 B/2"},
        {"switching to rotation re-orders what waits, each singer's songs in order",
         {add("A", "1"), add("A", "2"), add("A", "3"), add("B", "1"), add("C", "1"), add("B", "2"),
          order(ROTATION)},
         "A/1 B/1 C/1 A/2 B/2 A/3"},
        {"switching back keeps the order; later adds go to the end",
         {add("A", "1"), add("A", "2"), add("B", "1"), order(ROTATION), order(FIFO), add("A", "3"),
          add("C", "1")},
         "A/1 B/1 A/2 A/3 C/1"},
        {"the capacity-checked add takes its place in the rotation too",
         {order(ROTATION), try_add("A", "1"), try_add("A", "2"), try_add("B", "1"),
          try_add("C", "1")},
         "A/1 B/1 A/2"},  // the fourth is over the capacity of 3
    };
    run_cases(cases);
}

TEST(Queue, OperatorMovesAndHoldsTable) {
    using Move = KaraokeQueue::Move;
    constexpr auto ROTATION = QueueOrder::rotation;
    const std::vector<RotationCase> cases = {
        {"up, down and to the top; later adds still go to the end",
         {add("A", "1"), add("B", "1"), add("C", "1"), add("D", "1"), move(2, Move::up),
          move(0, Move::down), move(3, Move::top), add("E", "1")},
         "D/1 C/1 A/1 B/1 E/1"},
        {"moves that go nowhere or name no entry change nothing",
         {add("A", "1"), add("B", "1"), add("C", "1"), move(0, Move::up, false),
          move(0, Move::top, false), move(2, Move::down, false), move(3, Move::up, false),
          move(-1, Move::down, false), hold(3, true, false), hold(-1, true, false)},
         "A/1 B/1 C/1"},
        {"a held entry keeps its place and next passes over it",
         {add("A", "1"), add("B", "1"), add("C", "1"), hold(0, true), next()},
         "A/1(held) C/1"},
        {"holding a held entry or releasing a free one changes nothing",
         {add("A", "1"), add("B", "1"), hold(1, true), hold(1, true, false), hold(0, false, false),
          hold(1, false), hold(1, false, false)},
         "A/1 B/1"},
        {"a held entry moves like any other and stays held",
         {add("A", "1"), add("B", "1"), add("C", "1"), hold(2, true), move(2, Move::top), next()},
         "C/1(held) B/1"},
        {"everything held: nothing is next",
         {add("A", "1"), add("B", "1"), hold(1, true), hold(0, true)},
         "A/1(held) B/1(held)"},
        {"a released entry is next again from where it stands",
         {add("A", "1"), add("B", "1"), hold(0, true), next(), add("C", "1"), hold(0, false)},
         "A/1 C/1"},
        {"rotation: a moved entry stays where it was put; new ones go to the end of their round",
         {order(ROTATION), add("A", "1"), add("A", "2"), add("B", "1"), add("C", "1"),
          move(3, Move::top), add("D", "1"), add("B", "2")},
         // A/2 now leads (A's round 0), A/1 behind it is A's round 1; neither is put back
         "A/2 A/1 B/1 C/1 D/1 B/2"},
        {"rotation: moving down keeps the moved entry behind the one it passed",
         {order(ROTATION), add("A", "1"), add("B", "1"), add("C", "1"), move(0, Move::down),
          move(1, Move::down), add("A", "2")},
         "B/1 C/1 A/1 A/2"},
        {"rotation: a held entry still counts as its singer's waiting song",
         {order(ROTATION), add("A", "1"), add("B", "1"), hold(0, true), add("A", "2"), next(),
          add("C", "1")},
         // A's new song goes to round 1 behind the held one; C's is round 0, after A/1
         "A/1(held) C/1 A/2"},
    };
    run_cases(cases);
}

// The operator acts on the list as it was shown; when the queue has moved on since, the
// entry at that position is another one and nothing happens.
TEST(Queue, OperatorActionsOnAStaleListChangeNothing) {
    using Move = KaraokeQueue::Move;
    KaraokeQueue queue;
    for (const char* name : {"A", "B", "C"}) queue.add(track(name), "x");
    const auto shown = queue.get_all();
    ASSERT_TRUE(queue.get_next().has_value());  // A went on stage: B is at 0, C at 1
    EXPECT_FALSE(queue.move_if_unchanged(1, shown[1], Move::top));
    EXPECT_FALSE(queue.move_if_unchanged(2, shown[2], Move::up));  // no entry there now
    EXPECT_FALSE(queue.set_held_if_unchanged(0, shown[0], true));
    EXPECT_FALSE(queue.set_held_if_unchanged(1, shown[1], true));
    EXPECT_EQ(songs_of(queue), "x/B x/C");

    // The same song under another singer's name, or the name written otherwise, is another
    // entry.
    EXPECT_FALSE(queue.move_if_unchanged(1, QueueEntry{shown[2].track, "y"}, Move::up));
    EXPECT_FALSE(queue.set_held_if_unchanged(0, QueueEntry{shown[1].track, "X"}, true));
    EXPECT_EQ(songs_of(queue), "x/B x/C");

    // The same track after a rescan (another record, the same id) is the same entry, and
    // whether `shown` was held does not matter.
    EXPECT_TRUE(queue.move_if_unchanged(1, QueueEntry{track("C"), "x", true}, Move::up));
    EXPECT_TRUE(queue.set_held_if_unchanged(0, QueueEntry{track("C"), "x"}, true));
    EXPECT_EQ(songs_of(queue), "x/C(held) x/B");
    EXPECT_TRUE(queue.remove_if_unchanged(0, QueueEntry{track("C"), "x"}));
    EXPECT_EQ(songs_of(queue), "x/B");
}

TEST(Queue, RotationUnderConcurrentAddsKeepsEverySingersOrder) {
    KaraokeQueue queue;
    queue.set_order(QueueOrder::rotation);
    constexpr int SINGERS = 3;
    constexpr int SONGS = 200;
    std::vector<std::thread> threads;
    for (int s = 0; s < SINGERS; ++s) {
        threads.emplace_back([&, s] {
            for (int i = 0; i < SONGS; ++i) queue.add(track(std::to_string(i)), std::to_string(s));
        });
    }
    for (auto& t : threads) t.join();
    // Whatever the interleaving, each round holds one song of each singer, in order.
    const auto all = queue.get_all();
    ASSERT_EQ(all.size(), static_cast<std::size_t>(SINGERS * SONGS));
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].track->id(), std::to_string(i / SINGERS)) << "at " << i;
    }
}

// A device withdraws only what it added itself; the token follows the entry when the
// rotation moves it, and an entry without a token can be withdrawn by no one.
TEST(Queue, WithdrawNeedsTheTokenTheEntryWasAddedWith) {
    const std::string mine(20, 'm'), other(20, 'o');
    KaraokeQueue queue;
    queue.set_order(QueueOrder::rotation);
    queue.add(track("A"), "Ann", mine);
    queue.add(track("B"), "Ann", mine);
    queue.add(track("C"), "Bob", other);  // rotation: goes before Ann's second
    queue.add(track("D"), "Cy");          // no token; a new singer, also before Ann's second

    const auto owned = queue.get_all_owned(mine);
    ASSERT_EQ(owned.size(), 4u);
    std::vector<std::pair<std::string, bool>> seen;
    for (const auto& e : owned) seen.emplace_back(std::string(e.entry.track->id()), e.mine);
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, bool>>{
                        {"A", true}, {"C", false}, {"D", false}, {"B", true}}));
    for (const auto& e : queue.get_all_owned("")) EXPECT_FALSE(e.mine);

    using W = KaraokeQueue::Withdrawal;
    const auto shown = queue.get_all();                          // A Ann, C Bob, D Cy, B Ann
    EXPECT_EQ(queue.withdraw(1, shown[1], mine), W::not_yours);  // Bob's
    EXPECT_EQ(queue.withdraw(2, shown[2], ""), W::not_yours);    // no token: no one's
    EXPECT_EQ(queue.withdraw(2, shown[2], mine), W::not_yours);
    // The entry named must still be at that place: Ann's other song is not taken instead.
    EXPECT_EQ(queue.withdraw(0, shown[3], mine), W::changed);
    EXPECT_EQ(queue.withdraw(4, shown[3], mine), W::changed);  // out of range
    EXPECT_EQ(queue.withdraw(-1, shown[0], mine), W::changed);
    EXPECT_EQ(queue.withdraw(3, QueueEntry{shown[3].track, "ann"}, mine), W::changed);
    EXPECT_EQ(queue.size(), 4u);
    EXPECT_EQ(queue.withdraw(3, shown[3], mine), W::withdrawn);  // Ann's second
    EXPECT_EQ(queue.withdraw(1, shown[1], other), W::withdrawn);
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue.get_all()[0].track->id(), "A");
    EXPECT_EQ(queue.get_all()[1].track->id(), "D");
    // The operator moved D to the top: a withdraw of index 0 as shown before (A) finds D.
    ASSERT_TRUE(queue.move_if_unchanged(1, queue.get_all()[1], KaraokeQueue::Move::top));
    EXPECT_EQ(queue.withdraw(0, shown[0], mine), W::changed);
    EXPECT_EQ(queue.size(), 2u);
}

// Both fair limits, alone and together, over add and try_add (the one path every way of
// adding goes through): which adds pass, why the others are refused, and that a refused
// add changes nothing.
TEST(Queue, FairLimitsTable) {
    using Status = AddResult::Status;
    struct Add {
        const char* track;
        const char* singer;
        Status expected;
        std::size_t singer_waiting;
    };
    struct Case {
        const char* name;
        QueueLimits limits;
        std::vector<Add> adds;
    };
    const std::vector<Case> cases = {
        {"off",
         {},
         {{"A", "ann", Status::added, 1},
          {"A", "ann", Status::added, 2},
          {"A", "bob", Status::added, 1}}},
        {"two per singer",
         {.max_per_singer = 2},
         {{"A", "ann", Status::added, 1},
          {"B", " ANN ", Status::added, 2},  // the same singer: blanks and case aside
          {"C", "Ann", Status::singer_limit, 2},
          {"C", "bob", Status::added, 1}}},
        {"no duplicates",
         {.refuse_duplicates = true},
         {{"A", "ann", Status::added, 1},
          {"A", "bob", Status::duplicate, 0},
          {"A", "ann", Status::duplicate, 1},
          {"B", "bob", Status::added, 1}}},
        {"both: the singer's limit is told first",
         {.max_per_singer = 1, .refuse_duplicates = true},
         {{"A", "ann", Status::added, 1},
          {"A", "ann", Status::singer_limit, 1},
          {"A", "bob", Status::duplicate, 0},
          {"B", "bob", Status::added, 1}}},
    };
    for (const bool with_capacity : {false, true}) {
        for (const auto& test : cases) {
            SCOPED_TRACE(std::string(test.name) + (with_capacity ? " (try_add)" : " (add)"));
            KaraokeQueue queue;
            queue.set_limits(test.limits);
            std::size_t expected_size = 0;
            for (const auto& add : test.adds) {
                SCOPED_TRACE(std::string(add.track) + " by '" + add.singer + "'");
                const AddResult result = with_capacity
                                             ? queue.try_add(track(add.track), add.singer, 100)
                                             : queue.add(track(add.track), add.singer);
                EXPECT_EQ(result.status, add.expected);
                EXPECT_EQ(static_cast<bool>(result), add.expected == Status::added);
                EXPECT_EQ(result.singer_waiting, add.singer_waiting);
                expected_size += add.expected == Status::added;
                EXPECT_EQ(queue.size(), expected_size);
            }
        }
    }
}

TEST(Queue, LimitsCountHeldEntriesAndFreeAPlaceWhenASongIsTaken) {
    KaraokeQueue queue;
    queue.set_limits({.max_per_singer = 1, .refuse_duplicates = true});
    ASSERT_TRUE(queue.add(track("A"), "ann"));
    ASSERT_TRUE(queue.set_held_if_unchanged(0, queue.get_all()[0], true));
    EXPECT_EQ(queue.add(track("B"), "ann").status, AddResult::Status::singer_limit);
    EXPECT_EQ(queue.add(track("A"), "bob").status, AddResult::Status::duplicate);
    ASSERT_TRUE(queue.set_held_if_unchanged(0, queue.get_all()[0], false));
    ASSERT_TRUE(queue.get_next());
    EXPECT_TRUE(queue.add(track("A"), "ann")) << "sung songs are no longer waiting";
    // A full queue is told before the limits.
    EXPECT_EQ(queue.try_add(track("A"), "ann", 1).status, AddResult::Status::full);
}

TEST(Queue, TellsEveryChangeAndNothingElse) {
    int told = 0;
    KaraokeQueue queue([&told] { ++told; });
    const auto expect_told = [&](int times, const char* what) {
        EXPECT_EQ(told, times) << what;
        told = 0;
    };
    queue.add(track("A"), "ann", "token-of-the-phone-1");
    queue.add(track("B"), "bob");
    expect_told(2, "adds");
    queue.set_limits({.refuse_duplicates = true});
    queue.add(track("A"), "cy");
    EXPECT_FALSE(queue.try_add(track("C"), "cy", 2));
    EXPECT_FALSE(queue.remove(7));
    EXPECT_EQ(queue.withdraw(0, queue.get_all()[0], "another-phone-token"),
              KaraokeQueue::Withdrawal::not_yours);
    EXPECT_FALSE(queue.move_if_unchanged(0, queue.get_all()[0], KaraokeQueue::Move::up));
    queue.peek_next();
    queue.get_all();
    queue.set_order(QueueOrder::fifo);
    expect_told(0, "refusals and reads");
    EXPECT_TRUE(queue.move_if_unchanged(0, queue.get_all()[0], KaraokeQueue::Move::down));
    EXPECT_TRUE(queue.set_held_if_unchanged(0, queue.get_all()[0], true));
    queue.set_order(QueueOrder::rotation);
    EXPECT_EQ(queue.withdraw(1, queue.get_all()[1], "token-of-the-phone-1"),
              KaraokeQueue::Withdrawal::withdrawn);
    queue.add(track("C"), "cy");
    EXPECT_TRUE(queue.remove_if_unchanged(1, queue.get_all()[1]));
    EXPECT_FALSE(queue.get_next().has_value());  // the one left is held
    queue.clear();
    queue.clear();
    expect_told(7, "move, hold, order, withdraw, add, remove, clear");
}
