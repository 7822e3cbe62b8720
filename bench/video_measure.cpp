// SPDX-License-Identifier: GPL-3.0-or-later
// Measures a video track through the program's own objects, as the operator plays it: the
// main window and a full-screen player window on the display named by DISPLAY (an Xvfb
// with a window manager will do), the song queued (and its loudness measured, as the
// program does for a queued song) and started with "▶ Play Next in
// Queue", then Exit. Prints the engine's dropped-frame counts, the frames painted, the CPU
// time of the program and of the video engine's process while the song played, the
// engine's peak resident memory, and the program's resident memory before the song, at
// its height and each second for 10 s after Exit.
//
//   video_measure FILE [SECONDS [SCREENSHOT.png]]
//
// plays FILE (a video file) for SECONDS (all of it when absent), and saves the screen
// halfway through when a file name is given. With VIDEO_MEASURE_TEMPO=N in the environment
// the song plays at N percent of its own tempo (75 to 125), and how far the engine's sound
// is ahead of the picture it shows (mpv's "avsync") is printed each second of the song.
#include <sys/resource.h>
#include <sys/types.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/dialogs.h"
#include "app/karaoke_player.h"
#include "app/playback_panel.h"
#include "app/player_window.h"
#include "audio/audio_output.h"
#include "library/karaoke_library.h"
#include "library/text.h"
#include "night/karaoke_queue.h"

namespace {

/// Prints the boxes the program would show.
class PrintedDialogs : public Dialogs {
  public:
    void information(QWidget*, const QString& title, const QString& text) override {
        print(title, text);
    }
    void warning(QWidget*, const QString& title, const QString& text) override {
        print(title, text);
    }
    void error(QWidget*, const QString& title, const QString& text) override { print(title, text); }
    bool ask_yes_no(QWidget*, const QString&, const QString&) override { return false; }
    QString choose_folder(QWidget*) override { return {}; }
    void add_for_singer(QWidget*, const AddSingerSources&) override {}

  private:
    static void print(const QString& title, const QString& text) {
        std::cout << "box: " << title.toStdString() << ": " << text.toStdString() << std::endl;
    }
};

/// Resident memory of this process in MiB: all of it (VmRSS of /proc/self/status), or the
/// part of one kind ("RssAnon:" for the heap and stacks, "RssFile:" for mapped files).
double resident_mib(const std::string& kind = "VmRSS:") {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(kind, 0) == 0) return std::stod(line.substr(kind.size())) / 1024.0;
    }
    return -1;
}

/// Resident memory of another process in MiB: now ("VmRSS:") or at its height ("VmHWM:");
/// -1 once it has gone.
double process_mib(pid_t pid, const std::string& kind) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(kind, 0) == 0) return std::stod(line.substr(kind.size())) / 1024.0;
    }
    return -1;
}

