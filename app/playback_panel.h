// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

class LanguageWatch;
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
    ~PlaybackPanel();

    /// Sets the heading and the buttons again in the language of the windows, and "Not
    /// playing" until the session told a text; called when it changes.
    void retranslate();

    /// Shows the session's now-playing text ("Now Playing: …" or "Not playing").
    void show_now_playing(const QString& text);

    QLabel* now_playing() const { return now_playing_; }
    QPushButton* play_button() const { return play_button_; }
    QPushButton* stop_button() const { return stop_button_; }

  private:
    PlaybackSession& session_;
    // The block's widgets, built by the constructor; read through the accessors above.
    QLabel* heading_ = nullptr;  ///< "Playback Control:"
    QLabel* now_playing_ = nullptr;
    QPushButton* play_button_ = nullptr;
    QPushButton* stop_button_ = nullptr;
    bool told_ = false;  ///< the session has shown a text of its own
    std::unique_ptr<LanguageWatch> language_watch_;
};
