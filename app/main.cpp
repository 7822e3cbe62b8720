// SPDX-License-Identifier: GPL-3.0-or-later
// Lyrentis: a karaoke host. Creates the main window, the library, the song queue and the
// application object, shows the window, then reads the library file beside it and runs the
// event loop until the main window is closed.
// "--version" and "--help" answer on standard output without opening a window.
#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QMainWindow>
#include <QWidget>

#include <filesystem>
#include <iostream>
#include <string_view>

#include "audio_output.h"
#include "data_folder.h"
#include "dialogs.h"
#include "karaoke_library.h"
#include "karaoke_player.h"
#include "karaoke_queue.h"
#include "mdns_publisher.h"

namespace {
constexpr const char* USAGE =
    "Usage: lyrentis [--version | --help]\n"
    "Opens the Lyrentis karaoke host's main window.\n"
    "\n"
    "  --version  print the version and exit\n"
    "  --help     print this help and exit\n"
    "\n"
    "Other arguments are ignored. The music library and the settings are kept beside the\n"
    "program when its folder is writable, otherwise (and always for an installed copy) in\n"
    "$XDG_DATA_HOME/lyrentis, by default ~/.local/share/lyrentis.\n";

/// Answers "--version" and "--help", whichever comes first; returns whether it did. Every
/// other argument is ignored.
bool answer_command_line(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--version") {
            std::cout << "Lyrentis " << KaraokePlayer::VERSION << std::endl;
            return true;
        }
        if (argument == "--help") {
            std::cout << USAGE << std::flush;
            return true;
        }
    }
    return false;
}

/// The folder for the library and settings files, created when missing; printed once.
std::filesystem::path open_data_folder(const std::filesystem::path& app_dir) {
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

/// "cdg_icon.ico" beside the program, else in the data folder; an installed copy without
/// one shows its installed icon.
void load_icon(QWidget& window, const std::filesystem::path& app_dir,
               const std::filesystem::path& data_dir) {
    std::error_code error;
    for (const auto& folder : {app_dir, data_dir}) {
        const auto icon_file = folder / "cdg_icon.ico";
        if (!std::filesystem::exists(icon_file, error)) continue;  // no icon is no failure
        const QIcon icon(QString::fromStdString(icon_file.string()));
        if (icon.isNull() || icon.availableSizes().isEmpty()) {
            std::cout << "Could not load icon: cannot read " << icon_file.string() << std::endl;
            return;
        }
        window.setWindowIcon(icon);
        return;
    }
    QIcon installed;
    for (const auto& picture : DataFolder::installed_icons(app_dir)) {
        installed.addFile(QString::fromStdString(picture.string()));
    }
    if (!installed.isNull()) window.setWindowIcon(installed);
}
}  // namespace

int main(int argc, char** argv) {
    std::cout << std::unitbuf;  // diagnostic lines appear at once
    if (answer_command_line(argc, argv)) return 0;
    // Qt sees the program name only: no other argument changes how the program runs.
    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    // Lets the desktop match the window to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(DataFolder::APP_ID);

    QMainWindow window;
    window.setWindowTitle(QString("Lyrentis v") + KaraokePlayer::VERSION);
    window.resize(800, 600);

    const std::filesystem::path app_dir = QCoreApplication::applicationDirPath().toStdString();
    const std::filesystem::path data_dir = open_data_folder(app_dir);
    load_icon(window, app_dir, data_dir);

    // Read once the window is shown: with a large library the window comes up at once.
    KaraokeLibrary library(data_dir, KaraokeLibrary::DEFAULT_FILE, KaraokeLibrary::Loading::later);
    KaraokeQueue queue;
    AudioOutput audio;
    QtDialogs dialogs;
    const bool mdns_available = probe_mdns();  // fixed for the run
    // The player keeps its settings file in the data folder, beside the library file.
    KaraokePlayer player(&window, library, queue, audio, dialogs, data_dir, mdns_available);

    window.show();
    player.load_library();
    return app.exec();
}
