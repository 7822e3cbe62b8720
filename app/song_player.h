// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// One song as it sounds, whatever its kind: CD+G graphics with their audio on the audio
/// output (CdgSongPlayer), or a video played by the video engine (VideoSongPlayer). The
/// playback session holds the current song's player and drives it through this interface
/// alone; the player keeps the song's key and tells how far the song has got. Main thread.
class SongPlayer {
  public:
    virtual ~SongPlayer() = default;

    /// Readies the song to start from its beginning; the audio output's own music (break
    /// music, an earlier song) stops. Throws std::runtime_error when the song cannot be
    /// played; the song that played before goes on, unless the output's music it was.
    virtual void load() = 0;
    /// Starts the loaded song from its beginning at `key` semitones from its own (clamped
    /// to KeyShifter::MIN_KEY..MAX_KEY) and at `tempo` percent of its own tempo (brought
    /// onto tempo_range). Throws std::runtime_error when it cannot start.
    virtual void start(int key, int tempo) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    /// Stops the song's sound; load() and start() play it again. Safe in any state.
    virtual void stop() = 0;

    /// The key the song plays in, in semitones from its own.
    virtual int key() const = 0;
    /// Moves the song to `semitones` (clamped as in start()) from now on; the key set.
    virtual int set_key(int semitones) = 0;
    /// The tempo the song plays at, in percent of its own (tempo_range::NORMAL: as recorded).
    virtual int tempo() const = 0;
    /// Moves the song to `percent` (brought onto tempo_range) from now on, the key kept;
    /// the tempo set.
    virtual int set_tempo(int percent) = 0;
    /// The even-loudness gain on the song's sound, in dB; kept for the songs after.
    virtual void set_gain_db(double db) = 0;

    /// Whether the song carries guide vocals that can be switched on and off (a multiplex
    /// CD+G song; a video with a second audio track, known once its engine has opened it).
    virtual bool vocals_switchable() const = 0;
    /// Whether the guide vocals play; every song starts without them.
    virtual bool vocals() const = 0;
    /// Switches the guide vocals on or off without a break in the sound; the key and the
    /// gain stay. Nothing changes when the song cannot switch them.
    virtual void set_vocals(bool on) = 0;

    /// Milliseconds of the song handed to the sound output so far (media time); stands
    /// still while paused; negative while the song does not play (not started, stopped,
    /// ended, or the output taken by other music).
    virtual double written_ms() const = 0;
    /// How much later than written the song is heard: the delay of the effects between the
    /// written position and the speakers, in milliseconds of real time.
    virtual double output_delay_ms() const = 0;
};
