// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/language_watch.h"

#include <QEvent>
#include <QWidget>
#include <utility>

// Hooks a callback onto a widget's LanguageChange events; the base class filter returns false, so
// the widget still receives the event and handles it itself.
LanguageWatch::LanguageWatch(QWidget* widget, std::function<void()> retranslate)
    : retranslate_(std::move(retranslate)) {
    widget->installEventFilter(this);
}

bool LanguageWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::LanguageChange && retranslate_) retranslate_();
    return QObject::eventFilter(watched, event);
}
