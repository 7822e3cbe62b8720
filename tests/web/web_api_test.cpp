// SPDX-License-Identifier: GPL-3.0-or-later
// The web API over a real socket on 127.0.0.1: exact replies, bad requests, limits,
// timeouts, concurrency and restarts of the server.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <system_error>
#include <thread>

#include "library/json_line.h"
#include "library/karaoke_library.h"
#include "night/karaoke_queue.h"
#include "night/song_request.h"
#include "web/http_server.h"
#include "web/karaoke_http_handler.h"
#include "web/singer_page.h"
#include "web_test_support.h"

namespace {

using namespace std::chrono_literals;
using web_test::Client;
using web_test::exchange;
using web_test::post;

const std::string ID1(32, '1'), ID2(32, '2'), ID3(32, '3'), ID4(32, '4'), ID5(32, '5');

std::vector<Track> fixture_tracks() {
    return {
        web_test::make_track(ID1, "Love Song.zip", "/.", 100),
        web_test::make_track(ID2, "my abc song.zip", "/rock/80s", 2048),
        web_test::make_track(ID3, "\xC3\xA9t\xC3\xA9.cdg", "/.", 3),
        web_test::make_track(ID4, "Best.zip.zip", "/.", 0),
        web_test::make_track(ID5, "love songs.CDG", "/pop", 7),
    };
}

// The records as the API must write them: the six keys of the library file, then the name
// the pages show.
const std::string T1 =
    R"({"id": ")" + ID1 +
    R"(", "filename": "Love Song.zip", "path": "/.", "fullPath": "/music/Love Song.zip", "type": "mp3+g", "size": 100, "name": "Love Song", "artist": "", "title": "", "disc": ""})";
const std::string T2 =
    R"({"id": ")" + ID2 +
    R"(", "filename": "my abc song.zip", "path": "/rock/80s", "fullPath": "/music/rock/80s/my abc song.zip", "type": "mp3+g", "size": 2048, "name": "my abc song", "artist": "", "title": "", "disc": ""})";
const std::string T3 =
    R"({"id": ")" + ID3 +
    R"(", "filename": "\u00e9t\u00e9.cdg", "path": "/.", "fullPath": "/music/\u00e9t\u00e9.cdg", "type": "mp3+g", "size": 3, "name": "\u00e9t\u00e9", "artist": "", "title": "", "disc": ""})";
const std::string T4 =
    R"({"id": ")" + ID4 +
    R"(", "filename": "Best.zip.zip", "path": "/.", "fullPath": "/music/Best.zip.zip", "type": "mp3+g", "size": 0, "name": "Best", "artist": "", "title": "", "disc": ""})";
const std::string T5 =
    R"({"id": ")" + ID5 +
    R"(", "filename": "love songs.CDG", "path": "/pop", "fullPath": "/music/pop/love songs.CDG", "type": "mp3+g", "size": 7, "name": "love songs", "artist": "", "title": "", "disc": ""})";

const std::string OK = R"({"status": "ok"})";

// A reply as it must appear on the wire, with the Server and Date values left open; no
// Cache-Control header when `cache_control` is empty.
std::string wire(const std::string& status, const std::string& type, const std::string& body,
                 const std::string& cache_control = "") {
    return "HTTP/1.0 " + status + "\r\nServer: <server>\r\nDate: <date>\r\nContent-type: " + type +
           "\r\nContent-Length: " + std::to_string(body.size()) +
           (cache_control.empty() ? "" : "\r\nCache-Control: " + cache_control) + "\r\n\r\n" + body;
}
// API replies and errors are never kept by a cache.
std::string json(const std::string& body) {
    return wire("200 OK", "application/json", body, "no-store");
}
std::string error(const std::string& status) {
    return wire(status, "text/html",
                "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + status +
                    "</title></head>\n<body><h1>" + status + "</h1></body></html>\n",
                "no-store");
}

// Replaces the Server and Date values by placeholders once they have the right form.
std::string normalised(const std::string& reply) {
    static const std::regex variable_headers(
        "\r\nServer: Lyrentis/[0-9]+\\.[0-9]+\\.[0-9]+\r\n"
        "Date: (Mon|Tue|Wed|Thu|Fri|Sat|Sun), [0-9]{2} "
        "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2} "
        "GMT\r\n");
    return std::regex_replace(reply, variable_headers, "\r\nServer: <server>\r\nDate: <date>\r\n",
                              std::regex_constants::format_first_only);
}

struct Exchange {
    std::string request;
    std::string reply;  // as built by wire()
};

class WebApi : public ::testing::Test {
  protected:
    static constexpr auto TIMEOUT = 1000ms;  // every timeout, shortened

    WebApi() {
        web_test::write_library(dir_.path(), fixture_tracks());
        library_.load();
        server_.start("127.0.0.1", 0);
    }

    std::string ask(const std::string& request) {
        return normalised(exchange(server_.port(), request));
    }

    void expect_exchanges(const std::vector<Exchange>& cases) {
        for (const auto& c : cases) EXPECT_EQ(ask(c.request), c.reply) << "request: " << c.request;
    }

    TempDir dir_;
    KaraokeLibrary library_{dir_.path()};
    KaraokeQueue queue_;
    KaraokeHTTPHandler handler_{library_, queue_};
    HttpServer server_{handler_, {TIMEOUT, TIMEOUT, TIMEOUT}};
};

