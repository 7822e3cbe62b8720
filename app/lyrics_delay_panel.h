// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QSpinBox;
class QVBoxLayout;

/// The "Lyrics delay" row of "Player & Queue": how many milliseconds later than the music
/// the lyrics are shown, for a TV or a speaker that plays the sound late (negative when
/// the picture is the late one).
class LyricsDelayPanel {
  public:
    /// Builds the row at the end of `layout`, showing `ms`. `changed` is called with the
    /// new value on every change the operator makes.
    LyricsDelayPanel(QVBoxLayout* layout, int ms, std::function<void(int ms)> changed);

    QSpinBox* delay_spin = nullptr;  ///< milliseconds, from -500 to 1000

  private:
    std::function<void(int)> changed_;
};
