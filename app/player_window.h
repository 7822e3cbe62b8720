// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <functional>

#include "app/playback_session.h"
#include "app/player_canvas.h"
#include "app/settings.h"
#include "library/tempo_range.h"

class CDGView;
class LyricsBackdrop;
class QKeyEvent;
class QLabel;
class QPushButton;
class QScreen;

/// The full-screen player window of one song: a black canvas with the song's title, the
/// Exit, Pause/Resume, Restart and Skip buttons with their keys, the two key change
/// buttons with the key beside them, the "Up next" line while
/// a song plays, and the card between songs. Between songs (on the card, and once the music
/// was stopped) it shows the join code: the QR code of the singer page's address with
/// "Scan to add your song", never over the song's picture. Everything it shows of the song
/// (playing, paused, the key) it asks of the playback session. Deletes itself when closed. A main
/// window, so screen readers announce it as a window with its title. Its texts follow the
/// window's language at once (the song's title and the singers' names are shown as they are).
class PlayerWindow : public QMainWindow, public SongScreen {
    Q_OBJECT

  public:
    static constexpr int BUTTON_X = 10;
    static constexpr int BUTTON_Y[4] = {10, 60, 110, 160};
    /// "Key + (+)" and "Key - (-)", below the four above.
    static constexpr int KEY_BUTTON_Y[2] = {210, 260};
    /// How long the key stays on screen after a change, also when it went back to 0.
    static constexpr std::chrono::milliseconds KEY_LABEL_TIME{3000};

    /// What a window may be built with besides its song; each left as it is by default.
    struct Options {
        /// How long the key label stays after a change (tests shorten it).
        std::chrono::milliseconds key_label_time = KEY_LABEL_TIME;
        /// "Behind the lyrics" as it is now, asked whenever a CD+G song's graphics start;
        /// none: the disc's own picture.
        std::function<BehindLyrics()> behind_lyrics = {};
        /// The video engine program for a video behind the lyrics; empty: none.
        std::filesystem::path video_engine = {};
        /// mpv options of that video beside its own (tests write its sound nowhere).
        VideoPlayer::Options video_options = {};
    };

    /// Builds the window over `master` for a screen of `screen` pixels and draws the title.
    /// Not shown yet. `session` must outlive the window.
    PlayerWindow(PlaybackSession& session, const QString& title, QSize screen, QWidget* master,
                 Options options);
    PlayerWindow(PlaybackSession& session, const QString& title, QSize screen, QWidget* master)
        : PlayerWindow(session, title, screen, master, Options{}) {}
    ~PlayerWindow() override;

    /// Shows the window full-screen on `screen` (null: where the window system puts it) and
    /// gives it the keyboard focus, so its keys work at once.
    void open(QScreen* screen = nullptr);
    /// Moves the open window to `screen`, full-screen, laid out for `size` pixels; the song,
    /// its picture and the card go on as they are.
    void move_to(QScreen* screen, QSize size);
    /// The singer page's address to show as the join code between songs; empty: none (the
    /// web server stopped, or the setting off). Shown at once when it is time for it.
    void show_join_code(const QString& address);
    const QString& join_address() const { return join_address_; }

    // The buttons and keys: each asks the session, which acts on the song as a whole.
    /// Exit: stop the music, clear `playing`, close (the session closes the window).
    void exit();
    /// Pause or resume the music; the button's text and colour follow the session.
    void pause_or_resume();
    /// Restart the song from the beginning (PlaybackSession::restart_song).
    void restart();
    /// Skip: stop the music, clear `playing`, close (the session closes the window); the
    /// next song starts 100 ms later.
    void skip();
    /// One semitone up ("+", "="), one down ("-"), or back to the song's own key ("0"),
    /// within KeyShifter::MIN_KEY..MAX_KEY.
    void raise_key();
    void lower_key();
    void reset_key();
    /// One tempo step faster ("]") or slower ("["), within tempo_range::MIN..MAX.
    void raise_tempo();
    void lower_tempo();
    /// "V": the guide vocals on or off (PlaybackSession::toggle_vocals); nothing for a song
    /// that cannot switch them.
    void toggle_vocals();

    // SongScreen
    QWidget* widget() override { return this; }
    void show_graphics(std::vector<std::uint8_t> cdg_data) override;
    void show_audio_only() override;
    void show_card(const BetweenSongsCard& card) override;
    void song_restarted() override;
    QSize video_size() const override { return screen_; }
    void show_video_frame(const QImage& frame) override;
    void close_screen() override { close(); }

    /// "Behind the lyrics" changed: a CD+G song that plays takes the new choice at once.
    void behind_lyrics_changed();