TEST_F(WebApi, GetRoutesReplyExactly) {
    ASSERT_EQ(library_.size(), 5u);
    // The pages refuse to be framed by another site.
    std::string page = wire("200 OK", "text/html", std::string(SINGER_PAGE));
    page.insert(page.find("\r\n\r\n"),
                "\r\nContent-Security-Policy: frame-ancestors 'none'\r\nX-Frame-Options: DENY");
    expect_exchanges({
        {"GET / HTTP/1.0\r\n\r\n", page},
        {"GET /?x=1 HTTP/1.0\r\n\r\n", page},
        {"GET / HTTP/1.1\r\nHost: localhost\r\nConnection: keep-alive\r\n\r\n", page},
        {"GET /api/tracks HTTP/1.0\r\n\r\n",
         json("[" + T1 + ", " + T2 + ", " + T3 + ", " + T4 + ", " + T5 + "]")},
        {"GET /api/queue HTTP/1.0\r\n\r\n", json("[]")},
        {"GET /api/search HTTP/1.0\r\n\r\n", json("[]")},
        {"GET /api/search?q= HTTP/1.0\r\n\r\n", json("[]")},
        {"GET /api/search?q=love+song HTTP/1.0\r\n\r\n", json("[" + T1 + ", " + T5 + "]")},
        {"GET /api/search?q=%C3%A9t%C3%A9 HTTP/1.0\r\n\r\n", json("[" + T3 + "]")},
        {"GET /api/search?q=%C3%89T%C3%89 HTTP/1.0\r\n\r\n", json("[" + T3 + "]")},
        {"GET /api/search?q=ab&q=cd HTTP/1.0\r\n\r\n", json("[" + T2 + "]")},
        {"GET /api/search?q=ABC HTTP/1.0\r\n\r\n", json("[" + T2 + "]")},
        {"GET /api/search?q=SONG HTTP/1.0\r\n\r\n", json("[" + T1 + ", " + T2 + ", " + T5 + "]")},
        {"GET /api/search?q=zip HTTP/1.0\r\n\r\n", json("[]")},
        {"GET /api/search?q=nothing+like+this HTTP/1.0\r\n\r\n", json("[]")},
        {"GET /api/search?q=%FF HTTP/1.0\r\n\r\n", json("[]")},
        // "limit": the first N matches in library order; anything but 1..10000 is ignored.
        {"GET /api/search?q=SONG&limit=2 HTTP/1.0\r\n\r\n", json("[" + T1 + ", " + T2 + "]")},
        {"GET /api/search?limit=1&q=SONG HTTP/1.0\r\n\r\n", json("[" + T1 + "]")},
        {"GET /api/search?q=SONG&limit=10000 HTTP/1.0\r\n\r\n",
         json("[" + T1 + ", " + T2 + ", " + T5 + "]")},
        {"GET /api/search?q=SONG&limit=0 HTTP/1.0\r\n\r\n",
         json("[" + T1 + ", " + T2 + ", " + T5 + "]")},
        {"GET /api/search?q=SONG&limit=10001 HTTP/1.0\r\n\r\n",
         json("[" + T1 + ", " + T2 + ", " + T5 + "]")},
        {"GET /api/search?q=SONG&limit=-1 HTTP/1.0\r\n\r\n",
         json("[" + T1 + ", " + T2 + ", " + T5 + "]")},
        {"GET /api/search?q=SONG&limit=1.5 HTTP/1.0\r\n\r\n",
         json("[" + T1 + ", " + T2 + ", " + T5 + "]")},
        {"GET /api/search?q=SONG&limit=two HTTP/1.0\r\n\r\n",
         json("[" + T1 + ", " + T2 + ", " + T5 + "]")},
        {"GET /api/search?q=SONG&limit= HTTP/1.0\r\n\r\n",
         json("[" + T1 + ", " + T2 + ", " + T5 + "]")},
        {"GET /api/search?q=SONG&limit=99999999999999999999 HTTP/1.0\r\n\r\n",
         json("[" + T1 + ", " + T2 + ", " + T5 + "]")},
        {"GET /api/tracks/ HTTP/1.0\r\n\r\n", error("404 Not Found")},
        {"GET /API/TRACKS HTTP/1.0\r\n\r\n", error("404 Not Found")},
        {"GET /%61pi/tracks HTTP/1.0\r\n\r\n", error("404 Not Found")},
        {"GET /api/search/?q=love HTTP/1.0\r\n\r\n", error("404 Not Found")},
        {"GET /api/queue/add HTTP/1.0\r\n\r\n", error("404 Not Found")},
        {"GET /index.html HTTP/1.0\r\n\r\n", error("404 Not Found")},
        {post("/api/tracks", "{}"), error("404 Not Found")},
        {post("/", "{}"), error("404 Not Found")},
        {"PUT /api/queue HTTP/1.0\r\nContent-Length: 2\r\n\r\n{}", error("501 Not Implemented")},
        {"DELETE /api/queue HTTP/1.0\r\n\r\n", error("501 Not Implemented")},
        {"OPTIONS / HTTP/1.0\r\n\r\n", error("501 Not Implemented")},
        {"head / HTTP/1.0\r\n\r\n", error("501 Not Implemented")},  // methods are case-sensitive
        // The absolute form that proxies send is routed on its path like the origin form.
        {"GET http://host:8080/api/tracks HTTP/1.0\r\n\r\n",
         json("[" + T1 + ", " + T2 + ", " + T3 + ", " + T4 + ", " + T5 + "]")},
        {"GET HTTPS://127.0.0.1/api/search?q=best HTTP/1.1\r\nHost: other\r\n\r\n",
         json("[" + T4 + "]")},
        {"GET http://host HTTP/1.0\r\n\r\n", page},
        {"GET http://host?x=1 HTTP/1.0\r\n\r\n", page},
        {"GET http://host:8080/API/TRACKS HTTP/1.0\r\n\r\n", error("404 Not Found")},
        {"GET ftp://host/api/tracks HTTP/1.0\r\n\r\n", error("404 Not Found")},
        {"GET host:8080/api/tracks HTTP/1.0\r\n\r\n", error("404 Not Found")},
    });
}

