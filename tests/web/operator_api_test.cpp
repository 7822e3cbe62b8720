// SPDX-License-Identifier: GPL-3.0-or-later
// The operator PIN and the singers' withdrawal over a real socket on 127.0.0.1.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <regex>

#include "library/karaoke_library.h"
#include "night/karaoke_queue.h"
#include "night/now_playing.h"
#include "night/track_keys.h"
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
const std::string PIN_REQUIRED = R"({"error": "operator PIN required"})";
const std::string NO_PIN_SET = R"({"error": "set an operator PIN in the program first"})";
const std::string OK = R"({"status": "ok"})";
const std::string ANN_TOKEN = "ann-device_0123456789";
const std::string BOB_TOKEN = "BobDevice0123456789xyz";

// A POST with a JSON body and any further header lines ("Name: value\r\n" each).
std::string post(std::string_view path, std::string_view body, std::string_view headers = {}) {
    return "POST " + std::string(path) + " HTTP/1.0\r\nContent-Type: application/json\r\n" +
           std::string(headers) + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
           std::string(body);
}

class OperatorApi : public ::testing::Test {
  protected:
    OperatorApi() {
        web_test::write_library(dir_.path(), {web_test::make_track(ID1, "One.zip", "/.", 1),
                                              web_test::make_track(ID2, "Two.zip", "/.", 2)});
        library_.load();
        server_.start("127.0.0.1", 0);
    }

    Reply ask(const std::string& request) { return parse(exchange(server_.port(), request)); }

    void set_pin(const char* digits) {
        access_.set_pin_hash(*make_operator_pin_hash(digits, 1000));
    }

    // Logs in; the session cookie's "name=value" (empty when the login failed).
    std::string login(const std::string& pin, Reply* out = nullptr) {
        const Reply reply = ask(post("/api/operator/login", R"({"pin": ")" + pin + "\"}"));
        if (out) *out = reply;
        std::smatch match;
        static const std::regex cookie("\r\nSet-Cookie: (lyrentis_operator=[0-9a-f]{32});");
        return std::regex_search(reply.head, match, cookie) ? match[1].str() : std::string();
    }

    void add(const std::string& id, const std::string& user, const std::string& token = {}) {
        const std::string header = token.empty() ? "" : "X-Singer-Token: " + token + "\r\n";
        ASSERT_EQ(ask(post("/api/queue/add",
                           R"({"trackId": ")" + id + R"(", "userName": ")" + user + "\"}", header))
                      .status,
                  200u);
    }

    TempDir dir_;
    KaraokeLibrary library_{dir_.path()};
    KaraokeQueue queue_;
    std::atomic<std::int64_t> now_ns_{3'600'000'000'000};
    OperatorAccess access_{[this] {
        return std::chrono::steady_clock::time_point(std::chrono::nanoseconds(now_ns_.load()));
    }};
    std::atomic<int> pings_{0};
    std::atomic<int> queue_news_{0};  // calls of OperatorSources::queue_changed
    std::atomic<OperatorOutcome> told_{OperatorOutcome::done};  // what "as-told" comes to
    std::atomic<int> tempo_steps_{0};                           // tempo-up less tempo-down, as run
    std::atomic<double> heard_ms_{0};  // the song clock of the song on stage
    NowPlaying now_playing_;
    TrackKeys track_keys_{dir_.path() / TrackKeys::FILE_NAME};
    KaraokeHTTPHandler handler_{library_, queue_, ShowSources{nullptr, &now_playing_},
                                OperatorSources{&access_,
                                                {{"ping",
                                                  [this] {
                                                      ++pings_;
                                                      return OperatorOutcome::done;
                                                  }},
                                                 {"as-told", [this] { return told_.load(); }},
                                                 {"tempo-up",
                                                  [this] {
                                                      tempo_steps_ += 1;
                                                      return told_.load();
                                                  }},
                                                 {"tempo-down",
                                                  [this] {
                                                      tempo_steps_ -= 1;
                                                      return told_.load();
                                                  }}},
                                                [this] { ++queue_news_; },
                                                &track_keys_}};
    HttpServer server_{handler_};
};

