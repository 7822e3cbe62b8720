// SPDX-License-Identifier: GPL-3.0-or-later
// How long a plain GET /api/queue waits while other clients hold connections open on
// 127.0.0.1: silent ones (a phone out of Wi-Fi range, a browser's speculative connection)
// and trickling ones (a byte of their head every 100 ms). Each iteration is one request on
// a new connection; the counters give the largest and the median wait, in milliseconds.
// Every run ends well within the request timeout, so the open clients stay open.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "../tests/web/web_test_support.h"
#include "library/karaoke_library.h"
#include "night/karaoke_queue.h"
#include "web/http_server.h"
#include "web/karaoke_http_handler.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// The real server over a small library with 20 queue entries, for the whole run.
struct Served {
    Served() {
        std::vector<Track> tracks;
        for (int i = 0; i < 1000; ++i) {
            char id[33];
            std::snprintf(id, sizeof id, "%032x", i);
            tracks.push_back(
                web_test::make_track(id, "Artist - Title " + std::to_string(i) + ".zip", "/.", i));
        }
        web_test::write_library(dir.path(), tracks);
        library.load();
        const auto all = library.tracks();
        for (std::size_t i = 0; i < 20; ++i)
            queue.add(all[i * 37 % all.size()], "Singer " + std::to_string(i));
        server.start("127.0.0.1", 0);
    }

    TempDir dir;
    KaraokeLibrary library{dir.path()};
    KaraokeQueue queue;
    KaraokeHTTPHandler handler{library, queue};
    HttpServer server{handler};
};

Served& served() {
    static Served instance;
    return instance;
}

void BM_QueueBesideOpenClients(benchmark::State& state) {
    const auto port = served().server.port();
    std::vector<std::unique_ptr<web_test::Client>> silent, trickling;
    for (int i = 0; i < state.range(0); ++i)
        silent.push_back(std::make_unique<web_test::Client>(port));
    for (int i = 0; i < state.range(1); ++i) {
        trickling.push_back(std::make_unique<web_test::Client>(port));
        trickling.back()->send("GET /api/queue HTTP/1.0\r\nX-Slow: ");
    }
    std::atomic<bool> stop{false};
    std::thread trickle([&] {
        while (!stop) {
            for (auto& client : trickling) client->send("x");
            std::this_thread::sleep_for(100ms);
        }
    });
    std::this_thread::sleep_for(50ms);  // the server has taken them all in

    std::vector<double> waits;
    for (auto _ : state) {
        const auto asked = Clock::now();
        std::string reply;
        try {
            reply = web_test::exchange(port, "GET /api/queue HTTP/1.0\r\n\r\n");
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());  // no reply within the client's 10 s
            break;
        }
        waits.push_back(std::chrono::duration<double, std::milli>(Clock::now() - asked).count());
        if (reply.compare(0, 15, "HTTP/1.0 200 OK") != 0) {
            state.SkipWithError("no reply");
            break;
        }
    }
    stop = true;
    trickle.join();

    std::sort(waits.begin(), waits.end());
    state.counters["max_ms"] = waits.empty() ? 0 : waits.back();
    state.counters["median_ms"] = waits.empty() ? 0 : waits[waits.size() / 2];
}
// {silent, trickling}; 200 requests stay far below the 5 s request timeout.
BENCHMARK(BM_QueueBesideOpenClients)
    ->ArgNames({"silent", "trickling"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({3, 0})
    ->Args({10, 10})
    ->Args({200, 50})
    ->Iterations(200)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
