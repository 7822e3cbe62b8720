// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in another language: a translator installed while the window is open
// changes every text it shows at once (the queue's rows and the server's status from their
// state), and removing it brings back the English texts exactly. The pseudo-language shows
// a text that skipped translation: it stays plain.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <map>

#include "app/add_singer_dialog.h"
#include "app/karaoke_player.h"
#include "app/queue_panel.h"
#include "app/server_panel.h"
#include "app/shown_texts.h"
#include "app/track_key_dialog.h"
#include "audio/audio_output.h"
#include "library/karaoke_library.h"
#include "night/karaoke_queue.h"
#include "night/start_key.h"
#include "pseudo_translator.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

/// The pseudo-language for the life of the object; sends LanguageChange both ways and lets
/// the widgets take it (QApplication passes it on through posted events).
struct InPseudoLanguage {
    InPseudoLanguage() {
        QCoreApplication::installTranslator(&translator);
        QCoreApplication::sendPostedEvents();
    }
    ~InPseudoLanguage() { end(); }
    void end() {
        if (!installed) return;
        installed = false;
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents();
    }
    PseudoTranslator translator;
    bool installed = true;
};

QString pseudo(const char* english) {
    return PseudoTranslator::pseudo(QString::fromUtf8(english));
}

/// Every text a widget under `root` shows or tells screen readers, by where it is (class,
/// index among the widgets, which text), in a stable order. Texts that are the operator's
/// data (addresses, folders, names in the queue's rows) are the caller's to leave out.
std::map<std::string, QString> texts_under(const QWidget* root) {
    std::map<std::string, QString> texts;
    const auto widgets = root->findChildren<QWidget*>();
    for (int i = 0; i < widgets.size(); ++i) {
        const QWidget* widget = widgets[i];
        const std::string at =
            std::string(widget->metaObject()->className()) + "#" + std::to_string(i);
        const auto keep = [&](const std::string& which, const QString& text) {
            if (!text.isEmpty()) texts[at + " " + which] = text;
        };
        keep("accessible", widget->accessibleName());
        if (const auto* label = qobject_cast<const QLabel*>(widget)) keep("text", label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            keep("text", button->text());
        if (const auto* box = qobject_cast<const QGroupBox*>(widget)) keep("title", box->title());
        if (const auto* field = qobject_cast<const QLineEdit*>(widget))
            keep("placeholder", field->placeholderText());
        if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            for (int row = 0; row < combo->count(); ++row)
                keep("row " + std::to_string(row), combo->itemText(row));
        }
    }
    if (const auto* window = qobject_cast<const QMainWindow*>(root)) {
        const auto menus = window->menuBar()->actions();
        for (int m = 0; m < menus.size(); ++m) {
            const auto items = menus[m]->menu()->actions();
            for (int i = 0; i < items.size(); ++i) {
                texts["menu " + std::to_string(m) + " item " + std::to_string(i)] =
                    items[i]->text();
            }
        }
    }
    return texts;
}

struct Window : Program {
    explicit Window(const fs::path& app_dir) : Program(app_dir) {}
    QueuePanel& queue_block() { return player->content().queue_panel(); }
    ServerPanel& server() { return player->content().server_panel(); }
    QStringList rows() const {
        QStringList texts;
        const QListWidget* list = player->content().queue_panel().queue_listbox();
        for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
        return texts;
    }
};

TrackPtr track(const std::string& filename) {
    return std::make_shared<const Track>(filename, filename, "/.", "/m/" + filename, "mp3+g", 1);
}

}  // namespace

TEST(MainWindowLanguage, EveryTextChangesAtOnceAndComesBackExactly) {
    TempDir dir;
    Window w(dir.path());
    w.queue.add(track("Plain.mp3"), "Ann");
    w.queue.add(track("Raised.mp3"), "Bob", {}, 2);
    w.queue.add(track("Kept.mp3"), "Cy");
    w.queue.set_held_if_unchanged(2, w.queue.get_all()[2], true);
    w.player->content().refresh_queue();
    w.player->services().start_server(0);  // a free port; the status says "Running"
    ASSERT_TRUE(w.player->services().server().running());
    QCoreApplication::sendPostedEvents();
    w.queue_block().queue_listbox()->setCurrentRow(2);

    const auto english = texts_under(&w.master);
    const QStringList english_rows = w.rows();
    ASSERT_EQ(english_rows, (QStringList{"1. Plain.mp3 - Ann", "2. Raised.mp3 - Bob (Key +2)",
                                         "3. Kept.mp3 - Cy (held)"}));
    ASSERT_EQ(w.server().server_status()->text(), "Status: Running");
    ASSERT_EQ(w.queue_block().hold_button()->text(), "Release");

    InPseudoLanguage pseudo_language;
    const auto shown = texts_under(&w.master);
    ASSERT_EQ(shown.size(), english.size()) << "the same widgets show texts";
    // The addresses the server listens on are data, the same in every language.
    const QLabel* url = w.server().server_url();
    for (const auto& [where, text] : english) {
        if (text == url->text()) continue;
        EXPECT_NE(shown.at(where), text) << where << " stays in English";
    }
    // Texts made from state say it in the new language, with their values kept.
    EXPECT_EQ(w.server().server_status()->text(), pseudo("Status: Running"));
    EXPECT_EQ(w.server().server_btn()->text(), pseudo("Stop Server"));
    EXPECT_EQ(w.rows(), (QStringList{"1. Plain.mp3 - Ann",
                                     "2. Raised.mp3 - Bob (" + pseudo("Key %1").arg("+2") + ")",
                                     "3. Kept.mp3 - Cy (" + pseudo("held") + ")"}));
    EXPECT_EQ(w.queue_block().queue_listbox()->currentRow(), 2) << "the selection stays";
    EXPECT_EQ(w.queue_block().hold_button()->text(), pseudo("Release"));
    EXPECT_EQ(w.player->content().break_music_button()->text(), pseudo("Break Music"));
    EXPECT_EQ(w.player->content().player_frame()->title(),
              QString(pseudo("Player & Queue")).replace("&", "&&"));

    pseudo_language.end();
    EXPECT_EQ(texts_under(&w.master), english);
    EXPECT_EQ(w.rows(), english_rows);
    EXPECT_EQ(w.queue_block().queue_listbox()->currentRow(), 2);
    w.player->services().stop_server();
}

