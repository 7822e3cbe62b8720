// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for RequestReader: the same bytes fed whole and cut into pieces must end
// in the same state, with the same request or the same error status, as a socket may
// deliver a request in any pieces. A request read to its end keeps its body within the
// limit, and a finished reader takes no more bytes.
//
// Input: byte 0 gives the number of cuts (0 to 15), then two bytes per cut give its place
// (modulo the request's length); the rest is the request.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "web/http_limits.h"
#include "web/request_reader.h"

namespace {

using State = RequestReader::State;

struct Outcome {
    State state = State::need_more;
    unsigned error_status = 0;
    HttpRequest request;
};

Outcome read_in_pieces(std::string_view bytes, const std::vector<std::size_t>& cuts) {
    RequestReader reader;
    Outcome outcome;
    std::size_t from = 0;
    for (const std::size_t cut : cuts) {
        outcome.state = reader.feed(bytes.substr(from, cut - from));
        from = cut;
    }
    outcome.state = reader.feed(bytes.substr(from));
    if (outcome.state == State::done) outcome.request = reader.request();
    if (outcome.state == State::failed) outcome.error_status = reader.error_status();
    // Once done or failed, further bytes change nothing.
    if (outcome.state != State::need_more &&
        reader.feed("GET / HTTP/1.0\r\n\r\n") != outcome.state) {
        std::fprintf(stderr, "a finished reader changed its state\n");
        std::abort();
    }
    return outcome;
}

[[noreturn]] void fail(const char* what, const Outcome& whole, const Outcome& pieces) {
    std::fprintf(stderr, "fed whole and in pieces differ: %s (states %d/%d, statuses %u/%u)\n",
                 what, static_cast<int>(whole.state), static_cast<int>(pieces.state),
                 whole.error_status, pieces.error_status);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t cut_count = data[0] % 16;
    if (size < 1 + 2 * cut_count) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1 + 2 * cut_count,
                                 size - 1 - 2 * cut_count);
    std::vector<std::size_t> cuts;
    for (std::size_t i = 0; i < cut_count && !bytes.empty(); ++i) {
        const std::size_t place = (data[1 + 2 * i] << 8 | data[2 + 2 * i]) % bytes.size();
        cuts.push_back(place);
    }
    std::sort(cuts.begin(), cuts.end());

    const Outcome whole = read_in_pieces(bytes, {});
    const Outcome pieces = read_in_pieces(bytes, cuts);
    if (whole.state != pieces.state) fail("state", whole, pieces);
    if (whole.error_status != pieces.error_status) fail("error status", whole, pieces);
    if (whole.state == State::failed && whole.error_status != 400 && whole.error_status != 413 &&
        whole.error_status != 431) {
        fail("unknown error status", whole, pieces);
    }
    if (whole.state != State::done) return 0;
    const HttpRequest& a = whole.request;
    const HttpRequest& b = pieces.request;
    if (a.method != b.method || a.target != b.target) fail("request line", whole, pieces);
    if (a.body != b.body) fail("body", whole, pieces);
    if (a.host != b.host || a.origin != b.origin || a.content_type != b.content_type ||
        a.cookie != b.cookie || a.singer_token != b.singer_token) {
        fail("header fields", whole, pieces);
    }
    if (a.body && a.body->size() > http_limits::MAX_BODY_BYTES)
        fail("body over the limit", whole, pieces);
    return 0;
}