// RFC 7231 4.3.2: HEAD gets the status and headers GET would, Content-Length included,
// and no body; on every path, errors included.
TEST_F(WebApi, HeadAnswersAsGetWithoutTheBody) {
    queue_.add(library_.get_by_id(ID1), "Ann");
    for (const std::string target :
         {"/", "/?x=1", "/favicon.ico", "/lang/de.json", "/api/tracks", "/api/queue",
          "/api/search?q=love", "/api/show", "/api/queue/add", "/api/nothing", "/index.html",
          "http://host/api/queue"}) {
        const std::string get = ask("GET " + target + " HTTP/1.0\r\n\r\n");
        const std::string head = ask("HEAD " + target + " HTTP/1.1\r\nHost: h\r\n\r\n");
        const auto end_of_head = get.find("\r\n\r\n");
        ASSERT_NE(end_of_head, std::string::npos) << target;
        EXPECT_EQ(head, get.substr(0, end_of_head + 4)) << target;
        EXPECT_NE(get.size(), end_of_head + 4) << target << ": GET sent no body";
    }
    // The request reader's errors too, once it has read the request line.
    const std::string bad = error("400 Bad Request");
    EXPECT_EQ(ask("HEAD / HTTP/1.1\r\nBad Field: x\r\n\r\n"), bad.substr(0, bad.find("<!")));
    EXPECT_EQ(ask("HEAD/ HTTP/1.1\r\n\r\n"), bad);
}

// Browsers ask for /favicon.ico on every page: it is the program's icon, as installed.
TEST_F(WebApi, FaviconIsTheProgramsIcon) {
    std::ifstream file(ICON_PNG, std::ios::binary);
    ASSERT_TRUE(file) << ICON_PNG;
    const std::string icon{std::istreambuf_iterator<char>(file), {}};
    ASSERT_TRUE(icon.starts_with("\x89PNG\r\n\x1a\n"));
    EXPECT_EQ(ask("GET /favicon.ico HTTP/1.0\r\n\r\n"), wire("200 OK", "image/png", icon));
}

// The singer page fetches its texts in another language: each catalogue of web/pages/lang
// byte for byte, served as the page is (no cache rule); a tag is matched exactly.
TEST_F(WebApi, CataloguesAreTheLanguageFiles) {
    for (const std::string tag : {"en", "de", "pt-BR", "zh-Hant", "ar"}) {
        std::ifstream file(std::string(PAGES_DIR) + "/lang/" + tag + ".json", std::ios::binary);
        ASSERT_TRUE(file) << tag;
        const std::string catalogue{std::istreambuf_iterator<char>(file), {}};
        EXPECT_EQ(ask("GET /lang/" + tag + ".json HTTP/1.0\r\n\r\n"),
                  wire("200 OK", "application/json", catalogue))
            << tag;
    }
    for (const std::string target :
         {"/lang/xx.json", "/lang/DE.json", "/lang/pt-br.json", "/lang/de", "/lang/.json",
          "/lang/de.json.json", "/lang/../lang/de.json", "/lang/", "/lang/de.JSON"}) {
        EXPECT_EQ(ask("GET " + target + " HTTP/1.0\r\n\r\n"), error("404 Not Found")) << target;
    }
}

TEST_F(WebApi, AddAndRemoveChangeTheQueue) {
    const std::string add1 = R"({"trackId": ")" + ID1 + R"(", "userName": "Ann"})";
    const std::string add3 =
        R"({"trackId": ")" + ID3 + R"(", "userName": "  <b>Bob</b> \u00e9\ud83c\udfa4"})";
    const std::string entry1 = R"({"track": )" + T1 + R"(, "user": "Ann"})";
    const std::string entry3 =
        R"({"track": )" + T3 + R"(, "user": "  <b>Bob</b> \u00e9\ud83c\udfa4"})";
    expect_exchanges({
        {post("/api/queue/add", add1), json(OK)},
        {post("/api/queue/add", add3), json(OK)},
        {"GET /api/queue HTTP/1.0\r\n\r\n", json("[" + entry1 + ", " + entry3 + "]")},
        {post("/api/queue/add",
              R"({"trackId": "ffffffffffffffffffffffffffffffff", "userName": "Ann"})"),
         error("404 Not Found")},
        {post("/api/queue/remove", R"({"index": 99})"), json(OK)},
        {post("/api/queue/remove", R"({"index": -1})"), json(OK)},
        {post("/api/queue/remove", R"({"index": 18446744073709551615})"), json(OK)},
        {"GET /api/queue HTTP/1.0\r\n\r\n", json("[" + entry1 + ", " + entry3 + "]")},
        {post("/api/queue/remove", R"({"index": 0})"), json(OK)},
        {"GET /api/queue HTTP/1.0\r\n\r\n", json("[" + entry3 + "]")},
        {post("/api/queue/remove", R"({"index": 0, "other": "ignored"})"), json(OK)},
        {"GET /api/queue HTTP/1.0\r\n\r\n", json("[]")},
    });
}

TEST_F(WebApi, BadPostsGet400AndChangeNothing) {
    queue_.add(library_.get_by_id(ID2), "first");
    const std::string add = "/api/queue/add";
    const std::string remove = "/api/queue/remove";
    const std::string good_add = R"({"trackId": ")" + ID1 + R"(", "userName": "Ann"})";
    const std::string bad = error("400 Bad Request");
    expect_exchanges({
        {"POST /api/queue/add HTTP/1.0\r\n\r\n" + good_add, bad},  // no Content-Length
        {"POST /api/queue/remove HTTP/1.0\r\n\r\n", bad},
        {"POST /api/queue/add HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", bad},
        {post(add, ""), bad},
        {post(add, "not json"), bad},
        {post(add, good_add + "}"), bad},
        {post(add, "[\"" + ID1 + "\", \"Ann\"]"), bad},
        {post(add, "\"" + ID1 + "\""), bad},
        {post(add, R"({"userName": "Ann"})"), bad},
        {post(add, R"({"trackId": ")" + ID1 + R"("})"), bad},
        {post(add, R"({"trackId": 1, "userName": "Ann"})"), bad},
        {post(add, R"({"trackId": ")" + ID1 + R"(", "userName": null})"), bad},
        {post(add, R"({"trackId": ")" + ID1 + R"(", "userName": ["Ann"]})"), bad},
        {post(add, R"({"trackId": ")" + ID1 + "\", \"userName\": \"A\xFFnn\"}"), bad},
        {post(add, R"({"trackId": ")" + ID1 + "\", \"userName\": \"\xED\xA0\x80\"}"), bad},
        {post(add, R"({"trackId": ")" + ID1 + R"(", "userName": "\ud800"})"), bad},
        {post(remove, "{}"), bad},
        {post(remove, R"({"index": "0"})"), bad},
        {post(remove, R"({"index": 0.5})"), bad},
        {post(remove, R"({"index": true})"), bad},
        {post(remove, R"({"index": null})"), bad},
        {post(remove, R"({"index": [0]})"), bad},
        {post(remove, R"([0])"), bad},
        {"POST /api/queue/add HTTP/1.0\r\nContent-Length: 1x\r\n\r\n{", bad},
    });
    const auto entries = queue_.get_all();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].user, "first");
}

