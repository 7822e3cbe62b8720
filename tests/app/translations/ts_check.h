// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

/// One message of a .ts file (Qt Linguist's XML): the text to translate and what the
/// translator wrote.
struct TsMessage {
    QString context;
    QString source;
    QString disambiguation;  ///< <comment>: two texts alike told apart
    bool numerus = false;    ///< plural forms: `forms` holds one translation each
    QString type;            ///< of <translation>: "", "unfinished", "vanished", "obsolete"
    QStringList forms;       ///< the translation, or the plural forms
};

/// A .ts file as read; `error` says why it could not be read (then nothing else counts).
struct TsFile {
    QString language;  ///< the TS element's "language"
    std::vector<TsMessage> messages;
    QString error;
};

/// Reads the .ts file at `path`.
TsFile read_ts(const QString& path);

/// What a translator still has to do in `translated` for the texts lupdate found in the
/// sources (`current`, made by lupdate for the same language: its plural messages carry as
/// many empty forms as the language needs). One line per gap, naming the message by its
/// context and English text: missing, unfinished, vanished or obsolete, empty, a
/// placeholder (%1..%99, %n) lost or added, the wrong number of plural forms, left as the
/// English text (but `same_allowed`), or the wrong language.
QStringList translation_gaps(const TsFile& current, const TsFile& translated,
                             const QString& language, const QStringList& same_allowed);
