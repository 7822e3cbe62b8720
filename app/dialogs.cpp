// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "app/add_singer_dialog.h"
#include "app/track_key_dialog.h"

namespace {
// A modal box whose text is shown as typed: file names and error texts may contain
// characters that Qt would otherwise read as markup.
QMessageBox::StandardButton show_box(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                                     const QString& text,
                                     QMessageBox::StandardButtons buttons = QMessageBox::Ok) {
    // The box lives on the stack with `parent` as its Qt parent; exec() blocks until it is
    // answered, so it is gone before the caller goes on.
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    // exec() returns a plain int, which holds a StandardButton value here because the box has
    // standard buttons only.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
}  // namespace

void QtDialogs::information(QWidget* parent, const QString& title, const QString& text) {
    show_box(QMessageBox::Information, parent, title, text);
}

void QtDialogs::warning(QWidget* parent, const QString& title, const QString& text) {
    show_box(QMessageBox::Warning, parent, title, text);
}

void QtDialogs::error(QWidget* parent, const QString& title, const QString& text) {
    show_box(QMessageBox::Critical, parent, title, text);
}

// Escape or closing the box counts as No, the only button with a reject or no role, so only a
// click on Yes gives true.
bool QtDialogs::ask_yes_no(QWidget* parent, const QString& title, const QString& text) {
    return show_box(QMessageBox::Question, parent, title, text,
                    QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// Cancelling gives an empty string, on which FoldersPanel::add_folder stops.
QString QtDialogs::choose_folder(QWidget* parent) {
    return QFileDialog::getExistingDirectory(parent);
}

bool QtDialogs::ask_choice(QWidget* parent, const QString& title, const QString& text,
                           const QString& accept, const QString& reject) {
    // Starts without standard buttons, since both answers carry the caller's own texts.
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton* accept_button = box.addButton(accept, QMessageBox::AcceptRole);
    QPushButton* reject_button = box.addButton(reject, QMessageBox::RejectRole);
    box.setDefaultButton(accept_button);
    // Escape and the window's close button then count as a click on `reject`, giving false.
    box.setEscapeButton(reject_button);
    box.exec();
    // For custom buttons exec()'s number is opaque, so the answer is found by comparing pointers;
    // the box owns both buttons and must still exist here.
    return box.clickedButton() == accept_button;
}

QString QtDialogs::choose_save_file(QWidget* parent, const QString& suggested,
                                    const QString& filter) {
    return QFileDialog::getSaveFileName(parent, QString(), suggested, filter);
}

std::optional<TrackKey> QtDialogs::track_key(QWidget* parent, const QString& song,
                                             TrackKey current) {
    TrackKeyDialog dialog(song, current, parent);
    // None means cancelled, which differs from OK with `current` left unchanged: that returns a
    // value.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.value();
}

void QtDialogs::add_for_singer(QWidget* parent, const AddSingerSources& sources) {
    AddSingerDialog dialog(sources, parent);
    dialog.exec();
}
