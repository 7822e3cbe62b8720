// SPDX-License-Identifier: GPL-3.0-or-later
// The web server under many clients at once, on 127.0.0.1: silent, trickling and
// non-reading clients hold up no one else, the number of open connections is bounded,
// handlers run one at a time in the order their requests became complete, and stop ends
// every connection.
#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <iostream>
#include <memory>
#include <mutex>
#include <thread>

#include "library/karaoke_library.h"
#include "night/karaoke_queue.h"
#include "web/http_handler.h"
#include "web/http_server.h"
#include "web/karaoke_http_handler.h"
#include "web_test_support.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using web_test::Client;

/// Answers "/big" with `big_bytes` bytes and anything else with its own target; records
/// the targets in the order handled and whether two calls ever overlapped.
class RecordingHandler : public HttpHandler {
  public:
    HttpReply handle(const HttpRequest& request) const override {
        if (in_flight_.fetch_add(1) != 0) overlapped_ = true;
        {
            std::lock_guard guard(lock_);
            targets_.push_back(request.target);
            threads_.push_back(std::this_thread::get_id());
        }
        std::this_thread::sleep_for(1ms);  // long enough for an overlap to show
        HttpReply reply{200, "text/plain",
                        request.target == "/big" ? std::string(big_bytes, 'b') : request.target};
        in_flight_.fetch_sub(1);
        return reply;
    }

    std::vector<std::string> targets() const {
        std::lock_guard guard(lock_);
        return targets_;
    }
    bool one_thread() const {
        std::lock_guard guard(lock_);
        return std::all_of(threads_.begin(), threads_.end(),
                           [&](std::thread::id id) { return id == threads_.front(); });
    }
    bool overlapped() const { return overlapped_; }

    std::size_t big_bytes = 8 * 1024 * 1024;

  private:
    mutable std::mutex lock_;
    mutable std::vector<std::string> targets_;      // guarded by lock_
    mutable std::vector<std::thread::id> threads_;  // guarded by lock_
    mutable std::atomic<int> in_flight_{0};
    mutable std::atomic<bool> overlapped_{false};
};

std::string body_of(const std::string& reply) {
    const auto end_of_head = reply.find("\r\n\r\n");
    return end_of_head == std::string::npos ? std::string() : reply.substr(end_of_head + 4);
}

/// Open descriptors of this process.
std::size_t open_descriptors() {
    std::size_t count = 0;
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        while (::readdir(dir)) ++count;
        ::closedir(dir);
    }
    return count;
}

/// Waits, at most `limit`, until `done` holds; whether it did.
template <typename Done>
bool eventually(Done done, std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// The real handler over a small library, as phones meet it, with the limits the program
// runs with: a silent client would hold the server for 5 s if it waited for one.
TEST(WebServer, SilentAndTricklingClientsHoldUpNoOne) {
    TempDir dir;
    web_test::write_library(dir.path(),
                            {web_test::make_track(std::string(32, '1'), "Love Song.zip", "/.", 1),
                             web_test::make_track(std::string(32, '2'), "Other.cdg", "/.", 2)});
    KaraokeLibrary library(dir.path());
    KaraokeQueue queue;
    KaraokeHTTPHandler handler(library, queue);
    HttpServer server(handler);
    server.start("127.0.0.1", 0);
    const auto port = server.port();
    const std::string expected =
        body_of(web_test::exchange(port, "GET /api/search?q=love HTTP/1.0\r\n\r\n"));
    ASSERT_NE(expected, "[]");

    std::vector<std::unique_ptr<Client>> silent, trickling;
    for (int i = 0; i < 10; ++i) {
        silent.push_back(std::make_unique<Client>(port));
        trickling.push_back(std::make_unique<Client>(port));
        ASSERT_TRUE(silent.back()->connected() && trickling.back()->connected());
        trickling.back()->send("GET /api/queue HTTP/1.0\r\nX-Slow: ");
    }
    std::atomic<bool> stop{false};
    std::thread trickle([&] {
        while (!stop) {
            for (auto& client : trickling) client->send("x");
            std::this_thread::sleep_for(100ms);
        }
    });

    Clock::duration largest{};
    int succeeded = 0;
    for (int i = 0; i < 100; ++i) {
        const auto asked = Clock::now();
        std::string reply;
        try {
            reply = web_test::exchange(port, "GET /api/search?q=love HTTP/1.0\r\n\r\n");
        } catch (const std::exception& error) {
            ADD_FAILURE() << "request " << i << ": " << error.what();
        }
        largest = std::max(largest, Clock::now() - asked);
        if (body_of(reply) == expected) ++succeeded;
    }
    stop = true;
    trickle.join();

    const auto largest_ms = std::chrono::duration<double, std::milli>(largest).count();
    std::cout << "largest wait of 100 requests beside 10 silent and 10 trickling clients: "
              << largest_ms << " ms" << std::endl;
    RecordProperty(
        "largest_wait_us",
        static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(largest).count()));
    EXPECT_EQ(succeeded, 100);
    // Waiting for any one of them would take the whole request timeout.
    EXPECT_LT(largest, http_limits::REQUEST_TIMEOUT);
}

