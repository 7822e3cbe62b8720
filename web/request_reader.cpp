// SPDX-License-Identifier: GPL-3.0-or-later
#include "request_reader.h"

#include <utility>  // before Asio/Beast headers: Boost 1.74 needs it under C++20

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <cstring>

#include "http_limits.h"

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
    // A put() call then ends at the end of the head, so head_bytes_ counts the head alone.
    parser_->parser.eager(false);
}

RequestReader::~RequestReader() = default;

RequestReader::State RequestReader::feed(std::string_view bytes) {
    if (state_ != State::need_more) return state_;
    auto& buffer = parser_->buffer;
    auto& parser = parser_->parser;
    const auto space = buffer.prepare(bytes.size());
    std::memcpy(space.data(), bytes.data(), bytes.size());
    buffer.commit(bytes.size());

    while (!parser.is_done()) {
        if (buffer.size() == 0) return state_;
        const bool head_was_done = parser.is_header_done();
        boost::beast::error_code ec;
        const std::size_t used = parser.put(buffer.data(), ec);
        buffer.consume(used);
        parsed_bytes_ += used;
        if (!head_was_done) head_bytes_ += used;
        // Until the head is done every byte received belongs to it. (Beast applies its own
        // header_limit to the request line and the fields separately.)
        const bool head_done = parser.is_header_done();
        const bool parsed = !ec || ec == http::error::need_more;  // else keep Beast's error
        if (parsed && ((!head_done && head_bytes_ + buffer.size() > http_limits::MAX_HEAD_BYTES) ||
                       (head_done && head_bytes_ > http_limits::MAX_HEAD_BYTES))) {
            ec = http::error::header_limit;
        }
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
        if (ec == http::error::need_more) return state_;
        if (ec) {
            error_status_ = status_for(ec);
            return state_ = State::failed;
        }
    }
    return state_ = State::done;
}

bool RequestReader::_unknown_body_length() const {
    const auto& parser = parser_->parser;
    const auto& fields = parser.get();
    return fields.find(http::field::transfer_encoding) != fields.end() && !parser.chunked();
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
    return request;
}
