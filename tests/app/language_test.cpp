// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' languages: the "Language" setting and its row in the Settings dialog,
// UiLanguage's choice and translators, and the pseudo-language over the main window and
// the Settings dialog (every text translated, set again at once, and not cut off).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTranslator>
#include <nlohmann/json.hpp>

#include "app/settings.h"
#include "app/settings_dialog.h"
#include "app/ui_language.h"
#include "library/file_io.h"
#include "pseudo_translator.h"
#include "test_support.h"
#include "text_fit.h"

namespace fs = std::filesystem;

namespace {

/// The tests' own few translations (tests/app/i18n): German and French for the dialog's
/// title, the row and "Automatic"; Swedish for the standard button "Cancel". No Qt ones.
UiLanguage::Places test_translations() {
    // Both places name the tests' own directory, so a text expected below, such as "Paramètres",
    // depends on the files there and not on what the program or Qt brings along.
    return {.ours = TEST_I18N_DIR, .qt = TEST_I18N_DIR};
}

/// The program with the windows' language following its setting, the system speaking
/// `system` (best first).
struct SpeakingProgram {
    // The list is captured by value, so the system gives the same answer however often the
    // language asks for it. seams() is already called while `program` is being initialised, which
    // works because `language` is complete by then.
    SpeakingProgram(const fs::path& dir, QStringList system)
        : dir(dir),
          language(test_translations(), [system] { return system; }),
          program(dir, false, seams()) {}

    // The callback keeps `this`, so a SpeakingProgram has to stay at one address for as long as
    // its program lives. Through it, a setting the player hands over reaches the test's own
    // UiLanguage, whose tag() the tests then read.
    KaraokePlayer::Seams seams() {
        KaraokePlayer::Seams seams;
        seams.language = [this](const std::string& setting) { language.apply(setting); };
        return seams;
    }
    SettingsDialog* open_settings() {
        program.player->content().open_settings();
        return program.player->content().settings_dialog();
    }
    // Parsed afresh from the disk at each call, so a check sees what was really saved and not what
    // the program holds in memory.
    nlohmann::json settings_file() const {
        return nlohmann::json::parse(read_whole_file(dir / Settings::FILE_NAME));
    }

