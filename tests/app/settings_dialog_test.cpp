// SPDX-License-Identifier: GPL-3.0-or-later
// The Settings dialog: opened from the main window's menu, one row per setting of the
// settings model, each change applied to the session and saved at once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>
#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/settings.h"
#include "app/settings_dialog.h"
#include "library/file_io.h"
#include "library/karaoke_library.h"
#include "library/track_names.h"
#include "test_support.h"
#include "touch.h"
#include "wait_for.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

/// The texts of the labels and check boxes under `root`.
QStringList texts_under(const QWidget* root) {
    // `findChildren` descends through all levels, so labels inside group boxes count, and hidden
    // ones do too. Group box titles and push buttons are not collected.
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
    // Opened through the same menu item an operator uses; the later checks rely on the dialog that
    // the player's content then reports.
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Settings");
    EXPECT_FALSE(dialog->isModal()) << "the show goes on meanwhile";
    // The rows of the settings the main window does not show, and only those.
    ASSERT_NE(dialog->number_box(Settings::AUTO_ADVANCE), nullptr);
    // `on_box` and `number_box` give null when a setting has no such widget, and that tells the
    // kinds apart: a number that can be off has both, the lyrics delay has only the number, and a
    // yes-or-no setting has only the check box.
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
        // The list is searched for whole strings, so "ms" or "seconds" must be a label of its own;
        // "Lyrics delay ms" in one label would not match.
        EXPECT_TRUE(texts_under(dialog).contains(text)) << text;
        // Only the central widget is searched. A search from the window itself would also descend
        // into any dialog that is its child and find the texts there.
        EXPECT_FALSE(texts_under(program.master.centralWidget()).contains(text)) << text;
    }

    // One dialog at a time; closed with Esc, it goes, and the menu builds a new one.
    item->trigger();
    EXPECT_EQ(program.player->content().settings_dialog(), dialog);
    // A QPointer turns null when its object is destroyed, so the wait below proves the dialog is
    // deleted and not just hidden. The plain `dialog` pointer must not be used after that.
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
    // A window's shortcut fires only while that window is active, and activation comes from the
    // window system with a delay, so the keys are sent only after it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.master, 5000));
    QTest::keySequence(&program.master, QKeySequence("Ctrl+,"));
    ASSERT_NE(program.player->content().settings_dialog(), nullptr);
    EXPECT_TRUE(program.player->content().settings_dialog()->isVisible());
}

