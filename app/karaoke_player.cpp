// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/karaoke_player.h"

#include <QAction>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <array>
#include <iostream>
#include <stdexcept>

#include "app/dialogs.h"
#include "app/folders_panel.h"
#include "app/history_keeper.h"
#include "app/lyrics_screen.h"
#include "app/playback_panel.h"
#include "app/player_window.h"
#include "app/server_panel.h"
#include "app/session_keeper.h"
#include "app/settings_dialog.h"
#include "app/ui_style.h"
#include "audio/audio_output.h"
#include "library/background_load.h"
#include "library/file_io.h"
#include "library/karaoke_library.h"
#include "night/karaoke_queue.h"

KaraokePlayer::KaraokePlayer(QWidget* master, KaraokeLibrary& library, KaraokeQueue& queue,
                             AudioOutput& audio, Dialogs& dialogs,
                             const std::filesystem::path& app_dir, bool mdns_available, Seams seams)
    : master_(master),
      library_(library),
      queue_(queue),
      audio_(audio),
      dialogs_(dialogs),
      seams_(std::move(seams)),
      settings_(app_dir / Settings::FILE_NAME),
      history_(app_dir / SongHistory::FILE_NAME),
      loudness_(app_dir / LoudnessCache::FILE_NAME),
      server_(library, queue,
              ShowSources{.durations = &durations_,
                          .now_playing = &now_singing_,
                          .history = &history_,
                          .loudness = &loudness_},
              mdns_available, HOST_LABEL, http_limits::Timeouts{}, _operator_sources()) {
    if (seams_.host_address_lookup) server_.host_address_lookup = seams_.host_address_lookup;
    if (!seams_.screens) seams_.screens = [] { return QGuiApplication::screens(); };
    // A screen plugged in or out during a song: the window goes where the setting now
    // says, once Qt has finished with the change (it moves the windows of a screen that
    // went to the primary one first).
    const auto replace = [this] {
        QTimer::singleShot(0, &screen_watch_, [this] { place_player_windows(); });
    };
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, &screen_watch_, replace);
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, &screen_watch_, replace);
    PlaybackSession::Seams session_seams = seams_.session;
    if (!session_seams.open_screen) {
        session_seams.open_screen = [this](const QString& title) {
            return _open_player_window(title);
        };
    }
    session_ = std::make_unique<PlaybackSession>(audio_, queue_, dialogs_, master_,
                                                 std::move(session_seams));
    PlaybackSession* session = session_.get();
    break_music_ = std::make_unique<BreakMusic>(
        BreakMusic::Uses{.audio = audio_,
                         .loudness = even_loudness_,
                         .card_shown = [session] { return session->card().has_value(); },
                         .video_song = [session] { return session->video().has_song(); },
                         .before_file = [session] { session->other_music_starting(); }});
    break_music_watch_.setInterval(BreakMusic::WATCH);
    QObject::connect(&break_music_watch_, &QTimer::timeout, [this] { break_music_->watch(); });
    break_music_watch_.start();
    // The key change works on what the open output plays; without an output there is
    // nothing to change (and the output's failure has been reported).
    // The loudness gain goes after it, on the output as the key change leaves it.
    if (audio_.open()) {
        session_->install_key_change();
        loudness_gain_.install();
    }
    history_keeper_ = std::make_unique<HistoryKeeper>(*session_, history_, [this] {
        return settings_.value(Settings::REMEMBER_SINGER_KEY) != 0;
    });
    _load_settings();
    _setup_ui();
    _wire_session();
    queue_panel_->start_auto_refresh();
}

KaraokePlayer::~KaraokePlayer() {
    session_keeper_.reset();  // the last write, then the file goes
    // A web call waiting for the main thread is answered now, so the server stops at once.
    operator_desk_.close();
    // The windows' buttons and displays call into the session, the dialog into the player.
    for (auto& window : windows_) delete window.data();
    delete settings_dialog_.data();
}

std::string KaraokePlayer::default_server_address() {
    return std::string("http://") + HOST_LABEL + ".local";
}

void KaraokePlayer::_load_settings() {
    folders_ = settings_.load_settings();
    for (const SettingSpec* setting : Settings::ALL) _apply(*setting);
}

void KaraokePlayer::save_settings() {
    settings_.save_settings(folders_);
}

