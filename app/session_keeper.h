// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <atomic>

class Dialogs;
class KaraokeLibrary;
class KaraokeQueue;
class NowPlaying;
class PlaybackSession;
class QWidget;
class SessionWriter;
struct SessionSnapshot;

/// Keeps the show through a crash: at start it offers to restore the queue a session file
/// left behind (the program did not end cleanly), then has the writer keep the file current
/// with the queue, the song on stage and its key. Its end is the clean end of the program:
/// the file is deleted, so the next start asks nothing. Lives on the main thread.
class SessionKeeper : public QObject {
  public:
    /// What it needs, all outliving the keeper.
    struct Uses {
        SessionWriter& writer;
        KaraokeLibrary& library;
        KaraokeQueue& queue;
        PlaybackSession& session;
        const NowPlaying& on_stage;
        Dialogs& dialogs;
        QWidget* parent;
    };

    /// Asks about a file left behind (see offer_restore), then starts the writer.
    explicit SessionKeeper(Uses uses);
    /// Writes nothing more and deletes the file.
    ~SessionKeeper() override;

  private:
    /// "Lyrentis did not close properly. Restore the queue of N songs saved at HH:MM?"
    /// with "Restore" and "Start Fresh". Restore puts the song that was on stage back at
    /// the head and the waiting songs after it, in their order (the writer then replaces
    /// the file); songs whose tracks left the library are counted in one line. Start Fresh
    /// deletes the file. A file that cannot be read is renamed aside with a warning.
    void _offer_restore();
    void _restore(const SessionSnapshot& snapshot);

    Uses uses_;
    /// The key of the song on stage, for the writer's thread; set on the main thread.
    std::atomic<int> key_{0};
};
