// SPDX-License-Identifier: GPL-3.0-or-later
#include "night/now_playing.h"

#include <cmath>
#include <utility>

using std::chrono::milliseconds;

void NowPlaying::start(QueueEntry entry, Position position) {
    std::lock_guard guard(lock_);
    if (!entry.track) {
        entry_.reset();  // a song from nowhere in the library: nobody's on stage
        position_ = {};
        on_stage_ = false;
        return;
    }
    entry_ = std::move(entry);
    position_ = std::move(position);
    on_stage_ = true;
    // A pause left from the song before would otherwise freeze the new song's time at the old
    // value.
    paused_at_.reset();
}

void NowPlaying::restart() {
    std::lock_guard guard(lock_);
    // With no song started yet there is nothing to restart, and the stage stays empty.
    on_stage_ = entry_.has_value();
    paused_at_.reset();
}

void NowPlaying::pause() {
    std::lock_guard guard(lock_);
    // A second pause keeps the time of the first. _position() relies on the lock taken here.
    if (on_stage_ && !paused_at_) paused_at_ = _position();
}

void NowPlaying::resume() {
    std::lock_guard guard(lock_);
    paused_at_.reset();
}

void NowPlaying::stop() {
    std::lock_guard guard(lock_);
    on_stage_ = false;  // the entry stays for a restart
    paused_at_.reset();
}

void NowPlaying::set_key(int semitones) {
    std::lock_guard guard(lock_);
    key_ = semitones;
}

void NowPlaying::set_tempo(int percent) {
    std::lock_guard guard(lock_);
    tempo_ = percent;
}

void NowPlaying::set_vocals(bool switchable, bool on) {
    std::lock_guard guard(lock_);
    vocals_switchable_ = switchable;
    vocals_ = on;
}

std::optional<NowPlaying::Snapshot> NowPlaying::get() const {
    std::lock_guard guard(lock_);
    if (!on_stage_) return std::nullopt;
    // entry_ has a value whenever on_stage_ is true: start and restart see to that.
    return Snapshot{*entry_,
                    paused_at_ ? *paused_at_ : _position(),
                    paused_at_.has_value(),
                    key_,
                    vocals_switchable_,
                    vocals_,
                    tempo_};
}

milliseconds NowPlaying::_position() const {
    const double ms = position_ ? position_() : 0.0;
    // Negative readings and NaN both fail the comparison and give 0; 1234.9 gives 1234.
    return ms > 0 ? milliseconds(static_cast<milliseconds::rep>(std::floor(ms))) : milliseconds(0);
}

milliseconds at_tempo(milliseconds song_time, int tempo) {
    // Also keeps the division below from dividing by zero.
    if (tempo < 1) tempo = 100;
    // Rounded down, as the replies' whole seconds are.
    return milliseconds(song_time.count() * 100 / tempo);
}
