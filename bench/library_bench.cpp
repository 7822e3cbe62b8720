// SPDX-License-Identifier: GPL-3.0-or-later
// Library benchmarks: scanning a tree of 100,000 files (50,000 tracks in 1,000 folders),
// read against `find` over the same tree, and a search over 100,000 records.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "karaoke_library.h"

namespace fs = std::filesystem;

namespace {

constexpr int FOLDERS = 1000;
constexpr int FILES_PER_FOLDER = 100;  // half of them tracks

struct Tree {
    Tree() {
        std::string pattern = (fs::temp_directory_path() / "lyrentis-bench-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        music = root / "music";
        // 10 artists x 100 albums, each album 50 tracks and 50 other files.
        for (int folder = 0; folder < FOLDERS; ++folder) {
            const fs::path dir = music / ("Artist " + std::to_string(folder / 100)) /
                                 ("Album " + std::to_string(folder));
            fs::create_directories(dir);
            for (int file = 0; file < FILES_PER_FOLDER; ++file) {
                const std::string stem = "Singer " + std::to_string(folder) + " - Song " + std::to_string(file);
                const char* ext = file % 2 == 0 ? (file % 4 == 0 ? ".zip" : ".cdg") : ".mp3";
                std::ofstream(dir / (stem + ext)) << stem;
            }
        }
    }
    ~Tree() { fs::remove_all(root); }

    fs::path root;
    fs::path music;
};

Tree& tree() {
    static Tree instance;
    return instance;
}

double find_seconds() {
    const std::string command = "find '" + tree().music.string() + "' -type f -printf '%s\\n' > /dev/null";
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0) std::cerr << "find failed\n";
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ScanTree(benchmark::State& state) {
    KaraokeLibrary library(tree().root, "bench_library.json");
    const std::vector<std::string> folders{tree().music.string()};
    double find_total = 0;
    for (auto _ : state) {
        library.scan_folders(folders);
        state.PauseTiming();
        find_total += find_seconds();
        state.ResumeTiming();
    }
    state.counters["tracks"] = static_cast<double>(library.size());
    state.counters["find_ms"] = 1000.0 * find_total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ScanTree)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Search(benchmark::State& state) {
    KaraokeLibrary library(tree().root, "bench_search.json");
    // The same folder twice: 100,000 records.
    library.scan_folders({tree().music.string(), tree().music.string()});
    std::size_t found = 0;
    for (auto _ : state) {
        found = library.search("song 40.zip").size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["records"] = static_cast<double>(library.size());
    state.counters["hits"] = static_cast<double>(found);
}
BENCHMARK(BM_Search)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
