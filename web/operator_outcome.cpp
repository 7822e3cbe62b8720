// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/operator_outcome.h"

#include <string>
#include <string_view>

#include "library/json_line.h"

namespace {

constexpr const char* JSON_TYPE = "application/json";

// {"error": WHY} with `status`.
HttpReply refusal(unsigned status, std::string_view why) {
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
            return refusal(409, "the queue is empty");
        case OperatorOutcome::nothing_playing:
            return refusal(409, "nothing is playing");
        case OperatorOutcome::no_song_to_restart:
            return refusal(409, "no song to restart");
        case OperatorOutcome::no_vocals:
            return refusal(409, "this song has no guide vocals to switch");
        case OperatorOutcome::busy:
            return refusal(503, "the program is busy; nothing was done");
        case OperatorOutcome::still_running:
            return refusal(504, "the program is still at it; look at its screen");
        case OperatorOutcome::failed:
            break;
    }
    return error_reply(500);
}
