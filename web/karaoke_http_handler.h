// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "web/http_handler.h"
#include "web/operator_outcome.h"

class AcceptedHosts;
class AddRateLimit;
class KaraokeLibrary;
class KaraokeQueue;
class NowPlaying;
class OperatorAccess;
class SongHistory;
class TrackDurations;
class TrackKeys;
class LoudnessCache;

/// What GET /api/show tells beyond the queue. Either may be missing: then nothing is
/// playing, or every song counts as ASSUMED_SONG_DURATION long.
struct ShowSources {
    TrackDurations* durations = nullptr;
    const NowPlaying* now_playing = nullptr;
    /// Tonight's songs for GET /api/history; none: the night has none.
    const SongHistory* history = nullptr;
    /// Measures each song added for even loudness, as `durations` its length; may be null.
    LoudnessCache* loudness = nullptr;
};

/// One operator action of the web API (POST /api/operator/<name>): does what it names and
/// tells what came of it, which the handler turns into the reply (operator_reply). Runs on
/// the web server's thread.
using OperatorAction = std::function<OperatorOutcome()>;

/// What the operator calls need: who may call them (no access: there is no PIN), the
/// actions by name beyond the handler's own (state, add, move, hold, remove), fixed at
/// construction, and who hears that an operator call changed the queue. The actions
/// "tempo-up" and "tempo-down" are reached through POST /api/operator/tempo with {"to":
/// "up"} or {"to": "down"} (anything else: 400), not by their own names.
struct OperatorSources {
    OperatorAccess* access = nullptr;
    std::map<std::string, OperatorAction, std::less<>> actions;
    /// Called on the web server's thread after an operator call added, moved, held,
    /// released or removed an entry; may be empty.
    std::function<void()> queue_changed;
    /// Each track's own key and tempo, which /api/operator/trackkey sets and the state
    /// tells; null: there are none, and the call is 404.
    TrackKeys* track_keys = nullptr;
};

/// What guards the server against guests beyond the operator PIN; each may be null (no
/// check), as in tests of the routes alone.
struct RequestGuards {
    /// The names the server answers to: any other Host gets 421 {"error": "unknown host"}.
    const AcceptedHosts* hosts = nullptr;
    /// How many songs one phone may add a minute (POST /api/queue/add): past it 429
    /// {"error": "too many requests"} with Retry-After.
    AddRateLimit* adds = nullptr;
};

