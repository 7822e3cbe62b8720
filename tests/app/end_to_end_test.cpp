// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program as singers and the operator use it: scan a music folder, start the
// web server, two singers search and queue songs over HTTP, the operator sees them,
// plays the first with its graphics and skips to the second.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <nlohmann/json.hpp>

#include "app/cdg_view.h"
#include "app/karaoke_player.h"
#include "app/playback_panel.h"
#include "app/playback_session.h"
#include "app/player_canvas.h"
#include "app/player_window.h"
#include "app/queue_panel.h"
#include "app/server_panel.h"
#include "audio/audio_output.h"
#include "library/karaoke_library.h"
#include "night/karaoke_queue.h"
#include "playback_fixtures.h"
#include "test_support.h"
#include "wait_for.h"

namespace fs = std::filesystem;
using namespace playback_fixtures;
using nlohmann::json;

namespace {

QStringList rows(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

/// The queue as the web API serves it, in the queue list's row form.
QStringList api_queue_rows(int port) {
    const json entries = json::parse(http_body(http_get(port, "/api/queue")));
    QStringList texts;
    int position = 1;
    for (const auto& entry : entries) {
        std::string name = entry["track"]["filename"];
        name = name.substr(0, name.size() - 4);  // the fixtures are all ".zip"
        texts << QString("%1. %2 - %3")
                     .arg(QString::number(position++), QString::fromStdString(name),
                          QString::fromStdString(entry["user"].get<std::string>()));
    }
    return texts;
}

std::string search_first_id(int port, const std::string& query) {
    const json found = json::parse(http_body(http_get(port, "/api/search?q=" + query)));
    EXPECT_EQ(found.size(), 1u) << query;
    return found.empty() ? std::string() : found[0]["id"].get<std::string>();
}

}  // namespace

TEST(EndToEnd, SingersQueueOverHttpAndTheOperatorPlaysAndSkips) {
    TempDir app_dir, music, temp;
    for (const char* name : {"Moon River", "Blue Sky"}) {
        write_zip(music.path() / (std::string(name) + ".zip"),
                  {{std::string(name) + ".mp3", tone_mp3(440, 3)},
                   {std::string(name) + ".cdg", lyrics_cdg(name, {"LA LA LA"}, 1.0)}});
    }

    QWidget master;
    KaraokeLibrary library(app_dir.path());
    KaraokeQueue queue;
    AudioOutput audio;
    FakeDialogs dialogs;
    KaraokePlayer::Seams seams;
    seams.screen_size = [] { return QSize(1280, 1024); };
    seams.session.temp_dir = temp.path();
    seams.host_address_lookup = [] { return std::string("192.0.2.7"); };
    KaraokePlayer player(&master, library, queue, audio, dialogs, app_dir.path(), false, seams);
    PlaybackPanel& playback = player.content().playback_panel();
    ServerPanel& server = player.content().server_panel();
    QListWidget* queue_list = player.content().queue_panel().queue_listbox();
    master.resize(800, 600);
    master.show();

    // The operator adds the folder and scans it.
    dialogs.folder_choices = {QString::fromStdString(music.path().string())};
    find_button(&master, "Add Folder")->click();
    scan_and_wait(&master, player.content().folders_panel());
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[1].text, "Scanned 2 tracks.");

    // ... and starts the web server.
    const int port = free_port();
    server.port_var()->setText(QString::number(port));
    find_button(&master, "Start Server")->click();
    ASSERT_TRUE(player.services().server().running());
    EXPECT_EQ(server.server_status()->text(), "Status: Running");

    // Two singers search and queue a song each.
    const std::string moon = search_first_id(port, "moon");
    const std::string sky = search_first_id(port, "SKY");
    EXPECT_EQ(http_body(http_post_json(port, "/api/queue/add",
                                       json{{"trackId", moon}, {"userName", "Ann"}}.dump())),
              "{\"status\": \"ok\"}");
    EXPECT_EQ(http_body(http_post_json(port, "/api/queue/add",
                                       json{{"trackId", sky}, {"userName", "Bo <3"}}.dump())),
              "{\"status\": \"ok\"}");

    // The operator sees both after Refresh, as the API does.
    find_button(&master, "Refresh")->click();
    const QStringList both{"1. Moon River - Ann", "2. Blue Sky - Bo <3"};
    EXPECT_EQ(rows(queue_list), both);
    EXPECT_EQ(api_queue_rows(port), both);

    // Play Next: the first song plays with its graphics.
    find_button(&master, "\u25B6 Play Next in Queue")->click();
    auto windows = player.stage_windows().open_windows();
    ASSERT_EQ(windows.size(), 1u);
    PlayerWindow* first = windows.front();
    EXPECT_TRUE(player.session().playing());
    EXPECT_EQ(playback.now_playing()->text(), "Now Playing: Moon River");
    ASSERT_TRUE(wait_for([&] { return first->canvas()->has_image(); }));
    EXPECT_EQ(first->canvas()->image().size(), QSize(1280, 921));
    const QStringList rest{"1. Blue Sky - Bo <3"};
    EXPECT_EQ(rows(queue_list), rest);
    EXPECT_EQ(api_queue_rows(port), rest);

    // Skip: the window closes and the second song starts about 100 ms later.
    QPointer<PlayerWindow> closing(first);
    find_button(first, "Skip Song (Space)")->click();
    ASSERT_TRUE(wait_for([&] { return closing.isNull(); }));
    ASSERT_TRUE(wait_for([&] { return player.stage_windows().open_windows().size() == 1u; }));
    PlayerWindow* second = player.stage_windows().open_windows().front();
    EXPECT_EQ(playback.now_playing()->text(), "Now Playing: Blue Sky");
    EXPECT_TRUE(player.session().playing());
    ASSERT_TRUE(wait_for([&] { return second->canvas()->has_image(); }));
    EXPECT_EQ(rows(queue_list), QStringList{});
    EXPECT_EQ(api_queue_rows(port), QStringList{});

    find_button(second, "Exit (ESC)")->click();
    EXPECT_FALSE(player.session().playing());
    find_button(&master, "Stop Server")->click();
    EXPECT_FALSE(player.services().server().running());
}
