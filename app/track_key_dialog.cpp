// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/track_key_dialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "app/shown_texts.h"
#include "app/ui_style.h"
#include "library/tempo_range.h"
#include "night/song_request.h"

KeySpinBox::KeySpinBox(QWidget* parent) : QSpinBox(parent) {
    setRange(song_request::KEY_MIN, song_request::KEY_MAX);
    _fit_original();
}

void KeySpinBox::_fit_original() {
    // Qt sizes a spin box for its ends (-6, +6); the word shown at 0 may be longer. The
    // numbers' width stays, so the extra room is the word's width beyond theirs.
    const QFontMetrics metrics = fontMetrics();
    const int numbers = std::max(metrics.horizontalAdvance(textFromValue(minimum())),
                                 metrics.horizontalAdvance(textFromValue(maximum())));
    const int word = metrics.horizontalAdvance(shown_texts::original_key());
    setMinimumWidth(QSpinBox::sizeHint().width() + std::max(0, word - numbers));
}

QString KeySpinBox::textFromValue(int value) const {
    return shown_texts::key_value(value);
}

int KeySpinBox::valueFromText(const QString& text) const {
    const QString typed = text.trimmed();
    const QString original = shown_texts::original_key();
    if (original.startsWith(typed, Qt::CaseInsensitive) && !typed.isEmpty()) return 0;
    return typed.toInt();
}

QValidator::State KeySpinBox::validate(QString& text, int& pos) const {
    (void)pos;
    const QString typed = text.trimmed();
    const QString original = shown_texts::original_key();
    if (typed.isEmpty() || typed == "+" || typed == "-") return QValidator::Intermediate;
    if (original.compare(typed, Qt::CaseInsensitive) == 0) return QValidator::Acceptable;
    if (original.startsWith(typed, Qt::CaseInsensitive)) return QValidator::Intermediate;
    bool number = false;
    const int value = typed.toInt(&number);
    if (!number) return QValidator::Invalid;
    return value >= minimum() && value <= maximum() ? QValidator::Acceptable
                                                    : QValidator::Intermediate;
}

void KeySpinBox::changeEvent(QEvent* event) {
    // "Original" in the new language; the box writes its text anew only when its value
    // changes.
    if (event->type() == QEvent::LanguageChange) {
        lineEdit()->setText(textFromValue(value()));
        _fit_original();
    }
    QSpinBox::changeEvent(event);
}

TrackKeyDialog::TrackKeyDialog(const QString& song, TrackKey current, QWidget* parent)
    : QDialog(parent) {
    auto* layout = new QVBoxLayout(this);
    QLabel* name = ui::label(song, ui::arial(10, true));
    name->setTextFormat(Qt::PlainText);  // a file name is shown as it is, never as markup
    name->setWordWrap(true);
    layout->addWidget(name);

    auto* form = new QFormLayout;
    key_box = new KeySpinBox;
    key_box->setValue(current.key);
    key_caption_ = new QLabel;
    form->addRow(key_caption_, key_box);
    tempo_box = new QSpinBox;
    tempo_box->setRange(tempo_range::MIN, tempo_range::MAX);
    tempo_box->setSingleStep(tempo_range::STEP);
    tempo_box->setSuffix("%");
    tempo_box->setValue(tempo_range::clamp_tempo(current.tempo));
    tempo_caption_ = new QLabel;
    form->addRow(tempo_caption_, tempo_box);
    layout->addLayout(form);

    // A tempo typed between two steps goes to the nearer one when the box is left.
    connect(tempo_box, &QSpinBox::editingFinished, this,
            [this] { tempo_box->setValue(tempo_range::clamp_tempo(tempo_box->value())); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    retranslate();
}

void TrackKeyDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QDialog::changeEvent(event);
}

void TrackKeyDialog::retranslate() {
    //: title: the key and tempo a track starts at
    setWindowTitle(tr("Track Key"));
    //: the musical key, in semitones from the original
    key_caption_->setText(tr("Key:"));
    key_box->setAccessibleName(tr("Key"));
    //: the speed, in percent of the original
    tempo_caption_->setText(tr("Tempo:"));
    tempo_box->setAccessibleName(tr("Tempo"));
    // Both boxes say when their value counts.
    const QString from_next_start =
        tr("Used from the track's next start on; a song playing now keeps its key and tempo.");
    key_box->setToolTip(from_next_start);
    tempo_box->setToolTip(from_next_start);
}

TrackKey TrackKeyDialog::value() const {
    return {key_box->value(), tempo_range::clamp_tempo(tempo_box->value())};
}
