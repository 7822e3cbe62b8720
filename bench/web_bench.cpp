// SPDX-License-Identifier: GPL-3.0-or-later
// The server's own time for the queue replies: GET /api/queue beside GET /api/show, with
// 200 songs queued by 40 singers over a 100,000-track library and a song on stage. Each
// iteration is what the server does for one request between reading it and sending it:
// route, take the data, write the JSON and the reply's bytes. The socket is left out.
//
//   bench_web [--benchmark_filter=Show]
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "library/karaoke_library.h"
#include "library/track_durations.h"
#include "library/track_json.h"
#include "night/karaoke_queue.h"
#include "night/now_playing.h"
#include "web/http_message.h"
#include "web/karaoke_http_handler.h"

namespace fs = std::filesystem;

namespace {

constexpr int TRACKS = 100000;
constexpr int QUEUED = 200;
constexpr int SINGERS = 40;

fs::path make_temp_dir() {
    std::string pattern = (fs::temp_directory_path() / "lyrentis-web-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

struct Show {
    Show() {
        nlohmann::ordered_json records = nlohmann::ordered_json::array();
        for (int i = 0; i < TRACKS; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "Artist %05d - Title %05d.zip", i / 7, i);
            char id[33];
            std::snprintf(id, sizeof id, "%032x", i);
            const std::string folder = "/folder " + std::to_string(i / 100);
            records.push_back(track_to_json(
                Track(id, name, folder, "/music" + folder + "/" + name, "mp3+g", 4000000 + i)));
        }
        std::ofstream(dir / "karaoke_library.json") << records.dump(2);
        library.load();
        if (library.size() != TRACKS) throw std::runtime_error("the library did not load");

        queue.set_order(QueueOrder::rotation);
        const auto all = library.tracks();
        for (int i = 0; i < QUEUED + 1; ++i) {
            const TrackPtr& track = all[static_cast<std::size_t>(i) * 479 % all.size()];
            queue.add(track, "Singer " + std::to_string(i % SINGERS));
            durations.request(track);
        }
        if (!durations.wait_idle(std::chrono::seconds(60)))
            throw std::runtime_error("no durations");
        now_playing.start(*queue.get_next());  // 200 left waiting
    }
    ~Show() { fs::remove_all(dir); }

    const fs::path dir = make_temp_dir();
    KaraokeLibrary library{dir};  // loaded once the file is written
    KaraokeQueue queue;
    // Lengths as a CD+G stream of about 3.5 minutes would give, without files to read.
    TrackDurations durations{[](const Track& track) -> std::optional<std::chrono::milliseconds> {
        return std::chrono::milliseconds(200000 + track.size() % 30000);
    }};
    NowPlaying now_playing;
    KaraokeHTTPHandler handler{library, queue, {&durations, &now_playing}};
};

Show& show() {
    static Show instance;
    return instance;
}

void serve(benchmark::State& state, const char* target) {
    Show& s = show();
    HttpRequest request;
    request.method = "GET";
    request.target = target;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const HttpReply reply = s.handler.handle(request);
        const std::string wire = serialize_reply(reply, std::chrono::system_clock::now());
        bytes = wire.size();
        benchmark::DoNotOptimize(wire.data());
    }
    state.counters["reply_bytes"] = static_cast<double>(bytes);
    state.counters["entries"] = static_cast<double>(s.queue.size());
}

void BM_GetQueue(benchmark::State& state) {
    serve(state, "/api/queue");
}
void BM_GetShow(benchmark::State& state) {
    serve(state, "/api/show");
}

}  // namespace

BENCHMARK(BM_GetQueue)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetShow)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