// Every operator call in each state of access: the status, the body, and whether it acted.
TEST_F(OperatorApi, OperatorCallsNeedAPinAndASession) {
    struct Call {
        std::string path, body;
        std::function<int()> acted;  // how many times it has acted so far
    };
    const std::vector<Call> calls = {
        {"/api/operator/ping", "{}", [this] { return pings_.load(); }},
        {"/api/queue/remove", R"({"index": 0})",
         [this] { return 3 - static_cast<int>(queue_.size()); }},
    };
    for (int i = 0; i < 3; ++i) add(ID1, "Ann");

    struct State {
        const char* name;
        std::string cookie;  // sent as Cookie unless empty
        unsigned remove_status;
        std::string remove_body;
        unsigned ping_status;
        std::string ping_body;
    };
    const auto run = [&](const State& state) {
        for (const auto& call : calls) {
            const int before = call.acted();
            const std::string header =
                state.cookie.empty() ? "" : "Cookie: " + state.cookie + "\r\n";
            const Reply reply = ask(post(call.path, call.body, header));
            const bool is_remove = call.path == "/api/queue/remove";
            const unsigned status = is_remove ? state.remove_status : state.ping_status;
            EXPECT_EQ(reply.status, status) << state.name << " " << call.path;
            EXPECT_EQ(reply.body, is_remove ? state.remove_body : state.ping_body)
                << state.name << " " << call.path;
            EXPECT_EQ(call.acted() - before, status == 200 ? 1 : 0)
                << state.name << " " << call.path;
        }
    };

    // No PIN: remove stays open as before; the operator actions are refused.
    EXPECT_EQ(ask(post("/api/queue/remove", R"({"index": 0})")).status, 200u);
    EXPECT_EQ(queue_.size(), 2u);
    const Reply no_pin = ask(post("/api/operator/ping", "{}"));
    EXPECT_EQ(no_pin.status, 403u);
    EXPECT_EQ(no_pin.body, NO_PIN_SET);
    EXPECT_EQ(pings_, 0);
    Reply login_reply;
    EXPECT_EQ(login("1234", &login_reply), "");
    EXPECT_EQ(login_reply.status, 403u);
    EXPECT_EQ(login_reply.body, NO_PIN_SET);
    add(ID1, "Ann");

    set_pin("1234");
    EXPECT_EQ(login("4321", &login_reply), "");  // wrong PIN
    EXPECT_EQ(login_reply.status, 403u);
    const std::string cookie = login("1234", &login_reply);
    ASSERT_FALSE(cookie.empty()) << login_reply.head;
    EXPECT_EQ(login_reply.status, 200u);
    EXPECT_EQ(login_reply.body, OK);

    const std::string forged = "lyrentis_operator=" + std::string(32, '0');
    for (const State& state : {
             State{"no session", "", 403, PIN_REQUIRED, 403, PIN_REQUIRED},
             State{"forged session", forged, 403, PIN_REQUIRED, 403, PIN_REQUIRED},
             State{"other cookie name", "x" + cookie, 403, PIN_REQUIRED, 403, PIN_REQUIRED},
             State{"logged in", cookie, 200, OK, 200, OK},
             State{"logged in, among other cookies", "a=b; " + cookie + "; c=d", 200, OK, 200, OK},
         }) {
        run(state);
    }

    // Unknown actions are 404 behind the session; the Content-Type rule holds for all.
    EXPECT_EQ(ask(post("/api/operator/nothing", "{}", "Cookie: " + cookie + "\r\n")).status, 404u);
    EXPECT_EQ(ask(post("/api/operator/nothing", "{}")).body, PIN_REQUIRED);
    EXPECT_EQ(ask("POST /api/operator/ping HTTP/1.0\r\nContent-Type: text/plain\r\nCookie: " +
                  cookie + "\r\nContent-Length: 2\r\n\r\n{}")
                  .status,
              415u);

    // A new PIN ends the session.
    set_pin("5678");
    run({"after a PIN change", cookie, 403, PIN_REQUIRED, 403, PIN_REQUIRED});
    access_.clear();
    run({"after the PIN was cleared", cookie, 200, OK, 403, NO_PIN_SET});
}

// What the program says came of an action is the page's reply, word for word.
TEST_F(OperatorApi, EachOutcomeOfAnActionHasItsReply) {
    set_pin("1234");
    const std::string cookie = "Cookie: " + login("1234") + "\r\n";
    const struct {
        OperatorOutcome outcome;
        unsigned status;
        std::string body;
    } cases[] = {
        {OperatorOutcome::done, 200, OK},
        {OperatorOutcome::queue_empty, 409, R"({"error": "the queue is empty"})"},
        {OperatorOutcome::nothing_playing, 409, R"({"error": "nothing is playing"})"},
        {OperatorOutcome::no_song_to_restart, 409, R"({"error": "no song to restart"})"},
        {OperatorOutcome::no_vocals, 409,
         R"({"error": "this song has no guide vocals to switch"})"},
        {OperatorOutcome::busy, 503, R"({"error": "the program is busy; nothing was done"})"},
        {OperatorOutcome::still_running, 504,
         R"({"error": "the program is still at it; look at its screen"})"},
    };
    for (const auto& each : cases) {
        told_ = each.outcome;
        const Reply reply = ask(post("/api/operator/as-told", "{}", cookie));
        EXPECT_EQ(reply.status, each.status) << each.body;
        EXPECT_EQ(reply.body, each.body);
        EXPECT_NE(reply.head.find("\r\nContent-type: application/json"), std::string::npos)
            << reply.head;
    }
    told_ = OperatorOutcome::failed;
    const Reply failed = ask(post("/api/operator/as-told", "{}", cookie));
    EXPECT_EQ(failed.status, 500u);
    EXPECT_NE(failed.body.find("500 Internal Server Error"), std::string::npos) << failed.body;
}

