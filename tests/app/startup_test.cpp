// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QWidget>
#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/karaoke_player.h"
#include "app/playback_session.h"
#include "app/server_panel.h"
#include "app/settings.h"
#include "audio/audio_output.h"
#include "library/file_io.h"
#include "library/karaoke_library.h"
#include "night/karaoke_queue.h"
#include "test_support.h"

namespace fs = std::filesystem;

// Runs settings files and the start-up of the main program object through temporary folders, so no
// state passes from one case to the next. The settings cases write JSON text, load it through
// Settings, compare the values held in memory, and often save again to see what reaches the disk.
// Messages go to stdout, so the load sits between the start and the end of a capture; gtest allows
// one stdout capture at a time, which is why the output is fetched before the next one begins. The
// start-up cases build KaraokePlayer over a window, library, queue and audio output, with
// FakeDialogs answering its boxes.
TEST(Settings, RoundTripsNonAsciiFoldersAsEscapes) {
    TempDir dir;
    Settings settings(dir.path() / Settings::FILE_NAME);
    settings.save_settings({"/music/Été", "/m/🎤"});
    EXPECT_EQ(
        read_whole_file(settings.settings_file()),
        "{\n  \"folders\": [\n    \"/music/\\u00c9t\\u00e9\",\n    \"/m/\\ud83c\\udfa4\"\n  ]\n}");
    EXPECT_EQ(settings.load_settings(), (std::vector<std::string>{"/music/Été", "/m/🎤"}));
}

TEST(Settings, BadFilesGiveAnEmptyList) {
    // An object without "folders" is an ordinary file and stays silent; broken JSON, a wrong
    // top-level type or a wrong value type prints an error. One bad element costs the whole list:
    // ["/a", 3] loads as empty, not as "/a".
    struct Case {
        const char* content;
        bool prints;
    } cases[] = {
        {"{}", false}, {"{\"other\": 1}", false},           {"not json", true},
        {"[1]", true}, {"{\"folders\": \"/music\"}", true}, {"{\"folders\": [\"/a\", 3]}", true},
    };
    for (const auto& c : cases) {
        TempDir dir;
        Settings settings(dir.path() / Settings::FILE_NAME);
        write_file_atomically(settings.settings_file(), c.content);
        ::testing::internal::CaptureStdout();
        EXPECT_TRUE(settings.load_settings().empty()) << c.content;
        const std::string out = ::testing::internal::GetCapturedStdout();
        if (c.prints) {
            EXPECT_THAT(out, ::testing::StartsWith("Error loading settings: ")) << c.content;
        } else {
            EXPECT_EQ(out, "") << c.content;
        }
        // The next save overwrites whatever was there.
        settings.save_settings({"/x"});
        // Loads through the same object after a save over unusable content, which shows that a
        // failed load does not block later saves or leave remains in the file.
        EXPECT_EQ(settings.load_settings(), std::vector<std::string>{"/x"});
    }
}

TEST(Settings, KeepsKeysItDoesNotKnowAndAddsItsOwnAtTheEnd) {
    TempDir dir;
    Settings settings(dir.path() / Settings::FILE_NAME);
    write_file_atomically(settings.settings_file(),
                          "{\"queueOrder\": \"rotation\", \"folders\": [\"/a\"], "
                          "\"later\": {\"x\": [1, 2.5, null]}}");
    EXPECT_EQ(settings.load_settings(), std::vector<std::string>{"/a"});
    EXPECT_EQ(settings.auto_advance_seconds(), 0) << "a file without the key: off";
    settings.save_settings({"/a", "/b"});
    // Unknown keys keep their place and nested values, and "folders" is replaced where it stood
    // instead of moving to the end. No "autoAdvanceSeconds" appears either, because the file
    // lacked it and nothing has set it yet.
    EXPECT_EQ(
        read_whole_file(settings.settings_file()),
        "{\n  \"queueOrder\": \"rotation\",\n  \"folders\": [\n    \"/a\",\n    \"/b\"\n  ],\n"
        "  \"later\": {\n    \"x\": [\n      1,\n      2.5,\n      null\n    ]\n  }\n}");
    settings.set_auto_advance_seconds(20);
    settings.save_settings({"/a"});
    // A second object has to take its values from the disk, so values still held by the first
    // cannot make these checks pass.
    Settings reread(settings.settings_file());
    EXPECT_EQ(reread.load_settings(), std::vector<std::string>{"/a"});
    EXPECT_EQ(reread.auto_advance_seconds(), 20);
    EXPECT_THAT(read_whole_file(settings.settings_file()),
                ::testing::StartsWith("{\n  \"queueOrder\": \"rotation\",\n  \"folders\""));
    EXPECT_THAT(read_whole_file(settings.settings_file()),
                ::testing::EndsWith("  },\n  \"autoAdvanceSeconds\": 20\n}"));
}

