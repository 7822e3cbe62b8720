// SPDX-License-Identifier: GPL-3.0-or-later
// The search by artist and title: the library's search, find_songs and songs_by_artist
// over library files holding the song names a scan writes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "library/file_io.h"
#include "library/karaoke_library.h"
#include "library/search_words.h"
#include "library/track_block.h"
#include "library/track_files.h"
#include "library/track_json.h"
#include "temp_dir.h"

namespace {

struct Song {
    const char* artist;
    const char* title;
    const char* folder;
    const char* filename = "x.zip";
};

// Writes the records as a library file in this order (the order of the Music Folders),
// ids "0", "1", ..., and loads it.
KaraokeLibrary load(const TempDir& dir, const std::vector<Song>& songs) {
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < songs.size(); ++i) {
        const auto& s = songs[i];
        const std::string full = std::string("/m") + s.folder + "/" + s.filename;
        const Track track(std::to_string(i), s.filename, s.folder, full, "mp3+g", 1,
                          {s.artist, s.title, "SC" + std::to_string(i)});
        records.push_back(track_to_json(track));
    }
    write_file_atomically(dir.path() / "karaoke_library.json", records.dump(2, ' ', true));
    return KaraokeLibrary(dir.path());
}

std::string ids(const std::vector<TrackPtr>& tracks) {
    std::string out;
    for (const auto& t : tracks) out += (out.empty() ? "" : " ") + std::string(t->id());
    return out;
}

std::string ids(const std::vector<KaraokeLibrary::SongVersions>& songs) {
    std::string out;
    for (const auto& song : songs) out += (out.empty() ? "[" : " [") + ids(song) + "]";
    return out;
}

const std::vector<Song> SONGS = {
    {"Queen", "Bohemian Rhapsody", "/Pop"},               // 0
    {"Beyoncé", "Halo", "/Pop"},                          // 1
    {"Sinéad O'Connor", "Nothing Compares 2 U", "/Pop"},  // 2
    {"Queen", "Don't Stop Me Now", "/Pop"},               // 3
    {"Rhapsody Band", "Queen of Hearts", "/Pop"},         // 4
    {"QUEEN", "bohemian  rhapsody", "/Other"},            // 5: a version of 0
    {"Various", "Unbohemian Song", "/Other"},             // 6
    {"", "", "/Other", "Mystery Track.zip"},              // 7: no names read
    {"Queen ", "Bohemian Rhapsody!", "/Zeta"},            // 8: a version of 0
    {"Straße", "Weiß", "/Zeta"},                          // 9
    {"Queen Latifah", "U.N.I.T.Y.", "/Zeta"},             // 10
};

