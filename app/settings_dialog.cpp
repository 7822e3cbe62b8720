// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>
#include <map>
#include <utility>

#include "app/dialogs.h"
#include "app/lyrics_screen.h"
#include "app/screen_marks.h"
#include "app/ui_language.h"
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

/// A text of a setting's row (SettingRow), in the application's language.
QString row_text(const char* text) {
    return QCoreApplication::translate("Settings", text);
}

/// "Artist: Queen · Title: Bohemian Rhapsody · Disc: SC8125-05", the names read and only
/// those.
QString describe_names(const TrackNames& names) {
    QStringList parts;
    //: %1: the artist's name a file name was read as
    if (!names.artist.empty())
        parts << QCoreApplication::translate("SettingsDialog", "Artist: %1")
                     .arg(QString::fromStdString(names.artist));
    //: %1: the song's title a file name was read as
    if (!names.title.empty())
        parts << QCoreApplication::translate("SettingsDialog", "Title: %1")
                     .arg(QString::fromStdString(names.title));
    //: %1: the disc's number a file name was read as, as in SC8125-05
    if (!names.disc.empty())
        parts << QCoreApplication::translate("SettingsDialog", "Disc: %1")
                     .arg(QString::fromStdString(names.disc));
    //: an example file name was read as no artist, title or disc
    return parts.isEmpty() ? QCoreApplication::translate("SettingsDialog", "no names")
                           : parts.join(" \u00b7 ");
}

/// Why a custom name pattern is refused, in the application's language.
QString describe_refusal(const NamePattern::Refusal& refusal) {
    using Kind = NamePattern::Refusal::Kind;
    const QString field = QString::fromStdString(refusal.field);
    switch (refusal.kind) {
        case Kind::unclosed_field:
            return QCoreApplication::translate("SettingsDialog",
                                               "The pattern has a \"{\" with no \"}\" after it.");
        case Kind::unknown_field:
            //: %1: the unknown field's name as typed; the names in braces are kept as they are
            return QCoreApplication::translate(
                       "SettingsDialog",
                       "The pattern has an unknown field {%1}; use {artist}, {title}, {disc} and "
                       "{any}.")
                .arg(field);
        case Kind::fields_touch:
            //: the names in braces are kept as they are
            return QCoreApplication::translate(
                "SettingsDialog",
                "The pattern needs a separator between two fields, as in {artist} - {title}.");
        case Kind::field_twice:
            //: %1: the field's name, as in {title}
            return QCoreApplication::translate("SettingsDialog", "The pattern has {%1} twice.")
                .arg(field);
        case Kind::needs_title:
            break;
    }
    //: {title} is kept as it is
    return QCoreApplication::translate("SettingsDialog", "A pattern needs {title}.");
}

