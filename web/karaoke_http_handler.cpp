// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/karaoke_http_handler.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "library/json_line.h"
#include "library/karaoke_library.h"
#include "library/loudness_cache.h"
#include "library/tempo_range.h"
#include "library/text.h"
#include "library/track_durations.h"
#include "library/track_files.h"
#include "library/track_json.h"
#include "night/karaoke_queue.h"
#include "night/now_playing.h"
#include "night/song_history.h"
#include "night/song_request.h"
#include "night/track_keys.h"
#include "web/accepted_hosts.h"
#include "web/add_rate_limit.h"
#include "web/favicon.h"
#include "web/form_query.h"
#include "web/http_limits.h"
#include "web/operator_access.h"
#include "web/operator_page.h"
#include "web/page_catalogues.h"
#include "web/refusals.h"
#include "web/singer_page.h"

namespace {

constexpr const char* JSON_TYPE = "application/json";
constexpr const char* OK_BODY = R"({"status": "ok"})";
constexpr const char* SONGS_WAITING_HEADER = "X-Songs-Waiting";
constexpr std::string_view CATALOGUE_PREFIX = "/lang/";  // GET /lang/TAG.json
constexpr std::string_view CATALOGUE_SUFFIX = ".json";

HttpReply json_reply(std::string body) {
    return {200, JSON_TYPE, std::move(body)};
}

// {"error": WHY}: the body of a refusal, its text one of refusals.h, which the pages share.
std::string error_body(std::string_view why) {
    std::string out = R"({"error": )";
    append_json_string(out, why);
    out += '}';
    return out;
}

// A list of records as the API sends it: the records' API texts joined by ", ".
std::string tracks_json(const std::vector<TrackPtr>& tracks) {
    std::string out;
    out.reserve(2 + 400 * tracks.size());
    out += '[';
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (i) out += ", ";
        tracks[i]->append_api_json(out);
    }
    out += ']';
    return out;
}

// "limit" of a search: a whole number from 1 to MAX_SEARCH_LIMIT, else no limit.
std::size_t search_limit(std::string_view query) {
    const std::string text = first_form_value(query, "limit");
    if (text.empty() || text.size() > 5 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::numeric_limits<std::size_t>::max();
    }
    const std::size_t limit = std::stoul(text);
    return limit >= 1 && limit <= http_limits::MAX_SEARCH_LIMIT
               ? limit
               : std::numeric_limits<std::size_t>::max();
}

// Builds a value as nlohmann's own parser does, except that an integer too large for 64
// bits, which nlohmann reads as a floating-point number, stays an integer (clamped to the
// 64-bit range, where no queue position lies). So only a number written with a fraction
// or an exponent is a floating-point value.
class BodyParser : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
  public:
    using json_sax_dom_parser::json_sax_dom_parser;
    bool number_float(double value, const std::string& text) {
        if (text.find_first_of(".eE") != std::string::npos) {
            return json_sax_dom_parser::number_float(value, text);
        }
        if (text.starts_with('-')) return number_integer(std::numeric_limits<std::int64_t>::min());
        return number_unsigned(std::numeric_limits<std::uint64_t>::max());
    }
};

// The request may change the queue: when a browser names the page the request comes
// from (Origin), that page must be on this server. A form on another site can post
// here without asking first; it is refused.
void check_origin(const HttpRequest& request) {
    if (!request.origin) return;  // not sent by a browser's script or form
    const auto authority = split_target(request.target).authority;
    // RFC 7230 5.4: an absolute-form target names the host, and Host is ignored.
    const std::optional<std::string_view> host =
        !authority.empty() ? std::optional<std::string_view>(authority) : request.host;
    if (!host || !origin_names_host(*request.origin, *host)) throw HttpError(403);
}

