// SPDX-License-Identifier: GPL-3.0-or-later
#include "karaoke_http_handler.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "form_query.h"
#include "json_line.h"
#include "karaoke_library.h"
#include "karaoke_queue.h"
#include "singer_page.h"
#include "text.h"
#include "track_json.h"

namespace {

constexpr const char* JSON_TYPE = "application/json";
constexpr const char* OK_BODY = R"({"status": "ok"})";

HttpReply json_reply(std::string body) {
    return {200, JSON_TYPE, std::move(body)};
}

// About the length of one record in JSON, to reserve a reply's string at once.
constexpr std::size_t RECORD_BYTES = 256;

std::string tracks_json(const std::vector<TrackPtr>& tracks) {
    std::string out = "[";
    out.reserve(2 + tracks.size() * RECORD_BYTES);
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (i) out += ", ";
        append_json_line(out, track_to_json(*tracks[i]));
    }
    out += ']';
    return out;
}

// The body of a POST as a JSON object; 400 when there is none or it is not one.
nlohmann::json body_object(const HttpRequest& request) {
    if (!request.body || !is_valid_utf8(*request.body)) throw HttpError(400);
    auto value = nlohmann::json::parse(*request.body, nullptr, /*allow_exceptions=*/false);
    if (!value.is_object()) throw HttpError(400);  // a parse failure is "discarded", not an object
    return value;
}

const std::string& string_member(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) throw HttpError(400);
    return it->get_ref<const std::string&>();
}

// A JSON number that is a whole number, as a queue position. Positions beyond the range of
// long long cannot be in the queue; they come back as -1, which remove() ignores.
long long whole_number_member(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) throw HttpError(400);
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        return value > static_cast<std::uint64_t>(std::numeric_limits<long long>::max())
                   ? -1
                   : static_cast<long long>(value);
    }
    if (it->is_number_integer()) return it->get<std::int64_t>();
    if (it->is_number_float()) {
        const double value = it->get<double>();
        if (!std::isfinite(value) || std::trunc(value) != value) throw HttpError(400);
        if (std::fabs(value) >= 9.2e18) return -1;
        return static_cast<long long>(value);
    }
    throw HttpError(400);
}

}  // namespace

KaraokeHTTPHandler::KaraokeHTTPHandler(const KaraokeLibrary& library, KaraokeQueue& queue)
    : library_(library), queue_(queue) {}

HttpReply KaraokeHTTPHandler::handle(const HttpRequest& request) const {
    try {
        return _route(request);
    } catch (const HttpError& error) {
        return error_reply(error.status());
    } catch (const std::exception&) {
        return error_reply(500);
    }
}

HttpReply KaraokeHTTPHandler::_route(const HttpRequest& request) const {
    const std::string_view target = request.target;
    const auto query_start = target.find('?');
    const std::string_view path = target.substr(0, query_start);
    const std::string_view query =
        query_start == std::string_view::npos ? std::string_view{} : target.substr(query_start + 1);

    if (request.method == "GET") {
        if (path == "/") return {200, "text/html", std::string(SINGER_PAGE)};
        if (path == "/api/tracks") return _tracks();
        if (path == "/api/queue") return _queue();
        if (path == "/api/search") return _search(query);
        throw HttpError(404);
    }
    if (request.method == "POST") {
        if (path == "/api/queue/add") return _add(request);
        if (path == "/api/queue/remove") return _remove(request);
        throw HttpError(404);
    }
    throw HttpError(501);
}

HttpReply KaraokeHTTPHandler::_search(std::string_view query) const {
    return json_reply(tracks_json(library_.search(first_form_value(query, "q"))));
}

HttpReply KaraokeHTTPHandler::_tracks() const {
    return json_reply(tracks_json(library_.tracks()));
}

HttpReply KaraokeHTTPHandler::_queue() const {
    const auto entries = queue_.get_all();
    std::string out = "[";
    out.reserve(2 + entries.size() * (RECORD_BYTES + 64));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i) out += ", ";
        out += "{\"track\": ";
        append_json_line(out, track_to_json(*entries[i].track));
        out += ", \"user\": ";
        append_json_string(out, entries[i].user);
        out += '}';
    }
    out += ']';
    return json_reply(std::move(out));
}

HttpReply KaraokeHTTPHandler::_add(const HttpRequest& request) const {
    const auto body = body_object(request);
    const std::string& track_id = string_member(body, "trackId");
    const std::string& user_name = string_member(body, "userName");
    TrackPtr track = library_.get_by_id(track_id);
    if (!track) throw HttpError(404);
    queue_.add(std::move(track), user_name);
    return json_reply(OK_BODY);
}

HttpReply KaraokeHTTPHandler::_remove(const HttpRequest& request) const {
    const auto body = body_object(request);
    queue_.remove(whole_number_member(body, "index"));
    return json_reply(OK_BODY);
}
