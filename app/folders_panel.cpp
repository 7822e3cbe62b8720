// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/folders_panel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "library/background_scan.h"

#include "app/dialogs.h"
#include "app/language_watch.h"
#include "app/music_folders.h"
#include "app/ui_style.h"
#include "library/karaoke_library.h"

FoldersPanel::FoldersPanel(Uses uses, QVBoxLayout* layout) : player_(std::move(uses)) {
    heading_ = ui::label({}, ui::arial(11, true));
    layout->addWidget(heading_, 0, Qt::AlignLeft);
    layout->addSpacing(5);

    folders_listbox_ = ui::list_box(3, {});
    folders_listbox_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    folders_listbox_->setFixedHeight(folders_listbox_->minimumHeight());
    for (const auto& folder : player_.folders.folders())
        folders_listbox_->addItem(QString::fromStdString(folder));
    layout->addWidget(folders_listbox_);
    layout->addSpacing(5);

    // Named by retranslate().
    buttons_ = ui::button_row(layout, folders_listbox_,
                              {{{}, [this] { add_folder(); }},
                               {{}, [this] { remove_folder(); }},
                               {{}, [this] { scan_library(); }}});
    scan_button_ = buttons_.back();
    layout->addSpacing(10);

    progress_timer_ = new QTimer(folders_listbox_);
    progress_timer_->setInterval(PROGRESS_INTERVAL_MS);
    QObject::connect(progress_timer_, &QTimer::timeout, [this] { update_progress(); });

    track_count_label_ = ui::label({}, ui::arial(9, false, true));
    layout->addWidget(track_count_label_, 0, Qt::AlignLeft);
    layout->addSpacing(15);
    retranslate();
    language_watch_ = std::make_unique<LanguageWatch>(folders_listbox_, [this] { retranslate(); });
}

void FoldersPanel::retranslate() {
    heading_->setText(QCoreApplication::translate("FoldersPanel", "Music Folders:"));
    heading_->setAccessibleName(heading_->text());
    folders_listbox_->setAccessibleName(
        QCoreApplication::translate("FoldersPanel", "Music Folders"));
    const QString texts[] = {
        QCoreApplication::translate("FoldersPanel", "Add Folder"),
        //: verb: takes the selected folder off the list
        QCoreApplication::translate("FoldersPanel", "Remove"),
        QCoreApplication::translate("FoldersPanel", "Scan Library"),
    };
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setText(texts[i]);
        buttons_[i]->setAccessibleName(texts[i]);
    }
    if (rereading_) {
        _show_rereading();
    } else {
        show_track_count();
    }
    if (progress_dialog_) {
        progress_dialog_->setWindowTitle(QCoreApplication::translate("FoldersPanel", "Scanning"));
        progress_dialog_->setCancelButtonText(
            QCoreApplication::translate("FoldersPanel", "Cancel"));
        if (scan_ && !rereading_) _show_progress();
    }
}

void FoldersPanel::add_folder() {
    const QString chosen = player_.dialogs.choose_folder(player_.master);
    if (chosen.isEmpty()) return;
    if (player_.folders.add_folder(chosen.toStdString())) folders_listbox_->addItem(chosen);
}

void FoldersPanel::remove_folder() {
    const int row = folders_listbox_->currentRow();
    const auto selected = folders_listbox_->selectedItems();
    if (row < 0 || selected.isEmpty()) return;
    delete folders_listbox_->takeItem(row);
    player_.folders.remove_folder(static_cast<std::size_t>(row));
}

FoldersPanel::~FoldersPanel() = default;

void FoldersPanel::_tell_scan_error(const std::string& error) {
    player_.dialogs.error(player_.master, QCoreApplication::translate("FoldersPanel", "Scan Error"),
                          //: %1: the reason, from the system, in English
                          QCoreApplication::translate("FoldersPanel", "Error scanning library: %1")
                              .arg(QString::fromStdString(error)));
}

void FoldersPanel::scan_library() {
    if (scan_) return;  // one scan at a time
    if (player_.folders.folders().empty()) {
        player_.dialogs.warning(
            player_.master, QCoreApplication::translate("FoldersPanel", "No Folders"),
            QCoreApplication::translate("FoldersPanel", "Please add folders to scan first."));
        return;
    }
    player_.dialogs.information(
        player_.master, QCoreApplication::translate("FoldersPanel", "Scanning"),
        QCoreApplication::translate("FoldersPanel", "Scanning library... This may take a moment."));
    // The window stays usable meanwhile: the dialog is not modal, and phones keep
    // searching the old library until the new one is published in one step.
    scan_ = std::make_unique<BackgroundScan>(player_.library, player_.folders.folders(),
                                             player_.scan_pace, player_.folders.name_patterns());
    if (scan_button_) scan_button_->setEnabled(false);
    progress_dialog_ = new QProgressDialog(player_.master);
    progress_dialog_->setWindowTitle(QCoreApplication::translate("FoldersPanel", "Scanning"));
    progress_dialog_->setCancelButtonText(QCoreApplication::translate("FoldersPanel", "Cancel"));
    progress_dialog_->setRange(0, 0);  // no end is known in advance
    progress_dialog_->setMinimumDuration(0);
    progress_dialog_->setAutoClose(false);
    progress_dialog_->setAutoReset(false);
    progress_dialog_->setMinimumWidth(420);
    QObject::connect(progress_dialog_, &QProgressDialog::canceled, [this] {
        if (scan_) scan_->monitor().cancel();
    });
    update_progress();
    progress_dialog_->show();
    progress_timer_->start();
}

