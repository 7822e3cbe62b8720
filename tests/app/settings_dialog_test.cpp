// SPDX-License-Identifier: GPL-3.0-or-later
// The Settings dialog: opened from the main window's menu, one row per setting of the
// settings model, each change applied to the session and saved at once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <chrono>
#include <functional>

#include "app/settings.h"
#include "app/settings_dialog.h"
#include "library/file_io.h"
#include "test_support.h"
#include "wait_for.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

/// The texts of the labels and check boxes under `root`.
QStringList texts_under(const QWidget* root) {
    QStringList texts;
    for (const auto* label : root->findChildren<QLabel*>()) texts << label->text();
    for (const auto* check : root->findChildren<QCheckBox*>()) texts << check->text();
    return texts;
}

}  // namespace

TEST(SettingsDialog, OpensFromTheMenuWithARowPerSetting) {
    TempDir dir;
    Program program(dir.path());
    QAction* item = settings_action(program.master);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut(), QKeySequence("Ctrl+,"));
    EXPECT_EQ(program.player->content().settings_dialog(), nullptr) << "closed until asked for";

    SettingsDialog* dialog = open_settings(program);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Settings");
    EXPECT_FALSE(dialog->isModal()) << "the show goes on meanwhile";
    // The rows of the settings the main window does not show, and only those.
    ASSERT_NE(dialog->number_box(Settings::AUTO_ADVANCE), nullptr);
    ASSERT_NE(dialog->on_box(Settings::AUTO_ADVANCE), nullptr);
    ASSERT_NE(dialog->number_box(Settings::LYRICS_DELAY), nullptr);
    EXPECT_EQ(dialog->on_box(Settings::LYRICS_DELAY), nullptr) << "a delay is never off";
    EXPECT_EQ(dialog->number_box(Settings::QUEUE_ORDER), nullptr) << "chosen above the queue";
    ASSERT_NE(dialog->screen_box(), nullptr) << "a list, not a number";
    EXPECT_EQ(dialog->number_box(Settings::LYRICS_SCREEN), nullptr);
    ASSERT_NE(dialog->on_box(Settings::MAX_SONGS_PER_SINGER), nullptr);
    ASSERT_NE(dialog->number_box(Settings::MAX_SONGS_PER_SINGER), nullptr);
    ASSERT_NE(dialog->on_box(Settings::REFUSE_DUPLICATES), nullptr);
    EXPECT_EQ(dialog->number_box(Settings::REFUSE_DUPLICATES), nullptr) << "yes or no";
    EXPECT_FALSE(dialog->on_box(Settings::MAX_SONGS_PER_SINGER)->isChecked()) << "off at first";
    EXPECT_FALSE(dialog->on_box(Settings::REFUSE_DUPLICATES)->isChecked()) << "off at first";
    ASSERT_NE(dialog->on_box(Settings::REMEMBER_SINGER_KEY), nullptr);
    EXPECT_TRUE(dialog->on_box(Settings::REMEMBER_SINGER_KEY)->isChecked()) << "on at first";
    // Their texts are in the dialog, and no longer in the main window.
    for (const char* text : {"Between Songs:", "Start the next song by itself after", "seconds",
                             "Lyrics delay", "ms", "Lyrics screen", "Fair Limits:", "At most",
                             "songs waiting per singer", "Refuse a song that is already waiting",
                             "Key:", "Start each singer at their last key for the song"}) {
        EXPECT_TRUE(texts_under(dialog).contains(text)) << text;
        EXPECT_FALSE(texts_under(program.master.centralWidget()).contains(text)) << text;
    }

    // One dialog at a time; closed with Esc, it goes, and the menu builds a new one.
    item->trigger();
    EXPECT_EQ(program.player->content().settings_dialog(), dialog);
    QPointer<SettingsDialog> closed(dialog);
    QTest::keyClick(dialog, Qt::Key_Escape);
    ASSERT_TRUE(wait_for([&] { return closed.isNull(); }));
    EXPECT_EQ(program.player->content().settings_dialog(), nullptr);
    EXPECT_NE(open_settings(program), nullptr);
}

TEST(SettingsDialog, TheShortcutOpensIt) {
    TempDir dir;
    Program program(dir.path());
    program.master.show();
    program.master.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.master, 5000));
    QTest::keySequence(&program.master, QKeySequence("Ctrl+,"));
    ASSERT_NE(program.player->content().settings_dialog(), nullptr);
    EXPECT_TRUE(program.player->content().settings_dialog()->isVisible());
}

