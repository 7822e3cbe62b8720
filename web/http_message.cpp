// SPDX-License-Identifier: GPL-3.0-or-later
#include "http_message.h"

#include <utility>  // before Asio/Beast headers: Boost 1.74 needs it under C++20

#include <boost/beast/http/status.hpp>
#include <cstdio>
#include <ctime>

#ifndef LYRENTIS_VERSION
#define LYRENTIS_VERSION "0"
#endif

HttpError::HttpError(unsigned status)
    : std::runtime_error(std::to_string(status) + " " + std::string(reason_phrase(status))),
      status_(status) {}

std::string_view reason_phrase(unsigned status) {
    auto reason = boost::beast::http::obsolete_reason(boost::beast::http::int_to_status(status));
    return {reason.data(), reason.size()};
}

HttpReply error_reply(unsigned status) {
    const std::string title = std::to_string(status) + " " + std::string(reason_phrase(status));
    return {status, "text/html",
            "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title +
                "</title></head>\n<body><h1>" + title + "</h1></body></html>\n"};
}

std::string_view server_software() {
    return "Lyrentis/" LYRENTIS_VERSION;
}

std::string http_date(std::chrono::system_clock::time_point when) {
    static constexpr const char* DAYS[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", DAYS[utc.tm_wday],
                  utc.tm_mday, MONTHS[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min,
                  utc.tm_sec);
    return text;
}

std::string serialize_reply(const HttpReply& reply, std::chrono::system_clock::time_point now) {
    std::string out;
    out.reserve(160 + reply.body.size());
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
    out += "\r\n\r\n";
    out += reply.body;
    return out;
}
