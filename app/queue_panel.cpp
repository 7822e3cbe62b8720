// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/queue_panel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "app/add_singer_dialog.h"
#include "app/dialogs.h"
#include "app/language_watch.h"
#include "app/queue_order_choice.h"
#include "app/shown_texts.h"
#include "app/ui_style.h"
#include "library/karaoke_library.h"
#include "library/song_name.h"
#include "library/text.h"
#include "night/karaoke_queue.h"
#include "night/song_request.h"
#include "night/track_keys.h"

namespace {

// Keys on the queue list: Delete removes the selected entry, Ctrl+Up and Ctrl+Down move it
// (taken before the list, which would otherwise move its current row without selecting).
class QueueKeys : public QObject {
  public:
    explicit QueueKeys(QueuePanel& panel) : panel_(panel) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<const QKeyEvent*>(event);
        // The arrows and Delete of the number pad count as the others.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_Delete && modifiers == Qt::NoModifier) {
            panel_.remove_from_queue();
            return true;
        }
        if (modifiers == Qt::ControlModifier &&
            (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            panel_.move_selected(key->key() == Qt::Key_Up ? KaraokeQueue::Move::up
                                                          : KaraokeQueue::Move::down);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QueuePanel& panel_;
};

// The buttons' texts, in the order of QueuePanel::buttons_; translated where shown.
constexpr const char* BUTTON_TEXTS[] = {
    //: rebuilds the queue list now
    QT_TRANSLATE_NOOP("QueuePanel", "Refresh"),
    QT_TRANSLATE_NOOP("QueuePanel", "Remove Selected"),
    //: empties the whole queue
    QT_TRANSLATE_NOOP("QueuePanel", "Clear All"),
    QT_TRANSLATE_NOOP("QueuePanel", "Move Up"),
    QT_TRANSLATE_NOOP("QueuePanel", "Move Down"),
    QT_TRANSLATE_NOOP("QueuePanel", "Move to Top"),
    //: verb: keeps the song in the queue without singing it
    QT_TRANSLATE_NOOP("QueuePanel", "Hold"),
    //: opens a dialog that queues a song for a singer without a phone
    QT_TRANSLATE_NOOP("QueuePanel", "Add for a Singer…"),
    //: opens a dialog that sets the key and tempo a track starts at
    QT_TRANSLATE_NOOP("QueuePanel", "Track Key…"),
};

QString hold_text() {
    return QCoreApplication::translate("QueuePanel", BUTTON_TEXTS[6]);
}

QString release_text() {
    //: verb: lets a held song be sung again
    return QCoreApplication::translate("QueuePanel", "Release");
}

// Where an entry stands after a move from `row`.
int row_after(KaraokeQueue::Move move, int row) {
    switch (move) {
        case KaraokeQueue::Move::up:
            return row - 1;
        case KaraokeQueue::Move::down:
            return row + 1;
        case KaraokeQueue::Move::top:
            return 0;
    }
    return row;
}

}  // namespace

QueuePanel::QueuePanel(KaraokeQueue& queue, const KaraokeLibrary& library, TrackKeys& track_keys,
                       Dialogs& dialogs, QWidget* master, QVBoxLayout* layout,
                       std::function<void(QueueOrder)> save_order, std::function<void()> edited,
                       std::chrono::milliseconds refresh_interval)
    : queue_(queue),
      library_(library),
      track_keys_(track_keys),
      queue_edited_(std::move(edited)),
      refresh_interval_(refresh_interval),
      dialogs_(dialogs),
      master_(master) {
    layout->addSpacing(10);
    layout->addWidget(ui::separator());
    layout->addSpacing(10);
    heading_ = ui::label({}, ui::arial(11, true));
    layout->addWidget(heading_, 0, Qt::AlignLeft);
    layout->addSpacing(5);
    order_choice_ =
        std::make_unique<QueueOrderChoice>(queue_, layout, std::move(save_order), [this] {
            refresh_queue();
            _edited();
        });

    queue_listbox_ = ui::list_box(12, {});
    layout->addWidget(queue_listbox_, 1);
    layout->addSpacing(5 + 5);

    // Three short rows, so the panel keeps to its half of an 800-pixel window. The
    // buttons are named by retranslate().
    const auto edits = ui::button_row(layout, queue_listbox_,
                                      {{{}, [this] { refresh_queue(); }},
                                       {{}, [this] { remove_from_queue(); }},
                                       {{}, [this] { clear_queue(); }}});
    layout->addSpacing(5);
    const auto steering =
        ui::button_row(layout, queue_listbox_,
                       {{{}, [this] { move_selected(KaraokeQueue::Move::up); }},
                        {{}, [this] { move_selected(KaraokeQueue::Move::down); }},
                        {{}, [this] { move_selected(KaraokeQueue::Move::top); }}});
    layout->addSpacing(5);
    const auto others = ui::button_row(layout, queue_listbox_,
                                       {{{}, [this] { toggle_hold(); }},
                                        {{}, [this] { add_for_singer(); }},
                                        {{}, [this] { set_track_key(); }}});
    buttons_ = {edits[0],    edits[1],  edits[2],  steering[0], steering[1],
                steering[2], others[0], others[1], others[2]};
    selection_buttons_ = {edits[1], steering[0], steering[1], steering[2]};
    hold_button_ = others[0];
    track_key_button_ = others[2];

    keys_ = std::make_unique<QueueKeys>(*this);
    queue_listbox_->installEventFilter(keys_.get());
    // The list outlives the panel (the window owns it): the key filter is the context, so
    // the connection ends with the panel.
    QObject::connect(queue_listbox_, &QListWidget::itemSelectionChanged, keys_.get(),
                     [this] { _update_buttons(); });
    retranslate();
    language_watch_ = std::make_unique<LanguageWatch>(queue_listbox_, [this] { retranslate(); });

    auto_refresh_id_ = std::make_unique<QTimer>();
    auto_refresh_id_->setSingleShot(true);
    QObject::connect(auto_refresh_id_.get(), &QTimer::timeout, [this] { start_auto_refresh(); });
}

QueuePanel::~QueuePanel() = default;

void QueuePanel::retranslate() {
    heading_->setText(QCoreApplication::translate("QueuePanel", "Song Queue:"));
    //: the list of songs waiting to be sung
    const QString list = QCoreApplication::translate("QueuePanel", "Song Queue");
    heading_->setAccessibleName(heading_->text());
    queue_listbox_->setAccessibleName(list);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const QString text = QCoreApplication::translate("QueuePanel", BUTTON_TEXTS[i]);
        buttons_[i]->setText(text);
        buttons_[i]->setAccessibleName(text);
    }
    // As wide as its longer text, so the row does not shift when the text changes.
    hold_button_->setMinimumWidth(0);
    hold_button_->setText(release_text());
    const int release_width = hold_button_->sizeHint().width();
    hold_button_->setText(hold_text());
    hold_button_->setMinimumWidth(std::max(release_width, hold_button_->sizeHint().width()));
    // The rows' words ("held", the key) and the hold button's, from the state.
    if (shown_.empty()) {
        _update_buttons();  // nothing shown yet: the window shows the queue once built
    } else {
        refresh_queue();
    }
}

