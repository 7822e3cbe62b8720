// SPDX-License-Identifier: GPL-3.0-or-later
// Lyrentis: a karaoke host. Creates the main window, the library, the song queue and the
// application object, shows the window, then reads the library file beside it and runs the
// event loop until the main window is closed.
// "--version" and "--help" answer on standard output without opening a window.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMainWindow>
#include <QSocketNotifier>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string_view>

#include "app/data_folder.h"
#include "app/dialogs.h"
#include "app/karaoke_player.h"
#include "app/server_panel.h"
#include "audio/audio_output.h"
#include "library/karaoke_library.h"
#include "night/karaoke_queue.h"
#include "night/session_file.h"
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
/// SIGTERM and SIGINT end the program as closing the main window does, so the session file
/// is deleted: the handler only writes a byte to a pipe, and the event loop, woken by it,
/// quits (nothing else is safe in a signal handler).
class StopSignals {
  public:
    StopSignals() {
        if (::pipe2(fds_, O_CLOEXEC | O_NONBLOCK) != 0) return;
        write_end_ = fds_[1];
        notifier_ = std::make_unique<QSocketNotifier>(fds_[0], QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                         [] { QCoreApplication::quit(); });
        struct sigaction action {};
        action.sa_handler = [](int) {
            const char byte = 1;
            [[maybe_unused]] const auto written = ::write(write_end_, &byte, 1);
        };
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(SIGTERM, &action, nullptr);
        ::sigaction(SIGINT, &action, nullptr);
    }
    ~StopSignals() {
        ::signal(SIGTERM, SIG_DFL);
        ::signal(SIGINT, SIG_DFL);
        notifier_.reset();
        if (write_end_ >= 0) {
            ::close(fds_[0]);
            ::close(fds_[1]);
        }
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

  private:
    static inline int write_end_ = -1;  // read by the signal handler
    int fds_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
};

/// For the crash test alone (tests/app/crash), never for an operator:
/// LYRENTIS_TEST_ANSWER=restore answers the restore box "Restore" (its question is still
/// printed) and prints the boxes that would follow instead of waiting on them, so that a
/// script can restart the real program after kill -9 without a display. Unset (or any
/// other value), every box is Qt's own.
class TestAnswers : public Dialogs {
  public:
    explicit TestAnswers(Dialogs& real) : real_(real) {
        const char* answer = std::getenv("LYRENTIS_TEST_ANSWER");
        active_ = answer && std::string_view(answer) == "restore";
    }
    bool active() const { return active_; }
    void information(QWidget*, const QString&, const QString& text) override {
        std::cout << text.toStdString() << std::endl;
    }
    void warning(QWidget* parent, const QString& title, const QString& text) override {
        information(parent, title, text);
    }
    void error(QWidget* parent, const QString& title, const QString& text) override {
        information(parent, title, text);
    }
    bool ask_yes_no(QWidget* parent, const QString& title, const QString& text) override {
        return real_.ask_yes_no(parent, title, text);
    }
    QString choose_folder(QWidget* parent) override { return real_.choose_folder(parent); }
    void add_for_singer(QWidget* parent, const AddSingerSources& sources) override {
        real_.add_for_singer(parent, sources);
    }
    bool ask_choice(QWidget*, const QString&, const QString&, const QString&,
                    const QString&) override {
        return true;  // "Restore", the box's default button
    }

  private:
    Dialogs& real_;
    bool active_ = false;
};

/// For the crash test alone: LYRENTIS_TEST_SERVER_PORT=N (1024 to 65535) starts the web
/// server on port N at once, as "Start Server" would; the program has no setting that
/// starts it. Anything else is ignored.
void start_test_server(ServerPanel& panel) {
    const char* text = std::getenv("LYRENTIS_TEST_SERVER_PORT");
    if (!text) return;
    char* end = nullptr;
    const long port = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || port < 1024 || port > 65535) return;
    panel.port_var->setText(QString::number(port));
    panel.start_server();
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
    // The session file follows every change of the queue from its own thread.
    SessionWriter session_writer(data_dir / SessionWriter::FILE_NAME);
    KaraokeQueue queue([&session_writer] { session_writer.mark_changed(); });
    AudioOutput audio;
    QtDialogs qt_dialogs;
    TestAnswers test_answers(qt_dialogs);
    Dialogs& dialogs = test_answers.active() ? static_cast<Dialogs&>(test_answers) : qt_dialogs;
    const bool mdns_available = probe_mdns();  // fixed for the run
    StopSignals stop_signals;
    // The player keeps its settings file in the data folder, beside the library file.
    KaraokePlayer::Seams seams;
    seams.session_writer = &session_writer;
    seams.session.video_engine = VideoPlayer::find_engine(app_dir);
    KaraokePlayer player(&window, library, queue, audio, dialogs, data_dir, mdns_available,
                         std::move(seams));
    start_test_server(player.server_panel());

    window.show();
    // The restore box, if any, comes once the library is read (its songs are found by id).
    player.load_library();
    // Closing the main window ends the loop; the player then deletes the session file.
    return app.exec();
}
