// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/http_message.h"

#include <utility>  // before Asio/Beast headers: Boost 1.74 needs it under C++20

#include <algorithm>
#include <boost/beast/http/status.hpp>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <iterator>

#ifndef LYRENTIS_VERSION
// Stands in when the build defines no version. It has to be a string literal, because
// server_software() joins it to "Lyrentis/" by literal concatenation, here giving "Lyrentis/0".
#define LYRENTIS_VERSION "0"
#endif

// what() carries the code and its phrase, such as "404 Not Found", while status() keeps the bare
// number for building the reply.
HttpError::HttpError(unsigned status)
    : std::runtime_error(std::to_string(status) + " " + std::string(reason_phrase(status))),
      status_(status) {}

std::string_view reason_phrase(unsigned status) {
    // The phrases are string literals inside Beast, so the returned view stays valid after this
    // call.
    auto reason = boost::beast::http::obsolete_reason(boost::beast::http::int_to_status(status));
    return {reason.data(), reason.size()};
}

HttpReply error_reply(unsigned status) {
    const std::string title = std::to_string(status) + " " + std::string(reason_phrase(status));
    HttpReply reply{status, "text/html",
                    "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title +
                        "</title></head>\n<body><h1>" + title + "</h1></body></html>\n"};
    reply.cache_control = "no-store";
    return reply;
}

std::string_view server_software() {
    return "Lyrentis/" LYRENTIS_VERSION;
}

