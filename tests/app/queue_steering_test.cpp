// SPDX-License-Identifier: GPL-3.0-or-later
// The operator steering the queue from the main window: moving, holding and removing the
// selected entry with the buttons and the keys, and adding a song for a singer who has no
// phone through "Add for a Singer…", and setting a track's own key and tempo.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/add_singer_dialog.h"
#include "app/queue_panel.h"
#include "library/track_json.h"
#include "night/karaoke_queue.h"
#include "night/song_request.h"
#include "night/track_keys.h"
#include "test_support.h"
#include "wait_for.h"

namespace {

/// A record whose id is its name, as the queue's records in these tests.
TrackPtr track(const std::string& name) {
    // The id and the name are the same string, so rows and ids can be compared with the names a
    // test wrote. Each call makes a new object: two entries of "B" share an id but not a pointer.
    return std::make_shared<const Track>(name, name + ".zip", "/.", "/m/" + name + ".zip", "mp3+g",
                                         1);
}

// One entry to queue. The default for `held` lets a table write just {"A", "u"} for a song that is
// free to play.
struct Song {
    const char* name;
    const char* singer;
    bool held = false;
};

/// The library file `names` make, one record each (id = name), in the folder `dir`.
void write_library(const std::filesystem::path& dir, const std::vector<std::string>& names) {
    // Made as an array explicitly, because a default json value is null: with no names the file
    // then holds [] rather than null.
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& name : names) array.push_back(track_to_json(*track(name)));
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before anything goes on to read it.
    std::ofstream(dir / KaraokeLibrary::DEFAULT_FILE, std::ios::binary) << array.dump();
}

/// A library folder written before the program starts, so it loads these records.
struct LibraryFolder {
    // `dir` is declared below but is built before this body runs, so the folder's path is ready
    // for the write.
    explicit LibraryFolder(const std::vector<std::string>& names) {
        write_library(dir.path(), names);
    }
    TempDir dir;
};

/// The main window over a fresh folder whose library holds `library` (none unless given),
/// its queue in `order` holding `songs`.
struct Desk : LibraryFolder, Program {
    // The order of the base classes matters. LibraryFolder comes first, so its folder and library
    // file exist when Program starts on them, and Program is destroyed before the folder object
    // is.
    explicit Desk(QueueOrder order = QueueOrder::fifo, const std::vector<Song>& songs = {},
                  const std::vector<std::string>& library = {})
        : LibraryFolder(library), Program(dir.path()) {
        // Set while no song of the test is queued yet, so every add below takes place under the
        // order being tested.
        queue.set_order(order);
        for (const auto& song : songs) queue.add(track(song.name), song.singer);
        // Read back after all the adds, because rotation may place entries differently from
        // `songs`. With A/u, B/u, C/v the queue reads A, C, B, so an index into `songs` would hold
        // the wrong entry.
        const auto entries = queue.get_all();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // Entries are matched by track id alone. If a song appears twice and one of the two is
            // marked held, both entries end up held, so give a held song a name of its own.
            for (const auto& song : songs) {
                if (song.held && entries[i].track->id() == song.name) {
                    queue.set_held_if_unchanged(static_cast<long long>(i), entries[i], true);
                }
            }
        }
        // The songs went straight into the queue, not through the window. This click draws them,
        // so a test can select a row as soon as the constructor returns.
        button("Refresh")->click();
    }

    QueuePanel& panel() { return player->content().queue_panel(); }
    QListWidget* list() { return panel().queue_listbox(); }
    /// The selected row, -1 when none is.
    int selected() { return list()->selectedItems().isEmpty() ? -1 : list()->currentRow(); }
    QStringList rows() {
        QStringList texts;
        for (int i = 0; i < list()->count(); ++i) texts << list()->item(i)->text();
        return texts;
    }
    /// The entry play next would take: "name/singer", or "" when none.
    std::string next() {
        // Reads the queue itself rather than the list, and takes nothing out of it. Held entries
        // are passed over: with A/u held and B/v free the answer is "B/v".
        const auto entry = queue.peek_next();
        return entry ? std::string(entry->track->id()) + "/" + entry->user : std::string();
    }
};

using Action = std::function<void(Desk&)>;