/// User and system CPU time so far, in seconds: of this process (RUSAGE_SELF), or of its
/// children that have ended and been reaped (RUSAGE_CHILDREN).
double cpu_seconds(int who = RUSAGE_SELF) {
    rusage usage{};
    getrusage(who, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
           usage.ru_stime.tv_usec / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: video_measure FILE [SECONDS [SCREENSHOT.png]]\n";
        return 2;
    }
    const std::string file = std::filesystem::absolute(argv[1]).string();
    const int seconds = argc > 2 ? std::stoi(argv[2]) : 0;
    QApplication app(argc, argv);
    // A fresh data folder each run: no loudness remembered from the last.
    const auto data = std::filesystem::temp_directory_path() / "lyrentis-video-measure";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);

    QMainWindow window;
    window.show();
    KaraokeLibrary library(data);
    KaraokeQueue queue;
    AudioOutput audio;
    PrintedDialogs dialogs;
    KaraokePlayer::Seams seams;
    seams.session.video_engine = VIDEO_ENGINE;
    KaraokePlayer player(&window, library, queue, audio, dialogs, data, false, std::move(seams));
    // The track's id first: MD5 is OpenSSL's, whose pages would count as the song's.
    const std::string name = std::filesystem::path(file).filename().string();
    const std::string id = md5_hex(file);
    QTest::qWait(1000);
    const double idle = resident_mib();
    // Queued as the program queues a song: its loudness measured on the cache's worker
    // (which loads the media module, as the first song of a night does), before it plays.
    const auto track = std::make_shared<const Track>(id, name, "/.", file, "video", 1);
    queue.add(track, "Bench");
    player.services().loudness_cache().request(track);
    if (!player.services().loudness_cache().wait_idle(std::chrono::seconds(60))) return 1;
    QTest::qWait(1000);
    const double before = resident_mib();
    const double anon_before = resident_mib("RssAnon:");
    std::printf("resident memory: %.0f MiB idle, %.0f MiB with the song queued and measured\n",
                idle, before);

    const double cpu_start = cpu_seconds();
    QElapsedTimer wall;
    wall.start();
    player.content().playback_panel().play_button()->click();
    const auto windows = player.stage_windows().open_windows();
    if (windows.empty()) return 1;
    PlayerWindow* screen = windows.front();
    PlaybackSession& session = player.session();
    const int tempo = qEnvironmentVariableIsSet("VIDEO_MEASURE_TEMPO")
                          ? session.set_tempo(qEnvironmentVariableIntValue("VIDEO_MEASURE_TEMPO"))
                          : session.tempo();
    int next_sync_s = 0;  // the next second of the song whose A-V offset is printed

    double peak = before;
    double engine_peak = 0;  // MiB, the engine's own high-water mark
    bool shot = false;
    for (;;) {
        QTest::qWait(250);
        peak = std::max(peak, resident_mib());
        if (const pid_t engine = session.video().engine_pid(); engine > 0) {
            engine_peak = std::max(engine_peak, process_mib(engine, "VmHWM:"));
        }
        const double at = wall.elapsed() / 1000.0;
        if (const double song_s = session.video().position_ms() / 1000.0; song_s >= next_sync_s) {
            std::printf("  %5.1f s of the song at %d %%: sound ahead of the picture by %+.1f ms\n",
                        song_s, tempo, session.video().stats().av_sync_s * 1000.0);
            next_sync_s = static_cast<int>(song_s) + 1;
        }
        if (argc > 3 && !shot && at > (seconds > 0 ? seconds / 2.0 : 5.0)) {
            QApplication::primaryScreen()->grabWindow(0).save(argv[3]);
            shot = true;
        }
        const bool over = seconds > 0 ? at >= seconds : session.video().position_ms() < 0 && at > 2;
        if (over || !session.playing()) break;
    }
    const auto stats = session.video().stats();
    const double played = wall.elapsed() / 1000.0;
    const double cpu = cpu_seconds() - cpu_start;
    std::printf("screen %dx%d, played %.1f s at %.2f fps\n", screen->screen_size().width(),
                screen->screen_size().height(), played, stats.fps);
    std::printf(
        "dropped frames (mpv frame-drop-count): %lld, decoder drops: %lld, delayed "
        "(vo-delayed-frame-count): %lld, painted: %lld\n",
        static_cast<long long>(stats.dropped_frames), static_cast<long long>(stats.decoder_dropped),
        static_cast<long long>(stats.delayed_frames),
        static_cast<long long>(stats.frames_rendered));
    std::printf("resident memory: %.0f MiB before, %.0f MiB at most while playing\n", before, peak);
    screen->exit();
    // The engine has been reaped: its CPU time is counted now.
    const double engine_cpu = cpu_seconds(RUSAGE_CHILDREN);
    std::printf(
        "CPU in %.1f s: program %.1f s (%.0f %% of one core), video engine %.1f s (%.0f %%)\n",
        played, cpu, 100 * cpu / played, engine_cpu, 100 * engine_cpu / played);
    std::printf("video engine: %.0f MiB resident at most\n", engine_peak);
    // A second, shorter play: whether what stays after Exit grows with every song.
    if (qEnvironmentVariableIsSet("VIDEO_MEASURE_AGAIN")) {
        QTest::qWait(2000);
        std::printf("after the first song: %.0f MiB (heap and stacks %.0f MiB)\n", resident_mib(),
                    resident_mib("RssAnon:"));
        queue.add(std::make_shared<const Track>(id, name, "/.", file, "video", 1), "Bench");
        player.content().playback_panel().play_button()->click();
        QTest::qWait(seconds > 0 ? seconds * 1000 : 5000);
        if (!player.stage_windows().open_windows().empty())
            player.stage_windows().open_windows().front()->exit();
    }
    for (int i = 1; i <= 10; ++i) {
        QTest::qWait(1000);
        std::printf("  %2d s after Exit: %.0f MiB (heap and stacks %.0f MiB, %.0f before)\n", i,
                    resident_mib(), resident_mib("RssAnon:"), anon_before);
    }
    return 0;
}
