// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>

#include "night/karaoke_queue.h"

class LanguageWatch;
class QComboBox;
class QLabel;
class QVBoxLayout;

/// The "Queue order" choice above the queue list: "First come, first served" or "Singer
/// rotation". Applied to the queue at once; switching to rotation re-orders the waiting
/// songs. Main thread only.
class QueueOrderChoice {
  public:
    /// The box's rows in English; shown translated.
    static constexpr const char* FIFO_TEXT =
        QT_TRANSLATE_NOOP("QueueOrderChoice", "First come, first served");
    //: a queue order: each singer in turn, one song at a time
    static constexpr const char* ROTATION_TEXT =
        QT_TRANSLATE_NOOP("QueueOrderChoice", "Singer rotation");

    /// Builds the row at the end of `layout`, showing the queue's present order. After each
    /// choice the operator makes, once the queue has its new order, `save` is called with it
    /// and then `changed`. `queue` must outlive the choice.
    QueueOrderChoice(KaraokeQueue& queue, QVBoxLayout* layout, std::function<void(QueueOrder)> save,
                     std::function<void()> changed);
    ~QueueOrderChoice();

    /// Sets the caption and the rows again in the language of the windows; called when it
    /// changes. The chosen row stays.
    void retranslate();

    /// Applies an order, has it saved and shows it; what choosing it in the box does.
    void choose(QueueOrder order);

    QComboBox* order_box() const { return order_box_; }

  private:
    KaraokeQueue& queue_;
    std::function<void(QueueOrder)> save_;
    std::function<void()> changed_;
    // The block's widgets, built by the constructor; read through the accessors above.
    QLabel* caption_ = nullptr;  ///< "Queue order:"
    QComboBox* order_box_ = nullptr;
    std::unique_ptr<LanguageWatch> language_watch_;
};
