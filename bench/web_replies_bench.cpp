// SPDX-License-Identifier: GPL-3.0-or-later
// Big replies of the web API over a 100,000-track library, side by side in one run:
//   Handle_*   the handler building the reply (server CPU per request, no socket)
//   Serve_*    a whole request on loopback: the real server reads it, builds the reply and
//              writes it, the client reads it to the end; MB_per_s = reply bytes / wall time
// for GET /api/tracks (every record), a search matching 10 % of the library, and the
// singer page's two-letter search with its limit (/api/search?q=an&limit=201).
// Targets: at least 1 GB/s of reply written for the big replies; the page's two-letter
// search under 2 ms.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "big_library.h"
#include "library/karaoke_library.h"
#include "library/track_json.h"
#include "night/karaoke_queue.h"
#include "web/http_server.h"
#include "web/karaoke_http_handler.h"

namespace fs = std::filesystem;

namespace {

using big_library::TRACKS;

struct Fixture {
    Fixture() {
        std::string pattern = (fs::temp_directory_path() / "lyrentis-replies-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        // One name in ten holds "duet"; every name holds "an".
        big_library::write_library_file(dir / KaraokeLibrary::DEFAULT_FILE, TRACKS,
                                        {.duets = true});
        library = std::make_unique<KaraokeLibrary>(dir);
        handler = std::make_unique<KaraokeHTTPHandler>(*library, queue);
        server = std::make_unique<HttpServer>(*handler);
        server->start("127.0.0.1", 0);
    }
    ~Fixture() {
        server->stop();
        fs::remove_all(dir);
    }

    fs::path dir;
    std::unique_ptr<KaraokeLibrary> library;
    KaraokeQueue queue;
    std::unique_ptr<KaraokeHTTPHandler> handler;
    std::unique_ptr<HttpServer> server;
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

const char* const TARGETS[] = {"/api/tracks", "/api/search?q=duet", "/api/search?q=an&limit=201"};

void BM_Handle(benchmark::State& state) {
    fixture();  // made before the clock runs
    HttpRequest request;
    request.method = "GET";
    request.target = TARGETS[state.range(0)];
    std::size_t bytes = 0;
    for (auto _ : state) {
        const HttpReply reply = fixture().handler->handle(request);
        bytes = body_size(reply);
        benchmark::DoNotOptimize(reply.body.data());
    }
    state.SetLabel(request.target);
    state.counters["reply_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["MB_per_s"] = benchmark::Counter(
        static_cast<double>(bytes) * state.iterations() / 1e6, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Handle)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

// One request over a new loopback connection, read to the end; the bytes received.
std::size_t fetch(int port, const std::string& target) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::size_t received = 0;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        const std::string request = "GET " + target + " HTTP/1.0\r\n\r\n";
        if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) > 0) {
            static char buffer[1 << 20];
            for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;)
                received += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
    return received;
}

void BM_Serve(benchmark::State& state) {
    const std::string target = TARGETS[state.range(0)];
    const int port = fixture().server->port();
    std::size_t bytes = 0;
    for (auto _ : state) bytes = fetch(port, target);
    if (bytes == 0) state.SkipWithError("no reply");
    state.SetLabel(target);
    state.counters["reply_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["MB_per_s"] = benchmark::Counter(
        static_cast<double>(bytes) * state.iterations() / 1e6, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Serve)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