TEST_F(WebApi, RemoveTakesOnlyAnIndexWrittenAsAnInteger) {
    for (int i = 0; i < 3; ++i) queue_.add(library_.get_by_id(ID1), "s" + std::to_string(i));
    const std::string remove = "/api/queue/remove";
    const std::string bad = error("400 Bad Request");
    // Each of these is, or rounds to, a position in the queue; none is written as an
    // integer, so none removes anything.
    expect_exchanges({
        {post(remove, R"({"index": 1E-400})"), bad},
        {post(remove, R"({"index": 0.99999999999999999999})"), bad},
        {post(remove, R"({"index": 2.0000000000000001})"), bad},
        {post(remove, R"({"index": 1.0})"), bad},
        {post(remove, R"({"index": -0.0})"), bad},
        {post(remove, R"({"index": 1e0})"), bad},
        {post(remove, R"({"index": 0E5})"), bad},
        {post(remove, R"({"index": 1e300})"), bad},
        // Integers beyond 64 bits are integers still, and name no position.
        {post(remove, R"({"index": 18446744073709551616})"), json(OK)},
        {post(remove, R"({"index": -99999999999999999999})"), json(OK)},
    });
    EXPECT_EQ(queue_.size(), 3u);
    EXPECT_EQ(ask(post(remove, R"({"index": 2})")), json(OK));
    EXPECT_EQ(ask(post(remove, R"({"index": -0})")), json(OK));
    const auto entries = queue_.get_all();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].user, "s1");
}

// A page on another site can post a form to the server from a singer's phone; it can
// neither declare its body as JSON nor hide where it comes from.
TEST_F(WebApi, PostsNeedJsonAndAnOriginOfThisHost) {
    queue_.add(library_.get_by_id(ID2), "first");
    const std::string body = R"({"index": 0})";
    const auto remove = [&body](const std::string& fields) {
        return "POST /api/queue/remove HTTP/1.1\r\n" + fields +
               "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    };
    const std::string json_type = "Content-Type: application/json\r\n";
    const std::string forbidden = error("403 Forbidden");
    const std::string unsupported = error("415 Unsupported Media Type");
    expect_exchanges({
        {remove(
             "Host: 10.0.0.5:8080\r\nOrigin: http://evil.example\r\nContent-Type: text/plain\r\n"),
         forbidden},
        {remove("Host: 10.0.0.5:8080\r\nOrigin: http://evil.example\r\n" + json_type), forbidden},
        {remove("Host: 10.0.0.5:8080\r\nOrigin: null\r\n" + json_type), forbidden},
        {remove("Host: 10.0.0.5:8080\r\nOrigin: http://10.0.0.5\r\n" + json_type), forbidden},
        {remove("Host: 10.0.0.5:8080\r\nOrigin: http://10.0.0.5:8081\r\n" + json_type), forbidden},
        {remove("Host: 10.0.0.5:8080\r\nOrigin: http://10.0.0.5:8080/page\r\n" + json_type),
         forbidden},
        {remove("Host: 10.0.0.5:80\r\nOrigin: https://10.0.0.5\r\n" + json_type), forbidden},
        {"POST /api/queue/remove HTTP/1.0\r\nOrigin: http://10.0.0.5:8080\r\n" + json_type +
             "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body,
         forbidden},  // no Host
        {remove("Host: 10.0.0.5:8080\r\n"), unsupported},
        {remove("Host: 10.0.0.5:8080\r\nContent-Type: text/plain\r\n"), unsupported},
        {remove("Host: 10.0.0.5:8080\r\nContent-Type: application/x-www-form-urlencoded\r\n"),
         unsupported},
        {remove("Host: 10.0.0.5:8080\r\nContent-Type: application/jsonx\r\n"), unsupported},
        {remove("Host: 10.0.0.5:8080\r\nContent-Type: text/json\r\n"), unsupported},
        {"POST /api/queue/add HTTP/1.0\r\nContent-Length: 2\r\n\r\n{}", unsupported},
    });
    EXPECT_EQ(queue_.size(), 1u);

    // The page's own requests, and clients that send no Origin at all, change the queue.
    const std::string add = R"({"trackId": ")" + ID1 + R"(", "userName": "Ann"})";
    const auto add_with = [&add](const std::string& target, const std::string& fields) {
        return "POST " + target + " HTTP/1.1\r\n" + fields +
               "Content-Length: " + std::to_string(add.size()) + "\r\n\r\n" + add;
    };
    expect_exchanges({
        {add_with("/api/queue/add",
                  "Host: 10.0.0.5:8080\r\nOrigin: http://10.0.0.5:8080\r\n" + json_type),
         json(OK)},
        {add_with("/api/queue/add",
                  "Host: Lyrentis.LOCAL\r\nOrigin: http://lyrentis.local\r\n"
                  "Content-Type: Application/JSON ; charset=UTF-8\r\n"),
         json(OK)},
        {add_with("/api/queue/add", "Host: h:80\r\nOrigin: http://h\r\n" + json_type), json(OK)},
        {add_with("/api/queue/add",
                  "Host: [::1]:8080\r\nOrigin: http://[::1]:8080\r\n" + json_type),
         json(OK)},
        {"POST /api/queue/add HTTP/1.0\r\n" + json_type +
             "Content-Length: " + std::to_string(add.size()) + "\r\n\r\n" + add,
         json(OK)},  // no Host, no Origin
        // Behind a proxy that speaks HTTPS to the phone: the ports left out are both 443.
        {add_with("/api/queue/add", "Host: 10.0.0.5\r\nOrigin: https://10.0.0.5\r\n" + json_type),
         json(OK)},
        // RFC 7230 5.4: an absolute-form target names the host; Host is ignored.
        {add_with("http://10.0.0.5:8080/api/queue/add",
                  "Host: proxy\r\nOrigin: http://10.0.0.5:8080\r\n" + json_type),
         json(OK)},
        {add_with("http://10.0.0.5:8080/api/queue/add",
                  "Host: 10.0.0.6:8080\r\nOrigin: http://10.0.0.6:8080\r\n" + json_type),
         forbidden},
    });
    EXPECT_EQ(queue_.size(), 8u);
}

// What one phone can put into the queue is bounded: the name's length and the number of
// entries.
TEST_F(WebApi, AddBoundsTheNameAndTheQueue) {
    const std::string add = "/api/queue/add";
    const auto add_as = [](const std::string& name) {
        return R"({"trackId": ")" + ID1 + R"(", "userName": ")" + name + "\"}";
    };
    std::string accented;  // 100 characters in 200 bytes
    for (int i = 0; i < 100; ++i) accented += "\xC3\xA9";
    expect_exchanges({
        {post(add, add_as(std::string(100, 'n'))), json(OK)},
        {post(add, add_as(accented)), json(OK)},
        {post(add, add_as(std::string(50, 'e') + std::string(50, ' '))), json(OK)},
        {post(add, add_as(std::string(101, 'n'))), error("400 Bad Request")},
        {post(add, add_as(accented + "x")), error("400 Bad Request")},
        {post(add, add_as(std::string(60000, 'n'))), error("400 Bad Request")},
    });
    EXPECT_EQ(queue_.size(), 3u);

    while (queue_.size() < song_request::MAX_QUEUE_ENTRIES)
        queue_.add(library_.get_by_id(ID2), "x");
    EXPECT_EQ(ask(post(add, add_as("late"))), error("503 Service Unavailable"));
    EXPECT_EQ(queue_.size(), song_request::MAX_QUEUE_ENTRIES);
    EXPECT_EQ(ask(post(add, R"({"trackId": "none", "userName": "late"})")), error("404 Not Found"));
    EXPECT_EQ(ask(post("/api/queue/remove", R"({"index": 0})")), json(OK));
    EXPECT_EQ(ask(post(add, add_as("late"))), json(OK));
    EXPECT_EQ(queue_.get_all().back().user, "late");
}

