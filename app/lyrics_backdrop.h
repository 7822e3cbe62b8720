// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/picture_slideshow.h"
#include "app/settings.h"
#include "video/video_player.h"

/// What shows through a CD+G song's see-through colour while the song plays: the pictures
/// of a folder (a PictureSlideshow) or the first video of a folder that plays, muted and
/// looping in a video engine of its own, its frames covering the screen. Made when a CD+G
/// song's graphics start and deleted when the song ends, so no engine runs between songs.
/// Its news goes up through changed() and fell_back(); it never draws. Main thread.
class LyricsBackdrop : public QObject {
    Q_OBJECT

  public:
    struct Uses {
        BehindLyrics choice;  ///< pictures or video, and their folder
        QSize screen;         ///< pixels to cover
        /// The video engine program; empty: none, and a video falls back at once.
        std::filesystem::path video_engine;
        /// mpv options beside the backdrop's own (tests write the sound nowhere).
        VideoPlayer::Options video_options = {};
        PictureSlideshow::Seams slideshow = {};
    };

    /// mpv options of the video behind the lyrics: no sound at all (no audio device is
    /// opened beside the song's), the file over and over, the frame filled (cropped, not
    /// letterboxed).
    static VideoPlayer::Options video_options();
    /// The video files of `folder` (the suffixes the library reads as video tracks) sorted
    /// by name; none for a folder that is missing or cannot be read.
    static std::vector<std::filesystem::path> videos_in(const std::filesystem::path& folder);

    /// Nothing runs before start().
    LyricsBackdrop(Uses uses, QObject* parent = nullptr);
    /// Ends the video engine, if one runs.
    ~LyricsBackdrop() override;

    /// Starts the pictures or the first video. Falls back (fell_back(), possibly at once)
    /// when the folder has nothing to show: no folder, no file, every file failing.
    void start();
    /// Ends the video engine now (the backdrop is about to go); nothing more is told.
    void stop();
    /// The background to show now, screen-sized; null until the first one is ready.
    QImage picture() const;
    /// The video being played, if any; the slideshow, if any.
    const VideoPlayer* video() const { return video_.get(); }
    const PictureSlideshow* slideshow() const { return slideshow_.get(); }

  signals:
    /// picture() has something new.
    void changed();
    /// Nothing can be shown: the disc's own picture is to stay. Sent once.
    void fell_back();

  private:
    /// Plays videos_[index], or the next one that starts; falls back when none is left.
    void _play_video(std::size_t index);
    void _video_failed(const QString& reason);
    void _fall_back();

    Uses uses_;
    std::unique_ptr<PictureSlideshow> slideshow_;
    std::unique_ptr<VideoPlayer> video_;
    std::vector<std::filesystem::path> videos_;
    std::size_t video_index_ = 0;
    QImage video_frame_;  ///< the latest, in memory shared with the engine
    bool over_ = false;   ///< fell back or stopped: no further news
};
