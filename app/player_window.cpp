// SPDX-License-Identifier: GPL-3.0-or-later
#include "player_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QPushButton>

#include "audio_output.h"
#include "cdg_view.h"
#include "karaoke_player.h"
#include "playback_panel.h"
#include "player_canvas.h"
#include "ui_style.h"

namespace {

const char* const PAUSE_TEXT = "Pause (P)";
const char* const RESUME_TEXT = "Resume (P)";
const char* const PAUSE_COLOR = "blue";
const char* const RESUME_COLOR = "green";

QString button_style(const QString& color) {
    return "QPushButton { background-color: " + color +
           "; color: white; border: 1px solid black; padding: 4px 10px; }";
}

}  // namespace

PlayerWindow::PlayerWindow(PlaybackPanel& panel, const QString& title, QSize screen,
                           QWidget* master)
    : QMainWindow(master), panel_(panel), screen_(screen) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);

    canvas_ = new PlayerCanvas(this);
    setCentralWidget(canvas_);
    canvas_->add_text(title, ui::arial(24, true), Qt::white, QPoint(screen.width() / 2, 50));

    // Created after the canvas, so they sit above it.
    auto* exit_button = _add_button("Exit (ESC)", "red", BUTTON_Y[0]);
    pause_button_ = _add_button(PAUSE_TEXT, PAUSE_COLOR, BUTTON_Y[1]);
    auto* restart_button = _add_button("Restart (R)", "purple", BUTTON_Y[2]);
    auto* skip_button = _add_button("Skip Song (Space)", "orange", BUTTON_Y[3]);
    connect(exit_button, &QPushButton::clicked, this, [this] { exit(); });
    connect(pause_button_, &QPushButton::clicked, this, [this] { pause_or_resume(); });
    connect(restart_button, &QPushButton::clicked, this, [this] { restart(); });
    connect(skip_button, &QPushButton::clicked, this, [this] { skip(); });
}

PlayerWindow::~PlayerWindow() = default;

QPushButton* PlayerWindow::_add_button(const QString& text, const QString& color, int y) {
    auto* button = ui::button(text);
    button->setParent(this);
    button->setFont(ui::arial(12));
    button->setStyleSheet(button_style(color));
    // A focused button would take Space for itself; the window's keys must always work.
    button->setFocusPolicy(Qt::NoFocus);
    button->adjustSize();
    button->move(BUTTON_X, y);
    return button;
}

void PlayerWindow::_show_pause_button(bool paused_now) {
    pause_button_->setText(paused_now ? RESUME_TEXT : PAUSE_TEXT);
    pause_button_->setAccessibleName(pause_button_->text());
    pause_button_->setStyleSheet(button_style(paused_now ? RESUME_COLOR : PAUSE_COLOR));
    pause_button_->adjustSize();
}

void PlayerWindow::open() {
    showFullScreen();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void PlayerWindow::exit() {
    panel_.player.audio.stop();
    panel_.player.playing = false;
    panel_.player.now_singing.stop();
    close();
}

void PlayerWindow::pause_or_resume() {
    if (paused) {
        panel_.player.audio.resume();
        panel_.player.now_singing.resume();
        paused = false;
    } else {
        panel_.player.audio.pause();
        panel_.player.now_singing.pause();
        paused = true;
    }
    _show_pause_button(paused);
}

void PlayerWindow::restart() {
    // The song starts as a whole again, also after "Stop Playback" ended the display.
    if (!panel_.restart_current()) return;
    restart_flag = true;
    if (cdg_view_ && !cdg_view_->ticking()) cdg_view_->start();
    if (paused) {
        paused = false;
        _show_pause_button(false);
    }
}

void PlayerWindow::skip() {
    panel_.player.audio.stop();
    panel_.player.playing = false;
    panel_.player.now_singing.stop();
    close();
    panel_.play_next_later();
}

void PlayerWindow::keyPressEvent(QKeyEvent* event) {
    // A held key repeats; one press is one action, so holding Space cannot skip the song
    // that the first press brought up.
    if (event->isAutoRepeat()) {
        event->accept();
        return;
    }
    switch (event->key()) {
        case Qt::Key_Escape:
            exit();
            break;
        case Qt::Key_Space:
            skip();
            break;
        case Qt::Key_P:
            pause_or_resume();
            break;
        case Qt::Key_R:
            restart();
            break;
        default:
            QMainWindow::keyPressEvent(event);
            return;
    }
    event->accept();
}

void PlayerWindow::closeEvent(QCloseEvent* event) {
    if (cdg_view_) cdg_view_->stop();
    QMainWindow::closeEvent(event);
}
