// SPDX-License-Identifier: GPL-3.0-or-later
#include "ts_check.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <map>
#include <set>
#include <tuple>

namespace {

using Key = std::tuple<QString, QString, QString>;  // context, source, disambiguation

// The identity of a message: context, English text and disambiguation together. Two messages that
// differ only in their comment have different keys, so each needs its own translation.
Key key_of(const TsMessage& message) {
    return {message.context, message.source, message.disambiguation};
}

QString name_of(const TsMessage& message) {
    QString name = message.context + " / \"" + message.source + "\"";
    if (!message.disambiguation.isEmpty()) name += " (" + message.disambiguation + ")";
    return name;
}

/// The placeholders of a text, each once: "%1", "%2", "%n" (%L1 counts as %1).
std::set<QString> placeholders(const QString& text) {
    static const QRegularExpression PLACEHOLDER("%L?([1-9][0-9]?|n)");
    std::set<QString> found;
    // Each match is stored without its "L" and the set drops repeats, so "%L2 of %1, %1" gives
    // {"%1", "%2"}. "%10" is taken as one placeholder because the second digit is matched too.
    for (const auto& match : PLACEHOLDER.globalMatch(text)) found.insert("%" + match.captured(1));
    return found;
}

QString listed(const std::set<QString>& items) {
    return items.empty() ? QString("none") : QStringList(items.begin(), items.end()).join(' ');
}

/// Reads one <message> whose start element was just read.
TsMessage read_message(QXmlStreamReader& xml, const QString& context) {
    // Relies on the reader standing on the <message> start element and leaves it on the matching
    // end element, so the caller's loop goes on with the next sibling.
    TsMessage message;
    message.context = context;
    message.numerus = xml.attributes().value("numerus") == QLatin1String("yes");
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            message.disambiguation = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attribute has to be read before the text: readElementText moves the reader on to
            // the end element, which has no attributes.
            message.type = xml.attributes().value("type").toString();
            if (!message.numerus) {
                message.forms << xml.readElementText();
                // The reader is already at </translation>; falling into the loop below would take
                // the siblings of <translation> for its children.
                continue;
            }
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("numerusform")) {
                    message.forms << xml.readElementText();
                } else {
                    xml.skipCurrentElement();
                }
            }
        } else {
            xml.skipCurrentElement();  // locations, translator comments
        }
    }
    return message;
}

}  // namespace

TsFile read_ts(const QString& path) {
    TsFile file;
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly)) {
        file.error = "cannot open " + path;
        return file;
    }
    QXmlStreamReader xml(&input);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS")) {
        file.error = path + " is not a .ts file";
        return file;
    }
    file.language = xml.attributes().value("language").toString();
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("context")) {
            xml.skipCurrentElement();
            continue;
        }
        // Messages get the name read so far, so <name> has to come before them in its context.
        QString context;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("message")) {
                file.messages.push_back(read_message(xml, context));
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    // An XML error makes readNextStartElement return false, which ends the nested loops early;
    // this one check catches errors from any depth, read_message included. The messages read up to
    // then stay in the result.
    if (xml.hasError()) file.error = path + ": " + xml.errorString();
    return file;
}

QStringList translation_gaps(const TsFile& current, const TsFile& translated,
                             const QString& language, const QStringList& same_allowed) {
    QStringList gaps;
    if (!current.error.isEmpty()) return {current.error};
    // Comparing a file that was not read would list its texts as missing, so its error is returned
    // alone. A wrong language, by contrast, is noted and the comparison goes on.
    if (!translated.error.isEmpty()) return {translated.error};
    if (translated.language != language) {
        gaps << "the file's language is \"" + translated.language + "\", not \"" + language + "\"";
    }
    // Points into `translated.messages`, which stays unchanged during the call. When two messages
    // have the same key, the later one counts.
    std::map<Key, const TsMessage*> in_file;
    for (const TsMessage& message : translated.messages) in_file[key_of(message)] = &message;

    for (const TsMessage& wanted : current.messages) {
        const auto found = in_file.find(key_of(wanted));
        if (found == in_file.end()) {
            gaps << "missing: " + name_of(wanted);
            continue;
        }
        const TsMessage& message = *found->second;
        // Any type at all means the translation is not finished, and the type itself becomes the
        // label of the gap. The text is not examined further, so it yields one line.
        if (!message.type.isEmpty()) {
            gaps << message.type + ": " + name_of(message);
            continue;
        }
        // The expected number comes from the forms lupdate wrote for the language: one form in the
        // file against two there gives "1 plural forms, not 2".
        if (wanted.numerus && message.forms.size() != wanted.forms.size()) {
            gaps << QString("%1 plural forms, not %2: ")
                            .arg(message.forms.size())
                            .arg(wanted.forms.size()) +
                        name_of(message);
            continue;
        }
        const std::set<QString> source_placeholders = placeholders(message.source);
        for (qsizetype i = 0; i < message.forms.size(); ++i) {
            const QString& form = message.forms[i];
            if (form.isEmpty()) {
                gaps << "empty: " + name_of(message);
                break;
            }
            std::set<QString> found = placeholders(form);
            // A plural form before the last, general one may say its count in words ("one
            // song", Arabic's dual), as Qt allows; the last form always shows the number.
            const bool count_in_words = message.numerus && i + 1 < message.forms.size();
            if (count_in_words && source_placeholders.count("%n")) found.insert("%n");
            // Sets are compared, so order and repeats are free: "%2 von %1" passes for "%1 of %2",
            // while "%2" alone is a gap.
            if (found != source_placeholders) {
                // Lists the form's placeholders afresh, since `found` may hold a "%n" that the
                // form does not show.
                gaps << "placeholders " + listed(placeholders(form)) + " instead of " +
                            listed(source_placeholders) + ": " + name_of(message);
                break;
            }
            // Plural messages are not held against the English text.
            if (!message.numerus && form == message.source &&
                !same_allowed.contains(message.source)) {
                gaps << "left in English: " + name_of(message);
            }
        }
    }
    // Texts the sources no longer have: update_translations takes them out.
    std::set<Key> wanted_keys;
    for (const TsMessage& wanted : current.messages) wanted_keys.insert(key_of(wanted));
    for (const TsMessage& message : translated.messages) {
        // Keys still wanted were dealt with in the loop above; skipping them keeps a vanished or
        // obsolete entry from being reported twice.
        if (wanted_keys.count(key_of(message))) continue;
        gaps << (message.type.isEmpty() ? QString("no longer in the sources") : message.type) +
                    ": " + name_of(message);
    }
    return gaps;
}
