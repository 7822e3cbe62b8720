// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QSpinBox>

class QLabel;

#include "night/track_keys.h"

/// A key in semitones as the "Track Key…" dialog shows it: "Original" at 0, "+2", "-3".
class KeySpinBox : public QSpinBox {
  public:
    explicit KeySpinBox(QWidget* parent = nullptr);

  protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& pos) const override;
    void changeEvent(QEvent* event) override;

  private:
    /// Wide enough for the word shown at 0 ("Original") in the language of the moment.
    void _fit_original();
};

/// "Track Key…": a track's own key (-6..+6 semitones) and tempo (75 % to 125 % in steps of
/// 5 %), which every start of the track takes unless its singer chose or is remembered at
/// another. OK keeps what the boxes show; Cancel keeps nothing.
class TrackKeyDialog : public QDialog {
    Q_OBJECT

  public:
    /// For the track the queue names `song`, starting from its values now.
    TrackKeyDialog(const QString& song, TrackKey current, QWidget* parent);

    /// What the boxes show, the tempo brought onto its steps.
    TrackKey value() const;

    KeySpinBox* key_box = nullptr;
    QSpinBox* tempo_box = nullptr;

  protected:
    /// Sets every text again when the language of the windows changes.
    void changeEvent(QEvent* event) override;

  private:
    void retranslate();

    QLabel* key_caption_ = nullptr;    ///< "Key:"
    QLabel* tempo_caption_ = nullptr;  ///< "Tempo:"
};