TEST_F(OperatorApi, LoginSetsAStrictHttpOnlyCookieAndRefusesOtherOrigins) {
    set_pin("24680");
    Reply reply;
    const std::string cookie = login("24680", &reply);
    ASSERT_FALSE(cookie.empty());
    EXPECT_NE(reply.head.find("\r\nSet-Cookie: " + cookie + "; HttpOnly; SameSite=Strict; Path=/"),
              std::string::npos)
        << reply.head;
    EXPECT_EQ(reply.head.find("Expires"), std::string::npos);  // ends with the browser session
    EXPECT_EQ(reply.head.find("Max-Age"), std::string::npos);

    const std::string body = R"({"pin": "24680"})";
    for (const auto& [origin, status] : std::vector<std::pair<std::string, unsigned>>{
             {"http://evil.example", 403}, {"null", 403}, {"http://127.0.0.1:1", 403}}) {
        const Reply other = ask("POST /api/operator/login HTTP/1.0\r\nHost: 127.0.0.1:" +
                                std::to_string(server_.port()) + "\r\nOrigin: " + origin +
                                "\r\nContent-Type: application/json\r\nContent-Length: " +
                                std::to_string(body.size()) + "\r\n\r\n" + body);
        EXPECT_EQ(other.status, status) << origin;
        EXPECT_EQ(other.head.find("Set-Cookie"), std::string::npos) << origin;
    }
    const Reply same = ask(
        "POST /api/operator/login HTTP/1.0\r\nHost: 127.0.0.1:" + std::to_string(server_.port()) +
        "\r\nOrigin: http://127.0.0.1:" + std::to_string(server_.port()) +
        "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
        "\r\n\r\n" + body);
    EXPECT_EQ(same.status, 200u);
    // A form's body type is refused as for the other POSTs; so is a PIN that is no string.
    EXPECT_EQ(ask("POST /api/operator/login HTTP/1.0\r\nContent-Type: text/plain\r\n"
                  "Content-Length: 16\r\n\r\n" +
                  body)
                  .status,
              415u);
    EXPECT_EQ(ask(post("/api/operator/login", R"({"pin": 24680})")).status, 400u);
}

TEST_F(OperatorApi, SixthWrongPinWithinAMinuteGets429WithRetryAfter) {
    set_pin("1234");
    Reply reply;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(login("9999", &reply), "");
        EXPECT_EQ(reply.status, 403u) << i;
        now_ns_ += std::chrono::nanoseconds(5s).count();
    }
    EXPECT_EQ(login("9999", &reply), "");
    EXPECT_EQ(reply.status, 429u);
    EXPECT_NE(reply.head.find("\r\nRetry-After: 35"), std::string::npos) << reply.head;
    EXPECT_EQ(login("1234", &reply), "");  // the right PIN waits too
    EXPECT_EQ(reply.status, 429u);
    now_ns_ += std::chrono::nanoseconds(35s).count();
    EXPECT_NE(login("1234", &reply), "");
    EXPECT_EQ(reply.status, 200u);
}

TEST_F(OperatorApi, SingersWithdrawOnlyTheirOwnEntriesAndNoReplyShowsAToken) {
    set_pin("1234");  // withdrawing needs no operator
    add(ID1, "Ann", ANN_TOKEN);
    add(ID2, "Bob", BOB_TOKEN);
    add(ID2, "Cy", "short");  // not a valid token: kept as none
    add(ID1, "Ann", ANN_TOKEN);

    const auto queue_for = [&](const std::string& token) {
        return ask("GET /api/queue HTTP/1.0\r\nX-Singer-Token: " + token + "\r\n\r\n").body;
    };
    const std::string plain = ask("GET /api/queue HTTP/1.0\r\n\r\n").body;
    EXPECT_EQ(plain.find("mine"), std::string::npos);
    EXPECT_EQ(queue_for("bad token!"), plain);  // an invalid token is no token
    const std::string anns = queue_for(ANN_TOKEN);
    const std::regex mine_flag(R"("mine": (true|false)\})");
    std::string flags;
    for (auto it = std::sregex_iterator(anns.begin(), anns.end(), mine_flag);
         it != std::sregex_iterator(); ++it) {
        flags += (*it)[1].str() == "true" ? 'T' : 'F';
    }
    EXPECT_EQ(flags, "TFFT") << anns;
    // The Queue tab reads the show: the same marks there, and its plain bytes without one.
    const auto show_for = [&](const std::string& token) {
        return ask("GET /api/show HTTP/1.0\r\nX-Singer-Token: " + token + "\r\n\r\n").body;
    };
    const std::string plain_show = ask("GET /api/show HTTP/1.0\r\n\r\n").body;
    EXPECT_EQ(plain_show.find("mine"), std::string::npos);
    const std::string bobs_show = show_for(BOB_TOKEN);
    EXPECT_EQ(std::regex_replace(bobs_show, std::regex(R"(, "mine": (true|false))"), ""),
              plain_show);
    EXPECT_NE(bobs_show.find(R"("user": "Bob", "startsInSeconds": 270, "mine": true})"),
              std::string::npos)
        << bobs_show;
    for (const std::string& body : {plain, anns, queue_for(BOB_TOKEN), plain_show, bobs_show}) {
        EXPECT_EQ(body.find(ANN_TOKEN), std::string::npos) << body;
        EXPECT_EQ(body.find(BOB_TOKEN), std::string::npos) << body;
    }

    // Each withdraw names the entry as the page showed it: place, song and singer.
    struct Case {
        std::string token;  // sent as X-Singer-Token unless empty
        int index;
        std::string id, user;
        unsigned status;
        std::size_t size_after;
    };
    const auto withdraw = [&](const std::string& token, int index, const std::string& id,
                              const std::string& user, const std::string& more = {}) {
        const std::string header = token.empty() ? "" : "X-Singer-Token: " + token + "\r\n";
        return ask(post("/api/queue/withdraw",
                        R"({"index": )" + std::to_string(index) + R"(, "trackId": ")" + id +
                            R"(", "userName": ")" + user + "\"}",
                        header + more));
    };
    for (const Case& c : {
             Case{BOB_TOKEN, 0, ID1, "Ann", 403, 4},  // Ann's
             Case{"", 2, ID2, "Cy", 403, 4},          // Cy's has no token: no one withdraws it
             Case{"short", 2, ID2, "Cy", 403, 4},
             Case{ANN_TOKEN, 9, ID1, "Ann", 409, 4},  // out of range
             Case{ANN_TOKEN, 1, ID1, "Ann", 409, 4},  // Bob's is there, not Ann's
             Case{ANN_TOKEN, 3, ID2, "Ann", 409, 4},  // another song than shown
             Case{ANN_TOKEN, 3, ID1, "Ann", 200, 3}, Case{BOB_TOKEN, 1, ID2, "Bob", 200, 2},
             Case{ANN_TOKEN, 1, ID2, "Cy", 403, 2},  // now Cy's
         }) {
        const Reply reply = withdraw(c.token, c.index, c.id, c.user);
        EXPECT_EQ(reply.status, c.status) << c.token << " " << c.index;
        if (reply.status == 200) {
            EXPECT_EQ(reply.body, OK);
        } else if (reply.status == 409) {
            EXPECT_EQ(reply.body, R"({"error": "the queue has changed"})");
        }
        EXPECT_EQ(queue_.size(), c.size_after) << c.token << " " << c.index;
    }
    const auto left = queue_.get_all();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].user, "Ann");
    EXPECT_EQ(left[1].user, "Cy");
    // An index alone no longer names an entry.
    EXPECT_EQ(
        ask(post("/api/queue/withdraw", R"({"index": 0})", "X-Singer-Token: " + ANN_TOKEN + "\r\n"))
            .status,
        400u);
    // The Origin rule holds for withdrawing too.
    EXPECT_EQ(withdraw(ANN_TOKEN, 0, ID1, "Ann", "Origin: http://evil.example\r\n").status, 403u);
    EXPECT_EQ(queue_.size(), 2u);

    // Ann's two songs; the operator moves the second to the top. A withdraw of the first as
    // the page showed it (place 0) finds the other song there and leaves it.
    add(ID2, "Ann", ANN_TOKEN);  // Ann ID1, Cy ID2, Ann ID2
    ASSERT_TRUE(queue_.move_if_unchanged(2, queue_.get_all()[2], KaraokeQueue::Move::top));
    EXPECT_EQ(withdraw(ANN_TOKEN, 0, ID1, "Ann").status, 409u);
    EXPECT_EQ(queue_.size(), 3u);
    EXPECT_EQ(withdraw(ANN_TOKEN, 1, ID1, "Ann").status, 200u);
    ASSERT_EQ(queue_.size(), 2u);
    EXPECT_EQ(queue_.get_all()[0].track->id(), ID2);
}

