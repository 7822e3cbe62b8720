// SPDX-License-Identifier: GPL-3.0-or-later
// Loudness of decoded audio: FFmpeg's libraries decode, libebur128 measures. Part of the
// media module.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/mem.h>
#include <libswresample/swresample.h>
}
#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "library/av/av_engine.h"
#include "library/av/av_handles.h"

namespace {

/// Bytes handed to FFmpeg's reader at once.
constexpr int IO_BUFFER_BYTES = 64 * 1024;

// Read callback for avio_alloc_context: opaque is the AvSource that _open passes. The source's 0
// at its end must become AVERROR_EOF, the one code run() accepts as a finished input. A negative
// result becomes EIO, which run() turns into no measurement.
int read_packet(void* opaque, std::uint8_t* buffer, int size) {
    const int got = static_cast<AvSource*>(opaque)->read(buffer, size);
    if (got == 0) return AVERROR_EOF;
    return got < 0 ? AVERROR(EIO) : got;
}

// Seek callback, installed only when the source is seekable. AVSEEK_SIZE asks for the total size
// and must not move the position. AVSEEK_FORCE is a flag added to whence, so it is masked off and
// the source sees the plain origin.
std::int64_t seek_packet(void* opaque, std::int64_t offset, int whence) {
    auto* source = static_cast<AvSource*>(opaque);
    if (whence == AVSEEK_SIZE) return source->size();
    return source->seek(offset, whence & ~AVSEEK_FORCE);
}

// ebur128_destroy takes the address of the pointer and clears it, so it gets the parameter, a
// local copy.
struct MeterFree {
    void operator()(ebur128_state* meter) const { ebur128_destroy(&meter); }
};

/// Decodes the first audio stream of `source` into interleaved float stereo at the stream's
/// own rate, block by block, and feeds an R128 meter.
class Measurement {
  public:
    explicit Measurement(AvSource& source) : source_(source) {}

    // Runs once per object: open, decode packet by packet, flush, then read the meter. Yields
    // nothing if the input cannot be opened, a read fails or no frame held samples. Silent audio
    // does hold samples and still gets a result.
    std::optional<Loudness> run() {
        if (!_open()) return std::nullopt;
        av::PacketPtr packet(av_packet_alloc());
        av::FramePtr frame(av_frame_alloc());
        if (!packet || !frame) return std::nullopt;
        bool any = false;
        int status = 0;
        // status outlives the loop, as both the end of the input and a failed read stop it and
        // only the code tells them apart.
        while ((status = av_read_frame(format_.get(), packet.get())) >= 0) {
            if (packet->stream_index == stream_) {
                // A damaged packet costs only itself, as in playback.
                if (avcodec_send_packet(codec_.get(), packet.get()) >= 0) {
                    // |= evaluates its right side each time; a short-circuiting || would stop
                    // draining the decoder after the first success.
                    any |= _drain(*frame);
                }
            }
            av_packet_unref(packet.get());
        }
        if (status != AVERROR_EOF) return std::nullopt;  // a read error, or over the limit
        // A null packet puts the decoder into flush mode, so that the drain below gets the frames
        // it still holds back.
        avcodec_send_packet(codec_.get(), nullptr);
        any |= _drain(*frame);
        if (!any) return std::nullopt;
        return _result();
    }

  private:
    // Builds the chain from source to meter. Each object goes into its owning member once it is
    // made, so an early return leaves the cleanup to the destructor. False means that nothing can
    // be measured.
    bool _open() {
        auto* buffer = static_cast<std::uint8_t*>(av_malloc(IO_BUFFER_BYTES));
        if (!buffer) return false;
        io_.reset(avio_alloc_context(buffer, IO_BUFFER_BYTES, 0, &source_, read_packet, nullptr,
                                     source_.seekable() ? seek_packet : nullptr));
        if (!io_) {
            // Without an I/O context nothing owns the buffer yet; once there is one, IoFree
            // releases both.
            av_free(buffer);
            return false;
        }
        AVFormatContext* format = avformat_alloc_context();
        if (!format) return false;
        format->pb = io_.get();
        format->flags |= AVFMT_FLAG_CUSTOM_IO;
        // On failure avformat_open_input frees the context itself.
        if (avformat_open_input(&format, nullptr, nullptr, nullptr) < 0) return false;
        // Taken over only after a successful open, as a failed one has already freed the context
        // and owning it earlier would free it twice.
        format_.reset(format);
        if (avformat_find_stream_info(format, nullptr) < 0) return false;
        const AVCodec* decoder = nullptr;
        stream_ = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
        if (stream_ < 0 || !decoder) return false;
        // A video's picture (or an MP3's cover) is not even read where the container allows.
        for (unsigned i = 0; i < format->nb_streams; ++i) {
            if (static_cast<int>(i) != stream_) format->streams[i]->discard = AVDISCARD_ALL;
        }
        codec_.reset(avcodec_alloc_context3(decoder));
        if (!codec_ ||
            avcodec_parameters_to_context(codec_.get(), format->streams[stream_]->codecpar) < 0 ||
            avcodec_open2(codec_.get(), decoder, nullptr) < 0) {
            return false;
        }
        const int channels = codec_->ch_layout.nb_channels;
        rate_ = codec_->sample_rate;
        if (channels < 1 || rate_ <= 0) return false;
        // Decides the resampler's output below and the path _feed takes. Mono stays one channel
        // here; sources with more than two channels, such as six, are mixed down to stereo.
        mono_ = channels == 1;
        AVChannelLayout out_layout;
        av_channel_layout_default(&out_layout, mono_ ? 1 : 2);
        SwrContext* swr = nullptr;
        // Input and output rates are both rate_, so only the sample format and channel layout
        // change.
        if (swr_alloc_set_opts2(&swr, &out_layout, AV_SAMPLE_FMT_FLT, rate_, &codec_->ch_layout,
                                codec_->sample_fmt, rate_, 0, nullptr) < 0) {
            return false;
        }
        resampler_.reset(swr);
        if (swr_init(swr) < 0) return false;
        // Always two channels, left and right: mono plays in both loudspeakers.
        meter_.reset(ebur128_init(2, static_cast<unsigned long>(rate_),
                                  EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK));
        return meter_ != nullptr;
    }