// The body of a POST as a JSON object: 400 when there is none or it is not one, 415 when
// it is not declared as JSON (a form's text/plain or urlencoded body, say).
nlohmann::json body_object(const HttpRequest& request) {
    if (!request.body) throw HttpError(400);
    if (!request.content_type || !is_json_media_type(*request.content_type)) throw HttpError(415);
    if (!is_valid_utf8(*request.body)) throw HttpError(400);
    nlohmann::json value;
    BodyParser parser(value, /*allow_exceptions=*/false);
    if (!nlohmann::json::sax_parse(*request.body, &parser) || !value.is_object()) {
        throw HttpError(400);
    }
    return value;
}

const std::string& string_member(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) throw HttpError(400);
    return it->get_ref<const std::string&>();
}

// A number written as a JSON integer, as a queue position; anything else (a fraction or
// an exponent included, whatever its value) is 400. Positions beyond the range of long
// long cannot be in the queue; they come back as -1, which remove() ignores.
long long integer_member(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) throw HttpError(400);
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        return value > static_cast<std::uint64_t>(std::numeric_limits<long long>::max())
                   ? -1
                   : static_cast<long long>(value);
    }
    if (it->is_number_integer()) return it->get<std::int64_t>();
    throw HttpError(400);
}

// "key" of an add, the singer's key for the song: nothing when absent (no choice, which is
// not 0); an empty value when it is not a JSON integer from KEY_MIN to KEY_MAX (a string,
// a fraction, true and null included).
std::optional<std::optional<int>> chosen_key(const nlohmann::json& body) {
    const auto it = body.find("key");
    if (it == body.end()) return std::nullopt;
    const bool in_range =
        it->is_number_unsigned()
            ? it->get<std::uint64_t>() <= static_cast<std::uint64_t>(song_request::KEY_MAX)
            : it->is_number_integer() && it->get<std::int64_t>() >= song_request::KEY_MIN &&
                  it->get<std::int64_t>() <= song_request::KEY_MAX;
    if (!in_range) return std::optional<int>();
    return std::optional<int>(static_cast<int>(it->get<std::int64_t>()));
}

// A member written as a JSON integer within [low, high]; nothing when it is absent or
// anything else (a fraction, a string, true and null included).
std::optional<int> whole_member(const nlohmann::json& body, const char* key, int low, int high) {
    const auto it = body.find(key);
    if (it == body.end() || !it->is_number_integer()) return std::nullopt;
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        if (high < 0 || value > static_cast<std::uint64_t>(high)) return std::nullopt;
        return static_cast<int>(value);
    }
    const auto value = it->get<std::int64_t>();
    if (value < low || value > high) return std::nullopt;
    return static_cast<int>(value);
}

// A queue entry as the API sends it: {"track": <record>, "user": <name>, then `more` (further
// members, each after ", ") and the closing brace. The one writer of an entry, for the
// queue and the show alike.
void append_entry_json(std::string& out, const QueueEntry& entry, std::string_view more = {}) {
    out += "{\"track\": ";
    entry.track->append_api_json(out);
    out += ", \"user\": ";
    append_json_string(out, entry.user);
    out += more;
    out += '}';
}

// `, "key": N` for an entry whose singer chose a key when queueing, the last member of the
// entry in the show's and the operator's replies; nothing otherwise, so that an entry
// without one keeps its bytes.
std::string chosen_key_json(const QueueEntry& entry) {
    return entry.key ? ", \"key\": " + std::to_string(*entry.key) : std::string();
}

// An operator call refused: 403 with a JSON body naming why (refusal::PIN_REQUIRED or
// refusal::NO_PIN_SET).
class OperatorRefused : public std::runtime_error {
  public:
    explicit OperatorRefused(std::string_view why) : std::runtime_error(error_body(why)) {}
};

constexpr std::string_view OPERATOR_PREFIX = "/api/operator/";
/// The program's actions behind POST /api/operator/tempo: "tempo-up" and "tempo-down".
constexpr std::string_view TEMPO_ACTION_PREFIX = "tempo-";

