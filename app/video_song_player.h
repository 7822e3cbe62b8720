// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <string>

#include "app/song_player.h"

class AudioOutput;
class VideoPlayer;

/// A video song: the video engine plays its picture and its sound, with the key change, the
/// tempo (mpv's speed, the pitch kept) and the gain of its own, and its position is what
/// the engine reports as played, in the song's own time. Main thread.
class VideoSongPlayer : public SongPlayer {
  public:
    /// Plays `path` in `video`, its frames `frame_size` pixels; `audio` is the audio output,
    /// silent under a video song. Both must outlive the player. Throws std::runtime_error
    /// when `path` is not a regular file (a FIFO or a device would block the engine or never
    /// end).
    VideoSongPlayer(VideoPlayer& video, AudioOutput& audio, std::string path, QSize frame_size);

    void load() override;
    void start(int key, int tempo) override;
    void pause() override;
    void resume() override;
    void stop() override;
    int key() const override;
    int set_key(int semitones) override;
    int tempo() const override;
    int set_tempo(int percent) override;
    void set_gain_db(double db) override;
    /// Two audio tracks or more: the first is the backing, the second has the vocals.
    bool vocals_switchable() const override;
    bool vocals() const override;
    void set_vocals(bool on) override;
    double written_ms() const override;
    /// None of ours: the engine reports the position as heard.
    double output_delay_ms() const override { return 0; }

  private:
    VideoPlayer& video_;
    AudioOutput& audio_;
    const std::string path_;
    const QSize frame_size_;
};
