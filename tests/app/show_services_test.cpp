// SPDX-License-Identifier: GPL-3.0-or-later
// The show's services without a window: the settings file's values reach where they work
// at load and at each change, and the web server starts and stops with news of each.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/show_services.h"
#include "library/file_io.h"
#include "library/karaoke_library.h"
#include "night/karaoke_queue.h"
#include "temp_dir.h"
#include "test_support.h"

namespace {

/// Where each setting outside the services went, in the order applied.
struct Applied {
    // One text per call, the target's name and then its value, so a test that compares the whole
    // list checks order and repeats as well as values.
    std::vector<std::string> calls;

    // Each function holds a copy of note and through it this object's address, so the calls land
    // here only while the object stays where it was built. A copy of it would leave the functions
    // writing to the first one.
    ShowServices::SettingTargets targets() {
        const auto note = [this](std::string what) { calls.push_back(std::move(what)); };
        return {
            .auto_advance = [note](int s) { note("auto_advance " + std::to_string(s)); },
            .lyrics_delay =
                [note](std::chrono::milliseconds d) {
                    note("lyrics_delay " + std::to_string(d.count()));
                },
            .lyrics_screen = [note] { note("lyrics_screen"); },
            .even_loudness =
                [note](bool on) { note(on ? "even_loudness on" : "even_loudness off"); },
            .break_music_folder = [note](const std::string& f) { note("break_music_folder " + f); },
            .break_music_volume =
                [note](int p) { note("break_music_volume " + std::to_string(p)); },
            .name_pattern =
                [note](const std::string& folder, const NamePattern& pattern) {
                    note("name_pattern " + folder + " " + pattern.text());
                },
            .show_join_code =
                [note](bool on) { note(on ? "show_join_code on" : "show_join_code off"); },
        };
    }
};

// As a base class, Applied is built before the members, so calls exists by the time the
// constructor runs targets().
struct Services : Applied {
    // The one folder serves both the library and the settings file. The address lookup gives a
    // fixed answer, which keeps the tests independent of the machine's network.
    explicit Services(const std::filesystem::path& dir)
        : library(dir),
          services(
              ShowServices::Uses{.library = library,
                                 .queue = queue,
                                 .data_dir = dir,
                                 .host_label = "lyrentis",
                                 .targets = targets(),
                                 .host_address_lookup = [] { return std::string("192.0.2.7"); }}) {}
    // Members are built in this order and destroyed in reverse: the library and the queue must
    // stand above the services that are given them, to be there first and go last.
    KaraokeLibrary library;
    KaraokeQueue queue;
    ShowServices services;
};

}  // namespace

TEST(ShowServices, LoadAppliesEverySettingOfTheFileAndAChangeIsKept) {
    TempDir dir;
    write_file_atomically(dir.path() / Settings::FILE_NAME, R"({"folders": ["/music"],
        "autoAdvanceSeconds": 20, "queueOrder": "rotation", "lyricsDelayMs": -120,
        "maxSongsPerSinger": 2, "refuseDuplicates": true, "maxAddsPerMinute": 7,
        "evenLoudness": false, "breakMusicFolder": "/breaks", "breakMusicVolume": 55})");
    Services s(dir.path());
    EXPECT_TRUE(s.calls.empty()) << "nothing applied before the load";
    s.services.load_settings();
    // The lyrics screen and the join code are applied too, though the file names neither. The
    // queue's and the server's settings pass through no target, so they are checked on those
    // objects below.
    EXPECT_EQ(s.calls,
              (std::vector<std::string>{"auto_advance 20", "lyrics_delay -120", "lyrics_screen",
                                        "show_join_code on", "even_loudness off",
                                        "break_music_folder /breaks", "break_music_volume 55"}));
    EXPECT_EQ(s.services.folders(), std::vector<std::string>{"/music"});
    EXPECT_EQ(s.queue.order(), QueueOrder::rotation);
    EXPECT_EQ(s.queue.limits().max_per_singer, 2u);
    EXPECT_TRUE(s.queue.limits().refuse_duplicates);
    EXPECT_EQ(s.services.server().max_adds_per_minute(), 7u);

    // A change is applied where it works and written to the file, out of range or not.
    s.calls.clear();
    // 500 is cut to 60, and both the target and the file get the cut value.
    s.services.change_setting(Settings::AUTO_ADVANCE, 500);
    EXPECT_EQ(s.calls, std::vector<std::string>{"auto_advance 60"});
    // Zero is within this setting's range and stays zero on its way to the queue and the file.
    s.services.change_setting(Settings::MAX_SONGS_PER_SINGER, 0);
    EXPECT_EQ(s.queue.limits().max_per_singer, 0u);
    // Nothing here asks for a save: the file read back is what change_setting wrote by itself.
    const auto saved = nlohmann::json::parse(read_whole_file(dir.path() / Settings::FILE_NAME));
    EXPECT_EQ(saved["autoAdvanceSeconds"], 60);
    EXPECT_EQ(saved["maxSongsPerSinger"], 0);
    EXPECT_EQ(saved["folders"], nlohmann::json::array({"/music"}));
}

