// SPDX-License-Identifier: GPL-3.0-or-later
// Lengths and WAV decoding with FFmpeg's libraries, and the module's table. Part of the
// media module.
#include "library/av/av_engine.h"
#include "library/av/av_handles.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

using std::chrono::milliseconds;

namespace {

constexpr int AVIO_BUFFER_BYTES = 64 * 1024;
// Every decoded file gets this rate and channel count, whatever the source has; the header and the
// resampler must agree on them.
constexpr int WAV_RATE = 44100;
constexpr int WAV_CHANNELS = 2;
// 2 channels of 2 bytes make 4 bytes per frame.
constexpr int WAV_BYTES_PER_FRAME = WAV_CHANNELS * 2;  // 16-bit samples
constexpr std::size_t WAV_HEADER_BYTES = 44;

/// The length the container states, or else the longest of its streams'; none without.
std::optional<milliseconds> stated_duration(AVFormatContext* input) {
    // The container's duration counts in AV_TIME_BASE units, microseconds. Dividing by 1000
    // truncates: 185432900 becomes 185432 ms. Unknown, zero and negative lengths fall through to
    // the streams.
    if (input->duration != AV_NOPTS_VALUE && input->duration > 0) {
        return milliseconds(input->duration / (AV_TIME_BASE / 1000));
    }
    std::optional<milliseconds> longest;
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        const AVStream* stream = input->streams[i];
        if (stream->duration == AV_NOPTS_VALUE || stream->duration <= 0) continue;
        // Each stream counts in its own time base: 441000 ticks of 1/44100 s become 10000 ms.
        const milliseconds length(av_rescale_q(stream->duration, stream->time_base, {1, 1000}));
        if (!longest || length > *longest) longest = length;
    }
    return longest;
}

/// Opens the input (its header only, which is where most containers keep the length);
/// probes packets only when the header says nothing.
std::optional<milliseconds> read_duration(AVFormatContext* input) {
    // The order saves work: probing reads and may decode packets, so it runs only if the header
    // gave no length, and the same check is then repeated on what it found.
    if (const auto length = stated_duration(input)) return length;
    if (avformat_find_stream_info(input, nullptr) < 0) return std::nullopt;
    return stated_duration(input);
}

// Read callback for duration_of_stream, whose AvReadFn arrives as opaque. An empty read means the
// end and must be reported as AVERROR_EOF. Exceptions are caught because they must not unwind
// through FFmpeg's C frames; the caller then just gets no duration.
int read_packet(void* opaque, std::uint8_t* buffer, int size) {
    const auto& read = *static_cast<const AvReadFn*>(opaque);
    try {
        const std::size_t n = read(reinterpret_cast<char*>(buffer), static_cast<std::size_t>(size));
        return n == 0 ? AVERROR_EOF : static_cast<int>(n);
    } catch (const std::exception&) {
        return AVERROR(EIO);
    }
}

// Writes at the descriptor's current position until all bytes are out. write may take only a part,
// say 10 of 16 bytes, and the loop goes on with the other 6. An interrupted call is repeated;
// other errors throw with the path in the message.
void write_all(int fd, const void* data, std::size_t size, const std::string& path) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("cannot write '" + path + "': " + std::strerror(errno));
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
}

// Stores the lowest byte first, as WAV requires, whatever the host's byte order: 176400
// (0x0002B110) in 4 bytes becomes 10 B1 02 00.
void put_le(std::uint8_t* at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// RIFF WAVE header of 16-bit PCM (Microsoft's multimedia file format): 44 bytes.
std::array<std::uint8_t, WAV_HEADER_BYTES> wav_header(std::uint32_t data_bytes) {
    std::array<std::uint8_t, WAV_HEADER_BYTES> h{};
    std::memcpy(h.data(), "RIFF", 4);
    // The RIFF size leaves out its own 8 leading bytes, so it is 44 - 8 = 36 plus the data: 16
    // data bytes give 52. The sum must fit 32 bits, which the caller's max_data ensures.
    put_le(h.data() + 4, 36 + data_bytes, 4);
    std::memcpy(h.data() + 8, "WAVEfmt ", 8);
    put_le(h.data() + 16, 16, 4);  // size of the fmt chunk
    put_le(h.data() + 20, 1, 2);   // PCM
    put_le(h.data() + 22, WAV_CHANNELS, 2);
    put_le(h.data() + 24, WAV_RATE, 4);
    // Bytes per second: 44100 * 4 = 176400.
    put_le(h.data() + 28, WAV_RATE * WAV_BYTES_PER_FRAME, 4);
    put_le(h.data() + 32, WAV_BYTES_PER_FRAME, 2);
    put_le(h.data() + 34, 16, 2);
    std::memcpy(h.data() + 36, "data", 4);
    put_le(h.data() + 40, data_bytes, 4);
    return h;
}

// Throws, so callers need no cleanup of their own: the owners in av_handles.h release everything
// as the stack unwinds.
[[noreturn]] void fail(const std::string& source, const std::string& what, int code) {
    throw std::runtime_error("cannot decode '" + source + "': " + what + ": " + av::reason(code));
}

}  // namespace

