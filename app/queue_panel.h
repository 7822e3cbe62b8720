// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class KaraokePlayer;
class QListWidget;
class QTimer;
class QVBoxLayout;

/// The queue block: shows the song queue, refreshes itself every 10 seconds so songs
/// added from the web page appear, and removes one entry or clears the queue.
class QueuePanel {
public:
    static constexpr int AUTO_REFRESH_MS = 10000;

    /// Builds the block's widgets at the end of `layout`; the list takes the height left.
    QueuePanel(KaraokePlayer& player, QVBoxLayout* layout);
    ~QueuePanel();

    /// Rebuilds the whole list from a copy of the queue (drops the selection).
    void refresh_queue();
    /// Refreshes now and again every AUTO_REFRESH_MS for the life of the panel.
    void start_auto_refresh();
    /// Removes the queue entry at the selected row's position, if a row is selected.
    void remove_from_queue();
    /// Clears the queue after a yes to "Clear Queue".
    void clear_queue();

    QListWidget* queue_listbox = nullptr;
    std::unique_ptr<QTimer> auto_refresh_id;  ///< the pending periodic refresh

private:
    KaraokePlayer& player_;
};
