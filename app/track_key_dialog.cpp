// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/track_key_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/ui_style.h"
#include "library/tempo_range.h"
#include "night/song_request.h"

namespace {
const QString ORIGINAL = "Original";
// Both boxes say when their value counts.
const QString FROM_NEXT_START =
    "Used from the track's next start on; a song playing now keeps its key and tempo.";
}  // namespace

KeySpinBox::KeySpinBox(QWidget* parent) : QSpinBox(parent) {
    setRange(song_request::KEY_MIN, song_request::KEY_MAX);
}

QString KeySpinBox::textFromValue(int value) const {
    if (value == 0) return ORIGINAL;
    return value > 0 ? "+" + QString::number(value) : QString::number(value);
}

int KeySpinBox::valueFromText(const QString& text) const {
    const QString typed = text.trimmed();
    if (ORIGINAL.startsWith(typed, Qt::CaseInsensitive) && !typed.isEmpty()) return 0;
    return typed.toInt();
}

QValidator::State KeySpinBox::validate(QString& text, int& pos) const {
    (void)pos;
    const QString typed = text.trimmed();
    if (typed.isEmpty() || typed == "+" || typed == "-") return QValidator::Intermediate;
    if (ORIGINAL.compare(typed, Qt::CaseInsensitive) == 0) return QValidator::Acceptable;
    if (ORIGINAL.startsWith(typed, Qt::CaseInsensitive)) return QValidator::Intermediate;
    bool number = false;
    const int value = typed.toInt(&number);
    if (!number) return QValidator::Invalid;
    return value >= minimum() && value <= maximum() ? QValidator::Acceptable
                                                    : QValidator::Intermediate;
}

TrackKeyDialog::TrackKeyDialog(const QString& song, TrackKey current, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle("Track Key");
    auto* layout = new QVBoxLayout(this);
    QLabel* name = ui::label(song, ui::arial(10, true));
    name->setTextFormat(Qt::PlainText);  // a file name is shown as it is, never as markup
    name->setWordWrap(true);
    layout->addWidget(name);

    auto* form = new QFormLayout;
    key_box = new KeySpinBox;
    key_box->setValue(current.key);
    key_box->setAccessibleName("Key");
    key_box->setToolTip(FROM_NEXT_START);
    form->addRow("Key:", key_box);
    tempo_box = new QSpinBox;
    tempo_box->setRange(tempo_range::MIN, tempo_range::MAX);
    tempo_box->setSingleStep(tempo_range::STEP);
    tempo_box->setSuffix("%");
    tempo_box->setValue(tempo_range::clamp_tempo(current.tempo));
    tempo_box->setAccessibleName("Tempo");
    tempo_box->setToolTip(FROM_NEXT_START);
    form->addRow("Tempo:", tempo_box);
    layout->addLayout(form);

    // A tempo typed between two steps goes to the nearer one when the box is left.
    connect(tempo_box, &QSpinBox::editingFinished, this,
            [this] { tempo_box->setValue(tempo_range::clamp_tempo(tempo_box->value())); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

TrackKey TrackKeyDialog::value() const {
    return {key_box->value(), tempo_range::clamp_tempo(tempo_box->value())};
}
