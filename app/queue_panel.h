// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "night/karaoke_queue.h"

class Dialogs;
class KaraokeLibrary;
class LanguageWatch;
class QLabel;
class QueueOrderChoice;
class TrackKeys;
class QListWidget;
class QObject;
class QPushButton;
class QTimer;
class QVBoxLayout;
class QWidget;

/// The queue block: shows the song queue, refreshes itself every 10 seconds so songs
/// added from the web page appear, and lets the operator steer it: remove, move or hold the
/// selected entry, set its track's own key and tempo, clear the queue, and add a song for a
/// singer without a phone. Each
/// change to one entry names it by its row and the entry the row shows, so nothing changes
/// when the queue moved on since the list was drawn (the list is then drawn anew).
class QueuePanel {
  public:
    /// How often the list is rebuilt by itself.
    static constexpr std::chrono::milliseconds AUTO_REFRESH{10000};

    /// Builds the block's widgets at the end of `layout`; the list takes the height left.
    /// `master` is the parent of its question box and dialog. All must outlive the panel.
    /// `library` is searched by "Add for a Singer…"; "Track Key…" sets `track_keys`.
    /// `save_order` keeps each queue order the
    /// operator chooses in the settings; `edited` is called after the operator changed the
    /// queue (an entry removed, moved, held, released or added, the queue cleared or its
    /// order changed). The list refreshes itself every `refresh_interval` once started.
    QueuePanel(KaraokeQueue& queue, const KaraokeLibrary& library, TrackKeys& track_keys,
               Dialogs& dialogs, QWidget* master, QVBoxLayout* layout,
               std::function<void(QueueOrder)> save_order, std::function<void()> edited,
               std::chrono::milliseconds refresh_interval = AUTO_REFRESH);
    ~QueuePanel();
    /// Told of each track the operator queues here ("Add for a Singer…"), so it is measured
    /// as one queued from a phone is.
    void on_queued(std::function<void(const TrackPtr&)> queued) { queued_ = std::move(queued); }

    /// Rebuilds the whole list from a copy of the queue. The selection stays on its row when
    /// that row still shows the same entry; otherwise nothing is selected.
    void refresh_queue();
    /// Refreshes now and again every refresh interval for the life of the panel.
    void start_auto_refresh();
    /// Removes the entry of the selected row, if a row is selected and the queue still holds
    /// that entry at that position; then refreshes the list either way (no row selected).
    void remove_from_queue();
    /// Moves the entry of the selected row (see KaraokeQueue::move_if_unchanged) and keeps
    /// it selected in its new row; when the queue moved on, changes nothing and refreshes.
    void move_selected(KaraokeQueue::Move move);
    /// Holds the entry of the selected row, or releases it when it is held, if the queue
    /// still holds that entry at that position; then refreshes the list either way.
    void toggle_hold();
    /// "Add for a Singer…": the dialog queues through the rules of a phone's add.
    void add_for_singer();
    /// "Track Key…": the selected entry's track gets the key and tempo the dialog accepts,
    /// from its next start on. Changes nothing in the queue.
    void set_track_key();
    /// Clears the queue after a yes to "Clear Queue".
    void clear_queue();

    /// Sets every text of the block again in the language of the windows, the rows' too;
    /// called when it changes.
    void retranslate();

    /// "Queue order", above the list.
    QueueOrderChoice* order_choice() const { return order_choice_.get(); }
    QListWidget* queue_listbox() const { return queue_listbox_; }
    /// "Hold" while the selected entry is waiting, "Release" while it is held.
    QPushButton* hold_button() const { return hold_button_; }
    QPushButton* track_key_button() const { return track_key_button_; }
    /// The pending periodic refresh.
    QTimer* auto_refresh_id() const { return auto_refresh_id_.get(); }

  private:
    /// The selected row; -1 when none is selected or the row is not one of `shown_`.
    int _selected_row() const;
    /// Rebuilds the list from the queue and selects `row` when it is one and, if `expected`
    /// is given, shows that entry; else nothing is selected.
    void _show_queue(int row, const QueueEntry* expected = nullptr);
    /// Enables the buttons that can act on the selection; names the hold button after it.
    void _update_buttons();
    void _edited();

    // The block's widgets, built by the constructor; read through the accessors above.
    QLabel* heading_ = nullptr;  ///< "Song Queue:"
    std::unique_ptr<QueueOrderChoice> order_choice_;
    QListWidget* queue_listbox_ = nullptr;
    QPushButton* hold_button_ = nullptr;
    QPushButton* track_key_button_ = nullptr;
    std::unique_ptr<QTimer> auto_refresh_id_;
    KaraokeQueue& queue_;
    const KaraokeLibrary& library_;
    TrackKeys& track_keys_;
    std::function<void()> queue_edited_;
    std::function<void(const TrackPtr&)> queued_;
    const std::chrono::milliseconds refresh_interval_;
    Dialogs& dialogs_;
    QWidget* const master_;
    std::vector<QueueEntry> shown_;  ///< the entries behind the rows, as of the last refresh
    /// "Remove Selected", "Move Up", "Move Down", "Move to Top": enabled with a selection.
    std::vector<QPushButton*> selection_buttons_;
    /// Every button, in rows: "Refresh", "Remove Selected", "Clear All"; the three moves;
    /// "Hold", "Add for a Singer…", "Track Key…".
    std::vector<QPushButton*> buttons_;
    std::unique_ptr<QObject> keys_;  ///< Delete, Ctrl+Up and Ctrl+Down on the list
    std::unique_ptr<LanguageWatch> language_watch_;
};
