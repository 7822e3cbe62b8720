// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/picture_slideshow.h"

#include <QImageReader>
#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <iostream>
#include <set>
#include <string>
#include <system_error>
#include <utility>

// Runs a crossfading picture show from a folder, reading one picture ahead. start() lists the
// files and loads the first; from then on two events drive the show: a finished read, handled by
// _loaded, and the single-shot timer, handled by step. Whichever comes last, the picture's time
// running out or the next picture being ready, begins the fade, with due_ and next_ remembering
// the one that came first. Each fade then starts the following read, and frame() blends the two
// pictures from the clock whenever it is asked.
QImage cover_picture(const QImage& picture, QSize size) {
    if (picture.isNull() || size.isEmpty()) return {};
    // A 4000x3000 picture for a 1920x1080 screen becomes 1920x1440, and the crop below starts at y
    // = (1440 - 1080) / 2 = 180.
    const QImage scaled =
        picture.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // One side fits exactly, the other overflows: the middle of it is kept.
    return scaled
        .copy((scaled.width() - size.width()) / 2, (scaled.height() - size.height()) / 2,
              size.width(), size.height())
        .convertToFormat(QImage::Format_RGB32);
}

std::vector<std::filesystem::path> PictureSlideshow::pictures_in(
    const std::filesystem::path& folder) {
    std::set<std::string> suffixes;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        suffixes.insert("." + format.toLower().toStdString());
    }
    std::vector<std::filesystem::path> pictures;
    std::error_code error;
    // With the error_code forms a missing folder gives an empty list instead of an exception, and
    // an error midway ends the listing with what was found so far.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::string suffix = it->path().extension().string();
        std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        std::error_code type_error;
        if (suffixes.contains(suffix) && it->is_regular_file(type_error)) {
            pictures.push_back(it->path());
        }
    }
    // Names compare character by character, not as numbers: "10.jpg" comes before "2.jpg".
    std::sort(pictures.begin(), pictures.end(),
              [](const auto& a, const auto& b) { return a.filename() < b.filename(); });
    return pictures;
}

QImage PictureSlideshow::read_cover_picture(const QString& path, QSize size) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return cover_picture(reader.read(), size);
}

PictureSlideshow::PictureSlideshow(std::filesystem::path folder, QSize size, Seams seams,
                                   QObject* parent)
    : QObject(parent), folder_(std::move(folder)), size_(size), seams_(std::move(seams)) {
    if (!seams_.now) seams_.now = [] { return std::chrono::steady_clock::now(); };
    if (!seams_.load) seams_.load = &PictureSlideshow::read_cover_picture;
    // Single shot, because the delay differs from step to step; whoever handles a tick must arm
    // the next one.
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &PictureSlideshow::step);
    connect(&watcher_, &QFutureWatcher<QImage>::finished, this, &PictureSlideshow::_loaded);
}

void PictureSlideshow::start() {
    pictures_ = pictures_in(folder_);
    failed_.assign(pictures_.size(), false);
    if (pictures_.empty()) {
        // Emitted inside start(), so a listener has to be connected before that call.
        emit nothing_to_show();
        return;
    }
    _load(0);
}

void PictureSlideshow::_load(std::size_t index) {
    loading_ = index;
    const QString path = QString::fromStdString(pictures_[index].string());
    // The loader and its arguments are copied to the worker: nothing of this object is
    // touched there, so the show may end while a picture is being read.
    watcher_.setFuture(
        QtConcurrent::run([load = seams_.load, path, size = size_] { return load(path, size); }));
}

void PictureSlideshow::_loaded() {
    if (!loading_) return;
    const std::size_t index = *loading_;
    // Cleared before anything below, since _begin_fade starts the next read only when none is
    // under way.
    loading_.reset();
    const QImage picture = watcher_.result();
    if (picture.isNull()) {
        std::cerr << "Could not load picture: " << pictures_[index].string() << std::endl;
        failed_[index] = true;
        // Coming back round to the picture on screen means no other can be read, so it stays
        // without being read again. With nothing shown yet, failures go on from picture to picture
        // until _next_after finds none.
        if (const auto next = _next_after(index); next && next != shown_) {
            _load(*next);
        } else if (!shown_) {
            emit nothing_to_show();
        }
        return;
    }
    if (!shown_) {
        // The first picture shows at once, without a crossfade from nothing.
        shown_ = index;
        current_ = picture;
        shown_at_ = seams_.now();
        _arm(SHOW_TIME);
        emit changed();
        if (const auto next = _next_after(index)) _load(*next);
        return;
    }
    next_index_ = index;
    next_ = picture;
    if (due_) _begin_fade();
}

std::optional<std::size_t> PictureSlideshow::_next_after(std::size_t index) const {
    // Wraps past the end and stops short of `index`: with three pictures, from index 2 it tries 0,
    // then 1.
    for (std::size_t step = 1; step < pictures_.size(); ++step) {
        const std::size_t candidate = (index + step) % pictures_.size();
        if (!failed_[candidate]) return candidate;
    }
    return std::nullopt;
}

void PictureSlideshow::step() {
    const TimePoint now = seams_.now();
    if (!previous_.isNull()) {
        if (now - shown_at_ >= FADE_TIME) {
            previous_ = QImage();
            // shown_at_ marks the start of the fade, so the fade counts towards the picture's
            // time: 1000 ms have gone and 19000 ms remain.
            _arm(SHOW_TIME - FADE_TIME);
        } else {
            _arm(FADE_STEP);
        }
        emit changed();
        return;
    }
    if (!shown_ || now - shown_at_ < SHOW_TIME) {
        if (shown_) {
            // The timer came early: at 19990 ms it is set again for the missing 10 ms.
            _arm(std::chrono::duration_cast<std::chrono::milliseconds>(SHOW_TIME -
                                                                       (now - shown_at_)));
        }
        return;
    }
    due_ = true;
    if (!next_.isNull()) _begin_fade();
    // Else the next picture fades in once it has been read; with one picture only, it
    // stays.
}

void PictureSlideshow::_begin_fade() {
    due_ = false;
    previous_ = current_;
    current_ = std::exchange(next_, QImage());
    // shown_ must move on before the last line here, which looks for the next picture after it.
    shown_ = next_index_;
    next_index_.reset();
    shown_at_ = seams_.now();
    _arm(FADE_STEP);
    emit changed();
    if (const auto next = _next_after(*shown_); next && !loading_) _load(*next);
}

void PictureSlideshow::_arm(std::chrono::milliseconds delay) {
    timer_.start(std::max(delay, std::chrono::milliseconds(0)));
}

bool PictureSlideshow::fading() const {
    // The clock decides as well as previous_, so a late timer tick does not prolong the fade.
    return !previous_.isNull() && seams_.now() - shown_at_ < FADE_TIME;
}

QImage PictureSlideshow::frame() const {
    if (!fading()) return current_;
    const double progress = std::chrono::duration<double>(seams_.now() - shown_at_) /
                            std::chrono::duration<double>(FADE_TIME);
    // The new picture over the old, more opaque as the fade goes on: at the middle each
    // pixel is the mean of the two.
    QImage blend = previous_.copy();
    QPainter painter(&blend);
    // The clock is read again after fading(), so progress may have just passed 1. At 250 ms the
    // new picture is drawn at opacity 0.25.
    painter.setOpacity(std::clamp(progress, 0.0, 1.0));
    painter.drawImage(0, 0, current_);
    return blend;
}
