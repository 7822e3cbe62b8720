// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "app/folders_panel.h"
#include "app/karaoke_player.h"
#include "app/queue_panel.h"
#include "audio/audio_output.h"
#include "library/file_io.h"
#include "library/karaoke_library.h"
#include "night/karaoke_queue.h"
#include "test_support.h"
#include "touch.h"
#include "wait_for.h"

namespace fs = std::filesystem;

namespace {

// Drives the folder list, the library scan and the singer queue through the main window's own
// buttons and compares the rows, boxes and files that result. A test builds a Window over a
// temporary directory, scripts the folder choices and answers in its dialogs, clicks, then reads
// the panels back. Rows are read as plain texts in list order, so one comparison covers content,
// numbering and count. The queue list is a snapshot: an entry added straight to the queue appears
// in it only after Refresh, a button that redraws it, or the timer.
QStringList rows(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

/// What a scan runs at each entry (`scan_pace`); set by a test while no scan runs.
struct ScanPace {
    // Empty by default, which means no pause. The scan works beside the main thread and reads this
    // without a lock, so assigning it during a scan would be a data race.
    std::function<void()> scan_pace;
};

/// A main window with its application object over a fresh application directory.
struct Window : ScanPace, Program {
    // ScanPace is the first base, so the hook already exists when Program's constructor receives a
    // seam that refers to it, and it is destroyed after Program. Swapping the bases would leave
    // that reference pointing at an object not yet built.
    explicit Window(const fs::path& app_dir, KaraokePlayer::Seams seams = {})
        : Program(app_dir, false, paced(*this, std::move(seams))) {}
    static KaraokePlayer::Seams paced(ScanPace& pace, KaraokePlayer::Seams seams) {
        // Captures the holder by reference, not the function in it, so a test can set, replace or
        // clear the hook after the window is built.
        seams.scan_pace = [&pace] {
            // Calling an empty std::function throws std::bad_function_call, so an unset hook has
            // to be passed over here.
            if (pace.scan_pace) pace.scan_pace();
        };
        return seams;
    }
    FoldersPanel& folders() { return player->content().folders_panel(); }
    QueuePanel& queue_block() { return player->content().queue_panel(); }
};

// Makes a new record on each call, so two calls with one filename give equal contents behind
// different pointers. Nothing has to exist under /m, as the queue tests only list the track and
// never play it.
TrackPtr track(const std::string& filename) {
    return std::make_shared<const Track>(filename, filename, "/.", "/m/" + filename, "mp3+g", 1);
}

}  // namespace

// Four picks leave two rows: the repeated folder and the empty choice, a picker closed without a
// folder, add nothing. The second window opens while the first is still alive, so the list must
// have been saved on adding, not on closing.
TEST(FoldersPanel, AddsEachFolderOnceAndKeepsItInSettings) {
    TempDir dir;
    Window w(dir.path());
    w.dialogs.folder_choices = {"/songs/Été", "/songs/Été", "", "/more"};
    for (int i = 0; i < 4; ++i) w.button("Add Folder")->click();

    EXPECT_EQ(rows(w.folders().folders_listbox()), (QStringList{"/songs/Été", "/more"}));
    EXPECT_EQ(w.player->services().folders(), (std::vector<std::string>{"/songs/Été", "/more"}));
    Window reopened(dir.path());
    EXPECT_EQ(rows(reopened.folders().folders_listbox()), (QStringList{"/songs/Été", "/more"}));
}

TEST(FoldersPanel, RemoveTakesTheSelectedRowOnly) {
    TempDir dir;
    Window w(dir.path());
    w.dialogs.folder_choices = {"/a", "/b", "/c"};
    for (int i = 0; i < 3; ++i) w.button("Add Folder")->click();
    // With the settings file deleted, its return shows that a save took place: it must stay away
    // after a click with no selection and come back after a real removal.
    fs::remove(w.player->services().settings().settings_file());

    w.button("Remove")->click();  // nothing selected
    EXPECT_EQ(w.player->services().folders().size(), 3u);
    EXPECT_FALSE(fs::exists(w.player->services().settings().settings_file()));

    w.folders().folders_listbox()->setCurrentRow(1);
    w.button("Remove")->click();
    EXPECT_EQ(w.player->services().folders(), (std::vector<std::string>{"/a", "/c"}));
    EXPECT_EQ(rows(w.folders().folders_listbox()), (QStringList{"/a", "/c"}));
    EXPECT_TRUE(fs::exists(w.player->services().settings().settings_file()));
}

// One box and no library file show that the scan stops at the warning, before it announces or
// writes anything.
TEST(FoldersPanel, ScanWithoutFoldersOnlyWarns) {
    TempDir dir;
    Window w(dir.path());
    w.scan();
    ASSERT_EQ(w.dialogs.boxes.size(), 1u);
    EXPECT_EQ(w.dialogs.boxes[0].kind, "warning");
    EXPECT_EQ(w.dialogs.boxes[0].title, "No Folders");
    EXPECT_EQ(w.dialogs.boxes[0].text, "Please add folders to scan first.");
    EXPECT_FALSE(fs::exists(w.library.json_file()));
}

TEST(FoldersPanel, ScanCountsTracksAndReports) {
    TempDir dir;
    touch(dir.path() / "music" / "a.zip");
    touch(dir.path() / "music" / "sub" / "b.cdg");
    Window w(dir.path());
    EXPECT_EQ(w.folders().track_count_label()->text(), "Total Tracks: 0");
    w.dialogs.folder_choices = {QString::fromStdString((dir.path() / "music").string())};
    w.button("Add Folder")->click();
    w.scan();

    ASSERT_EQ(w.dialogs.boxes.size(), 2u);
    EXPECT_EQ(w.dialogs.boxes[0].title, "Scanning");
    EXPECT_EQ(w.dialogs.boxes[0].text, "Scanning library... This may take a moment.");
    EXPECT_EQ(w.dialogs.boxes[1].title, "Complete");
    EXPECT_EQ(w.dialogs.boxes[1].text, "Scanned 2 tracks.");
    EXPECT_EQ(w.folders().track_count_label()->text(), "Total Tracks: 2");

    // The folders are gone: no tracks, an empty library file.
    fs::remove_all(dir.path() / "music");
    // The missing folder is still in the settings, so this scan has a folder to look in and ends
    // normally with nothing found. The old two tracks must not survive, either in the label or in
    // the file.
    w.scan();
    EXPECT_EQ(w.dialogs.boxes.back().text, "Scanned 0 tracks.");
    EXPECT_EQ(w.folders().track_count_label()->text(), "Total Tracks: 0");
    EXPECT_EQ(read_whole_file(w.library.json_file()), "[]");
}

TEST(FoldersPanel, UnreadableEntriesAreSkippedAndNamed) {
    TempDir dir;
    const fs::path music = dir.path() / "music";
    touch(music / "a.zip");
    touch(music / "vanishing" / "b.zip");
    for (int i = 0; i < 24; ++i) {
        // A link to a path that does not exist is listed by name but fails when followed, which
        // gives 24 unreadable entries. With the vanishing folder that makes the 25 expected below.
        fs::create_symlink(dir.path() / "missing",
                           music / ("broken " + std::to_string(i) + ".zip"));
    }
    Window w(dir.path());
    w.dialogs.folder_choices = {QString::fromStdString(music.string())};
    w.button("Add Folder")->click();
    // The sub-folder goes away after it was listed and before it is read, as a removed
    // disk would.
    w.scan_pace = [&] {
        std::error_code ignored;
        // This runs at each entry, so later calls find the folder already gone. The error_code
        // form keeps a failed removal from throwing inside the scan.
        fs::remove_all(music / "vanishing", ignored);
    };
    ::testing::internal::CaptureStdout();
    w.scan();
    const std::string out = ::testing::internal::GetCapturedStdout();

    ASSERT_EQ(w.dialogs.boxes.size(), 2u);
    EXPECT_EQ(w.dialogs.boxes[1].title, "Complete");
    const QStringList lines = w.dialogs.boxes[1].text.split('\n');
    // One line for the total, one for the number skipped, then at most SKIPPED_SHOWN names, so
    // that many failures cannot make the box grow without limit.
    ASSERT_EQ(lines.size(), 2 + FoldersPanel::SKIPPED_SHOWN);
    EXPECT_EQ(lines[0], "Scanned 1 tracks.");
    EXPECT_EQ(lines[1], "Skipped 25 files or folders that could not be read; see the list below.");
    EXPECT_TRUE(lines[2].endsWith(".zip"));
    // Standard output names all 25.
    std::size_t printed = 0;
    // Searching on from at + 1 steps past the hit just counted; starting again at the same
    // position would find it forever.
    for (auto at = out.find("Skipped, could not read"); at != std::string::npos;
         at = out.find("Skipped, could not read", at + 1)) {
        ++printed;
    }
    EXPECT_EQ(printed, 25u);
    EXPECT_NE(out.find((music / "vanishing").string()), std::string::npos);
    EXPECT_EQ(w.folders().track_count_label()->text(), "Total Tracks: 1");
}

TEST(FoldersPanel, ScanRunsBesideTheWindowWithProgressAndCancel) {
    TempDir dir;
    const fs::path music = dir.path() / "music";
    for (int i = 0; i < 60; ++i)
        touch(music / ("sub " + std::to_string(i % 3)) / ("song " + std::to_string(i) + ".zip"));
    Window w(dir.path());
    w.dialogs.folder_choices = {QString::fromStdString(music.string())};
    w.button("Add Folder")->click();
    w.scan();
    // The file as the first scan of 60 songs left it. The 30 songs added next make a published
    // scan differ from it, so an unchanged file shows that the cancelled one wrote nothing.
    const std::string before = read_whole_file(w.library.json_file());
    for (int i = 60; i < 90; ++i) touch(music / ("new " + std::to_string(i) + ".zip"));

    // A disk that stalls after the fifth file until the test lets it go on (at most 10 s).
    std::atomic<bool> go_on{false};
    // Atomic because the scan's thread counts while the test's thread is running; go_on crosses
    // the threads the other way.
    std::atomic<int> files{0};
    w.scan_pace = [&] {
        // Only the fifth call stalls. The wait is bounded at 1000 steps of 10 ms, so a failed
        // assertion in the test cannot hang the scan for good.
        if (++files != 5) return;
        for (int i = 0; i < 1000 && !go_on; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
    w.dialogs.boxes.clear();
    w.button("Scan Library")->click();
    // The click has returned with the scan still under way, so the work is not done inside the
    // button's handler.
    ASSERT_TRUE(w.folders().scanning());
    QProgressDialog* dialog = w.folders().progress_dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // A modal dialog would block the Refresh click made further down while the scan is stalled.
    EXPECT_FALSE(dialog->isModal());
    EXPECT_FALSE(w.button("Scan Library")->isEnabled());

    // The counts go up while the main thread answers: a song queued meanwhile is listed
    // by Refresh.
    ASSERT_TRUE(wait_for([&] { return dialog->labelText().contains("Files looked at: 5\n"); }))
        << dialog->labelText().toStdString();
    EXPECT_TRUE(
        dialog->labelText().startsWith("Reading: " + QString::fromStdString(music.string())));
    EXPECT_TRUE(dialog->labelText().contains("Tracks found: "));
    w.queue.add(track("During Scan.zip"), "Ann");
    w.button("Refresh")->click();
    EXPECT_EQ(rows(w.queue_block().queue_listbox()), (QStringList{"1. During Scan - Ann"}));
    EXPECT_TRUE(w.folders().scanning());

    // Cancel: the walk stops, no box, and the old library and file stay.
    QElapsedTimer stopping;
    stopping.start();
    // Cancel comes before the stall is released, so the walk finds the request when it resumes.
    // The other way round, the scan could finish and publish 90 tracks first.
    find_button(dialog, "Cancel")->click();
    go_on = true;
    ASSERT_TRUE(wait_for([&] { return !w.folders().scanning(); }));
    // Keeps the stopping time in the test report without setting a limit that a slow machine could
    // miss.
    RecordProperty("cancel_ms", static_cast<int>(stopping.elapsed()));
    // The boxes were cleared before the click, so the one left is the opening notice; neither a
    // completion nor an error box followed it.
    EXPECT_TRUE(w.dialogs.boxes.size() == 1 && w.dialogs.boxes[0].title == "Scanning");
    EXPECT_EQ(read_whole_file(w.library.json_file()), before);
    EXPECT_EQ(w.library.size(), 60u);
    EXPECT_EQ(w.folders().track_count_label()->text(), "Total Tracks: 60");
    EXPECT_TRUE(w.button("Scan Library")->isEnabled());

    // Scanning again to the end publishes the new tracks.
    w.scan_pace = nullptr;
    // The 60 old songs and the 30 added before the cancelled scan make 90, so cancelling left
    // nothing behind that blocks a later scan.
    w.scan();
    EXPECT_EQ(w.dialogs.boxes.back().text, "Scanned 90 tracks.");
}

TEST(FoldersPanel, NonUtf8NameScansAndAnUnwritableFileFailsTheScan) {
    TempDir dir;
    touch(dir.path() / "music" / "Good Song.zip");
    touch(dir.path() / "music" / "Caf\xe9 Song.zip");  // a Latin-1 name
    Window w(dir.path());
    w.dialogs.folder_choices = {QString::fromStdString((dir.path() / "music").string())};
    w.button("Add Folder")->click();
    w.scan();
    ASSERT_EQ(w.dialogs.boxes.size(), 2u);
    EXPECT_EQ(w.dialogs.boxes[1].title, "Complete");
    EXPECT_EQ(w.dialogs.boxes[1].text, "Scanned 2 tracks.");
    // A second library object loads from the directory, so this count comes from disk and not from
    // the memory of the scan just run.
    EXPECT_EQ(KaraokeLibrary(dir.path()).size(), 2u);  // the file holds both

    // "Complete" only follows a written file: here the file's name is taken by a folder.
    fs::remove(w.library.json_file());
    fs::create_directory(w.library.json_file());
    touch(dir.path() / "music" / "Third.zip");
    w.dialogs.boxes.clear();
    w.scan();
    ASSERT_EQ(w.dialogs.boxes.size(), 2u);
    EXPECT_EQ(w.dialogs.boxes[1].title, "Scan Error");
    EXPECT_TRUE(w.dialogs.boxes[1].text.startsWith(
        "Error scanning library: cannot write the library file"));
    // The scan did find Third.zip, but the count stays at 2: tracks that could not be written are
    // not published, so memory does not run ahead of the file.
    EXPECT_EQ(w.folders().track_count_label()->text(), "Total Tracks: 2");
    EXPECT_EQ(w.library.size(), 2u);
}

TEST(QueuePanel, ListsDisplayNamesWithPositionAndSinger) {
    TempDir dir;
    Window w(dir.path());
    EXPECT_EQ(w.queue_block().queue_listbox()->count(), 0);
    // The cases fix how a name is shortened: "a.cdg.zip" loses both endings, "Best.Of.Zip.zip"
    // only the last, and "Song.ZIP" shows that case does not matter.
    struct Case {
        const char* filename;
        const char* shown;
    } cases[] = {
        {"Hello.zip", "1. Hello - Ann"},
        {"a.cdg.zip", "2. a - Ann"},
        {"Best.Of.Zip.zip", "3. Best.Of.Zip - Ann"},
        {"Song.ZIP", "4. Song - Ann"},
        {"Song.cdg", "5. Song - Ann"},
    };
    QStringList expected;
    for (const auto& c : cases) {
        w.queue.add(track(c.filename), "Ann");
        expected << c.shown;
    }
    // A singer's name is free text. "%1" is a QString::arg placeholder and "<b>" is markup, and
    // both must reach the row unchanged.
    w.queue.add(track("x.zip"), "%1 <b>");
    expected << "6. x - %1 <b>";
    w.button("Refresh")->click();
    EXPECT_EQ(rows(w.queue_block().queue_listbox()), expected);
}

TEST(QueuePanel, ShowsTitleAndArtistWhenTheRecordKnowsBoth) {
    TempDir dir;
    Window w(dir.path());
    const auto named = [](const std::string& filename, SongNames names) {
        return std::make_shared<const Track>(filename, filename, "/.", "/m/" + filename, "mp3+g", 1,
                                             names);
    };
    w.queue.add(named("SC8125-05 - Queen - Bohemian Rhapsody.zip",
                      {"Queen", "Bohemian Rhapsody", "SC8125-05"}),
                "Ann");
    // The artist alone is not enough: with an empty title the row falls back to the file name
    // without its ending.
    w.queue.add(named("Untitled Jam.zip", {"Queen", "", ""}), "Bo");
    w.button("Refresh")->click();
    EXPECT_EQ(rows(w.queue_block().queue_listbox()),
              (QStringList{"1. Bohemian Rhapsody \u2013 Queen - Ann", "2. Untitled Jam - Bo"}));
}

TEST(QueuePanel, PicksUpEntriesFromOtherThreadsOnTheTimer) {
    TempDir dir;
    {
        Window w(dir.path());
        ASSERT_TRUE(w.queue_block().auto_refresh_id()->isActive());
        // The normal interval is only read, not waited for; the inner block closes this window
        // before another opens over the same directory.
        EXPECT_EQ(w.queue_block().auto_refresh_id()->intervalAsDuration(),
                  QueuePanel::AUTO_REFRESH);
    }
    // The same timer on a short interval, so the test need not wait out ten seconds.
    KaraokePlayer::Seams seams;
    seams.queue_refresh = std::chrono::milliseconds(50);
    Window w(dir.path(), std::move(seams));
    ASSERT_TRUE(w.queue_block().auto_refresh_id()->isActive());
    EXPECT_EQ(w.queue_block().auto_refresh_id()->interval(), 50);

    std::thread singer([&] { w.queue.add(track("Web.zip"), "Bo"); });
    // After the join the entry is surely in the queue. No event is handled between here and the
    // count of 0, so even an overdue timer cannot have refreshed the list yet; wait_for then lets
    // it fire.
    singer.join();
    EXPECT_EQ(w.queue_block().queue_listbox()->count(), 0);  // not before the next refresh
    EXPECT_TRUE(wait_for([&] { return w.queue_block().queue_listbox()->count() == 1; }));
    EXPECT_EQ(w.queue_block().queue_listbox()->item(0)->text(), "1. Web - Bo");
    EXPECT_TRUE(w.queue_block().auto_refresh_id()->isActive());  // and again 50 ms later
}

TEST(QueuePanel, RemoveSelectedAndClearAll) {
    TempDir dir;
    Window w(dir.path());
    for (const char* name : {"A.zip", "B.zip", "C.zip"}) w.queue.add(track(name), "u");
    w.button("Refresh")->click();

    w.button("Remove Selected")->click();  // nothing selected
    EXPECT_EQ(w.queue.size(), 3u);

    w.queue_block().queue_listbox()->setCurrentRow(1);
    w.button("Remove Selected")->click();
    EXPECT_EQ(rows(w.queue_block().queue_listbox()), (QStringList{"1. A - u", "2. C - u"}));

    // The scripted answer is a refusal, so both remaining entries stay. The single box also shows
    // that Remove Selected asked nothing.
    w.dialogs.answers = {false};
    w.button("Clear All")->click();
    EXPECT_EQ(w.queue.size(), 2u);
    ASSERT_EQ(w.dialogs.boxes.size(), 1u);
    EXPECT_EQ(w.dialogs.boxes[0].title, "Clear Queue");
    EXPECT_EQ(w.dialogs.boxes[0].text, "Are you sure you want to clear the entire queue?");

    w.dialogs.answers = {true};
    w.button("Clear All")->click();
    EXPECT_EQ(w.queue.size(), 0u);
    EXPECT_EQ(w.queue_block().queue_listbox()->count(), 0);
}

TEST(QueuePanel, RemoveSelectedTakesOnlyTheEntryShown) {
    // The list shows A/u, B/u, A/v, then the queue changes before "Remove Selected".
    const TrackPtr song_a = track("A.zip"), song_b = track("B.zip"), song_c = track("C.zip");
    struct Case {
        const char* what;
        // The row selected while the list still shows the old queue. An entry goes only if the
        // queue holds the same track and singer at that position: when B moves from row 1 to row
        // 0, A - v now sits at 1, and neither is removed.
        int row;
        std::function<void(KaraokeQueue&)> change;
        QStringList after;  // the list once the button has done its work
    } cases[] = {
        {"no change", 1, [](KaraokeQueue&) {}, {"1. A - u", "2. A - v"}},
        {"the first song was taken: B moved up",
         1,
         [](KaraokeQueue& q) { q.get_next(); },
         {"1. B - u", "2. A - v"}},
        {"an entry was removed from a phone",
         0,
         [](KaraokeQueue& q) { q.remove(0); },
         {"1. B - u", "2. A - v"}},
        {"same track, another singer moved in",
         1,
         [](KaraokeQueue& q) { q.remove(1); },
         {"1. A - u", "2. A - v"}},
        {"a song added at the end changes nothing",
         1,
         [&](KaraokeQueue& q) { q.add(song_c, "w"); },
         {"1. A - u", "2. A - v", "3. C - w"}},
        {"the same record queued again in its place",
         0,
         [&](KaraokeQueue& q) {
             q.clear();
             // The new record has another address but the same id and singer, so it counts as the
             // entry shown and is removed, leaving an empty list. Comparing pointers would keep
             // it.
             q.add(track("A.zip"), "u");  // a record read anew, same id
         },
         {}},
        {"the queue was emptied", 2, [](KaraokeQueue& q) { q.clear(); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        Window w(dir.path());
        w.queue.add(song_a, "u");
        w.queue.add(song_b, "u");
        w.queue.add(song_a, "v");
        w.button("Refresh")->click();
        w.queue_block().queue_listbox()->setCurrentRow(c.row);
        // Changes the queue behind the list's back: without a Refresh or any event handled before
        // the click, the button works from outdated rows.
        c.change(w.queue);
        w.button("Remove Selected")->click();
        // The rows match the changed queue even where nothing was removed, so the button also
        // redraws the list when it declines to remove.
        EXPECT_EQ(rows(w.queue_block().queue_listbox()), c.after);
    }
}