    fs::path dir;
    UiLanguage language;  // before the program, which applies the setting as it starts
    // Members are destroyed in reverse order, so the program goes before the language its callback
    // refers to.
    Program program;
};

/// Lets the windows take up a change of language: Qt posts LanguageChange to every window,
/// which hands it to its widgets, at the event loop's next turn.
void let_windows_retranslate() {
    // A null receiver stands for all objects, and the event type limits the delivery: other posted
    // events stay in the queue, so nothing else moves on between a change and its check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

/// Chooses the item whose data is `tag` in the Language list, as a click would, and lets
/// the windows take the language up.
void choose_language(SettingsDialog& dialog, const QString& tag) {
    QComboBox* box = dialog.language_box();
    const int index = box->findData(tag);
    // A fatal failure in a helper returns from the helper alone; the calling test goes on and
    // fails at its next check.
    ASSERT_GE(index, 0) << tag.toStdString();
    box->setCurrentIndex(index);
    // Qt emits activated() only when a person picks an item; setCurrentIndex() by itself does not,
    // so the signal is sent by hand.
    emit box->activated(index);
    let_windows_retranslate();
}

/// The texts a person reads in `root`'s widgets: labels, buttons, check boxes, list
/// items and window titles.
QStringList shown_texts(QWidget* root) {
    // Labels come first, then buttons (check boxes are among them), then list items. The same
    // unchanged widgets give the same order, which lets a test compare two whole lists.
    QStringList texts{root->windowTitle()};
    for (auto* label : root->findChildren<QLabel*>()) texts << label->text();
    for (auto* button : root->findChildren<QAbstractButton*>()) texts << button->text();
    for (auto* box : root->findChildren<QComboBox*>()) {
        for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    }
    // QString() equals an empty text too, so widgets that show nothing leave no entry.
    texts.removeAll(QString());
    return texts;
}

/// The pseudo-language, installed in the application for as long as it lives.
struct InPseudoLanguage {
    // Qt asks the translator installed last first, so this one wins over those already there.
    InPseudoLanguage() {
        QCoreApplication::installTranslator(&translator);
        let_windows_retranslate();
    }
    // The translator is taken out while it still exists, and the windows are then made to fetch
    // their texts again; without the second step they would keep the pseudo texts.
    ~InPseudoLanguage() {
        QCoreApplication::removeTranslator(&translator);
        let_windows_retranslate();
    }
    PseudoTranslator translator;
};

// Has to run before the program is made, as the language setting is applied while it starts.
void write_settings(const fs::path& dir, const std::string& text) {
    write_file_atomically(dir / Settings::FILE_NAME, text);
}

}  // namespace

TEST(Language, TheRowAppliesAChosenLanguageToTheOpenDialogAtOnceAndSavesIt) {
    TempDir dir;
    SpeakingProgram speaking(dir.path(), {"fr-CA", "en-US"});
    EXPECT_EQ(speaking.language.tag(), "fr") << "Automatic: the system's first language";
    SettingsDialog* dialog = speaking.open_settings();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Paramètres");
    EXPECT_TRUE(shown_texts(dialog).contains("Langue"));
    QComboBox* box = dialog->language_box();
    ASSERT_NE(box, nullptr);
    // "Automatic" first, then each language by its own name.
    ASSERT_EQ(box->count(), static_cast<int>(UiLanguage::LANGUAGES.size()) + 1);
    // Row 0 is "Automatic", which moves the languages down by one: with 20 languages the last row
    // is 20. A language put in ahead of these rows shifts the numbers checked here.
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_EQ(box->itemText(0), "Automatique");
    EXPECT_EQ(box->itemText(1), "Deutsch");
    EXPECT_EQ(box->itemText(6), "Português (Brasil)");
    EXPECT_EQ(box->itemText(20), "العربية");

    choose_language(*dialog, "de");
    EXPECT_EQ(speaking.language.tag(), "de");
    EXPECT_EQ(dialog->windowTitle(), "Einstellungen") << "the open dialog, at once";
    EXPECT_TRUE(shown_texts(dialog).contains("Sprache"));
    EXPECT_EQ(box->itemText(0), "Automatisch");
    EXPECT_EQ(box->currentText(), "Deutsch");
    EXPECT_EQ(speaking.settings_file().value("language", ""), "de");

    choose_language(*dialog, "");
    EXPECT_EQ(speaking.language.tag(), "fr") << "Automatic follows the system again";
    EXPECT_EQ(dialog->windowTitle(), "Paramètres");
    // The fallback "?" differs from the expected empty text, so a missing key fails: going back to
    // Automatic has to write the empty tag out.
    EXPECT_EQ(speaking.settings_file().value("language", "?"), "");

    choose_language(*dialog, "en");
    EXPECT_EQ(dialog->windowTitle(), "Settings");
    EXPECT_TRUE(shown_texts(dialog).contains("Language"));

    // Reopened, the dialog shows the language chosen.
    dialog->close();
    dialog = speaking.open_settings();
    ASSERT_NE(dialog, nullptr);
    // `box` belongs to the dialog as it was before the close, so the list is asked for again here.
    EXPECT_EQ(dialog->language_box()->currentData().toString(), "en");
}

TEST(Language, ATagNotKnownReadsAsAutomaticAndStaysInTheFile) {
    TempDir dir;
    write_settings(dir.path(), R"({"folders": [], "language": "tlh", "lyricsDelayMs": 0})");
    SpeakingProgram speaking(dir.path(), {"de-AT"});
    EXPECT_EQ(speaking.language.tag(), "de");
    SettingsDialog* dialog = speaking.open_settings();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->language_box()->currentIndex(), 0);
    EXPECT_EQ(dialog->language_box()->currentText(), "Automatisch");

