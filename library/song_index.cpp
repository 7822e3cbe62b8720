// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/song_index.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <utility>

#include "library/search_words.h"

namespace {

// Writes the low seven bits first, with the top bit of a byte set while more follow. 300 becomes
// 0xAC 0x02: 300 & 0x7F is 0x2C, marked 0xAC, and 300 >> 7 is 2. Zero takes one byte.
void append_varint(std::string& out, std::uint32_t value) {
    while (value >= 0x80) {
        out += static_cast<char>((value & 0x7F) | 0x80);
        value >>= 7;
    }
    out += static_cast<char>(value);
}

// Undoes append_varint and leaves `at` just past the number. There is no end check: the bytes must
// be whole numbers written by append_varint.
std::uint32_t read_varint(const unsigned char*& at) {
    std::uint32_t value = *at & 0x7F;
    // The condition tests the byte just taken and steps past it, so the body already reads the
    // next one. For 0xAC 0x02 that gives 0x2C + (2 << 7) = 300.
    for (int shift = 7; *at++ & 0x80; shift += 7)
        value |= static_cast<std::uint32_t>(*at & 0x7F) << shift;
    return value;
}

template <typename T>
std::size_t capacity_bytes(const std::vector<T>& v) {
    return v.capacity() * sizeof(T);
}

}  // namespace

// ---- Building ----

std::uint32_t SongIndexBuilder::word_id_(std::string_view word) {
    // The hash is kept per word, so growing the table never has to read the words again.
    const auto hash = static_cast<std::uint32_t>(std::hash<std::string_view>{}(word));
    // Counts the word that may be about to come, so an empty slot is always left and the probing
    // below ends. With 1024 slots the table doubles once 512 words are held, as 2 * 513 > 1024.
    if (2 * (word_hashes_.size() + 1) > word_slots_.size()) {
        // Grown to twice the size, every word placed again by its hash.
        std::vector<std::uint32_t> slots(std::max<std::size_t>(1024, 2 * word_slots_.size()), 0);
        // Sizes start at 1024 and double, so they stay powers of two and the mask can stand in for
        // a remainder.
        const std::size_t mask = slots.size() - 1;
        for (std::uint32_t id = 0; id < word_hashes_.size(); ++id) {
            // The ids are distinct words already, so the first free slot will do without comparing
            // text.
            std::size_t at = word_hashes_[id] & mask;
            while (slots[at]) at = (at + 1) & mask;
            slots[at] = id + 1;
        }
        word_slots_ = std::move(slots);
    }
    const std::size_t mask = word_slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const std::uint32_t slot = word_slots_[at];
        // Words are never taken out one by one, so an empty slot on the probe path proves that the
        // word is new.
        if (slot == 0) {
            const auto id = static_cast<std::uint32_t>(word_hashes_.size());
            word_slots_[at] = id + 1;
            word_hashes_.push_back(hash);
            word_text_ += word;
            // word_starts_ holds 32-bit offsets; the total is checked before it is cast to one.
            if (word_text_.size() > 0xFFFFFFFFu) throw std::length_error("too many words to index");
            word_starts_.push_back(static_cast<std::uint32_t>(word_text_.size()));
            return id;
        }
        const std::uint32_t id = slot - 1;
        // Different words can share a hash, so the text decides; comparing hashes first spares
        // most of the text comparisons.
        if (word_hashes_[id] == hash &&
            std::string_view(word_text_)
                    .substr(word_starts_[id], word_starts_[id + 1] - word_starts_[id]) == word) {
            return id;
        }
    }
}

