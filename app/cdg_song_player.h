// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "app/song_player.h"
#include "library/track_media.h"

class AudioClock;
class AudioOutput;
class KeyShifter;
class MultiplexVocals;

/// A CD+G song's sound: its audio file on the audio output's music stream, through the key
/// change, which holds the song's key and whose latency is the output's delay. The graphics
/// follow the session's song clock. Main thread.
class CdgSongPlayer : public SongPlayer {
  public:
    /// Plays `audio_path` (kept while the player lives when `copy` holds it) on `audio`.
    /// `written` is the output's music clock (the output itself, or a test's). A
    /// `multiplex` song has its guide vocals on the left channel, switched by `vocals`. All
    /// must outlive the player.
    CdgSongPlayer(AudioOutput& audio, KeyShifter& key_change, MultiplexVocals& vocals,
                  const AudioClock& written, std::string audio_path, TempCopy copy, bool multiplex);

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
    double output_delay_ms() const override;

    const std::string& audio_path() const { return audio_path_; }

  private:
    /// Whether the output's music is still this song's: nothing loaded or stopped it since.
    bool _owns_output() const;

    AudioOutput& audio_;
    KeyShifter& key_change_;
    MultiplexVocals& vocals_;
    const AudioClock& written_;
    const std::string audio_path_;
    TempCopy copy_;  ///< the file at audio_path_ when it is a copy of ours
    const bool multiplex_;
    bool loaded_ = false;
    std::uint64_t generation_ = 0;  ///< the output's generation after our load
};