    // Saved with another change: the tag stays as it was.
    dialog->number_box(Settings::LYRICS_DELAY)->setValue(120);
    const nlohmann::json saved = speaking.settings_file();
    EXPECT_EQ(saved.value("lyricsDelayMs", 0), 120);
    // The row shows "Automatic" at index 0, yet saving must not write Automatic's empty tag over
    // the unknown one.
    EXPECT_EQ(saved.value("language", ""), "tlh");
}

TEST(Language, AFileWithoutTheSettingSpeaksTheSystemsLanguageAndSavesNoKey) {
    TempDir dir;
    write_settings(dir.path(), R"({"folders": [], "lyricsDelayMs": 0})");
    SpeakingProgram speaking(dir.path(), {"nb-NO", "sv-SE"});
    EXPECT_EQ(speaking.language.tag(), "sv") << "the first of the system's that we speak";
    // The value has to differ from the file's 0: a spin box reports no change for an equal value,
    // nothing would be saved, and the check below would pass on the untouched file.
    speaking.open_settings()->number_box(Settings::LYRICS_DELAY)->setValue(40);
    // Asks for the key itself, since value() with a fallback could not tell a missing key from an
    // empty tag.
    EXPECT_FALSE(speaking.settings_file().contains("language"));
}

TEST(UiLanguage, AutomaticTakesTheFirstOfTheSystemsLanguagesItSpeaks) {
    // Order decides: {"nb-NO", "da", "fr-BE"} passes over two languages without a translation and
    // gives "fr", while {"en-GB", "de-DE"} stops at English. A region may fall back on another, as
    // pt-PT does on pt_BR; for Chinese the script or region picks between zh_CN and zh_TW. With no
    // match, or an empty list, the answer is "en".
    const struct {
        QStringList system;
        const char* tag;
    } cases[] = {
        {{"de-DE", "de"}, "de"},
        {{"en-GB", "de-DE"}, "en"},
        {{"nb-NO", "da", "fr-BE"}, "fr"},
        {{"pt-PT"}, "pt_BR"},
        {{"pt-BR"}, "pt_BR"},
        {{"zh-Hans-CN", "zh-CN"}, "zh_CN"},
        {{"zh-Hant-TW"}, "zh_TW"},
        {{"zh-HK"}, "zh_TW"},
        {{"zh-Hant-HK"}, "zh_TW"},
        {{"zh-SG"}, "zh_CN"},
        {{"zh"}, "zh_CN"},
        {{"fil-PH"}, "fil"},
        {{"tl"}, "fil"},
        {{"ar-EG"}, "ar"},
        {{"ja_JP"}, "ja"},
        {{"id-ID"}, "id"},
        {{"vi"}, "vi"},
        {{"uk-UA"}, "uk"},
        {{"C"}, "en"},
        {{"xx-YY", "fi-FI"}, "en"},
        {{}, "en"},
    };
    for (const auto& [system, tag] : cases) {
        EXPECT_EQ(UiLanguage::best_match(system), tag) << system.join(",").toStdString();
    }
}

TEST(UiLanguage, EveryLanguageHasItsTranslationBuiltIn) {
    for (const UiLanguage::Language& language : UiLanguage::LANGUAGES) {
        const QString file = QString(":/i18n/lyrentis_%1.qm").arg(language.tag);
        QTranslator translator;
        // exists() is asked first because load() tries shorter names when a file is missing: for
        // "lyrentis_zh_TW.qm" it would also accept a "lyrentis_zh", and the gap would go
        // unnoticed.
        EXPECT_TRUE(QFile::exists(file) && translator.load(file)) << file.toStdString();
        EXPECT_TRUE(UiLanguage::known(language.tag));
    }
    // known() wants the exact tag: "pt" is refused although best_match() turns pt-PT into "pt_BR".
    // The empty tag means Automatic and is no language.
    EXPECT_FALSE(UiLanguage::known("pt"));
    EXPECT_FALSE(UiLanguage::known(""));
}