// Looks the song up by its key and makes `record` its latest version in the same step. If records
// 4 and 9 share a key, the first call stores 5 and returns 4, the second returns 4 and stores 10.
std::uint32_t SongIndexBuilder::song_latest_(std::uint64_t key, std::uint32_t record) {
    if (2 * (songs_ + 1) > song_slots_.size()) {
        std::vector<std::pair<std::uint64_t, std::uint32_t>> slots(
            std::max<std::size_t>(1024, 2 * song_slots_.size()), {0, 0});
        const std::size_t mask = slots.size() - 1;
        for (const auto& slot : song_slots_) {
            // Emptiness is told by the record part alone, so a key of 0 is as good as another.
            if (!slot.second) continue;
            std::size_t at = slot.first & mask;
            while (slots[at].second) at = (at + 1) & mask;
            slots[at] = slot;
        }
        song_slots_ = std::move(slots);
    }
    const std::size_t mask = song_slots_.size() - 1;
    for (std::size_t at = key & mask;; at = (at + 1) & mask) {
        auto& slot = song_slots_[at];
        if (!slot.second) {
            slot = {key, record + 1};
            ++songs_;
            return record;
        }
        if (slot.first == key) return std::exchange(slot.second, record + 1) - 1;
    }
}

void SongIndexBuilder::add(std::string_view artist, std::string_view title) {
    const auto record = static_cast<std::uint32_t>(next_version_.size());
    // Keeps record << FLAG_BITS within 32 bits, below the word id in an occurrence, and keeps
    // record numbers clear of LATER and LAST in next_version_.
    if (record >= (1u << (32 - 2))) throw std::length_error("too many records to index");
    words_.clear();
    append_search_words(words_, artist);
    const std::size_t artist_words = words_.size();
    append_search_words(words_, title);

    // One occurrence per word the record holds, its flags merged; and the song: the same
    // words (their ids) in the artist and in the title, hashed.
    held_.clear();
    const std::uint64_t at = static_cast<std::uint64_t>(record) << SongIndex::FLAG_BITS;
    std::uint64_t song = 0x9E3779B97F4A7C15ull;
    for (std::size_t i = 0; i < words_.size(); ++i) {
        const std::uint32_t id = word_id_(words_[i]);
        // Word id 5 in the artist of record 3 gives 5 << 32 | 3 << 2 | 2, so the low half is 14.
        // With the id on top, sorting brings equal words together.
        held_.push_back((std::uint64_t{id} << 32) | at |
                        (i < artist_words    ? SongIndex::IN_ARTIST
                         : i == artist_words ? SongIndex::TITLE_FIRST
                                             : 0));
        // The artist's words and the title's are told apart by the place of the first title word.
        const std::uint64_t part = (std::uint64_t{id} << 1 | (i == artist_words)) + 1;
        // Each step mixes in the result of the one before, so the order of the words counts as
        // well as which they are.
        song = (song ^ part) * 0xBF58476D1CE4E5B9ull;
        song ^= song >> 31;
    }
    // A record without any words comes here too and gets a fixed key, so all such records are
    // chained as one song. They have no postings, so no search reaches them.
    if (artist_words == words_.size()) song = (song ^ 1) * 0x94D049BB133111EBull;  // no title
    // The entry must exist before the linking below, where back() has to mean this record.
    next_version_.push_back(SongIndex::LAST);
    const std::uint32_t latest = song_latest_(song, record);
    if (latest != record) {
        // Keeps the earlier record's own LATER bit while its link changes. For versions 4, 9 and
        // 12 the entries end as 9, LATER | 12 and LATER | LAST.
        auto& previous = next_version_[latest];
        previous = (previous & SongIndex::LATER) | record;
        next_version_.back() |= SongIndex::LATER;
    }

    // Repeats of a word now stand side by side, differing at most in their flags.
    std::sort(held_.begin(), held_.end());
    for (const auto occurrence : held_) {
        // Equal above the flags means the same word in the same record, so OR-ing changes nothing
        // but the flags. A word in the artist that also opens the title ends with 2 | 1 = 3. The
        // last occurrence of an earlier record never matches, as its record number differs.
        if (!occurrences_.empty() &&
            (occurrences_.back() >> SongIndex::FLAG_BITS) == (occurrence >> SongIndex::FLAG_BITS)) {
            occurrences_.back() |= occurrence;
        } else {
            occurrences_.push_back(occurrence);
        }
    }
}