TEST(MainWindowLanguage, TextsSetLaterComeInTheLanguageThen) {
    // Once the translator is in, what the window shows next is in its language too: the
    // status after a stop, the hold button named for a new selection, a box's words.
    TempDir dir;
    Window w(dir.path());
    w.queue.add(track("Song.mp3"), "Ann");
    w.player->content().refresh_queue();
    InPseudoLanguage pseudo_language;

    w.player->services().start_server(0);
    QCoreApplication::sendPostedEvents();
    w.player->services().stop_server();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(w.server().server_status()->text(), pseudo("Status: Stopped"));
    EXPECT_EQ(w.server().server_btn()->text(), pseudo("Start Server"));

    w.queue_block().queue_listbox()->setCurrentRow(0);
    EXPECT_EQ(w.queue_block().hold_button()->text(), pseudo("Hold"));
    w.queue_block().hold_button()->click();
    EXPECT_EQ(w.queue_block().hold_button()->text(), pseudo("Release"));

    w.dialogs.answers = {false};
    w.queue_block().clear_queue();
    ASSERT_EQ(w.dialogs.boxes.size(), 1u);
    EXPECT_EQ(w.dialogs.boxes[0].title, pseudo("Clear Queue"));
}

TEST(MainWindowLanguage, DialogsSayTheirTextsAndNotesAgain) {
    // "Add for a Singer…" keeps a refusal it shows and says it again in the new language;
    // "Track Key…" names the original key in the language of the moment.
    AddSingerSources sources;
    sources.search = [](const std::string&, std::size_t) {
        return std::vector<TrackPtr>{track("Song.mp3")};
    };
    sources.add = [](const TrackPtr&, const std::string&) {
        song_request::Result result;
        result.outcome = song_request::Outcome::singer_limit;
        result.singer_waiting = 3;
        return result;
    };
    AddSingerDialog add(sources, nullptr);
    add.search_field->setText("So");
    add.results->setCurrentRow(0);
    add.singer_field->setText("Ann");
    add.add_button->click();
    const QString refusal =
        "You already have 3 songs waiting. Please wait until one has been sung.";
    ASSERT_EQ(add.message->text(), refusal);
    TrackKeyDialog key(QString("Song"), TrackKey{0, 100}, nullptr);
    ASSERT_EQ(key.key_box->text(), "Original");
    const auto english_add = texts_under(&add);
    const auto english_key = texts_under(&key);

    {
        InPseudoLanguage pseudo_language;
        EXPECT_EQ(add.windowTitle(), pseudo("Add for a Singer"));
        EXPECT_EQ(add.add_button->text(), pseudo("Add"));
        EXPECT_EQ(add.message->text(),
                  pseudo("You already have %n songs waiting. Please wait until one has been "
                         "sung.")
                      .replace("%n", "3"));
        EXPECT_EQ(key.windowTitle(), pseudo("Track Key"));
        EXPECT_EQ(key.key_box->text(), pseudo("Original"));
        key.key_box->setValue(2);
        key.key_box->setValue(0);
        EXPECT_EQ(key.key_box->text(), pseudo("Original"));
        // What the operator types in the language shown is understood.
        key.key_box->setValue(2);
        key.key_box->findChild<QLineEdit*>()->setText(pseudo("Original"));
        key.key_box->interpretText();
        EXPECT_EQ(key.key_box->value(), 0);
    }
    EXPECT_EQ(add.message->text(), refusal);
    EXPECT_EQ(texts_under(&add), english_add);
    EXPECT_EQ(texts_under(&key), english_key);
    EXPECT_EQ(key.key_box->text(), "Original");
}

TEST(ShownTexts, EnglishReadsAsTheLogAndTheWebSayIt) {
    // The window's names of a key and a tempo, without a translation, are night/'s own.
    for (int key = -6; key <= 6; ++key)
        EXPECT_EQ(shown_texts::key_name(key).toStdString(), key_name(key)) << key;
    for (int tempo : {75, 90, 100, 125})
        EXPECT_EQ(shown_texts::tempo_name(tempo).toStdString(), tempo_name(tempo)) << tempo;
    const std::pair<int, const char*> values[] = {{0, "Original"}, {2, "+2"}, {-3, "-3"}};
    for (const auto& [key, text] : values) EXPECT_EQ(shown_texts::key_value(key), text) << key;
}
