// SPDX-License-Identifier: GPL-3.0-or-later
// Track fixtures made at test time: MP3 tones encoded by the lame command, ZIP archives
// written with libzip, and CD+G streams that draw text (so a person looking at the player
// window sees lyrics) with a left-to-right highlight as the song goes on.
#pragma once

#include <zip.h>

#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace playback_fixtures {

namespace fs = std::filesystem;

inline std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void write_file(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

/// A 16-bit PCM WAV file at 44.1 kHz of `channels` channels, `seconds` long, each frame's
/// samples from `sample(frame)` (-1..1), the same in every channel.
template <typename Sample>
std::string wav_of(int channels, double seconds, Sample sample) {
    constexpr std::uint32_t RATE = 44100;
    const auto frames = static_cast<std::uint32_t>(std::lround(seconds * RATE));
    const auto block = static_cast<std::uint16_t>(channels * 2);
    std::string wav;
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) wav.push_back(static_cast<char>(v >> (8 * i)));
    };
    auto put16 = [&](std::uint16_t v) {
        for (int i = 0; i < 2; ++i) wav.push_back(static_cast<char>(v >> (8 * i)));
    };
    wav += "RIFF";
    put32(36 + frames * block);
    wav += "WAVEfmt ";
    put32(16);
    put16(1);  // PCM
    put16(static_cast<std::uint16_t>(channels));
    put32(RATE);
    put32(RATE * block);
    put16(block);
    put16(16);
    wav += "data";
    put32(frames * block);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const auto value = static_cast<std::int16_t>(std::lround(32767 * sample(i)));
        for (int c = 0; c < channels; ++c) put16(static_cast<std::uint16_t>(value));
    }
    return wav;
}

/// A sine of `hertz` at 44.1 kHz whose peak is `dbfs` below full scale, for wav_of.
inline auto sine_dbfs(double hertz, double dbfs) {
    const double amplitude = std::pow(10.0, dbfs / 20.0);
    return [=](std::uint32_t i) { return amplitude * std::sin(2 * M_PI * hertz * i / 44100.0); };
}

/// An MP3 of `mono` (44.1 kHz samples), the same in both channels, encoded by the lame
/// command.
inline std::string mp3_of(const std::vector<std::int16_t>& mono) {
    const std::string wav = wav_of(2, static_cast<double>(mono.size()) / 44100.0,
                                   [&](std::uint32_t i) { return mono[i] / 32767.0; });

    std::string pattern = (fs::temp_directory_path() / "lyrentis-tone-XXXXXX").string();
    const fs::path dir = ::mkdtemp(pattern.data());
    write_file(dir / "tone.wav", wav);
    const std::string command =
        "lame --quiet '" + (dir / "tone.wav").string() + "' '" + (dir / "tone.mp3").string() + "'";
    const int status = std::system(command.c_str());
    std::string mp3 = read_file(dir / "tone.mp3");
    fs::remove_all(dir);
    if (status != 0 || mp3.empty()) throw std::runtime_error("lame failed: " + command);
    return mp3;
}

/// An MP3 of a sine tone, 44.1 kHz stereo, encoded once per process by the lame command.
inline const std::string& tone_mp3(int hertz, double seconds) {
    static std::map<std::pair<int, int>, std::string> made;
    const auto key = std::make_pair(hertz, static_cast<int>(seconds * 1000));
    if (auto it = made.find(key); it != made.end()) return it->second;

    constexpr int RATE = 44100;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * RATE));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(6000 * std::sin(2 * M_PI * hertz * i / RATE));
    }
    return made.emplace(key, mp3_of(samples)).first->second;
}

/// One member of a ZIP archive, in the order given: `bytes`, or, when `zeros` is not 0,
/// that many zero bytes made as libzip asks for them (a large member costs no memory and
/// compresses to almost nothing).
struct Member {
    std::string name;
    std::string bytes;
    zip_int32_t method = ZIP_CM_DEFLATE;
    std::uint64_t zeros = 0;
};

