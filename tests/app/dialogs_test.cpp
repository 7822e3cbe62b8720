// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "app/add_singer_dialog.h"
#include "app/dialogs.h"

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
