// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shown_texts.h"

#include <QCoreApplication>

namespace shown_texts {

// lupdate reads each context as a literal, so "ShownTexts" is written at each text.
namespace {
// "+2", "-3", "0": the sign always written, so a shift reads as one.
QString signed_number(int value) {
    return value > 0 ? "+" + QString::number(value) : QString::number(value);
}
}  // namespace

QString key_name(int key) {
    //: %1: semitones from the song's original key, with its sign: +2, -3 or 0
    return QCoreApplication::translate("ShownTexts", "Key %1").arg(signed_number(key));
}

QString key_value(int key) {
    return key == 0 ? original_key() : signed_number(key);
}

QString original_key() {
    //: the song's own key, not moved up or down
    return QCoreApplication::translate("ShownTexts", "Original");
}

QString tempo_name(int tempo) {
    //: %1: the speed in percent of the song's own, 75 to 125
    return QCoreApplication::translate("ShownTexts", "Tempo %1 %").arg(tempo);
}

QString qr_code_missing() {
    //: two lines; the package name stays as it is
    return QCoreApplication::translate(
        "ShownTexts",
        "QR code library not installed.\nInstall it with: sudo apt install libqrencode4");
}

}  // namespace shown_texts