/// A libzip source of `size` zero bytes.
inline zip_source_t* zero_source(zip_t* archive, std::uint64_t size) {
    struct State {
        std::uint64_t size;
        std::uint64_t left = 0;
        zip_error_t error{};
    };
    auto callback = [](void* user, void* data, zip_uint64_t len,
                       zip_source_cmd_t cmd) -> zip_int64_t {
        auto* state = static_cast<State*>(user);
        switch (cmd) {
            case ZIP_SOURCE_OPEN:
                state->left = state->size;
                return 0;
            case ZIP_SOURCE_READ: {
                const zip_uint64_t n = std::min<zip_uint64_t>(len, state->left);
                std::memset(data, 0, n);
                state->left -= n;
                return static_cast<zip_int64_t>(n);
            }
            case ZIP_SOURCE_CLOSE:
                return 0;
            case ZIP_SOURCE_STAT: {
                auto* stat = static_cast<zip_stat_t*>(data);
                zip_stat_init(stat);
                stat->size = state->size;
                stat->valid |= ZIP_STAT_SIZE;
                return sizeof(zip_stat_t);
            }
            case ZIP_SOURCE_ERROR:
                return zip_error_to_data(&state->error, data, len);
            case ZIP_SOURCE_FREE:
                delete state;
                return 0;
            case ZIP_SOURCE_SUPPORTS:
                return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ,
                                                      ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                      ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
            default:
                return -1;
        }
    };
    return zip_source_function(archive, callback, new State{size});
}

/// Writes a ZIP archive holding the members in the order given (the directory order).
inline void write_zip(const fs::path& path, const std::vector<Member>& members) {
    fs::create_directories(path.parent_path());
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) throw std::runtime_error("zip_open failed");
    for (const auto& m : members) {
        zip_source_t* source = m.zeros
                                   ? zero_source(archive, m.zeros)
                                   : zip_source_buffer(archive, m.bytes.data(), m.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, m.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) throw std::runtime_error("zip_file_add failed");
        // Level 1: the fastest, and zeros shrink about as well as at any level.
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), m.method,
                                 m.zeros ? 1 : 0);
    }
    if (zip_close(archive) != 0) throw std::runtime_error("zip_close failed");
}

/// Makes every member of an archive written by write_zip declare `size` bytes when
/// inflated, in its local and its central header, whatever it really holds (the CRC
/// stays that of the real bytes).
inline void declare_size(const fs::path& path, std::uint32_t size) {
    std::string zip = read_file(path);
    const auto put32 = [&](std::size_t at) {
        for (int i = 0; i < 4; ++i) zip[at + i] = static_cast<char>(size >> (8 * i));
    };
    for (const auto& [signature, offset] : {std::pair{std::string("PK\x03\x04", 4), 22},
                                            std::pair{std::string("PK\x01\x02", 4), 24}}) {
        for (auto at = zip.find(signature); at != std::string::npos;
             at = zip.find(signature, at + 4)) {
            put32(at + offset);
        }
    }
    write_file(path, zip);
}

// ---- CD+G streams -------------------------------------------------------------------

using Packet = std::array<std::uint8_t, 24>;

inline Packet cdg_packet(int instruction, std::initializer_list<int> data) {
    Packet p{};
    p[0] = 9;
    p[1] = static_cast<std::uint8_t>(instruction);
    std::size_t i = 4;
    for (int d : data) p[i++] = static_cast<std::uint8_t>(d & 0x3F);
    return p;
}