// A bad pattern affects its own folder and no other: "/c" lacks {title} and "/d" is a number, yet
// "/a" and "/b" load normally, and the printed text names both bad folders.
TEST(Settings, NamePatternsByFolderABadOneCountsAsAutomaticAndStaysInTheFile) {
    TempDir dir;
    Settings settings(dir.path() / Settings::FILE_NAME);
    write_file_atomically(settings.settings_file(), R"({"folders": ["/a", "/b", "/c", "/d"],
        "namePatterns": {"/a": "Disc - Artist - Title", "/b": "{disc}_{title}_{artist}",
                         "/c": "{artist} only", "/d": 7}})");
    ::testing::internal::CaptureStdout();
    settings.load_settings();
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_THAT(out, ::testing::HasSubstr("Error loading settings: "));
    EXPECT_THAT(out, ::testing::HasSubstr("'/c'"));
    EXPECT_THAT(out, ::testing::HasSubstr("A pattern needs {title}."));
    EXPECT_THAT(out, ::testing::HasSubstr("'/d'"));
    struct Case {
        const char* folder;
        const char* pattern;
    } cases[] = {
        {"/a", "Disc - Artist - Title"},
        {"/b", "{disc}_{title}_{artist}"},
        {"/c", "Automatic"},
        {"/d", "Automatic"},
        {"/not listed", "Automatic"},
    };
    for (const Case& c : cases) EXPECT_EQ(settings.name_pattern(c.folder).text(), c.pattern);
    EXPECT_EQ(settings.name_patterns().size(), 2u) << "Automatic and bad ones left out";

    // The bad entries stay for the operator to mend until their folder's pattern is set.
    settings.set_name_pattern("/a", NamePattern());
    settings.set_name_pattern("/d", *NamePattern::from_text("Title - Artist"));
    settings.drop_name_pattern("/b");
    settings.save_settings({"/a", "/c", "/d"});
    const auto saved = nlohmann::json::parse(read_whole_file(settings.settings_file()));
    // Four entries become two: "/a" goes because it was set to the automatic pattern, "/b" because
    // it was dropped, "/c" keeps its unusable text because nobody set it, and the 7 of "/d" gives
    // way to the new pattern.
    EXPECT_EQ(saved[Settings::NAME_PATTERNS_KEY],
              nlohmann::json::parse(R"({"/c": "{artist} only", "/d": "Title - Artist"})"));
    Settings reread(settings.settings_file());
    reread.load_settings();
    EXPECT_EQ(reread.name_pattern("/d").text(), "Title - Artist");
    EXPECT_EQ(reread.name_pattern("/a").text(), "Automatic");
}

TEST(Settings, NamePatternsThatAreNotAnObjectAreAllAutomatic) {
    for (const char* value : {"[]", "\"Artist - Title\"", "null"}) {
        TempDir dir;
        Settings settings(dir.path() / Settings::FILE_NAME);
        const std::string text =
            std::string(R"({"folders": ["/a"], "namePatterns": )") + value + "}";
        write_file_atomically(settings.settings_file(), text);
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(settings.load_settings(), std::vector<std::string>{"/a"}) << value;
        EXPECT_THAT(::testing::internal::GetCapturedStdout(),
                    ::testing::StartsWith("Error loading settings: "))
            << value;
        EXPECT_EQ(settings.name_pattern("/a").text(), "Automatic");
        settings.save_settings({"/a"});
        // Both sides are parsed before comparing, since saving changes the layout of the one-line
        // input but must not change its values.
        EXPECT_EQ(nlohmann::json::parse(read_whole_file(settings.settings_file())),
                  nlohmann::json::parse(text))
            << "kept as it was until a pattern is set";
        settings.set_name_pattern("/a", *NamePattern::from_text("Artist - Title"));
        settings.save_settings({"/a"});
        // Setting one pattern replaces the array, string or null with an object; until then the
        // value is carried through saves untouched.
        EXPECT_EQ(nlohmann::json::parse(
                      read_whole_file(settings.settings_file()))[Settings::NAME_PATTERNS_KEY],
                  nlohmann::json::parse(R"({"/a": "Artist - Title"})"));
    }
}