/// Answers the singers' requests: the singer page and a JSON API over the library and the
/// queue. Runs on the web server's thread, one request at a time; reaches the library and
/// the queue only through their own locks and holds neither while the reply is written.
///
/// Routes, compared exactly on the path of the target (the query is not part of it; an
/// absolute-form target, as proxies send, is routed on its path too):
///   GET  /                  the singer page, text/html
///   GET  /operator          the operator's page, text/html
///   GET  /favicon.ico       the program's icon, image/png (64 x 64 pixels)
///   GET  /lang/TAG.json     the pages' texts in the language TAG ("de", "pt-BR"),
///                           application/json (web/page_catalogues.h); 404 for another
///   GET  /api/tracks        every track record, in library order; a record (here, in
///                           search results and in every entry's "track") ends with
///                           "name", the name the pages show (Track::api_json)
///   GET  /api/queue         the queue entries, oldest first, as {"track": ..., "user": ...}
///   GET  /api/search?q=...  the records whose file name contains q (form-decoded)
///   GET  /api/show          the song on stage and the queue with when each entry starts
///   GET  /api/history       tonight's songs, newest first, as {"time", "singer",
///                           "trackId", "fileName", "key", "seconds", "name"}
///   POST /api/queue/add     {"trackId": ..., "userName": ...} -> {"status": "ok"}; 404 for
///                           an unknown id, 503 when the queue is full; an optional "key"
///                           (the singer's key for the song, a whole number from -6 to 6;
///                           else 400 {"error": "key must be a whole number from -6 to 6"}
///                           and nothing queued); under the queue's
///                           fair limits 429 {"error": "limit"} (with X-Songs-Waiting: the
///                           singer's waiting count) or 409 {"error": "duplicate"}
///   POST /api/queue/remove  {"index": ...} -> {"status": "ok"}, whether or not it existed;
///                           an operator call when an operator PIN is set
///   POST /api/queue/withdraw {"index": N, "trackId": ..., "userName": ...} ->
///                           {"status": "ok"} when the entry there is still that song and
///                           was added with the request's X-Singer-Token; 409 {"error":
///                           "the queue has changed"} when another entry is there, else 403
///   POST /api/operator/login {"pin": "..."} -> {"status": "ok"} and the session cookie;
///                           403 for a wrong PIN, 429 (with Retry-After) after too many
///                           from the address or from all addresses together; the PIN is
///                           checked on the server's worker thread
///   POST /api/operator/logout {} -> {"status": "ok"}: the session ends, its cookie is
///                           cleared
///   POST /api/operator/state {} -> {"nowPlaying": {"track": ..., "user": ...,
///                           "elapsedSeconds": N, "paused": B, "key": N,
///                           "vocalsSwitchable": B, "vocals": B} or null,
///                           "queue": [{"track": ..., "user": ..., "held": B}, ...]};
///                           an entry whose track has its own key or tempo adds
///                           "trackKey": N, "trackTempo": N
///   POST /api/operator/add  {"trackId": ..., "userName": ...}: as /api/queue/add
///   POST /api/operator/move {"index": N, "trackId": ..., "userName": ..., "to": "up",
///                           "down" or "top"}
///   POST /api/operator/hold {"index": N, "trackId": ..., "userName": ..., "held": B}
///   POST /api/operator/remove {"index": N, "trackId": ..., "userName": ...}
///   POST /api/operator/trackkey {"index": N, "trackId": ..., "userName": ..., "key": N,
///                           "tempo": N}: the track's own key and tempo from its next
///                           start on (the song on stage keeps its key); 400 {"error":
///                           "key must be a whole number from -6 to 6"} or {"error":
///                           "tempo must be a whole number from 75 to 125 in steps of 5"},
///                           404 when the track is not in the library or no entry is at
///                           index
///                           move, hold, remove and trackkey act only if the entry at index
///                           is still the track and singer named, else (or when the change
///                           goes nowhere) 409 {"error": "the queue has changed"}
///   POST /api/operator/<name> a registered operator action, answered as operator_reply
///                           says for its outcome; 404 for an unknown name
/// An add with a valid X-Singer-Token (16 to 64 of A-Z a-z 0-9 _ -) keeps the token with
/// the entry; GET /api/queue and /api/show with one add "mine": true or false to each
/// waiting entry. No reply ever holds a token. Operator calls need the session cookie of a
/// login: without a PIN they get 403 {"error": "set an operator PIN in the program
/// first"}, without a session 403 {"error": "operator PIN required"}.
/// With RequestGuards::hosts, a request whose Host (or absolute-form target) names another
/// host gets 421 {"error": "unknown host"} whatever it asks; one without either (HTTP/1.0)
/// passes. The two pages carry "Content-Security-Policy: frame-ancestors 'none'" and
/// "X-Frame-Options: DENY": no other site may frame them.
/// HEAD is answered as GET (the server sends no body with it). Anything else on GET or
/// POST is 404; other methods are 501. Every reply on a path under /api/, errors included,
/// carries "Cache-Control: no-store". The POSTs change nothing and get: 403 when an Origin
/// header names another host than the request was sent to; 400 without Content-Length;
/// 415 when Content-Type is not application/json; 400 for a body that is not UTF-8 JSON
/// text holding an object, without the expected keys of the expected types, with an index
/// not written as an integer or a userName longer than
/// song_request::MAX_USER_NAME_CHARS.
class KaraokeHTTPHandler : public HttpHandler {
  public:
    /// A song's length when it is not known (not measured yet, or it cannot be).
    static constexpr std::chrono::seconds ASSUMED_SONG_DURATION{240};
    /// Time between one song's end and the next one's start, counted once per song.
    static constexpr std::chrono::seconds CHANGE_OVER{30};

    /// All must outlive the handler. Each song added is handed to `show.durations` to be
    /// measured.
    KaraokeHTTPHandler(const KaraokeLibrary& library, KaraokeQueue& queue, ShowSources show = {},
                       OperatorSources operators = {}, RequestGuards guards = {});

    /// The reply to one request; every failure becomes the standard error reply here.
    HttpReply handle(const HttpRequest& request) const override;

  private:
    HttpReply _route(const HttpRequest& request) const;
    HttpReply _catalogue(std::string_view tag) const;
    HttpReply _search(std::string_view query) const;
    HttpReply _tracks() const;
    HttpReply _queue(const HttpRequest& request) const;
    HttpReply _show(const HttpRequest& request) const;
    HttpReply _history() const;
    HttpReply _add(const HttpRequest& request) const;
    /// The add of the singer page and the operator's: 200, or 400, 404, 503, 429 or 409 as
    /// /api/queue/add.
    HttpReply _add_entry(const nlohmann::json& body, std::string device_token) const;
    HttpReply _remove(const HttpRequest& request) const;
    HttpReply _withdraw(const HttpRequest& request) const;
    HttpReply _login(const HttpRequest& request) const;
    HttpReply _logout(const HttpRequest& request) const;
    HttpReply _operator_action(const HttpRequest& request, std::string_view name) const;
    HttpReply _operator_state() const;
    /// move, hold or remove of the entry the body names; nothing for another name.
    std::optional<HttpReply> _operator_edit(std::string_view name,
                                            const nlohmann::json& body) const;
    /// trackkey: the named entry's track gets its own key and tempo.
    HttpReply _track_key(const nlohmann::json& body) const;
    /// Throws the 403 of an operator call unless a PIN is set and the request carries a
    /// live session; with `pin_optional`, a call without a PIN set passes.
    void _check_operator(const HttpRequest& request, bool pin_optional = false) const;

    const KaraokeLibrary& library_;
    KaraokeQueue& queue_;
    ShowSources show_;
    OperatorSources operators_;
    RequestGuards guards_;
};
