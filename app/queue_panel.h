// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "karaoke_queue.h"

class Dialogs;
class QueueOrderChoice;
class QListWidget;
class QTimer;
class QVBoxLayout;
class QWidget;

/// The queue block: shows the song queue, refreshes itself every 10 seconds so songs
/// added from the web page appear, and removes one entry or clears the queue.
class QueuePanel {
  public:
    /// How often the list is rebuilt by itself.
    static constexpr std::chrono::milliseconds AUTO_REFRESH{10000};

    /// Builds the block's widgets at the end of `layout`; the list takes the height left.
    /// `master` is the parent of its question box. All must outlive the panel.
    /// `save_order` keeps each queue order the operator chooses in the settings; `edited`
    /// is called after the operator removed an entry, cleared the queue or changed its
    /// order. The list refreshes itself every `refresh_interval` once started.
    QueuePanel(KaraokeQueue& queue, Dialogs& dialogs, QWidget* master, QVBoxLayout* layout,
               std::function<void(QueueOrder)> save_order, std::function<void()> edited,
               std::chrono::milliseconds refresh_interval = AUTO_REFRESH);
    ~QueuePanel();

    /// Rebuilds the whole list from a copy of the queue (drops the selection).
    void refresh_queue();
    /// Refreshes now and again every refresh interval for the life of the panel.
    void start_auto_refresh();
    /// Removes the entry of the selected row, if a row is selected and the queue still holds
    /// that entry at that position; then refreshes the list either way.
    void remove_from_queue();
    /// Clears the queue after a yes to "Clear Queue".
    void clear_queue();

    std::unique_ptr<QueueOrderChoice> order_choice;  ///< "Queue order", above the list
    QListWidget* queue_listbox = nullptr;
    std::unique_ptr<QTimer> auto_refresh_id;  ///< the pending periodic refresh

  private:
    KaraokeQueue& queue_;
    std::function<void()> queue_edited_;
    const std::chrono::milliseconds refresh_interval_;
    Dialogs& dialogs_;
    QWidget* const master_;
    std::vector<QueueEntry> shown_;  ///< the entries behind the rows, as of the last refresh
};
