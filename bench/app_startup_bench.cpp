// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up with a large library: a fresh process (fork and exec of this program) goes the
// way main() goes, from the application object to the main window shown and the library
// read beside it (KaraokePlayer::load_library), over a data folder holding a library file
// of 0 or 100,000 tracks. Beside it in the same run, the references: the same file read
// and parsed with nothing else (nlohmann's and simdjson's parsers).
//   StartUp/N         wall time from fork to the window shown, N tracks;
//                     ready_ms = fork to the library published (what "Total Tracks: N"
//                     shows); rss_MB = resident memory of that process once it is
//                     load_ms = from the load's start (after the window) to the library
//                     published, as the child's own clock sees it
//   ReadAndParse_*    read_whole_file + a whole-document parse of the 100,000-track file,
//                     over and over in this process (its memory warm and reused)
//   ReadAndParseFresh the same read and simdjson parse once in a fresh process (fork and
//                     exec, nothing else), as the program's load runs: every byte of its
//                     memory new to the process; the read and parse's own time
// Targets: the window with 100,000 tracks at most 1.3x the empty library's; the library
// ready (load_ms) within 3x the read and simdjson parse; rss_MB with 100,000 tracks at
// most 90.
#include <benchmark/benchmark.h>
#include <simdjson.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/dialogs.h"
#include "app/karaoke_player.h"
#include "audio/audio_output.h"
#include "big_library.h"
#include "library/file_io.h"
#include "library/karaoke_library.h"
#include "night/karaoke_queue.h"
#include "web/mdns_publisher.h"

namespace fs = std::filesystem;

namespace {

using big_library::TRACKS;
const char* CHILD_FLAG = "--startup-child";
const char* PARSE_FLAG = "--parse-child";
char* self_path = nullptr;

long resident_kb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

// In the child: main()'s steps up to the window shown and painted, then the library read
// beside it. Reports on `report_fd` one line when the window is shown and two once the
// library is published: the load's time in microseconds and the resident memory.
int start_up_child(const fs::path& data_dir, int report_fd) {
    const auto report = [report_fd](long value) {
        const std::string line = std::to_string(value) + "\n";
        return ::write(report_fd, line.data(), line.size()) > 0;
    };
    int qt_argc = 1;
    QApplication app(qt_argc, &self_path);
    QMainWindow window;
    window.setWindowTitle(QString("Lyrentis v") + KaraokePlayer::VERSION);
    window.resize(800, 600);
    KaraokeLibrary library(data_dir, KaraokeLibrary::DEFAULT_FILE, KaraokeLibrary::Loading::later);
    KaraokeQueue queue;
    AudioOutput audio;
    QtDialogs dialogs;
    const bool mdns_available = probe_mdns();
    KaraokePlayer player(&window, library, queue, audio, dialogs, data_dir, mdns_available);
    window.show();
    QCoreApplication::processEvents();
    if (!report(0)) return 1;
    const auto load_start = std::chrono::steady_clock::now();
    player.load_library();
    // The event loop runs as in main(); the library is looked at every millisecond.
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (!library.loaded()) return;
        const auto load_us = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - load_start);
        app.exit(report(load_us.count()) && report(resident_kb()) ? 0 : 1);
    });
    look.start(1);
    return app.exec();
}

struct DataFolders {
    DataFolders() {
        std::string pattern = (fs::temp_directory_path() / "lyrentis-startup-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        fs::create_directories(root / "0");
        fs::create_directories(root / "100000");
        // As a scan writes it now: every record with the song's artist, title and disc.
        big_library::write_library_file(root / "100000" / KaraokeLibrary::DEFAULT_FILE,
                                        big_library::TRACKS, {.song_names = true});
    }
    ~DataFolders() { fs::remove_all(root); }

    fs::path root;
};

DataFolders& folders() {
    static DataFolders instance;
    return instance;
}

/// A child started from this program with `flag` and `argument`, which reports on `report`
/// (the read end of its pipe) and is waited for by wait().
struct Child {
    pid_t pid = -1;
    int report = -1;

