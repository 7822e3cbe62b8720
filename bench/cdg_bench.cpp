// SPDX-License-Identifier: GPL-3.0-or-later
// CD+G decoder speed: one hour of packets, single packets by kind, and frame conversion.
// Targets: the hour (1,080,000 packets) in under 100 ms, one frame in under 0.1 ms.
#include "cdg/cdg_player.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using Packet = std::array<std::uint8_t, CDGPlayer::PACKET_SIZE>;

constexpr int HOUR_PACKETS = CDGPlayer::PACKETS_PER_SECOND * 3600;

/// Share of each kind of packet in the generated hour, in tenths of a percent. Lyrics are
/// mostly tiles, their highlighting XOR tiles; streams carry empty packets between
/// instructions; screens are cleared (memory presets come in runs on real discs) and
/// recoloured now and then; a few songs scroll.
struct Mix {
    int instruction;
    int per_mille;
};
constexpr std::array<Mix, 9> HOUR_MIX = {{
    {CDGPlayer::TILE_BLOCK, 600},
    {CDGPlayer::TILE_BLOCK_XOR, 250},
    {0, 126},  // empty packet: not a graphics command
    {CDGPlayer::LOAD_COLOR_TABLE_LO, 5},
    {CDGPlayer::LOAD_COLOR_TABLE_HI, 5},
    {CDGPlayer::MEMORY_PRESET, 5},
    {CDGPlayer::BORDER_PRESET, 3},
    {CDGPlayer::SCROLL_PRESET, 3},
    {CDGPlayer::SCROLL_COPY, 3},
}};

Packet make_packet(int instruction, std::mt19937& rng) {
    Packet p{};
    if (instruction == 0) return p;
    std::uniform_int_distribution<int> byte(0, 0x3F);
    p[0] = CDGPlayer::CDG_COMMAND;
    p[1] = static_cast<std::uint8_t>(instruction);
    for (int i = 4; i < 20; ++i) p[i] = static_cast<std::uint8_t>(byte(rng));
    switch (instruction) {
        case CDGPlayer::TILE_BLOCK:
        case CDGPlayer::TILE_BLOCK_XOR:
            p[6] = static_cast<std::uint8_t>(
                std::uniform_int_distribution<int>(0, 17)(rng));  // on screen
            p[7] = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 49)(rng));
            break;
        case CDGPlayer::SCROLL_PRESET:
        case CDGPlayer::SCROLL_COPY: {
            // One coarse move, horizontal or vertical, in either direction.
            const int h = std::uniform_int_distribution<int>(0, 2)(rng);
            const int v = h == 0 ? std::uniform_int_distribution<int>(1, 2)(rng) : 0;
            p[5] = static_cast<std::uint8_t>(h << 4);
            p[6] = static_cast<std::uint8_t>(v << 4);
            break;
        }
        default:
            break;
    }
    return p;
}

const std::vector<Packet>& hour_stream() {
    static const std::vector<Packet> stream = [] {
        std::mt19937 rng(20240601);
        std::uniform_int_distribution<int> pick(0, 999);
        std::vector<Packet> s;
        s.reserve(HOUR_PACKETS);
        while (s.size() < static_cast<std::size_t>(HOUR_PACKETS)) {
            int roll = pick(rng);
            for (const Mix& m : HOUR_MIX) {
                if (roll < m.per_mille) {
                    s.push_back(make_packet(m.instruction, rng));
                    break;
                }
                roll -= m.per_mille;
            }
        }
        return s;
    }();
    return stream;
}

void BM_ExecuteHour(benchmark::State& state) {
    const auto& stream = hour_stream();
    for (auto _ : state) {
        CDGPlayer player;
        for (const Packet& p : stream) player.parse_packet(p);
        benchmark::DoNotOptimize(player.pixel(150, 108));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(stream.size()));
}
BENCHMARK(BM_ExecuteHour)->Unit(benchmark::kMillisecond);

/// One kind of packet over and over, to show where the hour's time goes.
void BM_Packet(benchmark::State& state) {
    const int instruction = static_cast<int>(state.range(0));
    std::mt19937 rng(7);
    std::vector<Packet> packets;
    for (int i = 0; i < 1024; ++i) packets.push_back(make_packet(instruction, rng));
    CDGPlayer player;
    std::size_t i = 0;
    for (auto _ : state) {
        player.parse_packet(packets[i++ & 1023]);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Packet)
    ->ArgName("instruction")
    ->Arg(CDGPlayer::TILE_BLOCK)
    ->Arg(CDGPlayer::TILE_BLOCK_XOR)
    ->Arg(CDGPlayer::LOAD_COLOR_TABLE_LO)
    ->Arg(CDGPlayer::MEMORY_PRESET)
    ->Arg(CDGPlayer::BORDER_PRESET)
    ->Arg(CDGPlayer::SCROLL_PRESET)
    ->Arg(CDGPlayer::SCROLL_COPY);

/// A player holding the picture at the end of the hour.
CDGPlayer& played_hour() {
    static CDGPlayer player = [] {
        CDGPlayer p;
        for (const Packet& packet : hour_stream()) p.parse_packet(packet);
        return p;
    }();
    return player;
}

void BM_RenderToExistingFrame(benchmark::State& state) {
    const CDGPlayer& player = played_hour();
    SurfacePtr frame = player.get_surface();
    for (auto _ : state) {
        player.render_to(frame.get());
        benchmark::DoNotOptimize(frame->pixels);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RenderToExistingFrame)->Unit(benchmark::kMicrosecond);

void BM_GetSurface(benchmark::State& state) {
    const CDGPlayer& player = played_hour();
    for (auto _ : state) {
        SurfacePtr frame = player.get_surface();
        benchmark::DoNotOptimize(frame->pixels);
    }
}
BENCHMARK(BM_GetSurface)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
