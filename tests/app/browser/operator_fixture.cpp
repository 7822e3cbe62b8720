// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program for the operator page's browser test: the real main window
// (KaraokePlayer) over a music folder of four songs, scanned, with those songs queued for
// Ann, Bo, Cy and Dee, the operator PIN 2468 set and the web server started on a free
// port of this computer. Prints "LISTENING <port>" once it serves. Boxes are answered by
// FakeDialogs; the sound goes to SDL's dummy driver and, unless QT_QPA_PLATFORM says
// otherwise, the windows to Qt's offscreen platform.
//
// Lines on standard input ask about the main window; each is answered on one line:
//   rows            "ROWS " + the queue list's rows as a JSON array of texts
//   playing         "PLAYING " + the now-playing line
//   boxes           "BOXES " + the number of boxes the program has shown
//   shot <file>     "SHOT <file>": the main window saved as a PNG picture
//   video           "VIDEO " + the now-playing line, once a video song (the two-track
//                   fixture, for Eve) is put on stage without the queue
//   tempo           "TEMPO " + the tempo of the song on stage, in percent
// The program ends when its standard input closes.
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSocketNotifier>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/queue_panel.h"
#include "test_support.h"

namespace fs = std::filesystem;
using namespace playback_fixtures;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    const std::string port = argc > 1 ? argv[1] : "0";

    TempDir app_dir, music, copies;
    // Long enough that no song ends by itself while the test runs.
    const std::vector<std::pair<std::string, std::string>> songs = {
        {"Moon River", "Ann"}, {"Blue Sky", "Bo"}, {"Rain Song", "Cy"}, {"Star Light", "Dee"}};
    for (const auto& [name, singer] : songs) {
        write_zip(music.path() / (name + ".zip"),
                  {{name + ".mp3", tone_mp3(440, 120)},
                   {name + ".cdg", lyrics_cdg(name, {"LA LA LA"}, 1.0)}});
    }

    QMainWindow master;
    KaraokeLibrary library(app_dir.path());
    KaraokeQueue queue;
    AudioOutput audio;
    FakeDialogs dialogs;
    KaraokePlayer::Seams seams;
    seams.screen_size = [] { return QSize(1280, 720); };
    seams.session.temp_dir = copies.path();
    seams.session.video_engine = VIDEO_ENGINE;
    seams.session.video_options = {{"ao", "null"}};
    seams.host_address_lookup = [] { return std::string("127.0.0.1"); };
    KaraokePlayer player(&master, library, queue, audio, dialogs, app_dir.path(), false, seams);
    master.resize(1100, 700);
    master.show();

    player.services().add_folder(music.path().string());
    library.scan_folders(player.services().folders());
    for (const auto& [name, singer] : songs) queue.add(library.search(name, 1).at(0), singer);
    player.content().refresh_queue();
    if (!player.services().change_operator_pin("2468")) return 1;
    try {
        player.services().start_server(std::stoll(port));
    } catch (const std::exception& error) {
        std::cerr << "could not start the web server: " << error.what() << std::endl;
        return 1;
    }
    std::cout << "LISTENING " << player.services().server().port() << std::endl;

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    const auto answer = [&](const std::string& line) {
        if (line == "rows") {
            nlohmann::json rows = nlohmann::json::array();
            const QListWidget* list = player.content().queue_panel().queue_listbox();
            for (int i = 0; i < list->count(); ++i)
                rows.push_back(list->item(i)->text().toStdString());
            std::cout << "ROWS " << rows.dump() << std::endl;
        } else if (line == "playing") {
            std::cout << "PLAYING "
                      << player.content().playback_panel().now_playing()->text().toStdString()
                      << std::endl;
        } else if (line == "boxes") {
            std::cout << "BOXES " << dialogs.boxes.size() << std::endl;
        } else if (line == "video") {
            const fs::path file = music.path() / "two_tracks.mp4";
            fs::copy_file(fs::path(MEDIA_FIXTURE_DIR) / "two_tracks.mp4", file,
                          fs::copy_options::overwrite_existing);
            player.session().play_track(
                {std::make_shared<const Track>("video", "two_tracks.mp4", "/.", file.string(),
                                               "video", 1),
                 "Eve"});
            std::cout << "VIDEO "
                      << player.content().playback_panel().now_playing()->text().toStdString()
                      << std::endl;
        } else if (line == "tempo") {
            std::cout << "TEMPO " << player.session().tempo() << std::endl;
        } else if (line.starts_with("shot ")) {
            master.grab().save(QString::fromStdString(line.substr(5)));
            std::cout << "SHOT " << line.substr(5) << std::endl;
        } else {
            std::cout << "UNKNOWN " << line << std::endl;
        }
    };
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        // Every whole line read so far, also those that came with the same read.
        do {
            std::string line;
            if (!std::getline(std::cin, line)) {
                input.setEnabled(false);
                app.quit();
                return;
            }
            answer(line);
        } while (std::cin.rdbuf()->in_avail() > 0);
    });
    const int status = app.exec();
    player.services().stop_server();
    return status;
}
