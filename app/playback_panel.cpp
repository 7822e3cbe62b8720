// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>
#include <iostream>
#include <utility>

#include "audio_output.h"
#include "cdg_view.h"
#include "dialogs.h"
#include "karaoke_player.h"
#include "karaoke_queue.h"
#include "player_canvas.h"
#include "player_window.h"
#include "text.h"
#include "track_media.h"
#include "ui_style.h"

PlaybackPanel::PlaybackPanel(KaraokePlayer& karaoke_player, QVBoxLayout* layout)
    : player(karaoke_player), temp_dir(std::filesystem::temp_directory_path()) {
    screen_size = [this] {
        const QScreen* screen = player.master->screen();
        return screen ? screen->size() : QSize(800, 600);
    };

    layout->addWidget(ui::label("Playback Control:", ui::arial(11, true)), 0, Qt::AlignLeft);
    layout->addSpacing(10);

    play_button = ui::button("▶ Play Next in Queue");
    play_button->setFont(ui::arial(12, true));
    layout->addWidget(play_button);
    layout->addSpacing(5 + 5);

    // Centred, wrapping at 350 pixels (or at the panel's width when that is narrower). The
    // row of stretches centres it: a widget added with an alignment would be laid out at its
    // one-line height, cutting off a wrapped second line.
    now_playing = ui::label("Not playing", ui::arial(10), "gray");
    now_playing->setWordWrap(true);
    now_playing->setAlignment(Qt::AlignCenter);
    now_playing->setMaximumWidth(350);
    now_playing->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* centred = new QHBoxLayout;
    centred->addStretch(0);
    centred->addWidget(now_playing, 1);
    centred->addStretch(0);
    layout->addLayout(centred);
    layout->addSpacing(5);

    stop_button = ui::button("⏹ Stop Playback");
    layout->addWidget(stop_button);
    layout->addSpacing(15);

    QObject::connect(play_button, &QPushButton::clicked, this, [this] { play_next(); });
    QObject::connect(stop_button, &QPushButton::clicked, this, [this] { stop_playback(); });

    // Copies left by a run that ended without cleaning up (a crash, a kill) would pile up in
    // a folder that is often held in memory. Done once the event loop runs: the window
    // shows first, and temp_dir is final by then.
    QTimer::singleShot(0, this, [this] { remove_stale_copies(temp_dir, started_); });
}

PlaybackPanel::~PlaybackPanel() {
    // The windows' buttons and displays refer to this panel and to the application object.
    for (auto& window : windows_) delete window.data();
}

std::vector<PlayerWindow*> PlaybackPanel::open_windows() const {
    std::vector<PlayerWindow*> open;
    for (const auto& window : windows_) {
        if (window && window->isVisible()) open.push_back(window.data());
    }
    return open;
}

void PlaybackPanel::play_next() {
    const auto entry = player.queue.get_next();
    if (!entry) {
        player.dialogs.information(player.master, "Queue Empty", "No songs in queue.");
        return;
    }
    next_entry_ = *entry;
    play_track(*entry->track);
    next_entry_ = {};
    player.refresh_queue();
}

void PlaybackPanel::play_track(const Track& track) {
    const QString title = QString::fromStdString(display_name(track.filename()));
    auto* window = new PlayerWindow(*this, title, screen_size(), player.master);
    std::erase_if(windows_, [](const QPointer<PlayerWindow>& w) { return w.isNull(); });
    windows_.emplace_back(window);
    window->open();
    try {
        _extract_and_play(std::string(track.fullPath()), title, *window, *window->canvas(), window->restart_flag);
    } catch (const std::exception& e) {
        player.dialogs.error(window, "Playback Error",
                             QString("Error playing track: ") + QString::fromStdString(e.what()));
        window->close();
    }
}

void PlaybackPanel::_extract_and_play(const std::string& full_path, const QString& display_name,
                                      PlayerWindow& window, PlayerCanvas& canvas,
                                      bool& restart_flag) {
    TrackMedia media = read_track_media(full_path, temp_dir, media_limits);
    if (media.audio_path.empty()) {
        player.dialogs.error(&window, "Error", "No audio file found in track.");
        window.close();
        return;
    }
    // A file the audio output refuses leaves the current one as it was; its copy, if any,
    // goes with `media`.
    player.audio.load(media.audio_path);
    player.audio.play();
    // Only the current audio is ever loaded again, so the copy it replaces goes now.
    current_mp3_path = media.audio_path;
    current_copy_ = std::move(media.audio_copy);
    current_name_ = display_name;
    player.playing = true;
    player.now_singing.start(next_entry_);  // nobody's song when not from the queue
    _show_now_playing("Now Playing: " + display_name);
    if (!media.graphics.empty()) {
        _render_cdg(window, canvas, std::move(media.graphics), restart_flag);
    } else {
        const QSize screen = window.screen_size();
        canvas.add_text("Audio Only - No Lyrics File", ui::arial(36), Qt::white,
                        QPoint(screen.width() / 2, screen.height() / 2));
    }
}

void PlaybackPanel::_render_cdg(PlayerWindow& window, PlayerCanvas& canvas,
                                std::vector<std::uint8_t> cdg_data, bool& restart_flag) {
    auto* view = new CDGView(
        &canvas, player.audio, std::move(cdg_data), [this] { return player.playing; }, restart_flag,
        window.screen_size(), &window);
    window.set_cdg_view(view);
    view->start();
}

void PlaybackPanel::stop_playback() {
    player.audio.stop();
    player.playing = false;
    player.now_singing.stop();
    _show_now_playing("Not playing");
}

bool PlaybackPanel::restart_current() {
    player.audio.stop();
    try {
        player.audio.load(current_mp3_path);
        player.audio.play();
    } catch (const std::exception& e) {
        // The file may have gone since the song started.
        std::cout << "Error restarting track: " << e.what() << std::endl;
        return false;
    }
    player.playing = true;
    player.now_singing.restart();
    _show_now_playing("Now Playing: " + current_name_);
    return true;
}

void PlaybackPanel::_show_now_playing(const QString& text) {
    now_playing->setText(text);
    now_playing->setAccessibleName(text);
}

void PlaybackPanel::play_next_later() {
    QTimer::singleShot(SKIP_DELAY_MS, this, [this] { play_next(); });
}