TEST(SettingsDialog, EachChangeAppliesSavesAndShowsAgainOnReopening) {
    using std::chrono::milliseconds;
    // Each row takes one setting through its whole path: the widgets the operator uses, the number
    // in the settings model, the text in the file and the object that acts on it. Yes-or-no
    // settings use 1 for yes so that all rows can be compared as integers.
    const struct Case {
        const SettingSpec* setting;
        std::function<void(SettingsDialog&)> change;  // what the operator does
        int value;                                    // what the settings then hold
        const char* saved;                            // the file's line for it
        std::function<int(Program&)> applied;         // where it works
    } cases[] = {
        {&Settings::AUTO_ADVANCE,
         [](SettingsDialog& d) {
             // Two widgets are changed, so the setting may pass through another value first; the
             // expected 25 is what stands after both changes.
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
             // This limit is read from the web server's control, unlike the two limits above,
             // which act in the queue. The row needs no check box click because the limit is on by
             // default, at 10.
             return static_cast<int>(p.player->services().server().max_adds_per_minute());
         }},
    };
    // What the dialog shows: the number, or for a yes-or-no setting its check box.
    const auto shown = [](SettingsDialog& d, const SettingSpec& setting) {
        // The number box goes first because a setting may have both widgets. With only a check
        // box, checked counts as 1, the same as the table's value for yes.
        return d.number_box(setting) ? d.number_box(setting)->value()
                                     : static_cast<int>(d.on_box(setting)->isChecked());
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting->key);
        TempDir dir;
        const fs::path file = dir.path() / Settings::FILE_NAME;
        // "later" is a member the program does not know. Saving one setting must carry it and the
        // folders over, so the file cannot be rebuilt from the known settings alone.
        write_file_atomically(file, R"({"folders": ["/songs"], "later": true})");
        {
            // The inner block ends this program before the next one opens the same folder, so the
            // restarted one can learn the value only from the file.
            Program program(dir.path());
            SettingsDialog* dialog = open_settings(program);
            ASSERT_NE(dialog, nullptr);
            c.change(*dialog);
            // No events are processed between the change and this check, so the setting must take
            // effect within the widget's own change signal.
            EXPECT_EQ(c.applied(program), c.value) << "at once";
            EXPECT_EQ(program.player->services().settings().value(*c.setting), c.value);
            // The file is compared as text, so this pins the member's name and also the form with
            // one space after the colon.
            EXPECT_THAT(read_whole_file(file), HasSubstr(c.saved));
            EXPECT_THAT(read_whole_file(file), HasSubstr("\"later\": true")) << "kept";
            EXPECT_EQ(program.player->services().folders(), std::vector<std::string>{"/songs"});

            // Closed and opened again: the dialog shows what was set.
            QPointer<SettingsDialog> closed(dialog);
            // The old dialog has to be gone before the menu is used again. While it exists the
            // menu brings back the same one, and the check would only read the widgets that were
            // just set.
            dialog->close();
            ASSERT_TRUE(wait_for([&] { return closed.isNull(); }));
            dialog = open_settings(program);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(shown(*dialog, *c.setting), c.value);
        }
        // The next start reads it back, applies it and shows it.
        Program restarted(dir.path());
        // Checked before any dialog is opened: starting the program must apply the saved value
        // without help from the dialog.
        EXPECT_EQ(c.applied(restarted), c.value);
        SettingsDialog* dialog = open_settings(restarted);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(shown(*dialog, *c.setting), c.value);
        // The lyrics delay has no check box, so this is skipped for it. In the other rows the
        // value is not zero, which means the box must be checked.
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
        // `members` brings its own leading comma, so an empty one still leaves valid JSON. The
        // last case gives {"folders": ["/songs"], "maxAddsPerMinute": 3}.
        const std::string text = R"({"folders": ["/songs"])" + members + "}";
        write_file_atomically(file, text);
        Program program(dir.path());
        EXPECT_EQ(program.player->services().server().max_adds_per_minute(), limit);
        SettingsDialog* dialog = open_settings(program);
        ASSERT_NE(dialog, nullptr);
        // Zero has no number of its own to show; it appears as the unchecked box, while 10 and 3
        // appear as checked.
        EXPECT_EQ(dialog->on_box(Settings::MAX_ADDS_PER_MINUTE)->isChecked(), limit != 0);
        // Filling the widgets with the loaded values can raise the same change signals as an
        // operator's edit, so the whole text is compared to show that none of them led to a save.
        EXPECT_EQ(read_whole_file(file), text) << "nothing written by opening";
    }
}

TEST(SettingsDialog, ClosingTheProgramClosesIt) {
    TempDir dir;
    auto program = std::make_unique<Program>(dir.path());
    QPointer<SettingsDialog> dialog(open_settings(*program));
    ASSERT_TRUE(dialog);
    // Only the player ends here; the main window lives on, so its destruction cannot be what
    // removes the dialog. The next check does not wait, so the dialog must be deleted before
    // `reset` returns.
    program->player.reset();
    EXPECT_TRUE(dialog.isNull()) << "its changes would reach a player that is gone";
}

namespace {

// The separator is a hyphen with spaces around it, so the name has three parts: "SC8125-05", whose
// own hyphen does not split it, "Queen" and "Bohemian Rhapsody".
constexpr const char* QUEEN_FILE = "SC8125-05 - Queen - Bohemian Rhapsody.zip";

/// Chooses `choice` in a folder's list of name patterns, as the operator does.
void choose(SettingsDialog& dialog, const std::string& folder, std::string_view choice) {
    // A failing ASSERT returns from this helper only, not from the test that called it, and it
    // needs the helper to return void.
    QComboBox* box = dialog.name_choice(folder);
    ASSERT_NE(box, nullptr) << folder;
    // The view's length is passed along because a string_view need not end in a zero byte.
    // `findText` gives -1 when no entry matches, which the next check catches.
    const int index = box->findText(QString::fromUtf8(choice.data(), choice.size()));
    ASSERT_GE(index, 0) << choice;
    // Qt signals a changed index only if it differs from the current one, so choosing the entry
    // that is already selected has no effect.
    box->setCurrentIndex(index);
}

}  // namespace

