// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/queue_order_choice.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <utility>

#include "app/language_watch.h"
#include "app/ui_style.h"

namespace {
// The box's rows, in the order of the enumeration.
int row_of(QueueOrder order) {
    return order == QueueOrder::rotation ? 1 : 0;
}
}  // namespace

QueueOrderChoice::QueueOrderChoice(KaraokeQueue& queue, QVBoxLayout* layout,
                                   std::function<void(QueueOrder)> save,
                                   std::function<void()> changed)
    : queue_(queue), save_(std::move(save)), changed_(std::move(changed)) {
    auto* row = new QHBoxLayout;
    row->setSpacing(5);
    caption_ = ui::label({}, ui::arial(9));
    order_box_ = new QComboBox;
    order_box_->addItems({FIFO_TEXT, ROTATION_TEXT});
    // As wide as its longest row in the language of the moment, also after a change.
    order_box_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    caption_->setBuddy(order_box_);
    row->addWidget(caption_);
    row->addWidget(order_box_);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addSpacing(5);

    order_box_->setCurrentIndex(row_of(queue_.order()));
    retranslate();
    language_watch_ = std::make_unique<LanguageWatch>(order_box_, [this] { retranslate(); });
    QObject::connect(order_box_, &QComboBox::activated, order_box_, [this](int index) {
        choose(index == 1 ? QueueOrder::rotation : QueueOrder::fifo);
    });
}

QueueOrderChoice::~QueueOrderChoice() = default;

void QueueOrderChoice::retranslate() {
    //: how the queue picks the next song
    caption_->setText(QCoreApplication::translate("QueueOrderChoice", "Queue order:"));
    caption_->setAccessibleName(caption_->text());
    order_box_->setAccessibleName(QCoreApplication::translate("QueueOrderChoice", "Queue order"));
    // Renamed in place: the current row, and the box's signals, stay as they are.
    order_box_->setItemText(0, QCoreApplication::translate("QueueOrderChoice", FIFO_TEXT));
    order_box_->setItemText(1, QCoreApplication::translate("QueueOrderChoice", ROTATION_TEXT));
}

void QueueOrderChoice::choose(QueueOrder order) {
    {
        const QSignalBlocker quiet(order_box_);
        order_box_->setCurrentIndex(row_of(order));
    }
    if (order == queue_.order()) return;
    queue_.set_order(order);
    if (save_) save_(order);
    if (changed_) changed_();
}