// A session ends when the operator logs out, or after twelve hours without a call.
TEST_F(OperatorApi, LogoutAndTwelveIdleHoursEndTheSession) {
    set_pin("1234");
    const auto ping = [&](const std::string& cookie) {
        return ask(post("/api/operator/ping", "{}", "Cookie: " + cookie + "\r\n")).status;
    };
    const std::string cookie = login("1234");
    ASSERT_FALSE(cookie.empty());
    EXPECT_EQ(ping(cookie), 200u);
    const Reply out = ask(post("/api/operator/logout", "{}", "Cookie: " + cookie + "\r\n"));
    EXPECT_EQ(out.status, 200u);
    EXPECT_EQ(out.body, OK);
    EXPECT_NE(out.head.find("\r\nSet-Cookie: lyrentis_operator=; HttpOnly; SameSite=Strict; "
                            "Path=/; Max-Age=0"),
              std::string::npos)
        << out.head;
    EXPECT_EQ(ping(cookie), 403u);
    const Reply again = ask(post("/api/operator/logout", "{}", "Cookie: " + cookie + "\r\n"));
    EXPECT_EQ(again.status, 403u);
    EXPECT_EQ(again.body, PIN_REQUIRED);

    // Another phone's session is not touched by this one's logout; each call keeps a
    // session alive for twelve more hours.
    const std::string first = login("1234"), second = login("1234");
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(ask(post("/api/operator/logout", "{}", "Cookie: " + second + "\r\n")).status, 200u);
    EXPECT_EQ(ping(first), 200u);
    for (int i = 0; i < 3; ++i) {
        now_ns_ += std::chrono::nanoseconds(11h + 59min).count();
        EXPECT_EQ(ping(first), 200u) << i;
    }
    now_ns_ += std::chrono::nanoseconds(12h).count();
    EXPECT_EQ(ping(first), 403u);
}

// Wrong PINs from many addresses (one guest can have hundreds) count together: the 11th
// within a minute is refused whatever address it comes from, the right PIN included.
TEST_F(OperatorApi, EleventhWrongPinFromNewAddressesGets429) {
    set_pin("1234");
    const auto login_from = [&](int host, const std::string& pin) {
        return parse(exchange(server_.port(),
                              post("/api/operator/login", R"({"pin": ")" + pin + "\"}"),
                              "127.0.0." + std::to_string(host)));
    };
    for (int host = 2; host < 12; ++host) {
        EXPECT_EQ(login_from(host, "0000").status, 403u) << host;
        now_ns_ += std::chrono::nanoseconds(1s).count();
    }
    for (const auto& [host, pin] : std::vector<std::pair<int, std::string>>{
             {12, "0000"}, {13, "1234"}, {2, "1234"}, {1, "1234"}}) {
        const Reply refused = login_from(host, pin);
        EXPECT_EQ(refused.status, 429u) << host;
        EXPECT_NE(refused.head.find("\r\nRetry-After: 50"), std::string::npos) << refused.head;
    }
    now_ns_ += std::chrono::nanoseconds(50s).count();  // the first failure leaves the window
    EXPECT_EQ(login_from(14, "1234").status, 200u);
}