// Turns ids given in order of first use into dictionary ids, then groups the occurrences by word
// and encodes them. The builder's tables are emptied on the way, so nothing here may look up a
// word once that is done.
SongIndex SongIndexBuilder::finish() {
    SongIndex index;
    // The dictionary: by length, then by bytes.
    const auto word_of = [this](std::uint32_t id) {
        return std::string_view(word_text_)
            .substr(word_starts_[id], word_starts_[id + 1] - word_starts_[id]);
    };
    std::vector<std::uint32_t> sorted(word_hashes_.size());
    for (std::uint32_t id = 0; id < sorted.size(); ++id) sorted[id] = id;
    std::sort(sorted.begin(), sorted.end(), [&](std::uint32_t a, std::uint32_t b) {
        const auto wa = word_of(a), wb = word_of(b);
        if (wa.size() != wb.size()) return wa.size() < wb.size();
        return wa < wb;
    });
    // Maps a builder id to its place in the sorted dictionary; the occurrences still carry builder
    // ids.
    std::vector<std::uint32_t> final_id(sorted.size());
    index.words_.reserve(word_text_.size());
    for (std::uint32_t id = 0; id < sorted.size(); ++id) {
        const std::string_view word = word_of(sorted[id]);
        // A new length opens a group, its offset and first id taken before the word is appended.
        // For "a", "go", "hi", "abc" the groups start at text 0, 1 and 5 and at words 0, 1 and 3.
        if (index.groups_.empty() || index.groups_.back().length != word.size()) {
            index.groups_.push_back({static_cast<std::uint32_t>(word.size()),
                                     static_cast<std::uint32_t>(index.words_.size()), id, 0});
        }
        ++index.groups_.back().count;
        index.words_ += word;
        final_id[sorted[id]] = id;
    }
    sorted = {};
    word_text_ = {};
    // The leading 0 must stay: word_id_ appends only ends, and the first word's start is read from
    // here.
    word_starts_ = {0};
    word_hashes_ = {};
    word_slots_ = {};
    song_slots_ = {};
    songs_ = 0;

    // The postings: occurrences are in record order; a stable counting sort by word keeps
    // that order within each word.
    std::vector<std::uint32_t> starts(final_id.size() + 1, 0);
    // Each count goes one place further on, so that the running sum turns counts into starts.
    // Counts 2, 0, 3 are stored as 0, 2, 0, 3 and become 0, 2, 2, 5: the third word owns places 2
    // to 4.
    for (const auto occurrence : occurrences_) ++starts[final_id[occurrence >> 32] + 1];
    for (std::size_t i = 1; i < starts.size(); ++i) starts[i] += starts[i - 1];
    std::vector<std::uint32_t> by_word(occurrences_.size());
    {
        // Write positions that move as places are filled; `starts` itself is needed unchanged for
        // the encoding below.
        std::vector<std::uint32_t> next(starts.begin(), starts.end() - 1);
        for (const auto occurrence : occurrences_) {
            // The cast drops the word id and keeps the record and its flags.
            by_word[next[final_id[occurrence >> 32]]++] = static_cast<std::uint32_t>(occurrence);
        }
    }
    occurrences_ = {};
    index.posting_starts_.reserve(starts.size());
    for (std::size_t word = 0; word + 1 < starts.size(); ++word) {
        index.posting_starts_.push_back(static_cast<std::uint32_t>(index.postings_.size()));
        // Every word counts from 0 again, so its postings can be read without those before it.
        std::uint32_t previous = 0;
        for (std::uint32_t i = starts[word]; i < starts[word + 1]; ++i) {
            const std::uint32_t record = by_word[i] >> SongIndex::FLAG_BITS;
            const std::uint32_t flags = by_word[i] & ((1u << SongIndex::FLAG_BITS) - 1);
            // Records 3 (in the artist) and 10 (no flags) are written as 3 << 2 | 2 = 14 and 7 <<
            // 2 = 28, a byte each.
            append_varint(index.postings_, ((record - previous) << SongIndex::FLAG_BITS) | flags);
            previous = record;
        }
        // Checked after every word, before the size is cast to the 32-bit start of the next word
        // or to the closing end.
        if (index.postings_.size() > 0xFFFFFFFFu)
            throw std::length_error("too many words to index");
    }
    // The closing entry gives the last word an end, as readers take posting_starts_[word + 1].
    index.posting_starts_.push_back(static_cast<std::uint32_t>(index.postings_.size()));
    index.postings_.shrink_to_fit();
    index.next_version_ = std::move(next_version_);
    index.next_version_.shrink_to_fit();
    // A moved-from vector need not be empty, and add() numbers records by this one's size.
    next_version_ = {};
    return index;
}