void QueuePanel::refresh_queue() {
    const int row = _selected_row();
    if (row < 0) {
        _show_queue(-1);
        return;
    }
    const QueueEntry selected = shown_[static_cast<std::size_t>(row)];
    _show_queue(row, &selected);
}

void QueuePanel::_show_queue(int row, const QueueEntry* expected) {
    // The operator's place in a long list survives the rebuild.
    const int scrolled = queue_listbox_->verticalScrollBar()->value();
    {
        const QSignalBlocker quiet(queue_listbox_);  // one button update, at the end
        queue_listbox_->clear();
        shown_ = queue_.get_all();
        int position = 1;
        for (const auto& entry : shown_) {
            // One multi-argument arg() call, so a "%1" inside a name is never substituted.
            QString text = QString("%1. %2 - %3")
                               .arg(QString::number(position++),
                                    QString::fromStdString(song_name(*entry.track)),
                                    QString::fromStdString(entry.user));
            // The key the singer chose when queueing; the original needs no word.
            if (entry.key && *entry.key != 0) {
                text += " (" + shown_texts::key_name(*entry.key) + ")";
            }
            //: marks a queue entry kept back from singing until released
            if (entry.held) text += " (" + QCoreApplication::translate("QueuePanel", "held") + ")";
            queue_listbox_->addItem(text);
        }
        // Only the expected entry is selected: a row now showing another would invite the
        // operator to act on a song they did not choose.
        if (row >= 0 && static_cast<std::size_t>(row) < shown_.size() &&
            (!expected || same_entry(shown_[static_cast<std::size_t>(row)], *expected))) {
            queue_listbox_->setCurrentRow(row);
        }
    }
    queue_listbox_->verticalScrollBar()->setValue(scrolled);
    if (QListWidgetItem* current = queue_listbox_->currentItem()) {
        queue_listbox_->scrollToItem(current);
    }
    _update_buttons();
}

