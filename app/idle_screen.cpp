// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/idle_screen.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QScreen>
#include <QVBoxLayout>

#include "app/join_code.h"
#include "app/player_canvas.h"

// Shows a black full-screen window whose canvas is redrawn whole from three stored values: title,
// join address and screen size. The setters and move_to() update one of these and call _draw(),
// which skips nothing, so the setters return early when the value is unchanged. Escape goes
// through close(), so both ways of closing end in closeEvent().
IdleScreen::IdleScreen(QWidget* master, const QString& title, QSize screen,
                       std::function<void()> closed)
    : QWidget(master, Qt::Window), screen_(screen), title_(title), closed_(std::move(closed)) {
    setAttribute(Qt::WA_DeleteOnClose);
    // The operator works in the main window: the room's screen coming up must not take
    // the keys from it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(title);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::ClickFocus);

    canvas_ = new PlayerCanvas(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(canvas_);
    // join_address_ is still empty here, so this first drawing holds the title at most.
    _draw();
}

void IdleScreen::open(QScreen* screen) {
    if (screen) _place_on(screen);
    showFullScreen();
}

void IdleScreen::move_to(QScreen* screen, QSize size) {
    // Comes before the early return below, so a new size is laid out again even with a null screen
    // or an unmoved window.
    if (size != screen_) {
        screen_ = size;
        _draw();
    }
    if (!screen || (this->screen() == screen && geometry() == screen->geometry())) return;
    // As a player window moves: out of full screen, to the new screen (a new native window
    // on another X screen, hidden first), and full-screen there.
    const QScreen* from = this->screen();
    if (from && !from->virtualSiblings().contains(screen)) hide();
    setWindowState(windowState() & ~Qt::WindowFullScreen);
    _place_on(screen);
    showFullScreen();
}

void IdleScreen::show_join_code(const QString& address) {
    if (address == join_address_) return;
    join_address_ = address;
    _draw();
}

void IdleScreen::set_title(const QString& title) {
    if (title == title_) return;
    title_ = title;
    setWindowTitle(title);
    _draw();
}

void IdleScreen::_place_on(QScreen* screen) {
    setScreen(screen);
    setGeometry(screen->geometry());
}

void IdleScreen::_draw() {
    // block() returns nothing for an empty address, and draw_screen() clears the canvas first, so
    // repeated calls don't pile up items.
    join_code::draw_screen(*canvas_, title_, join_code::block(join_address_, screen_), screen_);
}

void IdleScreen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void IdleScreen::closeEvent(QCloseEvent* event) {
    // Runs while the widget is still whole; WA_DeleteOnClose deletes it only after the close is
    // accepted.
    if (closed_) closed_();
    QWidget::closeEvent(event);
}

void IdleScreen::changeEvent(QEvent* event) {
    // block() translates its heading each time it is built, so redrawing is enough; title_ stays
    // as set_title() left it.
    if (event->type() == QEvent::LanguageChange) _draw();
    QWidget::changeEvent(event);
}
