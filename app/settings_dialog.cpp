// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>
#include <utility>

#include "app/dialogs.h"
#include "app/lyrics_screen.h"
#include "app/screen_marks.h"
#include "app/ui_style.h"
#include "library/karaoke_library.h"
#include "library/track_files.h"
#include "web/operator_access.h"

namespace {

/// A drop-down list that says when it is about to open.
class OpeningComboBox : public QComboBox {
  public:
    explicit OpeningComboBox(std::function<void()> opening) : opening_(std::move(opening)) {}
    void showPopup() override {
        opening_();
        QComboBox::showPopup();
    }

  private:
    std::function<void()> opening_;
};

/// "Artist: Queen · Title: Bohemian Rhapsody · Disc: SC8125-05", the names read and only
/// those.
QString describe_names(const TrackNames& names) {
    QStringList parts;
    if (!names.artist.empty()) parts << "Artist: " + QString::fromStdString(names.artist);
    if (!names.title.empty()) parts << "Title: " + QString::fromStdString(names.title);
    if (!names.disc.empty()) parts << "Disc: " + QString::fromStdString(names.disc);
    return parts.isEmpty() ? QString("no names") : parts.join(" \u00b7 ");
}

}  // namespace

SettingsDialog::SettingsDialog(const Settings& settings, Changed changed, TextChanged text_changed,
                               Screens screens, QWidget* parent, PinChanged pin_changed,
                               Dialogs* dialogs, TrackNamesUses track_names)
    : QDialog(parent),
      changed_(std::move(changed)),
      pin_changed_(std::move(pin_changed)),
      text_changed_(std::move(text_changed)),
      screens_(std::move(screens)),
      marks_(std::make_unique<ScreenMarks>()),
      dialogs_(dialogs),
      track_names_(std::move(track_names)) {
    setWindowTitle("Settings");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(5);
    rows_.reserve(Settings::ALL.size());
    for (const SettingSpec* setting : Settings::ALL) {
        if (!setting->row.text) continue;  // shown elsewhere
        if (setting == &Settings::LYRICS_SCREEN) {
            _add_screen_row(layout, *setting, settings.text(*setting));
        } else if (setting == &Settings::BREAK_MUSIC_FOLDER) {
            _add_folder_row(layout, *setting, settings.text(*setting));
        } else if (setting == &Settings::BEHIND_LYRICS) {
            _add_behind_lyrics_row(layout, settings);
        } else if (setting->is_text()) {
            if (pin_changed_) _add_pin_row(layout, *setting, !settings.text(*setting).empty());
        } else {
            _add_row(layout, *setting, settings.value(*setting));
        }
    }
    _add_track_names(layout, settings);
    // Changes apply as they are made, but for the name patterns: OK hands those on; Esc or
    // the window's own close button closes the dialog and leaves them as they were.
    layout->addStretch(1);
    // Not a default button: Enter belongs to the field it is pressed in ("Set PIN"), and
    // only a click on OK hands the patterns on.
    auto* ok = new QPushButton("OK");
    ok->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &SettingsDialog::accept);
    // Enter in a field (the folder behind the lyrics, the PIN) ends that field's editing
    // only: no button of the dialog is pressed by it, such as a folder chooser.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
}

