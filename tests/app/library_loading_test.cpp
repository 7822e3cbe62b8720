// SPDX-License-Identifier: GPL-3.0-or-later
// The window before the library: the program wired as main() wires it, with the library
// file's load held back on purpose, shows "Loading…", answers phones as an empty library
// and runs a scan asked for meanwhile only after the load.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <atomic>
#include <chrono>
#include <fstream>
#include <future>

#include "app/server_panel.h"
#include "library/file_io.h"
#include "library/text.h"
#include "library/track_json.h"
#include "test_support.h"
#include "touch.h"
#include "wait_for.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::EndsWith;
using ::testing::StartsWith;

namespace {

constexpr auto LIMIT = 10s;  // every wait's bound

/// main()'s objects with the library read later, its load held until release().
struct LoadingProgram {
    LoadingProgram()
        : library(app_dir.path(), KaraokeLibrary::DEFAULT_FILE, KaraokeLibrary::Loading::later) {}

    void start() {
        KaraokePlayer::Seams seams;
        seams.session.temp_dir = copies.path();
        seams.host_address_lookup = [] { return std::string("192.0.2.7"); };
        seams.scan_pace = [this] {
            if (scan_pace) scan_pace();
        };
        seams.library_load_hold = [this] {
            held.set_value();
            released.wait_for(LIMIT);
        };
        player = std::make_unique<KaraokePlayer>(&master, library, queue, audio, dialogs,
                                                 app_dir.path(), false, std::move(seams));
        master.show();
        player->load_library();
    }
    void release() { release_.set_value(); }
    QString count_text() { return player->content().folders_panel().track_count_label()->text(); }

    TempDir app_dir, copies, music;
    std::promise<void> held, release_;
    /// What a scan runs at each entry; set by the test while no scan runs.
    std::function<void()> scan_pace;
    std::shared_future<void> released = release_.get_future().share();
    QMainWindow master;
    KaraokeLibrary library;
    KaraokeQueue queue;
    AudioOutput audio;
    FakeDialogs dialogs;
    std::unique_ptr<KaraokePlayer> player;
};

}  // namespace

TEST(LibraryLoading, WindowShowsLoadingThenTheCountAndAScanMeanwhileRunsAfterTheLoad) {
    LoadingProgram program;
    // A library file of three tracks, written before the start as an earlier run would.
    std::vector<TrackPtr> written;
    for (const char* name : {"Old One.zip", "Old Two.cdg", "Old Three.zip"}) {
        const std::string full = (program.music.path() / name).string();
        written.push_back(
            std::make_shared<const Track>(md5_hex(full), name, "/.", full, "mp3+g", 1));
    }
    write_file_atomically(program.library.json_file(), library_file_text(written));
    program.start();
    ASSERT_EQ(program.held.get_future().wait_for(LIMIT), std::future_status::ready);

    // The window is up, the library not yet read.
    EXPECT_TRUE(program.master.isVisible());
    EXPECT_EQ(program.count_text(), "Total Tracks: Loading\u2026");
    EXPECT_EQ(program.player->content().folders_panel().track_count_label()->accessibleName(),
              "Total Tracks: Loading\u2026");

    // The web server starts meanwhile, and phones get the empty library's answers.
    ServerPanel& server = program.player->content().server_panel();
    server.port_var()->setText("0");
    server.start_server();
    const int port = program.player->services().server().port();
    ASSERT_NE(port, 0);
    const std::string tracks = http_get(port, "/api/tracks");
    EXPECT_THAT(tracks, StartsWith("HTTP/1.0 200"));
    EXPECT_EQ(http_body(tracks), "[]");
    EXPECT_EQ(http_body(http_get(port, "/api/search?q=old")), "[]");

    // A scan asked for now waits for the load; the pace holds it once it runs, so the
    // loaded count can be seen before the scan's.
    touch(program.music.path() / "New.zip");
    touch(program.music.path() / "Newer.cdg");
    ASSERT_TRUE(program.player->services().add_folder(program.music.path().string()));
    std::promise<void> go;
    std::shared_future<void> going = go.get_future().share();
    // -1 until the scan looks at its first file; then whether the load had ended by then.
    std::atomic<int> loaded_at_first_file{-1};
    program.scan_pace = [&, going] {
        int unset = -1;
        loaded_at_first_file.compare_exchange_strong(unset, program.library.loaded() ? 1 : 0);
        going.wait_for(LIMIT);
    };
    find_button(&program.master, "Scan Library")->click();
    ASSERT_TRUE(program.player->content().folders_panel().scanning());
    QTest::qWait(100);  // time enough for a scan that did not wait to have started
    EXPECT_TRUE(program.player->content().folders_panel().scanning());
    EXPECT_EQ(loaded_at_first_file, -1) << "the scan looked at a file before the load";
    EXPECT_EQ(program.library.size(), 0u);
    EXPECT_EQ(program.count_text(), "Total Tracks: Loading\u2026");

    program.release();
    EXPECT_TRUE(wait_for([&] { return program.count_text() == "Total Tracks: 3"; }))
        << program.count_text().toStdString();
    EXPECT_EQ(http_body(http_get(port, "/api/search?q=old")).substr(0, 2), "[{");

    go.set_value();
    // The scan reaches its first file on its own thread, maybe only now.
    EXPECT_TRUE(wait_for([&] { return loaded_at_first_file != -1; }));
    EXPECT_EQ(loaded_at_first_file, 1);
    EXPECT_TRUE(wait_for([&] { return !program.player->content().folders_panel().scanning(); }));
    EXPECT_EQ(program.count_text(), "Total Tracks: 2");
    ASSERT_FALSE(program.dialogs.boxes.empty());
    EXPECT_EQ(program.dialogs.boxes.back().title, "Complete");
    EXPECT_EQ(program.dialogs.boxes.back().text, "Scanned 2 tracks.");
    EXPECT_EQ(http_body(http_get(port, "/api/search?q=old")), "[]");
    // The scan's list is the one kept: the load did not overwrite it.
    KaraokeLibrary restarted(program.app_dir.path());
    EXPECT_EQ(restarted.size(), 2u);
    server.stop_server();
}

// Without a library file the load ends at once with an empty library.
TEST(LibraryLoading, NoLibraryFileShowsZeroOnceLoaded) {
    LoadingProgram program;
    program.start();
    ASSERT_EQ(program.held.get_future().wait_for(LIMIT), std::future_status::ready);
    EXPECT_EQ(program.count_text(), "Total Tracks: Loading\u2026");
    program.release();
    EXPECT_TRUE(wait_for([&] { return program.count_text() == "Total Tracks: 0"; }))
        << program.count_text().toStdString();
}