// A device token of the singer page: 16 to 64 of A-Z a-z 0-9 _ -, so that it is printable
// and bounded; anything else counts as no token.
std::string singer_token(const HttpRequest& request) {
    if (!request.singer_token) return {};
    const std::string& token = *request.singer_token;
    const bool valid = token.size() >= 16 && token.size() <= 64 &&
                       std::all_of(token.begin(), token.end(), [](char c) {
                           return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                  (c >= '0' && c <= '9') || c == '_' || c == '-';
                       });
    return valid ? token : std::string();
}

}  // namespace

KaraokeHTTPHandler::KaraokeHTTPHandler(const KaraokeLibrary& library, KaraokeQueue& queue,
                                       ShowSources show, OperatorSources operators,
                                       RequestGuards guards)
    : library_(library),
      queue_(queue),
      show_(show),
      operators_(std::move(operators)),
      guards_(guards) {}

namespace {

// The one place that turns a failure of handling into its reply. The queue and the library
// change under the API's replies: no cache may keep one (`api`).
template <typename Route>
HttpReply answered(Route&& route, bool api) {
    HttpReply reply;
    try {
        reply = route();
    } catch (const OperatorRefused& refused) {
        reply = HttpReply{403, JSON_TYPE, refused.what()};
    } catch (const HttpError& error) {
        reply = error_reply(error.status());
    } catch (const std::exception&) {
        reply = error_reply(500);
    }
    if (api) reply.cache_control = "no-store";
    return reply;
}

// A page of this server, never shown inside another site's frame (clickjacking):
// CSP Level 2's frame-ancestors, and X-Frame-Options (RFC 7034) for older browsers.
HttpReply page_reply(std::string_view html) {
    return {200,
            "text/html",
            std::string(html),
            {{"Content-Security-Policy", "frame-ancestors 'none'"}, {"X-Frame-Options", "DENY"}}};
}

}  // namespace

HttpReply KaraokeHTTPHandler::handle(const HttpRequest& request) const {
    const bool api = split_target(request.target).path.starts_with("/api/");
    HttpReply reply = answered([&] { return _route(request); }, api);
    if (reply.deferred) {
        // Its failures too become replies here, on the thread that finishes it.
        reply.deferred = [work = std::move(reply.deferred), api](HttpReply& out) {
            out = answered(
                [&] {
                    HttpReply later;
                    work(later);
                    return later;
                },
                api);
        };
    }
    return reply;
}

HttpReply KaraokeHTTPHandler::_route(const HttpRequest& request) const {
    const auto [authority, path, query] = split_target(request.target);

    // RFC 9110 7.2 and 7.4: a request for a host this server is not is refused whatever it
    // asks, before anything else: a page of another site, its name pointed at this
    // computer, must learn nothing and change nothing. RFC 7230 5.4: an absolute-form
    // target names the host, and Host is ignored. HTTP/1.0 may send neither.
    const std::optional<std::string_view> host =
        !authority.empty() ? std::optional<std::string_view>(authority) : request.host;
    if (guards_.hosts && host && !guards_.hosts->accepts(*host)) {
        return {421, JSON_TYPE, error_body(refusal::UNKNOWN_HOST)};
    }

    // HEAD is routed as GET; the server leaves the body out.
    if (request.method == "GET" || request.method == "HEAD") {
        if (path == "/") return page_reply(SINGER_PAGE);
        if (path == "/operator") return page_reply(OPERATOR_PAGE);
        if (path == "/favicon.ico") return {200, "image/png", std::string(FAVICON_PNG)};
        if (path.starts_with(CATALOGUE_PREFIX) && path.ends_with(CATALOGUE_SUFFIX)) {
            return _catalogue(
                path.substr(CATALOGUE_PREFIX.size(),
                            path.size() - CATALOGUE_PREFIX.size() - CATALOGUE_SUFFIX.size()));
        }
        if (path == "/api/tracks") return _tracks();
        if (path == "/api/queue") return _queue(request);
        if (path == "/api/search") return _search(query);
        if (path == "/api/show") return _show(request);
        if (path == "/api/history") return _history();
        throw HttpError(404);
    }
    if (request.method == "POST") {
        if (path == "/api/queue/add") return _add(request);
        if (path == "/api/queue/remove") return _remove(request);
        if (path == "/api/queue/withdraw") return _withdraw(request);
        if (path == "/api/operator/login") return _login(request);
        if (path == "/api/operator/logout") return _logout(request);
        if (path.starts_with(OPERATOR_PREFIX)) {
            return _operator_action(request, path.substr(OPERATOR_PREFIX.size()));
        }
        throw HttpError(404);
    }
    throw HttpError(501);
}

