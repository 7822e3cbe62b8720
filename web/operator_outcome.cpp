// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/operator_outcome.h"

#include <string>
#include <string_view>

#include "library/json_line.h"
#include "web/refusals.h"

namespace {

// Maps what came of a playback action to an HTTP status and JSON body. Success has a fixed body,
// refusals share one helper that puts their text under "error", and a failed action gets the
// general error reply.
constexpr const char* JSON_TYPE = "application/json";

// {"error": WHY} with `status`.
HttpReply refused(unsigned status, std::string_view why) {
    std::string body = R"({"error": )";
    append_json_string(body, why);
    body += '}';
    return {status, JSON_TYPE, std::move(body)};
}

}  // namespace

HttpReply operator_reply(OperatorOutcome outcome) {
    switch (outcome) {
        case OperatorOutcome::done:
            return {200, JSON_TYPE, R"({"status": "ok"})"};
        case OperatorOutcome::queue_empty:
            return refused(409, refusal::QUEUE_EMPTY);
        case OperatorOutcome::nothing_playing:
            return refused(409, refusal::NOTHING_PLAYING);
        case OperatorOutcome::no_song_to_restart:
            return refused(409, refusal::NO_SONG_TO_RESTART);
        case OperatorOutcome::no_vocals:
            return refused(409, refusal::NO_VOCALS);
        case OperatorOutcome::busy:
            return refused(503, refusal::BUSY);
        case OperatorOutcome::still_running:
            return refused(504, refusal::STILL_RUNNING);
        case OperatorOutcome::failed:
            // Leaves the switch for the 500 reply below, which also serves a value that matches no
            // case, so every path returns a reply.
            break;
    }
    return error_reply(500);
}
