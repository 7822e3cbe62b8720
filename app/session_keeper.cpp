// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/session_keeper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <filesystem>
#include <iostream>

#include "app/dialogs.h"
#include "app/playback_session.h"
#include "library/file_io.h"
#include "library/karaoke_library.h"
#include "night/karaoke_queue.h"
#include "night/now_playing.h"
#include "night/session_file.h"

namespace {
// The boxes' title: the program's name, the same in every language.
constexpr const char* TITLE = "Lyrentis";

// The boxes' texts; the log says them in English, the boxes in the window's language.
//: %1: the reason, in English; %2: the file name it was renamed to
constexpr const char* UNREADABLE = QT_TRANSLATE_NOOP(
    "SessionKeeper", "The saved queue could not be read (%1). It was set aside as %2.");
// In the plural as the source: English reads as before without a translation loaded; the
// English translation gives the singular.
//: %n: the songs saved; %1: the time they were saved at (HH:mm)
constexpr const char* RESTORE_QUESTION = QT_TRANSLATE_N_NOOP(
    "SessionKeeper", "Lyrentis did not close properly. Restore the queue of %n songs saved at %1?");
//: %n: the songs left out
constexpr const char* LEFT_OUT = QT_TRANSLATE_N_NOOP(
    "SessionKeeper", "%n songs of the saved queue are no longer in the library and were left out.");

// `source` as the log says it: in English, with `count` for %n.
QString english(const char* source, std::size_t count) {
    return QString(source).replace("%n", QString::number(count));
}

QString shown(const char* source, std::size_t count) {
    return QCoreApplication::translate("SessionKeeper", source, nullptr, static_cast<int>(count));
}
}  // namespace

SessionKeeper::SessionKeeper(Uses uses) : uses_(uses) {
    _offer_restore();

    SessionWriter& writer = uses_.writer;
    PlaybackSession* session = &uses_.session;
    // The stage's news; the queue tells the writer its own changes.
    connect(session, &PlaybackSession::entry_started, this, [this, &writer] {
        key_ = uses_.session.key();
        writer.mark_changed();
    });
    connect(session, &PlaybackSession::key_changed, this, [this, &writer](int key) {
        key_ = key;
        writer.mark_changed();
    });
    connect(session, &PlaybackSession::playing_changed, this, [&writer] { writer.mark_changed(); });

    KaraokeQueue& queue = uses_.queue;
    const NowPlaying& on_stage = uses_.on_stage;
    // Also tells a script driving the program that the restore is behind it.
    std::cout << "Keeping the session in " << writer.file().string() << std::endl;
    writer.start([&queue, &on_stage, this] {
        SessionSnapshot snapshot;
        for (auto& saved : queue.get_all_saved()) {
            snapshot.queue.push_back({std::string(saved.entry.track->id()), saved.entry.user,
                                      saved.entry.held, std::move(saved.device_token),
                                      saved.entry.key});
        }
        snapshot.order = queue.order();
        if (const auto playing = on_stage.get()) {
            snapshot.on_stage = SessionSnapshot::Entry{std::string(playing->entry.track->id()),
                                                       playing->entry.user,
                                                       false,
                                                       {},
                                                       playing->entry.key};
            snapshot.key = key_;
        }
        return snapshot;
    });
}

SessionKeeper::~SessionKeeper() {
    uses_.writer.finish();
}

void SessionKeeper::_offer_restore() {
    const std::filesystem::path& file = uses_.writer.file();
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return;
    SessionSnapshot snapshot;
    try {
        snapshot = read_session_text(read_whole_file(file));
    } catch (const std::exception& failure) {
        // Kept for a person to look at; the show starts empty.
        std::filesystem::path aside = file;
        aside += ".unreadable";
        std::filesystem::rename(file, aside, error);
        const QString reason = QString::fromStdString(failure.what());
        const QString name = QString::fromStdString(aside.filename().string());
        std::cout << QString(UNREADABLE).arg(reason, name).toStdString() << std::endl;
        uses_.dialogs.warning(
            uses_.parent, TITLE,
            QCoreApplication::translate("SessionKeeper", UNREADABLE).arg(reason, name));
        return;
    }
    const std::size_t songs = snapshot.queue.size() + (snapshot.on_stage ? 1 : 0);
    const QString saved_at =
        QDateTime::fromSecsSinceEpoch(
            std::chrono::duration_cast<std::chrono::seconds>(snapshot.saved_at.time_since_epoch())
                .count())
            .toLocalTime()
            .toString("HH:mm");
    std::cout << english(RESTORE_QUESTION, songs).arg(saved_at).toStdString() << std::endl;
    if (uses_.dialogs.ask_choice(uses_.parent, TITLE, shown(RESTORE_QUESTION, songs).arg(saved_at),
                                 //: verb: puts the saved songs back in the queue
                                 QCoreApplication::translate("SessionKeeper", "Restore"),
                                 //: starts with an empty queue, forgetting the saved one
                                 QCoreApplication::translate("SessionKeeper", "Start Fresh"))) {
        _restore(snapshot);
        uses_.writer.mark_changed();  // the file is replaced as soon as the writer starts
    } else {
        // A crash before the next change must not offer the same songs again.
        std::filesystem::remove(file, error);
    }
}

void SessionKeeper::_restore(const SessionSnapshot& snapshot) {
    std::vector<KaraokeQueue::SavedEntry> entries;
    std::size_t missing = 0;
    const auto put_back = [&](const SessionSnapshot::Entry& saved) {
        TrackPtr track = uses_.library.get_by_id(saved.track_id);
        if (!track) {
            ++missing;
            return;
        }
        entries.push_back(
            {QueueEntry{std::move(track), saved.user, saved.held, saved.key}, saved.device_token});
    };
    // The song interrupted on stage is sung first; nothing starts by itself.
    if (snapshot.on_stage) put_back(*snapshot.on_stage);
    for (const auto& saved : snapshot.queue) put_back(saved);
    const std::size_t restored = entries.size();
    uses_.queue.restore(std::move(entries));
    std::cout << "Restored " << restored << " songs of the saved queue" << std::endl;
    if (missing > 0) {
        std::cout << english(LEFT_OUT, missing).toStdString() << std::endl;
        uses_.dialogs.information(uses_.parent, TITLE, shown(LEFT_OUT, missing));
    }
}