// The queue rows as the operator sees them: "track id/user" or "track id/user (held)".
std::vector<std::string> rows(const KaraokeQueue& queue) {
    std::vector<std::string> out;
    for (const auto& entry : queue.get_all()) {
        out.push_back(std::string(entry.track->id()).substr(0, 1) + "/" + entry.user +
                      (entry.held ? " (held)" : ""));
    }
    return out;
}

// The page's own calls in each state of access; only a session lets them act.
TEST_F(OperatorApi, QueueCallsActOnlyWithASession) {
    add(ID1, "Ann");
    add(ID2, "Bob");
    const std::vector<std::pair<std::string, std::string>> calls = {
        {"/api/operator/state", "{}"},
        {"/api/operator/add", R"({"trackId": ")" + ID2 + R"(", "userName": "Cy"})"},
        {"/api/operator/move",
         R"({"index": 1, "trackId": ")" + ID2 + R"(", "userName": "Bob", "to": "top"})"},
        {"/api/operator/hold",
         R"({"index": 1, "trackId": ")" + ID1 + R"(", "userName": "Ann", "held": true})"},
        {"/api/operator/remove", R"({"index": 0, "trackId": ")" + ID2 + R"(", "userName": "Bob"})"},
    };
    const std::vector<std::string> untouched = {"1/Ann", "2/Bob"};
    const auto refused = [&](const char* state, const std::string& cookie,
                             const std::string& body) {
        for (const auto& [path, json] : calls) {
            const Reply reply =
                ask(post(path, json, cookie.empty() ? "" : "Cookie: " + cookie + "\r\n"));
            EXPECT_EQ(reply.status, 403u) << state << " " << path;
            EXPECT_EQ(reply.body, body) << state << " " << path;
        }
        EXPECT_EQ(rows(queue_), untouched) << state;
        EXPECT_EQ(queue_news_, 0) << state;
    };
    refused("no PIN", "", NO_PIN_SET);
    set_pin("1234");
    refused("no session", "", PIN_REQUIRED);
    refused("after a wrong PIN", login("9999"), PIN_REQUIRED);

    const std::string cookie = "Cookie: " + login("1234") + "\r\n";
    EXPECT_EQ(ask(post(calls[0].first, calls[0].second, cookie)).status, 200u);
    EXPECT_EQ(queue_news_, 0);  // the state changes nothing
    for (std::size_t i = 1; i < calls.size(); ++i) {
        const Reply reply = ask(post(calls[i].first, calls[i].second, cookie));
        EXPECT_EQ(reply.status, 200u) << calls[i].first;
        EXPECT_EQ(reply.body, OK) << calls[i].first;
    }
    // Cy added at the end, Bob moved to the top, Ann held, Bob removed.
    EXPECT_EQ(rows(queue_), (std::vector<std::string>{"1/Ann (held)", "2/Cy"}));
    EXPECT_EQ(queue_news_, 4);
}

// A page that is out of date acts on nothing: each edit names the entry it saw.
TEST_F(OperatorApi, EditsOfAnEntryThatMovedOnAre409) {
    add(ID1, "Ann");
    add(ID2, "Bob");
    add(ID1, "Cy");
    set_pin("1234");
    const std::string cookie = "Cookie: " + login("1234") + "\r\n";
    const auto edit = [&](const std::string& name, int index, const std::string& id,
                          const std::string& user, const std::string& more = {}) {
        return ask(post("/api/operator/" + name,
                        R"({"index": )" + std::to_string(index) + R"(, "trackId": ")" + id +
                            R"(", "userName": ")" + user + "\"" + more + "}",
                        cookie));
    };
    struct Case {
        const char* what;
        std::function<Reply()> call;
        unsigned status;
        std::vector<std::string> after;
    };
    const std::string CHANGED = R"({"error": "the queue has changed"})";
    const std::vector<Case> cases = {
        {"wrong singer",
         [&] { return edit("move", 1, ID2, "Ann", R"(, "to": "top")"); },
         409,
         {"1/Ann", "2/Bob", "1/Cy"}},
        {"wrong track",
         [&] { return edit("remove", 2, ID2, "Cy"); },
         409,
         {"1/Ann", "2/Bob", "1/Cy"}},
        {"unknown track",
         [&] { return edit("hold", 0, std::string(32, '9'), "Ann", R"(, "held": true)"); },
         409,
         {"1/Ann", "2/Bob", "1/Cy"}},
        {"out of range",
         [&] { return edit("remove", 3, ID1, "Cy"); },
         409,
         {"1/Ann", "2/Bob", "1/Cy"}},
        {"first up",
         [&] { return edit("move", 0, ID1, "Ann", R"(, "to": "up")"); },
         409,
         {"1/Ann", "2/Bob", "1/Cy"}},
        {"last down",
         [&] { return edit("move", 2, ID1, "Cy", R"(, "to": "down")"); },
         409,
         {"1/Ann", "2/Bob", "1/Cy"}},
        {"Cy up",
         [&] { return edit("move", 2, ID1, "Cy", R"(, "to": "up")"); },
         200,
         {"1/Ann", "1/Cy", "2/Bob"}},
        {"Ann down",
         [&] { return edit("move", 0, ID1, "Ann", R"(, "to": "down")"); },
         200,
         {"1/Cy", "1/Ann", "2/Bob"}},
        {"Bob held",
         [&] { return edit("hold", 2, ID2, "Bob", R"(, "held": true)"); },
         200,
         {"1/Cy", "1/Ann", "2/Bob (held)"}},
        {"Bob held again",
         [&] { return edit("hold", 2, ID2, "Bob", R"(, "held": true)"); },
         409,
         {"1/Cy", "1/Ann", "2/Bob (held)"}},
        {"Bob to the top",
         [&] { return edit("move", 2, ID2, "Bob", R"(, "to": "top")"); },
         200,
         {"2/Bob (held)", "1/Cy", "1/Ann"}},
        {"stale Ann",
         [&] { return edit("remove", 1, ID1, "Ann"); },
         409,
         {"2/Bob (held)", "1/Cy", "1/Ann"}},
        {"Bob released",
         [&] { return edit("hold", 0, ID2, "Bob", R"(, "held": false)"); },
         200,
         {"2/Bob", "1/Cy", "1/Ann"}},
        {"Cy removed", [&] { return edit("remove", 1, ID1, "Cy"); }, 200, {"2/Bob", "1/Ann"}},
        {"bad direction",
         [&] { return edit("move", 0, ID2, "Bob", R"(, "to": "sideways")"); },
         400,
         {"2/Bob", "1/Ann"}},
        {"held not a bool",
         [&] { return edit("hold", 0, ID2, "Bob", R"(, "held": 1)"); },
         400,
         {"2/Bob", "1/Ann"}},
    };
    int changes = 0;
    for (const Case& c : cases) {
        const Reply reply = c.call();
        EXPECT_EQ(reply.status, c.status) << c.what;
        if (c.status == 409) {
            EXPECT_EQ(reply.body, CHANGED) << c.what;
        }
        changes += c.status == 200;
        EXPECT_EQ(rows(queue_), c.after) << c.what;
    }
    EXPECT_EQ(queue_news_, changes);
}