// The queue's fair limits answer on the wire: 429 with the singer's waiting count, 409 for
// a song already waiting; a refused add leaves the queue as it was.
TEST_F(WebApi, AddUnderTheFairLimitsTable) {
    const auto add = [](const std::string& id, const std::string& name) {
        return post("/api/queue/add",
                    R"({"trackId": ")" + id + R"(", "userName": ")" + name + "\"}");
    };
    const auto refused = [](const std::string& status, const std::string& body,
                            const std::string& extra = "") {
        std::string reply = wire(status, "application/json", body, "no-store");
        if (!extra.empty()) reply.insert(reply.find("\r\n\r\n"), "\r\n" + extra);
        return reply;
    };
    const std::string limit = R"({"error": "limit"})", duplicate = R"({"error": "duplicate"})";
    struct Case {
        QueueLimits limits;
        std::vector<Exchange> exchanges;
        std::size_t size;
    };
    const std::vector<Case> cases = {
        {{}, {{add(ID1, "ann"), json(OK)}, {add(ID1, "ann"), json(OK)}}, 2},
        {{.max_per_singer = 2},
         {{add(ID1, "ann"), json(OK)},
          {add(ID2, "ann"), json(OK)},
          {add(ID3, " ANN"), refused("429 Too Many Requests", limit, "X-Songs-Waiting: 2")},
          {add(ID3, "bob"), json(OK)}},
         3},
        {{.refuse_duplicates = true},
         {{add(ID1, "ann"), json(OK)},
          {add(ID1, "bob"), refused("409 Conflict", duplicate)},
          {add(ID2, "bob"), json(OK)}},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "limit " << c.limits.max_per_singer << ", duplicates "
                                          << (c.limits.refuse_duplicates ? "refused" : "allowed"));
        queue_.clear();
        queue_.set_limits(c.limits);
        expect_exchanges(c.exchanges);
        EXPECT_EQ(queue_.size(), c.size);
    }
}

// "key" on an add is the singer's key for the song: a whole number from -6 to 6, kept on
// the entry; absent is no choice (not 0); anything else is refused and queues nothing. The
// queue's reply keeps its bytes either way.
TEST_F(WebApi, AddTakesTheSingersKey) {
    const std::string refused =
        wire("400 Bad Request", "application/json",
             R"({"error": "key must be a whole number from -6 to 6"})", "no-store");
    struct Case {
        std::string key;  // the member's JSON text; empty: no member
        std::string reply;
        std::optional<int> kept;
    };
    const std::vector<Case> cases = {
        {"", json(OK), std::nullopt},
        {"0", json(OK), 0},
        {"-6", json(OK), -6},
        {"6", json(OK), 6},
        {"2", json(OK), 2},
        {"7", refused, {}},
        {"-7", refused, {}},
        {"\"2\"", refused, {}},
        {"2.5", refused, {}},
        {"2.0", refused, {}},
        {"true", refused, {}},
        {"null", refused, {}},
        {"18446744073709551615", refused, {}},
        {"-9223372036854775809", refused, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("key " + c.key);
        queue_.clear();
        const std::string body = R"({"trackId": ")" + ID1 + R"(", "userName": "Ann")" +
                                 (c.key.empty() ? "" : ", \"key\": " + c.key) + "}";
        expect_exchanges({{post("/api/queue/add", body), c.reply}});
        if (c.reply != json(OK)) {
            EXPECT_EQ(queue_.size(), 0u) << "nothing queued";
            continue;
        }
        const auto entries = queue_.get_all();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].key, c.kept);
        expect_exchanges({{"GET /api/queue HTTP/1.0\r\n\r\n",
                           json("[" + (R"({"track": )" + T1 + R"(, "user": "Ann"})") + "]")}});
    }
}

