// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs.h"
#include "karaoke_library.h"
#include "karaoke_player.h"
#include "ui_style.h"

FoldersPanel::FoldersPanel(KaraokePlayer& player, QVBoxLayout* layout) : player_(player) {
    layout->addWidget(ui::label("Music Folders:", ui::arial(11, true)), 0, Qt::AlignLeft);
    layout->addSpacing(5);

    folders_listbox = ui::list_box(3, "Music Folders");
    folders_listbox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    folders_listbox->setFixedHeight(folders_listbox->minimumHeight());
    for (const auto& folder : player_.folders) folders_listbox->addItem(QString::fromStdString(folder));
    layout->addWidget(folders_listbox);
    layout->addSpacing(5);

    ui::button_row(layout, folders_listbox,
                   {{"Add Folder", [this] { add_folder(); }},
                    {"Remove", [this] { remove_folder(); }},
                    {"Scan Library", [this] { scan_library(); }}});
    layout->addSpacing(10);

    track_count_label = ui::label({}, ui::arial(9, false, true));
    show_track_count();
    layout->addWidget(track_count_label, 0, Qt::AlignLeft);
    layout->addSpacing(15);
}

void FoldersPanel::add_folder() {
    const QString chosen = player_.dialogs.choose_folder(player_.master);
    if (chosen.isEmpty()) return;
    const std::string folder = chosen.toStdString();
    auto& folders = player_.folders;
    if (std::find(folders.begin(), folders.end(), folder) != folders.end()) return;
    folders.push_back(folder);
    folders_listbox->addItem(chosen);
    player_.save_settings();
}

void FoldersPanel::remove_folder() {
    const int row = folders_listbox->currentRow();
    const auto selected = folders_listbox->selectedItems();
    if (row < 0 || selected.isEmpty()) return;
    delete folders_listbox->takeItem(row);
    player_.folders.erase(player_.folders.begin() + row);
    player_.save_settings();
}

void FoldersPanel::scan_library() {
    if (player_.folders.empty()) {
        player_.dialogs.warning(player_.master, "No Folders", "Please add folders to scan first.");
        return;
    }
    player_.dialogs.information(player_.master, "Scanning",
                                "Scanning library... This may take a moment.");
    try {
        player_.library.scan_folders(player_.folders);
    } catch (const std::exception& error) {
        // Nothing was published: the library and its file are as they were.
        player_.dialogs.error(player_.master, "Scan Error",
                              QString("Error scanning library: ") + QString::fromStdString(error.what()));
        return;
    }
    show_track_count();
    player_.dialogs.information(player_.master, "Complete",
                                QString("Scanned %1 tracks.").arg(player_.library.size()));
}

void FoldersPanel::show_track_count() {
    const QString text = QString("Total Tracks: %1").arg(player_.library.size());
    track_count_label->setText(text);
    track_count_label->setAccessibleName(text);
}