    void wait() {
        ::close(report);
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
};

/// Starts this program again (fork and exec) with `flag`, `argument` and the number of
/// the pipe's write end as its arguments; nothing when no pipe could be made.
std::optional<Child> start_child(const char* flag, const std::string& argument) {
    int report[2];
    if (::pipe(report) != 0) return std::nullopt;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(report[0]);
        const std::string fd = std::to_string(report[1]);
        ::execl("/proc/self/exe", self_path, flag, argument.c_str(), fd.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(report[1]);
    return Child{pid, report[0]};
}

// Reads one line from the child; false when it ended first.
bool read_line(int fd, std::string& line) {
    line.clear();
    for (char c; ::read(fd, &c, 1) == 1;) {
        if (c == '\n') return true;
        line += c;
    }
    return false;
}

void BM_StartUp(benchmark::State& state) {
    const fs::path data_dir = folders().root / std::to_string(state.range(0));
    double rss_mb = 0;
    double ready_total = 0;
    double load_total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto child = start_child(CHILD_FLAG, data_dir.string());
        if (!child) {
            state.SkipWithError("pipe failed");
            break;
        }
        std::string line;
        const bool shown_ok = read_line(child->report, line);
        const auto shown = std::chrono::steady_clock::now();
        const bool ready_ok = shown_ok && read_line(child->report, line);
        const auto ready = std::chrono::steady_clock::now();
        const double load_ms = std::atof(line.c_str()) / 1e3;
        const bool rss_ok = ready_ok && read_line(child->report, line);
        child->wait();
        if (!rss_ok) {
            state.SkipWithError("the start-up child did not report");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
        ready_total += std::chrono::duration<double>(ready - start).count();
        load_total += load_ms;
        rss_mb = std::atof(line.c_str()) / 1024.0;
    }
    state.counters["rss_MB"] = rss_mb;
    const auto runs = static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    state.counters["ready_ms"] = 1e3 * ready_total / runs;
    state.counters["load_ms"] = load_total / runs;
}
BENCHMARK(BM_StartUp)
    ->Arg(0)
    ->Arg(TRACKS)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_ReadAndParse_Nlohmann(benchmark::State& state) {
    const fs::path file = folders().root / std::to_string(TRACKS) / KaraokeLibrary::DEFAULT_FILE;
    for (auto _ : state) {
        const auto document = nlohmann::json::parse(read_whole_file(file));
        benchmark::DoNotOptimize(document.size());
    }
}
BENCHMARK(BM_ReadAndParse_Nlohmann)->Unit(benchmark::kMillisecond);

void BM_ReadAndParse_Simdjson(benchmark::State& state) {
    const fs::path file = folders().root / std::to_string(TRACKS) / KaraokeLibrary::DEFAULT_FILE;
    simdjson::dom::parser parser;
    for (auto _ : state) {
        const simdjson::dom::element document = parser.load(file.string());
        benchmark::DoNotOptimize(document.get_array().size());
    }
}
BENCHMARK(BM_ReadAndParse_Simdjson)->Unit(benchmark::kMillisecond);

// In the child: the file read and parsed by simdjson once; reports on `report_fd` the
// microseconds that took, or nothing when it did not parse.
int parse_child(const fs::path& file, int report_fd) {
    const auto start = std::chrono::steady_clock::now();
    simdjson::dom::parser parser;
    simdjson::dom::element document;
    const std::string text = read_whole_file(file, simdjson::SIMDJSON_PADDING);
    if (parser.parse(text.data(), text.size(), false).get(document)) return 1;
    if (document.get_array().size() != static_cast<std::size_t>(TRACKS)) return 1;
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);
    const std::string line = std::to_string(took.count()) + "\n";
    return ::write(report_fd, line.data(), line.size()) > 0 ? 0 : 1;
}

void BM_ReadAndParseFresh(benchmark::State& state) {
    const fs::path file = folders().root / std::to_string(TRACKS) / KaraokeLibrary::DEFAULT_FILE;
    for (auto _ : state) {
        auto child = start_child(PARSE_FLAG, file.string());
        if (!child) {
            state.SkipWithError("pipe failed");
            break;
        }
        std::string line;
        const bool parsed = read_line(child->report, line);
        child->wait();
        if (!parsed) {
            state.SkipWithError("the parse child failed");
            break;
        }
        state.SetIterationTime(std::atof(line.c_str()) / 1e6);
    }
}
BENCHMARK(BM_ReadAndParseFresh)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    self_path = argv[0];
    if (argc == 4 && std::string(argv[1]) == CHILD_FLAG) {
        // The window needs no screen and the audio no sound card.
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::cout.setstate(std::ios::failbit);  // the program's own messages are not measured
        return start_up_child(argv[2], std::atoi(argv[3]));
    }
    if (argc == 4 && std::string(argv[1]) == PARSE_FLAG) {
        return parse_child(argv[2], std::atoi(argv[3]));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
