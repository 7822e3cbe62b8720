// SPDX-License-Identifier: GPL-3.0-or-later
// The search by artist and title over 100,000 records (bench/big_library.h with the song
// names a scan writes: "Chanteuse N", "Été à Paris M"), beside its reference measured in
// the same run: SQLite FTS5 answering the same words as prefix queries over the same
// "artist title" texts, through Python's sqlite3 (bench/fts5_reference.py).
//   Search/<query>/<limit>   KaraokeLibrary::find_songs (limit 200 as the singer page
//                            asks, 0 for every match); ours_us = our microseconds a query,
//                            fts5_us = FTS5's; hits = records found by us, fts5_rows = rows
//                            found by FTS5 (our rule also finds a word inside a word)
//   BuildIndex               making the index of the 100,000 records' names, as a load
//                            does beside reading the file; BuildOldLowerNames, what the
//                            search before it made there (the file names lower-cased)
//   IndexBytes               the search index of the 100,000 records: index_bytes, beside
//                            old_bytes = the lower-cased file names and their ends that
//                            the search before it kept
// Target: ours_us at most fts5_us for each query; index_bytes at most about old_bytes.
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "big_library.h"
#include "library/karaoke_library.h"
#include "library/song_index.h"
#include "library/text.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* QUERIES[] = {"12345", "paris", "paris 4567", "ete paris"};
constexpr int LIMITS[] = {200, 0};

struct Fixture {
    fs::path dir;
    std::unique_ptr<KaraokeLibrary> library;
    // FTS5's microseconds and rows, by query and limit.
    std::map<std::pair<std::string, int>, std::pair<double, double>> fts5;
};

Fixture& fixture() {
    static Fixture f = [] {
        Fixture made;
        made.dir =
            fs::temp_directory_path() / ("lyrentis-search-bench-" + std::to_string(::getpid()));
        fs::create_directories(made.dir);
        big_library::write_library_file(made.dir / KaraokeLibrary::DEFAULT_FILE,
                                        big_library::TRACKS, {.song_names = true});
        made.library = std::make_unique<KaraokeLibrary>(made.dir);
        fs::remove_all(made.dir);
        for (const int limit : LIMITS) {
            std::string command = std::string("python3 ") + FTS5_REFERENCE + " " +
                                  std::to_string(big_library::TRACKS) + " " + std::to_string(limit);
            for (const char* query : QUERIES) command += std::string(" '") + query + "'";
            FILE* pipe = ::popen(command.c_str(), "r");
            if (!pipe) continue;
            char line[256];
            while (std::fgets(line, sizeof line, pipe)) {
                const std::string text = line;
                const auto tab = text.find('\t');
                const auto tab2 = text.find('\t', tab + 1);
                if (tab == std::string::npos || tab2 == std::string::npos) continue;
                made.fts5[{text.substr(0, tab), limit}] = {std::stod(text.substr(tab2 + 1)),
                                                           std::stod(text.substr(tab + 1))};
            }
            ::pclose(pipe);
        }
        return made;
    }();
    return f;
}

void BM_Search(benchmark::State& state, const char* query, int limit) {
    auto& f = fixture();
    const std::size_t songs = limit ? static_cast<std::size_t>(limit) : SIZE_MAX;
    std::size_t hits = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const auto found = f.library->find_songs(query, songs);
        hits = 0;
        for (const auto& song : found) hits += song.size();
        benchmark::DoNotOptimize(hits);
    }
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - start;
    state.counters["ours_us"] = spent.count() / static_cast<double>(state.iterations());
    state.counters["hits"] = static_cast<double>(hits);
    const auto reference = f.fts5.find({query, limit});
    state.counters["fts5_us"] = reference == f.fts5.end() ? -1 : reference->second.first;
    state.counters["fts5_rows"] = reference == f.fts5.end() ? -1 : reference->second.second;
}

void BM_IndexBytes(benchmark::State& state) {
    // The index as a load builds it, and what the old search kept for the same records.
    const auto& f = fixture();
    std::size_t old_bytes = 0;
    LibraryBuilder builder;
    for (const auto& track : f.library->tracks()) {
        old_bytes += lower_utf8(track->filename()).size() + sizeof(std::uint32_t);
        builder.add(*track);
    }
    const auto content = builder.finish();
    for (auto _ : state) benchmark::DoNotOptimize(content.songs.bytes());
    state.counters["index_bytes"] = static_cast<double>(content.songs.bytes());
    state.counters["old_bytes"] = static_cast<double>(old_bytes);
    state.counters["words"] = static_cast<double>(content.songs.words());
}
BENCHMARK(BM_IndexBytes)->Iterations(1);

// What the index adds to a load: folding and indexing the names of the 100,000 records.
void BM_BuildIndex(benchmark::State& state) {
    for (auto _ : state) {
        SongIndexBuilder builder;
        for (int i = 0; i < big_library::TRACKS; ++i) {
            builder.add(big_library::artist_name(i), big_library::title_name(i));
        }
        benchmark::DoNotOptimize(builder.finish().bytes());
    }
}
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMillisecond);

// The same records' part of a load before the index: their file names lower-cased back to
// back, with where each ends.
void BM_BuildOldLowerNames(benchmark::State& state) {
    for (auto _ : state) {
        std::string lower_names;
        std::vector<std::uint32_t> lower_ends;
        for (int i = 0; i < big_library::TRACKS; ++i) {
            append_lower_utf8(lower_names, big_library::file_name(i));
            lower_ends.push_back(static_cast<std::uint32_t>(lower_names.size()));
        }
        benchmark::DoNotOptimize(lower_names.data());
    }
}
BENCHMARK(BM_BuildOldLowerNames)->Unit(benchmark::kMillisecond);

const bool registered = [] {
    for (const int limit : LIMITS) {
        for (const char* query : QUERIES) {
            const std::string name = std::string("Search/") + query + "/" + std::to_string(limit);
            benchmark::RegisterBenchmark(name.c_str(), BM_Search, query, limit)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
