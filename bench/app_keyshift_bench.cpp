// SPDX-License-Identifier: GPL-3.0-or-later
// Key change: the audio thread's work for one second of stereo 44.1 kHz output, mixed in
// 1024-frame blocks of 16-bit samples as the audio output does. Target: under 15 % of one
// core with the standard R3 window at +3 semitones.
//   Key/standard/3    R3, standard window, +3 semitones
//   Key/standard/0    key 0: the delay line alone, the stretcher resting (target: under 1 %)
//   Key/short/3       R3, short window, +3 semitones
//   KeyMoving/standard  R3, standard window, a key change every half second
// The key and tempo stretcher that CD+G songs go through now, pulled as the output's song
// hook pulls it (the song's frames in, 16-bit frames out), beside today's key change:
//   Chain/key:3/tempo:120   +3 semitones at 120 % (target: at most 1.3 x Key/standard/3)
//   Chain/key:3/tempo:100   +3 semitones at the song's own tempo
//   Chain/key:0/tempo:100   a plain copy, the stretcher resting
// Each iteration is one second of audio, so the time per iteration in ms divided by 10 is
// the percentage of one core; the counter core_pct says it directly (CPU time).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "audio/key_shifter.h"
#include "playback_material.h"

namespace {

using namespace playback_material;

constexpr int BLOCK = 1024;
constexpr int BLOCKS_PER_SECOND = (RATE + BLOCK - 1) / BLOCK;

void run(benchmark::State& state, KeyShifter::Window window, int key, bool moving) {
    static const std::vector<std::int16_t> samples = music();
    KeyShifter shifter(window);
    if (!shifter.prepare({RATE, AUDIO_S16SYS, 2})) {
        state.SkipWithError("prepare failed");
        return;
    }
    shifter.new_song(key);
    std::vector<std::int16_t> block(2 * BLOCK);
    std::size_t at = 0;
    long long blocks = 0;
    auto one_block = [&] {
        if (at + block.size() > samples.size()) at = 0;
        std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(at), block.size(), block.begin());
        at += block.size();
        if (moving && ++blocks % (BLOCKS_PER_SECOND / 2) == 0) {
            shifter.set_key(shifter.key() == key ? -key : key);
        }
        shifter.process(block.data(), static_cast<int>(block.size() * 2),
                        KeyShifter::Music::playing);
        benchmark::DoNotOptimize(block.data());
    };
    for (int i = 0; i < BLOCKS_PER_SECOND; ++i) one_block();  // past the song's lead-in
    for (auto _ : state) {
        for (int i = 0; i < BLOCKS_PER_SECOND; ++i) one_block();
    }
    if (shifter.underrun_frames() != 0) state.SkipWithError("the effect fell behind");
    // iterations / 100 per CPU second, inverted: CPU seconds per 100 seconds of audio.
    state.counters["core_pct"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 100.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["latency_ms"] = shifter.latency_ms();
}

void Key(benchmark::State& state) {
    const auto window =
        state.range(0) == 0 ? KeyShifter::Window::standard : KeyShifter::Window::short_window;
    state.SetLabel(state.range(0) == 0 ? "standard" : "short");
    run(state, window, static_cast<int>(state.range(1)), false);
}
BENCHMARK(Key)->Args({0, 3})->Args({0, 0})->Args({1, 3})->Unit(benchmark::kMillisecond);

void KeyMoving(benchmark::State& state) {
    run(state, KeyShifter::Window::standard, 3, true);
}
BENCHMARK(KeyMoving)->Unit(benchmark::kMillisecond);

void Chain(benchmark::State& state) {
    MusicSource source;
    KeyTempoStretcher stretcher;
    if (!stretcher.prepare(RATE, 2)) {
        state.SkipWithError("prepare failed");
        return;
    }
    stretcher.new_song(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::vector<float> buffer(2 * BLOCK);
    std::vector<std::int16_t> block(2 * BLOCK);
    auto one_second = [&] {
        for (int i = 0; i < BLOCKS_PER_SECOND; ++i) {
            pull_block(stretcher, source, buffer, block.data(), BLOCK);
            benchmark::DoNotOptimize(block.data());
        }
    };
    one_second();  // past the song's lead-in
    for (auto _ : state) one_second();
    if (stretcher.underrun_frames() != 0) state.SkipWithError("the stretcher fell behind");
    state.counters["core_pct"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 100.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(Chain)
    ->ArgNames({"key", "tempo"})
    ->Args({3, 120})
    ->Args({3, 100})
    ->Args({0, 100})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
