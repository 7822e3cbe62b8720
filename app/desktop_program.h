// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <memory>

#include "app/karaoke_player.h"
#include "app/ui_language.h"
#include "audio/audio_output.h"
#include "library/karaoke_library.h"
#include "night/karaoke_queue.h"
#include "night/session_file.h"

class Dialogs;
class QMainWindow;

/// The whole program over one data folder, as main() composes it: the library (read once
/// the window is shown), the session file's writer, the song queue, the audio output and
/// the application object in `window`, which gets its title and first size, and the windows'
/// language, which follows the "Language" setting. The program and the test programs that
/// run it whole build this and nothing else. Main thread only.
class DesktopProgram {
  public:
    /// `window`, `dialogs` and `data_dir` must outlive the program; `app_dir` is where the
    /// program runs from (the video engine is found beside it); `mdns_available` the
    /// start-up probe's answer.
    DesktopProgram(QMainWindow& window, Dialogs& dialogs, const std::filesystem::path& app_dir,
                   const std::filesystem::path& data_dir, bool mdns_available,
                   UiLanguage::Places languages = {});

    /// The folder for the library and settings files beside the program or in the user's
    /// data folder, created when missing; printed once.
    static std::filesystem::path open_data_folder(const std::filesystem::path& app_dir);

    /// Shows the window, then reads the library file; the restore box, if any, comes once
    /// it is read (its songs are found by id).
    void start();

    KaraokePlayer& player() { return *player_; }
    ShowServices& services() { return player_->services(); }

  private:
    /// Sets the window's title in the language spoken.
    void _retitle();

    QMainWindow& window_;
    /// Before the player, which applies the settings, and gone after it.
    UiLanguage language_;
    KaraokeLibrary library_;
    /// The session file follows every change of the queue from its own thread.
    SessionWriter session_writer_;
    KaraokeQueue queue_;
    AudioOutput audio_;
    std::unique_ptr<KaraokePlayer> player_;
};