TEST(UiLanguage, ArabicLaysTheWindowsOutRightToLeftAndBack) {
    {
        UiLanguage language;
        language.apply("ar");
        let_windows_retranslate();
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        // Sets no direction of its own, so it follows the application's, both when made and when
        // that changes later.
        QWidget window;
        EXPECT_TRUE(window.isRightToLeft());
        language.apply("de");
        let_windows_retranslate();
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        EXPECT_FALSE(window.isRightToLeft()) << "the open window turns back at once";
        // Arabic is put back so that the end of this block has something to undo; after German the
        // direction would be left to right anyway.
        language.apply("ar");
        let_windows_retranslate();
    }
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight) << "gone with its language";
}

TEST(UiLanguage, StandardButtonsSpeakTheLanguageFromQtOrFromOurOwnTexts) {
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton* cancel = buttons.button(QDialogButtonBox::Cancel);
    UiLanguage language(UiLanguage::Places{.ours = TEST_I18N_DIR, .qt = {}},
                        [] { return QStringList{"en"}; });
    language.apply("de");
    let_windows_retranslate();
    EXPECT_EQ(cancel->text(), "Abbrechen") << "Qt's own German";
    language.apply("sv");
    let_windows_retranslate();
    EXPECT_EQ(cancel->text(), "Avbryt") << "Qt has no Swedish: ours";
    // The empty setting asks the system list given above, which is English, so the button returns
    // to its source text.
    language.apply("");
    let_windows_retranslate();
    EXPECT_EQ(cancel->text(), "Cancel");
}

TEST(UiLanguage, TakesItsTranslatorsOutWhenItGoes) {
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    {
        UiLanguage language;
        language.apply("fr");
        let_windows_retranslate();
        EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), "Annuler");
    }
    // The button keeps "Annuler" until the change posted by the language's end is delivered.
    let_windows_retranslate();
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), "Cancel");
}

// In the pseudo-language every text of the Settings dialog changes at once, and back.
TEST(PseudoLanguage, EveryTextOfTheSettingsDialogIsTranslatedAndSetAgainAtOnce) {
    TempDir dir, music;
    const std::string folder = music.path().string();
    write_settings(dir.path(), nlohmann::json{{"folders", {folder}}}.dump());
    Program program(dir.path());
    program.player->content().open_settings();
    SettingsDialog* dialog = program.player->content().settings_dialog();
    ASSERT_NE(dialog, nullptr);
    QComboBox* choice = dialog->name_choice(folder);
    ASSERT_NE(choice, nullptr);
    choice->setCurrentIndex(choice->count() - 1);  // Custom…, refused
    // A field the pattern does not know brings up the refusal, so a message with a value filled in
    // is among the texts to be translated again.
    dialog->custom_pattern(folder)->setText("{x}");
    const QStringList english = shown_texts(dialog);
    EXPECT_TRUE(english.contains("Language"));
    EXPECT_FALSE(dialog->pattern_refusal(folder)->text().isEmpty());

    // Not translated: the folder, the languages' own names, the screens' names.
    QStringList untranslated{QString::fromStdString(music.path().string())};
    for (const auto& language : UiLanguage::LANGUAGES)
        untranslated << QString::fromUtf8(language.own_name);
    // Row 0 is not excused, so it must be translated like the dialog's other texts.
    for (int i = 1; i < dialog->screen_box()->count(); ++i)
        untranslated << dialog->screen_box()->itemText(i);

    auto pseudo = std::make_unique<InPseudoLanguage>();
    QStringList left_in_english;
    for (const QString& text : shown_texts(dialog)) {
        // Pseudo texts begin with "[". A text without it was either never sent through a
        // translator or not set again after the change.
        if (!text.startsWith('[') && !untranslated.contains(text)) left_in_english << text;
    }
    EXPECT_TRUE(left_in_english.isEmpty()) << left_in_english.join('\n').toStdString();
    // The translator sees the text with its %1, and "x" goes in afterwards, so the field's name
    // stays as typed.
    EXPECT_EQ(dialog->pattern_refusal(folder)->text(),
              PseudoTranslator::pseudo("The pattern has an unknown field {%1}; use {artist}, "
                                       "{title}, {disc} and {any}.")
                  .arg("x"));
    EXPECT_EQ(dialog->pin_message()->text(),
              PseudoTranslator::pseudo(SettingsDialog::PIN_OFF_TEXT));

    pseudo.reset();
    EXPECT_EQ(shown_texts(dialog), english) << "English again, word for word";
}

