// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "app/add_singer_dialog.h"
#include "app/dialogs.h"
#include "app/track_key_dialog.h"

namespace {
/// Answers the next modal box with `answer` once it shows, noting its format and text.
struct BoxWatcher {
    explicit BoxWatcher(QMessageBox::StandardButton answer) {
        QTimer::singleShot(0, [this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            format = box->textFormat();
            text = box->text();
            box->button(answer)->click();
        });
    }
    Qt::TextFormat format = Qt::AutoText;
    QString text;
};
}  // namespace

TEST(QtDialogs, ShowTextAsTypedAndReturnTheAnswer) {
    QtDialogs dialogs;
    const QString markup = "Error playing track: <b>Hit</b>.zip";
    {
        BoxWatcher watcher(QMessageBox::Ok);
        dialogs.error(nullptr, "Playback Error", markup);
        EXPECT_EQ(watcher.format, Qt::PlainText);
        EXPECT_EQ(watcher.text, markup);
    }
    {
        BoxWatcher watcher(QMessageBox::Yes);
        EXPECT_TRUE(dialogs.ask_yes_no(nullptr, "Clear Queue", "<i>sure</i>?"));
        EXPECT_EQ(watcher.format, Qt::PlainText);
    }
    {
        BoxWatcher watcher(QMessageBox::No);
        EXPECT_FALSE(dialogs.ask_yes_no(nullptr, "Clear Queue", "sure?"));
    }
}

TEST(QtDialogs, AddForASingerRunsTheDialogUntilASongIsQueued) {
    QtDialogs dialogs;
    const TrackPtr song =
        std::make_shared<const Track>("id", "Hit.zip", "/.", "/m/Hit.zip", "mp3+g", 1);
    AddSingerSources sources;
    sources.search = [&](const std::string&, std::size_t) { return std::vector<TrackPtr>{song}; };
    std::vector<std::string> added;
    sources.add = [&](const TrackPtr& track, const std::string& singer) {
        added.push_back(std::string(track->id()) + "/" + singer);
        return song_request::Result{song_request::Outcome::queued, track, 1};
    };
    // Once the modal dialog shows, the operator searches, picks the song, names the singer
    // and presses Add; the call then returns.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<AddSingerDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        dialog->search_field->setText("hit");
        dialog->results->setCurrentRow(0);
        dialog->singer_field->setText("Wes");
        dialog->add_button->click();
    });
    // Should the operator's part fail, this closes the dialog instead of waiting for good.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* open = QApplication::activeModalWidget()) open->close();
    });
    guard.start(10000);
    dialogs.add_for_singer(nullptr, sources);
    EXPECT_EQ(added, std::vector<std::string>{"id/Wes"});
}

// The boxes show a track's values as the operator reads them, keep to their ranges, and
// give back what they show; a tempo typed between two steps goes to the nearer one.
TEST(TrackKeyDialog, ShowsAndGivesBackTheTracksKeyAndTempo) {
    struct Case {
        TrackKey in;
        QString key_text, tempo_text;
    } cases[] = {
        {{0, 100}, "Original", "100%"},
        {{2, 95}, "+2", "95%"},
        {{-6, 75}, "-6", "75%"},
        {{6, 125}, "+6", "125%"},
    };
    for (const auto& c : cases) {
        TrackKeyDialog dialog("Hit <b>Song</b>", c.in, nullptr);
        EXPECT_EQ(dialog.key_box->text(), c.key_text);
        EXPECT_EQ(dialog.tempo_box->text(), c.tempo_text);
        EXPECT_EQ(dialog.value(), c.in);
    }

    TrackKeyDialog dialog("Hit <b>Song</b>", {}, nullptr);
    const auto* name = dialog.findChild<QLabel*>();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->textFormat(), Qt::PlainText);
    dialog.key_box->stepBy(-9);  // to the bound, no further
    dialog.tempo_box->stepBy(9);
    EXPECT_EQ(dialog.value(), (TrackKey{-6, 125}));
    dialog.key_box->stepBy(6);
    EXPECT_EQ(dialog.key_box->text(), "Original");
    dialog.tempo_box->stepBy(-3);
    EXPECT_EQ(dialog.value(), (TrackKey{0, 110}));

    // Typed: a signed key, the word, a tempo between steps.
    dialog.show();
    const auto type = [](QSpinBox* box, const QString& text) {
        box->selectAll();
        QTest::keyClicks(box, text);
        box->interpretText();
        emit box->editingFinished();
    };
    type(dialog.key_box, "+3");
    type(dialog.tempo_box, "93");
    EXPECT_EQ(dialog.value(), (TrackKey{3, 95}));
    EXPECT_EQ(dialog.tempo_box->text(), "95%");
    type(dialog.key_box, "Original");
    type(dialog.tempo_box, "77");
    EXPECT_EQ(dialog.value(), (TrackKey{0, 75}));
    type(dialog.key_box, "9");  // out of range: not taken
    EXPECT_EQ(dialog.value().key, 0);
}

// OK gives the values shown; Cancel gives none, whatever the boxes show.
TEST(TrackKeyDialog, OkGivesTheValuesAndCancelNone) {
    QtDialogs dialogs;
    for (const bool ok : {true, false}) {
        QTimer::singleShot(0, [ok] {
            auto* dialog = qobject_cast<TrackKeyDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            dialog->key_box->setValue(-2);
            dialog->tempo_box->setValue(110);
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] {
            if (QWidget* open = QApplication::activeModalWidget()) open->close();
        });
        guard.start(10000);
        const auto chosen = dialogs.track_key(nullptr, "Hit", {1, 90});
        if (ok) {
            EXPECT_EQ(chosen, (TrackKey{-2, 110}));
        } else {
            EXPECT_EQ(chosen, std::nullopt);
        }
    }
}
