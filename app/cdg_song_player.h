// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "app/song_player.h"
#include "library/track_media.h"

class AudioClock;
class AudioOutput;
class MultiplexVocals;

/// A CD+G song's sound: its audio file on the audio output's music stream, pulled through
/// the output's key and tempo stretcher, which holds the song's key and tempo. What the
/// output writes is in the song's own time and has no effect delay after it; the graphics
/// follow the session's song clock. Main thread.
class CdgSongPlayer : public SongPlayer {
  public:
    /// Plays `audio_path` (kept while the player lives when `copy` holds it) on `audio`.
    /// `written` is the output's music clock (the output itself, or a test's). A
    /// `multiplex` song has its guide vocals on the left channel, switched by `vocals`. All
    /// must outlive the player.
    CdgSongPlayer(AudioOutput& audio, MultiplexVocals& vocals, const AudioClock& written,
                  std::string audio_path, TempCopy copy, bool multiplex);

    void load() override;
    void start(int key, int tempo) override;
    void pause() override;
    void resume() override;
    void stop() override;
    int key() const override;
    int set_key(int semitones) override;
    int tempo() const override;
    int set_tempo(int percent) override;
    /// Nothing to do: the output's own gain carries it, set by even loudness for all the
    /// output plays (break music too).
    void set_gain_db(double) override {}
    /// A multiplex song, while the output's music is still its own.
    bool vocals_switchable() const override;
    bool vocals() const override;
    void set_vocals(bool on) override;
    double written_ms() const override;
    /// 0: the stretcher hands the mixer what is heard next, and the effects after the mixer
    /// (vocals, loudness) add no delay.
    double output_delay_ms() const override { return 0.0; }

    const std::string& audio_path() const { return audio_path_; }

  private:
    /// Whether the output's music is still this song's: nothing loaded or stopped it since.
    bool _owns_output() const;

    AudioOutput& audio_;
    MultiplexVocals& vocals_;
    const AudioClock& written_;
    const std::string audio_path_;
    TempCopy copy_;  ///< the file at audio_path_ when it is a copy of ours
    const bool multiplex_;
    bool loaded_ = false;
    std::uint64_t generation_ = 0;  ///< the output's generation after our load
};