namespace av_engine {

// A file that cannot be opened and one that states no length both give no value; neither throws.
std::optional<milliseconds> duration_of_file(const std::string& path) {
    AVFormatContext* raw = nullptr;
    if (avformat_open_input(&raw, path.c_str(), nullptr, nullptr) < 0) return std::nullopt;
    const av::InputPtr input(raw);
    return read_duration(input.get());
}

// Like duration_of_file, but over a caller's read function, which is used only during this call.
// Without a seek callback the format reader can get the length only from what it meets reading
// forwards.
std::optional<milliseconds> duration_of_stream(const AvReadFn& read) {
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(AVIO_BUFFER_BYTES));
    if (!buffer) return std::nullopt;
    AVIOContext* io_raw = avio_alloc_context(buffer, AVIO_BUFFER_BYTES, 0,
                                             const_cast<AvReadFn*>(&read), &read_packet, nullptr,
                                             nullptr);  // no seek: read forwards only
    if (!io_raw) {
        // The buffer still belongs to this function here; after a successful allocation IoPtr
        // frees it with the context.
        av_free(buffer);
        return std::nullopt;
    }
    // Declared before input, so destroyed after it: the input is closed while its I/O context
    // still exists.
    const av::IoPtr io(io_raw);
    AVFormatContext* raw = avformat_alloc_context();
    if (!raw) return std::nullopt;
    raw->pb = io.get();
    raw->flags |= AVFMT_FLAG_CUSTOM_IO;
    // On failure avformat_open_input frees the context (not our I/O).
    if (avformat_open_input(&raw, nullptr, nullptr, nullptr) < 0) return std::nullopt;
    const av::InputPtr input(raw);
    return read_duration(input.get());
}

