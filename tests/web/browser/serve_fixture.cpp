// SPDX-License-Identifier: GPL-3.0-or-later
// The real web server on 127.0.0.1 over a small fixture library, for the browser test.
// Prints "LISTENING <port>" once it serves, then runs until SIGTERM or SIGINT, or until
// its standard input closes (so it never outlives the test that started it).
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "../web_test_support.h"
#include "http_server.h"
#include "karaoke_http_handler.h"
#include "karaoke_library.h"
#include "karaoke_queue.h"

int main(int argc, char** argv) {
    const std::uint16_t port = argc > 1 ? static_cast<std::uint16_t>(std::atoi(argv[1])) : 0;

    // Block the stop signals in every thread; the main thread waits for them below.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGTERM);
    sigaddset(&stop_signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    web_test::TempDir dir;
    std::vector<Track> tracks{
        web_test::make_track(std::string(32, '1'), "Love Song.zip", "/.", 100),
        web_test::make_track(std::string(32, '2'), "love songs.cdg", "/pop", 200),
        web_test::make_track(std::string(32, '3'), "Best.zip.zip", "/.", 300),
        web_test::make_track(std::string(32, '4'), "Song.cdg", "/.", 400),
        web_test::make_track(std::string(32, '5'), "<i>Markup</i> & Co.zip", "/.", 500),
        web_test::make_track(std::string(32, '6'), "\xC3\xA9t\xC3\xA9 song.cdg", "/.", 600),
    };
    // More than a search shows at once: "Filler 000" to "Filler 204".
    for (int i = 0; i < 205; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Filler %03d.zip", i);
        char id[33];
        std::snprintf(id, sizeof id, "f%031d", i);
        tracks.push_back(web_test::make_track(id, name, "/fill", 700 + i));
    }
    web_test::write_library(dir.path(), tracks);
    KaraokeLibrary library(dir.path());
    KaraokeQueue queue;
    KaraokeHTTPHandler handler(library, queue);
    HttpServer server(handler);
    server.start("127.0.0.1", port);
    std::cout << "LISTENING " << server.port() << std::endl;

    std::thread([] {
        char buffer[256];
        while (::read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
        }
        ::kill(::getpid(), SIGTERM);
    }).detach();

    int signal_number = 0;
    sigwait(&stop_signals, &signal_number);
    server.stop();
    return 0;
}