void KaraokePlayer::change_setting(const SettingSpec& setting, int value) {
    settings_.set(setting, value);
    _apply(setting);
    save_settings();
}

void KaraokePlayer::change_text_setting(const SettingSpec& setting, const std::string& text) {
    settings_.set_text(setting, text);
    _apply(setting);
    save_settings();
}

void KaraokePlayer::_apply(const SettingSpec& setting) {
    // Where each setting takes effect, one entry per setting of Settings::ALL, in its
    // order; a setting added there without an entry here stops the program at its start.
    using Apply = void (*)(KaraokePlayer&, const SettingSpec&);
    static const std::array<std::pair<const SettingSpec*, Apply>, Settings::ALL.size()> TABLE{{
        {&Settings::AUTO_ADVANCE,
         [](KaraokePlayer& p, const SettingSpec& s) {
             p.session_->set_auto_advance_seconds(p.settings_.value(s));
         }},
        {&Settings::QUEUE_ORDER,
         [](KaraokePlayer& p, const SettingSpec& s) {
             p.queue_.set_order(static_cast<QueueOrder>(p.settings_.value(s)));
         }},
        // Takes effect at the display's next tick, also while a song plays.
        {&Settings::LYRICS_DELAY,
         [](KaraokePlayer& p, const SettingSpec& s) {
             p.session_->set_lyrics_delay(std::chrono::milliseconds(p.settings_.value(s)));
         }},
        {&Settings::OPERATOR_PIN,
         [](KaraokePlayer& p, const SettingSpec& s) {
             const std::string& hash = p.settings_.text(s);
             if (!hash.empty() && !is_operator_pin_hash(hash)) {
                 // Digits typed into the file, or a damaged hash: no PIN could match it.
                 std::cout << "Error loading settings: '" << s.key << "' is not a PIN hash"
                           << std::endl;
                 p.operator_access_.clear();
                 return;
             }
             p.operator_access_.set_pin_hash(hash);  // ends every session
         }},
        {&Settings::LYRICS_SCREEN,
         [](KaraokePlayer& p, const SettingSpec&) { p.place_player_windows(); }},
        // Every way of adding (the page, the operator, the window) goes through the queue.
        {&Settings::MAX_SONGS_PER_SINGER,
         [](KaraokePlayer& p, const SettingSpec&) {
             p.queue_.set_limits(p.settings_.queue_limits());
         }},
        {&Settings::REFUSE_DUPLICATES,
         [](KaraokePlayer& p, const SettingSpec&) {
             p.queue_.set_limits(p.settings_.queue_limits());
         }},
        {&Settings::MAX_ADDS_PER_MINUTE,
         [](KaraokePlayer& p, const SettingSpec& s) {
             p.server_.set_max_adds_per_minute(static_cast<unsigned>(p.settings_.value(s)));
         }},
        // Read where a singer's song starts.
        {&Settings::REMEMBER_SINGER_KEY, [](KaraokePlayer&, const SettingSpec&) {}},
        {&Settings::EVEN_LOUDNESS,
         [](KaraokePlayer& p, const SettingSpec& s) {
             p.even_loudness_.set_enabled(p.settings_.value(s) != 0);
         }},
        {&Settings::BREAK_MUSIC_FOLDER,
         [](KaraokePlayer& p, const SettingSpec&) {
             const std::string folder = p.settings_.break_music_folder();
             p.break_music_->set_folder(folder);
             if (p.break_music_button_) p.break_music_button_->setEnabled(!folder.empty());
         }},
        {&Settings::BREAK_MUSIC_VOLUME,
         [](KaraokePlayer& p, const SettingSpec& s) {
             p.break_music_->set_volume_percent(p.settings_.value(s));
         }},
    }};
    static const bool complete = [] {
        for (std::size_t i = 0; i < TABLE.size(); ++i) {
            if (TABLE[i].first != Settings::ALL[i]) {
                throw std::logic_error(std::string("no way to apply the setting ") +
                                       Settings::ALL[i]->key);
            }
        }
        return true;
    }();
    (void)complete;
    const auto at = std::find_if(TABLE.begin(), TABLE.end(),
                                 [&setting](const auto& entry) { return entry.first == &setting; });
    if (at != TABLE.end()) at->second(*this, setting);
}