void SettingsDialog::_add_track_names(QVBoxLayout* layout, const Settings& settings) {
    layout->addSpacing(10);
    layout->addWidget(ui::label("Track names:", ui::arial(11, true)), 0, Qt::AlignLeft);
    if (track_names_.folders.empty()) {
        layout->addWidget(new QLabel(NO_FOLDERS_TEXT), 0, Qt::AlignLeft);
        return;
    }
    auto* note = new QLabel(NAMES_APPLY_TEXT);
    note->setWordWrap(true);
    layout->addWidget(note);

    // The example of each folder: its first record in library order.
    std::vector<TrackPtr> examples(track_names_.folders.size());
    if (track_names_.library) {
        std::size_t missing = examples.size();
        for (const TrackPtr& track : track_names_.library->tracks()) {
            if (missing == 0) break;
            const std::string full_path = track->fullPath();
            for (std::size_t i = 0; i < examples.size(); ++i) {
                if (examples[i] || !lies_below(full_path, track_names_.folders[i])) continue;
                examples[i] = track;
                --missing;
            }
        }
    }

    // One row per folder: "folder [pattern ▾] [custom field] refusal", the example below.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);
    name_rows_.reserve(track_names_.folders.size());
    for (std::size_t i = 0; i < track_names_.folders.size(); ++i) {
        const std::string& folder = track_names_.folders[i];
        NameRow& row = name_rows_.emplace_back();
        row.folder = folder;
        row.initial = settings.name_pattern(folder).text();
        row.example_track = examples[i];
        const QString shown_folder = QString::fromStdString(folder);

        auto* folder_label = new QLabel(shown_folder);
        folder_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        row.choice = new QComboBox;
        row.choice->setAccessibleName("Track names of " + shown_folder);
        folder_label->setBuddy(row.choice);
        int current = -1;
        for (const std::string_view choice : NamePattern::CHOICES) {
            if (choice == row.initial) current = row.choice->count();
            row.choice->addItem(QString::fromUtf8(choice.data(), static_cast<int>(choice.size())));
        }
        row.custom = new QLineEdit;
        row.custom->setAccessibleName("Custom pattern of " + shown_folder);
        row.custom->setPlaceholderText("{disc} - {artist} - {title}");
        row.custom->setMinimumWidth(200);
        // The row keeps its place while the field is hidden, so the dialog does not jump.
        QSizePolicy keep_place = row.custom->sizePolicy();
        keep_place.setRetainSizeWhenHidden(true);
        row.custom->setSizePolicy(keep_place);
        if (current < 0) {
            // A pattern of the operator's own.
            current = row.choice->count() - 1;
            row.custom->setText(QString::fromStdString(row.initial));
        }
        row.choice->setCurrentIndex(current);
        row.refusal = new QLabel;
        row.refusal->setStyleSheet("color: #b00020;");
        row.refusal->setMinimumWidth(
            row.refusal->fontMetrics().horizontalAdvance(NamePattern::NEEDS_TITLE.data()));
        row.example = new QLabel;
        row.example->setIndent(12);  // under its folder, apart from the next row
        row.example->setTextInteractionFlags(Qt::TextSelectableByMouse);

        row.multiplex = new QCheckBox("Multiplex");
        row.multiplex->setAccessibleName("Multiplex: " + shown_folder);
        row.multiplex->setToolTip(
            "The folder's CD+G songs carry the guide vocals on the left "
            "channel only; V switches them on and off.");
        row.multiplex->setChecked(settings.multiplex_folder(folder));

        const int line = static_cast<int>(i) * 2;
        grid->addWidget(folder_label, line, 0);
        grid->addWidget(row.choice, line, 1);
        grid->addWidget(row.custom, line, 2);
        grid->addWidget(row.refusal, line, 3);
        grid->addWidget(row.multiplex, line, 4);
        grid->addWidget(row.example, line + 1, 0, 1, 5);
        _show_name_choice(row);

        connect(row.choice, &QComboBox::currentIndexChanged, this,
                [this, i] { _show_name_choice(name_rows_[i]); });
        connect(row.custom, &QLineEdit::textChanged, this,
                [this, i] { _show_name_choice(name_rows_[i]); });
        connect(row.multiplex, &QCheckBox::toggled, this, [this, i](bool marked) {
            if (track_names_.multiplex_changed) {
                track_names_.multiplex_changed(name_rows_[i].folder, marked);
            }
        });
    }
}

std::optional<NamePattern> SettingsDialog::_chosen_pattern(const NameRow& row, std::string* error) {
    const std::string choice = row.choice->currentText().toStdString();
    if (choice != NamePattern::CUSTOM) return NamePattern::from_text(choice, error);
    return NamePattern::from_text(row.custom->text().toStdString(), error);
}

void SettingsDialog::_show_name_choice(NameRow& row) {
    const bool custom = row.choice->currentText().toStdString() == NamePattern::CUSTOM;
    row.custom->setVisible(custom);
    std::string error;
    const std::optional<NamePattern> pattern = _chosen_pattern(row, &error);
    const QString refusal = pattern ? QString() : QString::fromStdString(error);
    row.refusal->setText(refusal);
    row.custom->setAccessibleDescription(refusal);

    QString example;
    if (!pattern) {
        // Said where the eye goes next, so that OK is not taken for applying it.
        example = QString("Not applied: this folder keeps \u201c%1\u201d.")
                      .arg(QString::fromStdString(row.initial));
    } else if (!row.example_track) {
        example = NO_EXAMPLE_TEXT;
    } else {
        const Track& track = *row.example_track;
        const std::string filename = track.filename();
        const TrackNames* tags = nullptr;
        if (pattern->reads_tags()) {
            if (!row.tags) {
                row.tags = track_names_.read_tags ? track_names_.read_tags(track.fullPath())
                                                  : read_media_tags(track.fullPath());
            }
            tags = &*row.tags;
        }
        const TrackNames names = pattern->read(without_track_suffix(filename), track.path(), tags);
        example =
            "Example: " + QString::fromStdString(filename) + " \u2192 " + describe_names(names);
    }
    row.example->setText(example);
    row.example->setAccessibleName(example);
}

