// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "audio_clock.h"

typedef struct _Mix_Music Mix_Music;

/// The computer's audio output with its one music stream (SDL2_mixer). Opening may fail
/// on a machine without a sound device; the program then runs on and playback reports
/// its own error. Every command is safe in any state.
class AudioOutput : public AudioClock {
  public:
    AudioOutput() = default;
    ~AudioOutput() override;
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    /// Opens the default output device; on failure prints
    /// "Could not open audio output: " with SDL's error and returns false.
    bool open();
    bool is_open() const { return open_; }

    /// Loads an audio file into the music stream, replacing what was loaded. Throws
    /// std::runtime_error with SDL's error when the file is rejected, and with a reason of
    /// its own when it is not a regular file (refused before it is opened, so a FIFO or a
    /// device never blocks). After a failure nothing is loaded.
    void load(const std::string& path);
    /// Plays the loaded music once from the start. Throws std::runtime_error on failure.
    void play();
    void pause();
    void resume();
    void stop();
    /// Whether music is loaded, started and paused now.
    bool paused() const;
    /// Milliseconds since the latest play(); stands still while paused; -1 while nothing
    /// plays (nothing loaded, stopped, or played to the end).
    double position_ms() const override;

  private:
    bool open_ = false;
    Mix_Music* music_ = nullptr;  // owned; freed on the next load and at destruction
};
