// SPDX-License-Identifier: GPL-3.0-or-later
// The real web server on 127.0.0.1 over a large library, for load tests with wrk
// (bench/web_wrk.sh). The library comes from a scan of a temporary tree of empty archives
// named "Artist NNNNN - Title NNNNN.zip", 100 to a folder; one song is on stage and the
// queue holds 20 more.
//
//   web_serve [TRACKS] [PORT]     (defaults: 10000 tracks, a free port)
//
// Prints "LISTENING <port>" once it serves; runs until SIGTERM or SIGINT, or until its
// standard input closes.
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "library/karaoke_library.h"
#include "library/track_durations.h"
#include "night/karaoke_queue.h"
#include "night/now_playing.h"
#include "web/http_server.h"
#include "web/karaoke_http_handler.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    const int tracks = argc > 1 ? std::atoi(argv[1]) : 10000;
    const auto port = static_cast<std::uint16_t>(argc > 2 ? std::atoi(argv[2]) : 0);

    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGTERM);
    sigaddset(&stop_signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    std::string pattern = (fs::temp_directory_path() / "lyrentis-web-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path dir = pattern;
    const fs::path music = dir / "music";
    for (int i = 0; i < tracks; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "Artist %05d - Title %05d.zip", i / 7, i);
        const fs::path folder = music / ("folder " + std::to_string(i / 100));
        fs::create_directories(folder);
        std::ofstream(folder / name).put('x');
    }

    int status = 0;
    try {
        KaraokeLibrary library(dir);
        library.scan_folders({music.string()});
        KaraokeQueue queue;
        const auto all = library.tracks();
        for (std::size_t i = 0; i < 21 && i < all.size(); ++i) {
            queue.add(all[i * 37 % all.size()], "Singer " + std::to_string(i));
        }
        // The archives are empty, so every song counts as the assumed length.
        TrackDurations durations;
        NowPlaying now_playing;
        if (auto first = queue.get_next()) now_playing.start(std::move(*first));
        KaraokeHTTPHandler handler(library, queue, {&durations, &now_playing});
        HttpServer server(handler);
        server.start("127.0.0.1", port);
        std::cout << "LISTENING " << server.port() << " TRACKS " << library.size() << std::endl;

        std::thread([] {
            char buffer[256];
            while (::read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
            }
            ::kill(::getpid(), SIGTERM);
        }).detach();
        int signal_number = 0;
        sigwait(&stop_signals, &signal_number);
        server.stop();
    } catch (const std::exception& error) {
        std::cerr << "web_serve: " << error.what() << std::endl;
        status = 1;
    }
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    return status;
}