// GET /lang/TAG.json: the pages' texts in one language, as the pages' other files
// are served (whole, no cache rule); 404 for a language without a catalogue.
HttpReply KaraokeHTTPHandler::_catalogue(std::string_view tag) const {
    const auto catalogue = page_catalogue(tag);
    if (!catalogue) throw HttpError(404);
    return {200, JSON_TYPE, std::string(*catalogue)};
}

// GET /api/search: "q" finds songs by words of their artist and title, "artist" lists one
// artist's songs by title (the two together are refused); with "songs=1" the reply lists
// songs, each {"versions": [record, ...]}, and "limit" counts songs, else records.
HttpReply KaraokeHTTPHandler::_search(std::string_view query) const {
    const std::string words = first_form_value(query, "q");
    const std::string artist = first_form_value(query, "artist");
    if (!words.empty() && !artist.empty()) throw HttpError(400);
    const std::size_t limit = search_limit(query);
    const bool as_songs = first_form_value(query, "songs") == "1";
    if (artist.empty() && !as_songs) return json_reply(tracks_json(library_.search(words, limit)));

    const auto songs = artist.empty() ? library_.find_songs(words, limit)
                                      : library_.songs_by_artist(artist, limit);
    if (!as_songs) {
        std::vector<TrackPtr> records;
        for (const auto& song : songs) {
            for (const auto& record : song) {
                if (records.size() < limit) records.push_back(record);
            }
        }
        return json_reply(tracks_json(records));
    }
    std::string out = "[";
    for (std::size_t i = 0; i < songs.size(); ++i) {
        if (i) out += ", ";
        out += R"({"versions": )";
        out += tracks_json(songs[i]);
        out += '}';
    }
    out += ']';
    return json_reply(std::move(out));
}

// The list the library makes once for each list it publishes, at the first request, and
// keeps; later requests are written from it as it lies.
HttpReply KaraokeHTTPHandler::_tracks() const {
    HttpReply reply = json_reply({});
    reply.shared_body = library_.api_tracks_json();
    return reply;
}

HttpReply KaraokeHTTPHandler::_queue(const HttpRequest& request) const {
    const std::string token = singer_token(request);
    std::string out = "[";
    if (token.empty()) {
        const auto entries = queue_.get_all();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (i) out += ", ";
            append_entry_json(out, entries[i]);
        }
    } else {
        const auto entries = queue_.get_all_owned(token);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (i) out += ", ";
            append_entry_json(out, entries[i].entry,
                              entries[i].mine ? ", \"mine\": true" : ", \"mine\": false");
        }
    }
    out += ']';
    return json_reply(std::move(out));
}

