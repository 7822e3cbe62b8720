// SPDX-License-Identifier: GPL-3.0-or-later
// Library benchmarks on a generated collection: a tree of 200,000 files (100,000 tracks in
// 1,000 folders, names with accents) scanned against `find` over the same tree, the parts a
// scan spends its time on, the library file loaded against a plain read and parse, and a
// search over 100,000 records, and the names of 100,000 tracks read by the Automatic pattern.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <simdjson.h>
#include <nlohmann/json.hpp>

#include "library/file_io.h"
#include "library/karaoke_library.h"
#include "library/text.h"
#include "library/track_json.h"
#include "library/track_names.h"

namespace fs = std::filesystem;

namespace {

constexpr int FOLDERS = 1000;
constexpr int FILES_PER_FOLDER = 200;  // half of them tracks

struct Tree {
    Tree() {
        std::string pattern = (fs::temp_directory_path() / "lyrentis-bench-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        music = root / "music";
        // 10 artists x 100 albums, each album 100 tracks and 100 other files.
        for (int folder = 0; folder < FOLDERS; ++folder) {
            const fs::path dir = music / ("Artiste " + std::to_string(folder / 100)) /
                                 ("Album " + std::to_string(folder));
            fs::create_directories(dir);
            for (int file = 0; file < FILES_PER_FOLDER; ++file) {
                const std::string stem = "Chanteuse " + std::to_string(folder) + " - Été à Paris " +
                                         std::to_string(file);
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

struct FindTimes {
    double wall = 0;
    double cpu = 0;  // user and system time of the find process
};

double child_cpu_seconds() {
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

FindTimes find_times() {
    const std::string command =
        "find '" + tree().music.string() + "' -type f -printf '%s\\n' > /dev/null";
    const double cpu_before = child_cpu_seconds();
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0) std::cerr << "find failed\n";
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            child_cpu_seconds() - cpu_before};
}

// The scan of the whole tree, the library file written, against `find` reading the same
// tree's file sizes in the same run: find_ms (wall) and find_cpu_ms (its user and system
// time), to compare with the scan's Time and CPU columns.
void BM_ScanTree(benchmark::State& state) {
    KaraokeLibrary library(tree().root, "bench_library.json");
    const std::vector<std::string> folders{tree().music.string()};
    FindTimes find_total;
    for (auto _ : state) {
        library.scan_folders(folders);
        state.PauseTiming();
        const FindTimes find = find_times();
        find_total.wall += find.wall;
        find_total.cpu += find.cpu;
        state.ResumeTiming();
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["tracks"] = static_cast<double>(library.size());
    state.counters["find_ms"] = 1000.0 * find_total.wall / runs;
    state.counters["find_cpu_ms"] = 1000.0 * find_total.cpu / runs;
}
BENCHMARK(BM_ScanTree)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime();

// The records of one scan of the tree, shared by the benchmarks of a scan's parts.
const std::vector<TrackPtr>& scanned() {
    static const std::vector<TrackPtr> tracks = [] {
        KaraokeLibrary library(tree().root, "bench_parts.json");
        library.scan_folders({tree().music.string()});
        return library.tracks();
    }();
    return tracks;
}

// The parts of a scan on its 100,000 records, each alone on one core; the walk is the rest
// of BM_ScanTree's CPU. The scan runs the parts but the walk on a second thread.
void BM_ScanPart_Md5(benchmark::State& state) {
    scanned();  // made before the clock runs
    for (auto _ : state) {
        for (const auto& track : scanned()) benchmark::DoNotOptimize(md5_hex(track->fullPath()));
    }
}
BENCHMARK(BM_ScanPart_Md5)->Unit(benchmark::kMillisecond);

void BM_ScanPart_LowerCase(benchmark::State& state) {
    scanned();
    for (auto _ : state) {
        for (const auto& track : scanned()) benchmark::DoNotOptimize(lower_utf8(track->filename()));
    }
}
BENCHMARK(BM_ScanPart_LowerCase)->Unit(benchmark::kMillisecond);

// Making the records, each with its text for the web API.
void BM_ScanPart_Records(benchmark::State& state) {
    scanned();
    for (auto _ : state) {
        for (const auto& track : scanned()) {
            benchmark::DoNotOptimize(std::make_shared<const Track>(
                track->id(), track->filename(), track->path(), track->fullPath(), track->type(),
                track->size(), SongNames{track->artist(), track->title(), track->disc()}));
        }
    }
}
BENCHMARK(BM_ScanPart_Records)->Unit(benchmark::kMillisecond);

void BM_ScanPart_Json(benchmark::State& state) {
    scanned();
    for (auto _ : state) benchmark::DoNotOptimize(library_file_text(scanned()));
}
BENCHMARK(BM_ScanPart_Json)->Unit(benchmark::kMillisecond);

void BM_ScanPart_Write(benchmark::State& state) {
    const std::string text = library_file_text(scanned());
    for (auto _ : state) write_file_atomically(tree().root / "bench_write.json", text);
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_ScanPart_Write)->Unit(benchmark::kMillisecond);

// Loading a 100,000-track library file, as the program does at start-up.
void BM_LoadLibraryFile(benchmark::State& state) {
    scanned();  // writes bench_parts.json
    for (auto _ : state) {
        KaraokeLibrary library(tree().root, "bench_parts.json");
        benchmark::DoNotOptimize(library.size());
    }
}
BENCHMARK(BM_LoadLibraryFile)->Unit(benchmark::kMillisecond);

// The references for the load: the same file read and parsed with nothing else, by the
// JSON library the program writes with and by simdjson's whole-document parser.
void BM_ReadAndParse_Nlohmann(benchmark::State& state) {
    scanned();
    for (auto _ : state) {
        const auto document =
            nlohmann::json::parse(read_whole_file(tree().root / "bench_parts.json"));
        benchmark::DoNotOptimize(document.size());
    }
}
BENCHMARK(BM_ReadAndParse_Nlohmann)->Unit(benchmark::kMillisecond);

void BM_ReadAndParse_Simdjson(benchmark::State& state) {
    scanned();
    simdjson::dom::parser parser;
    for (auto _ : state) {
        const simdjson::dom::element document =
            parser.load((tree().root / "bench_parts.json").string());
        benchmark::DoNotOptimize(document.get_array().size());
    }
}
BENCHMARK(BM_ReadAndParse_Simdjson)->Unit(benchmark::kMillisecond);

void BM_Search(benchmark::State& state) {
    scanned();
    KaraokeLibrary library(tree().root, "bench_parts.json");
    std::size_t found = 0;
    for (auto _ : state) {
        found = library.search("paris 40").size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["records"] = static_cast<double>(library.size());
    state.counters["hits"] = static_cast<double>(found);
}
BENCHMARK(BM_Search)->Unit(benchmark::kMillisecond);

// 100,000 track names in the forms music folders hold, made once: disc codes first and
// last, track numbers, maker marks, "Title [Artist]", en dashes, underscores, accents and
// Latin-1 bytes, plain titles.
const std::vector<std::string>& varied_names() {
    static const std::vector<std::string> names = [] {
        constexpr int COUNT = 100000;
        std::vector<std::string> made;
        made.reserve(COUNT);
        for (int i = 0; i < COUNT; ++i) {
            const std::string n = std::to_string(i);
            const std::string artist = "Chanteuse " + std::to_string(i % 977);
            const std::string title = "Été à Paris " + n;
            switch (i % 10) {
                case 0:
                    made.push_back("SC" + n + "-05 - " + artist + " - " + title);
                    break;
                case 1:
                    made.push_back(artist + " - " + title);
                    break;
                case 2:
                    made.push_back(artist + " - " + title + " [SC Karaoke]");
                    break;
                case 3:
                    made.push_back("00" + std::to_string(i % 100) + ". " + artist + " - " + title);
                    break;
                case 4:
                    made.push_back("AX-" + n + " - " + title + " [" + artist + "]");
                    break;
                case 5:
                    made.push_back(artist + " \u2013 " + title + " (Karaoke Version)");
                    break;
                case 6:
                    made.push_back("Jay-Z_-_Empire_State_" + n);
                    break;
                case 7:
                    made.push_back("Caf\xe9 " + n + " - " + title + " - Live Version");
                    break;
                case 8:
                    made.push_back(artist + " - " + title + " - CB30012-" + n);
                    break;
                default:
                    made.push_back(title + " (In the Style of " + artist + ")");
                    break;
            }
        }
        return made;
    }();
    return names;
}

// Reading each name as a scan does with the Automatic pattern, against the least any reader
// does: the name copied into a record's title. Both report the time per name (s_per_name).
void BM_ReadNames_Automatic(benchmark::State& state) {
    const NamePattern automatic;
    const auto& names = varied_names();
    for (auto _ : state) {
        for (const auto& name : names) benchmark::DoNotOptimize(automatic.read(name, "/."));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(names.size()));
    state.counters["s_per_name"] = benchmark::Counter(
        static_cast<double>(names.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadNames_Automatic)->Unit(benchmark::kMillisecond);

void BM_ReadNames_CopyReference(benchmark::State& state) {
    const auto& names = varied_names();
    for (auto _ : state) {
        for (const auto& name : names) benchmark::DoNotOptimize(TrackNames{{}, name, {}});
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(names.size()));
    state.counters["s_per_name"] = benchmark::Counter(
        static_cast<double>(names.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadNames_CopyReference)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
