// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

/// The words of the web server's refusals, each written here and nowhere else.
///
/// The server builds its JSON bodies ({"error": TEXT}) from the first group. The pages get
/// every constant as a script table, `REFUSAL.NAME`, made from this file when the pages are
/// embedded (web/pages/assemble_page.cmake): a page compares a reply's `error` with the
/// server's own text and shows the words of the second group, so that the text a page
/// looks for cannot drift from the text the server sends, and both pages say the same
/// thing in the same words.
///
/// The build reads this file as text: one `inline constexpr std::string_view NAME = "TEXT";`
/// per constant, NAME in capitals, TEXT one literal without `"`, `\` or `<`. It stops with
/// an error at a constant it cannot read.
namespace refusal {

// `error` of the API's refusals.
inline constexpr std::string_view LIMIT = "limit";          // 429: the singer's songs waiting
inline constexpr std::string_view DUPLICATE = "duplicate";  // 409: the song is waiting already
inline constexpr std::string_view TOO_MANY_REQUESTS = "too many requests";  // 429: adds a minute
inline constexpr std::string_view UNKNOWN_HOST = "unknown host";            // 421
inline constexpr std::string_view PIN_REQUIRED = "operator PIN required";   // 403: no session
inline constexpr std::string_view NO_PIN_SET = "set an operator PIN in the program first";  // 403
inline constexpr std::string_view QUEUE_CHANGED = "the queue has changed";                  // 409
inline constexpr std::string_view KEY_RANGE = "key must be a whole number from -6 to 6";    // 400
inline constexpr std::string_view TEMPO_RANGE =
    "tempo must be a whole number from 75 to 125 in steps of 5";  // 400

// `error` of the operator's playback actions refused (web/operator_outcome.h).
inline constexpr std::string_view QUEUE_EMPTY = "the queue is empty";                     // 409
inline constexpr std::string_view NOTHING_PLAYING = "nothing is playing";                 // 409
inline constexpr std::string_view NO_SONG_TO_RESTART = "no song to restart";              // 409
inline constexpr std::string_view NO_VOCALS = "this song has no guide vocals to switch";  // 409
inline constexpr std::string_view BUSY = "the program is busy; nothing was done";         // 503
inline constexpr std::string_view STILL_RUNNING =
    "the program is still at it; look at its screen";  // 504

// What both pages show a person whose add was refused; %1 is the number of songs waiting.
inline constexpr std::string_view SONG_GONE_TEXT =
    "That song is no longer in the library. Please search again.";
inline constexpr std::string_view ALREADY_QUEUED_TEXT = "That song is already in the queue.";
inline constexpr std::string_view SONGS_WAITING_TEXT =
    "You already have %1 songs waiting. Please wait until one has been sung.";

}  // namespace refusal
