// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/lyrics_screen.h"

#include <QCoreApplication>

namespace lyrics_screen {

namespace {

long long area(const QRect& geometry) {
    return static_cast<long long>(geometry.width()) * geometry.height();
}

}  // namespace

std::optional<std::size_t> choose(std::span<const ScreenFacts> screens,
                                  std::optional<std::size_t> main_window,
                                  std::string_view setting) {
    if (screens.empty()) return std::nullopt;
    if (!setting.empty() && setting != AUTOMATIC) {
        for (std::size_t i = 0; i < screens.size(); ++i) {
            if (screens[i].name == setting) return i;
        }
    }
    if (screens.size() == 1) return 0;
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < screens.size(); ++i) {
        if (main_window && *main_window == i) continue;
        if (!best || area(screens[i].geometry) > area(screens[*best].geometry)) best = i;
    }
    return best;
}

QString describe(const ScreenFacts& screen) {
    //: a screen in the list of the "Lyrics screen" setting: %1 is its name as the system
    //: gives it, %2 its width and %3 its height in pixels
    return QCoreApplication::translate("LyricsScreen", "%1 (%2 \u00d7 %3)")
        .arg(QString::fromStdString(screen.name))
        .arg(screen.geometry.width())
        .arg(screen.geometry.height());
}

}  // namespace lyrics_screen
