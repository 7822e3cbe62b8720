// SPDX-License-Identifier: GPL-3.0-or-later
#include "queue_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "dialogs.h"
#include "karaoke_queue.h"
#include "queue_order_choice.h"
#include "track_files.h"
#include "ui_style.h"

QueuePanel::QueuePanel(KaraokeQueue& queue, Dialogs& dialogs, QWidget* master, QVBoxLayout* layout,
                       std::function<void(QueueOrder)> save_order, std::function<void()> edited,
                       std::chrono::milliseconds refresh_interval)
    : queue_(queue),
      queue_edited_(std::move(edited)),
      refresh_interval_(refresh_interval),
      dialogs_(dialogs),
      master_(master) {
    layout->addSpacing(10);
    layout->addWidget(ui::separator());
    layout->addSpacing(10);
    layout->addWidget(ui::label("Song Queue:", ui::arial(11, true)), 0, Qt::AlignLeft);
    layout->addSpacing(5);
    order_choice =
        std::make_unique<QueueOrderChoice>(queue_, layout, std::move(save_order), [this] {
            refresh_queue();
            if (queue_edited_) queue_edited_();
        });

    queue_listbox = ui::list_box(12, "Song Queue");
    layout->addWidget(queue_listbox, 1);
    layout->addSpacing(5 + 5);

    ui::button_row(layout, queue_listbox,
                   {{"Refresh", [this] { refresh_queue(); }},
                    {"Remove Selected", [this] { remove_from_queue(); }},
                    {"Clear All", [this] { clear_queue(); }}});

    auto_refresh_id = std::make_unique<QTimer>();
    auto_refresh_id->setSingleShot(true);
    QObject::connect(auto_refresh_id.get(), &QTimer::timeout, [this] { start_auto_refresh(); });
}

QueuePanel::~QueuePanel() = default;

void QueuePanel::refresh_queue() {
    queue_listbox->clear();
    shown_ = queue_.get_all();
    int position = 1;
    for (const auto& entry : shown_) {
        // One multi-argument arg() call, so a "%1" inside a name is never substituted.
        queue_listbox->addItem(
            QString("%1. %2 - %3")
                .arg(QString::number(position++),
                     QString::fromStdString(display_name(entry.track->filename())),
                     QString::fromStdString(entry.user)));
    }
}

void QueuePanel::start_auto_refresh() {
    refresh_queue();
    auto_refresh_id->start(refresh_interval_);
}

void QueuePanel::remove_from_queue() {
    const int row = queue_listbox->currentRow();
    if (row < 0 || queue_listbox->selectedItems().isEmpty()) return;
    // The queue may have moved on since the last refresh (a song taken, or removed from a
    // phone): only the entry the operator sees goes, and nothing when another now stands
    // at its position. The refresh then shows the queue as it is.
    if (static_cast<std::size_t>(row) < shown_.size()) {
        queue_.remove_if_unchanged(row, shown_[static_cast<std::size_t>(row)]);
    }
    refresh_queue();
    if (queue_edited_) queue_edited_();
}

void QueuePanel::clear_queue() {
    if (!dialogs_.ask_yes_no(master_, "Clear Queue",
                             "Are you sure you want to clear the entire queue?")) {
        return;
    }
    queue_.clear();
    refresh_queue();
    if (queue_edited_) queue_edited_();
}
