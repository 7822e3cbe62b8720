// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <string>

#include "web/karaoke_http_handler.h"
#include "web/operator_outcome.h"

class KaraokeQueue;
class OperatorDesk;
class PlaybackSession;

/// The operator page's playback actions, each doing through the playback session what the
/// button of the same name does (the main window's for Play Next and Stop, the player
/// window's for the others) and telling what came of it; what cannot be done now is an
/// outcome, never a box on the host's screen. On the main thread.
class OperatorActions {
  public:
    /// `queue` and `session` must outlive the actions.
    OperatorActions(KaraokeQueue& queue, PlaybackSession& session);

    OperatorOutcome play_next();
    OperatorOutcome stop();
    OperatorOutcome pause();
    OperatorOutcome restart();
    OperatorOutcome skip();
    OperatorOutcome key_up();
    OperatorOutcome key_down();
    /// One tempo step faster or slower (] and [ on the player window).
    OperatorOutcome tempo_up();
    OperatorOutcome tempo_down();
    /// The guide vocals on when off, off when on (V on the player window).
    OperatorOutcome vocals();

    /// Each action under the name of its call (POST /api/operator/<name>), carried to the
    /// main thread by `desk`, on the object `actions` gives when a call comes (the web
    /// server may be made before it; no call comes before the server starts). The desk
    /// must outlive the web server.
    static std::map<std::string, OperatorAction, std::less<>> by_name(
        OperatorDesk& desk, std::function<OperatorActions&()> actions);

  private:
    KaraokeQueue& queue_;
    PlaybackSession& session_;
};
