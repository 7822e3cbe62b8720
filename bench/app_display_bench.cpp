// SPDX-License-Identifier: GPL-3.0-or-later
// Synchronised CD+G display: one tick on a 1920 x 1080 screen with ten packets due (one
// tick's worth at 300 packets a second and 30 ticks a second): executing them, the frame,
// the scale to 1500 x 1080, and the hand-over to the canvas. Target: median under 2 ms,
// so the display needs under 6 % of one core.
//   Tick           CDGDisplay::tick alone (packets, frame, scale)
//   TickToCanvas   CDGView::render_frame (the tick, wrapping the frame, giving it to the
//                  canvas) plus the canvas painting itself into a 1920 x 1080 backing
//                  image, as the window system's paint would
// The counters median_ms and p99_ms are per tick.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/cdg_view.h"
#include "app/player_canvas.h"
#include "cdg/cdg_display.h"
#include "playback_material.h"

namespace {

using namespace playback_material;

constexpr int SCREEN_W = 1920;
constexpr int SCREEN_H = 1080;
constexpr int PACKETS_PER_TICK = 10;

const std::vector<std::uint8_t>& stream() {
    static const std::vector<std::uint8_t> data = busy_stream(true);
    return data;
}

/// Runs `tick` once per iteration with the clock ten packets further on, timing each tick.
/// Starts a fresh display (outside the timing) when the stream runs out.
template <typename Make, typename Tick>
void run_ticks(benchmark::State& state, Make make, Tick tick) {
    FakeClock clock;
    auto display = make(clock);
    long long packet = 0;
    std::vector<double> ms;
    for (auto _ : state) {
        if (packet + PACKETS_PER_TICK >= STREAM_PACKETS) {
            state.PauseTiming();
            display.reset();
            display = make(clock);
            packet = 0;
            state.ResumeTiming();
        }
        packet += PACKETS_PER_TICK;
        clock.ms = (static_cast<double>(packet) + 0.5) * 1000.0 / CDGPlayer::PACKETS_PER_SECOND;
        const auto start = std::chrono::steady_clock::now();
        tick(*display);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
}

void Tick(benchmark::State& state) {
    run_ticks(
        state,
        [&](FakeClock& clock) {
            return std::make_unique<CDGDisplay>(clock, stream(), SCREEN_W, SCREEN_H);
        },
        [](CDGDisplay& display) {
            const auto result = display.tick();
            benchmark::DoNotOptimize(result);
        });
}
BENCHMARK(Tick)->Unit(benchmark::kMillisecond);

/// A player window's worth of widgets: the canvas and a CDGView on it.
struct Screen {
    explicit Screen(FakeClock& clock) {
        window.resize(SCREEN_W, SCREEN_H);
        canvas = new PlayerCanvas(&window);
        canvas->setGeometry(0, 0, SCREEN_W, SCREEN_H);
        view = new CDGView(canvas, clock, stream(), QSize(SCREEN_W, SCREEN_H), &window);
    }
    QWidget window;
    PlayerCanvas* canvas = nullptr;
    CDGView* view = nullptr;
};

void TickToCanvas(benchmark::State& state) {
    QImage backing(SCREEN_W, SCREEN_H, QImage::Format_RGB32);
    run_ticks(
        state, [](FakeClock& clock) { return std::make_unique<Screen>(clock); },
        [&](Screen& screen) {
            screen.view->render_frame();
            screen.canvas->render(&backing);
            benchmark::DoNotOptimize(backing.constBits());
        });
}
BENCHMARK(TickToCanvas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Widgets without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
