// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "settings.h"

class QCheckBox;
class QComboBox;
class QScreen;
class ScreenMarks;
class QSpinBox;
class QVBoxLayout;

/// The "Settings" dialog: every setting beyond the main window's blocks, one row for each
/// setting of Settings::ALL that has a row text, in that order, showing the value the
/// settings hold; the "Lyrics screen" row is a list of "Automatic" and the screens. Each
/// change the operator makes is handed on at once; the application
/// applies it, records it and saves the file. Not modal: the show goes on meanwhile.
class SettingsDialog : public QDialog {
    Q_OBJECT

  public:
    /// Called with the setting and its new value on every change the operator makes; for a
    /// setting that can be off, 0 when it is turned off.
    using Changed = std::function<void(const SettingSpec& setting, int value)>;
    /// Called with a text setting and its new text on every change the operator makes.
    using TextChanged = std::function<void(const SettingSpec& setting, const std::string& text)>;
    /// The screens the window system reports now, the first one being the primary.
    using Screens = std::function<QList<QScreen*>()>;

    /// Builds the rows from `settings` (read once, here) over `parent`; the screen list is
    /// asked of `screens` now and again whenever the operator opens it.
    SettingsDialog(const Settings& settings, Changed changed, TextChanged text_changed,
                   Screens screens, QWidget* parent);
    ~SettingsDialog() override;

    /// The row's number box; null for a setting without a row.
    QSpinBox* number_box(const SettingSpec& setting) const;
    /// The row's check box ("on" when ticked); null for a setting that cannot be off.
    QCheckBox* on_box(const SettingSpec& setting) const;
    /// The "Lyrics screen" list: "Automatic", then one item per screen ("TV (1280 × 720)"),
    /// each item's data the setting's text for it. Opening it refreshes it and marks every
    /// screen with its name for ScreenMarks::MARK_TIME.
    QComboBox* screen_box() const { return screen_box_; }
    const ScreenMarks& screen_marks() const { return *marks_; }

  private:
    struct Row {
        const SettingSpec* setting;
        QCheckBox* on = nullptr;  ///< only for a setting that can be off
        QSpinBox* number = nullptr;
    };

    void _add_row(QVBoxLayout* layout, const SettingSpec& setting, int value);
    /// The value the row shows: its number, or 0 while its check box is off.
    static int _value(const Row& row);
    /// The check box's name for screen readers: the whole sentence with its number.
    static void _describe(const Row& row);
    void _changed(const Row& row);
    const Row* _row(const SettingSpec& setting) const;
    void _add_screen_row(QVBoxLayout* layout, const SettingSpec& setting, const std::string& value);
    /// Fills the screen list anew from the screens now, keeping the choice made.
    void _list_screens(const std::string& chosen);
    /// The list is opening: brought up to date, and each screen marked with its name.
    void _screen_list_opening();

    Changed changed_;
    TextChanged text_changed_;
    Screens screens_;
    std::vector<Row> rows_;
    QComboBox* screen_box_ = nullptr;
    std::unique_ptr<ScreenMarks> marks_;
};