    /// Takes every frame the decoder has ready; whether any held samples.
    bool _drain(AVFrame& frame) {
        bool any = false;
        // Any negative code ends the loop: the decoder wants another packet, is fully flushed, or
        // met a damaged frame, which is tolerated.
        while (avcodec_receive_frame(codec_.get(), &frame) >= 0) {
            any |= frame.nb_samples > 0;
            _feed(frame);
            av_frame_unref(&frame);
        }
        return any;
    }

    void _feed(const AVFrame& frame) {
        // An upper bound in samples per channel; swr_convert returns how many it really wrote, and
        // only those reach the meter.
        const int room = swr_get_out_samples(resampler_.get(), frame.nb_samples);
        if (room <= 0) return;
        const int out_channels = mono_ ? 1 : 2;
        converted_.resize(static_cast<std::size_t>(room * out_channels));
        auto* out = reinterpret_cast<std::uint8_t*>(converted_.data());
        const int frames =
            swr_convert(resampler_.get(), &out, room,
                        const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples);
        if (frames <= 0) return;
        if (mono_) {
            stereo_.resize(static_cast<std::size_t>(frames) * 2);
            for (int i = 0; i < frames; ++i) {
                // Samples are copied unscaled: 0.1, 0.2 becomes 0.1, 0.1, 0.2, 0.2. The meter is
                // given frames, here 2, not the 4 floats.
                stereo_[2 * i] = stereo_[2 * i + 1] = converted_[static_cast<std::size_t>(i)];
            }
            ebur128_add_frames_float(meter_.get(), stereo_.data(),
                                     static_cast<std::size_t>(frames));
        } else {
            ebur128_add_frames_float(meter_.get(), converted_.data(),
                                     static_cast<std::size_t>(frames));
        }
    }

    Loudness _result() const {
        Loudness result;
        double integrated = 0;
        // With no block loud enough to count, libebur128 reports minus infinity; that, an error
        // and anything under the gate all become SILENT_LUFS, so the result stays finite.
        if (ebur128_loudness_global(meter_.get(), &integrated) != EBUR128_SUCCESS ||
            !std::isfinite(integrated) || integrated < ABSOLUTE_GATE_LUFS) {
            integrated = SILENT_LUFS;
        }
        result.integrated_lufs = integrated;
        double peak = 0;
        for (unsigned channel = 0; channel < 2; ++channel) {
            double channel_peak = 0;
            if (ebur128_true_peak(meter_.get(), channel, &channel_peak) == EBUR128_SUCCESS) {
                peak = std::max(peak, channel_peak);
            }
        }
        // The peak is linear with 1.0 as full scale: 0.5 gives about -6.02 dBTP, and peaks above
        // 1.0 give positive values. Zero is kept from log10, which would return minus infinity.
        result.true_peak_dbtp = peak > 0 ? 20.0 * std::log10(peak) : SILENT_LUFS;
        return result;
    }

    AvSource& source_;
    // Members are destroyed in reverse order of declaration, so this must stay above format_,
    // which reads through it.
    av::IoPtr io_;
    av::InputPtr format_;  // goes before io_
    av::CodecPtr codec_;
    av::ResamplerPtr resampler_;
    std::unique_ptr<ebur128_state, MeterFree> meter_;
    int stream_ = -1;
    int rate_ = 0;
    bool mono_ = false;
    std::vector<float> converted_;  // interleaved, as the resampler writes it
    std::vector<float> stereo_;     // mono doubled into both channels
};

}  // namespace

namespace av_engine {

// The temporary frees all FFmpeg and meter objects before this returns; the source is only
// borrowed.
std::optional<Loudness> measure_loudness(AvSource& source) {
    return Measurement(source).run();
}

}  // namespace av_engine
