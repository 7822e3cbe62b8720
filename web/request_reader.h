// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string_view>

#include "web/http_message.h"

/// Reads one HTTP request from bytes as they arrive (RFC 7230 message syntax, parsed by
/// Boost.Beast): feed it what the socket delivered until it is done or has failed. Touches
/// no socket, so it is tested on byte strings alone. Enforces the limits of http_limits:
/// a body larger than allowed fails as soon as its Content-Length is seen, and the whole
/// request (head, chunk-size lines, body, trailer) never holds more than
/// MAX_REQUEST_BYTES plus one piece fed.
class RequestReader {
  public:
    enum class State { need_more, done, failed };

    RequestReader();
    ~RequestReader();
    RequestReader(const RequestReader&) = delete;
    RequestReader& operator=(const RequestReader&) = delete;

    /// Takes the next bytes of the connection; returns the state after them. Bytes beyond
    /// the end of the request are ignored.
    State feed(std::string_view bytes);
    State state() const { return state_; }
    /// The request, once the state is done.
    HttpRequest request() const;
    /// The status of the error reply, once the state is failed: 431 for a head over the
    /// limit, 413 for a body or a whole request over the limit, 400 for anything
    /// malformed: a Transfer-Encoding whose last coding is not chunked, a line of the head
    /// ended by a bare LF (as soon as it arrives), an HTTP/1.1 request without a Host
    /// field and any request with two included.
    unsigned error_status() const { return error_status_; }
    /// Whether the request line, once read, names the method HEAD: the reply, an error
    /// reply to the rest of the request included, then has no body (RFC 7230 3.3.3).
    /// False while the request line is unread or when it is malformed.
    bool head_request() const;

  private:
    /// Where the head ends in the unparsed bytes (just after its empty line); 0 while its
    /// end has not arrived.
    std::size_t _head_end();
    bool _unknown_body_length() const;

    struct Parser;
    std::unique_ptr<Parser> parser_;
    State state_ = State::need_more;
    unsigned error_status_ = 0;
    std::size_t parsed_bytes_ = 0;  // bytes of the request parsed so far, head included
    std::size_t head_scan_ = 0;     // unparsed bytes known to hold no end of the head
    /// head_scan_ once the head has a line ended by a bare LF.
    static constexpr std::size_t BARE_LF = static_cast<std::size_t>(-1);
};