// What the page draws: the song on stage with its pause and key, and every entry held or
// not; the singers' replies keep their bytes and never tell what is held.
// The tempo is one call with its direction; the program's answer is the reply, as for the
// key calls. Without a session, or with a body that names no direction, nothing runs.
TEST_F(OperatorApi, TempoCallStepsUpOrDownAsItsBodySays) {
    set_pin("1234");
    const std::string cookie = "Cookie: " + login("1234") + "\r\n";
    const struct {
        const char* body;
        std::string cookie;
        unsigned status;
        int steps;  // tempo_steps_ after the call
    } cases[] = {
        {R"({"to": "up"})", cookie, 200, 1},   {R"({"to": "up"})", cookie, 200, 2},
        {R"({"to": "down"})", cookie, 200, 1}, {R"({"to": "sideways"})", cookie, 400, 1},
        {R"({"to": 1})", cookie, 400, 1},      {"{}", cookie, 400, 1},
        {R"({"to": "up"})", "", 403, 1},
    };
    for (const auto& c : cases) {
        const Reply reply = ask(post("/api/operator/tempo", c.body, c.cookie));
        EXPECT_EQ(reply.status, c.status)
            << c.body << (c.cookie.empty() ? " without a session" : "");
        EXPECT_EQ(tempo_steps_, c.steps) << c.body;
    }
    EXPECT_EQ(ask(post("/api/operator/tempo", "{}")).body, PIN_REQUIRED);
    // The program's refusal, word for word.
    told_ = OperatorOutcome::nothing_playing;
    const Reply refused = ask(post("/api/operator/tempo", R"({"to": "down"})", cookie));
    EXPECT_EQ(refused.status, 409u);
    EXPECT_EQ(refused.body, R"({"error": "nothing is playing"})");
    // The actions behind the call are not calls of their own.
    for (const char* name : {"tempo-up", "tempo-down"}) {
        EXPECT_EQ(ask(post(std::string("/api/operator/") + name, "{}", cookie)).status, 404u);
    }
    EXPECT_EQ(tempo_steps_, 0);
}

