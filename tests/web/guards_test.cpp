// SPDX-License-Identifier: GPL-3.0-or-later
// What keeps guests in their place beyond the operator PIN, over a real socket on
// 127.0.0.1: the names the server answers to, the adds one phone may make a minute, pages
// that no other site may frame, and PIN checks that hold up no one else.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "library/karaoke_library.h"
#include "night/karaoke_queue.h"
#include "web/accepted_hosts.h"
#include "web/add_rate_limit.h"
#include "web/http_server.h"
#include "web/karaoke_http_handler.h"
#include "web/operator_access.h"
#include "web_test_support.h"

namespace {

using namespace std::chrono_literals;
using web_test::exchange;
using web_test::parse;
using web_test::Reply;

const std::string ID1(32, '1'), ID2(32, '2');

std::string header_value(const Reply& reply, const std::string& name) {
    const auto at = reply.head.find("\r\n" + name + ": ");
    if (at == std::string::npos) return "(none)";
    const auto start = at + name.size() + 4;
    return reply.head.substr(start, reply.head.find("\r\n", start) - start);
}

TEST(AcceptedHosts, SplitsHostFieldsAndAddressTexts) {
    struct Case {
        const char* field;
        const char* host;  // nullptr: not a host field
        std::uint16_t port;
    };
    for (const Case& c : std::vector<Case>{
             {"lyrentis.local", "lyrentis.local", 0},
             {"Lyrentis.LOCAL:8080", "lyrentis.local", 8080},
             {"lyrentis.local.", "lyrentis.local", 0},
             {"192.168.1.5:80", "192.168.1.5", 80},
             {"[::1]:8080", "[::1]", 8080},
             {"[::1]", "[::1]", 0},
             {"", nullptr, 0},
             {":8080", nullptr, 0},
             {"host:", nullptr, 0},
             {"host:0", nullptr, 0},
             {"host:65536", nullptr, 0},
             {"host:80x", nullptr, 0},
             {"user@host", nullptr, 0},
             {"evil.example host", nullptr, 0},
             {"::1", nullptr, 0},
             {"[::1", nullptr, 0},
             {"[::1]x", nullptr, 0},
         }) {
        const auto split = split_host(c.field);
        if (!c.host) {
            EXPECT_FALSE(split) << c.field;
            continue;
        }
        ASSERT_TRUE(split) << c.field;
        EXPECT_EQ(split->host, c.host) << c.field;
        EXPECT_EQ(split->port, c.port) << c.field;
    }
    for (const auto& [text, host] : std::vector<std::pair<std::string, std::string>>{
             {"http://lyrentis.local", "lyrentis.local"},
             {" HTTPS://Karaoke.Example:8080/party ", "karaoke.example"},
             {"192.168.1.5", "192.168.1.5"},
             {"http://", ""},
             {"", ""}}) {
        EXPECT_EQ(address_text_host(text), host) << text;
    }
}

// Every Host a phone, the QR code or the announcement can send is accepted; names of other
// sites, other ports and addresses that are not this computer's are not.
TEST(AcceptedHosts, AcceptsTheServersNamesOnlyOnItsPort) {
    std::vector<std::string> addresses{"127.0.0.1", "192.168.1.5"};
    int listed = 0;
    AcceptedHosts hosts([&] {
        ++listed;
        return addresses;
    });
    hosts.set({"lyrentis.local", "partybox", "partybox.local", "karaoke.example", "", "bad host"},
              8080);
    for (const auto& [field, accepted] : std::vector<std::pair<std::string, bool>>{
             {"localhost", true},
             {"LOCALHOST:8080", true},
             {"127.0.0.1:8080", true},
             {"[::1]:8080", true},
             {"lyrentis.local", true},
             {"lyrentis.local:8080", true},
             {"lyrentis.local.:8080", true},
             {"partybox", true},
             {"partybox.local:8080", true},
             {"karaoke.example:8080", true},
             {"192.168.1.5:8080", true},
             {"192.168.1.5", true},
             {"evil.example:8080", false},
             {"evil.example", false},
             {"lyrentis.local.evil.example", false},
             {"lyrentis.local:8081", false},
             {"192.168.1.5:80", false},
             {"192.168.1.6:8080", false},
             {"10.0.0.1", false},
             {"", false},
             {"bad host", false},
         }) {
        EXPECT_EQ(hosts.accepts(field), accepted) << field;
    }
    // An address the computer gained during the night is found when first asked for.
    addresses.push_back("10.0.0.7");
    EXPECT_TRUE(hosts.accepts("10.0.0.7:8080"));
    const int before = listed;
    EXPECT_FALSE(hosts.accepts("evil.example"));  // names are never looked up
    EXPECT_EQ(listed, before);
}

TEST(AddRateLimit, CountsQueuedAddsPerAddressAndPerToken) {
    std::chrono::steady_clock::time_point now{1h};
    AddRateLimit limit([&] { return now; });
    const std::string phone = "phone-token-0123456789";
    for (int i = 0; i < 50; ++i) limit.count("10.0.0.2", "");  // no limit set: not counted
    EXPECT_FALSE(limit.refusal("10.0.0.2", ""));

    limit.set_limit(3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(limit.refusal("10.0.0.2", phone)) << i;
        limit.count("10.0.0.2", phone);
        now += 10s;
    }
    // Three within the minute: the address, and the token from any address, wait until the
    // first is a minute old (at 60 s; now is 30 s).
    EXPECT_EQ(limit.refusal("10.0.0.2", ""), 30s);
    EXPECT_EQ(limit.refusal("10.0.0.3", phone), 30s);
    EXPECT_FALSE(limit.refusal("10.0.0.3", "other-token-0123456789"));
    now += 29s + 500ms;
    EXPECT_EQ(limit.refusal("10.0.0.2", ""), 1s);  // half a second, rounded up
    now += 500ms;
    EXPECT_FALSE(limit.refusal("10.0.0.2", phone));

    limit.set_limit(0);
    EXPECT_FALSE(limit.refusal("10.0.0.2", phone));
}

// The handler behind a real server with every guard in place.
class Guards : public ::testing::Test {
  protected:
    Guards() {
        web_test::write_library(dir_.path(), {web_test::make_track(ID1, "One.zip", "/.", 1),
                                              web_test::make_track(ID2, "Two.zip", "/.", 2)});
        library_.load();
        server_.start("127.0.0.1", 0);
        hosts_.set({"lyrentis.local"}, server_.port());
        adds_.set_limit(10);
    }