void FoldersPanel::reread_names(const std::string& folder, const NamePattern& pattern) {
    // A scan running now walks with the patterns it started with: this reading follows it.
    rereads_.emplace_back(folder, pattern);
    _start_reread();
}

void FoldersPanel::_start_reread() {
    if (scan_ || rereads_.empty()) return;
    auto [folder, pattern] = std::move(rereads_.front());
    rereads_.erase(rereads_.begin());
    scan_ =
        std::make_unique<BackgroundScan>(player_.library, std::move(folder), std::move(pattern));
    rereading_ = true;
    if (scan_button_) scan_button_->setEnabled(false);
    _show_rereading();
    progress_timer_->start();
}

void FoldersPanel::_show_rereading() {
    //: %1: the number of tracks in the library
    const QString text =
        QCoreApplication::translate("FoldersPanel", "Total Tracks: %1 (reading track names…)")
            .arg(player_.library.size());
    track_count_label_->setText(text);
    track_count_label_->setAccessibleName(text);
}

void FoldersPanel::_finish_reread() {
    progress_timer_->stop();
    std::string error;
    scan_->wait(error);
    scan_.reset();
    rereading_ = false;
    if (scan_button_) scan_button_->setEnabled(true);
    show_track_count();
    if (!error.empty()) {
        // Nothing was published: the library and its file are as they were.
        _tell_scan_error(error);
    }
    _start_reread();
}

void FoldersPanel::update_progress() {
    if (!scan_) return;
    if (rereading_) {
        if (scan_->finished()) _finish_reread();
        return;
    }
    if (scan_->finished()) {
        finish_scan();
        return;
    }
    _show_progress();
}

void FoldersPanel::_show_progress() {
    const ScanMonitor& monitor = scan_->monitor();
    //: %1: the folder being read; %2: files looked at so far; %3: tracks found so far
    const QString text = QCoreApplication::translate(
                             "FoldersPanel", "Reading: %1\nFiles looked at: %2\nTracks found: %3")
                             .arg(QString::fromStdString(monitor.folder()))
                             .arg(monitor.files_seen())
                             .arg(monitor.tracks_found());
    progress_dialog_->setLabelText(text);
    progress_dialog_->setAccessibleDescription(text);
}

void FoldersPanel::finish_scan() {
    progress_timer_->stop();
    std::string error;
    const ScanOutcome outcome = scan_->wait(error);
    scan_.reset();
    progress_dialog_->hide();
    progress_dialog_->deleteLater();
    progress_dialog_ = nullptr;
    if (scan_button_) scan_button_->setEnabled(true);
    // Names whose pattern the operator changed meanwhile are read once the box is answered.
    if (!error.empty()) {
        // Nothing was published: the library and its file are as they were.
        _tell_scan_error(error);
        _start_reread();
        return;
    }
    if (outcome.cancelled) {  // the operator asked; the old library stays
        _start_reread();
        return;
    }
    show_track_count();
    // In the plural as the source: English reads as before without a translation loaded;
    // the English translation gives the singular.
    // The counts are named first: lupdate reads no casts among a text's arguments.
    const int tracks = static_cast<int>(player_.library.size());
    QString text =
        QCoreApplication::translate("FoldersPanel", "Scanned %n tracks.", nullptr, tracks);
    if (!outcome.skipped.empty()) {
        const int skipped = static_cast<int>(outcome.skipped.size());
        //: the list of paths follows, one per line
        text +=
            "\n" + QCoreApplication::translate(
                       "FoldersPanel",
                       "Skipped %n files or folders that could not be read; see the list below.",
                       nullptr, skipped);
        const std::size_t shown = std::min<std::size_t>(outcome.skipped.size(), SKIPPED_SHOWN);
        for (std::size_t i = 0; i < shown; ++i)
            text += "\n" + QString::fromStdString(outcome.skipped[i].path);
    }
    //: title of the box at the end of a library scan
    player_.dialogs.information(player_.master,
                                QCoreApplication::translate("FoldersPanel", "Complete"), text);
    _start_reread();
}

void FoldersPanel::show_track_count() {
    const QString text =
        player_.library.loaded()
            //: %1: the number of tracks in the library
            ? QCoreApplication::translate("FoldersPanel", "Total Tracks: %1")
                  .arg(player_.library.size())
            //: shown until the library file has been read
            : QCoreApplication::translate("FoldersPanel", "Total Tracks: Loading…");
    track_count_label_->setText(text);
    track_count_label_->setAccessibleName(text);
}