    /// The running CD+G display; none for a song without graphics.
    CDGView* cdg_view() const;
    /// What shows behind the lyrics while a CD+G song plays; none for the disc's own
    /// picture, and before the song, after it and under the card.
    LyricsBackdrop* backdrop() const;
    PlayerCanvas* canvas() const { return canvas_; }
    QPushButton* pause_button() const { return pause_button_; }
    QPushButton* key_up_button() const { return key_up_button_; }
    QPushButton* key_down_button() const { return key_down_button_; }
    /// "Key +2", "Key -1", "Key 0": shown while the key is not 0, and for key_label_time()
    /// after each change.
    QLabel* key_label() const { return key_label_; }
    std::chrono::milliseconds key_label_time() const { return key_label_time_; }
    /// "Tempo 90 %", "Tempo 100 %": beside the key label, shown while the tempo is not 100,
    /// and for key_label_time() after each change.
    QLabel* tempo_label() const { return tempo_label_; }
    /// "Vocals on": shown while the song's guide vocals play.
    QLabel* vocals_label() const { return vocals_label_; }
    /// The "Up next" line; hidden while there is nothing to say.
    QLabel* up_next_label() const { return up_next_; }
    /// Whether the card between songs covers the screen.
    bool card_shown() const { return card_shown_; }
    /// Whether the music was stopped and the song's picture made way for the join code.
    bool idle_shown() const { return idle_shown_; }
    QSize screen_size() const { return screen_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    /// A change of language: retranslate().
    void changeEvent(QEvent* event) override;

  private:
    /// Sets every text the window shows in the current language: the buttons, the key, tempo
    /// and vocals labels, the audio-only notice and the card or the join code as they are
    /// now. The "Up next" line comes from the session, which tells it again itself.
    void retranslate();
    /// A button at (BUTTON_X, `y`) in `color`; its text comes from retranslate().
    QPushButton* _add_button(const QString& color, int y);
    /// Gives one of the window's buttons `text`, sized to fit where it stands.
    static void _set_button_text(QPushButton* button, const QString& text);
    void _show_pause_button(bool paused_now);
    /// The key label says `key` and stands beside the key buttons; shown or not as it was.
    void _set_key_text(int key);
    /// The tempo label says `tempo` and stands beside the key label's room; shown or not as
    /// it was.
    void _set_tempo_text(int tempo);
    void _show_up_next(const QString& text);
    /// The key label shows `key` (now, and until key_label_time_ has passed).
    void _show_key(int key);
    /// The tempo label shows `tempo` (now, and until key_label_time_ has passed).
    void _show_tempo(int tempo);
    /// The vocals label shows while `on`, under the key label.
    void _show_vocals(bool on);
    void _update_up_next_visibility();
    /// Takes the card away and shows the song again: its graphics replay from the start,
    /// or the title and the audio-only notice come back.
    void _hide_card();
    void _draw_audio_only();
    /// The song's screen as it was before the card or the idle screen: empty for the CD+G
    /// display or the video to draw on, or the title and the audio-only notice.
    void _draw_song();
    /// The music was stopped outside the card: with a join code to show, the song's picture
    /// makes way for the title and the code; without one the last picture stays.
    void _show_idle();
    /// The card or the idle screen drawn again: the join code or the size changed.
    void _redraw_between_songs();
    /// The join code laid out with its top left at (0, 0); none without an address (or when
    /// it cannot be encoded).
    std::optional<PlayerCanvas::JoinCode> _join_code() const;
    /// Everything placed for a screen of `size` pixels: the title, the picture, the card
    /// and the "Up next" line.
    void _lay_out(QSize size);
    void _place_on(QScreen* screen);
    /// Starts the picture or video behind the lyrics the setting asks for, if any; the
    /// disc's own picture shows until its first picture is ready.
    void _start_backdrop();
    /// Ends the picture or video behind the lyrics: with `keep_picture` the last one stays
    /// (a still copy) under the last lyrics; else the disc's own picture comes back.
    void _end_backdrop(bool keep_picture);

    PlaybackSession& session_;
    QSize screen_;
    QString title_;
    PlayerCanvas* canvas_ = nullptr;
    QPushButton* exit_button_ = nullptr;
    QPushButton* pause_button_ = nullptr;
    QPushButton* restart_button_ = nullptr;
    QPushButton* skip_button_ = nullptr;
    bool paused_shown_ = false;  ///< the pause button offers Resume
    QLabel* up_next_ = nullptr;
    QPushButton* key_up_button_ = nullptr;
    QPushButton* key_down_button_ = nullptr;
    QLabel* key_label_ = nullptr;
    int key_shown_ = 0;  ///< what the key label says
    QLabel* vocals_label_ = nullptr;
    const std::chrono::milliseconds key_label_time_;
    QTimer key_label_timer_;  ///< single shot: the label's time after a change is over
    QLabel* tempo_label_ = nullptr;
    QTimer tempo_label_timer_;  ///< as key_label_timer_, for the tempo label
    /// What the tempo label says.
    int tempo_shown_ = tempo_range::NORMAL;
    QPointer<CDGView> cdg_view_;
    std::function<BehindLyrics()> behind_lyrics_;
    std::filesystem::path video_engine_;
    VideoPlayer::Options video_options_;
    QPointer<LyricsBackdrop> backdrop_;  ///< child of this window; none while not running
    bool audio_only_ = false;
    bool video_shown_ = false;  ///< a video frame covers the canvas
    bool card_shown_ = false;
    bool stopped_ = false;     ///< the music was stopped (playing_changed(false)) since it began
    bool idle_shown_ = false;  ///< see idle_shown()
    QString join_address_;     ///< see show_join_code
};