void SettingsDialog::accept() {
    for (const NameRow& row : name_rows_) {
        const std::optional<NamePattern> pattern = _chosen_pattern(row, nullptr);
        if (!pattern || pattern->text() == row.initial) continue;  // refused, or as it was
        if (track_names_.changed) track_names_.changed(row.folder, *pattern);
    }
    QDialog::accept();
}

QCheckBox* SettingsDialog::multiplex_box(const std::string& folder) const {
    const NameRow* row = _name_row(folder);
    return row ? row->multiplex : nullptr;
}

const SettingsDialog::NameRow* SettingsDialog::_name_row(const std::string& folder) const {
    for (const NameRow& row : name_rows_) {
        if (row.folder == folder) return &row;
    }
    return nullptr;
}

QComboBox* SettingsDialog::name_choice(const std::string& folder) const {
    const NameRow* row = _name_row(folder);
    return row ? row->choice : nullptr;
}

QLineEdit* SettingsDialog::custom_pattern(const std::string& folder) const {
    const NameRow* row = _name_row(folder);
    return row ? row->custom : nullptr;
}

QLabel* SettingsDialog::pattern_refusal(const std::string& folder) const {
    const NameRow* row = _name_row(folder);
    return row ? row->refusal : nullptr;
}

QLabel* SettingsDialog::name_example(const std::string& folder) const {
    const NameRow* row = _name_row(folder);
    return row ? row->example : nullptr;
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::_add_screen_row(QVBoxLayout* layout, const SettingSpec& setting,
                                     const std::string& value) {
    screen_box_ = new OpeningComboBox([this] { _screen_list_opening(); });
    screen_box_->setAccessibleName(setting.row.accessible_name);
    screen_box_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    _list_screens(value);
    auto* line = new QHBoxLayout;
    line->setSpacing(5);
    auto* text = new QLabel(setting.row.text);
    text->setBuddy(screen_box_);
    line->addWidget(text);
    line->addWidget(screen_box_);
    line->addStretch(1);
    layout->addLayout(line);
    connect(screen_box_, &QComboBox::activated, this, [this, &setting](int index) {
        if (text_changed_)
            text_changed_(setting, screen_box_->itemData(index).toString().toStdString());
    });
}

void SettingsDialog::_list_screens(const std::string& chosen) {
    const QSignalBlocker quiet(screen_box_);
    screen_box_->clear();
    screen_box_->addItem("Automatic", QString(lyrics_screen::AUTOMATIC.data()));
    int current = 0;
    const QList<QScreen*> screens = screens_ ? screens_() : QList<QScreen*>();
    for (QScreen* screen : screens) {
        const lyrics_screen::ScreenFacts facts{screen->name().toStdString(), screen->geometry()};
        if (current == 0 && facts.name == chosen) current = screen_box_->count();
        screen_box_->addItem(lyrics_screen::describe(facts), screen->name());
    }
    if (current == 0 && !chosen.empty() && chosen != lyrics_screen::AUTOMATIC) {
        // A screen that is not connected now stays chosen (the window goes there when it
        // comes back) and is listed by its name alone.
        current = screen_box_->count();
        screen_box_->addItem(QString::fromStdString(chosen), QString::fromStdString(chosen));
    }
    screen_box_->setCurrentIndex(current);
}

void SettingsDialog::_screen_list_opening() {
    _list_screens(screen_box_->currentData().toString().toStdString());
    marks_->show(screens_ ? screens_() : QList<QScreen*>());
}

void SettingsDialog::_add_row(QVBoxLayout* layout, const SettingSpec& setting, int value) {
    const SettingRow& look = setting.row;
    if (look.heading) {
        if (!rows_.empty()) layout->addSpacing(10);
        layout->addWidget(ui::label(look.heading, ui::arial(11, true)), 0, Qt::AlignLeft);
    }
    Row& row = rows_.emplace_back(Row{&setting});
    const std::size_t index = rows_.size() - 1;
    if (setting.is_switch) {
        // "[x] Even out loudness": the check box is the whole row.
        row.on = new QCheckBox(look.text);
        row.on->setChecked(value != 0);
        row.on->setAccessibleName(look.accessible_name);
        layout->addWidget(row.on, 0, Qt::AlignLeft);
        connect(row.on, &QCheckBox::toggled, this, [this, index] { _changed(rows_[index]); });
        return;
    }
    row.number = new QSpinBox;
    row.number->setRange(setting.min, setting.max);
    row.number->setSingleStep(look.step);
    row.number->setAccessibleName(look.accessible_name);

    // One sentence across the widgets: "Lyrics delay [0] ms", or, for a setting that can
    // be off, "[x] Start the next song by itself after [15] seconds".
    auto* line = new QHBoxLayout;
    line->setSpacing(5);
    if (setting.can_be_off) {
        const bool on = value > 0;
        row.on = new QCheckBox(look.text);
        row.on->setChecked(on);
        row.number->setValue(on ? value : setting.shown_when_off);
        row.number->setEnabled(on);
        line->addWidget(row.on);
    } else {
        row.number->setValue(value);
        auto* text = new QLabel(look.text);
        text->setBuddy(row.number);
        line->addWidget(text);
    }
    line->addWidget(row.number);
    line->addWidget(new QLabel(look.unit));
    line->addStretch(1);
    layout->addLayout(line);

    if (row.on) {
        connect(row.on, &QCheckBox::toggled, this, [this, index](bool on) {
            rows_[index].number->setEnabled(on);
            _changed(rows_[index]);
        });
    }
    connect(row.number, &QSpinBox::valueChanged, this, [this, index] { _changed(rows_[index]); });
    _describe(row);
}

void SettingsDialog::_add_folder_row(QVBoxLayout* layout, const SettingSpec& setting,
                                     const std::string& folder) {
    auto* line = new QHBoxLayout;
    line->setSpacing(5);
    auto* text = new QLabel(setting.row.text);
    break_folder_ = new QLabel;
    break_folder_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setBuddy(break_folder_);
    choose_folder_ = new QPushButton("Choose\u2026");
    choose_folder_->setAccessibleName("Choose the break music folder");
    clear_folder_ = new QPushButton("Clear");
    clear_folder_->setAccessibleName("No break music");
    line->addWidget(text);
    line->addWidget(break_folder_, 1);
    line->addWidget(choose_folder_);
    line->addWidget(clear_folder_);
    layout->addLayout(line);
    _show_folder(folder);

    connect(choose_folder_, &QPushButton::clicked, this, [this, &setting] {
        if (!dialogs_) return;
        const QString chosen = dialogs_->choose_folder(this);
        if (chosen.isEmpty()) return;  // cancelled
        const std::string folder = chosen.toStdString();
        _show_folder(folder);
        if (text_changed_) text_changed_(setting, folder);
    });
    connect(clear_folder_, &QPushButton::clicked, this, [this, &setting] {
        _show_folder({});
        if (text_changed_) text_changed_(setting, {});
    });
}

void SettingsDialog::_add_behind_lyrics_row(QVBoxLayout* layout, const Settings& settings) {
    const SettingSpec& choice = Settings::BEHIND_LYRICS;
    const SettingSpec& folder = Settings::BEHIND_LYRICS_FOLDER;
    auto* line = new QHBoxLayout;
    line->setSpacing(5);
    behind_box_ = new QComboBox;
    for (const char* text : BEHIND_LYRICS_TEXTS) behind_box_->addItem(text);
    behind_box_->setCurrentIndex(settings.value(choice));
    behind_box_->setAccessibleName(choice.row.accessible_name);
    auto* text = new QLabel(choice.row.text);
    text->setBuddy(behind_box_);
    behind_folder_ = new QLineEdit(QString::fromStdString(settings.text(folder)));
    behind_folder_->setAccessibleName("Folder of the pictures or the video behind the lyrics");
    choose_behind_folder_ = new QPushButton("Choose\u2026");
    choose_behind_folder_->setAutoDefault(false);
    choose_behind_folder_->setAccessibleName("Choose the folder behind the lyrics");
    line->addWidget(text);
    line->addWidget(behind_box_);
    line->addWidget(behind_folder_, 1);
    line->addWidget(choose_behind_folder_);
    layout->addLayout(line);

    connect(behind_box_, &QComboBox::activated, this, [this, &choice](int index) {
        if (changed_) changed_(choice, index);
    });
    // Handed on when the operator leaves the field or presses Enter, and only when changed,
    // so the folder is not read anew at every key.
    connect(behind_folder_, &QLineEdit::editingFinished, this, [this, &folder] {
        if (!behind_folder_->isModified()) return;
        behind_folder_->setModified(false);
        if (text_changed_) text_changed_(folder, behind_folder_->text().toStdString());
    });
    connect(choose_behind_folder_, &QPushButton::clicked, this, [this, &folder] {
        if (!dialogs_) return;
        const QString chosen = dialogs_->choose_folder(this);
        if (chosen.isEmpty()) return;  // cancelled
        behind_folder_->setText(chosen);
        behind_folder_->setModified(false);
        if (text_changed_) text_changed_(folder, chosen.toStdString());
    });
}

void SettingsDialog::_show_folder(const std::string& folder) {
    // Off until a folder is chosen.
    break_folder_->setText(folder.empty() ? QString("(none)") : QString::fromStdString(folder));
    break_folder_->setAccessibleName(break_folder_->text());
    clear_folder_->setEnabled(!folder.empty());
}

void SettingsDialog::_add_pin_row(QVBoxLayout* layout, const SettingSpec& setting, bool pin_set) {
    layout->addSpacing(10);
    // "Operator PIN [••••] [Set PIN]": the settings keep only the hash, so the field starts
    // empty and the line below tells whether a PIN is set.
    auto* line = new QHBoxLayout;
    line->setSpacing(5);
    pin_field_ = new QLineEdit;
    pin_field_->setEchoMode(QLineEdit::Password);
    pin_field_->setAccessibleName(setting.row.accessible_name);
    pin_field_->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData |
                                    Qt::ImhNoPredictiveText);
    auto* text = new QLabel(setting.row.text);
    text->setBuddy(pin_field_);
    pin_button_ = new QPushButton("Set PIN");
    pin_button_->setAutoDefault(false);
    line->addWidget(text);
    line->addWidget(pin_field_, 1);
    line->addWidget(pin_button_);
    layout->addLayout(line);
    pin_message_ = new QLabel;
    pin_message_->setWordWrap(true);
    layout->addWidget(pin_message_);
    _show_pin_message(pin_set ? PIN_ON_TEXT : PIN_OFF_TEXT);

    connect(pin_button_, &QPushButton::clicked, this, [this] { _set_pin(); });
    connect(pin_field_, &QLineEdit::returnPressed, this, [this] { _set_pin(); });
}

