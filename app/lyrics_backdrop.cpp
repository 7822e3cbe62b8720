// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/lyrics_backdrop.h"

#include <QTimer>
#include <algorithm>
#include <iostream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "library/track_files.h"

// Supplies the background images behind the lyrics from a slideshow or from one looping video,
// chosen in start(). Each source reports a new image through changed(), and picture() then hands
// out the latest. A video can fail in two ways: play() throws and the loop in _play_video() tries
// the next file, or failed() arrives later and _video_failed() moves on from video_index_. When
// nothing is left, _fall_back() sets over_, the flag stop() also sets; from then on picture() is
// null.
VideoPlayer::Options LyricsBackdrop::video_options() {
    return {{"aid", "no"}, {"loop-file", "inf"}, {"panscan", "1.0"}};
}

std::vector<std::filesystem::path> LyricsBackdrop::videos_in(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> videos;
    // A folder that cannot be opened sets this error, so the loop never runs and the list is
    // empty; a later error ends the loop and keeps the files found so far.
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code type_error;
        if (track_kind(it->path().filename().string()) == TrackKind::video &&
            it->is_regular_file(type_error)) {
            videos.push_back(it->path());
        }
    }
    // Directory order is unspecified, so sorting fixes which file comes first; names compare
    // character by character, which puts 10.mp4 before 2.mp4.
    std::sort(videos.begin(), videos.end(),
              [](const auto& a, const auto& b) { return a.filename() < b.filename(); });
    return videos;
}

LyricsBackdrop::LyricsBackdrop(Uses uses, QObject* parent)
    : QObject(parent), uses_(std::move(uses)) {}

LyricsBackdrop::~LyricsBackdrop() {
    if (video_) video_->stop();
}

void LyricsBackdrop::start() {
    const std::filesystem::path folder = uses_.choice.folder;
    if (folder.empty()) {
        _fall_back();
        return;
    }
    if (uses_.choice.kind == BehindLyrics::Kind::pictures) {
        slideshow_ = std::make_unique<PictureSlideshow>(folder, uses_.screen, uses_.slideshow);
        connect(slideshow_.get(), &PictureSlideshow::changed, this, &LyricsBackdrop::changed);
        connect(slideshow_.get(), &PictureSlideshow::nothing_to_show, this,
                &LyricsBackdrop::_fall_back);
        slideshow_->start();
    } else if (uses_.choice.kind == BehindLyrics::Kind::video) {
        videos_ = videos_in(folder);
        if (videos_.empty()) {
            std::cerr << "Could not play the background video: no video file in " << folder.string()
                      << std::endl;
            _fall_back();
            return;
        }
        VideoPlayer::Options options = video_options();
        options.insert(options.end(), uses_.video_options.begin(), uses_.video_options.end());
        video_ = std::make_unique<VideoPlayer>(uses_.video_engine, std::move(options));
        connect(video_.get(), &VideoPlayer::frame_ready, this, [this](const QImage& frame) {
            video_frame_ = frame;
            emit changed();
        });
        connect(video_.get(), &VideoPlayer::failed, this,
                [this](const QString& reason) { _video_failed(reason); });
        _play_video(0);
    } else {
        _fall_back();
    }
}

void LyricsBackdrop::stop() {
    over_ = true;  // no news from here on
    if (video_) video_->stop();
}

void LyricsBackdrop::_play_video(std::size_t index) {
    // The member is the loop counter, so a later failure knows which file it belongs to: if file 0
    // throws and file 1 starts, it stays 1 and _video_failed() goes on with 2.
    for (video_index_ = index; video_index_ < videos_.size(); ++video_index_) {
        try {
            if (uses_.video_engine.empty()) throw std::runtime_error("no video engine");
            video_->play(videos_[video_index_].string(), uses_.screen);
            return;
        } catch (const std::exception& error) {
            std::cerr << "Could not play the background video: " << videos_[video_index_].string()
                      << ": " << error.what() << std::endl;
        }
    }
    video_->stop();
    _fall_back();
}

void LyricsBackdrop::_video_failed(const QString& reason) {
    if (over_) return;
    std::cerr << "Could not play the background video: " << videos_[video_index_].string() << ": "
              << reason.toStdString() << std::endl;
    video_->stop();
    // The next file's engine starts once the failed one's news has been read to its end.
    const std::size_t next = video_index_ + 1;
    // With this as context the call is dropped if the backdrop is deleted first; over_ is checked
    // again because stop() may come in between.
    QTimer::singleShot(0, this, [this, next] {
        if (!over_) _play_video(next);
    });
}

void LyricsBackdrop::_fall_back() {
    if (over_) return;
    // Set before the signal, so a slot that calls picture() already gets a null image.
    over_ = true;
    video_frame_ = QImage();
    emit fell_back();
}

QImage LyricsBackdrop::picture() const {
    if (over_) return {};
    if (slideshow_) return slideshow_->frame();
    return video_frame_;
}
