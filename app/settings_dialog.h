// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "settings.h"

class QCheckBox;
class QSpinBox;
class QVBoxLayout;

/// The "Settings" dialog: every setting beyond the main window's blocks, one row for each
/// setting of Settings::ALL that has a row text, in that order, showing the value the
/// settings hold. Each change the operator makes is handed on at once; the application
/// applies it, records it and saves the file. Not modal: the show goes on meanwhile.
class SettingsDialog : public QDialog {
    Q_OBJECT

  public:
    /// Called with the setting and its new value on every change the operator makes; for a
    /// setting that can be off, 0 when it is turned off.
    using Changed = std::function<void(const SettingSpec& setting, int value)>;

    /// Builds the rows from `settings` (read once, here) over `parent`.
    SettingsDialog(const Settings& settings, Changed changed, QWidget* parent);

    /// The row's number box; null for a setting without a row.
    QSpinBox* number_box(const SettingSpec& setting) const;
    /// The row's check box ("on" when ticked; a yes-or-no setting's only box); null for a
    /// setting that cannot be off. number_box is null for a yes-or-no setting.
    QCheckBox* on_box(const SettingSpec& setting) const;

  private:
    struct Row {
        const SettingSpec* setting;
        QCheckBox* on = nullptr;  ///< only for a setting that can be off or is yes-or-no
        QSpinBox* number = nullptr;
    };

    void _add_row(QVBoxLayout* layout, const SettingSpec& setting, int value);
    /// The value the row shows: its number, or 0 while its check box is off.
    static int _value(const Row& row);
    /// The check box's name for screen readers: the whole sentence with its number.
    static void _describe(const Row& row);
    void _changed(const Row& row);
    const Row* _row(const SettingSpec& setting) const;

    Changed changed_;
    std::vector<Row> rows_;
};
