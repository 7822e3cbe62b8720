// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "library/track_names.h"

class BackgroundScan;
class Dialogs;
class KaraokeLibrary;
class LanguageWatch;
class MusicFolders;
class QLabel;
class QListWidget;
class QProgressDialog;
class QPushButton;
class QTimer;
class QVBoxLayout;
class QWidget;

/// The music folders block: the folder list (the application's, kept in the settings
/// file), and the library scan with its track count.
class FoldersPanel {
  public:
    /// What the block uses of the application; all of it must outlive the panel.
    struct Uses {
        QWidget* master;  ///< parent of the boxes
        KaraokeLibrary& library;
        Dialogs& dialogs;
        MusicFolders& folders;  ///< the folder list the block shows and edits
        /// Runs once per entry on the scan's thread; tests slow the walk down with it.
        std::function<void()> scan_pace = {};
    };

    /// Builds the block's widgets at the end of `layout`.
    FoldersPanel(Uses uses, QVBoxLayout* layout);
    /// Stops a scan still running and waits for it.
    ~FoldersPanel();

    /// Asks for a folder and appends it unless cancelled or already listed.
    void add_folder();
    /// Removes the selected folder, if any.
    void remove_folder();
    /// Starts rebuilding the library from the folders on a thread of its own, with a
    /// progress dialog that can cancel it; the count and the "Complete" box follow when
    /// it ends by itself.
    void scan_library();
    /// Starts reading the names of the records below `folder` again with `pattern` on a
    /// thread of its own, or once the scan or reading that runs has ended; a failure is
    /// reported as a scan's is. The track count says so meanwhile.
    void reread_names(const std::string& folder, const NamePattern& pattern);
    /// Whether a scan, or a reading of names, is running.
    bool scanning() const { return scan_ != nullptr; }
    /// Shows the library's track count, or "Loading…" until the library file is read.
    void show_track_count();
    /// Sets every text of the block again in the language of the windows, the track count
    /// and a running scan's dialog too; called when it changes.
    void retranslate();

    QListWidget* folders_listbox() const { return folders_listbox_; }
    QLabel* track_count_label() const { return track_count_label_; }
    QPushButton* scan_button() const { return scan_button_; }
    /// Shown while a scan runs.
    QProgressDialog* progress_dialog() const { return progress_dialog_; }

    /// How many skipped paths the "Complete" box names; standard output has them all.
    static constexpr int SKIPPED_SHOWN = 20;
    /// How often the progress dialog is brought up to date, in milliseconds.
    static constexpr int PROGRESS_INTERVAL_MS = 100;

  private:
    void update_progress();
    void finish_scan();
    /// Starts the first waiting reading of names, if nothing runs.
    void _start_reread();
    /// A reading of names has ended: its error, if any, is told as a scan's.
    void _finish_reread();
    /// The running scan's progress in its dialog.
    void _show_progress();
    /// The track count while names are read again.
    void _show_rereading();
    /// A failed scan or reading of names, in a box.
    void _tell_scan_error(const std::string& error);

    Uses player_;  ///< what the panel uses of the application object
    std::unique_ptr<BackgroundScan> scan_;
    bool rereading_ = false;  ///< scan_ reads names again rather than scanning
    /// Folders whose names are to be read again, in the order asked, with their patterns.
    std::vector<std::pair<std::string, NamePattern>> rereads_;
    QTimer* progress_timer_ = nullptr;
    // The block's widgets, built by the constructor; read through the accessors above.
    QLabel* heading_ = nullptr;  ///< "Music Folders:"
    QListWidget* folders_listbox_ = nullptr;
    /// "Add Folder", "Remove", "Scan Library".
    std::vector<QPushButton*> buttons_;
    QLabel* track_count_label_ = nullptr;
    QPushButton* scan_button_ = nullptr;
    QProgressDialog* progress_dialog_ = nullptr;
    std::unique_ptr<LanguageWatch> language_watch_;
};