// ---- Searching ----

std::size_t SongIndex::bytes() const {
    return capacity_bytes(groups_) + words_.capacity() + capacity_bytes(posting_starts_) +
           postings_.capacity() + capacity_bytes(next_version_);
}

// Records come in ascending order and once each per word, which both searches rely on.
template <typename Visit>
void SongIndex::visit_postings_(std::uint32_t word, Visit&& visit) const {
    const auto* at =
        reinterpret_cast<const unsigned char*>(postings_.data()) + posting_starts_[word];
    const auto* const end =
        reinterpret_cast<const unsigned char*>(postings_.data()) + posting_starts_[word + 1];
    std::uint32_t record = 0;
    while (at < end) {
        const std::uint32_t value = read_varint(at);
        // Adds the distances up again: values 14 and 28 give record 3 with flags 2, then record 10
        // with flags 0.
        record += value >> FLAG_BITS;
        visit(record, value & ((1u << FLAG_BITS) - 1));
    }
}

/// The dictionary words one query word matches: those it starts (ranges of ids), those it
/// lies inside of, and what walking their postings costs.
struct SongIndex::Term {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> starting;  // [first, end) ids
    std::vector<std::uint32_t> inside;
    std::size_t cost = 0;  // postings bytes
    std::size_t words = 0;
};

// Goes through the groups long enough to hold `word`, bisecting each for the words that start with
// it and scanning for those that hold it further in. No postings are read; their cost comes from
// the differences between starts.
SongIndex::Term SongIndex::term_(std::string_view word) const {
    Term term;
    const std::size_t m = word.size();
    for (const Group& group : groups_) {
        if (group.length < m) continue;
        const char* const text = words_.data() + group.text;
        const std::size_t length = group.length;
        // Words starting with `word`: a range, as the group is sorted.
        auto prefix_of = [&](std::uint32_t k) { return std::string_view(text + k * length, m); };
        // The first bisection finds the first word whose prefix is not below `word`, the second
        // the end of the equal prefixes. Among "band", "bank", "bend", "cart", the query "be"
        // gives lo 2 and end 3.
        std::uint32_t lo = 0, hi = group.count;
        while (lo < hi) {
            const std::uint32_t mid = lo + (hi - lo) / 2;
            if (prefix_of(mid) < word)
                lo = mid + 1;
            else
                hi = mid;
        }
        std::uint32_t end = lo;
        hi = group.count;
        while (end < hi) {
            const std::uint32_t mid = end + (hi - end) / 2;
            if (prefix_of(mid) == word)
                end = mid + 1;
            else
                hi = mid;
        }
        if (lo < end) {
            term.starting.emplace_back(group.first_word + lo, group.first_word + end);
            term.cost +=
                posting_starts_[group.first_word + end] - posting_starts_[group.first_word + lo];
            term.words += end - lo;
        }
        // A word of the same length can only match by being equal, which the bisection has
        // covered.
        if (group.length == m) continue;
        // Words holding `word` further in: a scan of the group's text, a hit across two
        // words ignored.
        const std::string_view all(text, std::size_t{group.count} * length);
        // Hits come in ascending order, so remembering the last word taken is enough to list each
        // word once.
        std::uint32_t last = 0xFFFFFFFFu;
        for (std::size_t at = all.find(word, 1); at != std::string_view::npos;
             at = all.find(word, at + 1)) {
            // In "band" and "hand", stored as "bandhand", "and" hits at 1 and 5: words 0 and 1,
            // offset 1 each. "dha" hits at 3, but 3 + 3 > 4, so it crosses into the next word and
            // is dropped.
            const auto k = static_cast<std::uint32_t>(at / length);
            const std::size_t offset = at % length;
            if (offset == 0 || offset + m > length || k == last) continue;
            if (k >= lo && k < end) continue;  // starts with it too
            last = k;
            term.inside.push_back(group.first_word + k);
            term.cost +=
                posting_starts_[group.first_word + k + 1] - posting_starts_[group.first_word + k];
            ++term.words;
        }
    }
    return term;
}

