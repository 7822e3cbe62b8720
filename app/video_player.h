// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio_clock.h"

struct mpv_handle;
struct mpv_render_context;

/// Plays one video track at a time with libmpv (mpv's library): every container and codec
/// FFmpeg knows, its own audio output, and Rubber Band for the key change (mpv's
/// "rubberband" audio filter, R3 engine). The picture comes out through mpv's software
/// render API as frames of the screen's size (letterboxed), which the player window paints
/// like any picture; nothing of mpv's owns a window, so the "Up next" line, the buttons and
/// the card are ordinary widgets over it, and the same path works on any X server, without
/// one, and without OpenGL.
///
/// The frames are drawn on a thread of our own (the render thread, one per song), straight
/// into the pixels of the QImage that is then painted, in the screen's format: the main
/// thread only paints them. Each song gets a fresh mpv core, destroyed when it stops, so the
/// decoders' memory goes back with it. Main thread only: mpv's threads and the render
/// thread reach it through queued calls.
class VideoPlayer : public QObject, public AudioClock {
    Q_OBJECT

  public:
    /// mpv options set on every core before it starts, after ours: tests choose the audio
    /// output ("ao" = "pcm" with "ao-pcm-file") and the like.
    using Options = std::vector<std::pair<std::string, std::string>>;

    /// What mpv counted for the current (or latest) song, as of its latest news.
    struct Stats {
        std::int64_t dropped_frames = 0;   ///< frames the output dropped ("frame-drop-count")
        std::int64_t decoder_dropped = 0;  ///< frames the decoder dropped
        std::int64_t delayed_frames = 0;   ///< frames shown late ("vo-delayed-frame-count")
        double fps = 0;                    ///< the stream's frame rate ("container-fps")
        std::int64_t frames_rendered = 0;  ///< frames handed to the screen
    };

    explicit VideoPlayer(Options options = {});
    ~VideoPlayer() override;
    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;

    /// Starts `path` from its beginning, its frames `frame_size` pixels, at the pitch last
    /// set. Whatever played before stops. Throws std::runtime_error when mpv cannot start;
    /// a file mpv cannot play is reported later through failed().
    void play(const std::string& path, QSize frame_size);
    /// Plays the current file again from its beginning; false when there is none.
    bool restart();
    void pause();
    void resume();
    /// Stops the song and ends its mpv core. Safe in any state.
    void stop();
    /// Whether a song is loaded (playing, paused, or ended but not stopped).
    bool active() const { return mpv_ != nullptr; }
    /// Whether a song is loaded and has neither ended nor failed: about to play, playing
    /// or paused.
    bool has_song() const { return mpv_ != nullptr && !ended_; }

    /// The gain on the song's sound in dB (even loudness), at once and for the songs after;
    /// 0 leaves it as it is. Negative infinity is silence.
    void set_gain_db(double db);
    double gain_db() const { return gain_db_; }

    /// The music's pitch in semitones from the song's own; the tempo stays.
    void set_key(int semitones);
    int key() const { return key_; }

    /// Milliseconds into the song; stands still while paused; -1 while nothing plays
    /// (nothing loaded, stopped, played to its end, or failed).
    double position_ms() const override { return position_ms_; }

    Stats stats() const;
    /// The latest frame; null before the first.
    const QImage& frame() const { return frame_; }

  signals:
    /// A new picture is ready (the same buffer each time; paint it before returning to the
    /// event loop or keep a copy).
    void frame_ready(const QImage& frame);
    /// mpv could not play the file: its reason, such as "unrecognized file format".
    void failed(const QString& reason);

  private:
    class Renderer;

    void _start_core();
    void _end_core();
    void _drain_events();
    /// A frame the render thread finished, for the song numbered `song`.
    void _show_frame(const QImage& frame, std::uint64_t song);
    void _command(std::initializer_list<const char*> args);

    Options options_;
    mpv_handle* mpv_ = nullptr;
    std::unique_ptr<Renderer> renderer_;  ///< owns the render context; ends before mpv_
    std::uint64_t song_ = 0;              ///< counts cores started: frames of an old one go
    std::string path_;
    QSize frame_size_;
    QImage frame_;  ///< the latest frame shown; drawn over only once every copy of it is gone
    int key_ = 0;
    double gain_db_ = 0;
    QTimer trim_timer_;  ///< gives free memory back a while after a song stopped
    double position_ms_ = -1;
    bool ended_ = false;  ///< the latest file ended (or failed); position stays -1
    Stats stats_;         ///< of the current or latest song
};
