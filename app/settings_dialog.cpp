// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <utility>

#include "dialogs.h"
#include "ui_style.h"

SettingsDialog::SettingsDialog(const Settings& settings, Changed changed, QWidget* parent,
                               FolderChoice folder_choice)
    : QDialog(parent), changed_(std::move(changed)), folder_choice_(std::move(folder_choice)) {
    setWindowTitle("Settings");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(5);
    rows_.reserve(Settings::ALL.size());
    for (const SettingSpec* setting : Settings::ALL) {
        if (!setting->row.text) continue;  // shown elsewhere
        // The folder comes before its volume.
        if (setting == &Settings::BREAK_MUSIC_VOLUME) {
            _add_folder_row(layout, settings.break_music_folder());
        }
        _add_row(layout, *setting, settings.value(*setting));
    }
    // Changes apply as they are made: nothing to confirm, so no buttons; Esc or the
    // window's own close button closes the dialog.
    layout->addStretch(1);
}

SettingsDialog::SettingsDialog(const Settings& settings, Changed changed, QWidget* parent)
    : SettingsDialog(settings, std::move(changed), parent, FolderChoice{}) {}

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

void SettingsDialog::_add_folder_row(QVBoxLayout* layout, const std::string& folder) {
    auto* line = new QHBoxLayout;
    line->setSpacing(5);
    auto* text = new QLabel("Break music folder");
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

    connect(choose_folder_, &QPushButton::clicked, this, [this] {
        if (!folder_choice_.dialogs) return;
        const QString chosen = folder_choice_.dialogs->choose_folder(this);
        if (chosen.isEmpty()) return;  // cancelled
        const std::string folder = chosen.toStdString();
        _show_folder(folder);
        if (folder_choice_.changed) folder_choice_.changed(folder);
    });
    connect(clear_folder_, &QPushButton::clicked, this, [this] {
        _show_folder({});
        if (folder_choice_.changed) folder_choice_.changed({});
    });
}

void SettingsDialog::_show_folder(const std::string& folder) {
    // Off until a folder is chosen.
    break_folder_->setText(folder.empty() ? QString("(none)") : QString::fromStdString(folder));
    break_folder_->setAccessibleName(break_folder_->text());
    clear_folder_->setEnabled(!folder.empty());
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
