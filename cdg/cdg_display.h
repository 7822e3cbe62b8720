// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "cdg/audio_clock.h"
#include "cdg/cdg_player.h"

/// Shows a CD+G stream in step with the music: each tick reads the audio clock, executes
/// every packet that has come due since the last tick and, when any was executed, draws
/// one frame scaled (nearest neighbour) to the screen. Keeps no time of its own and knows
/// nothing of windows: a GUI adapter calls tick() on its timer and shows frame().
/// Main thread only.
class CDGDisplay {
  public:
    static constexpr int TICK_MS = 33;           ///< between ticks while the clock runs
    static constexpr int NO_CLOCK_TICK_MS = 50;  ///< between ticks while nothing plays

    /// What a tick did and when the next one is due.
    struct TickResult {
        static constexpr int STOP = -1;
        int next_delay_ms = STOP;  ///< milliseconds to the next tick; STOP: the display is over
        bool cleared = false;      ///< restarted: everything shown so far must go
        bool drew = false;         ///< frame() holds a new picture
    };

    /// Size of the scaled picture: fills the screen in one direction, keeps 300 : 216.
    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };
    static Size target_size(int screen_width, int screen_height);

    /// `clock` must outlive the display.
    CDGDisplay(const AudioClock& clock, std::vector<std::uint8_t> cdg_data, int screen_width,
               int screen_height);

    /// One tick (render_frame's work). Drawing failures print "Render error: " and the
    /// error, and the display goes on.
    TickResult tick();

    /// The music started again from 0: the display runs (again, after stop()) and its next
    /// tick wipes the picture and replays the stream from the first packet.
    void restart();
    /// The music was stopped: from now on a tick executes and draws nothing and asks for
    /// no further tick. The picture stays as it is.
    void stop();
    bool stopped() const { return stopped_; }
    /// The picture now goes on a screen of another size: frame() is made anew at the new
    /// target_size() (the old one is freed) and, when anything was drawn before, holds the
    /// same picture at once. Returns whether frame() holds a picture. Ticks and stop() go
    /// on as before.
    bool resize(int screen_width, int screen_height);
    /// See-through frames (for a picture or a video laid behind the lyrics): from now on
    /// frame() holds CDGPlayer::render_see_through_to's pixels, scaled; off (the default),
    /// the disc's own picture, every pixel opaque. When anything was drawn before, frame()
    /// holds the same picture in the new form at once. Returns whether frame() holds a
    /// picture.
    bool set_see_through(bool on);
    bool see_through() const { return see_through_; }
    /// Whether the next tick starts the replay that restart() asked for.
    bool restart_pending() const { return restart_pending_; }

    /// The latest scaled frame, target_size() pixels, SDL_PIXELFORMAT_ARGB8888 with every
    /// alpha byte 0xFF (see-through frames: 0x00 on the see-through pixels, which are 0
    /// whole); null until the first draw. Reused: each draw overwrites it.
    SDL_Surface* frame() const { return frame_.get(); }
    /// Top-left corner of the frame on the screen, so that it is centred on the screen's centre.
    int frame_x() const { return screen_width_ / 2 - size_.width / 2; }
    int frame_y() const { return screen_height_ / 2 - size_.height / 2; }
    Size size() const { return size_; }

    long long num_packets() const { return num_packets_; }
    /// Index of the last packet executed; -1 before the first.
    long long last_packet() const { return last_packet_; }
    const CDGPlayer& cdg_player() const { return cdg_player_; }

  private:
    void _execute_through(long long packet);
    bool _draw();

    const AudioClock& clock_;
    std::vector<std::uint8_t> cdg_data_;
    bool stopped_ = false;
    bool restart_pending_ = false;
    bool see_through_ = false;
    int screen_width_;
    int screen_height_;
    Size size_;

    CDGPlayer cdg_player_;
    long long num_packets_;
    long long last_packet_ = -1;
    SurfacePtr picture_;  // 300 x 216, the decoder renders into it
    SurfacePtr frame_;    // size_, the scaled picture
};