TEST(SettingsDialog, EachChangeAppliesSavesAndShowsAgainOnReopening) {
    using std::chrono::milliseconds;
    const struct Case {
        const SettingSpec* setting;
        std::function<void(SettingsDialog&)> change;  // what the operator does
        int value;                                    // what the settings then hold
        const char* saved;                            // the file's line for it
        std::function<int(Program&)> applied;         // where it works
    } cases[] = {
        {&Settings::AUTO_ADVANCE,
         [](SettingsDialog& d) {
             d.on_box(Settings::AUTO_ADVANCE)->setChecked(true);
             d.number_box(Settings::AUTO_ADVANCE)->setValue(25);
         },
         25, "\"autoAdvanceSeconds\": 25",
         [](Program& p) { return p.player->session().auto_advance_seconds(); }},
        {&Settings::LYRICS_DELAY,
         [](SettingsDialog& d) { d.number_box(Settings::LYRICS_DELAY)->setValue(-120); }, -120,
         "\"lyricsDelayMs\": -120",
         [](Program& p) { return static_cast<int>(p.player->session().lyrics_delay().count()); }},
        {&Settings::MAX_SONGS_PER_SINGER,
         [](SettingsDialog& d) {
             d.on_box(Settings::MAX_SONGS_PER_SINGER)->setChecked(true);
             d.number_box(Settings::MAX_SONGS_PER_SINGER)->setValue(2);
         },
         2, "\"maxSongsPerSinger\": 2",
         [](Program& p) { return static_cast<int>(p.queue.limits().max_per_singer); }},
        {&Settings::REFUSE_DUPLICATES,
         [](SettingsDialog& d) { d.on_box(Settings::REFUSE_DUPLICATES)->setChecked(true); }, 1,
         "\"refuseDuplicates\": true",
         [](Program& p) { return p.queue.limits().refuse_duplicates ? 1 : 0; }},
        {&Settings::MAX_ADDS_PER_MINUTE,
         [](SettingsDialog& d) { d.number_box(Settings::MAX_ADDS_PER_MINUTE)->setValue(25); }, 25,
         "\"maxAddsPerMinute\": 25",
         [](Program& p) {
             return static_cast<int>(p.player->services().server().max_adds_per_minute());
         }},
    };
    // What the dialog shows: the number, or for a yes-or-no setting its check box.
    const auto shown = [](SettingsDialog& d, const SettingSpec& setting) {
        return d.number_box(setting) ? d.number_box(setting)->value()
                                     : static_cast<int>(d.on_box(setting)->isChecked());
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting->key);
        TempDir dir;
        const fs::path file = dir.path() / Settings::FILE_NAME;
        write_file_atomically(file, R"({"folders": ["/songs"], "later": true})");
        {
            Program program(dir.path());
            SettingsDialog* dialog = open_settings(program);
            ASSERT_NE(dialog, nullptr);
            c.change(*dialog);
            EXPECT_EQ(c.applied(program), c.value) << "at once";
            EXPECT_EQ(program.player->services().settings().value(*c.setting), c.value);
            EXPECT_THAT(read_whole_file(file), HasSubstr(c.saved));
            EXPECT_THAT(read_whole_file(file), HasSubstr("\"later\": true")) << "kept";
            EXPECT_EQ(program.player->services().folders(), std::vector<std::string>{"/songs"});

            // Closed and opened again: the dialog shows what was set.
            QPointer<SettingsDialog> closed(dialog);
            dialog->close();
            ASSERT_TRUE(wait_for([&] { return closed.isNull(); }));
            dialog = open_settings(program);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(shown(*dialog, *c.setting), c.value);
        }
        // The next start reads it back, applies it and shows it.
        Program restarted(dir.path());
        EXPECT_EQ(c.applied(restarted), c.value);
        SettingsDialog* dialog = open_settings(restarted);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(shown(*dialog, *c.setting), c.value);
        if (QCheckBox* on = dialog->on_box(*c.setting)) {
            EXPECT_TRUE(on->isChecked());
        }
    }
}

// One phone may add 10 songs a minute unless the file says otherwise; 0 turns it off.
TEST(SettingsDialog, AddsPerMinuteAreTenUnlessTheFileSaysOtherwise) {
    for (const auto& [members, limit] : std::vector<std::pair<std::string, unsigned>>{
             {"", 10}, {R"(, "maxAddsPerMinute": 0)", 0}, {R"(, "maxAddsPerMinute": 3)", 3}}) {
        SCOPED_TRACE(members);
        TempDir dir;
        const fs::path file = dir.path() / Settings::FILE_NAME;
        const std::string text = R"({"folders": ["/songs"])" + members + "}";
        write_file_atomically(file, text);
        Program program(dir.path());
        EXPECT_EQ(program.player->services().server().max_adds_per_minute(), limit);
        SettingsDialog* dialog = open_settings(program);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->on_box(Settings::MAX_ADDS_PER_MINUTE)->isChecked(), limit != 0);
        EXPECT_EQ(read_whole_file(file), text) << "nothing written by opening";
    }
}

TEST(SettingsDialog, ClosingTheProgramClosesIt) {
    TempDir dir;
    auto program = std::make_unique<Program>(dir.path());
    QPointer<SettingsDialog> dialog(open_settings(*program));
    ASSERT_TRUE(dialog);
    program->player.reset();
    EXPECT_TRUE(dialog.isNull()) << "its changes would reach a player that is gone";
}
