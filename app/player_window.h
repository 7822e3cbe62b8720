// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>

class CDGView;
class PlaybackPanel;
class PlayerCanvas;
class QKeyEvent;
class QPushButton;

/// The full-screen player window of one song: a black canvas with the song's title, the
/// Exit, Pause/Resume, Restart and Skip buttons with their keys, and the paused and restart
/// flags those actions share with the CD+G display. Deletes itself when closed. A main
/// window, so screen readers announce it as a window with its title.
class PlayerWindow : public QMainWindow {
  public:
    static constexpr int BUTTON_X = 10;
    static constexpr int BUTTON_Y[4] = {10, 60, 110, 160};

    /// Builds the window over `master` for a screen of `screen` pixels and draws the title.
    /// Not shown yet. `panel` must outlive the window.
    PlayerWindow(PlaybackPanel& panel, const QString& title, QSize screen, QWidget* master);
    ~PlayerWindow() override;

    /// Shows the window full-screen and gives it the keyboard focus, so its keys work at once.
    void open();

    /// Exit: stop the music, clear `playing`, close.
    void exit();
    /// Pause or resume the music, with the button's text and colour to match.
    void pause_or_resume();
    /// Restart the latest song from the beginning: `playing` again, shown as playing, and
    /// the CD+G display replays from packet 0 (restarted if "Stop Playback" had ended it).
    void restart();
    /// Skip: stop the music, clear `playing`, close; the next song starts 100 ms later.
    void skip();

    /// Hands the window its running CD+G display, stopped when the window closes.
    void set_cdg_view(CDGView* view) { cdg_view_ = view; }
    CDGView* cdg_view() const { return cdg_view_; }

    PlayerCanvas* canvas() const { return canvas_; }
    QPushButton* pause_button() const { return pause_button_; }
    QSize screen_size() const { return screen_; }

    bool paused = false;        ///< the music was paused from this window
    bool restart_flag = false;  ///< set by restart(); the CD+G display reads and clears it

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QPushButton* _add_button(const QString& text, const QString& color, int y);
    void _show_pause_button(bool paused_now);

    PlaybackPanel& panel_;
    QSize screen_;
    PlayerCanvas* canvas_ = nullptr;
    QPushButton* pause_button_ = nullptr;
    QPointer<CDGView> cdg_view_;
};