void SettingsDialog::_set_pin() {
    const std::string digits = pin_field_->text().toStdString();
    if (!digits.empty() && !is_valid_operator_pin(digits)) {
        _show_pin_message(PIN_INVALID_TEXT);
        return;
    }
    if (!pin_changed_(digits)) {
        _show_pin_message(PIN_INVALID_TEXT);
        return;
    }
    pin_field_->clear();
    _show_pin_message(digits.empty() ? PIN_OFF_TEXT : PIN_ON_TEXT);
}

void SettingsDialog::_show_pin_message(const QString& text) {
    pin_message_->setText(text);
    // Screen readers hear the state with the field.
    pin_field_->setAccessibleDescription(text);
}

int SettingsDialog::_value(const Row& row) {
    if (row.on && !row.on->isChecked()) return 0;
    return row.number ? row.number->value() : 1;
}

void SettingsDialog::_describe(const Row& row) {
    // Screen readers hear the whole sentence on the check box, with the number it stands for.
    if (!row.on || !row.number) return;
    row.on->setAccessibleName(QString("%1 %2 %3")
                                  .arg(row.setting->row.text)
                                  .arg(row.number->value())
                                  .arg(row.setting->row.unit));
}

void SettingsDialog::_changed(const Row& row) {
    _describe(row);
    if (changed_) changed_(*row.setting, _value(row));
}

const SettingsDialog::Row* SettingsDialog::_row(const SettingSpec& setting) const {
    for (const Row& row : rows_) {
        if (row.setting == &setting) return &row;
    }
    return nullptr;
}

QSpinBox* SettingsDialog::number_box(const SettingSpec& setting) const {
    const Row* row = _row(setting);
    return row ? row->number : nullptr;
}

QCheckBox* SettingsDialog::on_box(const SettingSpec& setting) const {
    const Row* row = _row(setting);
    return row ? row->on : nullptr;
}
