// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/song_player.h"
#include "audio/key_shifter.h"
#include "audio/multiplex_vocals.h"
#include "cdg/audio_clock.h"
#include "cdg/display_clock.h"
#include "cdg/song_clock.h"
#include "library/track_media.h"
#include "night/karaoke_queue.h"
#include "night/now_playing.h"
#include "video/video_player.h"

class AudioOutput;
class Dialogs;
class QWidget;

/// What the card between two songs says: who sings next, the key their song will start in
/// and, while the show goes on by itself, how long until that song starts.
struct BetweenSongsCard {
    std::optional<QueueEntry> next;   ///< the entry Space starts; none: the queue is empty
    std::optional<int> seconds_left;  ///< whole seconds until it starts by itself, if it will
    int start_key = 0;                ///< of `next`, as PlaybackSession::set_start_key says

    bool operator==(const BetweenSongsCard& other) const;
};

/// The full-screen picture of one song as the session drives it; the program's player
/// window is one. Lives on the main thread; the session never deletes it.
class SongScreen {
  public:
    virtual ~SongScreen() = default;
    /// The window: parent of the boxes about this song; the session notices when it goes.
    virtual QWidget* widget() = 0;
    /// Shows the song's CD+G graphics in step with the session's display clock.
    virtual void show_graphics(std::vector<std::uint8_t> cdg_data) = 0;
    /// Says that the song has no lyrics graphics.
    virtual void show_audio_only() = 0;
    /// The size in pixels of the video frames the screen shows (its own size).
    virtual QSize video_size() const = 0;
    /// Shows a frame of a video track over the whole screen; the buttons and the "Up next"
    /// line stay above it. The image's pixels stay valid until the next frame.
    virtual void show_video_frame(const QImage& frame) = 0;
    /// Covers the screen with the card between songs, or brings it up to date.
    virtual void show_card(const BetweenSongsCard& card) = 0;
    /// The song has started over from its beginning: the card goes, and the graphics replay
    /// from their first packet (also when Stop Playback had ended their display).
    virtual void song_restarted() = 0;
    /// Closes the screen (a player window deletes itself).
    virtual void close_screen() = 0;
};

/// What a running song is: the audio output, the queue, `playing`, `current_mp3_path`,
/// the current entry, and the operations that start, pause, restart, skip and stop songs.
/// Also watches the show: the next entry for the "Up next" line, a song that ends by
/// itself, the card 3 seconds later and, when the operator asked for it, the countdown
/// that starts the next song. News goes up through the signals; the player windows and
/// the panels call down. Main thread only; the queue is reached through its own lock.
class PlaybackSession : public QObject {
    Q_OBJECT

  public:
    static constexpr int SKIP_DELAY_MS = 100;  ///< from Skip to the next song
    /// How often the session looks at the queue and the song clock: the "Up next" line
    /// follows the queue within a second, and heard_ms() the song within this time.
    static constexpr int WATCH_MS = 250;
    /// How long the last picture stands after a song ended by itself before the card.
    static constexpr std::chrono::milliseconds CARD_DELAY{3000};

    using TimePoint = std::chrono::steady_clock::time_point;

    /// What the session uses that a test replaces; each left empty is the program's own.
    struct Seams {
        /// Opens a screen titled with the song's display name, shown and ready for keys.
        /// The program opens a player window; a song cannot be played without one.
        std::function<SongScreen*(const QString& title)> open_screen;
        /// Where ZIP members' MP3 copies are written; empty: the system's temporary folder.
        std::filesystem::path temp_dir;
        /// How much of a track is read at most.
        MediaLimits media_limits;
        /// The time the card and the countdown follow; none: the steady clock.
        std::function<TimePoint()> now;
        /// The audio output's music clock, which CD+G songs are written at (the song clock
        /// takes the output's delay off it); null: the audio output's own. Must outlive the
        /// session.
        const AudioClock* audio_clock = nullptr;
        /// mpv options for video tracks beside the program's own (tests write the sound to
        /// a file with "ao" = "pcm").
        VideoPlayer::Options video_options;
        /// The video engine program (VideoPlayer::find_engine); empty: none, and a video
        /// track gives "Playback Error".
        std::filesystem::path video_engine;
    };

    /// `master` is the parent of the boxes not tied to a song. Once the event loop runs,
    /// deletes the MP3 copies an earlier run left in the temporary folder. Everything passed
    /// in must outlive the session.
    PlaybackSession(AudioOutput& audio, KaraokeQueue& queue, Dialogs& dialogs, QWidget* master,
                    Seams seams);
    PlaybackSession(AudioOutput& audio, KaraokeQueue& queue, Dialogs& dialogs, QWidget* master)
        : PlaybackSession(audio, queue, dialogs, master, Seams{}) {}
    /// Deletes the current MP3 copy. Screens still open must be gone first.
    ~PlaybackSession() override;

