// SPDX-License-Identifier: GPL-3.0-or-later
// GET /api/tracks over 100,000 tracks (some 23 MB) against nginx serving the same bytes as
// a static file, both on loopback, in the same run and taken in turns, so that both meet
// the same load of the machine. nginx (Debian's package) is started by the benchmark with
// its own configuration in a temporary folder, on a free loopback port, not as a daemon,
// and stopped after.
//   Curl     curl fetches each reply; times are curl's own (time_total), without its start
//   Socket   one request on a plain socket, read to the end in 1 MB reads
// Counters: ours_ms and nginx_ms are medians, ours_GBps and nginx_GBps the reply bytes over
// them, and speed_vs_nginx = nginx_ms / ours_ms. Target: speed_vs_nginx at least 0.9.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "big_library.h"
#include "library/karaoke_library.h"
#include "night/karaoke_queue.h"
#include "web/http_server.h"
#include "web/karaoke_http_handler.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr const char* NGINX = "/usr/sbin/nginx";

// One request on its own connection; the whole reply into `reply` (emptied first), which is
// left empty when none came. The caller keeps `reply` from one request to the next, so
// that neither server's time holds the first touches of a fresh 28 MB buffer (glibc keeps
// freed blocks of that size after the first one, which favoured whichever server was
// read second).
void fetch(std::uint16_t port, const std::string& target, std::string& reply) {
    reply.clear();
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        const std::string request = "GET " + target + " HTTP/1.0\r\n\r\n";
        if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) ==
            static_cast<ssize_t>(request.size())) {
            std::vector<char> buffer(1 << 20);
            for (ssize_t n; (n = ::recv(fd, buffer.data(), buffer.size(), 0)) > 0;) {
                reply.append(buffer.data(), static_cast<std::size_t>(n));
            }
        }
    }
    ::close(fd);
}

std::string body_of(const std::string& reply) {
    const auto end = reply.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : reply.substr(end + 4);
}

std::uint16_t free_port() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

struct Fixture {
    Fixture() {
        std::string pattern = (fs::temp_directory_path() / "lyrentis-static-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        ::chmod(dir.c_str(), 0755);  // nginx's worker may run as another user
        big_library::write_library_file(dir / KaraokeLibrary::DEFAULT_FILE);
        library = std::make_unique<KaraokeLibrary>(dir);
        handler = std::make_unique<KaraokeHTTPHandler>(*library, queue);
        server = std::make_unique<HttpServer>(*handler);
        server->start("127.0.0.1", 0);

        // The static file: our reply's body, byte for byte.
        std::string reply;
        fetch(server->port(), "/api/tracks", reply);
        body = body_of(reply);
        fs::create_directories(dir / "www");
        std::ofstream(dir / "www" / "tracks.json", std::ios::binary) << body;
        start_nginx();
    }
    ~Fixture() {
        if (nginx_pid > 0) {
            ::kill(nginx_pid, SIGTERM);
            ::waitpid(nginx_pid, nullptr, 0);
        }
        server->stop();
        fs::remove_all(dir);
    }

    void start_nginx() {
        if (::access(NGINX, X_OK) != 0) return;
        nginx_port = free_port();
        const std::string d = dir.string();
        std::ofstream(dir / "nginx.conf")
            << "daemon off;\nworker_processes 1;\npid " << d << "/nginx.pid;\n"
            << "error_log " << d << "/error.log;\n"
            << "events { worker_connections 64; }\n"
            << "http {\n  access_log off;\n  sendfile on;\n  tcp_nopush on;\n"
            << "  default_type application/json;\n"
            << "  client_body_temp_path " << d << "/tmp-body;\n"
            << "  proxy_temp_path " << d << "/tmp-proxy;\n"
            << "  fastcgi_temp_path " << d << "/tmp-fastcgi;\n"
            << "  uwsgi_temp_path " << d << "/tmp-uwsgi;\n"
            << "  scgi_temp_path " << d << "/tmp-scgi;\n"
            << "  server { listen 127.0.0.1:" << nginx_port << "; root " << d << "/www; }\n}\n";
        nginx_pid = ::fork();
        if (nginx_pid == 0) {
            ::execl(NGINX, NGINX, "-p", d.c_str(), "-c", (d + "/nginx.conf").c_str(), "-e",
                    (d + "/error.log").c_str(), nullptr);
            ::_exit(127);
        }
        // Up once it answers with the file, within 5 s.
        std::string reply;
        for (auto until = Clock::now() + std::chrono::seconds(5); Clock::now() < until;) {
            fetch(nginx_port, "/tracks.json", reply);
            if (body_of(reply) == body) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        nginx_port = 0;
    }

    fs::path dir;
    std::unique_ptr<KaraokeLibrary> library;
    KaraokeQueue queue;
    std::unique_ptr<KaraokeHTTPHandler> handler;
    std::unique_ptr<HttpServer> server;
    std::string body;
    pid_t nginx_pid = -1;
    std::uint16_t nginx_port = 0;
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

// curl's own time for the whole transfer, in seconds, and the bytes it read; -1 on failure.
double curl_seconds(std::uint16_t port, const std::string& target, double& bytes) {
    const std::string command =
        "curl -s -o /dev/null -w '%{time_total} %{size_download}' "
        "http://127.0.0.1:" +
        std::to_string(port) + target;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return -1;
    double seconds = -1;
    if (std::fscanf(pipe, "%lf %lf", &seconds, &bytes) != 2) seconds = -1;
    ::pclose(pipe);
    return seconds;
}

double socket_seconds(std::uint16_t port, const std::string& target, double& bytes) {
    static std::string reply;  // kept: see fetch
    const auto start = Clock::now();
    fetch(port, target, reply);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    bytes = static_cast<double>(body_of(reply).size());
    return reply.empty() ? -1 : seconds;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

template <double (*Fetch)(std::uint16_t, const std::string&, double&)>
void BM_TracksAgainstNginx(benchmark::State& state) {
    Fixture& f = fixture();
    if (f.nginx_port == 0) {
        state.SkipWithError("nginx could not be started (apt-get install nginx)");
        return;
    }
    std::vector<double> ours, theirs;
    for (auto _ : state) {
        double our_bytes = 0, their_bytes = 0;
        const double our_time = Fetch(f.server->port(), "/api/tracks", our_bytes);
        const double their_time = Fetch(f.nginx_port, "/tracks.json", their_bytes);
        if (our_time < 0 || their_time < 0 || our_bytes != their_bytes ||
            our_bytes != static_cast<double>(f.body.size())) {
            state.SkipWithError("a reply failed or differs in length");
            return;
        }
        ours.push_back(our_time);
        theirs.push_back(their_time);
        state.SetIterationTime(our_time);
    }
    const double ours_s = median(ours), theirs_s = median(theirs);
    const double gigabytes = static_cast<double>(f.body.size()) / 1e9;
    state.counters["reply_MB"] = static_cast<double>(f.body.size()) / 1e6;
    state.counters["ours_ms"] = ours_s * 1e3;
    state.counters["nginx_ms"] = theirs_s * 1e3;
    state.counters["ours_GBps"] = gigabytes / ours_s;
    state.counters["nginx_GBps"] = gigabytes / theirs_s;
    state.counters["speed_vs_nginx"] = theirs_s / ours_s;
}
BENCHMARK_TEMPLATE(BM_TracksAgainstNginx, curl_seconds)
    ->Name("Curl")
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_TracksAgainstNginx, socket_seconds)
    ->Name("Socket")
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