TEST_F(WebApi, OversizedRequestsGet413And431) {
    const std::string big_body =
        "{\"trackId\": \"" + std::string(70000, 'a') + "\", \"userName\": \"x\"}";
    expect_exchanges({
        // The announced length alone decides; the body is not waited for...
        {"POST /api/queue/add HTTP/1.0\r\nContent-Length: 65537\r\n\r\n",
         error("413 Payload Too Large")},
        // ...nor read when it is sent, and the reply still arrives whole.
        {post("/api/queue/add", big_body), error("413 Payload Too Large")},
        {"GET /api/queue HTTP/1.0\r\nCookie: " + std::string(9000, 'c') + "\r\n\r\n",
         error("431 Request Header Fields Too Large")},
        {"GET /" + std::string(9000, 'a') + " HTTP/1.0\r\n\r\n",
         error("431 Request Header Fields Too Large")},
        // A chunk-size line that never ends is cut off with the whole request's limit.
        {"POST /api/queue/add HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n1;" +
             std::string(200000, 'x'),
         error("413 Payload Too Large")},
    });
    // The largest allowed body is read and served.
    const std::string padded = R"({"trackId": ")" + ID4 + R"(", "userName": "Ann", "pad": ")";
    const std::string max_body = padded + std::string(65536 - padded.size() - 2, 'p') + "\"}";
    ASSERT_EQ(max_body.size(), 65536u);
    EXPECT_EQ(ask(post("/api/queue/add", max_body)), json(OK));
    EXPECT_EQ(queue_.size(), 1u);
}

TEST_F(WebApi, SilentOrSlowClientsAreDroppedAndOthersServed) {
    Client silent(server_.port());
    Client half_body(server_.port());
    ASSERT_TRUE(silent.connected() && half_body.connected());
    half_body.send("POST /api/queue/add HTTP/1.0\r\nContent-Length: 50\r\n\r\n{\"trackId\"");

    // Neither holds up the next client; each is dropped once the timeout has passed.
    EXPECT_EQ(ask("GET /api/queue HTTP/1.0\r\n\r\n"), json("[]"));
    EXPECT_EQ(silent.read_all(), "");  // closed without a reply
    EXPECT_EQ(half_body.read_all(), "");

    // A client that trickles its head byte by byte does not gain time: the timeout counts
    // from the connection, not from the last byte.
    Client trickle(server_.port());
    ASSERT_TRUE(trickle.connected());
    bool dropped = false;
    for (int i = 0; i < 60 && !dropped; ++i) {  // 3 s of trickling, three times the timeout
        dropped = !trickle.send("X") || trickle.closed_by_peer();
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_TRUE(dropped);
    EXPECT_EQ(trickle.read_all(), "");
    EXPECT_EQ(ask("GET /api/queue HTTP/1.0\r\n\r\n"), json("[]"));
}

TEST_F(WebApi, ClientThatStopsReadingIsDroppedAndOthersServed) {
    // A reply far larger than the socket buffers, to a client that never reads it.
    std::vector<Track> many;
    for (int i = 0; i < 30000; ++i) {
        many.push_back(web_test::make_track(std::string(32, 'b'),
                                            "Track " + std::to_string(i) + ".zip", "/.", i));
    }
    web_test::write_library(dir_.path(), many);
    library_.load();
    Client stalled(server_.port(), 10000ms, 4096);
    ASSERT_TRUE(stalled.connected());
    stalled.send("GET /api/tracks HTTP/1.0\r\n\r\n");

    EXPECT_EQ(ask("GET /api/queue HTTP/1.0\r\n\r\n"), json("[]"));
}

TEST_F(WebApi, SlowReaderIsDroppedWhenItsReplyTakesTooLong) {
    std::vector<Track> many;  // a reply of some 12 MB
    for (int i = 0; i < 6000; ++i) {
        many.push_back(web_test::make_track(
            std::string(32, 'c'), std::to_string(i) + std::string(1000, 'n') + ".zip", "/.", i));
    }
    web_test::write_library(dir_.path(), many);
    library_.load();
    // The usual pause allowed while writing; only the whole reply's time is shortened. One
    // connection at a time, so that the next client is served only once this one is dropped.
    HttpServer server(handler_, {TIMEOUT, http_limits::WRITE_IDLE_TIMEOUT, TIMEOUT, TIMEOUT}, 1);
    server.start("127.0.0.1", 0);

    // Takes 40 KB every 100 ms: the server's writes never wait long, yet the whole reply
    // would take half a minute, and holds the server's one connection meanwhile.
    Client slow(server.port(), 10000ms, 4096);
    ASSERT_TRUE(slow.connected());
    slow.send("GET /api/tracks HTTP/1.0\r\n\r\n");
    std::atomic<bool> stop{false};
    std::thread reader([&] {
        try {
            for (bool open = true; open && !stop;) {
                for (std::size_t got = 0; open && got < 40 * 1024;) {
                    const std::size_t n = slow.read_some(40 * 1024 - got);
                    open = n > 0;
                    got += n;
                }
                std::this_thread::sleep_for(100ms);
            }
        } catch (const std::exception&) {
        }
    });

    // Served once the slow reply's deadline has passed, well within the client's limit.
    Client other(server.port(), 10000ms);
    ASSERT_TRUE(other.connected());
    other.send("GET /api/queue HTTP/1.0\r\n\r\n");
    std::string reply;
    EXPECT_NO_THROW(reply = normalised(other.read_all()));
    EXPECT_EQ(reply, json("[]"));
    stop = true;
    reader.join();
}

TEST_F(WebApi, ConcurrentAddsAreAllQueued) {
    constexpr int CLIENTS = 24, ADDS = 5;
    std::atomic<int> ok_replies{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < CLIENTS; ++c) {
        clients.emplace_back([&, c] {
            for (int i = 0; i < ADDS; ++i) {
                const std::string body = R"({"trackId": ")" + (i % 2 ? ID1 : ID5) +
                                         R"(", "userName": "singer )" + std::to_string(c) + "\"}";
                try {
                    if (normalised(exchange(server_.port(), post("/api/queue/add", body))) ==
                        json(OK)) {
                        ++ok_replies;
                    }
                } catch (const std::exception&) {
                }
            }
        });
    }
    for (auto& thread : clients) thread.join();
    EXPECT_EQ(ok_replies, CLIENTS * ADDS);
    std::map<std::string, int> per_singer;
    for (const auto& entry : queue_.get_all()) ++per_singer[entry.user];
    ASSERT_EQ(per_singer.size(), static_cast<std::size_t>(CLIENTS));
    for (const auto& [user, count] : per_singer) EXPECT_EQ(count, ADDS) << user;
}