TEST(WebServer, ManyConnectionsAtOnceAreServedOrClosed) {
    RecordingHandler handler;
    HttpServer server(handler, {2000ms, 2000ms, 200ms, 2000ms});
    server.start("127.0.0.1", 0);
    const auto port = server.port();
    const std::size_t descriptors = open_descriptors();

    constexpr int CLIENTS = 500;
    std::size_t served = 0, closed = 0;
    {
        std::vector<std::unique_ptr<Client>> clients;
        for (int i = 0; i < CLIENTS; ++i) clients.push_back(std::make_unique<Client>(port, 5000ms));
        // Time for the server to take them in, so that it meets more of them than it keeps.
        std::this_thread::sleep_for(300ms);
        for (int i = 0; i < CLIENTS; ++i)
            clients[i]->send("GET /c" + std::to_string(i) + " HTTP/1.0\r\n\r\n");
        for (int i = 0; i < CLIENTS; ++i) {
            std::string reply;
            try {
                reply = clients[i]->read_all();
            } catch (const std::exception& error) {
                ADD_FAILURE() << "client " << i << ": " << error.what();
            }
            if (reply.empty()) {
                ++closed;
            } else if (body_of(reply) == "/c" + std::to_string(i)) {
                ++served;
            } else {
                ADD_FAILURE() << "client " << i << " got: " << reply.substr(0, 200);
            }
        }
    }
    std::cout << CLIENTS << " connections at once: " << served << " served, " << closed
              << " closed unanswered" << std::endl;
    EXPECT_EQ(served + closed, static_cast<std::size_t>(CLIENTS));
    EXPECT_GE(served, http_limits::MAX_CONNECTIONS);

    // The server still serves, and holds no descriptor of the clients that have gone.
    EXPECT_EQ(body_of(web_test::exchange(port, "GET /after HTTP/1.0\r\n\r\n")), "/after");
    EXPECT_TRUE(eventually([&] { return open_descriptors() <= descriptors; }, 5000ms))
        << open_descriptors() << " descriptors open, " << descriptors << " before";
    EXPECT_TRUE(server.running());
}

TEST(WebServer, FullServerClosesTheLongestSilentIncompleteConnection) {
    RecordingHandler handler;
    // Timeouts far beyond the test's waits: whatever closes a connection here is the bound
    // on connections.
    HttpServer server(handler, {20000ms, 20000ms, 200ms, 20000ms}, 3);
    server.start("127.0.0.1", 0);
    const auto port = server.port();
    const auto step = [] { std::this_thread::sleep_for(100ms); };

    Client first(port, 3000ms);  // silent from the start
    step();
    Client second(port, 3000ms);
    second.send("GET /sec");
    step();
    Client third(port, 3000ms);  // silent
    step();
    second.send("ond");  // heard from again: now the most recent
    step();
    Client fourth(port, 3000ms);
    EXPECT_EQ(first.read_all(), "");  // closed to make room, long before any timeout
    step();
    Client fifth(port, 3000ms);
    EXPECT_EQ(third.read_all(), "");
    EXPECT_FALSE(second.closed_by_peer());

    second.send(" HTTP/1.0\r\n\r\n");
    EXPECT_EQ(body_of(second.read_all()), "/second");
    fourth.send("GET /fourth HTTP/1.0\r\n\r\n");
    EXPECT_EQ(body_of(fourth.read_all()), "/fourth");
    fifth.send("GET /fifth HTTP/1.0\r\n\r\n");
    EXPECT_EQ(body_of(fifth.read_all()), "/fifth");
}