// {"nowPlaying": {"track": ..., "user": ..., "elapsedSeconds": N, "durationSeconds": N} or
// null, "queue": [{"track": ..., "user": ..., "startsInSeconds": N}, ...]}, in whole seconds
// (rounded down). An entry starts when the song on stage and every entry before it have
// played, with a change-over after each. Songs whose length is not known yet count as
// ASSUMED_SONG_DURATION and are handed over to be measured. The song on stage counts as it
// plays at its tempo now (its elapsed and whole time too, so that the two agree); the songs
// waiting count at their own tempo.
HttpReply KaraokeHTTPHandler::_show(const HttpRequest& request) const {
    using std::chrono::milliseconds;
    const auto playing = show_.now_playing ? show_.now_playing->get() : std::nullopt;
    const std::string token = singer_token(request);
    const auto entries = queue_.get_all_owned(token);
    const auto duration_of = [this](const TrackPtr& track) -> milliseconds {
        if (!show_.durations) return ASSUMED_SONG_DURATION;
        if (const auto known = show_.durations->duration(std::string(track->id()))) return *known;
        show_.durations->request(track);
        return ASSUMED_SONG_DURATION;
    };
    const auto seconds = [](milliseconds time) {
        return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(time).count());
    };

    std::string out = "{\"nowPlaying\": ";
    // About the reply's size: each record's text, its singer and the keys around them.
    std::size_t size = 560;
    for (const auto& owned : entries) size += 480 + owned.entry.user.size();
    out.reserve(size);
    milliseconds starts_in{0};
    if (playing) {
        const milliseconds duration = duration_of(playing->entry.track);
        append_entry_json(
            out, playing->entry,
            ", \"elapsedSeconds\": " + seconds(at_tempo(playing->elapsed, playing->tempo)) +
                ", \"durationSeconds\": " + seconds(at_tempo(duration, playing->tempo)));
        starts_in =
            at_tempo(std::max(duration - playing->elapsed, milliseconds(0)), playing->tempo) +
            CHANGE_OVER;
    } else {
        out += "null";
    }
    out += ", \"queue\": [";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i) out += ", ";
        std::string more = ", \"startsInSeconds\": " + seconds(starts_in);
        if (!token.empty()) more += entries[i].mine ? ", \"mine\": true" : ", \"mine\": false";
        more += chosen_key_json(entries[i].entry);
        append_entry_json(out, entries[i].entry, more);
        starts_in += duration_of(entries[i].entry.track) + CHANGE_OVER;
    }
    out += "]}";
    return json_reply(std::move(out));
}

HttpReply KaraokeHTTPHandler::_history() const {
    auto songs = nlohmann::ordered_json::array();
    if (show_.history) {
        for (const auto& song : show_.history->tonight()) {
            songs.push_back({{"time", song.time},
                             {"singer", song.singer},
                             {"trackId", song.track_id},
                             {"fileName", song.file_name},
                             {"key", song.key},
                             {"seconds", song.seconds},
                             {"name", display_name(song.file_name)}});
        }
    }
    return json_reply(dump_json_line(songs));
}

HttpReply KaraokeHTTPHandler::_add(const HttpRequest& request) const {
    check_origin(request);
    const auto body = body_object(request);
    std::string token = singer_token(request);
    if (guards_.adds) {
        if (const auto wait = guards_.adds->refusal(request.peer, token)) {
            return {429,
                    JSON_TYPE,
                    error_body(refusal::TOO_MANY_REQUESTS),
                    {{"Retry-After", std::to_string(wait->count())}}};
        }
    }
    HttpReply reply = _add_entry(body, token);
    if (guards_.adds && reply.status == 200) guards_.adds->count(request.peer, token);
    return reply;
}

HttpReply KaraokeHTTPHandler::_add_entry(const nlohmann::json& body,
                                         std::string device_token) const {
    const std::string& track_id = string_member(body, "trackId");
    const std::string& user_name = string_member(body, "userName");
    const auto key = chosen_key(body);
    if (key && !*key) return {400, JSON_TYPE, error_body(refusal::KEY_RANGE)};
    // The same rules as the operator's "Add for a Singer…" in the program.
    const auto [outcome, track, singer_waiting] = song_request::add(
        queue_, library_, track_id, user_name, std::move(device_token), key ? *key : std::nullopt);
    switch (outcome) {
        case song_request::Outcome::name_too_long:
            throw HttpError(400);
        case song_request::Outcome::no_such_track:
            throw HttpError(404);
        case song_request::Outcome::queue_full:
            throw HttpError(503);
        case song_request::Outcome::singer_limit: {
            // The page names the count: "You already have N songs waiting."
            HttpReply reply{429, JSON_TYPE, error_body(refusal::LIMIT)};
            reply.headers.emplace_back(SONGS_WAITING_HEADER, std::to_string(singer_waiting));
            return reply;
        }
        case song_request::Outcome::duplicate:
            return {409, JSON_TYPE, error_body(refusal::DUPLICATE)};
        case song_request::Outcome::queued:
            break;
    }
    if (show_.durations) show_.durations->request(track);  // measured on its own thread
    if (show_.loudness) show_.loudness->request(track);    // so is its loudness
    return json_reply(OK_BODY);
}

