// SPDX-License-Identifier: GPL-3.0-or-later
// The "Lyrics screen" rule over lists of screens, and the setting in the settings file. The
// window on several screens is tested in screens/ (its own screens, its own executable).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/lyrics_screen.h"
#include "app/settings.h"
#include "library/file_io.h"
#include "temp_dir.h"

using lyrics_screen::ScreenFacts;

namespace {

const ScreenFacts LAPTOP{"eDP-1", QRect(0, 0, 1920, 1080)};
const ScreenFacts TV{"HDMI-1", QRect(1920, 0, 1280, 720)};
const ScreenFacts PROJECTOR{"DP-2", QRect(3200, 0, 1920, 1200)};
const ScreenFacts SMALL_TV{"HDMI-2", QRect(-1280, 0, 1280, 720)};

}  // namespace

TEST(LyricsScreen, ChoosesByNameElseAwayFromTheMainWindow) {
    const struct Case {
        const char* what;
        std::vector<ScreenFacts> screens;
        std::optional<std::size_t> main_window;
        std::string setting;
        std::optional<std::size_t> chosen;
    } cases[] = {
        {"no screen at all", {}, std::nullopt, "auto", std::nullopt},
        {"one screen", {LAPTOP}, 0, "auto", 0},
        {"one screen, another named", {LAPTOP}, 0, "HDMI-1", 0},
        {"two, main window on the first", {LAPTOP, TV}, 0, "auto", 1},
        {"two, main window on the second", {TV, LAPTOP}, 1, "auto", 0},
        {"an empty setting is Automatic", {LAPTOP, TV}, 0, "", 1},
        {"three: the largest without the main window", {LAPTOP, TV, PROJECTOR}, 0, "auto", 2},
        {"equal ones: the first", {LAPTOP, TV, SMALL_TV}, 0, "auto", 1},
        {"the main window's screen when named", {LAPTOP, TV}, 0, "eDP-1", 0},
        {"a named screen", {LAPTOP, TV, PROJECTOR}, 0, "HDMI-1", 1},
        {"named but not connected: Automatic", {LAPTOP, TV}, 0, "DP-2", 1},
        {"main window's screen unknown: the largest", {TV, LAPTOP}, std::nullopt, "auto", 1},
        {"names are matched whole", {LAPTOP, TV}, 0, "HDMI", 1},
        {"names are matched by case", {TV, LAPTOP}, 1, "edp-1", 0},
        {"two screens of one name: the first",
         {{"screen", QRect(0, 0, 800, 600)}, {"screen", QRect(0, 0, 1280, 720)}},
         1,
         "screen",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(lyrics_screen::choose(c.screens, c.main_window, c.setting), c.chosen);
    }
}

TEST(LyricsScreen, DescribesAScreenByNameAndSize) {
    EXPECT_EQ(lyrics_screen::describe(TV), "HDMI-1 (1280 \u00d7 720)");
}

TEST(Settings, LyricsScreenIsKeptAsText) {
    const struct Case {
        const char* value;  // the key's JSON value; null: no key
        std::string read;
        const char* prints;
        const char* saved;  // the key's value in the file saved untouched; null: no key
    } cases[] = {
        {nullptr, "auto", "", nullptr},
        {"\"auto\"", "auto", "", "\"auto\""},
        {"\"HDMI-1\"", "HDMI-1", "", "\"HDMI-1\""},
        {"\"\\u00c9cran 2\"",
         "\xc3\x89"
         "cran 2",
         "", "\"\\u00c9cran 2\""},
        {"42", "auto", "Error loading settings: 'lyricsScreen' is not a text\n", "42"},
        {"null", "auto", "Error loading settings: 'lyricsScreen' is not a text\n", "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "no key");
        TempDir dir;
        Settings settings(dir.path() / Settings::FILE_NAME);
        std::string text = "{\"folders\": [\"/m\"]";
        if (c.value) text += std::string(", \"lyricsScreen\": ") + c.value;
        write_file_atomically(settings.settings_file(), text + "}");
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(settings.load_settings(), std::vector<std::string>{"/m"});
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.prints);
        EXPECT_EQ(settings.text(Settings::LYRICS_SCREEN), c.read);

        // Saved without a change: as it was read (a bad value stays for the operator).
        settings.save_settings({"/m"});
        const std::string saved = read_whole_file(settings.settings_file());
        if (c.saved) {
            EXPECT_NE(saved.find(std::string("\"lyricsScreen\": ") + c.saved), std::string::npos)
                << saved;
        } else {
            EXPECT_EQ(saved.find("lyricsScreen"), std::string::npos) << saved;
        }

        // Set, it is written as set and read back; an empty text is Automatic.
        for (const std::string set : {"TV", ""}) {
            settings.set_text(Settings::LYRICS_SCREEN, set);
            settings.set(Settings::LYRICS_SCREEN, 7);  // not a number setting: no effect
            settings.save_settings({"/m"});
            Settings again(settings.settings_file());
            EXPECT_EQ(again.load_settings(), std::vector<std::string>{"/m"});
            EXPECT_EQ(again.text(Settings::LYRICS_SCREEN), set.empty() ? "auto" : set);
        }
    }
}