TEST(SongSearch, FindsWordsOfArtistAndTitleRankedWithVersionsTogether) {
    TempDir dir;
    const auto library = load(dir, SONGS);
    const struct {
        const char* query;
        const char* expected;  // ids in order
    } cases[] = {
        // Accents, case and the letters they fold to.
        {"beyonce", "1"},
        {"BEYONCÉ", "1"},
        {"sinead", "2"},
        {"oconnor", "2"},
        {"o'connor", "2"},
        {"strasse", "9"},
        {"WEISS", "9"},
        // Word order does not matter; every word must be there.
        {"queen bohemian", "0 5 8"},
        {"bohemian queen", "0 5 8"},
        {"queen nothing", ""},
        // Titles starting with a word, then words starting words, then words inside words;
        // a song's versions follow its first version.
        {"bohemian", "0 5 8 6"},
        {"queen", "4 0 5 8 3 10"},
        {"rhap", "0 5 8 4"},
        {"hemian", "0 5 8 6"},
        {"sody que", "0 5 8 4"},
        // The shown name when the title is unknown; punctuation separates words.
        {"mystery", "7"},
        {"n i t y", "10"},
        {"2 u", "2"},
        // Queries without words, or without a match.
        {"", ""},
        {"   ", ""},
        {"!?-", ""},
        {"zip", ""},
        {"xyz", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ids(library.search(c.query)), c.expected) << c.query;
    // A NUL separates words like any other non-letter.
    EXPECT_EQ(ids(library.search(std::string("qu\0een", 6))), "0 5 8 3 4 10");
}

TEST(SongSearch, SongsAndLimits) {
    TempDir dir;
    const auto library = load(dir, SONGS);
    EXPECT_EQ(ids(library.find_songs("bohemian", 10)), "[0 5 8] [6]");
    EXPECT_EQ(ids(library.find_songs("bohemian", 1)), "[0 5 8]");
    EXPECT_EQ(ids(library.find_songs("queen", 3)), "[4] [0 5 8] [3]");
    EXPECT_EQ(ids(library.find_songs("bohemian", 0)), "");
    // A limit of records cuts a song's versions.
    EXPECT_EQ(ids(library.search("bohemian", 2)), "0 5");
    EXPECT_EQ(ids(library.search("queen", 3)), "4 0 5");
    EXPECT_EQ(library.search("queen", 0).size(), 0u);

    const auto hit = library.search("halo")[0];
    EXPECT_EQ(library.get_by_id(hit->id()), hit);
    EXPECT_EQ(library.get_by_id("nope"), nullptr);
}

TEST(SongSearch, FirstVersionIsFromTheFolderListedFirst) {
    // The same song in three folders: whichever folder comes first in the library gives
    // the first version, and the others follow in library order whatever their names.
    TempDir dir;
    const auto library = load(dir, {{"Abba", "Waterloo", "/Zeta"},
                                    {"abba", "WATERLOO", "/Alpha"},
                                    {"Other", "Song", "/Alpha"},
                                    {"ABBA", "Waterloo", "/Middle"}});
    const auto songs = library.find_songs("waterloo", 10);
    ASSERT_EQ(songs.size(), 1u);
    EXPECT_EQ(ids(songs[0]), "0 1 3");
    EXPECT_EQ(songs[0][0]->path(), "/Zeta");
}

TEST(SongSearch, ListsOneArtistsSongsByTitle) {
    TempDir dir;
    const auto library = load(dir, SONGS);
    const struct {
        const char* artist;
        const char* expected;
    } cases[] = {
        {"Queen", "[0 5 8] [3]"},  // not "Queen Latifah", not "Rhapsody Band"
        {"queen", "[0 5 8] [3]"},
        {"beyonce", "[1]"},
        {"Queen Latifah", "[10]"},
        {"latifah queen", ""},
        {"Que", ""},
        {"", ""},
        {"!!", ""},
        {"Nobody", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ids(library.songs_by_artist(c.artist, 100)), c.expected) << c.artist;
    }
    EXPECT_EQ(ids(library.songs_by_artist("queen", 1)), "[0 5 8]");
}

TEST(SongSearch, FoldsAsUnicodeDoes) {
    const struct {
        const char* text;
        std::vector<std::string> words;
    } cases[] = {
        {"Beyoncé", {"beyonce"}},
        {"SINÉAD O’Connor", {"sinead", "oconnor"}},
        {"Straße", {"strasse"}},
        {"Ⅸ ﬁve", {"ix", "five"}},
        {"ÅNGSTRÖM—Ça", {"angstrom", "ca"}},
        {"AC/DC: T.N.T.", {"ac", "dc", "t", "n", "t"}},
        {"\xff\xfe bad", {"bad"}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(search_words(c.text), c.words) << c.text;
}

TEST(SongSearch, LatinLettersAndPunctuationFoldAsIcuDoes) {
    // Most names are folded from a table, not by ICU; "€" lies outside that table and sends
    // the whole text through ICU, where it separates words. Every code point of the table
    // must come out the same both ways, alone and between letters.
    auto utf8 = [](char32_t c) {
        std::string out;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
        return out;
    };
    for (char32_t c = 1; c < 0x2070; c = c == 0x24F ? 0x2000 : c + 1) {
        for (const std::string& text : {utf8(c), "Ab" + utf8(c) + "cD", utf8(c) + utf8(c) + "x"}) {
            EXPECT_EQ(search_words(text), search_words(text + "\u20AC"))
                << std::hex << static_cast<std::uint32_t>(c);
        }
    }
}

// The rule, written plainly: what the index must agree with on any library.
std::vector<std::vector<std::size_t>> reference_find(const std::vector<Song>& songs,
                                                     const std::string& query) {
    auto wanted = search_words(query);
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    if (wanted.empty()) return {};
    std::vector<std::size_t> ranked[3];
    for (std::size_t i = 0; i < songs.size(); ++i) {
        const auto title = search_words(songs[i].title);
        auto words = search_words(songs[i].artist);
        words.insert(words.end(), title.begin(), title.end());
        bool all_inside = true, all_start = true, title_first = false;
        for (const auto& q : wanted) {
            bool inside = false, start = false;
            for (const auto& w : words) {
                inside |= w.find(q) != std::string::npos;
                start |= w.starts_with(q);
            }
            all_inside &= inside;
            all_start &= start;
            title_first |= !title.empty() && title[0].starts_with(q);
        }
        if (all_inside) ranked[!all_start ? 2 : title_first ? 0 : 1].push_back(i);
    }
    std::vector<std::vector<std::size_t>> found;
    std::map<std::pair<std::vector<std::string>, std::vector<std::string>>, std::size_t> song_of;
    for (const auto& rank : ranked) {
        for (const auto i : rank) {
            const auto key =
                std::make_pair(search_words(songs[i].artist), search_words(songs[i].title));
            const auto [at, fresh] = song_of.try_emplace(key, found.size());
            if (fresh) found.emplace_back();
            found[at->second].push_back(i);
        }
    }
    return found;
}

TEST(SongSearch, AgreesWithThePlainRuleOnRandomLibraries) {
    // Few short words from a small alphabet, so that words start, hold and repeat one
    // another, titles repeat (versions), and queries hit at every place in a word.
    const char* const pieces[] = {"a", "b", "ab", "ba", "é", "É", "aab", "bé", "-", " "};
    unsigned state = 12345;
    auto next = [&](unsigned n) {
        state = state * 1103515245 + 12345;
        return (state >> 16) % n;
    };
    auto text = [&](unsigned most) {
        std::string out;
        for (unsigned k = next(most); k > 0; --k) out += pieces[next(std::size(pieces))];
        return out;
    };
    std::vector<std::string> texts;
    std::vector<Song> songs;
    texts.reserve(800);
    for (int i = 0; i < 400; ++i) {
        texts.push_back(text(4));
        texts.push_back(text(6) + "x");  // never empty: the shown name is not in play here
    }
    for (int i = 0; i < 400; ++i)
        songs.push_back({texts[2 * i].c_str(), texts[2 * i + 1].c_str(), "/f"});
    TempDir dir;
    const auto library = load(dir, songs);

    for (const char* query : {"a", "b", "ab", "ba", "e", "É", "x", "abx", "ab ba", "b a", "aab é",
                              "bx a", "a b e x", "bbb", "xa", "-", "abab"}) {
        std::string expected;
        for (const auto& song : reference_find(songs, query)) {
            expected += expected.empty() ? "[" : " [";
            for (std::size_t k = 0; k < song.size(); ++k)
                expected += (k ? " " : "") + std::to_string(song[k]);
            expected += "]";
        }
        EXPECT_EQ(ids(library.find_songs(query, SongIndex::NO_LIMIT)), expected) << query;
    }
}

TEST(SongSearch, IndexStaysSmall) {
    // 100 records of "Chanteuse N", "Été à Paris M" as a scan writes them, indexed:
    // a few bytes a record, well below the file names the old search kept.
    LibraryBuilder builder;
    std::size_t names = 0;
    for (int i = 0; i < 1000; ++i) {
        const std::string artist = "Chanteuse " + std::to_string(i / 100);
        const std::string title = "Été à Paris " + std::to_string(i);
        names += artist.size() + title.size() + 4;
        builder.add(std::to_string(i), artist + " - " + title + ".zip", "/.", "/m/x.zip", "mp3+g",
                    1, {artist, title, ""});
    }
    const auto content = builder.finish();
    EXPECT_EQ(content.songs.records(), 1000u);
    EXPECT_LT(content.songs.bytes(), names);
}

}  // namespace
