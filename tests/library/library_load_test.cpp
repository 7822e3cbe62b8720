// SPDX-License-Identifier: GPL-3.0-or-later
// Records made in blocks, and the library loaded on a worker: what readers see before,
// during and after the load, and a scan asked for meanwhile.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "library/background_load.h"
#include "library/background_scan.h"
#include "library/file_io.h"
#include "library/json_line.h"
#include "library/karaoke_library.h"
#include "library/text.h"
#include "library/track_block.h"
#include "library/track_json.h"
#include "temp_dir.h"
#include "touch.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr auto LIMIT = 10s;  // every wait's bound

std::string joined(const std::vector<std::string_view>& pieces) {
    std::string text;
    for (const auto piece : pieces) text += piece;
    return text;
}

// GET /api/tracks' body as assembled from the records one by one.
std::string assembled(const std::vector<TrackPtr>& tracks) {
    std::string text = "[";
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (i) text += ", ";
        text += tracks[i]->api_json();
    }
    return text + "]";
}

std::vector<std::string> filenames(const KaraokeLibrary& library) {
    std::vector<std::string> names;
    for (const auto& track : library.tracks()) names.emplace_back(track->filename());
    return names;
}

}  // namespace

// Names of every kind, over several blocks: each record reads back exactly what was given,
// whichever of its texts are views into its API text or into another of its texts.
TEST(TrackBlocks, RecordsReadBackWhatWasGivenAcrossBlocks) {
    const std::string kinds[] = {
        "plain.zip", "Été à Paris.zip",     "quote\" back\\.cdg", "Caf\xe9 \xc3.zip",
        "",          std::string("n\0l", 3)};
    const std::size_t count = 2 * TrackBlock::RECORDS + 5;
    struct Fields {
        std::string id, filename, path, full, type;
        std::int64_t size;
    };
    std::vector<Fields> given;
    LibraryBuilder builder;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string name = std::to_string(i) + kinds[i % std::size(kinds)];
        const std::string path = i % 3 ? "/." : "/" + kinds[(i + 1) % std::size(kinds)];
        const std::string full = "/music" + (i % 3 ? "" : path) + "/" + name;
        given.push_back({i % 5 ? md5_hex(full) : "\xff id", name, path, full,
                         i % 7 ? "mp3+g" : "t\xc3\xa9", static_cast<std::int64_t>(i) - 3});
        const auto& f = given.back();
        builder.add(f.id, f.filename, f.path, f.full, f.type, f.size);
    }
    const LibraryContent content = builder.finish();
    ASSERT_EQ(content.size, count);
    ASSERT_EQ(content.blocks.size(), 3u);
    const auto tracks = content.tracks();
    ASSERT_EQ(tracks.size(), count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto& f = given[i];
        const Track& track = *tracks[i];
        ASSERT_EQ(track.id(), f.id) << i;
        ASSERT_EQ(track.filename(), f.filename) << i;
        ASSERT_EQ(track.path(), f.path) << i;
        ASSERT_EQ(track.fullPath(), f.full) << i;
        ASSERT_EQ(track.type(), f.type) << i;
        ASSERT_EQ(track.size(), f.size) << i;
        ASSERT_EQ(track.api_json(),
                  Track(f.id, f.filename, f.path, f.full, f.type, f.size).api_json())
            << i;
        ASSERT_EQ(track.api_json(), dump_json_line(track_to_api_json(track))) << i;
    }
    EXPECT_EQ(content.songs.records(), count);
    EXPECT_EQ(joined(content.api_json_pieces()), assembled(tracks));

    // A record outlives the rest of its block, and a copy owns its texts.
    TrackPtr last = tracks.back();
    const Track copy(*last);
    const std::string api(last->api_json());
    EXPECT_EQ(copy.api_json(), api);
    EXPECT_EQ(copy.fullPath(), given.back().full);
}

TEST(TrackBlocks, EmptyContentIsAnEmptyArray) {
    const LibraryContent content = LibraryBuilder().finish();
    EXPECT_EQ(content.size, 0u);
    EXPECT_EQ(joined(content.api_json_pieces()), "[]");
}

