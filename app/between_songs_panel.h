// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QCheckBox;
class QSpinBox;
class QVBoxLayout;

/// The "Between Songs" block of "Player & Queue": whether the next song starts by itself
/// some seconds after the card between songs has come up, and after how many.
class BetweenSongsPanel {
  public:
    /// Builds the block at the end of `layout`, showing `seconds` (0: off). `changed` is
    /// called with the new value (0: off) on every change the operator makes.
    BetweenSongsPanel(QVBoxLayout* layout, int seconds, std::function<void(int seconds)> changed);

    /// The value shown: the seconds when ticked, else 0.
    int seconds() const;

    QCheckBox* auto_advance_check = nullptr;  ///< "Start the next song by itself after"
    QSpinBox* auto_advance_spin = nullptr;    ///< N, from 5 to 60

  private:
    void _changed();

    std::function<void(int)> changed_;
};