/// How the "Track names:" list shows one of NamePattern::CHOICES; the patterns made of
/// names of fields keep the English names the custom pattern's fields have.
QString shown_choice(std::string_view choice) {
    static const std::map<std::string_view, const char*> SHOWN = {
        {NamePattern::AUTOMATIC, QT_TRANSLATE_NOOP("SettingsDialog", "Automatic")},
        //: how track names are read: the artist, a separator, then the title
        {"Artist - Title", QT_TRANSLATE_NOOP("SettingsDialog", "Artist - Title")},
        //: how track names are read: the title, a separator, then the artist
        {"Title - Artist", QT_TRANSLATE_NOOP("SettingsDialog", "Title - Artist")},
        //: how track names are read: the disc's number, the artist, then the title
        {"Disc - Artist - Title", QT_TRANSLATE_NOOP("SettingsDialog", "Disc - Artist - Title")},
        //: how track names are read: the disc's number, the title, then the artist
        {"Disc - Title - Artist", QT_TRANSLATE_NOOP("SettingsDialog", "Disc - Title - Artist")},
        //: how track names are read: the artist, the title, then the disc's number
        {"Artist - Title - Disc", QT_TRANSLATE_NOOP("SettingsDialog", "Artist - Title - Disc")},
        //: how track names are read: the folder's name is the artist's
        {NamePattern::FOLDER_IS_ARTIST,
         QT_TRANSLATE_NOOP("SettingsDialog", "Folder is the artist")},
        //: how track names are read: from the tags inside the media file
        {NamePattern::MEDIA_TAGS, QT_TRANSLATE_NOOP("SettingsDialog", "Media tags")},
        //: a pattern the operator types
        {NamePattern::CUSTOM, QT_TRANSLATE_NOOP("SettingsDialog", "Custom…")},
    };
    const auto found = SHOWN.find(choice);
    if (found != SHOWN.end()) return QCoreApplication::translate("SettingsDialog", found->second);
    return QString::fromUtf8(choice.data(), static_cast<qsizetype>(choice.size()));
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
    _text([this] { setWindowTitle(tr("Settings")); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(5);
    // First, where someone who cannot read the others finds it.
    _add_language_row(layout, Settings::LANGUAGE, settings.text(Settings::LANGUAGE));
    rows_.reserve(Settings::ALL.size());
    for (const SettingSpec* setting : Settings::ALL) {
        if (!setting->row.text || setting == &Settings::LANGUAGE) continue;  // shown elsewhere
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
    ok_ = new QPushButton;
    _text([this] { ok_->setText(tr("OK")); });
    ok_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    layout->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, &SettingsDialog::accept);
    // Enter in a field (the folder behind the lyrics, the PIN) ends that field's editing
    // only: no button of the dialog is pressed by it, such as a folder chooser.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
}

void SettingsDialog::_text(std::function<void()> set) {
    set();
    texts_.push_back(std::move(set));
}

void SettingsDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QDialog::changeEvent(event);
}

void SettingsDialog::retranslate() {
    for (const auto& set : texts_) set();
    if (pin_message_) _show_pin_message(pin_state_);
    if (break_folder_) {
        _show_folder(break_folder_->property("folder").toString().toStdString());
    }
    if (screen_box_) _list_screens(screen_box_->currentData().toString().toStdString());
    for (NameRow& row : name_rows_) _show_name_choice(row);
}

void SettingsDialog::_add_language_row(QVBoxLayout* layout, const SettingSpec& setting,
                                       const std::string& value) {
    language_box_ = new QComboBox;
    language_box_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    language_box_->addItem(QString(), QString());
    // Each language by its own name, never translated: found in any language.
    for (const UiLanguage::Language& language : UiLanguage::LANGUAGES) {
        language_box_->addItem(QString::fromUtf8(language.own_name), QString(language.tag));
    }
    const int current = language_box_->findData(QString::fromStdString(value));
    language_box_->setCurrentIndex(std::max(current, 0));  // a tag not known: Automatic
    auto* text = new QLabel;
    text->setBuddy(language_box_);
    _text([this, text, &setting] {
        text->setText(row_text(setting.row.text));
        language_box_->setAccessibleName(row_text(setting.row.accessible_name));
        //: the windows speak the system's language
        language_box_->setItemText(0, tr("Automatic"));
    });
    auto* line = new QHBoxLayout;
    line->setSpacing(5);
    line->addWidget(text);
    line->addWidget(language_box_);
    line->addStretch(1);
    layout->addLayout(line);
    connect(language_box_, &QComboBox::activated, this, [this, &setting](int index) {
        if (text_changed_)
            text_changed_(setting, language_box_->itemData(index).toString().toStdString());
    });
}

void SettingsDialog::_add_track_names(QVBoxLayout* layout, const Settings& settings) {
    layout->addSpacing(10);
    QLabel* heading = ui::label(QString(), ui::arial(11, true));
    _text([heading] {
        //: heading: how the names of the tracks are read from their files' names
        heading->setText(tr("Track names:"));
        heading->setAccessibleName(heading->text());
    });
    layout->addWidget(heading, 0, Qt::AlignLeft);
    if (track_names_.folders.empty()) {
        auto* none = new QLabel;
        _text([none] { none->setText(tr(NO_FOLDERS_TEXT)); });
        layout->addWidget(none, 0, Qt::AlignLeft);
        return;
    }
    auto* note = new QLabel;
    _text([note] { note->setText(tr(NAMES_APPLY_TEXT)); });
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
        folder_label->setBuddy(row.choice);
        int current = -1;
        for (const std::string_view choice : NamePattern::CHOICES) {
            if (choice == row.initial) current = row.choice->count();
            row.choice->addItem(QString(),
                                QString::fromUtf8(choice.data(), static_cast<int>(choice.size())));
        }
        row.custom = new QLineEdit;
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
        row.example = new QLabel;
        row.example->setIndent(12);  // under its folder, apart from the next row
        row.example->setTextInteractionFlags(Qt::TextSelectableByMouse);
        row.multiplex = new QCheckBox;
        row.multiplex->setChecked(settings.multiplex_folder(folder));
        _text([this, i, shown_folder] {
            const NameRow& texts = name_rows_[i];
            for (int item = 0; item < texts.choice->count(); ++item) {
                texts.choice->setItemText(
                    item, shown_choice(texts.choice->itemData(item).toString().toStdString()));
            }
            //: %1: a music folder
            texts.choice->setAccessibleName(tr("Track names of %1").arg(shown_folder));
            //: %1: a music folder
            texts.custom->setAccessibleName(tr("Custom pattern of %1").arg(shown_folder));
            // Room for the usual refusal, so that the row does not jump when it comes.
            texts.refusal->setMinimumWidth(texts.refusal->fontMetrics().horizontalAdvance(
                describe_refusal({NamePattern::Refusal::Kind::needs_title, {}})));
            //: a folder's CD+G songs carry the guide vocals on one channel
            texts.multiplex->setText(tr("Multiplex"));
            //: %1: a music folder
            texts.multiplex->setAccessibleName(tr("Multiplex: %1").arg(shown_folder));
            texts.multiplex->setToolTip(
                tr("The folder's CD+G songs carry the guide vocals on the left channel only; V "
                   "switches them on and off."));
        });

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

std::optional<NamePattern> SettingsDialog::_chosen_pattern(const NameRow& row,
                                                           NamePattern::Refusal* refusal) {
    const std::string choice = row.choice->currentData().toString().toStdString();
    if (choice != NamePattern::CUSTOM) return NamePattern::from_text(choice, nullptr, refusal);
    return NamePattern::from_text(row.custom->text().toStdString(), nullptr, refusal);
}

void SettingsDialog::_show_name_choice(NameRow& row) {
    const bool custom = row.choice->currentData().toString().toStdString() == NamePattern::CUSTOM;
    row.custom->setVisible(custom);
    NamePattern::Refusal why;
    const std::optional<NamePattern> pattern = _chosen_pattern(row, &why);
    const QString refusal = pattern ? QString() : describe_refusal(why);
    row.refusal->setText(refusal);
    row.custom->setAccessibleDescription(refusal);

    QString example;
    if (!pattern) {
        // Said where the eye goes next, so that OK is not taken for applying it.
        //: %1: the name pattern the folder had when the dialog opened
        example = tr("Not applied: this folder keeps “%1”.").arg(shown_choice(row.initial));
    } else if (!row.example_track) {
        example = tr(NO_EXAMPLE_TEXT);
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
        //: %1: a track's file name; %2: the names read from it, as in "Artist: Queen ·
        //: Title: Bohemian Rhapsody"
        example =
            tr("Example: %1 → %2").arg(QString::fromStdString(filename), describe_names(names));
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
    screen_box_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    _list_screens(value);
    auto* line = new QHBoxLayout;
    line->setSpacing(5);
    auto* text = new QLabel;
    _text([this, text, &setting] {
        text->setText(row_text(setting.row.text));
        screen_box_->setAccessibleName(row_text(setting.row.accessible_name));
    });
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
    //: the lyrics go to a screen the program chooses
    screen_box_->addItem(tr("Automatic"), QString(lyrics_screen::AUTOMATIC.data()));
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
        QLabel* heading = ui::label(QString(), ui::arial(11, true));
        _text([heading, &look] {
            heading->setText(row_text(look.heading));
            heading->setAccessibleName(heading->text());
        });
        layout->addWidget(heading, 0, Qt::AlignLeft);
    }
    Row& row = rows_.emplace_back(Row{&setting});
    const std::size_t index = rows_.size() - 1;
    if (setting.is_switch) {
        // "[x] Even out loudness": the check box is the whole row.
        row.on = new QCheckBox;
        row.on->setChecked(value != 0);
        _text([on = row.on, &look] {
            on->setText(row_text(look.text));
            on->setAccessibleName(row_text(look.accessible_name));
        });
        layout->addWidget(row.on, 0, Qt::AlignLeft);
        connect(row.on, &QCheckBox::toggled, this, [this, index] { _changed(rows_[index]); });
        return;
    }
    row.number = new QSpinBox;
    row.number->setRange(setting.min, setting.max);
    row.number->setSingleStep(look.step);

    // One sentence across the widgets: "Lyrics delay [0] ms", or, for a setting that can
    // be off, "[x] Start the next song by itself after [15] seconds".
    auto* line = new QHBoxLayout;
    line->setSpacing(5);
    QAbstractButton* on_text = nullptr;
    QLabel* text = nullptr;
    if (setting.can_be_off) {
        const bool on = value > 0;
        row.on = new QCheckBox;
        row.on->setChecked(on);
        row.number->setValue(on ? value : setting.shown_when_off);
        row.number->setEnabled(on);
        line->addWidget(row.on);
        on_text = row.on;
    } else {
        row.number->setValue(value);
        text = new QLabel;
        text->setBuddy(row.number);
        line->addWidget(text);
    }
    auto* unit = new QLabel;
    line->addWidget(row.number);
    line->addWidget(unit);
    line->addStretch(1);
    layout->addLayout(line);
    _text([this, index, on_text, text, unit, &look] {
        if (on_text) on_text->setText(row_text(look.text));
        if (text) text->setText(row_text(look.text));
        unit->setText(row_text(look.unit));
        rows_[index].number->setAccessibleName(row_text(look.accessible_name));
        _describe(rows_[index]);
    });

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
    auto* text = new QLabel;
    break_folder_ = new QLabel;
    break_folder_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setBuddy(break_folder_);
    choose_folder_ = new QPushButton;
    clear_folder_ = new QPushButton;
    _text([this, text, &setting] {
        text->setText(row_text(setting.row.text));
        //: opens a folder chooser
        choose_folder_->setText(tr("Choose…"));
        choose_folder_->setAccessibleName(tr("Choose the break music folder"));
        //: takes the break music folder away
        clear_folder_->setText(tr("Clear"));
        clear_folder_->setAccessibleName(tr("No break music"));
    });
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
    for (std::size_t i = 0; i < std::size(BEHIND_LYRICS_TEXTS); ++i) behind_box_->addItem({});
    behind_box_->setCurrentIndex(settings.value(choice));
    auto* text = new QLabel;
    text->setBuddy(behind_box_);
    behind_folder_ = new QLineEdit(QString::fromStdString(settings.text(folder)));
    choose_behind_folder_ = new QPushButton;
    choose_behind_folder_->setAutoDefault(false);
    _text([this, text, &choice] {
        for (int i = 0; i < behind_box_->count(); ++i)
            behind_box_->setItemText(i, tr(BEHIND_LYRICS_TEXTS[i]));
        behind_box_->setAccessibleName(row_text(choice.row.accessible_name));
        text->setText(row_text(choice.row.text));
        behind_folder_->setAccessibleName(
            tr("Folder of the pictures or the video behind the lyrics"));
        choose_behind_folder_->setText(tr("Choose…"));
        choose_behind_folder_->setAccessibleName(tr("Choose the folder behind the lyrics"));
    });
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
    break_folder_->setProperty("folder", QString::fromStdString(folder));
    //: no break music folder is chosen
    break_folder_->setText(folder.empty() ? tr("(none)") : QString::fromStdString(folder));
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
    pin_field_->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData |
                                    Qt::ImhNoPredictiveText);
    auto* text = new QLabel;
    text->setBuddy(pin_field_);
    pin_button_ = new QPushButton;
    _text([this, text, &setting] {
        pin_field_->setAccessibleName(row_text(setting.row.accessible_name));
        text->setText(row_text(setting.row.text));
        pin_button_->setText(tr("Set PIN"));
    });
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

void SettingsDialog::_show_pin_message(const char* text) {
    pin_state_ = text;
    pin_message_->setText(tr(text));
    // Screen readers hear the state with the field.
    pin_field_->setAccessibleDescription(pin_message_->text());
}

int SettingsDialog::_value(const Row& row) {
    if (row.on && !row.on->isChecked()) return 0;
    return row.number ? row.number->value() : 1;
}

void SettingsDialog::_describe(const Row& row) {
    // Screen readers hear the whole sentence on the check box, with the number it stands for.
    if (!row.on || !row.number) return;
    row.on->setAccessibleName(QString("%1 %2 %3")
                                  .arg(row_text(row.setting->row.text))
                                  .arg(row.number->value())
                                  .arg(row_text(row.setting->row.unit)));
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
