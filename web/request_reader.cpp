// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/request_reader.h"

#include <utility>  // before Asio/Beast headers: Boost 1.74 needs it under C++20

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <cstring>

#include "web/http_limits.h"

namespace http = boost::beast::http;

struct RequestReader::Parser {
    http::request_parser<http::string_body> parser;
    boost::beast::flat_buffer buffer;  // bytes received and not yet parsed
};

namespace {

unsigned status_for(const boost::beast::error_code& ec) {
    if (ec == http::error::header_limit) return 431;
    if (ec == http::error::body_limit) return 413;
    return 400;
}

}  // namespace

RequestReader::RequestReader() : parser_(std::make_unique<Parser>()) {
    parser_->parser.header_limit(static_cast<std::uint32_t>(http_limits::MAX_HEAD_BYTES));
    parser_->parser.body_limit(http_limits::MAX_BODY_BYTES);
    // A put() call then ends at the end of the head, so the framing is checked before any
    // of the body is read.
    parser_->parser.eager(false);
}

RequestReader::~RequestReader() = default;

RequestReader::State RequestReader::feed(std::string_view bytes) {
    // Nothing new (an empty buffer has no memory to copy into) leaves the state as it is.
    if (state_ != State::need_more || bytes.empty()) return state_;
    auto& buffer = parser_->buffer;
    auto& parser = parser_->parser;
    const auto space = buffer.prepare(bytes.size());
    std::memcpy(space.data(), bytes.data(), bytes.size());
    buffer.commit(bytes.size());

    while (!parser.is_done()) {
        if (buffer.size() == 0) return state_;
        const bool head_was_done = parser.is_header_done();
        boost::asio::const_buffer input = buffer.data();
        if (!head_was_done) {
            // The parser gets the head once it has arrived whole, and the head alone: given
            // part of a head, or a head and what follows, Beast finds some faults at once
            // and waits for more bytes on others, so its verdict would depend on how the
            // bytes happened to arrive.
            const std::size_t head_end = _head_end();
            if (head_end == 0 && head_scan_ == BARE_LF) {
                // RFC 9112 2.2: a line ended by a bare LF is refused at once, not left
                // waiting for an end of the head that would never come.
                error_status_ = 400;
                return state_ = State::failed;
            }
            if (head_end == 0 && buffer.size() <= http_limits::MAX_HEAD_BYTES) return state_;
            if (head_end == 0 || head_end > http_limits::MAX_HEAD_BYTES) {
                error_status_ = status_for(http::error::header_limit);
                return state_ = State::failed;
            }
            input = boost::asio::const_buffer(input.data(), head_end);
        }
        boost::beast::error_code ec;
        const std::size_t used = parser.put(input, ec);
        buffer.consume(used);
        if (used) head_scan_ = 0;
        // A whole head that leaves the parser wanting more is malformed (a version cut
        // short, say).
        if (!head_was_done && ec == http::error::need_more) ec = http::error::bad_version;
        parsed_bytes_ += used;
        const bool head_done = parser.is_header_done();
        const bool parsed = !ec || ec == http::error::need_more;  // else keep Beast's error
        // Beast's body limit counts the body alone; chunk-size lines, chunk extensions and
        // the trailer count here, with everything else the request has brought so far.
        // Bytes still unparsed after "need more" are an unfinished part of this request.
        const std::size_t request_bytes =
            parsed_bytes_ + (ec == http::error::need_more ? buffer.size() : 0);
        if (parsed && head_done && request_bytes > http_limits::MAX_REQUEST_BYTES) {
            ec = http::error::body_limit;
        }
        // RFC 7230 3.3.3: a request whose last transfer coding is not chunked has no
        // length that can be known.
        if (!ec && !head_was_done && head_done && _unknown_body_length()) {
            ec = http::error::bad_transfer_encoding;
        }
        // RFC 9112 3.2: an HTTP/1.1 request without exactly one Host field is refused;
        // HTTP/1.0 may leave it out, but never send two.
        if (!ec && !head_was_done && head_done) {
            const auto& fields = parser.get();
            const std::size_t hosts = fields.count(http::field::host);
            if (hosts > 1 || (hosts == 0 && fields.version() >= 11)) ec = http::error::bad_field;
        }
        if (ec == http::error::need_more) return state_;
        if (ec) {
            error_status_ = status_for(ec);
            return state_ = State::failed;
        }
    }
    return state_ = State::done;
}

std::size_t RequestReader::_head_end() {
    // RFC 7230 3: the head ends with the empty line after the last header field.
    static constexpr std::string_view END = "\r\n\r\n";
    const auto data = parser_->buffer.data();
    const std::string_view unparsed(static_cast<const char*>(data.data()), data.size());
    const auto at = unparsed.find(END, head_scan_);
    const std::string_view head = unparsed.substr(0, at == std::string_view::npos ? at : at + 2);
    // Every line of the head ends with CR LF: an LF alone is no line end of ours.
    for (auto lf = head.find('\n', head_scan_); lf != std::string_view::npos;
         lf = head.find('\n', lf + 1)) {
        if (lf == 0 || head[lf - 1] != '\r') {
            head_scan_ = BARE_LF;
            return 0;
        }
    }
    if (at != std::string_view::npos) return at + END.size();
    // The next search starts where the end could begin in bytes yet to come.
    head_scan_ = unparsed.size() < END.size() ? 0 : unparsed.size() - (END.size() - 1);
    return 0;
}

bool RequestReader::_unknown_body_length() const {
    const auto& parser = parser_->parser;
    const auto& fields = parser.get();
    return fields.find(http::field::transfer_encoding) != fields.end() && !parser.chunked();
}

bool RequestReader::head_request() const {
    // Beast sets the method once it has parsed the request line, before the fields.
    return parser_->parser.get().method() == http::verb::head;
}

HttpRequest RequestReader::request() const {
    const auto& message = parser_->parser.get();
    HttpRequest request;
    request.method = std::string(message.method_string());
    request.target = std::string(message.target());
    if (parser_->parser.content_length()) request.body = message.body();
    const auto field = [&message](http::field name) -> std::optional<std::string> {
        const auto it = message.find(name);
        if (it == message.end()) return std::nullopt;
        return std::string(it->value());
    };
    request.host = field(http::field::host);
    request.origin = field(http::field::origin);
    request.content_type = field(http::field::content_type);
    request.cookie = field(http::field::cookie);
    if (const auto it = message.find("X-Singer-Token"); it != message.end()) {
        request.singer_token = std::string(it->value());
    }
    return request;
}