/// 5 x 7 glyphs, one text row per byte, bit 4 the leftmost pixel.
inline std::array<std::uint8_t, 7> glyph(char c) {
    static const std::map<char, std::array<std::uint8_t, 7>> font = {
        {'A', {14, 17, 17, 31, 17, 17, 17}}, {'B', {30, 17, 17, 30, 17, 17, 30}},
        {'C', {14, 17, 16, 16, 16, 17, 14}}, {'D', {30, 17, 17, 17, 17, 17, 30}},
        {'E', {31, 16, 16, 30, 16, 16, 31}}, {'F', {31, 16, 16, 30, 16, 16, 16}},
        {'G', {14, 17, 16, 23, 17, 17, 15}}, {'H', {17, 17, 17, 31, 17, 17, 17}},
        {'I', {14, 4, 4, 4, 4, 4, 14}},      {'J', {7, 2, 2, 2, 2, 18, 12}},
        {'K', {17, 18, 20, 24, 20, 18, 17}}, {'L', {16, 16, 16, 16, 16, 16, 31}},
        {'M', {17, 27, 21, 21, 17, 17, 17}}, {'N', {17, 17, 25, 21, 19, 17, 17}},
        {'O', {14, 17, 17, 17, 17, 17, 14}}, {'P', {30, 17, 17, 30, 16, 16, 16}},
        {'Q', {14, 17, 17, 17, 21, 18, 13}}, {'R', {30, 17, 17, 30, 20, 18, 17}},
        {'S', {15, 16, 16, 14, 1, 1, 30}},   {'T', {31, 4, 4, 4, 4, 4, 4}},
        {'U', {17, 17, 17, 17, 17, 17, 14}}, {'V', {17, 17, 17, 17, 17, 10, 4}},
        {'W', {17, 17, 17, 21, 21, 21, 10}}, {'X', {17, 17, 10, 4, 10, 17, 17}},
        {'Y', {17, 17, 17, 10, 4, 4, 4}},    {'Z', {31, 1, 2, 4, 8, 16, 31}},
        {'0', {14, 17, 19, 21, 25, 17, 14}}, {'1', {4, 12, 4, 4, 4, 4, 14}},
        {'2', {14, 17, 1, 2, 4, 8, 31}},     {'3', {31, 2, 4, 2, 1, 17, 14}},
        {'4', {2, 6, 10, 18, 31, 2, 2}},     {'5', {31, 16, 30, 1, 1, 17, 14}},
        {'6', {6, 8, 16, 30, 17, 17, 14}},   {'7', {31, 1, 2, 4, 8, 8, 8}},
        {'8', {14, 17, 17, 14, 17, 17, 14}}, {'9', {14, 17, 17, 15, 1, 2, 12}},
        {'-', {0, 0, 0, 31, 0, 0, 0}},       {'!', {4, 4, 4, 4, 4, 0, 4}},
        {'.', {0, 0, 0, 0, 0, 12, 12}},      {',', {0, 0, 0, 0, 12, 4, 8}},
        {'\'', {4, 4, 8, 0, 0, 0, 0}},       {'?', {14, 17, 1, 2, 4, 0, 4}},
    };
    auto it = font.find(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return it == font.end() ? std::array<std::uint8_t, 7>{} : it->second;
}

/// Builds a CD+G stream on a timeline of 300 packets a second; unused slots are padding
/// packets that the decoder ignores.
class CdgWriter {
  public:
    /// Puts a packet at `seconds`, or at the first free slot after it.
    void at(double seconds, const Packet& p) {
        auto slot = static_cast<std::size_t>(seconds * 300);
        while (slot < used_.size() && used_[slot]) ++slot;
        if (slot >= used_.size()) {
            used_.resize(slot + 1, false);
            packets_.resize(slot + 1, Packet{});
        }
        used_[slot] = true;
        packets_[slot] = p;
    }

    /// Text in double-size letters (12 x 24 pixels each), its top-left corner at pixel
    /// (x, y), both multiples of the tile size, in `colour` on `background`. Returns the
    /// tile packets left to right, column of tiles by column of tiles.
    static std::vector<Packet> text_tiles(const std::string& text, int x, int y, int colour,
                                          int background) {
        std::vector<Packet> tiles;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto g = glyph(text[i]);
            for (int half = 0; half < 2; ++half) {      // left and right tile of the letter
                for (int band = 0; band < 2; ++band) {  // upper and lower tile of the letter
                    Packet p = cdg_packet(6, {background, colour, y / 12 + band,
                                              x / 6 + static_cast<int>(i) * 2 + half});
                    for (int row = 0; row < 12; ++row) {
                        const int glyph_row =
                            (band * 12 + row - 4) / 2;  // 4 blank pixel rows above
                        if (band * 12 + row < 4 || glyph_row >= 7) continue;
                        int bits = 0;
                        for (int col = 0; col < 6; ++col) {
                            const int glyph_col =
                                (half * 6 + col - 1) / 2;  // 1 blank pixel column left
                            const bool on = half * 6 + col >= 1 && glyph_col < 5 &&
                                            ((g[glyph_row] >> (4 - glyph_col)) & 1);
                            if (on) bits |= 0x20 >> col;
                        }
                        p[8 + row] = static_cast<std::uint8_t>(bits);
                    }
                    tiles.push_back(p);
                }
            }
        }
        return tiles;
    }

    std::string bytes() const {
        std::string out;
        out.reserve(packets_.size() * 24);
        for (const auto& p : packets_)
            out.append(reinterpret_cast<const char*>(p.data()), p.size());
        return out;
    }

  private:
    std::vector<Packet> packets_;
    std::vector<bool> used_;
};