// The load held back on purpose: until it publishes, the library answers as an empty one
// and a scan asked for meanwhile waits; the scan's list is the one that stays.
TEST(BackgroundLoad, HeldBackLoadAnswersEmptyAndAScanMeanwhileRunsAfterIt) {
    TempDir dir;
    const fs::path music = dir.path() / "music";
    {
        KaraokeLibrary first(dir.path());
        touch(music / "old one.zip");
        touch(music / "old two.cdg");
        touch(music / "old three.zip");
        first.scan_folders({music.string()});
        ASSERT_EQ(first.size(), 3u);
    }
    fs::remove_all(music);
    touch(music / "new.zip");

    KaraokeLibrary library(dir.path(), KaraokeLibrary::DEFAULT_FILE,
                           KaraokeLibrary::Loading::later);
    EXPECT_FALSE(library.loaded());

    std::promise<void> held, release, told;
    std::shared_future<void> released = release.get_future().share();
    BackgroundLoad load(
        library, [&] { told.set_value(); },
        [&] {
            held.set_value();
            released.wait_for(LIMIT);
        });
    ASSERT_EQ(held.get_future().wait_for(LIMIT), std::future_status::ready);

    EXPECT_FALSE(library.loaded());
    EXPECT_FALSE(load.finished());
    EXPECT_EQ(library.size(), 0u);
    EXPECT_TRUE(library.search("old").empty());
    EXPECT_EQ(library.get_by_id(md5_hex((music / "old one.zip").string())), nullptr);
    EXPECT_EQ(joined(*library.api_tracks_json()), "[]");

    BackgroundScan scan(library, {music.string()});
    // A scan that did not wait would be done within this bound, and the load below would
    // then replace its list by the file's older one.
    for (auto until = std::chrono::steady_clock::now() + 300ms;
         !scan.finished() && std::chrono::steady_clock::now() < until;) {
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_FALSE(scan.finished());
    EXPECT_EQ(scan.monitor().files_seen(), 0u);
    const auto before = library.api_tracks_json();

    release.set_value();
    ASSERT_EQ(told.get_future().wait_for(LIMIT), std::future_status::ready);
    EXPECT_TRUE(library.loaded());
    std::string error;
    const ScanOutcome outcome = scan.wait(error);
    EXPECT_EQ(error, "");
    EXPECT_FALSE(outcome.cancelled);

    EXPECT_EQ(filenames(library), std::vector<std::string>{"new.zip"});
    EXPECT_EQ(joined(*library.api_tracks_json()), assembled(library.tracks()));
    // A reply taken before keeps its list.
    EXPECT_EQ(joined(*before), "[]");
    KaraokeLibrary restarted(dir.path());
    EXPECT_EQ(filenames(restarted), std::vector<std::string>{"new.zip"});
}

TEST(BackgroundLoad, ScanCancelledWhileWaitingForTheLoadChangesNothing) {
    TempDir dir;
    touch(dir.path() / "music" / "song.zip");
    KaraokeLibrary library(dir.path(), KaraokeLibrary::DEFAULT_FILE,
                           KaraokeLibrary::Loading::later);
    BackgroundScan scan(library, {(dir.path() / "music").string()});
    scan.monitor().cancel();
    std::string error;
    EXPECT_TRUE(scan.wait(error).cancelled);
    EXPECT_EQ(library.size(), 0u);
    EXPECT_FALSE(fs::exists(library.json_file()));
}

// Loaded records: the list, the reply kept ready and a failed load.
TEST(BackgroundLoad, PublishesTheFileOrAnEmptyListOnError) {
    TempDir dir;
    std::vector<TrackPtr> written;
    for (int i = 0; i < 1500; ++i) {
        const std::string name = "Été " + std::to_string(i) + ".zip";
        written.push_back(
            std::make_shared<const Track>(md5_hex(name), name, "/.", "/m/" + name, "mp3+g", i));
    }
    write_file_atomically(dir.path() / KaraokeLibrary::DEFAULT_FILE, library_file_text(written));
    KaraokeLibrary library(dir.path(), KaraokeLibrary::DEFAULT_FILE,
                           KaraokeLibrary::Loading::later);
    {
        BackgroundLoad load(library);
        load.wait();
        EXPECT_TRUE(load.finished());
    }
    EXPECT_TRUE(library.loaded());
    ASSERT_EQ(library.size(), 1500u);
    EXPECT_EQ(joined(*library.api_tracks_json()), assembled(written));
    EXPECT_EQ(library.search("été 1499").size(), 1u);

    write_file_atomically(library.json_file(), "[{\"id\": 1}]");
    BackgroundLoad(library).wait();
    EXPECT_EQ(library.size(), 0u);
    EXPECT_EQ(joined(*library.api_tracks_json()), "[]");
}
