// SPDX-License-Identifier: GPL-3.0-or-later
#include "night/now_playing.h"

#include <utility>

using std::chrono::milliseconds;
using std::chrono::steady_clock;

NowPlaying::NowPlaying(Clock clock) : clock_(std::move(clock)) {
    if (!clock_) clock_ = [] { return steady_clock::now(); };
}

void NowPlaying::start(QueueEntry entry) {
    const auto now = clock_();
    std::lock_guard guard(lock_);
    if (!entry.track) {
        entry_.reset();  // a song from nowhere in the library: nobody's on stage
        on_stage_ = false;
        return;
    }
    entry_ = std::move(entry);
    on_stage_ = true;
    started_ = now;
    paused_at_.reset();
}

void NowPlaying::restart() {
    const auto now = clock_();
    std::lock_guard guard(lock_);
    on_stage_ = entry_.has_value();
    started_ = now;
    paused_at_.reset();
}

void NowPlaying::pause() {
    const auto now = clock_();
    std::lock_guard guard(lock_);
    if (!paused_at_) paused_at_ = now;
}

void NowPlaying::resume() {
    const auto now = clock_();
    std::lock_guard guard(lock_);
    if (!paused_at_) return;
    started_ += now - *paused_at_;  // the pause does not count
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

std::optional<NowPlaying::Snapshot> NowPlaying::get() const {
    const auto now = clock_();
    std::lock_guard guard(lock_);
    if (!on_stage_) return std::nullopt;
    return Snapshot{*entry_, _elapsed(now), paused_at_.has_value(), key_};
}

milliseconds NowPlaying::_elapsed(steady_clock::time_point now) const {
    const auto until = paused_at_ ? *paused_at_ : now;
    return until > started_ ? std::chrono::duration_cast<milliseconds>(until - started_)
                            : milliseconds(0);
}
