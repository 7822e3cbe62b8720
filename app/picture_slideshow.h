// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTimer>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

/// `picture` scaled to cover `size` without distortion, the overflow cut off evenly on
/// both sides (cover and crop), as an opaque RGB32 image of exactly `size`; null for a null
/// picture or an empty size. Pure: safe on any thread.
QImage cover_picture(const QImage& picture, QSize size);

/// The pictures behind the lyrics ("Pictures from a folder"): the folder's pictures in the
/// order of their names, round and round, each shown SHOW_TIME and faded into the next over
/// FADE_TIME. Pictures are read and scaled to the screen on a worker thread, one at a time,
/// while the one before is shown, so the lyrics never wait for them; one that cannot be
/// read is skipped ("Could not load picture: PATH" on standard error). Tells with
/// nothing_to_show when none can be shown at all (the folder is missing, holds no
/// pictures, or every one fails). Main thread; the worker only runs the loader.
class PictureSlideshow : public QObject {
    Q_OBJECT

  public:
    static constexpr std::chrono::milliseconds SHOW_TIME{20000};
    static constexpr std::chrono::milliseconds FADE_TIME{1000};
    /// Between two pictures of a crossfade: 25 a second.
    static constexpr std::chrono::milliseconds FADE_STEP{40};

    using TimePoint = std::chrono::steady_clock::time_point;
    /// Reads the picture at a path and makes it `size` pixels; null when it cannot.
    /// Called on a worker thread.
    using Loader = std::function<QImage(const QString& path, QSize size)>;

    /// What a test replaces; each left empty is the program's own.
    struct Seams {
        /// The time the show and the crossfade follow; none: the steady clock.
        std::function<TimePoint()> now;
        /// none: read_cover_picture.
        Loader load;
    };

    /// The picture files of `folder` (by suffix, those Qt's image readers know), sorted by
    /// name; none for a folder that is missing or cannot be read.
    static std::vector<std::filesystem::path> pictures_in(const std::filesystem::path& folder);
    /// The program's loader: reads the file (turned as its EXIF data says) and covers `size`.
    static QImage read_cover_picture(const QString& path, QSize size);

    /// A show of `folder`'s pictures for a screen of `size` pixels; nothing runs before
    /// start().
    PictureSlideshow(std::filesystem::path folder, QSize size, Seams seams,
                     QObject* parent = nullptr);

    /// Lists the pictures and starts reading the first; nothing_to_show (at once) when the
    /// folder has none.
    void start();
    /// The show's clock work, which its timer does: the next picture fades in once the
    /// current one has had its time and the next has been read, and a crossfade moves on.
    void step();

    /// The picture to show now (mid-crossfade, the two blended); null until the first
    /// picture has been read.
    QImage frame() const;
    /// Whether a crossfade is under way now.
    bool fading() const;
    /// The pictures the show goes through (pictures_in, as start() found them).
    const std::vector<std::filesystem::path>& pictures() const { return pictures_; }
    /// The index in pictures() of the picture shown (fading in); none before the first.
    std::optional<std::size_t> shown() const { return shown_; }

  signals:
    /// frame() shows something new: a picture, or a crossfade's next step.
    void changed();
    /// Nothing from the folder can be shown.
    void nothing_to_show();

  private:
    void _load(std::size_t index);
    void _loaded();
    /// The next picture after `index` not known to fail; none when there is none but
    /// `index` itself.
    std::optional<std::size_t> _next_after(std::size_t index) const;
    void _begin_fade();
    void _arm(std::chrono::milliseconds delay);

    const std::filesystem::path folder_;
    const QSize size_;
    Seams seams_;
    std::vector<std::filesystem::path> pictures_;
    std::vector<bool> failed_;  ///< by index of pictures_: could not be read
    QFutureWatcher<QImage> watcher_;
    std::optional<std::size_t> loading_;  ///< the index being read on the worker
    std::optional<std::size_t> shown_;
    QImage current_;   ///< pictures_[*shown_], covering size_
    QImage previous_;  ///< the one fading out; null when no fade runs
    std::optional<std::size_t> next_index_;
    QImage next_;           ///< read and waiting for its turn
    TimePoint shown_at_{};  ///< when current_ began to fade in
    bool due_ = false;      ///< current_ has had its time; next_ shows once read
    QTimer timer_;
};
