// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen_marks.h"

#include <QLabel>
#include <QScreen>
#include <algorithm>

#include "app/ui_style.h"

ScreenMarks::ScreenMarks() {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { hide(); });
}

ScreenMarks::~ScreenMarks() {
    hide();
}

void ScreenMarks::show(const QList<QScreen*>& screens) {
    hide();
    for (QScreen* screen : screens) {
        // A tool window without a frame, kept above the others and never taking the focus
        // from the dialog whose list is open.
        auto* mark = new QLabel(screen->name());
        mark->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                             Qt::WindowDoesNotAcceptFocus);
        mark->setAttribute(Qt::WA_ShowWithoutActivating);
        mark->setAttribute(Qt::WA_DeleteOnClose);
        mark->setTextFormat(Qt::PlainText);
        mark->setAlignment(Qt::AlignCenter);
        mark->setFocusPolicy(Qt::NoFocus);
        // Readable from across the room: an eighth of the screen's height.
        QFont font = ui::arial(10, true);
        font.setPixelSize(std::max(12, screen->geometry().height() / 8));
        mark->setFont(font);
        mark->setStyleSheet(
            "QLabel { color: white; background-color: #1e3c96; border: 4px solid white;"
            " padding: 20px 40px; }");
        mark->setAccessibleName(screen->name());
        mark->adjustSize();
        mark->setScreen(screen);
        // In the top left-hand corner, where it hides no dialog in the middle.
        const int margin = screen->geometry().height() / 20;
        mark->move(screen->geometry().topLeft() + QPoint(margin, margin));
        mark->show();
        marks_.emplace_back(mark);
    }
    timer_.start(MARK_TIME);
}

void ScreenMarks::hide() {
    timer_.stop();
    for (auto& mark : marks_) {
        if (mark) mark->close();  // deletes itself
    }
    marks_.clear();
}

std::vector<QLabel*> ScreenMarks::marks() const {
    std::vector<QLabel*> shown;
    for (const auto& mark : marks_) {
        if (mark && mark->isVisible()) shown.push_back(mark.data());
    }
    return shown;
}