void QueuePanel::start_auto_refresh() {
    refresh_queue();
    auto_refresh_id_->start(refresh_interval_);
}

int QueuePanel::_selected_row() const {
    const int row = queue_listbox_->currentRow();
    if (row < 0 || queue_listbox_->selectedItems().isEmpty()) return -1;
    return static_cast<std::size_t>(row) < shown_.size() ? row : -1;
}

void QueuePanel::_update_buttons() {
    const int row = _selected_row();
    const int last = static_cast<int>(shown_.size()) - 1;
    selection_buttons_[0]->setEnabled(row >= 0);                // Remove Selected
    selection_buttons_[1]->setEnabled(row > 0);                 // Move Up
    selection_buttons_[2]->setEnabled(row >= 0 && row < last);  // Move Down
    selection_buttons_[3]->setEnabled(row > 0);                 // Move to Top
    hold_button_->setEnabled(row >= 0);
    track_key_button_->setEnabled(row >= 0);
    const QString hold =
        row >= 0 && shown_[static_cast<std::size_t>(row)].held ? release_text() : hold_text();
    hold_button_->setText(hold);
    hold_button_->setAccessibleName(hold);
}

void QueuePanel::_edited() {
    if (queue_edited_) queue_edited_();
}

void QueuePanel::remove_from_queue() {
    const int row = _selected_row();
    if (row < 0) return;
    // The queue may have moved on since the last refresh (a song taken, or removed from a
    // phone): only the entry the operator sees goes, and nothing when another now stands
    // at its position. The refresh then shows the queue as it is.
    queue_.remove_if_unchanged(row, shown_[static_cast<std::size_t>(row)]);
    _show_queue(-1);
    _edited();
}

void QueuePanel::move_selected(KaraokeQueue::Move move) {
    const int row = _selected_row();
    if (row < 0) return;
    const QueueEntry entry = shown_[static_cast<std::size_t>(row)];
    if (!queue_.move_if_unchanged(row, entry, move)) {
        refresh_queue();
        return;
    }
    // Selected in its new row, unless something else moved it meanwhile.
    _show_queue(row_after(move, row), &entry);
    _edited();
}

void QueuePanel::toggle_hold() {
    const int row = _selected_row();
    if (row < 0) return;
    const QueueEntry& entry = shown_[static_cast<std::size_t>(row)];
    const bool changed = queue_.set_held_if_unchanged(row, entry, !entry.held);
    refresh_queue();
    if (changed) _edited();
}

void QueuePanel::add_for_singer() {
    AddSingerSources sources;
    sources.search = [this](const std::string& query, std::size_t limit) {
        return library_.search(query, limit);
    };
    sources.add = [this](const TrackPtr& track, const std::string& singer) {
        const auto result = song_request::add(queue_, library_, track->id(), singer);
        if (result.outcome == song_request::Outcome::queued) {
            if (queued_) queued_(result.track);
            refresh_queue();
            _edited();
        }
        return result;
    };
    dialogs_.add_for_singer(master_, sources);
}

void QueuePanel::set_track_key() {
    const int row = _selected_row();
    if (row < 0) return;
    // The track is known from the row; whether the entry is still waiting does not matter.
    const TrackPtr track = shown_[static_cast<std::size_t>(row)].track;
    const auto chosen = dialogs_.track_key(master_, QString::fromStdString(song_name(*track)),
                                           track_keys_.get(track->id()));
    if (chosen) track_keys_.set(track->id(), *chosen);
}

void QueuePanel::clear_queue() {
    if (!dialogs_.ask_yes_no(
            master_, QCoreApplication::translate("QueuePanel", "Clear Queue"),
            QCoreApplication::translate("QueuePanel",
                                        "Are you sure you want to clear the entire queue?"))) {
        return;
    }
    queue_.clear();
    _show_queue(-1);
    _edited();
}