HttpReply KaraokeHTTPHandler::_remove(const HttpRequest& request) const {
    check_origin(request);
    _check_operator(request, /*pin_optional=*/true);
    const auto body = body_object(request);
    queue_.remove(integer_member(body, "index"));
    return json_reply(OK_BODY);
}

HttpReply KaraokeHTTPHandler::_withdraw(const HttpRequest& request) const {
    check_origin(request);
    const auto body = body_object(request);
    const long long index = integer_member(body, "index");
    // The entry as the page showed it, as the operator's calls name it: after a move, the
    // same place may hold this phone's other song.
    const QueueEntry shown{library_.get_by_id(string_member(body, "trackId")),
                           string_member(body, "userName")};
    switch (queue_.withdraw(index, shown, singer_token(request))) {
        case KaraokeQueue::Withdrawal::changed:
            return {409, JSON_TYPE, error_body(refusal::QUEUE_CHANGED)};
        case KaraokeQueue::Withdrawal::not_yours:
            throw HttpError(403);
        case KaraokeQueue::Withdrawal::withdrawn:
            break;
    }
    return json_reply(OK_BODY);
}

void KaraokeHTTPHandler::_check_operator(const HttpRequest& request, bool pin_optional) const {
    if (!operators_.access || !operators_.access->pin_set()) {
        if (pin_optional) return;
        throw OperatorRefused(refusal::NO_PIN_SET);
    }
    const auto session =
        request.cookie ? cookie_value(*request.cookie, OperatorAccess::COOKIE_NAME) : std::nullopt;
    if (!session || !operators_.access->has_session(*session))
        throw OperatorRefused(refusal::PIN_REQUIRED);
}

namespace {

// The reply to a login once decided; the cookie of a new session.
HttpReply login_reply(const OperatorAccess::Login& login) {
    switch (login.status) {
        case OperatorAccess::LoginStatus::no_pin:
            throw OperatorRefused(refusal::NO_PIN_SET);
        case OperatorAccess::LoginStatus::wrong_pin:
            throw HttpError(403);
        case OperatorAccess::LoginStatus::too_many_tries: {
            HttpReply reply = error_reply(429);
            reply.headers.emplace_back("Retry-After", std::to_string(login.retry_after.count()));
            return reply;
        }
        case OperatorAccess::LoginStatus::ok:
            break;
    }
    HttpReply reply = json_reply(OK_BODY);
    // RFC 6265 4.1: no Expires or Max-Age, so the browser keeps it for its session; the
    // server forgets it when the program ends, the PIN changes, the operator logs out or
    // it goes unused for OPERATOR_SESSION_IDLE.
    reply.headers.emplace_back("Set-Cookie", std::string(OperatorAccess::COOKIE_NAME) + "=" +
                                                 login.session +
                                                 "; HttpOnly; SameSite=Strict; Path=/");
    return reply;
}

// A login try waiting for the worker. A try never checked (the server stopped first) is
// ended unchecked when the task holding it goes.
class PendingLogin {
  public:
    PendingLogin(OperatorAccess& access, OperatorAccess::LoginTry attempt, std::string pin)
        : access_(access), attempt_(std::move(attempt)), pin_(std::move(pin)) {}
    ~PendingLogin() {
        if (!finished_) access_.abandon_login(attempt_);
    }
    PendingLogin(const PendingLogin&) = delete;
    PendingLogin& operator=(const PendingLogin&) = delete;