TEST(ShowServices, TheServerStartsAndStopsWithNewsOfEachChange) {
    TempDir dir;
    Services s(dir.path());
    s.services.load_settings();
    // The state is read inside the handler, which shows that the server has already changed when
    // the news comes.
    std::vector<bool> news;  // running, at each piece of news
    QObject::connect(&s.services, &ShowServices::server_changed,
                     [&] { news.push_back(s.services.server().running()); });
    // Port 0 lets the system pick a free one, so the request below asks the server which port it
    // got.
    s.services.start_server(0);
    ASSERT_TRUE(s.services.server().running());
    // The blank line ends the response's headers; the body after it is the empty queue as a JSON
    // array.
    EXPECT_NE(http_get(s.services.server().port(), "/api/queue").find("\r\n\r\n[]"),
              std::string::npos);
    // A failed start tells nothing and leaves the server as it was.
    EXPECT_THROW(s.services.start_server(0), std::logic_error);
    s.services.stop_server();
    s.services.stop_server();  // stopped already: no news
    // Two starts and two stops so far, but only the first of each changed anything.
    EXPECT_EQ(news, (std::vector<bool>{true, false}));
    // 70000 is above 65535, the highest TCP port. std::out_of_range is itself a std::logic_error,
    // so the narrower type tells a bad port from a server that is already running.
    EXPECT_THROW(s.services.start_server(70000), std::out_of_range);
    EXPECT_EQ(news.size(), 2u);
}

TEST(ShowServices, TheJoinAddressIsTheServersPortUnderTheAddressTextWithNewsOfEachChange) {
    TempDir dir;
    Services s(dir.path());
    s.services.load_settings();
    std::vector<std::string> news;  // join_address() at each piece of news
    // An address that goes away is recorded as "none", so losing it counts as news too.
    QObject::connect(&s.services, &ShowServices::join_address_changed,
                     [&] { news.push_back(s.services.join_address().value_or("none")); });
    s.services.set_address_text("http://lyrentis.local");
    EXPECT_EQ(s.services.join_address(), std::nullopt) << "stopped";
    EXPECT_TRUE(news.empty()) << "nothing to tell while stopped";

    s.services.start_server(0);
    const std::string port = std::to_string(s.services.server().port());
    // The text set while the server was stopped was kept, and the port is added once there is one.
    EXPECT_EQ(s.services.join_address(), "http://lyrentis.local:" + port);
    s.services.set_address_text("https://karaoke.example/");
    s.services.set_address_text("https://karaoke.example/");  // the same: no news
    // With a PIN set, still the singer page alone.
    ASSERT_TRUE(s.services.change_operator_pin("482915"));
    // Only the host of the text is kept: https becomes http, the closing slash goes and the
    // server's port follows.
    EXPECT_EQ(s.services.join_address(), "http://karaoke.example:" + port);
    s.services.stop_server();
    // Three pieces of news: the start, the new text and the stop. The repeated text and the PIN
    // add none.
    EXPECT_EQ(news, (std::vector<std::string>{"http://lyrentis.local:" + port,
                                              "http://karaoke.example:" + port, "none"}));
}

TEST(ShowServices, AChangedNamePatternIsSavedAndReadAgainAndGoesWithItsFolder) {
    TempDir dir;
    write_file_atomically(
        dir.path() / Settings::FILE_NAME,
        R"({"folders": ["/one", "/two"], "namePatterns": {"/two": "Title - Artist"}})");
    Services s(dir.path());
    s.services.load_settings();
    // Forgets what the load applied, so that only the changes below are counted.
    s.calls.clear();
    // Reads the file anew at each call. A missing key gives null, which fails the comparison
    // instead of throwing.
    const auto saved_patterns = [&] {
        return nlohmann::json::parse(read_whole_file(dir.path() / Settings::FILE_NAME))
            .value(Settings::NAME_PATTERNS_KEY, nlohmann::json());
    };

    s.services.change_name_pattern("/one", *NamePattern::from_text("{disc}_{title}"));
    EXPECT_EQ(s.calls, std::vector<std::string>{"name_pattern /one {disc}_{title}"});
    // JSON objects compare by key, so the order of the two folders does not matter.
    EXPECT_EQ(saved_patterns(),
              nlohmann::json::parse(R"({"/two": "Title - Artist", "/one": "{disc}_{title}"})"));
    EXPECT_EQ(s.services.name_patterns().size(), 2u) << "what the next scan takes";
    // The pattern the folder has already: nothing to read again.
    s.services.change_name_pattern("/two", *NamePattern::from_text("Title - Artist"));
    EXPECT_EQ(s.calls.size(), 1u);

    // A folder that leaves takes its pattern along; added again, it starts as Automatic.
    s.services.remove_folder(1);
    EXPECT_EQ(saved_patterns(), nlohmann::json::parse(R"({"/one": "{disc}_{title}"})"));
    s.services.add_folder("/two");
    // The lookup goes by folder name, so a pattern left behind by the removal would show up again
    // here.
    EXPECT_EQ(s.services.settings().name_pattern("/two").text(), "Automatic");
}
