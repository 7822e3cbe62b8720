// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

class BackgroundScan;
class KaraokePlayer;
class QLabel;
class QListWidget;
class QProgressDialog;
class QPushButton;
class QTimer;
class QVBoxLayout;

/// The music folders block: the folder list kept in the settings file, and the library
/// scan with its track count.
class FoldersPanel {
public:
    /// Builds the block's widgets at the end of `layout`.
    FoldersPanel(KaraokePlayer& player, QVBoxLayout* layout);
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
    /// Whether a scan is running.
    bool scanning() const { return scan_ != nullptr; }

    QListWidget* folders_listbox = nullptr;
    QLabel* track_count_label = nullptr;
    QPushButton* scan_button = nullptr;
    QProgressDialog* progress_dialog = nullptr;  ///< shown while a scan runs
    /// Runs once per entry on the scan's thread; tests slow the walk down with it.
    std::function<void()> scan_pace;

    /// How many skipped paths the "Complete" box names; standard output has them all.
    static constexpr int SKIPPED_SHOWN = 20;
    /// How often the progress dialog is brought up to date, in milliseconds.
    static constexpr int PROGRESS_INTERVAL_MS = 100;

private:
    void show_track_count();
    void update_progress();
    void finish_scan();

    KaraokePlayer& player_;
    std::unique_ptr<BackgroundScan> scan_;
    QTimer* progress_timer_ = nullptr;
};
