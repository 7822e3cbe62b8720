// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <vector>

class QLabel;
class QScreen;

/// Marks each screen for a moment with its name in large letters in its top left-hand
/// corner, as display settings do, so that the operator can tell which name is the TV.
/// Main thread only; the marks are top-level windows that take no focus and go by
/// themselves.
class ScreenMarks {
  public:
    /// How long the marks stay.
    static constexpr std::chrono::milliseconds MARK_TIME{3000};

    ScreenMarks();
    ~ScreenMarks();
    ScreenMarks(const ScreenMarks&) = delete;
    ScreenMarks& operator=(const ScreenMarks&) = delete;

    /// Puts one mark on each of `screens` (those shown before go), for MARK_TIME.
    void show(const QList<QScreen*>& screens);
    /// Takes the marks away now.
    void hide();
    /// The marks shown now, in the order of the screens given to show().
    std::vector<QLabel*> marks() const;

  private:
    std::vector<QPointer<QLabel>> marks_;
    QTimer timer_;  ///< single shot: the marks' time is over
};