bool KaraokePlayer::change_operator_pin(const std::string& digits) {
    std::string hash;
    if (!digits.empty()) {
        auto made = make_operator_pin_hash(digits);
        if (!made) return false;
        hash = std::move(*made);
    }
    settings_.set_text(Settings::OPERATOR_PIN, std::move(hash));
    _apply(Settings::OPERATOR_PIN);
    save_settings();
    return true;
}

bool KaraokePlayer::add_folder(const std::string& folder) {
    if (std::find(folders_.begin(), folders_.end(), folder) != folders_.end()) return false;
    folders_.push_back(folder);
    save_settings();
    return true;
}

void KaraokePlayer::remove_folder(std::size_t index) {
    if (index >= folders_.size()) return;
    folders_.erase(folders_.begin() + static_cast<std::ptrdiff_t>(index));
    save_settings();
}

void KaraokePlayer::load_library() {
    if (load_) return;
    FoldersPanel* folders = folders_panel_.get();
    QObject* news = &load_news_;
    // on_loaded runs on the load's thread: the label is brought up to date on this one.
    load_ = std::make_unique<BackgroundLoad>(
        library_,
        [this, news, folders] {
            QMetaObject::invokeMethod(
                news,
                [this, folders] {
                    folders->show_track_count();
                    _keep_session();
                },
                Qt::QueuedConnection);
        },
        seams_.library_load_hold);
}

void KaraokePlayer::_keep_session() {
    if (!seams_.session_writer || session_keeper_) return;
    // Offers the restore box, if a crash left a file, then keeps the file current.
    session_keeper_ = std::make_unique<SessionKeeper>(SessionKeeper::Uses{
        *seams_.session_writer, library_, queue_, *session_, now_singing_, dialogs_, master_});
    refresh_queue();  // a restored queue shows at once
}

void KaraokePlayer::refresh_queue() {
    queue_panel_->refresh_queue();
}

std::vector<PlayerWindow*> KaraokePlayer::open_windows() const {
    std::vector<PlayerWindow*> open;
    for (const auto& window : windows_) {
        if (window && window->isVisible()) open.push_back(window.data());
    }
    return open;
}

void KaraokePlayer::open_settings() {
    if (!settings_dialog_) {
        settings_dialog_ = new SettingsDialog(
            settings_,
            [this](const SettingSpec& setting, int value) { change_setting(setting, value); },
            [this](const SettingSpec& setting, const std::string& text) {
                change_text_setting(setting, text);
            },
            seams_.screens, master_,
            [this](const std::string& digits) { return change_operator_pin(digits); });
        settings_dialog_->set_dialogs(&dialogs_);
        // Built anew at each opening, so it shows what the settings hold then.
        settings_dialog_->setAttribute(Qt::WA_DeleteOnClose);
    }
    settings_dialog_->show();
    settings_dialog_->raise();
    settings_dialog_->activateWindow();
}

SettingsDialog* KaraokePlayer::settings_dialog() const {
    return settings_dialog_;
}

QScreen* KaraokePlayer::lyrics_screen() const {
    const QList<QScreen*> screens = seams_.screens();
    std::vector<lyrics_screen::ScreenFacts> facts;
    std::optional<std::size_t> main_window;
    for (QScreen* screen : screens) {
        if (screen == master_->screen()) main_window = facts.size();
        facts.push_back({screen->name().toStdString(), screen->geometry()});
    }
    const auto chosen =
        lyrics_screen::choose(facts, main_window, settings_.text(Settings::LYRICS_SCREEN));
    return chosen ? screens[static_cast<qsizetype>(*chosen)] : nullptr;
}

QSize KaraokePlayer::_player_size(const QScreen* screen) const {
    if (seams_.screen_size) return seams_.screen_size();
    return screen ? screen->size() : QSize(800, 600);
}

void KaraokePlayer::place_player_windows() {
    const auto windows = open_windows();
    if (windows.empty()) return;
    QScreen* screen = lyrics_screen();
    for (PlayerWindow* window : windows) window->move_to(screen, _player_size(screen));
}

PlayerWindow* KaraokePlayer::_open_player_window(const QString& title) {
    QScreen* screen = lyrics_screen();
    auto* window = new PlayerWindow(*session_, title, _player_size(screen), master_);
    std::erase_if(windows_, [](const QPointer<PlayerWindow>& w) { return w.isNull(); });
    windows_.emplace_back(window);
    window->open(screen);
    return window;
}