// Decodes the best audio stream of source into a 16-bit stereo WAV on fd. The descriptor stays the
// caller's: it is not closed here, and fd_path serves only for messages. It must stand at the
// start of an empty, seekable file, as the header is rewritten at offset 0. Any failure throws and
// may leave a partly written file behind.
void decode_audio_to_wav(const std::string& source, int fd, const std::string& fd_path,
                         std::uint64_t limit) {
    AVFormatContext* raw = nullptr;
    if (const int code = avformat_open_input(&raw, source.c_str(), nullptr, nullptr); code < 0) {
        fail(source, "cannot open", code);
    }
    const av::InputPtr input(raw);
    if (const int code = avformat_find_stream_info(input.get(), nullptr); code < 0) {
        fail(source, "cannot read its streams", code);
    }
    const AVCodec* codec = nullptr;
    const int stream = av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    // A negative stream index is itself the FFmpeg error code, so it also supplies the reason.
    if (stream < 0) fail(source, "no audio stream", stream);
    const av::CodecPtr decoder(avcodec_alloc_context3(codec));
    if (!decoder) throw std::bad_alloc();
    if (const int code =
            avcodec_parameters_to_context(decoder.get(), input->streams[stream]->codecpar);
        code < 0) {
        fail(source, "cannot set up the decoder", code);
    }
    if (const int code = avcodec_open2(decoder.get(), codec, nullptr); code < 0) {
        fail(source, "cannot open the decoder", code);
    }

    AVChannelLayout stereo;
    av_channel_layout_default(&stereo, WAV_CHANNELS);
    SwrContext* swr_raw = nullptr;
    if (const int code =
            swr_alloc_set_opts2(&swr_raw, &stereo, AV_SAMPLE_FMT_S16, WAV_RATE, &decoder->ch_layout,
                                decoder->sample_fmt, decoder->sample_rate, 0, nullptr);
        code < 0) {
        fail(source, "cannot convert its samples", code);
    }
    const av::ResamplerPtr resampler(swr_raw);
    if (const int code = swr_init(resampler.get()); code < 0) {
        fail(source, "cannot convert its samples", code);
    }

    // The header is written again with the sizes once the data is complete.
    write_all(fd, wav_header(0).data(), WAV_HEADER_BYTES, fd_path);
    std::uint64_t data_bytes = 0;
    // Besides the caller's limit, the data must leave room for the 36 added in the header's 32-bit
    // size field: at most 4294967259 bytes.
    const std::uint64_t max_data = std::min<std::uint64_t>(limit, UINT32_MAX - 36);
    std::vector<std::uint8_t> out;
    // Resamples one frame and appends it to the file; a null frame asks the resampler for the
    // samples it still holds. room is an upper bound, got the true count: 1024 samples make 4096
    // bytes.
    const auto convert = [&](const AVFrame* frame) {
        const int in_samples = frame ? frame->nb_samples : 0;
        const int room = swr_get_out_samples(resampler.get(), in_samples);
        if (room <= 0) return;
        out.resize(static_cast<std::size_t>(room) * WAV_BYTES_PER_FRAME);
        // The output format is interleaved, so both channels share one plane.
        std::uint8_t* planes[1] = {out.data()};
        const int got = swr_convert(
            resampler.get(), planes, room,
            frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr, in_samples);
        if (got < 0) fail(source, "cannot convert its samples", got);
        const std::size_t bytes = static_cast<std::size_t>(got) * WAV_BYTES_PER_FRAME;
        data_bytes += bytes;
        // Checked before writing, so the sample data in the file never exceeds the limit, even by
        // one block.
        if (data_bytes > max_data) {
            throw std::runtime_error("'" + source + "' decodes to more than the " +
                                     std::to_string(limit) + " bytes allowed for audio");
        }
        write_all(fd, out.data(), bytes, fd_path);
    };

    const av::PacketPtr packet(av_packet_alloc());
    const av::FramePtr frame(av_frame_alloc());
    if (!packet || !frame) throw std::bad_alloc();
    // Takes all frames the decoder has ready. EAGAIN means it needs another packet and EOF that it
    // is flushed, both normal ends; any other error stops the whole decoding.
    const auto drain = [&] {
        for (;;) {
            const int code = avcodec_receive_frame(decoder.get(), frame.get());
            if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) return;
            if (code < 0) fail(source, "cannot decode its audio", code);
            convert(frame.get());
            av_frame_unref(frame.get());
        }
    };
    for (;;) {
        const int code = av_read_frame(input.get(), packet.get());
        if (code == AVERROR_EOF) break;
        if (code < 0) fail(source, "cannot read", code);
        if (packet->stream_index == stream) {
            const int sent = avcodec_send_packet(decoder.get(), packet.get());
            // Released before the result is checked; the decoder keeps its own reference to
            // whatever data it still needs.
            av_packet_unref(packet.get());
            if (sent < 0 && sent != AVERROR(EAGAIN)) fail(source, "cannot decode its audio", sent);
            drain();
        } else {
            av_packet_unref(packet.get());
        }
    }
    // The order matters: the decoder is flushed first, as its last frames still pass through the
    // resampler, and only then is the resampler emptied.
    avcodec_send_packet(decoder.get(), nullptr);  // the decoder's last frames
    drain();
    convert(nullptr);  // the resampler's last samples
    if (data_bytes == 0) throw std::runtime_error("'" + source + "' holds no audio samples");

    // The cast loses nothing, as convert has kept data_bytes within max_data.
    const auto header = wav_header(static_cast<std::uint32_t>(data_bytes));
    // pwrite replaces the first 44 bytes, written with a data size of zero, without moving the
    // file position.
    if (::pwrite(fd, header.data(), header.size(), 0) != static_cast<ssize_t>(header.size())) {
        throw std::runtime_error("cannot write '" + fd_path + "': " + std::strerror(errno));
    }
}

}  // namespace av_engine

// C linkage keeps the name unmangled, so it can be found by the text in AV_FUNCTIONS_SYMBOL.
extern "C" const AvFunctions* lyrentis_av_functions() {
    // The initialisers follow the order of AvFunctions' fields, layout first. The table is static,
    // so the returned pointer stays valid as long as the module is loaded, and callers must not
    // free it.
    static const AvFunctions functions{
        AV_FUNCTIONS_LAYOUT, &av_engine::duration_of_file, &av_engine::duration_of_stream,
        &av_engine::decode_audio_to_wav, &av_engine::measure_loudness};
    return &functions;
}
