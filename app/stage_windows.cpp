// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/stage_windows.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "app/idle_screen.h"
#include "app/lyrics_screen.h"
#include "app/playback_session.h"
#include "app/player_window.h"

namespace {

/// Calls `shown` once, the first time the widget it watches is shown.
class FirstShow : public QObject {
  public:
    FirstShow(QWidget& widget, std::function<void()> shown)
        : QObject(&widget), shown_(std::move(shown)) {
        widget.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent()) {
            watched->removeEventFilter(this);
            shown_();
            deleteLater();
        }
        return false;
    }

  private:
    std::function<void()> shown_;
};

}  // namespace

StageWindows::StageWindows(Uses uses) : uses_(std::move(uses)) {
    if (!uses_.screens) uses_.screens = [] { return QGuiApplication::screens(); };
    // A screen plugged in or out during a song: the window goes where the setting now
    // says, once Qt has finished with the change (it moves the windows of a screen that
    // went to the primary one first).
    const auto replace = [this] { QTimer::singleShot(0, &screen_watch_, [this] { place(); }); };
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, &screen_watch_, replace);
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, &screen_watch_, replace);
    // Before the first song the stage is empty from the moment the main window is up (its
    // screen known, so the idle screen keeps off it).
    const auto empty = [this] {
        QTimer::singleShot(0, &screen_watch_, [this] { _stage_empty(); });
    };
    if (uses_.master->isVisible()) {
        empty();
    } else {
        // Deleted with the main window, at its first showing, or with this keeper.
        first_show_ = new FirstShow(*uses_.master, empty);
    }
}

StageWindows::~StageWindows() {
    ending_ = true;
    delete first_show_.data();
    delete idle_.data();
    // The windows' buttons and displays call into the session.
    for (auto& window : windows_) delete window.data();
}

PlayerWindow* StageWindows::open(const QString& title) {
    // The song takes the stage: the idle screen makes way and stays away until it is empty
    // again.
    idle_wanted_ = false;
    _close_idle();
    QScreen* screen = lyrics_screen();
    auto* window = new PlayerWindow(
        uses_.session, title, _player_size(screen), uses_.master,
        {.behind_lyrics = uses_.behind_lyrics, .video_engine = uses_.video_engine});
    std::erase_if(windows_, [](const QPointer<PlayerWindow>& w) { return w.isNull(); });
    windows_.emplace_back(window);
    QObject::connect(window, &QObject::destroyed, &screen_watch_, [this] {
        if (!ending_) _window_gone();
    });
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
    _place_idle();
    const auto windows = open_windows();
    if (windows.empty()) return;
    QScreen* screen = lyrics_screen();
    for (PlayerWindow* window : windows) window->move_to(screen, _player_size(screen));
}

IdleScreen* StageWindows::idle_screen() const {
    return idle_.data();
}

void StageWindows::_stage_empty() {
    idle_wanted_ = true;
    _place_idle();
}

void StageWindows::_window_gone() {
    // Skip starts the next song SKIP_DELAY_MS after its window closed; the idle screen
    // must not flash up in between.
    QTimer::singleShot(PlaybackSession::SKIP_DELAY_MS, &screen_watch_, [this] {
        if (open_windows().empty() && !uses_.session.has_song()) _stage_empty();
    });
}

void StageWindows::_place_idle() {
    QScreen* screen = idle_wanted_ ? lyrics_screen() : nullptr;
    // On the main window's own screen it would cover the operator's window.
    if (!screen || screen == uses_.master->screen()) {
        _close_idle();
        return;
    }
    if (idle_) {
        idle_->move_to(screen, _player_size(screen));
        return;
    }
    // Titled as the main window is; closed by the operator, it stays away until the stage
    // is empty again.
    idle_ = new IdleScreen(uses_.master, uses_.master->windowTitle(), _player_size(screen),
                           [this] { idle_wanted_ = false; });
    // The main window's title follows the language: the idle screen's follows it.
    QObject::connect(uses_.master, &QWidget::windowTitleChanged, idle_,
                     [idle = idle_.data()](const QString& title) { idle->set_title(title); });
    idle_->show_join_code(_join_code());
    idle_->open(screen);
}

void StageWindows::_close_idle() {
    delete idle_.data();
}

QString StageWindows::_join_code() const {
    return uses_.join_code ? QString::fromStdString(uses_.join_code()) : QString();
}

void StageWindows::show_join_code() {
    const QString address = _join_code();
    for (const auto& window : windows_) {
        if (window) window->show_join_code(address);
    }
    if (idle_) idle_->show_join_code(address);
}

void StageWindows::behind_lyrics_changed() {
    for (PlayerWindow* window : open_windows()) window->behind_lyrics_changed();
}