namespace {

HttpReply operator_ok() {
    return {200, "application/json", R"({"status": "ok"})"};
}

// The action cannot be done now; the page shows `why`.
HttpReply operator_conflict(const char* why) {
    return {409, "application/json", std::string(R"({"error": ")") + why + "\"}"};
}

}  // namespace

OperatorSources KaraokePlayer::_operator_sources() {
    // Each runs on the main thread and does what the button of the same name does: the main
    // window's for Play Next and Stop, the player window's for the others.
    const auto with_window = [this](void (PlayerWindow::*button)(), const char* none) {
        return operator_desk_.on_main_thread([this, button, none] {
            PlayerWindow* window = _stage_window();
            if (!window) return operator_conflict(none);
            (window->*button)();
            return operator_ok();
        });
    };
    OperatorSources sources{&operator_access_, {}, [this] { operator_desk_.tell_queue_changed(); }};
    sources.actions.emplace("play-next", operator_desk_.on_main_thread([this] {
        // The window's button says "Queue Empty" in a box; the page says it itself.
        if (!queue_.peek_next()) return operator_conflict("the queue is empty");
        session_->play_next();
        return operator_ok();
    }));
    sources.actions.emplace("stop", operator_desk_.on_main_thread([this] {
        session_->stop_playback();
        return operator_ok();
    }));
    sources.actions.emplace("pause", operator_desk_.on_main_thread([this] {
        PlayerWindow* window = _stage_window();
        if (!window || !session_->playing()) return operator_conflict("nothing is playing");
        window->pause_or_resume();
        return operator_ok();
    }));
    sources.actions.emplace("restart", with_window(&PlayerWindow::restart, "no song to restart"));
    sources.actions.emplace("skip", with_window(&PlayerWindow::skip, "nothing is playing"));
    sources.actions.emplace("key-up", with_window(&PlayerWindow::raise_key, "nothing is playing"));
    sources.actions.emplace("key-down",
                            with_window(&PlayerWindow::lower_key, "nothing is playing"));
    return sources;
}

PlayerWindow* KaraokePlayer::_stage_window() const {
    const auto windows = open_windows();
    return windows.empty() ? nullptr : windows.back();
}

void KaraokePlayer::_setup_ui() {
    // A main window (which screen readers announce as a window) takes the content as its
    // central widget and gets the menu bar; any other widget holds the content itself.
    QWidget* content = master_;
    if (auto* main_window = qobject_cast<QMainWindow*>(master_)) {
        content = new QWidget(main_window);
        main_window->setCentralWidget(content);
        _build_menu();
    }
    // One row, two columns of equal weight, 10 px in from the window's edges and a 10 px
    // gap between the halves.
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(10);

    admin_frame_ = new QGroupBox("Administration", content);
    admin_frame_->setAccessibleName("Administration");
    admin_layout_ = new QVBoxLayout(admin_frame_);
    admin_layout_->setContentsMargins(10, 10, 10, 10);
    admin_layout_->setSpacing(0);

    player_frame_ = new QGroupBox("Player && Queue", content);  // "&&" shows one "&"
    player_frame_->setAccessibleName("Player & Queue");
    player_layout_ = new QVBoxLayout(player_frame_);
    player_layout_->setContentsMargins(10, 10, 10, 10);
    player_layout_->setSpacing(0);

    row->addWidget(admin_frame_, 1);
    row->addWidget(player_frame_, 1);

    // Administration, top to bottom: music folders, then the web server.
    folders_panel_ = std::make_unique<FoldersPanel>(
        FoldersPanel::Uses{master_, library_, dialogs_, *this}, admin_layout_);
    server_panel_ = std::make_unique<ServerPanel>(
        ServerPanel::Uses{master_, dialogs_, server_, default_server_address(),
                          [this] { save_settings(); }},
        admin_layout_);
    admin_layout_->addStretch(1);
    _build_player_frame();
    refresh_queue();
}

void KaraokePlayer::_build_menu() {
    auto* main_window = static_cast<QMainWindow*>(master_);
    QMenu* menu = main_window->menuBar()->addMenu("Lyrentis");
    QAction* settings = menu->addAction("Settings\u2026");
    settings->setShortcut(QKeySequence("Ctrl+,"));
    settings->setMenuRole(QAction::PreferencesRole);
    QObject::connect(settings, &QAction::triggered, main_window, [this] { open_settings(); });
    QAction* export_history = menu->addAction("Export History\u2026");
    QObject::connect(export_history, &QAction::triggered, main_window,
                     [this] { this->export_history(); });
}

