// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// One request as the request reader hands it to the handler.
struct HttpRequest {
    std::string method;                       ///< as sent, e.g. "GET"
    std::string target;                       ///< request target, e.g. "/api/search?q=abc"
    std::optional<std::string> body;          ///< the body; nothing when no Content-Length was sent
    std::optional<std::string> host;          ///< the Host header field, when sent
    std::optional<std::string> origin;        ///< the Origin header field, when sent
    std::optional<std::string> content_type;  ///< the Content-Type header field, when sent
    std::optional<std::string> cookie;        ///< the Cookie header field, when sent
    std::optional<std::string> singer_token;  ///< the X-Singer-Token header field, when sent
    std::string peer;  ///< the client's IP address as text; empty when not known
};

/// A request target split into its parts (RFC 7230 5.3). The origin form
/// ("/api/search?q=a") has no authority; the absolute form that proxies send
/// ("http://host:8080/api/search?q=a", scheme http or https in any case) has the
/// authority host[:port], and a path of "/" when it names none. Any other form is all
/// path. The query is what follows the first "?", without it.
struct RequestTarget {
    std::string_view authority;
    std::string_view path;
    std::string_view query;
};
RequestTarget split_target(std::string_view target);

/// Whether a request's Origin header field (RFC 6454 7) names the host the request was
/// sent to: `host` is the authority of an absolute-form target, else the Host header
/// field. Scheme http or https; host names compare without regard to case, and a port
/// left out on either side is the default port of the Origin's scheme. The Origin "null"
/// and anything that is not a serialised origin name no host.
bool origin_names_host(std::string_view origin, std::string_view host);

/// Whether a Content-Type field value is the media type application/json (RFC 7231
/// 3.1.1.1: type and subtype without regard to case, parameters such as charset allowed).
bool is_json_media_type(std::string_view content_type);

/// One reply: the status code, the value of the one "Content-type" header, the body, any
/// further header fields (name, value; written in this order after the others) and the
/// value of the Cache-Control header (RFC 7234 5.2), which is left out when empty.
struct HttpReply {
    HttpReply() = default;
    HttpReply(unsigned status, std::string content_type, std::string body,
              std::vector<std::pair<std::string, std::string>> headers = {})
        : status(status),
          content_type(std::move(content_type)),
          body(std::move(body)),
          headers(std::move(headers)) {}

    unsigned status = 200;
    std::string content_type;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    /// More of the body, after `body`: these pieces back to back, kept ready elsewhere and
    /// written as they are, without a copy. The pointer owns what the pieces point into.
    std::shared_ptr<const std::vector<std::string_view>> shared_body = nullptr;
    std::string cache_control = {};
    /// When set, the reply is not ready: the server fills it in by calling this on its
    /// worker thread, away from the request loop, and sends what it wrote into the reply
    /// it passes (for slow work, such as checking a PIN). The other fields go unused.
    std::function<void(HttpReply& reply)> deferred = nullptr;
};

/// The body's length in bytes: `body` and the pieces of `shared_body`.
std::size_t body_size(const HttpReply& reply);

/// The value of the cookie `name` in a Cookie header field (RFC 6265 5.4: pairs
/// "name=value" separated by "; "); nothing when it is not there.
std::optional<std::string_view> cookie_value(std::string_view cookie_header, std::string_view name);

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

/// The server's standard error reply: a short HTML page naming the code and reason, marked
/// "no-store": it tells of one request, and no cache is to answer a later one with it.
HttpReply error_reply(unsigned status);

/// The value of the Server header: program name and version.
std::string_view server_software();

/// An HTTP date (RFC 7231 7.1.1.1 IMF-fixdate), e.g. "Sun, 06 Nov 1994 08:49:37 GMT".
std::string http_date(std::chrono::system_clock::time_point when);

/// Whether the body goes on the wire after the head.
enum class ReplyBody { sent, left_out };

/// The reply's bytes on the wire: HTTP/1.0 status line, Server, Date, Content-type,
/// Content-Length (body_size) and, when set, Cache-Control headers, the reply's further
/// headers, an empty line and the body (`body`, then the pieces of `shared_body`). The
/// connection closes after it. The reply to a HEAD request leaves the body out and keeps
/// every header, Content-Length included (RFC 7231 4.3.2).
std::string serialize_reply(const HttpReply& reply, std::chrono::system_clock::time_point now,
                            ReplyBody body = ReplyBody::sent);
/// What serialize_reply gives up to the end of `body`; the pieces of `shared_body` follow
/// unless the body is left out.
std::string serialize_head(const HttpReply& reply, std::chrono::system_clock::time_point now,
                           ReplyBody body = ReplyBody::sent);
