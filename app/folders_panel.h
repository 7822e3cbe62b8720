// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class KaraokePlayer;
class QLabel;
class QListWidget;
class QVBoxLayout;

/// The music folders block: the folder list kept in the settings file, and the library
/// scan with its track count.
class FoldersPanel {
public:
    /// Builds the block's widgets at the end of `layout`.
    FoldersPanel(KaraokePlayer& player, QVBoxLayout* layout);

    /// Asks for a folder and appends it unless cancelled or already listed.
    void add_folder();
    /// Removes the selected folder, if any.
    void remove_folder();
    /// Rebuilds the library from the folders and reports the count.
    void scan_library();

    QListWidget* folders_listbox = nullptr;
    QLabel* track_count_label = nullptr;

private:
    void show_track_count();

    KaraokePlayer& player_;
};
