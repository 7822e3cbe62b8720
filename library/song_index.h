// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The words of every record's artist and title (search_words.h), indexed so that a
/// search costs no Unicode work per record: a dictionary of the distinct words, grouped
/// by length and sorted within a group (a word's prefix is a range found by bisection, a
/// word inside a longer one a scan of the longer groups only), and per word the records
/// holding it, delta-coded. Also which records are versions of one song. Made once by a
/// SongIndexBuilder, never changed; searched from any thread.
class SongIndex {
  public:
    /// A song found: its records (library indexes) in library order, the first version first.
    using Song = std::vector<std::uint32_t>;
    static constexpr std::size_t NO_LIMIT = std::numeric_limits<std::size_t>::max();

    /// The songs whose artist and title hold every word of `query`, each inside a word of
    /// theirs, best first: (0) every word starts a word and the title starts with one of
    /// them, (1) every word starts a word, (2) the rest; library order within each. Stops
    /// after `max_songs` songs, or once `max_records` records are listed (the last song cut
    /// there). Empty for a query without words.
    std::vector<Song> find(std::string_view query, std::size_t max_songs = NO_LIMIT,
                           std::size_t max_records = NO_LIMIT) const;
    /// The songs whose artist's words include every one of `words` (already search words),
    /// in library order: the songs of that artist and maybe a few more, for the caller to
    /// narrow down. Empty when `words` is.
    std::vector<Song> with_artist_words(const std::vector<std::string>& words) const;

    std::size_t records() const { return next_version_.size(); }
    /// Distinct words in the dictionary.
    std::size_t words() const { return posting_starts_.empty() ? 0 : posting_starts_.size() - 1; }
    /// Bytes held by the index (its buffers' capacity).
    std::size_t bytes() const;

  private:
    friend class SongIndexBuilder;

    /// The words of one length, back to back and sorted; word k of the group is word
    /// `first_word + k` of the dictionary.
    struct Group {
        std::uint32_t length = 0;
        std::uint32_t text = 0;  // offset in words_
        std::uint32_t first_word = 0;
        std::uint32_t count = 0;
    };
    /// In a posting: the word is the first word of the title; the word is in the artist.
    static constexpr std::uint32_t TITLE_FIRST = 1;
    static constexpr std::uint32_t IN_ARTIST = 2;
    static constexpr std::uint32_t FLAG_BITS = 2;
    /// In next_version_: the record is not its song's first version; the low bits hold the
    /// next version's index, or LAST.
    static constexpr std::uint32_t LATER = 0x80000000u;
    static constexpr std::uint32_t LAST = 0x7FFFFFFFu;

    struct Term;
    struct Scratch;
    Term term_(std::string_view word) const;
    /// The song starting at record `first`, up to `max_records` records.
    Song song_(std::uint32_t first, std::size_t max_records) const;
    /// Calls visit(record, flags) for each record holding dictionary word `word`.
    template <typename Visit>
    void visit_postings_(std::uint32_t word, Visit&& visit) const;

    std::vector<Group> groups_;  // by length, ascending
    std::string words_;
    std::vector<std::uint32_t> posting_starts_;  // per word, then the end; offsets in postings_
    // Per word, per record holding it in library order: LEB128 of the record's distance
    // from the previous one (from 0 for the first) shifted by FLAG_BITS, with the flags.
    std::string postings_;
    std::vector<std::uint32_t> next_version_;  // per record
};

/// Makes a SongIndex from records added in library order. Used by one thread at a time.
class SongIndexBuilder {
  public:
    /// Adds the next record: `title` is the title a search looks at (the shown name when
    /// the title is unknown). Throws std::length_error past 2^30 records.
    void add(std::string_view artist, std::string_view title);
    /// Everything added; the builder starts afresh afterwards.
    SongIndex finish();

  private:
    /// The id of a word, given a new one when it is new.
    std::uint32_t word_id_(std::string_view word);
    /// The record's song's latest version so far, or `record` itself when it is the first.
    std::uint32_t song_latest_(std::uint64_t key, std::uint32_t record);

    // The distinct words, in order of first use: their bytes back to back, where each
    // starts (one more, the end), and their hashes. Found by open addressing in word_slots_
    // (id + 1, 0 for none; at most half full).
    std::string word_text_;
    std::vector<std::uint32_t> word_starts_{0};
    std::vector<std::uint32_t> word_hashes_;
    std::vector<std::uint32_t> word_slots_;
    // Per word a record holds: the word's id << 32, the record << FLAG_BITS, the flags.
    std::vector<std::uint64_t> occurrences_;
    // A song's words (their ids, artist's then title's, hashed to 64 bits) to its latest
    // version so far, by
    // open addressing (record + 1, 0 for none; at most half full).
    std::vector<std::pair<std::uint64_t, std::uint32_t>> song_slots_;
    std::size_t songs_ = 0;
    std::vector<std::uint32_t> next_version_;
    // For the record being added: its words, and the occurrences it adds.
    std::vector<std::string> words_;
    std::vector<std::uint64_t> held_;
};
