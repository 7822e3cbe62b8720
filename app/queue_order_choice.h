// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>

#include "karaoke_queue.h"
#include "settings.h"

class QComboBox;
class QVBoxLayout;

/// The "Queue order" choice above the queue list: "First come, first served" or "Singer
/// rotation". Kept in the settings file as "queueOrder" and applied to the queue at once;
/// switching to rotation re-orders the waiting songs. Main thread only.
class QueueOrderChoice {
  public:
    static constexpr const char* FIFO_TEXT = "First come, first served";
    static constexpr const char* ROTATION_TEXT = "Singer rotation";

    /// Builds the row at the end of `layout` and applies the order the settings file holds.
    /// `changed` runs after each choice the operator makes, once the queue has its new order.
    QueueOrderChoice(KaraokeQueue& queue, const std::filesystem::path& settings_file,
                     QVBoxLayout* layout, std::function<void()> changed);

    /// Applies an order, keeps it in the settings file and shows it; what choosing it in
    /// the box does.
    void choose(QueueOrder order);

    QComboBox* order_box = nullptr;

  private:
    KaraokeQueue& queue_;
    Settings settings_;
    std::function<void()> changed_;
};
