// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/operator_actions.h"

#include "app/operator_desk.h"
#include "app/playback_session.h"
#include "night/karaoke_queue.h"

// Turns the operator page's calls into commands on the playback session. Most actions first ask
// the queue or the session whether they apply, and answer with an outcome instead of calling the
// command when they do not; stopping goes straight through. by_name puts the desk in front of
// every action, which is how a call made on the web server's thread comes to run here on the main
// thread. The object holds nothing but its two references, so each answer reflects the session at
// that moment.
OperatorActions::OperatorActions(KaraokeQueue& queue, PlaybackSession& session)
    : queue_(queue), session_(session) {}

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

// With a song but playing() false the answer is nothing_playing, and pause_or_resume() is not
// called.
OperatorOutcome OperatorActions::pause() {
    if (!session_.has_song() || !session_.playing()) return OperatorOutcome::nothing_playing;
    session_.pause_or_resume();
    return OperatorOutcome::done;
}

// Asks only for a song, not for playing(), and answers its absence with an outcome of its own.
OperatorOutcome OperatorActions::restart() {
    if (!session_.has_song()) return OperatorOutcome::no_song_to_restart;
    session_.restart_song();
    return OperatorOutcome::done;
}

OperatorOutcome OperatorActions::skip() {
    if (!session_.has_song()) return OperatorOutcome::nothing_playing;
    session_.skip();
    return OperatorOutcome::done;
}

OperatorOutcome OperatorActions::key_up() {
    if (!session_.has_song()) return OperatorOutcome::nothing_playing;
    session_.raise_key();
    return OperatorOutcome::done;
}

OperatorOutcome OperatorActions::key_down() {
    if (!session_.has_song()) return OperatorOutcome::nothing_playing;
    session_.lower_key();
    return OperatorOutcome::done;
}

OperatorOutcome OperatorActions::tempo_up() {
    if (!session_.has_song()) return OperatorOutcome::nothing_playing;
    session_.raise_tempo();
    return OperatorOutcome::done;
}

OperatorOutcome OperatorActions::tempo_down() {
    if (!session_.has_song()) return OperatorOutcome::nothing_playing;
    session_.lower_tempo();
    return OperatorOutcome::done;
}

OperatorOutcome OperatorActions::vocals() {
    if (!session_.has_song() || !session_.playing()) return OperatorOutcome::nothing_playing;
    // A false from the toggle means nothing was switched, which the page hears as no_vocals rather
    // than nothing_playing.
    if (!session_.toggle_vocals()) return OperatorOutcome::no_vocals;
    return OperatorOutcome::done;
}

std::map<std::string, OperatorAction, std::less<>> OperatorActions::by_name(
    OperatorDesk& desk, std::function<OperatorActions&()> actions) {
    using Own = OperatorOutcome (OperatorActions::*)();
    static constexpr std::pair<const char*, Own> NAMES[] = {
        {"play-next", &OperatorActions::play_next},
        {"stop", &OperatorActions::stop},
        {"pause", &OperatorActions::pause},
        {"restart", &OperatorActions::restart},
        {"skip", &OperatorActions::skip},
        {"key-up", &OperatorActions::key_up},
        {"key-down", &OperatorActions::key_down},
        {"vocals", &OperatorActions::vocals},
        // Reached through POST /api/operator/tempo.
        {"tempo-up", &OperatorActions::tempo_up},
        {"tempo-down", &OperatorActions::tempo_down},
    };
    std::map<std::string, OperatorAction, std::less<>> by_name;
    for (const auto& entry : NAMES) {
        // A named copy: clang does not capture structured bindings.
        const Own own = entry.second;
        // Each entry keeps its own copy of `actions` and calls it only when the action runs, so
        // the object may be made after this map.
        by_name.emplace(entry.first,
                        desk.on_main_thread([actions, own] { return (actions().*own)(); }));
    }
    return by_name;
}