    Reply ask(const std::string& request, const std::string& source = {}) {
        return parse(exchange(server_.port(), request, source));
    }
    std::string port() const { return std::to_string(server_.port()); }

    Reply add(const std::string& id, const std::string& source, const std::string& token = {}) {
        const std::string body = R"({"trackId": ")" + id + R"(", "userName": "Ann"})";
        return ask("POST /api/queue/add HTTP/1.0\r\nContent-Type: application/json\r\n" +
                       (token.empty() ? "" : "X-Singer-Token: " + token + "\r\n") +
                       "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body,
                   source);
    }

    TempDir dir_;
    KaraokeLibrary library_{dir_.path()};
    KaraokeQueue queue_;
    std::atomic<std::int64_t> now_ns_{3'600'000'000'000};
    AcceptedHosts hosts_{[] { return std::vector<std::string>{"127.0.0.1"}; }};
    AddRateLimit adds_{[this] {
        return std::chrono::steady_clock::time_point(std::chrono::nanoseconds(now_ns_.load()));
    }};
    KaraokeHTTPHandler handler_{library_, queue_, {}, {}, RequestGuards{&hosts_, &adds_}};
    HttpServer server_{handler_};
};

// DNS rebinding: another site's name pointed at this computer gets nothing and changes
// nothing, whatever Origin it sends along.
TEST_F(Guards, AnotherSitesHostIsRefusedWith421) {
    const std::string add_body = R"({"trackId": ")" + ID1 + R"(", "userName": "Mallory"})";
    for (const auto& [host, status] : std::vector<std::pair<std::string, unsigned>>{
             {"127.0.0.1:" + port(), 200},
             {"localhost:" + port(), 200},
             {"lyrentis.local", 200},
             {"evil.example:" + port(), 421},
             {"lyrentis.local:1", 421},
         }) {
        for (const std::string& request :
             {"GET / HTTP/1.1\r\nHost: " + host + "\r\n\r\n",
              "GET /api/queue HTTP/1.0\r\nHost: " + host + "\r\n\r\n",
              "POST /api/queue/add HTTP/1.1\r\nHost: " + host + "\r\nOrigin: http://" + host +
                  "\r\nContent-Type: application/json\r\nContent-Length: " +
                  std::to_string(add_body.size()) + "\r\n\r\n" + add_body}) {
            const Reply reply = ask(request);
            EXPECT_EQ(reply.status, status) << request;
            if (status == 421) {
                EXPECT_EQ(reply.body, R"({"error": "unknown host"})");
            }
        }
    }
    EXPECT_EQ(queue_.size(), 3u);  // the three accepted adds
    // An absolute-form target names the host in place of Host; HTTP/1.0 may name none.
    EXPECT_EQ(ask("GET http://evil.example/api/queue HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n").status,
              421u);
    EXPECT_EQ(ask("GET http://127.0.0.1:" + port() + "/api/queue HTTP/1.0\r\n\r\n").status, 200u);
    EXPECT_EQ(ask("GET /api/queue HTTP/1.0\r\n\r\n").status, 200u);
}

// One phone cannot fill the queue: the 11th add within a minute from one address, or with
// one device token from anywhere, is refused; others go on adding.
TEST_F(Guards, EleventhAddInAMinuteFromOnePhoneGets429) {
    const std::string token = "phone-token-0123456789";
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(add(i % 2 ? ID1 : ID2, "127.0.0.2", token).status, 200u) << i;
        now_ns_ += std::chrono::nanoseconds(2s).count();
    }
    for (const auto& [source, with_token] : std::vector<std::pair<std::string, std::string>>{
             {"127.0.0.2", ""}, {"127.0.0.2", "another-token-0123456789"}, {"127.0.0.3", token}}) {
        const Reply refused = add(ID1, source, with_token);
        EXPECT_EQ(refused.status, 429u) << source << " " << with_token;
        EXPECT_EQ(refused.body, R"({"error": "too many requests"})");
        EXPECT_EQ(header_value(refused, "Retry-After"), "40");  // the first add at 0 s
        EXPECT_EQ(header_value(refused, "X-Songs-Waiting"), "(none)");
    }
    EXPECT_EQ(queue_.size(), 10u);
    EXPECT_EQ(add(ID1, "127.0.0.3", "another-token-0123456789").status, 200u);
    // Refused adds do not count: a song that is not there costs nothing.
    EXPECT_EQ(add(std::string(32, '9'), "127.0.0.4").status, 404u);
    now_ns_ += std::chrono::nanoseconds(40s).count();
    EXPECT_EQ(add(ID1, "127.0.0.2", token).status, 200u);
}

