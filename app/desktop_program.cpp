// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop_program.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <iostream>

#include "app/data_folder.h"
#include "app/dialogs.h"

DesktopProgram::DesktopProgram(QMainWindow& window, Dialogs& dialogs,
                               const std::filesystem::path& app_dir,
                               const std::filesystem::path& data_dir, bool mdns_available,
                               UiLanguage::Places languages)
    : window_(window),
      language_(std::move(languages)),
      // Read once the window is shown: with a large library the window comes up at once.
      library_(data_dir, KaraokeLibrary::DEFAULT_FILE, KaraokeLibrary::Loading::later),
      session_writer_(data_dir / SessionWriter::FILE_NAME),
      queue_([this] { session_writer_.mark_changed(); }) {
    _retitle();
    window.resize(800, 600);
    // The player keeps its settings file in the data folder, beside the library file.
    KaraokePlayer::Seams seams;
    seams.session_writer = &session_writer_;
    seams.session.video_engine = VideoPlayer::find_engine(app_dir);
    // Applied with the other settings as the player loads them, before it builds the
    // window's content; then at each choice in the Settings dialog.
    seams.language = [this](const std::string& setting) {
        language_.apply(setting);
        _retitle();
    };
    player_ = std::make_unique<KaraokePlayer>(&window, library_, queue_, audio_, dialogs, data_dir,
                                              mdns_available, std::move(seams));
}

void DesktopProgram::_retitle() {
    //: the main window's title; %1: the program's version, as in 1.4.0
    window_.setWindowTitle(
        QCoreApplication::translate("DesktopProgram", "Lyrentis v%1").arg(KaraokePlayer::VERSION));
}

std::filesystem::path DesktopProgram::open_data_folder(const std::filesystem::path& app_dir) {
    const auto data_dir = DataFolder::choose(app_dir, DataFolder::process_environment());
    std::cout << "Data folder: " << data_dir.string() << std::endl;
    if (data_dir != app_dir) {
        try {
            DataFolder::create(data_dir);
        } catch (const std::exception& error) {
            // Start anyway: loading finds nothing and each save reports its own failure.
            std::cout << "Could not create data folder: " << error.what() << std::endl;
        }
    }
    return data_dir;
}

void DesktopProgram::start() {
    window_.show();
    player_->load_library();
}
