// SPDX-License-Identifier: GPL-3.0-or-later
// Lyrentis: a karaoke host. Creates the main window, the library, the song queue and the
// application object, then runs the event loop until the main window is closed.
#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QMainWindow>
#include <QWidget>

#include <filesystem>
#include <iostream>

#include "audio_output.h"
#include "dialogs.h"
#include "karaoke_library.h"
#include "karaoke_player.h"
#include "karaoke_queue.h"
#include "mdns_publisher.h"

namespace {
void load_icon(QWidget& window, const std::filesystem::path& app_dir) {
    const auto icon_file = app_dir / "cdg_icon.ico";
    std::error_code error;
    if (!std::filesystem::exists(icon_file, error)) return;  // no icon is no failure
    const QIcon icon(QString::fromStdString(icon_file.string()));
    if (icon.isNull() || icon.availableSizes().isEmpty()) {
        std::cout << "Could not load icon: cannot read " << icon_file.string() << std::endl;
        return;
    }
    window.setWindowIcon(icon);
}
}  // namespace

int main(int /*argc*/, char** argv) {
    std::cout << std::unitbuf;  // diagnostic lines appear at once
    // The program takes no command line: Qt sees the program name only.
    int qt_argc = 1;
    QApplication app(qt_argc, argv);

    QMainWindow window;
    window.setWindowTitle(QString("Lyrentis v") + KaraokePlayer::VERSION);
    window.resize(800, 600);

    const std::filesystem::path app_dir = QCoreApplication::applicationDirPath().toStdString();
    load_icon(window, app_dir);

    KaraokeLibrary library(app_dir);
    KaraokeQueue queue;
    AudioOutput audio;
    QtDialogs dialogs;
    const bool mdns_available = probe_mdns();  // fixed for the run
    KaraokePlayer player(&window, library, queue, audio, dialogs, app_dir, mdns_available);

    window.show();
    return app.exec();
}
