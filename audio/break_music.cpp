// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/break_music.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iostream>
#include <string_view>
#include <system_error>

#include "audio/audio_output.h"
#include "audio/even_loudness.h"

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 4> BREAK_SUFFIXES = {".mp3", ".ogg", ".flac", ".wav"};

bool is_break_music_name(std::string_view name) {
    for (const std::string_view suffix : BREAK_SUFFIXES) {
        if (name.size() <= suffix.size()) continue;
        const std::string_view end = name.substr(name.size() - suffix.size());
        if (std::equal(end.begin(), end.end(), suffix.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            })) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<std::string> break_music_files(const fs::path& folder) {
    std::vector<std::string> files;
    std::error_code error;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied,
                                        error);
    for (const fs::recursive_directory_iterator end; !error && it != end; it.increment(error)) {
        std::error_code kind_error;
        // is_regular_file follows links: a link to a file counts, a FIFO never does.
        if (!is_break_music_name(it->path().filename().native()) ||
            !it->is_regular_file(kind_error)) {
            continue;
        }
        files.push_back(it->path().string());
        if (files.size() >= BreakMusic::MAX_FILES) break;
    }
    std::sort(files.begin(), files.end());
    return files;
}

void BreakOrder::reset(std::size_t count) {
    round_.resize(count);
    for (std::size_t i = 0; i < count; ++i) round_[i] = i;
    at_ = count;  // shuffled at the first next()
    last_ = SIZE_MAX;
}

std::size_t BreakOrder::next() {
    if (round_.size() < 2) return 0;
    if (at_ >= round_.size()) {
        std::shuffle(round_.begin(), round_.end(), random_);
        // The new round must not start with the file that ended the last one.
        if (round_.front() == last_) std::swap(round_.front(), round_.back());
        at_ = 0;
    }
    last_ = round_[at_++];
    return last_;
}

BreakMusic::BreakMusic(Uses uses)
    : audio_(uses.audio),
      loudness_(uses.loudness),
      card_shown_(std::move(uses.card_shown)),
      video_song_(std::move(uses.video_song)),
      before_file_(std::move(uses.before_file)),
      order_(uses.seed) {}

void BreakMusic::set_folder(const std::string& folder) {
    folder_ = folder;
    if (folder_.empty()) stop();
}

void BreakMusic::set_volume_percent(int percent) {
    volume_ = std::clamp(percent, 0, 100) / 100.0;
    if (state_ != State::off) loudness_.set_volume(volume_);
}

bool BreakMusic::start() {
    if (state_ == State::playing) return true;
    if (folder_.empty()) return false;
    // A song's stream, playing or paused, is never cut or played under. (Our own stream
    // fading out is taken over at once.)
    if (state_ == State::off && audio_.playing()) return false;
    if (video_song_ && video_song_()) return false;
    files_ = break_music_files(folder_);
    if (files_.empty()) {
        std::cout << "No break music in " << folder_ << std::endl;
        return false;
    }
    order_.reset(files_.size());
    // Measured ahead, so that the files after the first play at their even level.
    for (const std::string& file : files_) loudness_.request_file(file);
    _set_state(State::playing);
    if (!_play_next_file()) {
        _set_state(State::off);
        return false;
    }
    return true;
}

void BreakMusic::stop() {
    if (state_ != State::playing) return;
    if (audio_.generation() == generation_ && audio_.playing()) {
        audio_.fade_out(static_cast<int>(FADE_OUT.count()));
        _set_state(State::stopping);
    } else {
        _set_state(State::off);
    }
}

void BreakMusic::toggle() {
    if (state_ == State::playing) {
        stop();
    } else {
        start();
    }
}

bool BreakMusic::_play_next_file() {
    // A file that will not play is passed over; after a whole round of them, give up.
    for (std::size_t tries = 0; tries < files_.size(); ++tries) {
        const std::string& file = files_[order_.next()];
        try {
            audio_.load(file);
            if (before_file_) before_file_();
            loudness_.file_started(file, volume_);
            audio_.play_fading_in(static_cast<int>(FADE_IN.count()));
            current_ = file;
            generation_ = audio_.generation();
            file_fading_ = false;
            return true;
        } catch (const std::exception& failure) {
            std::cout << "Could not play break music " << file << ": " << failure.what()
                      << std::endl;
        }
    }
    current_.clear();
    return false;
}

void BreakMusic::watch() {
    // The card coming up starts the break music; a card that stays does not start it again
    // once the operator stopped it.
    const bool card = card_shown_ && card_shown_();
    if (card && !card_was_shown_ && state_ == State::off) start();
    card_was_shown_ = card;

    if (state_ == State::off) return;
    if (audio_.generation() != generation_) {
        // A song (or Stop Playback) took the stream: it is gone already.
        current_.clear();
        _set_state(State::off);
        return;
    }
    if (!audio_.playing()) {
        if (state_ == State::stopping || !_play_next_file()) {
            current_.clear();
            _set_state(State::off);
        }
        return;
    }
    // Each file fades out over its last FADE_OUT.
    const double length = audio_.duration_ms();
    if (state_ == State::playing && !file_fading_ && length > 0 &&
        audio_.position_ms() >= length - static_cast<double>(FADE_OUT.count())) {
        audio_.fade_out(static_cast<int>(FADE_OUT.count()));
        file_fading_ = true;
    }
}

void BreakMusic::_set_state(State state) {
    const bool was_playing = playing();
    state_ = state;
    if (playing() != was_playing && playing_changed_) playing_changed_(playing());
}
