// SPDX-License-Identifier: GPL-3.0-or-later
// The real web server on 127.0.0.1 over a small fixture library, for the browser test.
// Prints "LISTENING <port>" once it serves, then runs until SIGTERM or SIGINT, or until
// its standard input closes (so it never outlives the test that started it).
//
// Lines on standard input drive what playback would do; each is answered "DONE <line>":
//   next          the first queued song goes on stage
//   stop          nothing on stage any more
//   advance <s>   the stage's clock moves on by <s> seconds
//   rotation      the queue order becomes singer rotation (fifo: first come, first served)
//   clear         the queue is emptied
//   sung          the song on stage is sung: a line of tonight's history (key +2, 61 s)
//   limits <n> <d> the queue's fair limits: n songs per singer (0: none), d 1 to refuse
//                 a song already waiting
//   addlimit <n>  at most n songs a minute from one phone (0: no limit, the start)
//   sync          returns once every queued song's length is measured
// Track lengths are fixed per track, in seconds: its size in the library.
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "../web_test_support.h"
#include "library/karaoke_library.h"
#include "library/track_durations.h"
#include "night/karaoke_queue.h"
#include "night/now_playing.h"
#include "night/song_history.h"
#include "web/add_rate_limit.h"
#include "web/http_server.h"
#include "web/karaoke_http_handler.h"

int main(int argc, char** argv) {
    const std::uint16_t port = argc > 1 ? static_cast<std::uint16_t>(std::atoi(argv[1])) : 0;

    // Block the stop signals in every thread; the main thread waits for them below.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGTERM);
    sigaddset(&stop_signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    TempDir dir;
    std::vector<Track> tracks{
        web_test::make_track(std::string(32, '1'), "Love Song.zip", "/.", 200),
        web_test::make_track(std::string(32, '2'), "love songs.cdg", "/pop", 150),
        web_test::make_track(std::string(32, '3'), "Best.zip.zip", "/.", 180),
        web_test::make_track(std::string(32, '4'), "Song.cdg", "/.", 240),
        web_test::make_track(std::string(32, '5'), "<i>Markup</i> & Co.zip", "/.", 90),
        web_test::make_track(std::string(32, '6'), "\xC3\xA9t\xC3\xA9 song.cdg", "/.", 300),
        web_test::make_track(std::string(32, '7'), "Video Clip.MP4", "/video", 120),
        web_test::make_track(std::string(32, '8'), "Video Clip.SONG.ZIP", "/video", 120),
    };
    // More than a search shows at once: "Filler 000" to "Filler 204".
    for (int i = 0; i < 205; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Filler %03d.zip", i);
        char id[33];
        std::snprintf(id, sizeof id, "f%031d", i);
        tracks.push_back(web_test::make_track(id, name, "/fill", 700 + i));
    }
    // The name each page shows is the program's: the track suffix goes in any letter case,
    // dots inside the name stay. Last, so the searches above find what they always found.
    const char* const shown_names[] = {"Clip.mp4", "Tune.ZIP", "a.b.cdg", "Live.MKV"};
    for (int i = 0; i < 4; ++i) {
        tracks.push_back(web_test::make_track("n" + std::string(30, '0') + std::to_string(i),
                                              shown_names[i], "/names", 60));
    }
    // One song in three folders, each version from another disc: its artist, title and
    // disc as a scan reads them.
    const char* const versions[][2] = {
        {"/Pop", "SC8125-05"}, {"/Rock", "PH1102-11"}, {"/Zeta", "ZK0003-02"}};
    for (int i = 0; i < 3; ++i) {
        const std::string path = versions[i][0];
        tracks.emplace_back("v" + std::string(30, '0') + std::to_string(i),
                            "Queen - Bohemian Rhapsody.zip", path,
                            "/music" + path + "/Queen - Bohemian Rhapsody.zip", "mp3+g", 355,
                            SongNames{"Queen", "Bohemian Rhapsody", versions[i][1]});
    }
    web_test::write_library(dir.path(), tracks);
    KaraokeLibrary library(dir.path());
    KaraokeQueue queue;
    std::atomic<long long> clock_ms{0};
    std::atomic<long long> started_ms{0};  // clock_ms when the song on stage started
    NowPlaying now_playing;
    TrackDurations durations([](const Track& track) -> std::optional<std::chrono::milliseconds> {
        return std::chrono::seconds(track.size());
    });
    SongHistory history(dir.path() / SongHistory::FILE_NAME);
    AddRateLimit adds;
    KaraokeHTTPHandler handler(library, queue, {&durations, &now_playing, &history}, {},
                               RequestGuards{nullptr, &adds});
    HttpServer server(handler);
    server.start("127.0.0.1", port);
    std::cout << "LISTENING " << server.port() << std::endl;

    std::thread([&] {
        std::string line;
        while (std::getline(std::cin, line)) {
            std::istringstream words(line);
            std::string command;
            words >> command;
            if (command == "next") {
                if (auto entry = queue.get_next()) {
                    started_ms = clock_ms.load();
                    // The song's clock: as far as the test's time has advanced since.
                    now_playing.start(std::move(*entry), [&] {
                        return static_cast<double>(clock_ms.load() - started_ms.load());
                    });
                }
            } else if (command == "stop") {
                now_playing.stop();
            } else if (command == "advance") {
                long long seconds = 0;
                words >> seconds;
                clock_ms += seconds * 1000;
            } else if (command == "rotation" || command == "fifo") {
                queue.set_order(command == "rotation" ? QueueOrder::rotation : QueueOrder::fifo);
            } else if (command == "clear") {
                queue.clear();
            } else if (command == "sung") {
                if (const auto on_stage = now_playing.get()) {
                    const QueueEntry& entry = on_stage->entry;
                    history.add({"2026-12-16T21:05:09+01:00", entry.user,
                                 std::string(entry.track->id()),
                                 std::string(entry.track->filename()), 2, 61});
                }
            } else if (command == "limits") {
                std::size_t per_singer = 0;
                int refuse = 0;
                words >> per_singer >> refuse;
                queue.set_limits({.max_per_singer = per_singer, .refuse_duplicates = refuse != 0});
            } else if (command == "addlimit") {
                unsigned per_minute = 0;
                words >> per_minute;
                adds.set_limit(per_minute);
            } else if (command == "sync") {
                for (const auto& entry : queue.get_all()) durations.request(entry.track);
                durations.wait_idle(std::chrono::seconds(10));
            }
            std::cout << "DONE " << line << std::endl;
        }
        ::kill(::getpid(), SIGTERM);
    }).detach();

    int signal_number = 0;
    sigwait(&stop_signals, &signal_number);
    server.stop();
    return 0;
}
