// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class PlaybackSession;
class QLabel;
class QPushButton;
class QVBoxLayout;

/// The playback block at the top of "Player & Queue": "▶ Play Next in Queue", the
/// now-playing line and "⏹ Stop Playback". The songs themselves are the session's.
class PlaybackPanel {
  public:
    /// Builds the block's widgets at the end of `layout`. `session` must outlive the panel.
    PlaybackPanel(PlaybackSession& session, QVBoxLayout* layout);

    /// Shows the session's now-playing text ("Now Playing: …" or "Not playing").
    void show_now_playing(const QString& text);

    QLabel* now_playing = nullptr;
    QPushButton* play_button = nullptr;
    QPushButton* stop_button = nullptr;

  private:
    PlaybackSession& session_;
};
