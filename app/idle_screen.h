// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>

class PlayerCanvas;
class QCloseEvent;
class QKeyEvent;
class QScreen;

/// The big screen while no song is on it (before the first song, and after the last one's
/// window closed): black, the program's name at the top and the join code in the middle,
/// drawn as the player window's stop screen draws it; nothing of a song. It never takes the
/// keyboard focus from the main window by opening; Escape (once the operator clicked it) or
/// the window's close closes it. Deletes itself when closed. Main thread only.
class IdleScreen : public QWidget {
  public:
    /// Builds the screen over `master` for a screen of `screen` pixels, titled `title`
    /// (empty: no title line). Not shown yet. `closed` is called when the operator closes it
    /// (Escape, the window's close); may be empty.
    IdleScreen(QWidget* master, const QString& title, QSize screen,
               std::function<void()> closed = {});

    /// Shows the screen full-screen on `screen` (null: where the window system puts it)
    /// without activating it.
    void open(QScreen* screen);
    /// Moves the open screen to `screen`, full-screen, laid out for `size` pixels.
    void move_to(QScreen* screen, QSize size);
    /// The singer page's address to show as the join code; empty: none (black but for the
    /// title).
    void show_join_code(const QString& address);
    /// A new title (the main window's, retranslated), drawn at once.
    void set_title(const QString& title);

    // For tests: what it shows.
    PlayerCanvas* canvas() const { return canvas_; }
    const QString& join_address() const { return join_address_; }
    QSize screen_size() const { return screen_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    /// A change of language: the join code's words are drawn again in it.
    void changeEvent(QEvent* event) override;

  private:
    void _place_on(QScreen* screen);
    void _draw();

    PlayerCanvas* canvas_;
    QSize screen_;
    QString title_;
    QString join_address_;
    std::function<void()> closed_;
};
