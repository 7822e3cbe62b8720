// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <vector>

#include "cdg/cdg_display.h"

class AudioClock;
class PlayerCanvas;

/// Runs a CDGDisplay on the player window's event loop: owns the single-shot tick timer
/// and puts each new frame on the canvas. Made a child of the player window, so its timer
/// dies with the window and no tick runs after the window has gone.
class CDGView : public QObject {
  public:
    /// A tick that runs this much after its time is reported on standard output
    /// ("Late lyrics tick: N ms"): the lyrics visibly stalled. The soak script counts them.
    static constexpr std::chrono::milliseconds LATE_TICK{100};

    /// `clock` must outlive the view.
    CDGView(PlayerCanvas* canvas, const AudioClock& clock, std::vector<std::uint8_t> cdg_data,
            QSize screen, QObject* parent);

    /// Removes everything drawn on the canvas so far and runs the first tick at once.
    void start();
    /// One tick: executes the due packets, shows the new frame, re-arms the timer.
    void render_frame();
    /// The music started again from 0: the picture is wiped and the stream replayed from
    /// its first packet, at once (also after stop()).
    void restart();
    /// No further ticks until restart(); the last picture stays (the music was stopped,
    /// or the window is closing).
    void stop();
    /// The window went to a screen of `screen` pixels: the picture is scaled and centred
    /// for it, and the one shown now is shown again at once in its new size and place.
    void set_screen(QSize screen);
    /// See-through frames (CDGDisplay::set_see_through) from now on, for a picture laid
    /// behind on the canvas; the one shown now is shown again at once in the new form.
    void set_see_through(bool on);
    /// Whether a tick is pending.
    bool ticking() const { return timer_.isActive(); }
    const CDGDisplay& display() const { return display_; }

  private:
    void _show_frame();

    QPointer<PlayerCanvas> canvas_;
    CDGDisplay display_;
    QTimer timer_;
    std::chrono::steady_clock::time_point due_;  ///< when the armed tick should run
};