TEST_F(OperatorApi, StateTellsTheStageAndWhatIsHeld) {
    add(ID1, "Ann");
    add(ID2, "Bob");
    ASSERT_TRUE(queue_.set_held_if_unchanged(1, queue_.get_all()[1], true));
    set_pin("1234");
    const std::string cookie = "Cookie: " + login("1234") + "\r\n";
    const auto state = [&] {
        return nlohmann::json::parse(ask(post("/api/operator/state", "{}", cookie)).body);
    };

    nlohmann::json idle = state();
    EXPECT_TRUE(idle["nowPlaying"].is_null());
    ASSERT_EQ(idle["queue"].size(), 2u);
    EXPECT_EQ(idle["queue"][0]["held"], false);
    EXPECT_EQ(idle["queue"][1]["held"], true);
    EXPECT_EQ(idle["queue"][1]["track"]["id"], ID2);
    EXPECT_EQ(idle["queue"][1]["user"], "Bob");
    EXPECT_EQ(ask("GET /api/queue HTTP/1.0\r\n\r\n").body.find("held"), std::string::npos);

    now_playing_.start(*queue_.get_next(), [this] { return heard_ms_.load(); });
    heard_ms_ = 42000;
    now_playing_.pause();
    now_playing_.set_key(-2);
    const nlohmann::json playing = state()["nowPlaying"];
    EXPECT_EQ(playing["track"]["id"], ID1);
    EXPECT_EQ(playing["user"], "Ann");
    EXPECT_EQ(playing["elapsedSeconds"], 42);
    EXPECT_EQ(playing["paused"], true);
    EXPECT_EQ(playing["key"], -2);
    EXPECT_EQ(playing["vocalsSwitchable"], false);
    EXPECT_EQ(playing["vocals"], false);
    EXPECT_EQ(ask("GET /api/show HTTP/1.0\r\n\r\n").body.find("paused"), std::string::npos);
    // The vocals come after the keys the page had before, and the tempo last; the time
    // counts at the tempo, as the show's does.
    now_playing_.set_vocals(true, true);
    EXPECT_EQ(playing["tempo"], 100);
    now_playing_.set_tempo(80);
    const std::string text = ask(post("/api/operator/state", "{}", cookie)).body;
    EXPECT_NE(text.find(R"("elapsedSeconds": 52, "paused": true, "key": -2, )"
                        R"("vocalsSwitchable": true, "vocals": true, "tempo": 80}, )"),
              std::string::npos)
        << text;
}

// A key the singer chose when queueing comes last in each entry of the operator's state
// and of the show; an entry without one keeps its bytes. The operator's add takes one too.
TEST_F(OperatorApi, EntriesTellTheKeyTheirSingerChose) {
    set_pin("1234");
    const std::string cookie = "Cookie: " + login("1234") + "\r\n";
    ASSERT_EQ(
        ask(post("/api/queue/add", R"({"trackId": ")" + ID1 + R"(", "userName": "Ann", "key": 2})"))
            .status,
        200u);
    add(ID2, "Bob");
    ASSERT_EQ(ask(post("/api/operator/add",
                       R"({"trackId": ")" + ID1 + R"(", "userName": "Cy", "key": -6})", cookie))
                  .status,
              200u);
    const std::string state = ask(post("/api/operator/state", "{}", cookie)).body;
    EXPECT_NE(state.find(R"("user": "Ann", "held": false, "key": 2}, )"), std::string::npos)
        << state;
    EXPECT_NE(state.find(R"("user": "Bob", "held": false}, )"), std::string::npos) << state;
    EXPECT_NE(state.find(R"("user": "Cy", "held": false, "key": -6}]})"), std::string::npos)
        << state;
    const nlohmann::json show = nlohmann::json::parse(ask("GET /api/show HTTP/1.0\r\n\r\n").body);
    ASSERT_EQ(show["queue"].size(), 3u);
    EXPECT_EQ(show["queue"][0]["key"], 2);
    EXPECT_FALSE(show["queue"][1].contains("key"));
    EXPECT_EQ(show["queue"][2]["key"], -6);
    EXPECT_EQ(ask(post("/api/operator/add",
                       R"({"trackId": ")" + ID1 + R"(", "userName": "Di", "key": 9})", cookie))
                  .status,
              400u);
    EXPECT_EQ(queue_.size(), 3u);
}