    /// Takes the next queue entry and plays it; "Queue Empty" when there is none.
    void play_next();
    /// Opens a screen for the entry's track and starts it, as CD+G graphics with their audio
    /// or as a video by the track's type; on a failure (a type this program does not know,
    /// a file the video engine cannot play) shows "Playback Error" and closes the screen.
    void play_track(const QueueEntry& entry);
    /// Opens the container at `full_path`, starts its audio (a CdgSongPlayer), then hands the
    /// screen its graphics or has it show the audio-only notice. Without audio it shows "No audio
    /// file found in track.", closes the screen and returns false. Throws
    /// std::runtime_error when the track cannot be read or played.
    bool _extract_and_play(const std::string& full_path, const QString& display_name,
                           SongScreen& screen);
    /// Starts the video file at `full_path` on `screen` (a VideoSongPlayer). Throws
    /// std::runtime_error when it is not a regular file or the video engine cannot start; a file
    /// the engine cannot play is reported later ("Playback Error").
    void _play_video(const std::string& full_path, const QString& display_name, SongScreen& screen);
    /// Stop Playback: stops the music; open screens stay on their last picture. Also
    /// cancels a countdown.
    void stop_playback();
    /// Whether there is a song to act on: one was started and its screen is still open
    /// (it may play, be paused, stopped by Stop Playback, or have ended by itself).
    bool has_song() const;
    /// Pauses the music when it is not paused, else resumes it, and tells paused_changed.
    /// Cancels a countdown.
    void pause_or_resume();
    /// Whether the music was paused (pause_or_resume) since the latest song or restart began.
    bool paused() const { return paused_; }
    /// Restart: the current song again from its beginning as a whole, sound and picture:
    /// `playing` again and not paused, in the key it was moved to; its screen's card goes
    /// and its graphics replay from the first packet. False (and a diagnostic line) when
    /// there is no song or its audio cannot be loaded.
    bool restart_song();
    /// Skip on the current song's screen (see skip(SongScreen&)); nothing without a song.
    void skip();
    /// Skip on `screen`: stops the music and closes the screen; the next song starts
    /// SKIP_DELAY_MS later. What the countdown does when it runs out.
    void skip(SongScreen& screen);
    /// Exit on `screen`: stops the music and closes the screen.
    void exit(SongScreen& screen);
    /// Any key of a player window once the song has ended by itself: the card stays (or
    /// still comes), but nothing starts by itself until the next song.
    void cancel_countdown();

    /// A track's audio was started and not stopped since.
    bool playing() const { return playing_; }
    /// Whether the current song is a video track.
    bool playing_video() const;
    /// The engine of video tracks.
    const VideoPlayer& video() const { return video_; }
    /// The even-loudness gain on the current song's sound in dB, through its player: the
    /// video engine's for a video song (the audio output's own gain does not reach it); at
    /// once, and for the video songs after.
    void set_song_gain_db(double db);
    /// Audio most recently started; Restart loads it again. When it is a copy from a ZIP,
    /// the copy lives until another file takes its place or the session goes.
    const std::string& current_mp3_path() const { return current_mp3_path_; }
    /// The entry whose audio was started last.
    const std::optional<QueueEntry>& current_entry() const { return current_entry_; }
    /// "Up next: " + name + " – " + singer of the entry play_next would take now, in the
    /// window's language; empty when the queue is empty. As of the latest look at the queue,
    /// or the latest change of language.
    const QString& up_next_text() const { return up_next_; }
    /// The card on the current screen, if one is shown.
    const std::optional<BetweenSongsCard>& card() const { return card_; }

    /// N of "Start the next song by itself after N seconds"; 0 when that is off. Other
    /// values are brought into the setting's range (Settings::AUTO_ADVANCE).
    int auto_advance_seconds() const { return auto_advance_seconds_; }
    void set_auto_advance_seconds(int seconds);