/// A karaoke screen: a colour table, a dark blue screen with a cyan border, the title,
/// then each lyric line written in white and highlighted in yellow letter by letter over
/// `seconds_per_line`.
inline std::string lyrics_cdg(const std::string& title, const std::vector<std::string>& lines,
                              double seconds_per_line = 2.0) {
    CdgWriter cdg;
    // Colours 0..7: dark blue, white, yellow, cyan, black, red, green, grey (4 bits each).
    const int rgb[8][3] = {{0, 0, 6}, {15, 15, 15}, {15, 15, 0}, {0, 12, 12},
                           {0, 0, 0}, {15, 0, 0},   {0, 12, 0},  {8, 8, 8}};
    Packet colours = cdg_packet(30, {});
    for (int i = 0; i < 8; ++i) {
        const int value = (rgb[i][0] << 8) | (rgb[i][1] << 4) | rgb[i][2];
        colours[4 + 2 * i] = static_cast<std::uint8_t>((value >> 6) & 0x3F);
        colours[5 + 2 * i] = static_cast<std::uint8_t>(value & 0x3F);
    }
    cdg.at(0, colours);
    cdg.at(0, cdg_packet(1, {0}));
    cdg.at(0, cdg_packet(2, {3}));
    double t = 0.05;
    for (const auto& p : CdgWriter::text_tiles(title, 12, 24, 3, 0)) cdg.at(t, p);
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const int y = 72 + static_cast<int>(line % 5) * 24;
        const double start = 0.5 + line * seconds_per_line;
        if (line > 0 && line % 5 == 0) {  // a new page
            cdg.at(start - 0.1, cdg_packet(1, {0}));
            cdg.at(start - 0.1, cdg_packet(2, {3}));
            for (const auto& p : CdgWriter::text_tiles(title, 12, 24, 3, 0)) cdg.at(start - 0.1, p);
        }
        for (const auto& p : CdgWriter::text_tiles(lines[line], 12, y, 1, 0)) cdg.at(start, p);
        const auto highlight = CdgWriter::text_tiles(lines[line], 12, y, 2, 0);
        for (std::size_t i = 0; i < highlight.size(); ++i) {
            cdg.at(start + 0.3 + (seconds_per_line - 0.4) * i / highlight.size(), highlight[i]);
        }
    }
    return cdg.bytes();
}

}  // namespace playback_fixtures
