// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/stage_windows.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "app/lyrics_screen.h"
#include "app/player_window.h"

StageWindows::StageWindows(Uses uses) : uses_(std::move(uses)) {
    if (!uses_.screens) uses_.screens = [] { return QGuiApplication::screens(); };
    // A screen plugged in or out during a song: the window goes where the setting now
    // says, once Qt has finished with the change (it moves the windows of a screen that
    // went to the primary one first).
    const auto replace = [this] { QTimer::singleShot(0, &screen_watch_, [this] { place(); }); };
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, &screen_watch_, replace);
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, &screen_watch_, replace);
}

StageWindows::~StageWindows() {
    // The windows' buttons and displays call into the session.
    for (auto& window : windows_) delete window.data();
}

PlayerWindow* StageWindows::open(const QString& title) {
    QScreen* screen = lyrics_screen();
    auto* window = new PlayerWindow(
        uses_.session, title, _player_size(screen), uses_.master,
        {.behind_lyrics = uses_.behind_lyrics, .video_engine = uses_.video_engine});
    std::erase_if(windows_, [](const QPointer<PlayerWindow>& w) { return w.isNull(); });
    windows_.emplace_back(window);
    window->show_join_code(_join_code());
    window->open(screen);
    return window;
}

std::vector<PlayerWindow*> StageWindows::open_windows() const {
    std::vector<PlayerWindow*> open;
    for (const auto& window : windows_) {
        if (window && window->isVisible()) open.push_back(window.data());
    }
    return open;
}

QScreen* StageWindows::lyrics_screen() const {
    const QList<QScreen*> screens = uses_.screens();
    std::vector<lyrics_screen::ScreenFacts> facts;
    std::optional<std::size_t> main_window;
    for (QScreen* screen : screens) {
        if (screen == uses_.master->screen()) main_window = facts.size();
        facts.push_back({screen->name().toStdString(), screen->geometry()});
    }
    const auto chosen = lyrics_screen::choose(facts, main_window, uses_.lyrics_screen_setting());
    return chosen ? screens[static_cast<qsizetype>(*chosen)] : nullptr;
}

QSize StageWindows::_player_size(const QScreen* screen) const {
    if (uses_.screen_size) return uses_.screen_size();
    return screen ? screen->size() : QSize(800, 600);
}

void StageWindows::place() {
    const auto windows = open_windows();
    if (windows.empty()) return;
    QScreen* screen = lyrics_screen();
    for (PlayerWindow* window : windows) window->move_to(screen, _player_size(screen));
}

QString StageWindows::_join_code() const {
    return uses_.join_code ? QString::fromStdString(uses_.join_code()) : QString();
}

void StageWindows::show_join_code() {
    const QString address = _join_code();
    for (const auto& window : windows_) {
        if (window) window->show_join_code(address);
    }
}

void StageWindows::behind_lyrics_changed() {
    for (PlayerWindow* window : open_windows()) window->behind_lyrics_changed();
}