    OperatorAccess::Login finish() {
        finished_ = true;
        return access_.finish_login(attempt_, pin_);
    }

  private:
    OperatorAccess& access_;
    const OperatorAccess::LoginTry attempt_;
    const std::string pin_;
    bool finished_ = false;
};

}  // namespace

HttpReply KaraokeHTTPHandler::_login(const HttpRequest& request) const {
    check_origin(request);
    const auto body = body_object(request);
    const std::string& pin = string_member(body, "pin");
    if (!operators_.access) throw OperatorRefused(refusal::NO_PIN_SET);
    auto started = operators_.access->start_login(request.peer);
    if (const auto* refused = std::get_if<OperatorAccess::Login>(&started)) {
        return login_reply(*refused);
    }
    // The key derivation takes tens of milliseconds: on the worker, so that no other
    // phone's request waits for it.
    auto pending = std::make_shared<PendingLogin>(
        *operators_.access, std::get<OperatorAccess::LoginTry>(std::move(started)), pin);
    HttpReply reply;
    reply.deferred = [pending](HttpReply& out) { out = login_reply(pending->finish()); };
    return reply;
}

HttpReply KaraokeHTTPHandler::_logout(const HttpRequest& request) const {
    check_origin(request);
    _check_operator(request);
    body_object(request);
    operators_.access->logout(*cookie_value(*request.cookie, OperatorAccess::COOKIE_NAME));
    HttpReply reply = json_reply(OK_BODY);
    // RFC 6265 5.3: an expiry in the past makes the browser drop the cookie.
    reply.headers.emplace_back("Set-Cookie", std::string(OperatorAccess::COOKIE_NAME) +
                                                 "=; HttpOnly; SameSite=Strict; Path=/; Max-Age=0");
    return reply;
}

HttpReply KaraokeHTTPHandler::_operator_action(const HttpRequest& request,
                                               std::string_view name) const {
    check_origin(request);
    _check_operator(request);
    const auto body = body_object(request);
    if (name == "state") return _operator_state();
    // The tempo is one call with its direction in the body; the program's two actions
    // behind it are not calls of their own.
    if (name.starts_with(TEMPO_ACTION_PREFIX)) throw HttpError(404);
    std::string tempo_action;
    if (name == "tempo") {
        const std::string& to = string_member(body, "to");
        if (to != "up" && to != "down") throw HttpError(400);
        tempo_action = std::string(TEMPO_ACTION_PREFIX) + to;
        name = tempo_action;
    }
    if (name == "add") {
        // A walk-in singer's song: no device of theirs may withdraw it.
        HttpReply reply = _add_entry(body, {});
        if (reply.status == 200 && operators_.queue_changed) operators_.queue_changed();
        return reply;
    }
    if (auto edited = _operator_edit(name, body)) return std::move(*edited);
    if (name == "trackkey") return _track_key(body);
    const auto action = operators_.actions.find(name);
    if (action == operators_.actions.end()) throw HttpError(404);
    return operator_reply(action->second());
}

