// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "web/http_limits.h"
#include "web/request_reader.h"

namespace {

using State = RequestReader::State;

struct ReaderCase {
    std::string name;
    std::string bytes;
    State state;
    unsigned error_status;  // when failed
};

std::string head_of_size(std::size_t size) {
    std::string head = "GET / HTTP/1.0\r\nX-Filler: ";
    head += std::string(size - head.size() - 4, 'a');
    head += "\r\n\r\n";
    return head;
}

TEST(RequestReader, StatesAndErrorStatuses) {
    using http_limits::MAX_BODY_BYTES;
    using http_limits::MAX_HEAD_BYTES;
    const std::string at_limit = "Content-Length: " + std::to_string(MAX_BODY_BYTES) + "\r\n\r\n";
    const ReaderCase cases[] = {
        {"simple GET", "GET /api/queue HTTP/1.0\r\n\r\n", State::done, 0},
        {"HTTP/1.1 GET", "GET / HTTP/1.1\r\nHost: x\r\n\r\n", State::done, 0},
        {"head incomplete", "GET / HTTP/1.0\r\nHost: x\r\n", State::need_more, 0},
        {"body incomplete", "POST /a HTTP/1.0\r\nContent-Length: 5\r\n\r\nab", State::need_more, 0},
        {"head at the limit", head_of_size(MAX_HEAD_BYTES - 1), State::done, 0},
        {"head over the limit", head_of_size(MAX_HEAD_BYTES + 1), State::failed, 431},
        {"endless head line", "GET /" + std::string(MAX_HEAD_BYTES + 10, 'a'), State::failed, 431},
        {"body at the limit, not yet sent", "POST /a HTTP/1.0\r\n" + at_limit, State::need_more, 0},
        {"body over the limit, not yet sent",
         "POST /a HTTP/1.0\r\nContent-Length: " + std::to_string(MAX_BODY_BYTES + 1) + "\r\n\r\n",
         State::failed, 413},
        {"absurd Content-Length",
         "POST /a HTTP/1.0\r\nContent-Length: 99999999999999999999\r\n\r\n", State::failed, 400},
        {"Content-Length not a number", "POST /a HTTP/1.0\r\nContent-Length: ten\r\n\r\n",
         State::failed, 400},
        {"not HTTP", "hello there\r\n\r\n", State::failed, 400},
        {"blank in the target", "GET /a b HTTP/1.0\r\n\r\n", State::failed, 400},
        // RFC 7230 3.3.3: only a last transfer coding of chunked gives a known length.
        {"coding not chunked", "POST /a HTTP/1.1\r\nTransfer-Encoding: gzip\r\n\r\n{}",
         State::failed, 400},
        {"chunked not last",
         "POST /a HTTP/1.1\r\nTransfer-Encoding: chunked, gzip\r\n\r\n2\r\n{}\r\n0\r\n\r\n",
         State::failed, 400},
        {"chunked twice", "POST /a HTTP/1.1\r\nTransfer-Encoding: chunked, chunked\r\n\r\n",
         State::failed, 400},
        {"chunked last",
         "POST /a HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: gzip, chunked\r\n\r\n2\r\n{}\r\n0"
         "\r\n\r\n",
         State::done, 0},
        // RFC 9112 3.2: HTTP/1.1 names its host exactly once; HTTP/1.0 never twice.
        {"HTTP/1.1 without Host", "GET / HTTP/1.1\r\n\r\n", State::failed, 400},
        {"HTTP/1.1 with two Hosts", "GET / HTTP/1.1\r\nHost: a\r\nHost: a\r\n\r\n", State::failed,
         400},
        {"HTTP/1.0 with two Hosts", "GET / HTTP/1.0\r\nHost: a\r\nHost: b\r\n\r\n", State::failed,
         400},
        {"HTTP/1.0 without Host", "GET / HTTP/1.0\r\n\r\n", State::done, 0},
    };
    for (const auto& c : cases) {
        RequestReader reader;
        EXPECT_EQ(reader.feed(c.bytes), c.state) << c.name;
        if (c.state == State::failed) {
            EXPECT_EQ(reader.error_status(), c.error_status) << c.name;
        }
    }
}

TEST(RequestReader, HeadLimitCoversTheWholeHeadFedInPieces) {
    const std::string line = "GET /" + std::string(5000, 'a') + " HTTP/1.0\r\n";
    const std::string field = "X-Filler: " + std::string(5000, 'b') + "\r\n\r\n";
    RequestReader in_pieces;
    EXPECT_EQ(in_pieces.feed(line), State::need_more);
    EXPECT_EQ(in_pieces.feed(field), State::failed);
    EXPECT_EQ(in_pieces.error_status(), 431u);
    RequestReader at_once;
    EXPECT_EQ(at_once.feed(line + field), State::failed);
    EXPECT_EQ(at_once.error_status(), 431u);
}

// A client that never ends a chunk-size line, an extension or the trailer, or that
// wraps each body byte in its own chunk, is stopped once the whole request passes the
// head and body limits together, not when memory runs out.
TEST(RequestReader, WholeRequestIsBoundedWhateverTheFraming) {
    const std::string head = "POST /a HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n";
    const std::pair<std::string, std::string> cases[] = {
        {head, "0"},                       // endless chunk-size line
        {head + "1;", "a"},                // endless chunk extension
        {head + "0\r\nX-Trailer: ", "a"},  // endless trailer field
        {head + "0\r\n", "X-T: a\r\n"},    // endless trailer
        {head, "1\r\na\r\n"},              // one-byte chunks: the body stays small
    };
    constexpr std::size_t PIECE = http_limits::READ_CHUNK_BYTES;
    for (const auto& [start, filler] : cases) {
        std::string piece;
        while (piece.size() < PIECE) piece += filler;
        RequestReader reader;
        std::size_t fed = start.size();
        State state = reader.feed(start);
        while (state == State::need_more && fed < 16 * http_limits::MAX_REQUEST_BYTES) {
            state = reader.feed(piece);
            fed += piece.size();
        }
        EXPECT_EQ(state, State::failed) << start << filler;
        EXPECT_EQ(reader.error_status(), 413u) << start << filler;
        EXPECT_LE(fed, http_limits::MAX_REQUEST_BYTES + 2 * PIECE) << start << filler;
    }

    // Within the limits, a chunked request is read to its end.
    std::string chunks;
    for (int i = 0; i < 1000; ++i) chunks += "1;x=y\r\na\r\n";
    RequestReader reader;
    EXPECT_EQ(reader.feed(head + chunks + "0\r\nX-T: a\r\n\r\n"), State::done);
}

TEST(RequestReader, KeepsTheFieldsTheHandlerChecks) {
    RequestReader reader;
    ASSERT_EQ(reader.feed("POST http://h:1/a HTTP/1.1\r\nhost: h:1\r\nORIGIN: http://h:1\r\n"
                          "Content-Type: application/json; charset=utf-8\r\n"
                          "Content-Length: 2\r\n\r\n{}"),
              State::done);
    const auto request = reader.request();
    EXPECT_EQ(request.target, "http://h:1/a");
    EXPECT_EQ(request.host, "h:1");
    EXPECT_EQ(request.origin, "http://h:1");
    EXPECT_EQ(request.content_type, "application/json; charset=utf-8");
    RequestReader bare;
    ASSERT_EQ(bare.feed("GET / HTTP/1.0\r\n\r\n"), State::done);
    EXPECT_EQ(bare.request().host, std::nullopt);
    EXPECT_EQ(bare.request().origin, std::nullopt);
    EXPECT_EQ(bare.request().content_type, std::nullopt);
}

// A socket may deliver a request in any pieces: the verdict is the same for each split.
TEST(RequestReader, VerdictDoesNotDependOnHowTheBytesArrive) {
    const ReaderCase cases[] = {
        // A version cut short is a fault once the head is whole, whatever follows it.
        {"short version", "OST /api/queue/add H\r\n\r\n", State::failed, 400},
        {"short version, more after", "OST /api/queue/add H\r\n\r\nrigin", State::failed, 400},
        // A malformed field before the head has ended: wait for the end, as with any head.
        {"bad field, head unfinished", "POST /a HTTP/1.1\r\nBad Field: x\r\nHost: h\r\n",
         State::need_more, 0},
        {"bad field", "POST /a HTTP/1.1\r\nBad Field: x\r\n\r\n", State::failed, 400},
        {"chunked",
         "POST /a HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n",
         State::done, 0},
        {"body", "POST /a HTTP/1.0\r\nContent-Length: 2\r\n\r\n{}", State::done, 0},
        // A line ended by a bare LF is refused as soon as it arrives: the CR LF CR LF that
        // ends a head would never come.
        {"bare LF ends", "GET / HTTP/1.0\nHost: x\n\n", State::failed, 400},
        {"bare LF, head unfinished", "GET / HTTP/1.0\r\nHost: x\n", State::failed, 400},
        {"bare LF after CR LF", "GET / HTTP/1.0\r\n\n", State::failed, 400},
        {"LF in the body", "POST /a HTTP/1.0\r\nContent-Length: 3\r\n\r\n\n\n\n", State::done, 0},
    };
    for (const auto& c : cases) {
        for (std::size_t cut = 0; cut <= c.bytes.size(); ++cut) {
            RequestReader reader;
            reader.feed(c.bytes.substr(0, cut));
            EXPECT_EQ(reader.feed(c.bytes.substr(cut)), c.state) << c.name << ", cut at " << cut;
            EXPECT_EQ(reader.error_status(), c.error_status) << c.name << ", cut at " << cut;
        }
        RequestReader byte_by_byte;
        for (const char byte : c.bytes) byte_by_byte.feed(std::string_view(&byte, 1));
        EXPECT_EQ(byte_by_byte.state(), c.state) << c.name << ", byte by byte";
    }
}

// A reply to HEAD has no body, even an error reply to a request that failed after its
// request line.
TEST(RequestReader, TellsAHeadRequestOnceItsRequestLineIsRead) {
    const std::pair<std::string, bool> cases[] = {
        {"HEAD / HTTP/1.1\r\nHost: h\r\n\r\n", true},
        {"HEAD / HTTP/1.1\r\nBad Field: x\r\n\r\n", true},
        {"HEAD /a HTTP/1.0\r\nContent-Length: 99999999\r\n\r\n", true},
        {"HEAD / HTTP/1.1\r\nHost: h\r\n", false},  // the head has not ended yet
        {"head / HTTP/1.1\r\n\r\n", false},         // RFC 7230 3.1.1: case-sensitive
        {"GET / HTTP/1.1\r\n\r\n", false},
        {"HEAD/ HTTP/1.1\r\n\r\n", false},
        {"HEAD / HTTQ/1.1\r\n\r\n", false},
    };
    for (const auto& [bytes, head] : cases) {
        RequestReader reader;
        reader.feed(bytes);
        EXPECT_EQ(reader.head_request(), head) << bytes;
    }
}

TEST(RequestReader, EmptyPiecesChangeNothing) {
    RequestReader reader;
    EXPECT_EQ(reader.feed(""), State::need_more);
    EXPECT_EQ(reader.feed("GET / HTTP/1.0\r\n"), State::need_more);
    EXPECT_EQ(reader.feed(""), State::need_more);
    EXPECT_EQ(reader.feed("\r\n"), State::done);
    EXPECT_EQ(reader.feed(""), State::done);
    EXPECT_EQ(reader.request().target, "/");
}

TEST(RequestReader, ReadsARequestFedByteByByte) {
    const std::string bytes =
        "POST /api/queue/add HTTP/1.0\r\nContent-Length: 11\r\n\r\n{\"a\": \"b\"}\nEXTRA";
    RequestReader reader;
    State state = State::need_more;
    std::size_t fed = 0;
    while (state == State::need_more && fed < bytes.size())
        state = reader.feed(bytes.substr(fed++, 1));
    ASSERT_EQ(state, State::done);
    EXPECT_EQ(fed, bytes.size() - 5);  // done exactly at the end of the body
    const auto request = reader.request();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/api/queue/add");
    ASSERT_TRUE(request.body.has_value());
    EXPECT_EQ(*request.body, "{\"a\": \"b\"}\n");
}

TEST(RequestReader, BodyIsAbsentWithoutContentLength) {
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"GET /api/search?q=a%20b HTTP/1.0\r\n\r\n", std::nullopt},
        {"POST /api/queue/add HTTP/1.0\r\n\r\n", std::nullopt},
        {"POST /x HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n",
         std::nullopt},
        {"POST /x HTTP/1.0\r\nContent-Length: 0\r\n\r\n", std::string()},
    };
    for (const auto& [bytes, body] : cases) {
        RequestReader reader;
        ASSERT_EQ(reader.feed(bytes), State::done) << bytes;
        EXPECT_EQ(reader.request().body, body) << bytes;
    }
    RequestReader reader;
    reader.feed("GET /api/search?q=a%20b HTTP/1.0\r\n\r\n");
    EXPECT_EQ(reader.request().target, "/api/search?q=a%20b");
}

}  // namespace
