// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cdg/audio_clock.h"

class QSocketNotifier;
class VideoEngineProcess;
namespace video_engine {
struct Message;
}

/// Plays one video track at a time with libmpv (mpv's library): every container and codec
/// FFmpeg knows, its own audio output, and Rubber Band for the key change (mpv's
/// "rubberband" audio filter, R3 engine). The picture comes out through mpv's software
/// render API as frames of the screen's size (letterboxed), which the player window paints
/// like any picture; nothing of mpv's owns a window, so the "Up next" line, the buttons and
/// the card are ordinary widgets over it, and the same path works on any X server, without
/// one, and without OpenGL.
///
/// mpv runs in the video engine, a process of its own started for each song
/// (lyrentis-video, see video_engine_main.cpp) and ended with it: every byte of the
/// decoders goes back to the system with it, and a decoder that crashes takes only the
/// song down ("the video engine stopped unexpectedly"). The engine draws the frames into
/// memory shared with this process (VideoEngineProcess), which shows them as QImages
/// without copying and hands a slot back once no copy of its picture is left. Its news
/// comes over a socket read on the main thread. Main thread only.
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
        /// How far the engine's sound is ahead of the frame it shows, in seconds of the song
        /// (mpv's "avsync"); 0 until told.
        double av_sync_s = 0;
    };

    /// Frames shared with the engine: one on the screen, one on its way to it, one being
    /// drawn, and one so that the engine rarely waits for the screen.
    static constexpr int FRAME_SLOTS = 4;
    /// failed()'s reason when the engine ends without being asked (a crash, a kill).
    static constexpr const char* ENGINE_STOPPED = "the video engine stopped unexpectedly";

    /// `engine` is the video engine program (see find_engine).
    explicit VideoPlayer(std::filesystem::path engine, Options options = {});
    ~VideoPlayer() override;
    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;

    /// The engine program for the program in `program_dir`: beside it (the build tree, an
    /// unpacked copy) if it is there, else where the install puts it relative to bin.
    static std::filesystem::path find_engine(const std::filesystem::path& program_dir);

    /// Starts `path` from its beginning, its frames `frame_size` pixels, at the pitch last
    /// set. Whatever played before stops. Throws std::runtime_error when the engine cannot
    /// start; a file mpv cannot play is reported later through failed().
    void play(const std::string& path, QSize frame_size);
    /// Plays the current file again from its beginning; false when there is none.
    bool restart();
    void pause();
    void resume();
    /// Stops the song and ends its engine: asks it to quit, kills it if it has not within
    /// VideoEngineProcess::STOP_WAIT. Safe in any state.
    void stop();
    /// Whether a song's engine runs (playing, paused, or ended but not stopped).
    bool active() const { return engine_ != nullptr; }
    /// Whether a song is loaded and has neither ended nor failed: about to play, playing
    /// or paused.
    bool has_song() const { return engine_ != nullptr && !ended_; }

    /// The gain on the song's sound in dB (even loudness), at once and for the songs after;
    /// 0 leaves it as it is. Negative infinity is silence.
    void set_gain_db(double db);
    double gain_db() const { return gain_db_; }

    /// The music's pitch in semitones from the song's own; the tempo stays.
    void set_key(int semitones);
    int key() const { return key_; }

    /// The playback speed of sound and picture in percent of the song's own (mpv's
    /// "speed"), the pitch kept; at once, without a break in the sound, and for the songs
    /// after, as the key. A percent below 1 is taken as 1. position_ms() stays in the
    /// song's own time.
    void set_tempo(int percent);
    int tempo() const { return tempo_; }

    /// The guide vocals: on plays the file's second audio track, off its first (see
    /// audio_tracks()); the switch is heard without a break. Kept for the songs after, as
    /// the key is; nothing changes in a file with one audio track.
    void set_vocals(bool on);
    bool vocals() const { return vocals_; }
    /// How many audio tracks the current file has, as the engine read it; 0 until it has
    /// opened the file (audio_tracks_changed then).
    int audio_tracks() const { return audio_tracks_; }

    /// Milliseconds into the song (media time, whatever the tempo); stands still while paused; -1
    /// while nothing plays (nothing loaded, stopped, played to its end, or failed).
    double position_ms() const override { return position_ms_; }

    Stats stats() const { return stats_; }
    /// The latest frame; null before the first.
    const QImage& frame() const { return frame_; }
    /// The engine's process id while it runs, else -1.
    pid_t engine_pid() const;

  signals:
    /// A new picture is ready (in memory shared with the engine: keep a copy of the QImage
    /// as long as it is shown, and no longer).
    void frame_ready(const QImage& frame);
    /// mpv could not play the file, or the engine ended: the reason, such as "unrecognized
    /// file format".
    void failed(const QString& reason);
    /// The engine has opened the file and counted its audio tracks (audio_tracks()).
    void audio_tracks_changed(int count);

  private:
    void _end_engine();
    void _read_news();
    /// Acts on one message of the engine; false when the reader must stop (failed() was
    /// emitted, and its receiver may have stopped the song).
    bool _handle(const video_engine::Message& message);
    void _show_frame(std::int64_t slot);
    void _engine_gone();
    void _send_key();
    void _send_tempo();
    void _send_gain();
    void _send_vocals();

    std::filesystem::path engine_program_;
    Options options_;
    std::unique_ptr<VideoEngineProcess> engine_;
    QSocketNotifier* notifier_ = nullptr;  ///< child of this; watches engine_'s socket
    std::string path_;
    QSize frame_size_;
    QImage frame_;  ///< the latest frame shown, in a slot of the engine's frames
    int key_ = 0;
    int tempo_ = 100;  ///< percent
    double gain_db_ = 0;
    bool vocals_ = false;
    int audio_tracks_ = 0;  ///< of the current file; 0 until the engine tells
    double position_ms_ = -1;
    bool ended_ = false;  ///< the latest file ended (or failed); position stays -1
    Stats stats_;         ///< of the current or latest song
};
