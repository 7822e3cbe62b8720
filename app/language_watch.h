// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

class QEvent;
class QWidget;

/// Tells a block of the window that is not a widget itself (a panel building its widgets
/// into a layout) that the language of the windows changed, so it sets its texts again at
/// once. It watches one of the block's widgets: QApplication passes LanguageChange to every
/// widget. The block owns the watch; it ends with the block or with the widget, whichever
/// goes first. Main thread only.
class LanguageWatch : public QObject {
  public:
    /// Calls `retranslate` on each LanguageChange that reaches `widget`.
    LanguageWatch(QWidget* widget, std::function<void()> retranslate);

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void()> retranslate_;
};