// A track's own key and tempo, set for a waiting entry: each bound, values out of range or
// not whole numbers, an entry that is gone or another, and no PIN or session.
TEST_F(OperatorApi, TrackKeySetsTheEntrysTrackOwnKeyAndTempo) {
    add(ID1, "Ann");
    add(ID2, "Bob");
    const auto call = [&](const std::string& cookie, long long index, const std::string& id,
                          const std::string& user, const std::string& values) {
        return ask(post("/api/operator/trackkey",
                        R"({"index": )" + std::to_string(index) + R"(, "trackId": ")" + id +
                            R"(", "userName": ")" + user + "\", " + values + "}",
                        cookie.empty() ? "" : "Cookie: " + cookie + "\r\n"));
    };
    const std::string KEY = R"({"error": "key must be a whole number from -6 to 6"})";
    const std::string TEMPO =
        R"({"error": "tempo must be a whole number from 75 to 125 in steps of 5"})";
    const std::string CHANGED = R"({"error": "the queue has changed"})";

    // Without a PIN or a session nothing is kept.
    EXPECT_EQ(call("", 0, ID1, "Ann", R"("key": 2, "tempo": 95)").body, NO_PIN_SET);
    set_pin("1234");
    EXPECT_EQ(call("", 0, ID1, "Ann", R"("key": 2, "tempo": 95)").body, PIN_REQUIRED);
    EXPECT_EQ(track_keys_.get(ID1), (TrackKey{0, 100}));

    const std::string cookie = login("1234");
    struct Case {
        long long index;
        std::string id, user, values;
        unsigned status;
        std::string body;   // empty: not compared
        TrackKey one, two;  // each track's own values after the call
    } cases[] = {
        {0, ID1, "Ann", R"("key": 2, "tempo": 95)", 200, OK, {2, 95}, {}},
        {1, ID2, "Bob", R"("key": -6, "tempo": 75)", 200, OK, {2, 95}, {-6, 75}},
        {1, ID2, "Bob", R"("key": 6, "tempo": 125)", 200, OK, {2, 95}, {6, 125}},
        {0, ID1, "Ann", R"("key": 0, "tempo": 100)", 200, OK, {}, {6, 125}},  // back to none
        {0, ID1, "Ann", R"("key": 7, "tempo": 100)", 400, KEY, {}, {6, 125}},
        {0, ID1, "Ann", R"("key": -7, "tempo": 100)", 400, KEY, {}, {6, 125}},
        {0, ID1, "Ann", R"("key": 1.0, "tempo": 100)", 400, KEY, {}, {6, 125}},
        {0, ID1, "Ann", R"("key": "2", "tempo": 100)", 400, KEY, {}, {6, 125}},
        {0, ID1, "Ann", R"("key": null, "tempo": 100)", 400, KEY, {}, {6, 125}},
        {0, ID1, "Ann", R"("key": 99999999999999999999, "tempo": 100)", 400, KEY, {}, {6, 125}},
        {0, ID1, "Ann", R"("tempo": 100)", 400, KEY, {}, {6, 125}},
        {0, ID1, "Ann", R"("key": 1, "tempo": 70)", 400, TEMPO, {}, {6, 125}},
        {0, ID1, "Ann", R"("key": 1, "tempo": 130)", 400, TEMPO, {}, {6, 125}},
        {0, ID1, "Ann", R"("key": 1, "tempo": 93)", 400, TEMPO, {}, {6, 125}},
        {0, ID1, "Ann", R"("key": 1, "tempo": 95.0)", 400, TEMPO, {}, {6, 125}},
        {0, ID1, "Ann", R"("key": 1, "tempo": true)", 400, TEMPO, {}, {6, 125}},
        {0, ID1, "Ann", R"("key": 1)", 400, TEMPO, {}, {6, 125}},
        {2, ID1, "Ann", R"("key": 1, "tempo": 90)", 404, "", {}, {6, 125}},  // no entry there
        {-1, ID1, "Ann", R"("key": 1, "tempo": 90)", 404, "", {}, {6, 125}},
        {0, std::string(32, '9'), "Ann", R"("key": 1, "tempo": 90)", 404, "", {}, {6, 125}},
        {1, ID1, "Ann", R"("key": 1, "tempo": 90)", 409, CHANGED, {}, {6, 125}},  // Bob's there
        {0, ID1, "Bob", R"("key": 1, "tempo": 90)", 409, CHANGED, {}, {6, 125}},
    };
    for (const Case& c : cases) {
        const Reply reply = call(cookie, c.index, c.id, c.user, c.values);
        const std::string what = std::to_string(c.index) + " " + c.user + " " + c.values;
        EXPECT_EQ(reply.status, c.status) << what;
        if (!c.body.empty()) {
            EXPECT_EQ(reply.body, c.body) << what;
        }
        EXPECT_EQ(track_keys_.get(ID1), c.one) << what;
        EXPECT_EQ(track_keys_.get(ID2), c.two) << what;
    }
    EXPECT_EQ(rows(queue_), (std::vector<std::string>{"1/Ann", "2/Bob"}));
    EXPECT_EQ(queue_news_, 0) << "the queue itself did not change";

    // The state tells a track's own values, on its entries only; the others keep their bytes.
    const std::string state =
        ask(post("/api/operator/state", "{}", "Cookie: " + cookie + "\r\n")).body;
    EXPECT_NE(state.find(R"("user": "Ann", "held": false}, )"), std::string::npos) << state;
    EXPECT_NE(state.find(R"("user": "Bob", "held": false, "trackKey": 6, "trackTempo": 125}]})"),
              std::string::npos)
        << state;
    // Kept in the file for the next run.
    TrackKeys again(track_keys_.file());
    again.load();
    EXPECT_EQ(again.get(ID2), (TrackKey{6, 125}));
}

TEST_F(OperatorApi, TheOperatorPageIsServedWithoutASession) {
    set_pin("1234");
    const Reply page = ask("GET /operator HTTP/1.0\r\n\r\n");
    EXPECT_EQ(page.status, 200u);
    EXPECT_NE(page.head.find("\r\nContent-type: text/html\r\n"), std::string::npos) << page.head;
    EXPECT_NE(page.body.find("Operator PIN"), std::string::npos);
    EXPECT_NE(page.body.find("/api/operator/"), std::string::npos);
}

}  // namespace

// The operator's add goes through the same fair limits as the singers' (one add path): a
// refusal tells why and changes nothing, so the main window hears no news of it.
TEST_F(OperatorApi, AddObeysTheFairLimits) {
    set_pin("2468");
    const std::string cookie = "Cookie: " + login("2468") + "\r\n";
    const auto operator_add = [&](const std::string& id, const std::string& user) {
        return ask(post("/api/operator/add",
                        R"({"trackId": ")" + id + R"(", "userName": ")" + user + "\"}", cookie));
    };
    queue_.set_limits({.max_per_singer = 1, .refuse_duplicates = true});
    ASSERT_EQ(operator_add(ID1, "Ann").status, 200u);
    EXPECT_EQ(queue_news_, 1);

    const Reply limited = operator_add(ID2, "ann ");
    EXPECT_EQ(limited.status, 429u);
    EXPECT_EQ(limited.body, R"({"error": "limit"})");
    EXPECT_NE(limited.head.find("\r\nX-Songs-Waiting: 1"), std::string::npos) << limited.head;
    const Reply duplicate = operator_add(ID1, "Bob");
    EXPECT_EQ(duplicate.status, 409u);
    EXPECT_EQ(duplicate.body, R"({"error": "duplicate"})");
    EXPECT_EQ(queue_.size(), 1u);
    EXPECT_EQ(queue_news_, 1) << "a refusal is no change";
}