    /// The key the song plays in, in semitones from its own, as its player keeps it (the
    /// audio output's stretcher for CD+G songs, the video engine for videos): 0 at the start of
    /// every song (a Restart keeps it), KeyShifter::MIN_KEY to KeyShifter::MAX_KEY; 0 without one.
    int key() const { return player_ ? player_->key() : 0; }
    /// Moves the song to `semitones` (clamped) at once, and tells the screens through
    /// key_changed. Returns the key set; nothing changes without a song.
    int set_key(int semitones);
    /// Tells the card the key an entry's song will start in (the history keeper's order);
    /// by default the key its singer chose. Asked at every look while the card shows.
    void set_start_key(std::function<int(const QueueEntry&)> start_key) {
        start_key_ = std::move(start_key);
    }
    /// One semitone up or down from the current key, within KeyShifter::MIN_KEY..MAX_KEY.
    int raise_key() { return set_key(key() + 1); }
    int lower_key() { return set_key(key() - 1); }
    /// The tempo the song plays at, in percent of its own, as its player keeps it:
    /// tempo_range::NORMAL (100) at the start of every song (a Restart keeps it), within
    /// tempo_range::MIN..MAX; 100 without a song.
    int tempo() const;
    /// Moves the song to `percent` (brought onto tempo_range) at once, the key kept; the
    /// song clock's speed follows. Tells the screens through tempo_changed. Returns the
    /// tempo set; nothing changes without a song.
    int set_tempo(int percent);
    /// One step (tempo_range::STEP) faster or slower, within tempo_range::MIN..MAX.
    int raise_tempo();
    int lower_tempo();
    /// Other music (break music) is about to start on the output, between songs: the
    /// vocals switch lets it through as it is (it plays at its own key and tempo: the
    /// stretcher works on songs alone).
    void other_music_starting() { multiplex_vocals_.new_song(false); }

    /// Puts the vocals switch of multiplex songs on the audio output; once, after the
    /// output has opened and before the loudness gain. On a failure ("Could not start the vocals
    /// switch: ...") multiplex songs play as they are, and cannot switch.
    bool install_vocals_switch() { return multiplex_vocals_.install(); }
    /// Which CD+G songs are multiplex: their guide vocals on the left channel only (the
    /// program's rule: the file name, the music folder's mark). None: no song is.
    void set_multiplex_rule(std::function<bool(const Track&)> rule) {
        multiplex_rule_ = std::move(rule);
    }
    /// Whether the current song's guide vocals can be switched on and off now.
    bool vocals_switchable() const { return player_ && player_->vocals_switchable(); }
    /// Whether the current song's guide vocals play; off at the start of every song.
    bool vocals() const { return player_ && player_->vocals(); }
    /// Switches the current song's guide vocals on or off, and tells vocals_changed; false
    /// (nothing changes) when the song cannot switch them.
    bool set_vocals(bool on);
    /// V on a player window: the vocals on when off, off when on; false as set_vocals.
    bool toggle_vocals() { return set_vocals(!vocals()); }
    /// B on a player window: break music is to start or stop (break_music_toggled).
    void toggle_break_music() { emit break_music_toggled(); }

    /// The one clock of the current song: the position heard in the song's own time, what
    /// its player wrote less the output's delay (none for CD+G songs: their stretcher works
    /// before the mixer) times the speed, which follows the player's tempo from each start
    /// and each change. Negative while nothing plays. Main thread.
    const SongClock& song_clock() const { return song_clock_; }
    /// How far the current song has been heard, in milliseconds of the song, as of the
    /// session's latest look at its clock (every WATCH_MS, and whenever it pauses, stops,
    /// restarts or replaces the song): 0 at each start, kept when the song stops or ends.
    /// Any thread.
    double heard_ms() const { return heard_->load(); }
    /// heard_ms() as a NowPlaying position: safe on the web server's thread, and for as
    /// long as it is kept, also after the session has gone.
    NowPlaying::Position song_position() const;
    /// The clock the lyrics follow: the song clock less the lyrics delay (real time, so
    /// counted at the song clock's speed), never below 0 while music plays. Negative while
    /// nothing plays.
    const AudioClock& display_clock() const { return display_clock_; }
    /// "Lyrics delay": how much later than the music the lyrics are shown (brought into
    /// LYRICS_DELAY_MIN..LYRICS_DELAY_MAX); takes effect at the display's next tick.
    void set_lyrics_delay(std::chrono::milliseconds delay);
    std::chrono::milliseconds lyrics_delay() const { return display_clock_.lyrics_delay(); }

    /// One look at the queue and the song clock (the timer does it every WATCH_MS): brings
    /// the "Up next" line up to date, notices a song that ended by itself, shows the card
    /// and runs the countdown.
    void watch();

  signals:
    /// The now-playing text changed: "Now Playing: " + name, or "Not playing"; told again
    /// in the new words when the language changes.
    void now_playing_changed(const QString& text);
    /// The session took an entry from the queue.
    void queue_changed();
    void playing_changed(bool playing);
    /// The "Up next" line changed: the queue, or the language.
    void up_next_changed(const QString& text);
    /// The song's audio ended by itself (not stopped) while `playing`.
    void song_ended();
    /// A new music stream has just started (a song or a restart): the place where an
    /// audio effect attaches to the stream.
    void music_started();
    /// The entry's song is about to start from its beginning: its audio is loaded (what
    /// played before is stopped) but not yet playing. The place to set up what must be in
    /// place before the song's first sound. entry_started follows.
    void entry_starting(const QueueEntry& entry);
    /// The entry's song has just started from its beginning: a song taken from the queue,
    /// or the current one again by Restart. Ends with playing_changed(false).
    void entry_started(const QueueEntry& entry);
    /// The music was paused (true) or resumed (false).
    void paused_changed(bool paused);
    /// The operator changed the key (set_key); not sent when a new song starts at 0.
    void key_changed(int key);
    /// The tempo was changed (set_tempo), in percent; not sent when a new song starts at
    /// 100.
    void tempo_changed(int tempo);
    /// The operator asked for break music to start or stop (toggle_break_music).
    void break_music_toggled();
    /// Whether the current song's vocals can be switched, or whether they play, changed:
    /// a song started or left, a video's engine counted its audio tracks, a switch.
    void vocals_changed(bool switchable, bool on);