// The "Track names:" block built by itself over a scanned library: one row per folder,
// an example read from the folder's first file as the chosen pattern reads it, and on OK
// the changed patterns handed on, a refused one not.
TEST(SettingsDialog, TrackNamesShowAnExampleAndHandOnChangedPatternsOnOk) {
    TempDir dir;
    // "queen" has the file; "que" (a prefix of it) has none of its own.
    const std::string queen = (dir.path() / "queen").string();
    const std::string que = (dir.path() / "que").string();
    touch(dir.path() / "queen" / QUEEN_FILE);
    fs::create_directories(que);
    KaraokeLibrary library(dir.path());
    // Only `queen` is scanned. Matching tracks to folders by comparing the start of the path as
    // plain text would also give this file to `que`, whose row must stay without an example.
    library.scan_folders({queen});
    Settings settings(dir.path() / Settings::FILE_NAME);
    settings.set_name_pattern(queen, *NamePattern::from_text("{any} - {artist} - {title}"));

    // The callbacks below write to these two through references, so they are declared before the
    // dialogs and outlive them.
    int tag_reads = 0;
    std::vector<std::string> changed;
    const auto open = [&] {
        return std::make_unique<SettingsDialog>(
            settings, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            TrackNamesUses{.folders = {que, queen},
                           .library = &library,
                           .read_tags =
                               [&](const std::string& full_path) {
                                   // Counts the reads and checks that the path is the folder
                                   // joined with the file name. The third name returned is empty,
                                   // so the disc shown for media tags must come from the file
                                   // name.
                                   ++tag_reads;
                                   EXPECT_EQ(full_path, queen + "/" + QUEEN_FILE);
                                   return TrackNames{"Tag Artist", "Tag Title", ""};
                               },
                           .changed =
                               [&](const std::string& folder, const NamePattern& pattern) {
                                   // A pattern's text is the choice's name for a listed pattern
                                   // and the braces form for a custom one, so an entry reads like
                                   // "/tmp/x/que Title - Artist".
                                   changed.push_back(folder + " " + pattern.text());
                               }});
    };
    auto dialog = open();
    EXPECT_THAT(texts_under(dialog.get()), ::testing::Contains("Track names:"));
    ASSERT_NE(dialog->name_choice(queen), nullptr);
    EXPECT_EQ(dialog->name_choice(queen)->accessibleName(),
              QString::fromStdString("Track names of " + queen));
    EXPECT_EQ(dialog->custom_pattern(queen)->accessibleName(),
              QString::fromStdString("Custom pattern of " + queen));
    EXPECT_EQ(dialog->name_choice(queen)->count(), static_cast<int>(NamePattern::CHOICES.size()));
    EXPECT_EQ(dialog->name_choice(que)->currentText(), "Automatic") << "not in the settings";
    EXPECT_EQ(dialog->name_example(que)->text(), "Example: no tracks in this folder yet");
    EXPECT_EQ(dialog->name_choice("/elsewhere"), nullptr);

    // A pattern of the operator's own shows as "Custom…" with its text.
    EXPECT_EQ(dialog->name_choice(queen)->currentText(), "Custom\u2026");
    // `isHidden` is used because the dialog has not been shown yet: until then `isVisible` is
    // false for every widget in it, while `isHidden` tells whether this field was hidden on its
    // own.
    EXPECT_FALSE(dialog->custom_pattern(queen)->isHidden());
    EXPECT_EQ(dialog->custom_pattern(queen)->text(), "{any} - {artist} - {title}");
    EXPECT_EQ(dialog->pattern_refusal(queen)->text(), "");
    const QString file = QString("Example: ") + QUEEN_FILE + " \u2192 ";
    EXPECT_EQ(dialog->name_example(queen)->text(),
              file + "Artist: Queen \u00b7 Title: Bohemian Rhapsody");
    EXPECT_EQ(dialog->name_example(queen)->accessibleName(), dialog->name_example(queen)->text());

    // An empty `example` means that only the file name part is checked. Media tags come twice with
    // Automatic in between, so the second choice is a real change; the tags must then come from
    // the first reading, which keeps `tag_reads` at 1.
    const struct Case {
        std::string_view choice;
        QString example;
    } cases[] = {
        {"Disc - Artist - Title",
         file + "Artist: Queen \u00b7 Title: Bohemian Rhapsody \u00b7 Disc: SC8125-05"},
        {NamePattern::MEDIA_TAGS,
         file + "Artist: Tag Artist \u00b7 Title: Tag Title \u00b7 Disc: SC8125-05"},
        {NamePattern::AUTOMATIC, QString()},  // whatever Automatic reads, not checked here
        {NamePattern::MEDIA_TAGS,
         file + "Artist: Tag Artist \u00b7 Title: Tag Title \u00b7 Disc: SC8125-05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.choice));
        choose(*dialog, queen, c.choice);
        EXPECT_TRUE(dialog->custom_pattern(queen)->isHidden()) << "only for Custom…";
        EXPECT_TRUE(dialog->name_example(queen)->text().startsWith(file));
        if (!c.example.isEmpty()) {
            EXPECT_EQ(dialog->name_example(queen)->text().toStdString(), c.example.toStdString());
        }
    }
    EXPECT_EQ(tag_reads, 1) << "the example's tags are read once";

    // A custom pattern without {title} is refused beside its field and not applied.
    choose(*dialog, queen, NamePattern::CUSTOM);
    // The text has {artist} but no {title}, so it is refused. The row keeps it as unapplied input,
    // and OK later skips this folder although its choice was changed.
    dialog->custom_pattern(queen)->setText("{artist} only");
    EXPECT_FALSE(dialog->custom_pattern(queen)->isHidden());
    EXPECT_EQ(dialog->pattern_refusal(queen)->text(), "A pattern needs {title}.");
    EXPECT_EQ(dialog->custom_pattern(queen)->accessibleDescription(), "A pattern needs {title}.");
    EXPECT_THAT(dialog->name_example(queen)->text().toStdString(),
                ::testing::StartsWith("Not applied"));
    // A valid change in the other folder, so that OK has one pattern to hand on and one to leave
    // out.
    choose(*dialog, que, "Title - Artist");
    // Enter in a field is not OK.
    dialog->show();
    // Return in a line edit normally travels on to the dialog, which would press its default
    // button. Here it must not, or a half-typed pattern would be accepted; the dialog is shown
    // first so that `isVisible` means something.
    QTest::keyClick(dialog->custom_pattern(queen), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(changed.empty()) << "nothing before OK";
    dialog->accept();
    EXPECT_EQ(changed, std::vector<std::string>{que + " Title - Artist"});

    // Closed without OK: nothing handed on.
    changed.clear();
    dialog = open();
    // Differs both from Automatic and from the pattern chosen before, so there is a real change
    // that `reject` has to drop.
    choose(*dialog, que, "Artist - Title");
    dialog->reject();
    EXPECT_TRUE(changed.empty());
}

// Through the program: a full scan reads each folder's names by its pattern; OK on a
// changed pattern saves it and reads that folder's names again, which the queue then shows.
TEST(SettingsDialog, AChangedPatternIsSavedAndTheFoldersNamesAreReadAgain) {
    TempDir dir;
    const std::string music = (dir.path() / "music").string();
    touch(dir.path() / "music" / "Queen - Bohemian Rhapsody.zip");
    const fs::path file = dir.path() / Settings::FILE_NAME;
    // The inner braces make an object with the folder's path as key: {"<music>": "Title -
    // Artist"}. The list of folders is built with `array` so that it is certain to be an array.
    write_file_atomically(file, nlohmann::json{{"folders", nlohmann::json::array({music})},
                                               {"namePatterns", {{music, "Title - Artist"}}}}
                                    .dump());
    Program program(dir.path());
    program.scan();
    ASSERT_EQ(program.library.size(), 1u);
    // The pattern is the reverse of how the file is named, so "Queen" becomes the title. Names
    // read in any other order would show up here.
    EXPECT_EQ(program.library.tracks()[0]->title(), "Queen") << "read by the folder's pattern";
    EXPECT_EQ(program.library.tracks()[0]->artist(), "Bohemian Rhapsody");

    SettingsDialog* dialog = open_settings(program);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->name_choice(music)->currentText(), "Title - Artist");
    EXPECT_EQ(dialog->name_example(music)->text(),
              "Example: Queen - Bohemian Rhapsody.zip \u2192 Artist: Bohemian Rhapsody \u00b7 "
              "Title: Queen");
    choose(*dialog, music, "Artist - Title");
    // Earlier steps may have left boxes of their own, so the count is taken now and compared after
    // the reading.
    const std::size_t boxes = program.dialogs.boxes.size();
    find_button(dialog, "OK")->click();
    // The extra parentheses keep the macro from taking the commas inside the braces as separators
    // between its arguments.
    EXPECT_EQ(nlohmann::json::parse(read_whole_file(file))["namePatterns"],
              (nlohmann::json{{music, "Artist - Title"}}));
    // The reading shares the folders panel's scanning state. The library is looked at only after
    // that has cleared, since the names may still be the old ones before.
    EXPECT_TRUE(wait_for([&] { return !program.player->content().folders_panel().scanning(); }));
    ASSERT_EQ(program.library.size(), 1u);
    EXPECT_EQ(program.library.tracks()[0]->title(), "Bohemian Rhapsody");
    EXPECT_EQ(program.library.tracks()[0]->artist(), "Queen");
    EXPECT_EQ(program.dialogs.boxes.size(), boxes) << "no box for a reading that went well";

    // The track is fetched from the library again after the reading, so the queue gets the new
    // names. Its row is then number, title, artist and singer.
    program.queue.add(program.library.tracks()[0], "Ann");
    program.button("Refresh")->click();
    const QListWidget* queue = program.player->content().queue_panel().queue_listbox();
    ASSERT_EQ(queue->count(), 1);
    EXPECT_EQ(queue->item(0)->text(), "1. Bohemian Rhapsody \u2013 Queen - Ann");
}

// A reading of names that cannot write the library file fails as a scan does.
TEST(SettingsDialog, ANameReadingThatFailsIsReportedAsAScanError) {
    TempDir dir;
    const std::string music = (dir.path() / "music").string();
    touch(dir.path() / "music" / "Queen - Bohemian Rhapsody.zip");
    write_file_atomically(dir.path() / Settings::FILE_NAME,
                          nlohmann::json{{"folders", nlohmann::json::array({music})}}.dump());
    Program program(dir.path());
    program.scan();
    // A copy, not a reference, so that it still holds the old name if the track were changed or
    // replaced by the failed reading.
    const std::string before = program.library.tracks()[0]->artist();
    // The library file's place is taken by a folder: it cannot be replaced.
    fs::remove(program.library.json_file());
    // The folder inside makes it non-empty, so neither renaming a file over it nor a plain remove
    // can clear the place.
    fs::create_directories(program.library.json_file() / "blocker");
    SettingsDialog* dialog = open_settings(program);
    ASSERT_NE(dialog, nullptr);
    choose(*dialog, music, "Artist - Title");
    dialog->accept();
    EXPECT_TRUE(wait_for([&] { return !program.player->content().folders_panel().scanning(); }));
    ASSERT_FALSE(program.dialogs.boxes.empty());
    // The last box is the one examined, because the first scan may have added boxes before it. A
    // failed reading thus uses the scan's own title and message.
    EXPECT_EQ(program.dialogs.boxes.back().title, "Scan Error");
    EXPECT_TRUE(program.dialogs.boxes.back().text.startsWith("Error scanning library: "));
    EXPECT_EQ(program.library.tracks()[0]->artist(), before) << "the names stay as they were";
}