// The button is looked up when the action runs, since the tables are built before their Desk
// exists. Only the pointer to the text is captured, so pass a string literal or something else
// that outlives the action.
Action click(const char* text) {
    return [text](Desk& desk) { desk.button(text)->click(); };
}

// Captures by value because the action runs after this function has returned. The key goes to the
// queue list itself, where the selection is.
Action key(Qt::Key pressed, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return [=](Desk& desk) { QTest::keyClick(desk.list(), pressed, modifiers); };
}

// Each singer has one song, so fifo and rotation both start as A, B, C, and any other sequence
// comes from what the test did.
const std::vector<Song> THREE = {{"A", "u"}, {"B", "v"}, {"C", "w"}};

}  // namespace

// Each case selects a row, does one action, then compares the list, the selection, the hold button
// and the queue's next song. A moved entry stays selected in its new row; a removed one leaves
// nothing selected.
TEST(QueueSteering, ButtonsAndKeysActOnTheSelectedEntry) {
    struct Case {
        const char* what;
        QueueOrder order;
        std::vector<Song> songs;
        // Counted from 0, while the texts in `after` are numbered from 1: row 2 of THREE is "3. C
        // - w".
        int row;
        Action action;
        QStringList after;
        int selected;      // the row selected afterwards, -1 for none
        const char* hold;  // the hold button's text afterwards
        const char* next;  // what play next would take
    } cases[] = {
        {"Move Up",
         QueueOrder::fifo,
         THREE,
         2,
         click("Move Up"),
         {"1. A - u", "2. C - w", "3. B - v"},
         1,
         "Hold",
         "A/u"},
        {"Move Down",
         QueueOrder::fifo,
         THREE,
         0,
         click("Move Down"),
         {"1. B - v", "2. A - u", "3. C - w"},
         1,
         "Hold",
         "B/v"},
        {"Move to Top",
         QueueOrder::fifo,
         THREE,
         2,
         click("Move to Top"),
         {"1. C - w", "2. A - u", "3. B - v"},
         0,
         "Hold",
         "C/w"},
        {"Ctrl+Up",
         QueueOrder::fifo,
         THREE,
         1,
         key(Qt::Key_Up, Qt::ControlModifier),
         {"1. B - v", "2. A - u", "3. C - w"},
         0,
         "Hold",
         "B/v"},
        {"Ctrl+Down",
         QueueOrder::fifo,
         THREE,
         1,
         key(Qt::Key_Down, Qt::ControlModifier),
         {"1. A - u", "2. C - w", "3. B - v"},
         2,
         "Hold",
         "A/u"},
        {"Ctrl+Up on the first changes nothing",
         QueueOrder::fifo,
         THREE,
         0,
         key(Qt::Key_Up, Qt::ControlModifier),
         {"1. A - u", "2. B - v", "3. C - w"},
         0,
         "Hold",
         "A/u"},
        {"Ctrl+Down on the last changes nothing",
         QueueOrder::fifo,
         THREE,
         2,
         key(Qt::Key_Down, Qt::ControlModifier),
         {"1. A - u", "2. B - v", "3. C - w"},
         2,
         "Hold",
         "A/u"},
        {"Delete",
         QueueOrder::fifo,
         THREE,
         1,
         key(Qt::Key_Delete),
         {"1. A - u", "2. C - w"},
         -1,
         "Hold",
         "A/u"},
        {"Hold",
         QueueOrder::fifo,
         THREE,
         0,
         click("Hold"),
         {"1. A - u (held)", "2. B - v", "3. C - w"},
         0,
         "Release",
         "B/v"},
        {"Release",
         QueueOrder::fifo,
         {{"A", "u", true}, {"B", "v"}},
         0,
         click("Release"),
         {"1. A - u", "2. B - v"},
         0,
         "Hold",
         "A/u"},
        {"a held entry moves like any other",
         QueueOrder::fifo,
         {{"A", "u", true}, {"B", "v"}},
         0,
         click("Move Down"),
         {"1. B - v", "2. A - u (held)"},
         1,
         "Release",
         "B/v"},
        {"every entry held: nothing to play next",
         QueueOrder::fifo,
         {{"A", "u", true}, {"B", "v"}},
         1,
         click("Hold"),
         {"1. A - u (held)", "2. B - v (held)"},
         1,
         "Release",
         ""},
        // Rotation puts B/u after C/v; the operator's move to the top stands.
        {"rotation: Move to Top",
         QueueOrder::rotation,
         {{"A", "u"}, {"B", "u"}, {"C", "v"}},
         2,
         click("Move to Top"),
         {"1. B - u", "2. A - u", "3. C - v"},
         0,
         "Hold",
         "B/u"},
        {"rotation: Hold the first singer",
         QueueOrder::rotation,
         {{"A", "u"}, {"B", "u"}, {"C", "v"}},
         0,
         click("Hold"),
         {"1. A - u (held)", "2. C - v", "3. B - u"},
         0,
         "Release",
         "C/v"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new Desk for each case, so no move or hold carries over into the next one.
        Desk desk(c.order, c.songs);
        // This must come before the action: the entry buttons are disabled while nothing is
        // selected, and a click on a disabled button does nothing.
        desk.list()->setCurrentRow(c.row);
        c.action(desk);
        EXPECT_EQ(desk.rows(), c.after);
        EXPECT_EQ(desk.selected(), c.selected);
        EXPECT_EQ(desk.panel().hold_button()->text(), c.hold);
        // The accessible name is set apart from the text in Qt. Both must switch between "Hold"
        // and "Release", or a screen reader would announce the wrong action.
        EXPECT_EQ(desk.panel().hold_button()->accessibleName(), c.hold);
        // The checks above look at widgets; this one asks the queue, so a list drawn correctly
        // over an unchanged queue would still fail.
        EXPECT_EQ(desk.next(), c.next);
    }
}

TEST(QueueSteering, RotationKeepsAMovedEntryWhereTheOperatorPutIt) {
    // Three singers with one song each, so rotation has no reason of its own to put C before A.
    // Only the operator's move does.
    Desk desk(QueueOrder::rotation, THREE);
    desk.list()->setCurrentRow(2);
    desk.button("Move to Top")->click();
    desk.button("Move Up")->click();  // already at the top: nothing
    EXPECT_EQ(desk.rows(), (QStringList{"1. C - w", "2. A - u", "3. B - v"}));
    EXPECT_EQ(desk.selected(), 0);

    // New songs still go to the end of their round: u's second after every first song, x's
    // first after the last first song, counted from the top as the list stands.
    desk.queue.add(track("D"), "u");
    // E is x's first song, so it goes in after B/v, the last first song, and pushes D, u's second,
    // from row 4 to row 5.
    desk.queue.add(track("E"), "x");
    desk.button("Refresh")->click();
    EXPECT_EQ(desk.rows(),
              (QStringList{"1. C - w", "2. A - u", "3. B - v", "4. E - x", "5. D - u"}));
    EXPECT_EQ(desk.selected(), 0) << "the refresh keeps the selection on the same entry";
}

// Every change is paired with every action, each pair on its own Desk. The action must notice that
// row 1 no longer holds B/v, leave the queue alone, redraw the list and drop the selection.
TEST(QueueSteering, AStaleSelectionChangesNothing) {
    // The list shows A/u, B/v, C/w with row 1 selected; then the queue changes before the
    // operator acts on B/v.
    struct Change {
        const char* what;
        // Works on the queue directly and tells the window nothing, which is what leaves the list
        // out of date.
        std::function<void(KaraokeQueue&)> change;
        QStringList before;  // the queue once changed, which the action must leave as it is
    } changes[] = {
        {"the first song was taken",
         [](KaraokeQueue& q) { q.get_next(); },
         {"1. B - v", "2. C - w"}},
        {"B was removed from a phone",
         [](KaraokeQueue& q) { q.remove(1); },
         {"1. A - u", "2. C - w"}},
        {"another singer's entry of the same song took its place",
         [](KaraokeQueue& q) {
             // Traced from A/u, B/v, C/w: the removal leaves A, C; the add makes A, C, B/x; the
             // move up gives A, B/x, C. Row 1 now shows the same song for another singer, so
             // comparing the song or the row alone would not notice the change.
             q.remove(1);
             q.add(track("B"), "x");
             // Read after the add, because the move needs the entry as it now stands at index 2.
             const auto all = q.get_all();
             q.move_if_unchanged(2, all[2], KaraokeQueue::Move::up);
         },
         {"1. A - u", "2. B - x", "3. C - w"}},
        {"the queue was emptied", [](KaraokeQueue& q) { q.clear(); }, {}},
    };
    // The same Action objects serve every change, which works because they keep no state and are
    // handed the Desk on each run.
    const std::pair<const char*, Action> actions[] = {
        {"Move Up", click("Move Up")},
        {"Move Down", click("Move Down")},
        {"Move to Top", click("Move to Top")},
        {"Hold", click("Hold")},
        {"Remove Selected", click("Remove Selected")},
        {"Delete", key(Qt::Key_Delete)},
        {"Ctrl+Up", key(Qt::Key_Up, Qt::ControlModifier)},
    };
    for (const auto& change : changes) {
        for (const auto& [name, action] : actions) {
            SCOPED_TRACE(std::string(change.what) + ", then " + name);
            Desk desk(QueueOrder::fifo, THREE);
            desk.list()->setCurrentRow(1);
            // There must be no refresh between this line and the action. It would redraw the list
            // and the selection would no longer be stale.
            change.change(desk.queue);
            action(desk);
            EXPECT_EQ(desk.rows(), change.before) << "nothing changed; the list is drawn anew";
            EXPECT_EQ(desk.selected(), -1) << "the row no longer shows what was selected";
            // None of the changes holds an entry, so a held flag here could only come from the
            // Hold action reaching the wrong entry.
            for (const auto& entry : desk.queue.get_all()) EXPECT_FALSE(entry.held);
        }
    }
}

TEST(QueueSteering, ButtonsFollowTheSelection) {
    Desk desk(QueueOrder::fifo, {{"A", "u"}, {"B", "v", true}, {"C", "w"}});
    // One digit per button, 1 for enabled, in the order of the list below, with the hold button
    // last. That one is reached through the panel because its caption changes between "Hold" and
    // "Release".
    const auto enabled = [&] {
        std::string state;
        for (const char* text :
             {"Remove Selected", "Move Up", "Move Down", "Move to Top", "Refresh", "Clear All"}) {
            state += desk.button(text)->isEnabled() ? '1' : '0';
        }
        return state + (desk.panel().hold_button()->isEnabled() ? '1' : '0');
    };
    // The two ones are Refresh and Clear All, which need no selection.
    EXPECT_EQ(enabled(), "0000110") << "nothing selected";
    EXPECT_EQ(desk.panel().hold_button()->text(), "Hold");
    desk.list()->setCurrentRow(0);
    // On the first row Move Up and Move to Top are off, as there is nowhere higher to go; the
    // other five are on.
    EXPECT_EQ(enabled(), "1010111");
    desk.list()->setCurrentRow(1);
    EXPECT_EQ(enabled(), "1111111");
    EXPECT_EQ(desk.panel().hold_button()->text(), "Release") << "B is held";
    desk.list()->setCurrentRow(2);
    // On the last row only Move Down is off.
    EXPECT_EQ(enabled(), "1101111");
    EXPECT_EQ(desk.panel().hold_button()->text(), "Hold");
    EXPECT_EQ(desk.button("Add for a Singer\u2026")->isEnabled(), true);
}

// No test step clicks Refresh here: the queue is changed behind the window's back and the list can
// follow only through its timer.
TEST(QueueSteering, TheTimedRefreshKeepsTheSelectionOnTheSameEntry) {
    KaraokePlayer::Seams seams;
    // A short interval, so that the waits below end quickly.
    seams.queue_refresh = std::chrono::milliseconds(20);
    // Declared before `program`, so the folder is there when the program starts and is still there
    // when it is destroyed.
    LibraryFolder folder({});
    Program program(folder.dir.path(), false, std::move(seams));
    QListWidget* list = program.player->content().queue_panel().queue_listbox();
    for (const auto& song : THREE) program.queue.add(track(song.name), song.singer);
    // The list fills only at a timer tick, so the rows must have arrived before one can be
    // selected. An ASSERT, because the rest means nothing without them.
    ASSERT_TRUE(wait_for([&] { return list->count() == 3; }));
    list->setCurrentRow(1);

    // Adds from another thread, as a phone's request would. The join makes sure the add is done
    // before the wait starts, and the widgets are touched from the test's own thread only.
    std::thread phone([&] { program.queue.add(track("D"), "x"); });
    phone.join();
    ASSERT_TRUE(wait_for([&] { return list->count() == 4; }));
    // D/x goes to the end, so B/v keeps row 1 and the redraw must leave it selected.
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_FALSE(list->selectedItems().isEmpty()) << "B/v still stands in row 1";

    program.queue.get_next();  // B/v moves to row 0: another entry stands in row 1
    ASSERT_TRUE(wait_for([&] { return list->count() == 3; }));
    // The selection does not follow B/v up to row 0; it is dropped, so the next button press
    // cannot hit C/w, which now stands in row 1.
    EXPECT_TRUE(list->selectedItems().isEmpty());
}

TEST(AddForASinger, SearchesTheLibraryAndQueuesThroughTheRulesOfAPhonesAdd) {
    // Ann already has two songs, so a new singer's first song has to land between them if the add
    // goes through rotation.
    Desk desk(QueueOrder::rotation, {{"Old One", "Ann"}, {"Old Two", "Ann"}},
              {"Old One", "Old Two", "Alpha Song", "Beta Song", "Gamma"});
    bool accepted = false;
    std::vector<std::string> told;  // the tracks the panel reports queued, to be measured
    desk.panel().on_queued([&](const TrackPtr& queued) { told.emplace_back(queued->id()); });
    // Takes the place of the operator at the dialog. It runs inside the button click further down,
    // so its checks happen then, and the locals it captures by reference must still be alive at
    // that point.
    desk.dialogs.operator_adds = [&](QWidget* parent, const AddSingerSources& sources) {
        AddSingerDialog dialog(sources, parent);
        EXPECT_EQ(dialog.windowTitle(), "Add for a Singer");
        EXPECT_FALSE(dialog.add_button->isEnabled());
        dialog.search_field->setText("s");  // one letter: no search yet, as on the page
        EXPECT_EQ(dialog.results->count(), 0);
        EXPECT_EQ(dialog.message->text(), "");
        dialog.search_field->setText("zz");
        EXPECT_EQ(dialog.message->text(), "No results found");
        // Matching ignores case and looks inside the title: "SONG" finds Alpha Song and Beta Song,
        // but not Gamma or the two Old ones.
        dialog.search_field->setText("SONG");
        // A failed ASSERT returns from this lambda only, not from the test. `accepted` then stays
        // false and the check after the click fails as well.
        ASSERT_EQ(dialog.results->count(), 2);
        EXPECT_EQ(dialog.results->item(0)->text(), "Alpha Song");
        EXPECT_EQ(dialog.results->item(1)->text(), "Beta Song");
        EXPECT_EQ(dialog.message->text(), "");
        dialog.results->setCurrentRow(1);
        EXPECT_FALSE(dialog.add_button->isEnabled()) << "no name yet";
        dialog.singer_field->setText("   ");
        EXPECT_FALSE(dialog.add_button->isEnabled()) << "blanks are no name";
        dialog.singer_field->setText("  Walk-in Wes  ");
        ASSERT_TRUE(dialog.add_button->isEnabled());
        // Connected before the click, because the dialog accepts during it.
        QObject::connect(&dialog, &QDialog::accepted, [&] { accepted = true; });
        dialog.add_button->click();
    };
    desk.button("Add for a Singer\u2026")->click();
    EXPECT_EQ(desk.dialogs.singer_dialogs, 1);
    EXPECT_TRUE(accepted) << "a queued song closes the dialog";
    // Rotation: the walk-in's first song comes before Ann's second; the name without the
    // blanks around it, as the page sends it.
    EXPECT_EQ(desk.rows(),
              (QStringList{"1. Old One - Ann", "2. Beta Song - Walk-in Wes", "3. Old Two - Ann"}));
    EXPECT_EQ(told, std::vector<std::string>{"Beta Song"});

    // Cancelled: nothing is queued.
    desk.dialogs.operator_adds = nullptr;
    desk.button("Add for a Singer\u2026")->click();
    // Ann's two songs and the walk-in's one; the second opening of the dialog added nothing.
    EXPECT_EQ(desk.queue.size(), 3u);
}

// Each case prepares a reason to refuse, then presses Add. The dialog must stay open with that
// reason shown, and the queue must keep its size.
TEST(AddForASinger, ARefusedRequestKeepsTheDialogOpenWithTheReason) {
    const TrackPtr gone = track("Gone Song");  // not in the library: scanned away
    struct Case {
        const char* what;
        std::string singer;
        bool fill_queue;
        bool pick_gone;
        const char* message;
        const SettingSpec* setting = nullptr;  ///< a fair limit, set as the dialog sets it
        int value = 0;
        int waiting_for_wes = 0;  ///< "Alpha Song" entries Wes has waiting before
    } cases[] = {
        {"a name of 101 characters", std::string(101, 'n'), false, false,
         "Please use a shorter name (at most 100 characters)."},
        {"a full queue", "Wes", true, false, "The queue is full. Please try again later."},
        {"a song scanned away since the search", "Wes", false, true,
         "That song is no longer in the library. Please search again."},
        {"the singer's limit", "wes", false, false,
         "You already have 2 songs waiting. Please wait until one has been sung.",
         &Settings::MAX_SONGS_PER_SINGER, 2, 2},
        {"a song already waiting", "Ann", false, false, "That song is already in the queue.",
         &Settings::REFUSE_DUPLICATES, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Desk desk(QueueOrder::fifo, {}, {"Alpha Song"});
        if (c.fill_queue) {
            // Adds straight to the queue, so the rules for requests do not stop the filling before
            // the limit is reached.
            while (desk.queue.size() < song_request::MAX_QUEUE_ENTRIES) {
                desk.queue.add(track("Alpha Song"), "x");
            }
        }
        // These are queued as "Wes", while the limit case asks as "wes" and must still be told of
        // 2 songs waiting: a change of case does not make a new singer.
        for (int i = 0; i < c.waiting_for_wes; ++i) desk.queue.add(track("Alpha Song"), "Wes");
        // Changed only after the waiting songs are in. The limit is 2 with 2 already waiting, so
        // the next request is the first one refused.
        if (c.setting) desk.player->services().change_setting(*c.setting, c.value);
        // Taken after all the preparation, so the comparison at the end sees only what the click
        // on Add did.
        const std::size_t size = desk.queue.size();
        desk.dialogs.operator_adds = [&](QWidget* parent, const AddSingerSources& sources) {
            // The sources arrive const, so a copy is made in which the search can be replaced.
            AddSingerSources changed = sources;
            if (c.pick_gone) {
                // Offers a track the library does not hold, whatever is typed. The list thus shows
                // a song that is gone by the time Add is pressed.
                changed.search = [&](const std::string&, std::size_t) {
                    return std::vector<TrackPtr>{gone};
                };
            }
            AddSingerDialog dialog(changed, parent);
            bool closed = false;
            // QDialog emits finished both when accepted and when rejected, so either way of
            // closing would be noticed.
            QObject::connect(&dialog, &QDialog::finished, [&] { closed = true; });
            dialog.search_field->setText("song");
            dialog.results->setCurrentRow(0);
            dialog.singer_field->setText(QString::fromStdString(c.singer));
            dialog.add_button->click();
            EXPECT_FALSE(closed);
            EXPECT_EQ(dialog.message->text(), c.message);
        };
        desk.button("Add for a Singer\u2026")->click();
        EXPECT_EQ(desk.queue.size(), size);
    }

    // 100 characters of two bytes each is a name that fits.
    Desk desk(QueueOrder::fifo, {}, {"Alpha Song"});
    QString accented;
    // U+00E9 takes two bytes in UTF-8, so the name is 100 characters but 200 bytes. A limit
    // counted in bytes would refuse it.
    for (int i = 0; i < 100; ++i) accented += QChar(0xE9);
    desk.dialogs.operator_adds = [&](QWidget* parent, const AddSingerSources& sources) {
        AddSingerDialog dialog(sources, parent);
        dialog.search_field->setText("al");
        dialog.results->setCurrentRow(0);
        dialog.singer_field->setText(accented);
        dialog.add_button->click();
        EXPECT_EQ(dialog.message->text(), "");
    };
    desk.button("Add for a Singer\u2026")->click();
    ASSERT_EQ(desk.queue.size(), 1u);
    EXPECT_EQ(desk.queue.get_all()[0].user, accented.toStdString());
}

TEST(AddForASinger, ShowsTheFirst200SongsAsThePageDoes) {
    std::vector<std::string> names;
    // Starting at 1000 gives every number four digits, so sorting by text and by number agree. The
    // names run from Song 1000 to Song 1200, one more than the dialog shows.
    for (int i = 0; i < 201; ++i) names.push_back("Song " + std::to_string(1000 + i));
    Desk desk(QueueOrder::fifo, {}, names);
    desk.dialogs.operator_adds = [&](QWidget* parent, const AddSingerSources& sources) {
        AddSingerDialog dialog(sources, parent);
        dialog.search_field->setText("song");
        EXPECT_EQ(dialog.results->count(), 200);
        // Row 199 is the 200th song, 1000 + 199; Song 1200 is the one left out.
        EXPECT_EQ(dialog.results->item(199)->text(), "Song 1199");
        EXPECT_EQ(dialog.message->text(),
                  "Showing the first 200 songs. Type more to narrow the search.");
        // Finds the very song the cut list left out, so the search covers the whole library and
        // not just the 200 rows shown.
        dialog.search_field->setText("song 1200");
        EXPECT_EQ(dialog.results->count(), 1);
        EXPECT_EQ(dialog.message->text(), "");
        // Enter on a song adds it once a name is typed.
        dialog.show();
        dialog.singer_field->setText("Wes");
        dialog.results->setCurrentRow(0);
        QTest::keyClick(dialog.results, Qt::Key_Return);
        // The dialog was shown above, so being hidden now means that Enter closed it.
        EXPECT_FALSE(dialog.isVisible());
    };
    desk.button("Add for a Singer\u2026")->click();
    EXPECT_EQ(desk.rows(), QStringList{"1. Song 1200 - Wes"});
}

// "Track Key…" sets the selected entry's track, not the entry: the dialog opens with the
// track's values, OK keeps the new ones, Cancel keeps nothing, and the queue stays as it is.
TEST(QueueSteering, TrackKeySetsTheSelectedEntrysTrack) {
    Desk desk(QueueOrder::fifo, THREE);
    TrackKeys& keys = desk.player->services().track_keys();
    QPushButton* button = desk.button("Track Key\u2026");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled()) << "nothing selected";

    desk.list()->setCurrentRow(1);
    EXPECT_TRUE(button->isEnabled());
    // The answers to the dialog, used in turn, one per click: new values, then nullopt for Cancel,
    // then 0/100, the values of a track that was never changed.
    desk.dialogs.track_keys = {TrackKey{2, 95}, std::nullopt, TrackKey{0, 100}};
    // Loads the file into a second store, so the check proves the values were saved and not just
    // kept in memory.
    const auto in_file = [&](const char* id) {
        TrackKeys file(keys.file());
        file.load();
        return file.get(id);
    };
    button->click();
    EXPECT_EQ(keys.get("B"), (TrackKey{2, 95}));
    EXPECT_EQ(in_file("B"), (TrackKey{2, 95}));
    button->click();  // cancelled: the store keeps what it has
    EXPECT_EQ(keys.get("B"), (TrackKey{2, 95}));
    // One box per click so far, the cancelled one included. Each records the values the dialog
    // opened with, not the answer given.
    ASSERT_EQ(desk.dialogs.boxes.size(), 2u);
    EXPECT_EQ(desk.dialogs.boxes[0].kind, "track key");
    EXPECT_EQ(desk.dialogs.boxes[0].title, "B");
    EXPECT_EQ(desk.dialogs.boxes[0].text, "0/100");
    EXPECT_EQ(desk.dialogs.boxes[1].text, "2/95") << "opens with the track's own values";
    // A has no entry of its own and reads as 0/100, so setting B's key did not touch another
    // track.
    EXPECT_EQ(keys.get("A"), (TrackKey{0, 100}));
    EXPECT_EQ(desk.rows(), (QStringList{"1. A - u", "2. B - v", "3. C - w"}));
    EXPECT_EQ(desk.selected(), 1);

    button->click();  // back to the original: no entry left in the file
    EXPECT_EQ(keys.get("B"), (TrackKey{0, 100}));
    EXPECT_EQ(in_file("B"), (TrackKey{0, 100}));
}
