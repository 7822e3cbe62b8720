// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/settings.h"
#include "library/track.h"
#include "library/track_names.h"

class Dialogs;
class KaraokeLibrary;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QComboBox;
class QEvent;
class QScreen;
class ScreenMarks;
class QSpinBox;
class QVBoxLayout;

/// What the Settings dialog's "Track names:" block shows and where its changes go.
struct TrackNamesUses {
    std::vector<std::string> folders;  ///< the music folders, one row each
    /// Where each folder's example file comes from; without it, no examples.
    const KaraokeLibrary* library = nullptr;
    /// A file's media tags, for the example under "Media tags"; read_media_tags when
    /// empty.
    std::function<TrackNames(const std::string& full_path)> read_tags = {};
    /// Called on OK once for each folder whose pattern changed to a valid one.
    std::function<void(const std::string& folder, const NamePattern& pattern)> changed = {};
    /// Called at once when the operator ticks or clears a folder's "Multiplex" box.
    std::function<void(const std::string& folder, bool marked)> multiplex_changed = {};
};

/// The "Settings" dialog: every setting beyond the main window's blocks, one row for each
/// setting of Settings::ALL that has a row text, in that order but "Language" first,
/// showing the value the settings hold; the "Lyrics screen" row is a list of "Automatic"
/// and the screens, the "Language" row one of "Automatic" and the languages. Each
/// change the operator makes is handed on at once; the application
/// applies it, records it and saves the file. Not modal: the show goes on meanwhile.
/// Last, "Track names:": each music folder's name pattern with an example read from one of
/// its files; a changed pattern is handed on only when the operator presses OK, since it
/// has every name of the folder read again. Each folder's row ends with its "Multiplex"
/// box (its CD+G songs carry the guide vocals on the left channel), handed on at once.
/// Every text follows the application's language at once (LanguageChange).
class SettingsDialog : public QDialog {
    Q_OBJECT

  public:
    /// Called with the setting and its new value on every change the operator makes; for a
    /// setting that can be off, 0 when it is turned off.
    using Changed = std::function<void(const SettingSpec& setting, int value)>;
    /// Called with the digits of a new operator PIN (4 to 8), or empty to turn the PIN off,
    /// when the operator presses "Set PIN"; returns whether the PIN was taken.
    using PinChanged = std::function<bool(const std::string& digits)>;

    /// Called with a text setting and its new text on every change the operator makes.
    using TextChanged = std::function<void(const SettingSpec& setting, const std::string& text)>;
    /// The screens the window system reports now, the first one being the primary.
    using Screens = std::function<QList<QScreen*>()>;

    /// Builds the rows from `settings` (read once, here) over `parent`; the screen list is
    /// asked of `screens` now and again whenever the operator opens it. Without
    /// `pin_changed` the operator PIN's row is left out. `dialogs` gives the folder chooser
    /// "Choose…" of the "Break music folder" row uses; without it the button does nothing.
    SettingsDialog(const Settings& settings, Changed changed, TextChanged text_changed,
                   Screens screens, QWidget* parent, PinChanged pin_changed = {},
                   Dialogs* dialogs = nullptr, TrackNamesUses track_names = {});
    ~SettingsDialog() override;

    /// OK: hands on each folder's changed name pattern (an invalid custom one is not), then
    /// closes.
    void accept() override;

    /// The "Track names:" row of a music folder: its list of NamePattern::CHOICES, the
    /// custom pattern's field (shown only for "Custom…"), the refusal beside that field
    /// (empty while the pattern is valid) and the example line. Null for a folder not shown.
    QComboBox* name_choice(const std::string& folder) const;
    QLineEdit* custom_pattern(const std::string& folder) const;
    QLabel* pattern_refusal(const std::string& folder) const;
    QLabel* name_example(const std::string& folder) const;
    /// The folder's "Multiplex" box; null for a folder not shown.
    QCheckBox* multiplex_box(const std::string& folder) const;

    static constexpr const char* NO_EXAMPLE_TEXT =
        QT_TRANSLATE_NOOP("SettingsDialog", "Example: no tracks in this folder yet");
    static constexpr const char* NAMES_APPLY_TEXT = QT_TRANSLATE_NOOP(
        "SettingsDialog",
        "A changed pattern is applied when you press OK: the folder's names are read again.");
    static constexpr const char* NO_FOLDERS_TEXT =
        QT_TRANSLATE_NOOP("SettingsDialog", "No music folders yet.");

    /// "Break music folder": the folder shown, "Choose…" and "Clear".
    QLabel* break_music_folder() const { return break_folder_; }
    QPushButton* choose_break_music_folder() const { return choose_folder_; }
    QPushButton* clear_break_music_folder() const { return clear_folder_; }

    /// "Behind the lyrics:": the list of BEHIND_LYRICS_TEXTS, the folder field (the folder's
    /// path; a changed text is handed on when editing ends) and its "Choose…" button.
    QComboBox* behind_lyrics_box() const { return behind_box_; }
    QLineEdit* behind_lyrics_folder() const { return behind_folder_; }
    QPushButton* choose_behind_lyrics_folder() const { return choose_behind_folder_; }
    /// The list's items, in the order of BehindLyrics::Kind.
    static constexpr const char* BEHIND_LYRICS_TEXTS[] = {
        QT_TRANSLATE_NOOP("SettingsDialog", "The disc's own picture"),
        QT_TRANSLATE_NOOP("SettingsDialog", "Pictures from a folder"),
        QT_TRANSLATE_NOOP("SettingsDialog", "A video from a folder")};