// A connection being answered is never closed to make room: a newcomer waits until one
// has closed.
TEST(WebServer, FullOfRepliesNewConnectionsWait) {
    RecordingHandler handler;
    HttpServer server(handler, {5000ms, 300ms, 200ms, 5000ms}, 1);
    server.start("127.0.0.1", 0);
    Client stalled(server.port(), 5000ms, 4096);  // takes no part of its large reply
    stalled.send("GET /big HTTP/1.0\r\n\r\n");
    std::this_thread::sleep_for(100ms);

    Client waiting(server.port(), 5000ms);
    ASSERT_TRUE(waiting.connected());  // in the listen backlog
    waiting.send("GET /waited HTTP/1.0\r\n\r\n");
    EXPECT_EQ(body_of(waiting.read_all()), "/waited");
    EXPECT_EQ(handler.targets(), (std::vector<std::string>{"/big", "/waited"}));
}

TEST(WebServer, HandlersRunOneAtATimeInTheOrderRequestsBecameComplete) {
    RecordingHandler handler;
    HttpServer server(handler);
    server.start("127.0.0.1", 0);
    const auto port = server.port();

    Client early(port);
    early.send("GET /early");  // connected first, complete last
    Client late(port);
    late.send("GET /late HTTP/1.0\r\n\r\n");
    EXPECT_EQ(body_of(late.read_all()), "/late");
    early.send(" HTTP/1.0\r\n\r\n");
    EXPECT_EQ(body_of(early.read_all()), "/early");

    // Many at once: each is handled whole before the next, all on the server's thread.
    std::vector<std::thread> clients;
    std::atomic<int> answered{0};
    for (int i = 0; i < 16; ++i) {
        clients.emplace_back([&, i] {
            const std::string target = "/many" + std::to_string(i);
            try {
                if (body_of(web_test::exchange(port, "GET " + target + " HTTP/1.0\r\n\r\n")) ==
                    target) {
                    ++answered;
                }
            } catch (const std::exception&) {
            }
        });
    }
    for (auto& client : clients) client.join();
    EXPECT_EQ(answered, 16);
    EXPECT_EQ(handler.targets().size(), 18u);
    EXPECT_FALSE(handler.overlapped());
    EXPECT_TRUE(handler.one_thread());
}

TEST(WebServer, StopEndsEveryConnection) {
    RecordingHandler handler;
    HttpServer server(handler, {20000ms, 20000ms, 20000ms, 20000ms});
    server.start("127.0.0.1", 0);
    const auto port = server.port();
    Client silent(port, 5000ms);
    Client partial(port, 5000ms);
    partial.send("GET /par");
    Client stalled(port, 5000ms, 4096);
    stalled.send("GET /big HTTP/1.0\r\n\r\n");
    ASSERT_TRUE(eventually([&] { return handler.targets().size() == 1; }, 5000ms));

    const auto asked = Clock::now();
    server.stop();
    EXPECT_LT(Clock::now() - asked, 5000ms);  // none of the 20 s limits was waited for
    EXPECT_FALSE(server.running());
    EXPECT_EQ(silent.read_all(), "");
    EXPECT_EQ(partial.read_all(), "");
    // The stalled client finds the beginning of its reply, then the end of the connection.
    EXPECT_NO_THROW(stalled.read_all());
    EXPECT_FALSE(Client(port).connected());
}

}  // namespace