TEST(Settings, AutoAdvanceSecondsAreBroughtIntoRange) {
    // Zero or less means off, and other numbers are brought into 5 to 60: 3 becomes 5, 61 becomes
    // 60 and 20.4 becomes 20. 1e300 and 18446744073709551615 do not fit an int, so the limit has
    // to be applied before narrowing. Values that are not JSON numbers give 0 and a message.
    struct Case {
        const char* value;  // the key's JSON value; null: no key
        int seconds;
        bool prints;
    } cases[] = {
        {nullptr, 0, false},
        {"0", 0, false},
        {"15", 15, false},
        {"5", 5, false},
        {"60", 60, false},
        {"3", 5, false},
        {"61", 60, false},
        {"-4", 0, false},
        {"20.4", 20, false},
        {"1e300", 60, false},
        {"18446744073709551615", 60, false},
        {"\"15\"", 0, true},
        {"true", 0, true},
        {"null", 0, true},
        {"[15]", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "no key");
        TempDir dir;
        Settings settings(dir.path() / Settings::FILE_NAME);
        std::string text = "{\"folders\": [\"/m\"]";
        if (c.value) text += std::string(", \"autoAdvanceSeconds\": ") + c.value;
        write_file_atomically(settings.settings_file(), text + "}");
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(settings.load_settings(), std::vector<std::string>{"/m"})
            << "a bad value costs the folders nothing";
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(settings.auto_advance_seconds(), c.seconds);
        if (c.prints) {
            EXPECT_EQ(out, "Error loading settings: 'autoAdvanceSeconds' is not a number\n");
        } else {
            EXPECT_EQ(out, "");
        }
    }
}

// The fair limits as the file holds them: a count that can be off, and true or false.
TEST(Settings, FairLimitsReadFromTheFile) {
    // The count is limited to 0 to 50, so -2 gives 0 and 999 gives 50, both silently. The flag
    // accepts JSON booleans alone: 1 and "true" are refused with a message and leave it false.
    struct Case {
        const char* members;  // after "folders"
        QueueLimits limits;
        const char* printed;
    } cases[] = {
        {"", {}, ""},
        {R"("maxSongsPerSinger": 3, "refuseDuplicates": true)", {3, true}, ""},
        {R"("maxSongsPerSinger": 0, "refuseDuplicates": false)", {0, false}, ""},
        {R"("maxSongsPerSinger": -2)", {0, false}, ""},
        {R"("maxSongsPerSinger": 999)", {50, false}, ""},
        {R"("refuseDuplicates": 1)",
         {0, false},
         "Error loading settings: 'refuseDuplicates' is not true or false\n"},
        {R"("refuseDuplicates": "true")",
         {0, false},
         "Error loading settings: 'refuseDuplicates' is not true or false\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.members);
        TempDir dir;
        Settings settings(dir.path() / Settings::FILE_NAME);
        // The comma is added only when there are members to follow, since a trailing comma would
        // make the JSON invalid and the test would then exercise the wrong error.
        write_file_atomically(
            settings.settings_file(),
            std::string(R"({"folders": ["/m"])") + (*c.members ? ", " : "") + c.members + "}");
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(settings.load_settings(), std::vector<std::string>{"/m"});
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.printed);
        EXPECT_EQ(settings.queue_limits().max_per_singer, c.limits.max_per_singer);
        EXPECT_EQ(settings.queue_limits().refuse_duplicates, c.limits.refuse_duplicates);
    }
    // Written back as a number and as true or false.
    TempDir dir;
    Settings settings(dir.path() / Settings::FILE_NAME);
    settings.set(Settings::MAX_SONGS_PER_SINGER, 4);
    // The setter takes an int even for the flag, but the file must hold true, because loading
    // refuses a 1 there.
    settings.set(Settings::REFUSE_DUPLICATES, 1);
    settings.save_settings({});
    EXPECT_THAT(read_whole_file(settings.settings_file()),
                ::testing::EndsWith("\"maxSongsPerSinger\": 4,\n  \"refuseDuplicates\": true\n}"));
}

