// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/settings.h"

class IdleScreen;
class PlaybackSession;
class PlayerWindow;
class QScreen;
class QWidget;

/// The player windows and where they go: each opens on the lyrics screen (the one the
/// "Lyrics screen" setting names, or the automatic choice), laid out for that screen's
/// size; the open ones move there when the setting changes or a screen is added or
/// removed. While no song is on stage (from the main window's first showing, and again once
/// the last player window closed with no next song coming) the lyrics screen shows the idle
/// screen with the join code, when it is not the main window's own screen. Main thread only.
class StageWindows {
  public:
    struct Uses {
        QWidget* master;  ///< the main window: parent of the player windows
        PlaybackSession& session;
        /// The "Lyrics screen" setting's text.
        std::function<std::string()> lyrics_screen_setting;
        /// The screens the window system reports, the primary first; none: all of Qt's.
        std::function<QList<QScreen*>()> screens = {};
        /// Size of the screen the windows are laid out for; none: that of the screen they
        /// go to.
        std::function<QSize()> screen_size = {};
        /// The singer page's address the windows show as the join code between songs;
        /// empty: none (the web server stopped, or the setting off). None: never a code.
        std::function<std::string()> join_code = {};
        /// "Behind the lyrics" as the settings hold it; none: the disc's own picture.
        std::function<BehindLyrics()> behind_lyrics = {};
        /// The video engine program, for a video behind the lyrics.
        std::filesystem::path video_engine = {};
    };

    /// Follows the window system's news of screens from now on. `uses.master` and
    /// `uses.session` must outlive the windows.
    explicit StageWindows(Uses uses);
    /// Closes (deletes) every player window still open.
    ~StageWindows();
    StageWindows(const StageWindows&) = delete;
    StageWindows& operator=(const StageWindows&) = delete;

    /// Opens a player window titled `title` on lyrics_screen(): the session's screen. The
    /// idle screen closes first.
    PlayerWindow* open(const QString& title);
    /// Player windows not yet closed, oldest first.
    std::vector<PlayerWindow*> open_windows() const;
    /// The screen a player window fills: the one "Lyrics screen" names, or the automatic
    /// choice (lyrics_screen::choose); null when the window system reports none.
    QScreen* lyrics_screen() const;
    /// Moves the open player windows and the idle screen to lyrics_screen(), songs going
    /// on. The idle screen closes while that is the main window's screen, and comes back
    /// when it no longer is.
    void place();
    /// Hands the join code's address (Uses::join_code) to the open player windows and the
    /// idle screen again: it, or whether it is shown, changed.
    void show_join_code();
    /// "Behind the lyrics" changed: the open player windows take it up at once.
    void behind_lyrics_changed();
    /// The idle screen, while it is open; else null.
    IdleScreen* idle_screen() const;

  private:
    /// Nothing is on stage now: the idle screen is wanted until a song starts or the
    /// operator closes it; opened where it does not cover the main window.
    void _stage_empty();
    /// A player window went: once a skipped song's successor has had its time to open,
    /// the stage is empty if no player window is open.
    void _window_gone();
    /// Opens, moves or closes the idle screen as idle_wanted_ and the screens say.
    void _place_idle();
    /// Closes the idle screen (it is no longer wanted, or has no screen of its own).
    void _close_idle();
    /// Uses::join_code's address; empty without one.
    QString _join_code() const;
    /// The size a player window on `screen` is laid out for.
    QSize _player_size(const QScreen* screen) const;

    Uses uses_;
    std::vector<QPointer<PlayerWindow>> windows_;
    QPointer<IdleScreen> idle_;
    /// Waits for the main window's first showing (the stage empty before the first song).
    QPointer<QObject> first_show_;
    /// No song is on stage and the operator has not closed the idle screen since.
    bool idle_wanted_ = false;
    bool ending_ = false;  ///< the destructor runs: windows that go call nothing back
    /// Context of the connections to the window system's news of screens: they end with
    /// the windows' keeper (declared last, so they end first).
    QObject screen_watch_;
};
