// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

#include "add_singer_dialog.h"

namespace {
// A modal box whose text is shown as typed: file names and error texts may contain
// characters that Qt would otherwise read as markup.
QMessageBox::StandardButton show_box(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                                     const QString& text,
                                     QMessageBox::StandardButtons buttons = QMessageBox::Ok) {
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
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

bool QtDialogs::ask_yes_no(QWidget* parent, const QString& title, const QString& text) {
    return show_box(QMessageBox::Question, parent, title, text,
                    QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

QString QtDialogs::choose_folder(QWidget* parent) {
    return QFileDialog::getExistingDirectory(parent);
}

void QtDialogs::add_for_singer(QWidget* parent, const AddSingerSources& sources) {
    AddSingerDialog dialog(sources, parent);
    dialog.exec();
}