  protected:
    /// Hears the application's news of a change of language (a translator installed or
    /// removed) and tells the texts it makes again.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    /// What the now-playing line says.
    enum class NowPlayingShown {
        none,     ///< nothing told yet: the line says what it said at its start
        song,     ///< "Now Playing: " + the current song's name
        nothing,  ///< "Not playing"
    };

    /// Where the current song is between songs.
    enum class Stage {
        playing,  ///< running, paused, or stopped by the operator
        ended,    ///< ended by itself; the last picture stands
        card,     ///< the card is shown
    };

    /// Loads `next`, stops what played, and starts `next` from its beginning at the song's
    /// own key: the current song from now on, its audio at `path`. Throws as load() and
    /// start() do; a song that cannot be loaded leaves the current one as it was.
    void _begin(std::unique_ptr<SongPlayer> next, const std::string& path,
                const QString& display_name);
    void _stop_music();
    /// The song clock takes the current player's speed (1 without one).
    void _follow_tempo();
    /// Brings heard_ms() up to the song clock, unless nothing plays.
    void _note_heard();
    /// The video engine could not play the current file: "Playback Error" with its reason.
    void _video_failed(const QString& reason);
    /// Leaves the song: the music stops, its screen closes and no card is pending.
    void _leave(SongScreen& screen);
    void _set_playing(bool playing);
    void _show_now_playing(NowPlayingShown shown);
    /// "Playback Error": the track could not be played, for `reason`.
    void _tell_playback_error(QWidget* parent, const QString& reason);
    /// The language changed: the "Up next" line and the now-playing line are told again.
    void _retranslate();
    /// A new stream started: the between-songs watch begins afresh.
    void _song_started();
    void _tell_vocals();
    void _update_up_next();
    void _update_card(TimePoint now);
    SongScreen* _current_screen() const;

    AudioOutput& audio_;
    KaraokeQueue& queue_;
    Dialogs& dialogs_;
    QWidget* const master_;
    Seams seams_;              ///< the constructor fills in the defaults of all but open_screen
    const AudioClock* clock_;  ///< the audio output's music clock, or a test's
    VideoPlayer video_;        ///< plays video tracks; stopped while CD+G tracks play
    /// One per audio output; installed by install_vocals_switch().
    MultiplexVocals multiplex_vocals_;
    std::function<bool(const Track&)> multiplex_rule_;
    std::function<int(const QueueEntry&)> start_key_;  ///< set_start_key's; may be empty
    /// The current song's: from its start until its screen is left (Exit, Skip, a
    /// failure); none between songs. Kept through Stop Playback, for a Restart.
    std::unique_ptr<SongPlayer> player_;
    SongClock song_clock_{[this] { return player_ ? player_->written_ms() : -1.0; },
                          [this] { return player_ ? player_->output_delay_ms() : 0.0; }};
    ::DisplayClock display_clock_{song_clock_, [this] { return song_clock_.speed(); }};
    /// heard_ms(), shared with the positions handed out (song_position()).
    const std::shared_ptr<std::atomic<double>> heard_ = std::make_shared<std::atomic<double>>(0.0);

    bool playing_ = false;
    bool paused_ = false;
    std::string current_mp3_path_;
    QString current_name_;  ///< display name of the song at current_mp3_path_
    NowPlayingShown now_playing_ = NowPlayingShown::none;
    std::optional<QueueEntry> current_entry_;
    std::optional<QueueEntry> starting_entry_;  ///< while play_track starts it
    SongScreen* current_screen_ = nullptr;      ///< valid while current_widget_ is
    QPointer<QWidget> current_widget_;

    QString up_next_;
    Stage stage_ = Stage::playing;
    bool clock_ran_ = false;            ///< the clock ran since the song started
    TimePoint ended_at_;                ///< when stage_ became ended
    bool countdown_cancelled_ = false;  ///< by a key or Stop Playback
    std::optional<TimePoint> countdown_from_;
    std::optional<BetweenSongsCard> card_;
    int auto_advance_seconds_ = 0;

    QTimer watch_timer_;
    const std::chrono::system_clock::time_point started_ = std::chrono::system_clock::now();
};