/// Per record, what a search found so far; all zero between searches. One per thread,
/// grown to the largest library searched.
struct SongIndex::Scratch {
    struct State {
        std::uint8_t matched = 0;   // query words found, in the order the search takes them
        std::uint8_t starting = 0;  // of them, found at the start of a word
        std::uint8_t title_first = 0;
        std::uint8_t unused = 0;
    };
    std::vector<State> states;

    static Scratch& of_this_thread() {
        thread_local Scratch scratch;
        return scratch;
    }

    /// This thread's states for one search, at least `records` of them and all zero; the
    /// search lists in `touched` the records whose state it sets, and those are zeroed
    /// again when the lease ends, whatever happens.
    struct Lease {
        // The states belong to the thread, not to the lease, so a thread may hold only one lease
        // at a time.
        explicit Lease(std::size_t records) : states(of_this_thread().states) {
            if (states.size() < records) states.resize(records);
        }
        // Clears only what was set, so the work follows the number of records met, not the size of
        // the library. A search must therefore list a record when it first sets its state.
        ~Lease() {
            for (const auto r : touched) states[r] = {};
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        std::vector<State>& states;
        std::vector<std::uint32_t> touched;
    };
};

// Follows the links with the LATER bit masked off, which also turns the last entry into LAST. With
// links 4 to 9 to 12, it returns 4, 9, 12, or 4, 9 when `max_records` is 2.
SongIndex::Song SongIndex::song_(std::uint32_t first, std::size_t max_records) const {
    Song song;
    for (std::uint32_t r = first; r != LAST && song.size() < max_records;
         r = next_version_[r] & ~LATER) {
        song.push_back(r);
    }
    return song;
}

std::vector<SongIndex::Song> SongIndex::find(std::string_view query, std::size_t max_songs,
                                             std::size_t max_records) const {
    auto words = search_words(query);
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    // State counts matched words in eight bits, hence the limit of 255.
    if (words.empty() || words.size() > 255 || max_songs == 0 || max_records == 0) return {};

    std::vector<Term> terms;
    terms.reserve(words.size());
    for (const auto& word : words) {
        terms.push_back(term_(word));
        // A word that matches nothing in the dictionary rules out every record.
        if (terms.back().words == 0) return {};
    }
    // The rarest first: it bounds the records the others look at.
    std::sort(terms.begin(), terms.end(),
              [](const Term& a, const Term& b) { return a.cost < b.cost; });

    Scratch::Lease lease(records());
    auto& states = lease.states;
    auto& touched = lease.touched;

    const auto n = static_cast<std::uint8_t>(terms.size());
    // Round j moves on only records that matched all the earlier words: `matched` goes from j to j
    // + 1. A record that misses a round stays behind and never reaches n.
    for (std::uint8_t j = 0; j < n; ++j) {
        const Term& term = terms[j];
        // Starting words first, so that a record found both ways counts as starting.
        for (const auto& [first, end] : term.starting) {
            for (std::uint32_t word = first; word < end; ++word) {
                visit_postings_(word, [&](std::uint32_t r, std::uint32_t flags) {
                    auto& state = states[r];
                    // A value of j + 1 means another dictionary word already counted the record in
                    // this round; it must not count twice, but its flags still matter. For "m",
                    // with artist "Max" and title "Mia", "max" matches first and "mia" brings
                    // TITLE_FIRST.
                    if (state.matched == j) {
                        if (j == 0) touched.push_back(r);
                        state.matched = j + 1;
                        ++state.starting;
                    } else if (state.matched != j + 1) {
                        return;
                    }
                    if (flags & TITLE_FIRST) state.title_first = 1;
                });
            }
        }
        for (const auto word : term.inside) {
            visit_postings_(word, [&](std::uint32_t r, std::uint32_t) {
                auto& state = states[r];
                // Passes over records already counted in this round, so they keep their standing
                // as starting matches.
                if (state.matched != j) return;
                if (j == 0) touched.push_back(r);
                state.matched = j + 1;
            });
        }
    }
    // One word's postings list records in order; several words' do not.
    if (terms[0].words > 1) std::sort(touched.begin(), touched.end());

    std::vector<std::uint32_t> ranked[3];
    for (const auto r : touched) {
        const auto& state = states[r];
        if (state.matched != n) continue;
        // With three query words, `starting` 3 gives rank 0 or 1 by the title flag; `starting` 2
        // gives rank 2 whatever the flag says.
        ranked[state.starting != n ? 2 : state.title_first ? 0 : 1].push_back(r);
    }
    std::vector<Song> songs;
    std::size_t listed = 0;
    for (const auto& rank : ranked) {
        for (const auto r : rank) {
            // Versions share their words and the place where the title begins, so the first
            // version has matched too, with the same rank.
            if (next_version_[r] & LATER) continue;  // listed with its first version
            // At least one record is left here, as the loop returns once the limit is met. With a
            // limit of 5 and 3 listed, a song of four versions is cut to two.
            songs.push_back(song_(r, max_records - listed));
            listed += songs.back().size();
            if (songs.size() == max_songs || listed == max_records) return songs;
        }
    }
    return songs;
}

// Unlike find, takes whole dictionary words only: each is bisected in the one group of its length,
// and a missing word means no songs.
std::vector<SongIndex::Song> SongIndex::with_artist_words(
    const std::vector<std::string>& words) const {
    if (words.empty() || words.size() > 255) return {};
    std::vector<std::uint32_t> ids;
    for (const auto& word : words) {
        const auto group = std::find_if(groups_.begin(), groups_.end(),
                                        [&](const Group& g) { return g.length == word.size(); });
        if (group == groups_.end()) return {};
        const char* const text = words_.data() + group->text;
        std::uint32_t lo = 0, hi = group->count;
        while (lo < hi) {
            const std::uint32_t mid = lo + (hi - lo) / 2;
            if (std::string_view(text + mid * group->length, group->length) < word)
                lo = mid + 1;
            else
                hi = mid;
        }
        // The bisection may end past the group's last word, so that is tested before the text is
        // read.
        if (lo == group->count ||
            std::string_view(text + lo * group->length, group->length) != word) {
            return {};
        }
        ids.push_back(group->first_word + lo);
    }
    // Duplicates go while the ids are in order; the sort by postings size that follows need not
    // leave equal ids side by side.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::sort(ids.begin(), ids.end(), [&](std::uint32_t a, std::uint32_t b) {
        return posting_starts_[a + 1] - posting_starts_[a] <
               posting_starts_[b + 1] - posting_starts_[b];
    });

    Scratch::Lease lease(records());
    auto& states = lease.states;
    auto& touched = lease.touched;
    for (std::size_t j = 0; j < ids.size(); ++j) {
        visit_postings_(ids[j], [&](std::uint32_t r, std::uint32_t flags) {
            auto& state = states[r];
            // A word has one posting per record, so no record is met twice in a round.
            if (!(flags & IN_ARTIST) || state.matched != j) return;
            if (j == 0) touched.push_back(r);
            state.matched = static_cast<std::uint8_t>(j + 1);
        });
    }
    std::vector<Song> songs;
    // Only the first word's postings filled `touched`, so it is in library order already and needs
    // no sort.
    for (const auto r : touched) {
        if (states[r].matched == ids.size() && !(next_version_[r] & LATER)) {
            songs.push_back(song_(r, NO_LIMIT));
        }
    }
    return songs;
}
