// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/track_duration.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "library/av_media.h"
#include "library/track_files.h"

namespace fs = std::filesystem;
using std::chrono::milliseconds;

namespace {

/// Bytes read after an ID3v2 tag to find the first frame and its VBR header.
constexpr std::size_t MP3_HEAD_BYTES = 64 * 1024;
/// Largest ID3v2 tag skipped (cover pictures make them large); past it we give up.
constexpr std::uint64_t MAX_ID3_BYTES = std::uint64_t{32} << 20;

std::uint32_t big_endian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// ISO/IEC 11172-3 and 13818-3: the fields of an MPEG audio frame header.
struct FrameHeader {
    int version = 0;  // 1 for MPEG-1, 2 for MPEG-2, 25 for MPEG-2.5
    int layer = 0;    // 1, 2 or 3
    int bitrate = 0;  // bits per second
    int sample_rate = 0;
    bool mono = false;
    std::size_t length = 0;  // bytes, header included
    int samples = 0;         // per channel, per frame
};

std::optional<FrameHeader> parse_header(std::string_view bytes, std::size_t at) {
    if (at + 4 > bytes.size()) return std::nullopt;
    const std::uint32_t h = big_endian32(bytes, at);
    if ((h >> 21) != 0x7FF) return std::nullopt;  // 11 sync bits
    const unsigned version_bits = (h >> 19) & 3, layer_bits = (h >> 17) & 3;
    const unsigned bitrate_index = (h >> 12) & 15, rate_index = (h >> 10) & 3;
    if (version_bits == 1 || layer_bits == 0 || bitrate_index == 0 || bitrate_index == 15 ||
        rate_index == 3) {
        return std::nullopt;  // reserved values, or a free-format rate we cannot count
    }
    static constexpr std::array<std::array<int, 15>, 5> KBPS = {{
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // V1 L1
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // V1 L2
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // V1 L3
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // V2 L1
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // V2 L2, L3
    }};
    static constexpr std::array<int, 3> RATES = {44100, 48000, 32000};

    FrameHeader frame;
    frame.version = version_bits == 3 ? 1 : version_bits == 2 ? 2 : 25;
    frame.layer = 4 - static_cast<int>(layer_bits);
    const std::size_t table = frame.version == 1 ? frame.layer - 1 : frame.layer == 1 ? 3 : 4;
    frame.bitrate = KBPS[table][bitrate_index] * 1000;
    frame.sample_rate = RATES[rate_index] / (frame.version == 1 ? 1 : frame.version == 2 ? 2 : 4);
    frame.mono = ((h >> 6) & 3) == 3;
    const std::size_t padding = (h >> 9) & 1;
    if (frame.layer == 1) {
        frame.samples = 384;
        frame.length = (12 * frame.bitrate / frame.sample_rate + padding) * 4;
    } else {
        const bool half = frame.layer == 3 && frame.version != 1;  // MPEG-2 and 2.5 layer III
        frame.samples = half ? 576 : 1152;
        frame.length = (half ? 72 : 144) * frame.bitrate / frame.sample_rate + padding;
    }
    return frame;
}

// The number of frames a Xing/Info or VBRI header in the first frame announces.
std::optional<std::uint32_t> vbr_frame_count(std::string_view head, std::size_t at,
                                             const FrameHeader& frame) {
    if (frame.layer == 3) {
        // The Xing header follows the side information, whose size depends on the channels.
        const std::size_t side =
            frame.version == 1 ? (frame.mono ? 17 : 32) : (frame.mono ? 9 : 17);
        const std::size_t xing = at + 4 + side;
        if (xing + 12 <= head.size()) {
            const auto tag = head.substr(xing, 4);
            if ((tag == "Xing" || tag == "Info") && (big_endian32(head, xing + 4) & 1)) {
                return big_endian32(head, xing + 8);
            }
        }
    }
    const std::size_t vbri = at + 4 + 32;  // Fraunhofer's header sits at a fixed place
    if (vbri + 18 <= head.size() && head.substr(vbri, 4) == "VBRI")
        return big_endian32(head, vbri + 14);
    return std::nullopt;
}

milliseconds samples_to_ms(std::uint64_t samples, int sample_rate) {
    return milliseconds(samples * 1000 / static_cast<std::uint64_t>(sample_rate));
}

// Reads up to `size` bytes; fewer only at the end of the stream. Throws on a read error.
using ReadFn = std::function<std::size_t(char* into, std::size_t size)>;

// The play time of the MP3 stream that `read` yields, `total` bytes long.
std::optional<milliseconds> read_mp3_duration(const ReadFn& read, std::uint64_t total) {
    std::string head(MP3_HEAD_BYTES, '\0');
    std::size_t got = read(head.data(), 10);
    std::uint64_t tag = id3v2_size(std::string_view(head.data(), got));
    if (tag > MAX_ID3_BYTES || tag > total) return std::nullopt;
    std::size_t kept = got;
    if (tag > 0) {
        // Skip the rest of the tag, then start afresh with the audio.
        for (std::uint64_t left = tag - got; left > 0;) {
            const std::size_t n = read(head.data(), std::min<std::uint64_t>(left, head.size()));
            if (n == 0) return std::nullopt;
            left -= n;
        }
        kept = 0;
    }
    while (kept < head.size()) {
        const std::size_t n = read(head.data() + kept, head.size() - kept);
        if (n == 0) break;
        kept += n;
    }
    head.resize(kept);
    return mp3_duration(head, total - tag);
}

// The play time of an audio file: our own MP3 reader for MP3, FFmpeg's for the rest.
std::optional<milliseconds> audio_file_duration(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    if (audio_rank(path.string()) != 0) return av_duration(path.string());
    const std::uint64_t total = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return read_mp3_duration(
        [&](char* into, std::size_t size) {
            in.read(into, static_cast<std::streamsize>(size));
            return static_cast<std::size_t>(in.gcount());
        },
        total);
}

std::optional<milliseconds> zip_duration(const std::string& path) {
    int error = 0;
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(path.c_str(), ZIP_RDONLY, &error), &zip_discard);
    if (!archive) return std::nullopt;
    // The members playback would take.
    const auto [cdg, audio] = find_track_members(archive.get());
    const auto member_size = [&](zip_uint64_t index) -> std::optional<std::uint64_t> {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
            return std::nullopt;
        }
        return stat.size;
    };
    // The central directory gives the graphics' length without reading them.
    if (cdg) {
        if (const auto size = member_size(*cdg); size && *size > 0) return cdg_duration(*size);
    }
    if (!audio) return std::nullopt;
    const auto size = member_size(*audio);
    if (!size) return std::nullopt;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> member(
        zip_fopen_index(archive.get(), *audio, 0), &zip_fclose);
    if (!member) return std::nullopt;
    const auto read = [&](char* into, std::size_t size) -> std::size_t {
        const zip_int64_t n = zip_fread(member.get(), into, size);
        return n > 0 ? static_cast<std::size_t>(n) : 0;
    };
    const char* name = zip_get_name(archive.get(), *audio, ZIP_FL_ENC_RAW);
    if (name && audio_rank(name) == 0) return read_mp3_duration(read, *size);
    return av_duration(read);
}

}  // namespace

