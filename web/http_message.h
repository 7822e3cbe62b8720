// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// One request as the request reader hands it to the handler.
struct HttpRequest {
    std::string method;               ///< as sent, e.g. "GET"
    std::string target;               ///< request target, e.g. "/api/search?q=abc"
    std::optional<std::string> body;  ///< the body; nothing when no Content-Length was sent
};

/// One reply: the status code, the value of the one "Content-type" header and the body.
struct HttpReply {
    unsigned status = 200;
    std::string content_type;
    std::string body;
};

/// Thrown by request handling to end it with the server's standard error reply.
class HttpError : public std::runtime_error {
public:
    explicit HttpError(unsigned status);
    unsigned status() const { return status_; }

private:
    unsigned status_;
};

/// The standard reason phrase of a status code ("Not Found" for 404).
std::string_view reason_phrase(unsigned status);

/// The server's standard error reply: a short HTML page naming the code and reason.
HttpReply error_reply(unsigned status);

/// The value of the Server header: program name and version.
std::string_view server_software();

/// An HTTP date (RFC 7231 7.1.1.1 IMF-fixdate), e.g. "Sun, 06 Nov 1994 08:49:37 GMT".
std::string http_date(std::chrono::system_clock::time_point when);

/// The reply's bytes on the wire: HTTP/1.0 status line, Server, Date and Content-type
/// headers, an empty line and the body. No length header: the body ends where the
/// connection closes.
std::string serialize_reply(const HttpReply& reply, std::chrono::system_clock::time_point now);