std::string http_date(std::chrono::system_clock::time_point when) {
    // Fixed English names, because HTTP dates must not follow the locale. Both tables are indexed
    // straight from std::tm, where 0 is Sunday and 0 is January.
    static constexpr const char* DAYS[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    // Fills the local struct; gmtime would return one shared between threads.
    gmtime_r(&seconds, &utc);
    // A date with a four-digit year takes 29 characters and the terminating null, so 32 bytes hold
    // it.
    char text[32];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", DAYS[utc.tm_wday],
                  utc.tm_mday, MONTHS[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min,
                  utc.tm_sec);
    return text;
}

std::size_t body_size(const HttpReply& reply) {
    std::size_t size = reply.body.size();
    if (reply.shared_body) {
        for (const auto piece : *reply.shared_body) size += piece.size();
    }
    return size;
}

std::string serialize_reply(const HttpReply& reply, std::chrono::system_clock::time_point now,
                            ReplyBody body) {
    // The head already counts the shared pieces in Content-Length, so exactly those pieces must
    // follow it when the body is sent.
    std::string out = serialize_head(reply, now, body);
    if (body == ReplyBody::sent && reply.shared_body) {
        for (const auto piece : *reply.shared_body) out += piece;
    }
    return out;
}

std::string serialize_head(const HttpReply& reply, std::chrono::system_clock::time_point now,
                           ReplyBody body) {
    std::string out;
    // Only an estimate to save reallocations: about 200 bytes of head plus the reply's own text.
    // The shared pieces are not appended here and so not counted.
    out.reserve(200 + reply.body.size());
    out += "HTTP/1.0 ";
    out += std::to_string(reply.status);
    out += ' ';
    out += reason_phrase(reply.status);
    out += "\r\nServer: ";
    out += server_software();
    out += "\r\nDate: ";
    out += http_date(now);
    out += "\r\nContent-type: ";
    out += reply.content_type;
    out += "\r\nContent-Length: ";
    // Counted whatever `body` says, so the reply to HEAD announces the same length as the one to
    // GET.
    out += std::to_string(body_size(reply));
    if (!reply.cache_control.empty()) {
        out += "\r\nCache-Control: ";
        out += reply.cache_control;
    }
    for (const auto& [name, value] : reply.headers) {
        out += "\r\n";
        out += name;
        out += ": ";
        out += value;
    }
    // Each field above begins with the line break that ends the one before it, so this ends the
    // last field and adds the empty line.
    out += "\r\n\r\n";
    if (body == ReplyBody::sent) out += reply.body;
    return out;
}

// The first pair with the name wins, and the name's case matters. The result points into
// cookie_header, whose text must outlive it.
std::optional<std::string_view> cookie_value(std::string_view cookie_header,
                                             std::string_view name) {
    while (!cookie_header.empty()) {
        const auto end = cookie_header.find(';');
        std::string_view pair = cookie_header.substr(0, end);
        cookie_header =
            end == std::string_view::npos ? std::string_view() : cookie_header.substr(end + 1);
        while (!pair.empty() && (pair.front() == ' ' || pair.front() == '\t'))
            pair.remove_prefix(1);
        while (!pair.empty() && (pair.back() == ' ' || pair.back() == '\t')) pair.remove_suffix(1);
        // The size test comes first so that the index stays in range. The "=" test keeps "sid"
        // from matching "sid2=x"; "sid=" passes and gives an empty value, not nothing.
        if (pair.size() > name.size() && pair.starts_with(name) && pair[name.size()] == '=') {
            return pair.substr(name.size() + 1);
        }
    }
    return std::nullopt;
}

namespace {

bool iequals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values, which a plain char above 127 can have;
        // hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// The default port of the scheme an absolute URI or an origin starts with ("http://" or
// "https://", in any case), and the length of that prefix; nothing for any other start.
struct SchemePrefix {
    std::size_t length;
    unsigned default_port;
};
std::optional<SchemePrefix> scheme_prefix(std::string_view text) {
    // Must stay in the same order as the names below; each length is that of its prefix.
    const SchemePrefix known[] = {{7, 80}, {8, 443}};
    const std::string_view names[] = {"http://", "https://"};
    for (std::size_t i = 0; i < std::size(known); ++i) {
        if (iequals(text.substr(0, names[i].size()), names[i])) return known[i];
    }
    return std::nullopt;
}

// RFC 3986 3.2.2 and 3.2.3: host [ ":" port ], an IPv6 literal in brackets. The port is
// nothing when it is left out (or empty); the whole is nothing when it is malformed.
struct HostPort {
    std::string_view host;
    std::optional<unsigned> port;
};
std::optional<HostPort> split_host_port(std::string_view authority) {
    HostPort parts;
    std::string_view rest;
    // An IPv6 literal contains colons itself, so the port is looked for only after the bracket.
    // "[::1]:8080" gives the host "[::1]", brackets kept, and the rest ":8080".
    if (authority.starts_with('[')) {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        parts.host = authority.substr(0, close + 1);
        rest = authority.substr(close + 1);
    } else {
        const auto colon = authority.find(':');
        parts.host = authority.substr(0, colon);
        if (colon != std::string_view::npos) rest = authority.substr(colon);
    }
    if (parts.host.empty()) return std::nullopt;
    if (rest.empty() || rest == ":") return parts;
    // The rest still includes its colon, so 6 characters allow five digits. That caps the port at
    // 99999, which cannot overflow before the range check below.
    if (rest.front() != ':' || rest.size() > 6) return std::nullopt;
    unsigned port = 0;
    for (const char c : rest.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
        port = port * 10 + static_cast<unsigned>(c - '0');
    }
    if (port > 65535) return std::nullopt;
    parts.port = port;
    return parts;
}

}  // namespace

RequestTarget split_target(std::string_view target) {
    RequestTarget parts;
    const auto query_start = target.find('?');
    if (query_start != std::string_view::npos) {
        parts.query = target.substr(query_start + 1);
        target = target.substr(0, query_start);
    }
    // RFC 7230 5.3.2: a server must accept the absolute form; it is routed on its path.
    if (const auto scheme = scheme_prefix(target)) {
        const std::string_view rest = target.substr(scheme->length);
        const auto slash = rest.find('/');
        parts.authority = rest.substr(0, slash);
        parts.path = slash == std::string_view::npos ? std::string_view("/") : rest.substr(slash);
    } else {
        parts.path = target;
    }
    return parts;
}

bool origin_names_host(std::string_view origin, std::string_view host) {
    const auto scheme = scheme_prefix(origin);
    if (!scheme) return false;  // "null", or not an origin
    const auto from = split_host_port(origin.substr(scheme->length));
    const auto to = split_host_port(host);
    if (!from || !to) return false;
    return iequals(from->host, to->host) &&
           from->port.value_or(scheme->default_port) == to->port.value_or(scheme->default_port);
}

bool is_json_media_type(std::string_view content_type) {
    std::string_view type = content_type.substr(0, content_type.find(';'));
    constexpr std::string_view BLANKS = " \t";  // RFC 7230 3.2.3: OWS
    // For blank or empty text the search returns npos; the minimum keeps remove_prefix within the
    // text, where a larger count would be undefined.
    type.remove_prefix(std::min(type.size(), type.find_first_not_of(BLANKS)));
    // When nothing is left, npos + 1 wraps to 0, so the type becomes empty and the comparison
    // fails.
    type = type.substr(0, type.find_last_not_of(BLANKS) + 1);
    return iequals(type, "application/json");
}
