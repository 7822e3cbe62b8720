// SPDX-License-Identifier: GPL-3.0-or-later
// A whole three-minute CD+G song's audio at another tempo: how far the picture and the sound
// come apart at its start, middle and end, and how long the audio thread's work on one block
// takes, the file's decoding included.
//
// The song is an MP3 (written here with libsndfile's encoder) that clicks at 5 s, 90 s and
// 175 s of its own time. It goes through the chain CD+G songs play through: SoundFile (the
// stream decoder) pulled by KeyTempoStretcher in 1024-frame blocks, as the output's song hook
// pulls it, starting at 100 % and moved to the tempo (and key) asked at 0.5 s. After each
// block the song clock is read as the display reads it (written position less the output's
// delay, none here, times the speed). Two offsets per click, in ms, positive when the picture
// is late: "block", a CD+G packet due at the click's time drawn at the first block whose
// reading reaches it and leaving with the middle of that block, as a display sees it (within
// half a block, 11.6 ms, either way by its nature); and "exact", the output frame at which the
// clock reaches the click's time (between two readings, interpolated) less the frame at which
// the click leaves: the chain's own error. The work per block is the audio thread's CPU time.
//
// Usage (release build): tempo_sync [tempo ...]   e.g. tempo_sync 80 120
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/key_tempo_stretcher.h"
#include "audio/sound_file.h"
#include "cdg/song_clock.h"

namespace fs = std::filesystem;

namespace {

constexpr int RATE = 44100;
constexpr int BLOCK = 1024;
constexpr int SONG_SECONDS = 180;
constexpr double CLICKS[] = {5.0, 90.0, 175.0};

/// Writes the song: quiet music-like tones with a loud three-sample click at each of CLICKS.
void write_song(const fs::path& file) {
    SF_INFO info{};
    info.samplerate = RATE;
    info.channels = 2;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!out) {
        std::fprintf(stderr, "cannot write %s: %s\n", file.c_str(), sf_strerror(nullptr));
        std::exit(1);
    }
    std::vector<float> second(2 * RATE);
    for (int s = 0; s < SONG_SECONDS; ++s) {
        for (int i = 0; i < RATE; ++i) {
            const double t = s + static_cast<double>(i) / RATE;
            float v = static_cast<float>(0.05 * std::sin(2 * M_PI * 220 * t) +
                                         0.04 * std::sin(2 * M_PI * 330 * t));
            for (const double click : CLICKS) {
                const long long at = std::llround(click * RATE);
                const long long n = static_cast<long long>(s) * RATE + i;
                if (n >= at && n < at + 3) v = 0.9f;
            }
            second[2 * i] = second[2 * i + 1] = v;
        }
        sf_writef_float(out, second.data(), RATE);
    }
    sf_close(out);
}

double thread_cpu_us() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

struct Result {
    double offset_ms[3] = {NAN, NAN, NAN};
    double exact_ms[3] = {NAN, NAN, NAN};
    double longest_block_us = 0;
    double longest_block_at_s = 0;  // output seconds before that block
    double mean_block_us = 0;
};

Result measure(const fs::path& song, int key, int tempo) {
    SoundFile file(song.string(), RATE, 2);
    KeyTempoStretcher stretcher;
    stretcher.prepare(RATE, 2);
    stretcher.new_song(0, 100);
    SongClock clock([&] { return stretcher.written_ms(); }, [] { return 0.0; });
    std::vector<float> left;
    std::vector<std::pair<long long, double>> readings;  // frames out, clock
    std::vector<float> block(2 * BLOCK);
    Result result;
    double total_us = 0;
    long long blocks = 0;
    for (;;) {
        if (left.size() >= static_cast<std::size_t>(RATE / 2) && stretcher.tempo() == 100 &&
            stretcher.key() == 0 && (tempo != 100 || key != 0)) {
            stretcher.set_key(key);
            stretcher.set_tempo(tempo);
        }
        clock.set_speed(stretcher.tempo() / 100.0);
        const auto start = std::chrono::steady_clock::now();
        const int got = stretcher.pull(block.data(), BLOCK, file);
        const double us =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count();
        if (us > result.longest_block_us) {
            result.longest_block_us = us;
            result.longest_block_at_s = static_cast<double>(left.size()) / RATE;
        }
        total_us += us;
        ++blocks;
        for (int i = 0; i < got; ++i) left.push_back(block[2 * static_cast<std::size_t>(i)]);
        readings.emplace_back(static_cast<long long>(left.size()), clock.position_ms());
        if (got < BLOCK) break;
    }
    result.mean_block_us = total_us / static_cast<double>(blocks);
    for (std::size_t n = 0; n < std::size(CLICKS); ++n) {
        const double due_ms = CLICKS[n] * 1000.0;
        long long drawn = -1;
        double reached = -1;
        for (std::size_t r = 0; r < readings.size(); ++r) {
            const auto [end, ms] = readings[r];
            if (ms >= due_ms) {
                drawn = end - BLOCK / 2;
                if (r > 0) {
                    const auto [end0, ms0] = readings[r - 1];
                    reached = end0 + (due_ms - ms0) / (ms - ms0) * static_cast<double>(end - end0);
                }
                break;
            }
        }
        if (drawn < 0) continue;
        const long long from = std::max(0LL, drawn - RATE / 2);
        const long long to = std::min(static_cast<long long>(left.size()), drawn + RATE / 2);
        long long click = from;
        for (long long i = from; i < to; ++i) {
            if (std::fabs(left[static_cast<std::size_t>(i)]) >
                std::fabs(left[static_cast<std::size_t>(click)]))
                click = i;
        }
        result.offset_ms[n] = (drawn - click) * 1000.0 / RATE;
        // The click's first sample leaves at `click`; a clock reading of due_ms belongs to the
        // frame after the one written at due_ms, hence the one frame.
        result.exact_ms[n] = (reached - 1 - click) * 1000.0 / RATE;
    }
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> tempos;
    for (int i = 1; i < argc; ++i) tempos.push_back(std::atoi(argv[i]));
    if (tempos.empty()) tempos = {80, 120};
    const fs::path folder = fs::temp_directory_path() / "lyrentis-tempo-sync";
    fs::create_directories(folder);
    const fs::path song = folder / "click.mp3";
    write_song(song);
    std::printf("%-14s %-26s %-26s %13s %9s %13s\n", "", "block: start/middle/end ms",
                "exact: start/middle/end ms", "block max us", "at s", "block mean us");
    for (const int tempo : tempos) {
        for (const int key : {0, 3}) {
            const Result r = measure(song, key, tempo);
            std::printf("key %+d, %3d %% %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %13.0f %9.2f %13.1f\n",
                        key, tempo, r.offset_ms[0], r.offset_ms[1], r.offset_ms[2], r.exact_ms[0],
                        r.exact_ms[1], r.exact_ms[2], r.longest_block_us, r.longest_block_at_s,
                        r.mean_block_us);
        }
    }
    fs::remove_all(folder);
    return 0;
}