TEST_F(WebApi, LargeRepliesArriveWhole) {
    std::vector<Track> many;
    for (int i = 0; i < 4000; ++i) {
        many.push_back(web_test::make_track(std::string(32, 'a'),
                                            "Track " + std::to_string(i) + ".zip", "/.", i));
    }
    web_test::write_library(dir_.path(), many);
    library_.load();
    const auto reply = exchange(server_.port(), "GET /api/tracks HTTP/1.0\r\n\r\n");
    const auto body = nlohmann::json::parse(reply.substr(reply.find("\r\n\r\n") + 4));
    ASSERT_EQ(body.size(), 4000u);
    EXPECT_EQ(body.back()["filename"], "Track 3999.zip");
}

// GET /api/tracks is written from the list kept ready by the library: byte for byte the
// records' API texts assembled, for each list as published; a reply being written when a
// new list is published goes on with the list it started with.
TEST_F(WebApi, TracksReplyIsTheAssembledListOfEachPublication) {
    const auto listing = [](const std::string& stem, int count) {
        std::vector<Track> tracks;
        for (int i = 0; i < count; ++i) {
            tracks.push_back(web_test::make_track(std::string(32, 'd'),
                                                  stem + " \xC3\xA9" + std::to_string(i) + ".zip",
                                                  i % 2 ? "/." : "/a \"b\"", i));
        }
        return tracks;
    };
    const auto assembled = [](const std::vector<Track>& tracks) {
        std::string body = "[";
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            body += (i ? ", " : "") + std::string(tracks[i].api_json());
        }
        return json(body + "]");
    };
    const auto first = listing("First", 2500);  // more than two blocks of records
    web_test::write_library(dir_.path(), first);
    library_.load();
    EXPECT_EQ(ask("GET /api/tracks HTTP/1.0\r\n\r\n"), assembled(first));

    // A client that reads nothing yet holds up its reply in the server's writes.
    Client held(server_.port(), 10000ms, 4096);
    ASSERT_TRUE(held.connected());
    held.send("GET /api/tracks HTTP/1.0\r\n\r\n");
    EXPECT_EQ(ask("GET /api/queue HTTP/1.0\r\n\r\n"), json("[]"));  // the server went on

    const auto second = listing("Second", 7);
    web_test::write_library(dir_.path(), second);
    library_.load();
    EXPECT_EQ(ask("GET /api/tracks HTTP/1.0\r\n\r\n"), assembled(second));
    EXPECT_EQ(normalised(held.read_all()), assembled(first));
}

// Every record of /api/tracks and of a search has "name", the name the pages show, after
// the six-key record as it always was, byte for byte; then the song's names.
TEST_F(WebApi, RecordsEndWithTheNameThePagesShow) {
    const std::pair<const char*, const char*> rows[] = {
        {"Clip.mp4", "Clip"}, {"Song.ZIP", "Song"}, {"a.b.cdg", "a.b"}, {"Live.MKV", "Live"}};
    std::vector<Track> tracks;
    std::vector<std::string> expected;  // each record's text in a reply
    for (const auto& [filename, shown] : rows) {
        tracks.push_back(web_test::make_track(std::string(32, 'e'), filename, "/v", 5));
        auto record = track_to_json(tracks.back());
        for (const char* key : {"artist", "title", "disc"}) record.erase(key);
        std::string six = dump_json_line(record);
        six.pop_back();  // the closing brace
        expected.push_back(six + R"(, "name": ")" + shown +
                           R"(", "artist": "", "title": "", "disc": ""})");
    }
    web_test::write_library(dir_.path(), tracks);
    library_.load();
    EXPECT_EQ(ask("GET /api/tracks HTTP/1.0\r\n\r\n"),
              json("[" + expected[0] + ", " + expected[1] + ", " + expected[2] + ", " +
                   expected[3] + "]"));
    EXPECT_EQ(ask("GET /api/search?q=clip HTTP/1.0\r\n\r\n"), json("[" + expected[0] + "]"));
    EXPECT_EQ(ask("GET /api/search?q=song HTTP/1.0\r\n\r\n"), json("[" + expected[1] + "]"));
    EXPECT_EQ(ask("GET /api/search?q=A.B HTTP/1.0\r\n\r\n"), json("[" + expected[2] + "]"));
    EXPECT_EQ(ask("GET /api/search?q=live&limit=1 HTTP/1.0\r\n\r\n"),
              json("[" + expected[3] + "]"));
}

