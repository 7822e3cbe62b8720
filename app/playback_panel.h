// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "karaoke_queue.h"
#include "track.h"
#include "track_media.h"

class KaraokePlayer;
class PlayerCanvas;
class PlayerWindow;
class QLabel;
class QPushButton;
class QVBoxLayout;

/// The playback block of "Player & Queue" and the songs it plays: takes the next queue
/// entry, opens a player window for it, starts its audio and hands its CD+G graphics to
/// the synchronised display. Main thread only.
class PlaybackPanel : public QObject {
  public:
    static constexpr int SKIP_DELAY_MS = 100;  ///< from Skip to the next song

    /// Builds the block's widgets at the end of `layout`. Once the event loop runs, deletes
    /// the MP3 copies an earlier run left in `temp_dir` (see remove_stale_copies).
    PlaybackPanel(KaraokePlayer& player, QVBoxLayout* layout);
    /// Closes any player window still open and deletes the current MP3 copy.
    ~PlaybackPanel() override;

    /// Takes the next queue entry and plays it; "Queue Empty" when there is none.
    void play_next();
    /// Opens a player window for the track and starts it.
    void play_track(const Track& track);
    /// Opens the container at `full_path`, starts its audio, then its graphics or the
    /// audio-only notice. Without audio it shows "No audio file found in track." and
    /// closes the window. Throws std::runtime_error when the track cannot be read or played.
    void _extract_and_play(const std::string& full_path, const QString& display_name,
                           PlayerWindow& window, PlayerCanvas& canvas, bool& restart_flag);
    /// Starts the synchronised CD+G display on the window's canvas.
    void _render_cdg(PlayerWindow& window, PlayerCanvas& canvas, std::vector<std::uint8_t> cdg_data,
                     bool& restart_flag);
    /// Stops the music; open player windows stay open on their last picture.
    void stop_playback();
    /// Restart: plays `current_mp3_path` again from the start, sets `playing` and shows
    /// its song as playing. False (and a diagnostic line) when the audio cannot be loaded.
    bool restart_current();
    /// Runs play_next after SKIP_DELAY_MS on the event loop.
    void play_next_later();

    /// Player windows not yet closed, oldest first.
    std::vector<PlayerWindow*> open_windows() const;

    KaraokePlayer& player;
    QLabel* now_playing = nullptr;
    QPushButton* play_button = nullptr;
    QPushButton* stop_button = nullptr;
    /// Audio most recently started; Restart loads it again. When it is a copy from a ZIP,
    /// the copy lives until another file takes its place or the panel goes.
    std::string current_mp3_path;

    /// Size of the screen the player windows fill. Tests set their own.
    std::function<QSize()> screen_size;
    /// Where ZIP members' MP3 copies are written. Tests set their own before the event
    /// loop runs, so the start-up clean-up looks there too.
    std::filesystem::path temp_dir;
    /// How much of a track is read at most. Tests shorten them.
    MediaLimits media_limits;

  private:
    void _show_now_playing(const QString& text);

    std::vector<QPointer<PlayerWindow>> windows_;
    QueueEntry next_entry_;  ///< the entry play_next is starting, to tell the singers' page
    TempCopy current_copy_;  ///< the file at current_mp3_path when it is a copy of ours
    QString current_name_;   ///< display name of the song at current_mp3_path
    const std::chrono::system_clock::time_point started_ = std::chrono::system_clock::now();
};
