// SPDX-License-Identifier: GPL-3.0-or-later
// Playback of a busy CD+G stream on a 1920 x 1080 screen, one second of it per iteration:
// the 30 display ticks (ten packets each, the frame, the scale, the canvas painting itself
// into a backing image) and the 44 audio blocks of 1024 stereo 16-bit frames (the music
// copied in as the mixer would, then the key change effect's work on the block). Side by
// side in one run:
//   Playback/off     no key change effect on the output
//   Playback/key0    the effect at key 0 (the delay line alone)
//   Playback/key3    the effect at +3 semitones (Rubber Band R3, standard window)
//   Crossing         the effect at key 0, going to +3 and back every half second
//   Playback/chain0  no effect; the song pulled through the key and tempo stretcher at key 0
//                    and 100 % (a plain copy) and made 16-bit, as CD+G songs play now
// Targets: key0 at most 1.2 times off; chain0 at most 1.05 times off. The counter core_pct is CPU
// seconds per 100 seconds of playback, that is the percentage of one core.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/cdg_view.h"
#include "app/player_canvas.h"
#include "audio/key_shifter.h"
#include "playback_material.h"

namespace {

using namespace playback_material;

constexpr int SCREEN_W = 1920;
constexpr int SCREEN_H = 1080;
constexpr int BLOCK = 1024;
constexpr int BLOCKS_PER_SECOND = (RATE + BLOCK - 1) / BLOCK;
constexpr int TICKS_PER_SECOND = 30;
constexpr int PACKETS_PER_TICK = CDGPlayer::PACKETS_PER_SECOND / TICKS_PER_SECOND;

/// The player window's picture and the audio output's blocks, with or without the effect.
class Playback {
  public:
    Playback(std::optional<int> key, bool crossing, bool chain = false)
        : crossing_(crossing),
          chain_(chain),
          stream_(busy_stream(false)),
          music_(music()),
          backing_(SCREEN_W, SCREEN_H, QImage::Format_RGB32) {
        window_.resize(SCREEN_W, SCREEN_H);
        canvas_ = new PlayerCanvas(&window_);
        canvas_->setGeometry(0, 0, SCREEN_W, SCREEN_H);
        _new_view();
        if (key) {
            shifter_ = std::make_unique<KeyShifter>();
            ok_ = shifter_->prepare({RATE, AUDIO_S16SYS, 2});
            shifter_->new_song(*key);
        }
        if (chain_) {
            ok_ = stretcher_.prepare(RATE, 2);
            stretcher_.new_song(0, 100);
            pulled_.resize(2 * BLOCK);
        }
        block_.resize(2 * BLOCK);
    }

    bool ok() const { return ok_; }
    const KeyShifter* shifter() const { return shifter_.get(); }

    /// One second of playback.
    void second() {
        for (int b = 0, t = 0; b < BLOCKS_PER_SECOND; ++b) {
            _audio_block();
            // The display's ticks spread over the second's blocks, as the event loop runs them.
            if (t < TICKS_PER_SECOND && b * TICKS_PER_SECOND >= t * BLOCKS_PER_SECOND) {
                _tick();
                ++t;
            }
        }
    }

  private:
    void _new_view() {
        delete view_;
        view_ = new CDGView(canvas_, clock_, stream_, QSize(SCREEN_W, SCREEN_H), &window_);
        packet_ = 0;
    }

    void _tick() {
        if (packet_ + PACKETS_PER_TICK >= STREAM_PACKETS) _new_view();
        packet_ += PACKETS_PER_TICK;
        clock_.ms = (static_cast<double>(packet_) + 0.5) * 1000.0 / CDGPlayer::PACKETS_PER_SECOND;
        view_->render_frame();
        canvas_->render(&backing_);
        benchmark::DoNotOptimize(backing_.constBits());
    }

    void _audio_block() {
        if (chain_) {
            pull_block(stretcher_, source_, pulled_, block_.data(), BLOCK);
            benchmark::DoNotOptimize(block_.data());
            return;
        }
        if (at_ + block_.size() > music_.size()) at_ = 0;
        std::copy_n(music_.begin() + static_cast<std::ptrdiff_t>(at_), block_.size(),
                    block_.begin());
        at_ += block_.size();
        if (shifter_) {
            if (crossing_ && ++blocks_ % (BLOCKS_PER_SECOND / 2) == 0) {
                shifter_->set_key(shifter_->key() == 0 ? 3 : 0);
            }
            shifter_->process(block_.data(), static_cast<int>(block_.size() * 2),
                              KeyShifter::Music::playing);
        }
        benchmark::DoNotOptimize(block_.data());
    }

    const bool crossing_;
    const bool chain_;
    MusicSource source_;
    KeyTempoStretcher stretcher_;
    std::vector<float> pulled_;
    const std::vector<std::uint8_t> stream_;
    const std::vector<std::int16_t> music_;
    QImage backing_;
    QWidget window_;
    PlayerCanvas* canvas_ = nullptr;
    CDGView* view_ = nullptr;
    FakeClock clock_;
    long long packet_ = 0;
    std::unique_ptr<KeyShifter> shifter_;
    bool ok_ = true;
    std::vector<std::int16_t> block_;
    std::size_t at_ = 0;
    long long blocks_ = 0;
};

void run(benchmark::State& state, std::optional<int> key, bool crossing, bool chain = false) {
    Playback playback(key, crossing, chain);
    if (!playback.ok()) {
        state.SkipWithError("prepare failed");
        return;
    }
    playback.second();  // past the song's lead-in
    for (auto _ : state) playback.second();
    if (playback.shifter() && playback.shifter()->underrun_frames() != 0) {
        state.SkipWithError("the effect fell behind");
    }
    state.counters["core_pct"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 100.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void Playback_off(benchmark::State& state) {
    run(state, std::nullopt, false);
}
void Playback_key0(benchmark::State& state) {
    run(state, 0, false);
}
void Playback_key3(benchmark::State& state) {
    run(state, 3, false);
}
void Crossing(benchmark::State& state) {
    run(state, 0, true);
}
void Playback_chain0(benchmark::State& state) {
    run(state, std::nullopt, false, true);
}
BENCHMARK(Playback_off)->Name("Playback/off")->Unit(benchmark::kMillisecond);
BENCHMARK(Playback_key0)->Name("Playback/key0")->Unit(benchmark::kMillisecond);
BENCHMARK(Playback_key3)->Name("Playback/key3")->Unit(benchmark::kMillisecond);
BENCHMARK(Crossing)->Unit(benchmark::kMillisecond);
BENCHMARK(Playback_chain0)->Name("Playback/chain0")->Unit(benchmark::kMillisecond);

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
