// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>

#include <QChar>
#include <QCoreApplication>
#include <QString>
#include <QTranslator>

/// A made-up language for tests: every text accented and about 40 % longer, so a test sees
/// at once which texts skip translation (they stay plain ASCII) and which widgets cut a
/// longer translation off. Placeholders (%1..%9, %L1, %n, %%), `&` mnemonics (the letter
/// after `&` stays, so the shortcut keeps working), HTML tags and entities pass unchanged.
/// Install it with QCoreApplication::installTranslator; Qt then sends LanguageChange.
class PseudoTranslator : public QTranslator {
  public:
    using QTranslator::QTranslator;

    /// The pseudo-language form of `source`; an empty text stays empty.
    static QString pseudo(const QString& source) {
        if (source.isEmpty()) return source;
        QString out;
        out.reserve(source.size() * 2 + 4);
        out += u'[';
        qsizetype letters = 0;
        for (qsizetype i = 0; i < source.size(); ++i) {
            const QChar c = source[i];
            if (c == u'<') {  // an HTML tag passes whole
                const qsizetype end = source.indexOf(u'>', i);
                if (end >= 0) {
                    out += source.mid(i, end - i + 1);
                    i = end;
                    continue;
                }
            }
            if (c == u'%' && i + 1 < source.size()) {
                const qsizetype length = _placeholder_length(source, i);
                if (length > 0) {
                    out += source.mid(i, length);
                    i += length - 1;
                    continue;
                }
            }
            if (c == u'&' && i + 1 < source.size()) {
                const qsizetype entity = _entity_length(source, i);
                // an entity (&amp;) whole; a mnemonic (&F) or an escaped && with its letter
                const qsizetype length = entity > 0 ? entity : 2;
                out += source.mid(i, length);
                i += length - 1;
                continue;
            }
            out += _accented(c);
            if (c.isLetterOrNumber()) ++letters;
        }
        // About 40 % more letters, at least two, as German or Finnish often needs.
        const qsizetype extra = std::max<qsizetype>(2, (letters * 4 + 9) / 10);
        static const QString filler = QStringLiteral("ĺöñĝŵôŕđšţ");
        out += u' ';
        for (qsizetype k = 0; k < extra; ++k) out += filler[k % filler.size()];
        out += u']';
        return out;
    }

    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override {
        // Key names stay as Qt has them, so shortcuts still parse ("Ctrl+Q").
        if (source == nullptr || qstrcmp(context, "QShortcut") == 0) return {};
        return pseudo(QString::fromUtf8(source));
    }

    /// Not empty, so that installing it sends LanguageChange as a real translation does.
    bool isEmpty() const override { return false; }

  private:
    /// Length of the placeholder starting at `at` (a '%'), or 0 when there is none.
    static qsizetype _placeholder_length(const QString& text, qsizetype at) {
        qsizetype i = at + 1;
        if (text[i] == u'%' || text[i] == u'n') return 2;
        if (text[i] == u'L' && i + 1 < text.size()) ++i;
        const qsizetype digits_start = i;
        while (i < text.size() && i - digits_start < 2 && text[i].isDigit()) ++i;
        return i > digits_start ? i - at : 0;
    }

    /// Length of the HTML entity starting at `at` (a '&', as in "&amp;"), or 0.
    static qsizetype _entity_length(const QString& text, qsizetype at) {
        qsizetype i = at + 1;
        if (i < text.size() && text[i] == u'#') ++i;
        const qsizetype name_start = i;
        while (i < text.size() && i - name_start < 8 && text[i].isLetterOrNumber()) ++i;
        if (i > name_start && i < text.size() && text[i] == u';') return i - at + 1;
        return 0;
    }

    static QChar _accented(QChar c) {
        static const QString plain = QStringLiteral("aceinosuyzACEINOSUYZ");
        static const QString accented = QStringLiteral("áçéîñöšüýžÅÇÉÎÑÖŠÜÝŽ");
        const qsizetype at = plain.indexOf(c);
        return at >= 0 ? accented[at] : c;
    }
};