milliseconds cdg_duration(std::uint64_t bytes) {
    return milliseconds(bytes * 1000 / (24 * 300));
}

std::uint64_t id3v2_size(std::string_view start) {
    if (start.size() < 10 || start.substr(0, 3) != "ID3") return 0;
    std::uint64_t size = 0;
    for (std::size_t i = 6; i < 10; ++i) {
        const auto byte = static_cast<unsigned char>(start[i]);
        if (byte & 0x80) return 0;  // not a synchsafe integer: no tag after all
        size = (size << 7) | byte;
    }
    const bool footer = static_cast<unsigned char>(start[5]) & 0x10;
    return 10 + size + (footer ? 10 : 0);
}

std::optional<milliseconds> mp3_duration(std::string_view head, std::uint64_t stream_bytes) {
    for (std::size_t at = 0; at + 4 <= head.size(); ++at) {
        const auto frame = parse_header(head, at);
        if (!frame) continue;
        // A lone sync pattern inside other data is no frame: the next one must follow.
        if (at + frame->length + 4 <= head.size()) {
            const auto next = parse_header(head, at + frame->length);
            if (!next || next->version != frame->version || next->layer != frame->layer ||
                next->sample_rate != frame->sample_rate) {
                continue;
            }
        }
        if (const auto frames = vbr_frame_count(head, at, *frame)) {
            return samples_to_ms(std::uint64_t{*frames} * frame->samples, frame->sample_rate);
        }
        if (stream_bytes <= at) return std::nullopt;
        return milliseconds((stream_bytes - at) * 8 * 1000 /
                            static_cast<std::uint64_t>(frame->bitrate));
    }
    return std::nullopt;
}

std::optional<milliseconds> measure_track_duration(const std::string& full_path) {
    try {
        std::error_code error;
        // A FIFO or a device would block or never end.
        if (!fs::is_regular_file(full_path, error)) return std::nullopt;
        switch (track_kind(full_path)) {
            case TrackKind::archive:
                return zip_duration(full_path);
            case TrackKind::graphics: {
                const std::uint64_t size = fs::file_size(full_path, error);
                if (error) return std::nullopt;
                if (size > 0) return cdg_duration(size);
                const auto audio = audio_beside(full_path);
                return audio ? audio_file_duration(*audio) : std::nullopt;
            }
            case TrackKind::video:
                return av_duration(full_path);
            case TrackKind::none:
                break;
        }
        return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;  // a read error or no memory: the duration stays unknown
    }
}
