// SPDX-License-Identifier: GPL-3.0-or-later
// Lyrentis: a karaoke host. The composition root: creates the main window and the whole
// program in it (DesktopProgram: the library, the song queue and the application object),
// shows the window, then reads the library file and runs the event loop until the main
// window is closed.
// "--version" and "--help" answer on standard output without opening a window.
#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QMainWindow>
#include <QWidget>

#include <filesystem>
#include <iostream>
#include <string_view>

#include "app/data_folder.h"
#include "app/desktop_program.h"
#include "app/dialogs.h"
#include "app/karaoke_player.h"
#include "app/stop_signals.h"
#include "web/mdns_publisher.h"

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

    const std::filesystem::path app_dir = QCoreApplication::applicationDirPath().toStdString();
    const std::filesystem::path data_dir = DesktopProgram::open_data_folder(app_dir);
    load_icon(window, app_dir, data_dir);

    QtDialogs dialogs;
    const bool mdns_available = probe_mdns();  // fixed for the run
    StopSignals stop_signals;
    DesktopProgram program(window, dialogs, app_dir, data_dir, mdns_available);
    program.start();
    // Closing the main window ends the loop; the player then deletes the session file.
    return app.exec();
}
