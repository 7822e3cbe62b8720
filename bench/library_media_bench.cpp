// SPDX-License-Identifier: GPL-3.0-or-later
// Track files that are not what they claim: how long reading one holds the main thread
// before it is refused, and how much memory the process needs for it. Target: each is
// refused within 2 s, and the process stays under 200 MB at its peak.
//   CdgInflating3GiB    a ZIP (about 3 MB) whose .cdg inflates to 3 GiB
//   CdgDeclaring1000B   a ZIP whose .cdg declares 1,000 bytes and inflates to 2 GiB
//   Mp3Inflating1GiB    a ZIP whose .mp3 inflates to 1 GiB (copied up to 512 MiB, deleted)
//   SparseCdg3GiB       a sparse 3 GiB .cdg file
//   FifoCdg, DevZeroCdg a .cdg that is a FIFO, and one that links to /dev/zero
// The counter peak_rss_MB is the process's peak resident size so far (it only grows, so
// the last one printed covers them all, the fixtures' making included).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "../tests/support/playback_fixtures.h"
#include "library/track_media.h"

namespace {

namespace fs = std::filesystem;
using namespace playback_fixtures;

constexpr std::uint64_t GIB = std::uint64_t{1} << 30;

/// The fixtures, made once in a folder of their own and removed at exit.
struct Fixtures {
    Fixtures() {
        std::string pattern = (fs::temp_directory_path() / "lyrentis-bench-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        write_zip(dir / "inflating.zip",
                  {{"a.mp3", std::string(4096, 'm')}, {"a.cdg", "", ZIP_CM_DEFLATE, 3 * GIB}});
        write_zip(dir / "declaring.zip",
                  {{"a.mp3", std::string(4096, 'm')}, {"a.cdg", "", ZIP_CM_DEFLATE, 2 * GIB}});
        declare_size(dir / "declaring.zip", 1000);
        write_zip(dir / "loud.zip", {{"a.mp3", "", ZIP_CM_DEFLATE, GIB}});
        write_file(dir / "sparse.cdg", "");
        fs::resize_file(dir / "sparse.cdg", 3 * GIB);
        ::mkfifo((dir / "fifo.cdg").c_str(), 0600);
        fs::create_symlink("/dev/zero", dir / "zero.cdg");
        fs::create_directory(dir / "copies");
    }
    ~Fixtures() {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    fs::path dir;
};

const Fixtures& fixtures() {
    static const Fixtures made;
    return made;
}

double peak_rss_mb() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

void refuse(benchmark::State& state, const char* file) {
    const Fixtures& f = fixtures();
    const std::string path = (f.dir / file).string();
    for (auto _ : state) {
        try {
            read_track_media(path, f.dir / "copies");
            state.SkipWithError("the track was not refused");
            return;
        } catch (const std::runtime_error&) {
        }
    }
    if (!fs::is_empty(f.dir / "copies")) state.SkipWithError("a refused copy was left");
    state.counters["peak_rss_MB"] = peak_rss_mb();
}

void CdgInflating3GiB(benchmark::State& state) {
    refuse(state, "inflating.zip");
}
void CdgDeclaring1000B(benchmark::State& state) {
    refuse(state, "declaring.zip");
}
void Mp3Inflating1GiB(benchmark::State& state) {
    refuse(state, "loud.zip");
}
void SparseCdg3GiB(benchmark::State& state) {
    refuse(state, "sparse.cdg");
}
void FifoCdg(benchmark::State& state) {
    refuse(state, "fifo.cdg");
}
void DevZeroCdg(benchmark::State& state) {
    refuse(state, "zero.cdg");
}

}  // namespace

BENCHMARK(FifoCdg)->Unit(benchmark::kMillisecond);
BENCHMARK(DevZeroCdg)->Unit(benchmark::kMillisecond);
BENCHMARK(SparseCdg3GiB)->Unit(benchmark::kMillisecond);
BENCHMARK(CdgInflating3GiB)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(CdgDeclaring1000B)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Mp3Inflating1GiB)->Unit(benchmark::kMillisecond)->Iterations(2);

BENCHMARK_MAIN();