// What the operator's page shows: the song on stage with its state, and every entry with
// whether it is held (which the singers' replies do not tell).
HttpReply KaraokeHTTPHandler::_operator_state() const {
    const auto playing = show_.now_playing ? show_.now_playing->get() : std::nullopt;
    std::string out = "{\"nowPlaying\": ";
    if (playing) {
        append_entry_json(
            out, playing->entry,
            ", \"elapsedSeconds\": " +
                std::to_string(std::chrono::duration_cast<std::chrono::seconds>(
                                   at_tempo(playing->elapsed, playing->tempo))
                                   .count()) +
                ", \"paused\": " + (playing->paused ? "true" : "false") +
                ", \"key\": " + std::to_string(playing->key) +
                ", \"vocalsSwitchable\": " + (playing->vocals_switchable ? "true" : "false") +
                ", \"vocals\": " + (playing->vocals ? "true" : "false") +
                ", \"tempo\": " + std::to_string(playing->tempo));
    } else {
        out += "null";
    }
    out += ", \"queue\": [";
    const auto entries = queue_.get_all();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i) out += ", ";
        std::string more = (entries[i].held ? ", \"held\": true" : ", \"held\": false") +
                           chosen_key_json(entries[i]);
        // The track's own key and tempo, for the page's "Track Key…"; only when it has them.
        if (operators_.track_keys) {
            const TrackKey own = operators_.track_keys->get(entries[i].track->id());
            if (!own.is_original()) {
                more += ", \"trackKey\": " + std::to_string(own.key) +
                        ", \"trackTempo\": " + std::to_string(own.tempo);
            }
        }
        append_entry_json(out, entries[i], more);
    }
    out += "]}";
    return json_reply(std::move(out));
}

std::optional<HttpReply> KaraokeHTTPHandler::_operator_edit(std::string_view name,
                                                            const nlohmann::json& body) const {
    if (name != "move" && name != "hold" && name != "remove") return std::nullopt;
    const long long index = integer_member(body, "index");
    // The entry as the page showed it; a track gone from the library matches no entry.
    const QueueEntry shown{library_.get_by_id(string_member(body, "trackId")),
                           string_member(body, "userName")};
    bool changed = false;
    if (name == "move") {
        const std::string& to = string_member(body, "to");
        KaraokeQueue::Move move;
        if (to == "up") {
            move = KaraokeQueue::Move::up;
        } else if (to == "down") {
            move = KaraokeQueue::Move::down;
        } else if (to == "top") {
            move = KaraokeQueue::Move::top;
        } else {
            throw HttpError(400);
        }
        changed = queue_.move_if_unchanged(index, shown, move);
    } else if (name == "hold") {
        const auto held = body.find("held");
        if (held == body.end() || !held->is_boolean()) throw HttpError(400);
        changed = queue_.set_held_if_unchanged(index, shown, held->get<bool>());
    } else {
        changed = queue_.remove_if_unchanged(index, shown);
    }
    if (!changed) return HttpReply{409, JSON_TYPE, error_body(refusal::QUEUE_CHANGED)};
    if (operators_.queue_changed) operators_.queue_changed();
    return json_reply(OK_BODY);
}

HttpReply KaraokeHTTPHandler::_track_key(const nlohmann::json& body) const {
    const long long index = integer_member(body, "index");
    const std::string& track_id = string_member(body, "trackId");
    const std::string& user_name = string_member(body, "userName");
    const auto key = whole_member(body, "key", song_request::KEY_MIN, song_request::KEY_MAX);
    if (!key) return {400, JSON_TYPE, error_body(refusal::KEY_RANGE)};
    const auto tempo = whole_member(body, "tempo", tempo_range::MIN, tempo_range::MAX);
    if (!tempo || !valid_track_tempo(*tempo)) {
        return {400, JSON_TYPE, error_body(refusal::TEMPO_RANGE)};
    }
    const TrackPtr track = library_.get_by_id(track_id);
    const auto entries = queue_.get_all();
    if (!track || !operators_.track_keys || index < 0 ||
        static_cast<std::size_t>(index) >= entries.size()) {
        throw HttpError(404);
    }
    // As the page showed it: another entry there now means the operator chose another song.
    if (!same_entry(entries[static_cast<std::size_t>(index)], QueueEntry{track, user_name})) {
        return {409, JSON_TYPE, error_body(refusal::QUEUE_CHANGED)};
    }
    // A file that cannot be written is reported by the store; the value holds tonight.
    operators_.track_keys->set(track->id(), {*key, *tempo});
    return json_reply(OK_BODY);
}
