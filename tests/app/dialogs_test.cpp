// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "dialogs.h"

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