TEST(Settings, MissingFileIsSilentAndNotCreated) {
    TempDir dir;
    Settings settings(dir.path() / Settings::FILE_NAME);
    ::testing::internal::CaptureStdout();
    EXPECT_TRUE(settings.load_settings().empty());
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    // Loading must not write: a first start leaves the directory as it was until something is
    // saved.
    EXPECT_FALSE(fs::exists(settings.settings_file()));
}

TEST(Startup, BuildsTheTwoHalvesAndReadsTheAppDirectory) {
    TempDir dir;
    // Saved before the player is built, since the folders are expected to be there as soon as its
    // constructor returns.
    Settings(dir.path() / Settings::FILE_NAME).save_settings({"/songs"});
    KaraokeLibrary library(dir.path());
    KaraokeQueue queue;
    AudioOutput audio;
    FakeDialogs dialogs;
    QMainWindow window;  // as in main()
    TempDir copies;
    KaraokePlayer::Seams seams;
    seams.session.temp_dir = copies.path();
    // Declared after everything passed to it, so it is destroyed first, while those objects still
    // exist.
    KaraokePlayer player(&window, library, queue, audio, dialogs, dir.path(), false, seams);

    EXPECT_EQ(player.services().folders(), std::vector<std::string>{"/songs"});
    EXPECT_EQ(player.content().server_panel().server_address_var()->text(),
              "http://lyrentis.local");
    EXPECT_FALSE(player.session().playing());
    EXPECT_EQ(player.content().admin_frame()->title(), "Administration");
    EXPECT_EQ(player.content().player_frame()->title(),
              "Player && Queue");  // shown as "Player & Queue"
    // Qt reads a single & in a title as a shortcut marker, hence the doubled one there; an
    // accessible name is plain text and takes one.
    EXPECT_EQ(player.content().player_frame()->accessibleName(), "Player & Queue");
    EXPECT_TRUE(audio.is_open());       // SDL's dummy driver stands in for a sound card
    EXPECT_LT(audio.position_ms(), 0);  // nothing plays yet
    EXPECT_TRUE(dialogs.boxes.empty());

    // Both halves share the width equally.
    window.resize(800, 600);
    window.show();
    // Lets Qt deliver the pending show and resize events, so that the layout has set the widths
    // before they are read.
    QApplication::processEvents();
    // One pixel of difference is allowed because an odd width cannot be split evenly.
    EXPECT_NEAR(player.content().admin_frame()->width(), player.content().player_frame()->width(),
                1);
}

TEST(Startup, RunsOnWithoutASoundDevice) {
    TempDir dir;
    KaraokeLibrary library(dir.path());
    KaraokeQueue queue;
    FakeDialogs dialogs;
    QWidget window;
    const char* saved = std::getenv("SDL_AUDIODRIVER");
    // Copied at once, because changing the environment may invalidate the pointer getenv returned.
    const std::string previous = saved ? saved : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioOutput audio;
    ::testing::internal::CaptureStdout();
    KaraokePlayer player(&window, library, queue, audio, dialogs, dir.path());
    const std::string out = ::testing::internal::GetCapturedStdout();
    ::setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
    // The failure is reported on stdout while the player is being built, and construction still
    // completes.
    EXPECT_THAT(out, ::testing::StartsWith("Could not open audio output: "));
    EXPECT_FALSE(audio.is_open());
    // Every command is still safe.
    audio.pause();
    audio.resume();
    audio.stop();
    EXPECT_LT(audio.position_ms(), 0);
    // Loading reports failure by throwing, unlike the three commands above, which do nothing
    // visible without a device.
    EXPECT_THROW(audio.load("/nonexistent.mp3"), std::runtime_error);
}

TEST(Startup, OpeningTheAudioOutputLeavesTerminationSignalsAlone) {
    AudioOutput audio;
    // The handlers prove something only once the output is open, as SDL may install its own for
    // these signals while initialising, which would keep Ctrl+C from ending the program in the
    // default way.
    ASSERT_TRUE(audio.open());
    for (int signal : {SIGINT, SIGTERM}) {
        // Passing null as the new action makes sigaction report the current handler without
        // changing it.
        struct sigaction action {};
        ::sigaction(signal, nullptr, &action);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << "signal " << signal;
    }
}
