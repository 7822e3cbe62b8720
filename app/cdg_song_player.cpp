// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cdg_song_player.h"

#include <utility>

#include "audio/audio_output.h"
#include "audio/multiplex_vocals.h"
#include "cdg/audio_clock.h"
#include "library/tempo_range.h"

// Drives one song on an audio output that other songs may use as well. load() notes the output's
// generation, and stopping, vocals and the written position act only while that number still
// matches; key, tempo, pause and resume go straight to the output.
CdgSongPlayer::CdgSongPlayer(AudioOutput& audio, MultiplexVocals& vocals, const AudioClock& written,
                             std::string audio_path, TempCopy copy, bool multiplex)
    : audio_(audio),
      vocals_(vocals),
      written_(written),
      audio_path_(std::move(audio_path)),
      copy_(std::move(copy)),
      multiplex_(multiplex) {}

void CdgSongPlayer::load() {
    // Cleared first, so that if the load throws, the player does not count as owning the output.
    loaded_ = false;
    audio_.load_song(audio_path_);
    // Read after the load, so that a generation changed by the load itself still matches.
    generation_ = audio_.generation();
    loaded_ = true;
}

void CdgSongPlayer::start(int key, int tempo) {
    // From its first sound in `key` and at `tempo`, with nothing of what played before left
    // in the stretcher.
    audio_.stretcher().new_song(key, tempo);
    vocals_.new_song(multiplex_);
    audio_.play();
}

void CdgSongPlayer::pause() {
    audio_.pause();
}

void CdgSongPlayer::resume() {
    audio_.resume();
}

void CdgSongPlayer::stop() {
    // A late stop must not silence music that something else has loaded since.
    if (_owns_output()) audio_.stop();
}

int CdgSongPlayer::key() const {
    return audio_.stretcher().key();
}

int CdgSongPlayer::set_key(int semitones) {
    return audio_.stretcher().set_key(semitones);
}

int CdgSongPlayer::tempo() const {
    return audio_.stretcher().tempo();
}

int CdgSongPlayer::set_tempo(int percent) {
    return audio_.stretcher().set_tempo(percent);
}

bool CdgSongPlayer::vocals_switchable() const {
    return multiplex_ && _owns_output();
}

bool CdgSongPlayer::vocals() const {
    return vocals_switchable() && vocals_.vocals();
}

void CdgSongPlayer::set_vocals(bool on) {
    if (vocals_switchable()) vocals_.set_vocals(on);
}

double CdgSongPlayer::written_ms() const {
    return _owns_output() ? written_.position_ms() : -1.0;
}

bool CdgSongPlayer::_owns_output() const {
    return loaded_ && audio_.generation() == generation_;
}