void KaraokePlayer::export_history() {
    const QString file = dialogs_.choose_save_file(master_, "history.csv", "CSV files (*.csv)");
    if (file.isEmpty()) return;
    try {
        // Outside the data folder, where the operator put it: an ordinary file of theirs.
        write_file_atomically(file.toStdString(), sung_songs_csv(history_.all()),
                              FileAccess::user_file);
    } catch (const std::exception& error) {
        dialogs_.error(
            master_, "Export Error",
            QString("Could not write %1: %2").arg(file, QString::fromStdString(error.what())));
    }
}

void KaraokePlayer::_build_player_frame() {
    // Playback, then the queue, whose list takes the height left. The settings of the show
    // between songs and of the lyrics are in the Settings dialog.
    playback_panel_ = std::make_unique<PlaybackPanel>(*session_, player_layout_);
    // "Break Music": on while it plays; off (and unusable) until a folder is chosen.
    break_music_button_ = ui::button("Break Music");
    break_music_button_->setCheckable(true);
    break_music_button_->setEnabled(!settings_.break_music_folder().empty());
    player_layout_->addSpacing(5);
    player_layout_->addWidget(break_music_button_);
    QPushButton* toggle = break_music_button_;
    BreakMusic* music = break_music_.get();
    QObject::connect(toggle, &QPushButton::clicked, toggle, [toggle, music] {
        music->toggle();
        toggle->setChecked(music->playing());  // it may not start (no audio in the folder)
    });
    music->on_playing_changed([toggle](bool playing) { toggle->setChecked(playing); });
    queue_panel_ = std::make_unique<QueuePanel>(
        queue_, library_, dialogs_, master_, player_layout_,
        [this](QueueOrder order) {
            change_setting(Settings::QUEUE_ORDER, static_cast<int>(order));
        },
        // The operator's edits reach the "Up next" line at once, not at the next look.
        [this] { session_->watch(); }, seams_.queue_refresh);
    // Measured on their own threads, as for a song queued from a phone.
    queue_panel_->on_queued([this](const TrackPtr& track) {
        durations_.request(track);
        loudness_.request(track);
    });
}

void KaraokePlayer::_wire_session() {
    PlaybackPanel* playback = playback_panel_.get();
    PlaybackSession* session = session_.get();
    QObject::connect(session, &PlaybackSession::now_playing_changed, session,
                     [playback](const QString& text) { playback->show_now_playing(text); });
    QObject::connect(session, &PlaybackSession::queue_changed, session,
                     [this] { refresh_queue(); });

    // The singers' page learns which song is on stage and how far it has got, by the song
    // clock.
    NowPlaying* on_stage = &now_singing_;
    QObject::connect(session, &PlaybackSession::entry_started, session,
                     [on_stage, session](const QueueEntry& entry) {
                         on_stage->start(entry, session->song_position());
                         on_stage->set_key(session->key());  // 0, or kept by a restart
                     });
    // Each song plays at its own even level from its first sound.
    QObject::connect(session, &PlaybackSession::entry_starting, session,
                     [this](const QueueEntry& entry) { even_loudness_.song_started(entry.track); });
    QObject::connect(session, &PlaybackSession::break_music_toggled, session,
                     [this] { break_music_->toggle(); });
    // A song that starts, or Stop Playback, ends the break music at once: it is told now,
    // not at its next look.
    BreakMusic* music = break_music_.get();
    QObject::connect(session, &PlaybackSession::music_started, session,
                     [music] { music->watch(); });
    QObject::connect(session, &PlaybackSession::playing_changed, session,
                     [music] { music->watch(); });
    QObject::connect(session, &PlaybackSession::key_changed, session,
                     [on_stage](int key) { on_stage->set_key(key); });
    // An operator's edit from the web shows in the list and the "Up next" line at once.
    QObject::connect(&operator_desk_, &OperatorDesk::queue_changed, session, [this] {
        refresh_queue();
        session_->watch();
    });
    QObject::connect(session, &PlaybackSession::paused_changed, session,
                     [on_stage](bool paused) { paused ? on_stage->pause() : on_stage->resume(); });
    QObject::connect(session, &PlaybackSession::playing_changed, session, [on_stage](bool playing) {
        if (!playing) on_stage->stop();
    });
}
