// SPDX-License-Identifier: GPL-3.0-or-later
#include "night/track_keys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "library/file_io.h"
#include "temp_dir.h"

namespace {
void write_text(const std::filesystem::path& file, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // test calls load().
    std::ofstream(file, std::ios::binary) << text;
}

// parse() throws on ill-formed JSON, so a half-written save fails the test that reads it back.
nlohmann::json read_json(const std::filesystem::path& file) {
    return nlohmann::json::parse(read_whole_file(file));
}
}  // namespace

TEST(TrackKeys, KeepsEachTracksKeyAndTempoAcrossRuns) {
    TempDir dir;
    const auto file = dir.path() / TrackKeys::FILE_NAME;
    {
        // The inner scope destroys this object before the second one is made, so the values read
        // later can only have come from the file.
        TrackKeys keys(file);
        EXPECT_EQ(keys.load(), "");  // no file yet: nothing kept, nothing wrong
        EXPECT_EQ(keys.get("a"), (TrackKey{0, 100}));
        EXPECT_TRUE(keys.set("a", {2, 95}));
        EXPECT_TRUE(keys.set("b", {-6, 100}));
        EXPECT_TRUE(keys.set("c", {0, 125}));
        EXPECT_EQ(keys.get("a"), (TrackKey{2, 95}));  // at once, before any reload
    }
    TrackKeys again(file);
    EXPECT_EQ(again.load(), "");
    EXPECT_EQ(again.get("a"), (TrackKey{2, 95}));
    EXPECT_EQ(again.get("b"), (TrackKey{-6, 100}));
    EXPECT_EQ(again.get("c"), (TrackKey{0, 125}));
    EXPECT_EQ(again.get("d"), (TrackKey{0, 100}));
    // Masking with perms::all and comparing for equality means that a single group or other bit
    // fails the test, not just a missing owner bit.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(TrackKeys, AnEntryBackAtTheOriginalIsRemoved) {
    TempDir dir;
    const auto file = dir.path() / TrackKeys::FILE_NAME;
    TrackKeys keys(file);
    keys.load();
    keys.set("a", {3, 80});
    keys.set("b", {1, 100});
    keys.set("a", {0, 100});
    EXPECT_EQ(keys.get("a"), (TrackKey{0, 100}));
    // get() answers 0/100 for a removed entry and for a stored 0/100 alike, so only the file can
    // show that the entry is gone.
    const auto tracks = read_json(file).at("tracks");
    EXPECT_FALSE(tracks.contains("a"));
    EXPECT_EQ(tracks.at("b"), (nlohmann::json{{"key", 1}, {"tempo", 100}}));
    keys.set("never-kept", {0, 100});  // nothing to remove: still a whole file
    EXPECT_EQ(read_json(file).at("tracks").size(), 1u);
}

TEST(TrackKeys, ValuesOutOfRangeInTheFileAreIgnoredAndLeftAlone) {
    TempDir dir;
    const auto file = dir.path() / TrackKeys::FILE_NAME;
    // Keys run from -6 to 6 and tempos from 75 to 125 in steps of 5, so 7, 70 and 93 all fall
    // outside. The "huge" key is the largest unsigned 64-bit number: narrowed to an int without a
    // check it would typically become -1, which is a valid key.
    write_text(file, R"({"version": 1, "tracks": {
        "high": {"key": 7, "tempo": 130}, "low": {"key": -7, "tempo": 70},
        "between": {"key": 1.5, "tempo": 93}, "texts": {"key": "2", "tempo": "90"},
        "huge": {"key": 18446744073709551615, "tempo": -100},
        "half": {"key": -2, "tempo": 101}, "good": {"key": 6, "tempo": 75},
        "odd": 5}})");
    TrackKeys keys(file);
    // Bad values inside a well-formed file are no load error; the message is kept for files whose
    // structure does not read.
    EXPECT_EQ(keys.load(), "");
    for (const char* id : {"high", "low", "between", "texts", "huge", "odd"}) {
        EXPECT_EQ(keys.get(id), (TrackKey{0, 100})) << id;
    }
    EXPECT_EQ(keys.get("half"), (TrackKey{-2, 100}));  // the good half of an entry counts
    EXPECT_EQ(keys.get("good"), (TrackKey{6, 75}));
    // Setting an unrelated track makes the file be written again, which shows that the ignored
    // values survive a save.
    keys.set("new", {1, 105});
    EXPECT_EQ(read_json(file).at("tracks").at("high"),
              (nlohmann::json{{"key", 7}, {"tempo", 130}}));
}

TEST(TrackKeys, MembersItDoesNotKnowAreKeptOnSave) {
    TempDir dir;
    const auto file = dir.path() / TrackKeys::FILE_NAME;
    write_text(file, R"({"version": 1, "note": "by hand",
        "tracks": {"a": {"key": 2, "tempo": 90, "why": "off-key disc"}}})");
    TrackKeys keys(file);
    keys.load();
    keys.set("a", {3, 90});
    keys.set("b", {-1, 100});
    const auto saved = read_json(file);
    EXPECT_EQ(saved.at("note"), "by hand");
    EXPECT_EQ(saved.at("tracks").at("a"),
              (nlohmann::json{{"key", 3}, {"tempo", 90}, {"why", "off-key disc"}}));
}

TEST(TrackKeys, AFileThatDoesNotReadIsSetAsideAndNotOverwritten) {
    // Three ways to fail: JSON cut off midway, a top level that is an array, and "tracks" holding
    // an array where an object is needed.
    for (const std::string& broken : {std::string(R"({"tracks": {"a": {"key": 2)"),
                                      std::string("[1, 2]"), std::string(R"({"tracks": [1]})")}) {
        TempDir dir;
        const auto file = dir.path() / TrackKeys::FILE_NAME;
        write_text(file, broken);
        TrackKeys keys(file);
        EXPECT_NE(keys.load(), "") << broken;
        EXPECT_EQ(keys.get("a"), (TrackKey{0, 100}));
        auto aside = file;
        // += appends to the file name itself, so the copy lies beside the original; /= would name
        // a child of it.
        aside += ".unreadable";
        EXPECT_EQ(read_whole_file(aside), broken);
        EXPECT_TRUE(keys.set("b", {1, 100}));  // the show goes on with a new file
        EXPECT_EQ(read_whole_file(aside), broken);
        EXPECT_EQ(read_json(file).at("tracks").at("b").at("key"), 1);
    }
}

TEST(TrackKeys, AFileThatCannotBeWrittenKeepsTheValueForTheRun) {
    TempDir dir;
    // Nothing creates the parent folder, so the write behind set() must fail.
    TrackKeys keys(dir.path() / "missing-folder" / TrackKeys::FILE_NAME);
    keys.load();
    EXPECT_FALSE(keys.set("a", {2, 110}));
    EXPECT_EQ(keys.get("a"), (TrackKey{2, 110}));
}

TEST(TrackKeys, TheRangesAreTheKeyAndTempoRanges) {
    EXPECT_TRUE(valid_track_key(-6));
    EXPECT_TRUE(valid_track_key(6));
    EXPECT_FALSE(valid_track_key(-7));
    EXPECT_FALSE(valid_track_key(7));
    for (int tempo : {75, 80, 100, 120, 125}) EXPECT_TRUE(valid_track_tempo(tempo)) << tempo;
    // 70 and 130 are multiples of 5 beyond the ends; the others lie within the range but between
    // steps.
    for (int tempo : {70, 74, 76, 99, 101, 124, 130})
        EXPECT_FALSE(valid_track_tempo(tempo)) << tempo;
}
