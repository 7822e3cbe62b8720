// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program, composed as main() composes it (DesktopProgram), for the scripts that
// run it from outside: the session file's crash test (session_crash.py) and the soak
// (bench/soak.py). It differs from the program in two ways, both given on the command line:
//
//   session_fixture PORT [restore]
//
// PORT (1 to 65535): the web server starts on it at once, as "Start Server" would.
// "restore": the restore box is answered "Restore" (its question is still printed) and the
// boxes that would follow are printed instead of waiting on them, so that a script can
// restart the program after kill -9 without a display. Without it every box is Qt's own.
#include <QApplication>
#include <QMainWindow>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string_view>

#include "app/desktop_program.h"
#include "app/dialogs.h"
#include "app/stop_signals.h"
#include "web/mdns_publisher.h"

namespace {

/// Answers the restore box "Restore" and prints the information, warning and error boxes;
/// the other questions are Qt's.
class RestoringDialogs : public QtDialogs {
  public:
    void information(QWidget*, const QString&, const QString& text) override {
        std::cout << text.toStdString() << std::endl;
    }
    void warning(QWidget* parent, const QString& title, const QString& text) override {
        information(parent, title, text);
    }
    void error(QWidget* parent, const QString& title, const QString& text) override {
        information(parent, title, text);
    }
    bool ask_choice(QWidget*, const QString&, const QString&, const QString&,
                    const QString&) override {
        return true;  // "Restore", the box's default button
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::cout << std::unitbuf;  // diagnostic lines appear at once
    char* end = nullptr;
    const long port = argc > 1 ? std::strtol(argv[1], &end, 10) : 0;
    if (argc < 2 || argc > 3 || *end != '\0' || port < 1 || port > 65535 ||
        (argc == 3 && std::string_view(argv[2]) != "restore")) {
        std::cerr << "usage: session_fixture PORT [restore]" << std::endl;
        return 2;
    }
    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    QMainWindow window;

    const std::filesystem::path app_dir = QCoreApplication::applicationDirPath().toStdString();
    const std::filesystem::path data_dir = DesktopProgram::open_data_folder(app_dir);
    QtDialogs qt_dialogs;
    RestoringDialogs restoring;
    Dialogs& dialogs = argc == 3 ? static_cast<Dialogs&>(restoring) : qt_dialogs;
    const bool mdns_available = probe_mdns();
    StopSignals stop_signals;
    DesktopProgram program(window, dialogs, app_dir, data_dir, mdns_available);
    try {
        program.services().start_server(port);
    } catch (const std::exception& error) {
        std::cerr << "could not start the web server: " << error.what() << std::endl;
        return 1;
    }
    program.start();
    return app.exec();
}
