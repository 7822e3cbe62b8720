// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/operator_actions.h"

#include "app/operator_desk.h"
#include "app/playback_session.h"
#include "app/player_window.h"
#include "night/karaoke_queue.h"

OperatorActions::OperatorActions(KaraokeQueue& queue, PlaybackSession& session,
                                 StageWindow stage_window)
    : queue_(queue), session_(session), stage_window_(std::move(stage_window)) {}

OperatorOutcome OperatorActions::play_next() {
    // The window's button says "Queue Empty" in a box; the page says it itself.
    if (!queue_.peek_next()) return OperatorOutcome::queue_empty;
    session_.play_next();
    return OperatorOutcome::done;
}

OperatorOutcome OperatorActions::stop() {
    session_.stop_playback();
    return OperatorOutcome::done;
}

OperatorOutcome OperatorActions::pause() {
    if (!session_.playing()) return OperatorOutcome::nothing_playing;
    return _press(&PlayerWindow::pause_or_resume, OperatorOutcome::nothing_playing);
}

OperatorOutcome OperatorActions::restart() {
    return _press(&PlayerWindow::restart, OperatorOutcome::no_song_to_restart);
}

OperatorOutcome OperatorActions::skip() {
    return _press(&PlayerWindow::skip, OperatorOutcome::nothing_playing);
}

OperatorOutcome OperatorActions::key_up() {
    return _press(&PlayerWindow::raise_key, OperatorOutcome::nothing_playing);
}

OperatorOutcome OperatorActions::key_down() {
    return _press(&PlayerWindow::lower_key, OperatorOutcome::nothing_playing);
}

// The one place that reaches the player window's buttons: restart, skip, the key and pause
// live there for now, with what they show.
OperatorOutcome OperatorActions::_press(void (PlayerWindow::*button)(), OperatorOutcome none) {
    PlayerWindow* window = stage_window_();
    if (!window) return none;
    (window->*button)();
    return OperatorOutcome::done;
}

std::map<std::string, OperatorAction, std::less<>> OperatorActions::by_name(
    OperatorDesk& desk, std::function<OperatorActions&()> actions) {
    using Own = OperatorOutcome (OperatorActions::*)();
    static constexpr std::pair<const char*, Own> NAMES[] = {
        {"play-next", &OperatorActions::play_next}, {"stop", &OperatorActions::stop},
        {"pause", &OperatorActions::pause},         {"restart", &OperatorActions::restart},
        {"skip", &OperatorActions::skip},           {"key-up", &OperatorActions::key_up},
        {"key-down", &OperatorActions::key_down},
    };
    std::map<std::string, OperatorAction, std::less<>> by_name;
    for (const auto& [name, own] : NAMES) {
        by_name.emplace(name, desk.on_main_thread([actions, own] { return (actions().*own)(); }));
    }
    return by_name;
}