TEST_F(Guards, PagesMayNotBeFramedByAnotherSite) {
    for (const std::string path : {"/", "/operator"}) {
        const Reply page = ask("GET " + path + " HTTP/1.0\r\n\r\n");
        EXPECT_EQ(page.status, 200u) << path;
        EXPECT_EQ(header_value(page, "Content-Security-Policy"), "frame-ancestors 'none'") << path;
        EXPECT_EQ(header_value(page, "X-Frame-Options"), "DENY") << path;
    }
}

// A PIN is derived on the server's worker: while one is being checked (here held until
// the test lets it go), other phones are answered.
TEST(PinCheck, HoldsUpNoOtherRequest) {
    std::mutex lock;
    std::condition_variable changed;
    bool checking = false, release = false;
    OperatorAccess access(std::chrono::steady_clock::now,
                          [&](std::string_view hash, std::string_view digits) {
                              std::unique_lock guard(lock);
                              checking = true;
                              changed.notify_all();
                              changed.wait(guard, [&] { return release; });
                              return verify_operator_pin(hash, digits);
                          });
    access.set_pin_hash(*make_operator_pin_hash("1234", 1000));
    TempDir dir;
    web_test::write_library(dir.path(), {web_test::make_track(ID1, "One.zip", "/.", 1)});
    KaraokeLibrary library(dir.path());
    library.load();
    KaraokeQueue queue;
    KaraokeHTTPHandler handler(library, queue, {}, OperatorSources{&access, {}, {}});
    HttpServer server(handler);
    server.start("127.0.0.1", 0);

    web_test::Client login(server.port(), 10s, 0, "127.0.0.2");
    ASSERT_TRUE(login.connected());
    ASSERT_TRUE(login.send(web_test::post("/api/operator/login", R"({"pin": "1234"})")));
    {
        std::unique_lock guard(lock);
        ASSERT_TRUE(changed.wait_for(guard, 10s, [&] { return checking; }));
    }
    const Reply other =
        parse(exchange(server.port(), "GET /api/queue HTTP/1.0\r\n\r\n", "127.0.0.3"));
    EXPECT_EQ(other.status, 200u);
    EXPECT_EQ(other.body, "[]");
    {
        std::lock_guard guard(lock);
        EXPECT_TRUE(checking);
        release = true;
    }
    changed.notify_all();
    const Reply logged_in = parse(login.read_all());
    EXPECT_EQ(logged_in.status, 200u);
    EXPECT_NE(logged_in.head.find("Set-Cookie: lyrentis_operator="), std::string::npos);
    server.stop();
}

}  // namespace