    /// The row's number box; null for a setting without a row.
    QSpinBox* number_box(const SettingSpec& setting) const;
    /// The row's check box ("on" when ticked); null for a setting that cannot be off. A
    /// switch has a check box and no number box.
    QCheckBox* on_box(const SettingSpec& setting) const;
    /// The operator PIN's row: the field (shown as dots), "Set PIN" and the line that says
    /// whether a PIN is set or why the one typed was refused. Null without that row.
    QLineEdit* pin_field() const { return pin_field_; }
    QPushButton* pin_button() const { return pin_button_; }
    QLabel* pin_message() const { return pin_message_; }

    static constexpr const char* PIN_ON_TEXT =
        QT_TRANSLATE_NOOP("SettingsDialog", "On: the operator's page asks for this PIN.");
    static constexpr const char* PIN_OFF_TEXT =
        QT_TRANSLATE_NOOP("SettingsDialog", "Off: no operator's page.");
    static constexpr const char* PIN_INVALID_TEXT = QT_TRANSLATE_NOOP(
        "SettingsDialog", "The PIN must be 4 to 8 digits, or empty to turn it off.");
    /// The "Lyrics screen" list: "Automatic", then one item per screen ("TV (1280 × 720)"),
    /// each item's data the setting's text for it. Opening it refreshes it and marks every
    /// screen with its name for ScreenMarks::MARK_TIME.
    QComboBox* screen_box() const { return screen_box_; }
    const ScreenMarks& screen_marks() const { return *marks_; }
    /// The "Language" list: "Automatic" (data "") first, then UiLanguage::LANGUAGES by
    /// their own names, each item's data the setting's text for it. A tag the list does
    /// not know shows as "Automatic".
    QComboBox* language_box() const { return language_box_; }

  protected:
    /// LanguageChange: every text is set again.
    void changeEvent(QEvent* event) override;

  private:
    /// Sets every text of the dialog in the application's language, those that depend on
    /// what is shown (the PIN's state, the examples) from that state.
    void retranslate();
    /// Sets a text now and again at every retranslate().
    void _text(std::function<void()> set);
    void _add_language_row(QVBoxLayout* layout, const SettingSpec& setting,
                           const std::string& value);

    /// One music folder's row of "Track names:".
    struct NameRow {
        std::string folder;
        std::string initial;  ///< the pattern's text when the dialog opened
        QComboBox* choice = nullptr;
        QLineEdit* custom = nullptr;
        QLabel* refusal = nullptr;
        QLabel* example = nullptr;
        QCheckBox* multiplex = nullptr;
        TrackPtr example_track;          ///< null: the folder has no tracks yet
        std::optional<TrackNames> tags;  ///< the example's tags, read once when needed
    };

    void _add_track_names(QVBoxLayout* layout, const Settings& settings);
    /// The pattern the row shows; none, with the reason in `refusal`, for a refused custom
    /// one.
    static std::optional<NamePattern> _chosen_pattern(const NameRow& row,
                                                      NamePattern::Refusal* refusal);
    /// Brings the custom field, the refusal and the example up to the row's choice.
    void _show_name_choice(NameRow& row);
    const NameRow* _name_row(const std::string& folder) const;

    struct Row {
        const SettingSpec* setting;
        QCheckBox* on = nullptr;  ///< only for a setting that can be off, or a switch
        QSpinBox* number = nullptr;
    };

    void _add_row(QVBoxLayout* layout, const SettingSpec& setting, int value);
    /// "Break music folder [path] [Choose…] [Clear]".
    void _add_folder_row(QVBoxLayout* layout, const SettingSpec& setting,
                         const std::string& folder);
    void _show_folder(const std::string& folder);
    /// "Behind the lyrics: [choice ▾] [folder] [Choose…]".
    void _add_behind_lyrics_row(QVBoxLayout* layout, const Settings& settings);
    void _add_pin_row(QVBoxLayout* layout, const SettingSpec& setting, bool pin_set);
    /// "Set PIN": hands a valid PIN (or none) on, else says why not.
    void _set_pin();
    /// `text`: PIN_ON_TEXT, PIN_OFF_TEXT or PIN_INVALID_TEXT.
    void _show_pin_message(const char* text);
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
    PinChanged pin_changed_;
    QLineEdit* pin_field_ = nullptr;
    QPushButton* pin_button_ = nullptr;
    QLabel* pin_message_ = nullptr;
    const char* pin_state_ = nullptr;  ///< the untranslated text of pin_message_
    TextChanged text_changed_;
    Screens screens_;
    std::vector<Row> rows_;
    QComboBox* screen_box_ = nullptr;
    std::unique_ptr<ScreenMarks> marks_;
    Dialogs* const dialogs_;
    QLabel* break_folder_ = nullptr;
    QPushButton* choose_folder_ = nullptr;
    QPushButton* clear_folder_ = nullptr;
    QComboBox* behind_box_ = nullptr;
    QLineEdit* behind_folder_ = nullptr;
    QPushButton* choose_behind_folder_ = nullptr;
    TrackNamesUses track_names_;
    std::vector<NameRow> name_rows_;
    QComboBox* language_box_ = nullptr;
    QPushButton* ok_ = nullptr;
    /// Every text set through _text(), each set again by retranslate().
    std::vector<std::function<void()>> texts_;
};
