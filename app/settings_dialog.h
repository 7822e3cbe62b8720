// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "settings.h"

class Dialogs;
class QCheckBox;
class QLabel;
class QPushButton;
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

    /// The "Break music folder" row's needs: the folder chooser, and who is told the folder
    /// chosen (empty when cleared).
    struct FolderChoice {
        Dialogs* dialogs = nullptr;
        std::function<void(const std::string& folder)> changed;
    };

    /// Builds the rows from `settings` (read once, here) over `parent`.
    SettingsDialog(const Settings& settings, Changed changed, QWidget* parent,
                   FolderChoice folder_choice);
    /// As above, without a folder chooser ("Choose…" does nothing).
    SettingsDialog(const Settings& settings, Changed changed, QWidget* parent);

    /// "Break music folder": the folder shown, "Choose…" and "Clear".
    QLabel* break_music_folder() const { return break_folder_; }
    QPushButton* choose_break_music_folder() const { return choose_folder_; }
    QPushButton* clear_break_music_folder() const { return clear_folder_; }

    /// The row's number box; null for a setting without a row.
    QSpinBox* number_box(const SettingSpec& setting) const;
    /// The row's check box ("on" when ticked); null for a setting that cannot be off. A
    /// switch has a check box and no number box.
    QCheckBox* on_box(const SettingSpec& setting) const;

  private:
    struct Row {
        const SettingSpec* setting;
        QCheckBox* on = nullptr;  ///< only for a setting that can be off, or a switch
        QSpinBox* number = nullptr;
    };

    void _add_row(QVBoxLayout* layout, const SettingSpec& setting, int value);
    /// "Break music folder [path] [Choose…] [Clear]".
    void _add_folder_row(QVBoxLayout* layout, const std::string& folder);
    void _show_folder(const std::string& folder);
    /// The value the row shows: its number, or 0 while its check box is off.
    static int _value(const Row& row);
    /// The check box's name for screen readers: the whole sentence with its number.
    static void _describe(const Row& row);
    void _changed(const Row& row);
    const Row* _row(const SettingSpec& setting) const;

    Changed changed_;
    FolderChoice folder_choice_;
    std::vector<Row> rows_;
    QLabel* break_folder_ = nullptr;
    QPushButton* choose_folder_ = nullptr;
    QPushButton* clear_folder_ = nullptr;
};