// A window in the pseudo-language, about 40 % longer, still shows every text whole.
TEST(PseudoLanguage, TheMainWindowAndTheSettingsDialogShowEveryTextWhole) {
    TempDir dir, music;
    write_settings(
        dir.path(),
        nlohmann::json{{"folders", {music.path().string()}}, {"breakMusicFolder", ""}}.dump());
    Program program(dir.path());
    // Installed before the dialog exists, so the dialog is built in the pseudo-language, while the
    // main window, made earlier, is translated anew.
    const InPseudoLanguage pseudo;
    program.master.resize(1024, 768);
    program.master.show();
    program.player->content().open_settings();
    SettingsDialog* dialog = program.player->content().settings_dialog();
    ASSERT_NE(dialog, nullptr);
    dialog->adjustSize();
    // Lets pending layout work finish, so the widgets are measured at their final sizes.
    QCoreApplication::processEvents();
    const QStringList misfits = cut_off_texts(&program.master) + cut_off_texts(dialog);
    EXPECT_TRUE(misfits.isEmpty()) << misfits.join('\n').toStdString();
}

// The fit check itself: each kind of widget, given less room than its text needs.
TEST(TextFit, FindsEachKindOfTextCutOff) {
    const QString text = "A text far longer than the room it has";
    QWidget window;
    auto* label = new QLabel(text, &window);
    auto* rich = new QLabel("<b>" + text + "</b>", &window);
    auto* wrapped = new QLabel(text, &window);
    wrapped->setWordWrap(true);
    auto* button = new QPushButton(text, &window);
    auto* check = new QCheckBox(text, &window);
    auto* group = new QGroupBox(text, &window);
    auto* box = new QComboBox(&window);
    // "Short" is the current item, so the long text is found only if the check looks at the whole
    // list.
    box->addItems({"Short", text});
    auto* tabs = new QTabBar(&window);
    tabs->addTab(text);
    // Set outright because the default comes from the style; a tab bar that does not elide may
    // keep its tabs wide and scroll instead.
    tabs->setElideMode(Qt::ElideRight);
    auto* fits = new QLabel("Fits", &window);
    window.show();
    for (QWidget* narrow :
         std::vector<QWidget*>{label, rich, wrapped, button, check, group, box, tabs}) {
        // The window has no layout, so these sizes stay as set; that the widgets lie on top of one
        // another does not matter.
        narrow->setGeometry(0, 0, 90, 40);
    }
    fits->setGeometry(0, 50, 200, 30);
    QCoreApplication::processEvents();
    const QStringList misfits = cut_off_texts(&window);
    // Eight widgets are narrowed but seven reports expected: the wrapped label is not to be one.
    // It also stays at 90 by 40 below, where no misfit may remain.
    EXPECT_EQ(misfits.size(), 7) << misfits.join('\n').toStdString();
    for (const char* kind : {"label: A text", "label: <b>A text", "button: A text",
                             "group box: A text", "list item: A text", "tab: A text"}) {
        // The six beginnings do not single out the check box; the count of seven above covers it.
        EXPECT_THAT(misfits.join('\n').toStdString(), ::testing::HasSubstr(kind));
    }
    EXPECT_FALSE(misfits.join('\n').contains("Short")) << "an item that fits";
    EXPECT_FALSE(misfits.join('\n').contains("Fits"));

    // Given the room, none.
    for (QWidget* roomy : std::vector<QWidget*>{label, rich, button, check, group, box, tabs}) {
        roomy->setGeometry(0, 0, 600, 40);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(cut_off_texts(&window).isEmpty())
        << cut_off_texts(&window).join('\n').toStdString();
}
