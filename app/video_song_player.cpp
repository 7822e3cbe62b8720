// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/video_song_player.h"

#include <algorithm>
#include <utility>

#include "audio/audio_output.h"
#include "audio/key_shifter.h"
#include "library/tempo_range.h"
#include "library/track_media.h"
#include "video/video_player.h"

VideoSongPlayer::VideoSongPlayer(VideoPlayer& video, AudioOutput& audio, std::string path,
                                 QSize frame_size)
    : video_(video), audio_(audio), path_(std::move(path)), frame_size_(frame_size) {
    // Checks path_ because path has been moved from; a throw here leaves the engine and the output
    // untouched.
    require_regular_file(path_);
}

// Stopping also raises the output's generation, by which BreakMusic::watch() finds its stream
// taken and turns off instead of loading another file.
void VideoSongPlayer::load() {
    // The video's sound is the engine's: nothing of the output's plays under it.
    audio_.stop();
}

void VideoSongPlayer::start(int key, int tempo) {
    set_key(key);
    set_tempo(tempo);
    // Goes straight to the engine, since set_vocals() here drops the call unless a song with two
    // audio tracks is already loaded. The engine is shared, so this also clears an earlier song's
    // choice.
    video_.set_vocals(false);
    video_.play(path_, frame_size_);
}

void VideoSongPlayer::pause() {
    video_.pause();
}

void VideoSongPlayer::resume() {
    video_.resume();
}

void VideoSongPlayer::stop() {
    // The engine's core goes with the song, and its memory with it.
    video_.stop();
}

int VideoSongPlayer::key() const {
    return video_.key();
}

// Returns the key the engine holds after the clamp, which may differ from the request.
int VideoSongPlayer::set_key(int semitones) {
    video_.set_key(std::clamp(semitones, KeyShifter::MIN_KEY, KeyShifter::MAX_KEY));
    return video_.key();
}

int VideoSongPlayer::tempo() const {
    return video_.tempo();
}

int VideoSongPlayer::set_tempo(int percent) {
    video_.set_tempo(tempo_range::clamp_tempo(percent));
    return video_.tempo();
}

void VideoSongPlayer::set_gain_db(double db) {
    video_.set_gain_db(db);
}

bool VideoSongPlayer::vocals_switchable() const {
    // has_song() turns false when the song ends, even before stop().
    return video_.has_song() && video_.audio_tracks() >= 2;
}

bool VideoSongPlayer::vocals() const {
    return vocals_switchable() && video_.vocals();
}

void VideoSongPlayer::set_vocals(bool on) {
    // Otherwise the request is dropped, not kept for later.
    if (vocals_switchable()) video_.set_vocals(on);
}

double VideoSongPlayer::written_ms() const {
    return video_.position_ms();
}
