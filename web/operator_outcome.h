// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "web/http_message.h"

/// What came of one of the operator page's playback actions (play-next, stop, pause,
/// restart, skip, key-up, key-down, tempo, vocals). The program says what happened; the web server
/// alone turns it into a reply (operator_reply).
enum class OperatorOutcome {
    done,                ///< 200 {"status": "ok"}
    queue_empty,         ///< 409: play-next with nothing waiting
    nothing_playing,     ///< 409: pause, skip, a key or tempo change without a song on stage
    no_song_to_restart,  ///< 409: restart without a song on stage
    no_vocals,           ///< 409: vocals on or off for a song without guide vocals to switch
    busy,                ///< 503: the program could not take the action in time; not done
    still_running,       ///< 504: the action started but has not finished (it opened a box)
    failed,              ///< 500: the action failed
};

/// The status and JSON body the operator page gets for `outcome`; the texts of the refusals
/// are the page's to show.
HttpReply operator_reply(OperatorOutcome outcome);