// Songs by artist and title: versions of a song together, limits counting songs with
// songs=1, and one artist's songs by title.
TEST_F(WebApi, SearchListsSongsWithTheirVersions) {
    struct Row {
        const char* artist;
        const char* title;
        const char* path;
    };
    const Row rows[] = {
        {"Queen", "Bohemian Rhapsody", "/Pop"},
        {"Queen", "Radio Ga Ga", "/Pop"},
        {"QUEEN", "bohemian rhapsody", "/Other"},
        {"Beyoncé", "Halo", "/Other"},
        {"Queen", "Bohemian Rhapsody", "/Zeta"},
        {"Queen Latifah", "Ladies First", "/Zeta"},
        {"Queen", "Another One Bites the Dust", "/Zeta"},
    };
    std::vector<Track> tracks;
    std::vector<std::string> r;  // each record's API text
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const std::string name = std::string(rows[i].artist) + " - " + rows[i].title + ".zip";
        tracks.emplace_back(std::string(32, static_cast<char>('a' + i)), name, rows[i].path,
                            std::string("/music") + rows[i].path + "/" + name, "mp3+g", 1,
                            SongNames{rows[i].artist, rows[i].title, "SC" + std::to_string(i)});
        r.emplace_back(tracks.back().api_json());
    }
    web_test::write_library(dir_.path(), tracks);
    library_.load();
    const auto versions = [](const std::vector<std::string>& records) {
        std::string out = R"({"versions": [)";
        for (std::size_t i = 0; i < records.size(); ++i) out += (i ? ", " : "") + records[i];
        return out + "]}";
    };
    expect_exchanges({
        // The flat list keeps its shape, versions next to each other.
        {"GET /api/search?q=queen+bohemian HTTP/1.0\r\n\r\n",
         json("[" + r[0] + ", " + r[2] + ", " + r[4] + "]")},
        {"GET /api/search?q=beyonce HTTP/1.0\r\n\r\n", json("[" + r[3] + "]")},
        {"GET /api/search?q=bohemian&songs=1 HTTP/1.0\r\n\r\n",
         json("[" + versions({r[0], r[2], r[4]}) + "]")},
        // Titles starting with the word first; the limit counts songs.
        {"GET /api/search?q=radio+queen&songs=1&limit=2 HTTP/1.0\r\n\r\n",
         json("[" + versions({r[1]}) + "]")},
        {"GET /api/search?q=queen&songs=1&limit=2 HTTP/1.0\r\n\r\n",
         json("[" + versions({r[0], r[2], r[4]}) + ", " + versions({r[1]}) + "]")},
        {"GET /api/search?q=queen&limit=2 HTTP/1.0\r\n\r\n", json("[" + r[0] + ", " + r[2] + "]")},
        {"GET /api/search?q=nothing&songs=1 HTTP/1.0\r\n\r\n", json("[]")},
        {"GET /api/search?q=&songs=1 HTTP/1.0\r\n\r\n", json("[]")},
        // One artist's songs by title: not "Queen Latifah".
        {"GET /api/search?artist=Queen&songs=1 HTTP/1.0\r\n\r\n",
         json("[" + versions({r[6]}) + ", " + versions({r[0], r[2], r[4]}) + ", " +
              versions({r[1]}) + "]")},
        {"GET /api/search?artist=queen&songs=1&limit=1 HTTP/1.0\r\n\r\n",
         json("[" + versions({r[6]}) + "]")},
        {"GET /api/search?artist=Queen%20Latifah&songs=1 HTTP/1.0\r\n\r\n",
         json("[" + versions({r[5]}) + "]")},
        {"GET /api/search?artist=Queen&limit=2 HTTP/1.0\r\n\r\n",
         json("[" + r[6] + ", " + r[0] + "]")},
        {"GET /api/search?artist=Nobody&songs=1 HTTP/1.0\r\n\r\n", json("[]")},
        // Both at once is a mistake.
        {"GET /api/search?q=halo&artist=Queen HTTP/1.0\r\n\r\n", error("400 Bad Request")},
    });
}

TEST_F(WebApi, StopReleasesThePortAndStartWorksAgain) {
    const auto port = server_.port();
    ASSERT_NE(port, 0);
    ASSERT_TRUE(server_.running());

    // A connection in progress does not hold up stop.
    Client waiting(port);
    ASSERT_TRUE(waiting.connected());
    waiting.send("GET /api/que");
    server_.stop();
    EXPECT_FALSE(server_.running());
    EXPECT_EQ(server_.port(), 0);
    EXPECT_EQ(waiting.read_all(), "");
    EXPECT_FALSE(Client(port).connected());  // nothing listens any more
    server_.stop();                          // a second stop does nothing

    server_.start("127.0.0.1", port);
    EXPECT_EQ(server_.port(), port);
    EXPECT_EQ(ask("GET /api/queue HTTP/1.0\r\n\r\n"), json("[]"));
    server_.stop();
    server_.start("127.0.0.1", port);
    EXPECT_EQ(ask("GET /api/search?q=best HTTP/1.0\r\n\r\n"), json("[" + T4 + "]"));
}

TEST_F(WebApi, StartReportsTheOsError) {
    HttpServer other(handler_);
    try {
        other.start("127.0.0.1", server_.port());
        ADD_FAILURE() << "a second server listened on a port in use";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::errc::address_in_use) << error.what();
        EXPECT_EQ(std::string(error.what()),
                  "Cannot bind to 127.0.0.1:" + std::to_string(server_.port()) +
                      ": Address already in use");
    }
    EXPECT_FALSE(other.running());
    try {
        other.start("not an address", 0);
        ADD_FAILURE() << "listened on an address that is not one";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::errc::invalid_argument) << error.what();
    }
    EXPECT_FALSE(other.running());
    EXPECT_THROW(server_.start("127.0.0.1", 0), std::logic_error);
    EXPECT_TRUE(server_.running());
}

}  // namespace
