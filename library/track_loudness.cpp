// SPDX-License-Identifier: GPL-3.0-or-later
#include "track_loudness.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/mem.h>
#include <libswresample/swresample.h>
}
#include <ebur128.h>
#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "av_handles.h"
#include "track_files.h"
#include "track_media.h"

namespace {

/// Bytes handed to FFmpeg's reader at once.
constexpr int IO_BUFFER_BYTES = 64 * 1024;
/// R128's absolute gate: below it, nothing counts as programme.
constexpr double ABSOLUTE_GATE_LUFS = -70.0;

/// Where the compressed bytes come from: a file of its own, or an archive member, read
/// front to back. Both stop at MAX_AUDIO_COPY_BYTES.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    /// Up to `size` bytes; 0 at the end; negative on an error.
    virtual int read(std::uint8_t* buffer, int size) = 0;
    /// FFmpeg's seek (whence as lseek's, or AVSEEK_SIZE); negative when it cannot.
    virtual std::int64_t seek(std::int64_t, int) { return -1; }
    virtual bool seekable() const { return false; }
};

class FileSource : public ByteSource {
  public:
    explicit FileSource(const std::string& path) {
        // Checked before opening: a FIFO would block the open for good.
        require_regular_file(path);
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) throw std::runtime_error("cannot open " + path);
    }
    ~FileSource() override { ::close(fd_); }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    int read(std::uint8_t* buffer, int size) override {
        for (;;) {
            const ssize_t got = ::read(fd_, buffer, static_cast<std::size_t>(size));
            if (got < 0 && errno == EINTR) continue;
            return static_cast<int>(got);
        }
    }
    std::int64_t seek(std::int64_t offset, int whence) override {
        if (whence == AVSEEK_SIZE) {
            const off_t here = ::lseek(fd_, 0, SEEK_CUR);
            const off_t end = ::lseek(fd_, 0, SEEK_END);
            ::lseek(fd_, here, SEEK_SET);
            return end;
        }
        return ::lseek(fd_, static_cast<off_t>(offset), whence & ~AVSEEK_FORCE);
    }
    bool seekable() const override { return true; }

  private:
    int fd_ = -1;
};

class MemberSource : public ByteSource {
  public:
    explicit MemberSource(const std::string& path) {
        require_regular_file(path);
        int error = 0;
        archive_ = zip_open(path.c_str(), ZIP_RDONLY, &error);
        if (!archive_) throw std::runtime_error("cannot open archive " + path);
        const auto members = find_track_members(archive_);
        if (members.audio) file_ = zip_fopen_index(archive_, *members.audio, 0);
    }
    ~MemberSource() override {
        if (file_) zip_fclose(file_);
        zip_discard(archive_);
    }
    MemberSource(const MemberSource&) = delete;
    MemberSource& operator=(const MemberSource&) = delete;

    bool has_audio() const { return file_ != nullptr; }
    int read(std::uint8_t* buffer, int size) override {
        if (read_ >= MAX_AUDIO_COPY_BYTES) return -1;
        const zip_int64_t got = zip_fread(file_, buffer, static_cast<zip_uint64_t>(size));
        if (got > 0) read_ += static_cast<std::uint64_t>(got);
        return static_cast<int>(got);
    }

  private:
    zip_t* archive_ = nullptr;
    zip_file_t* file_ = nullptr;
    std::uint64_t read_ = 0;
};

int read_packet(void* opaque, std::uint8_t* buffer, int size) {
    const int got = static_cast<ByteSource*>(opaque)->read(buffer, size);
    if (got == 0) return AVERROR_EOF;
    return got < 0 ? AVERROR(EIO) : got;
}

std::int64_t seek_packet(void* opaque, std::int64_t offset, int whence) {
    return static_cast<ByteSource*>(opaque)->seek(offset, whence);
}

struct MeterFree {
    void operator()(ebur128_state* meter) const { ebur128_destroy(&meter); }
};

/// Decodes the first audio stream of `source` into interleaved float stereo at the stream's
/// own rate, block by block, and feeds an R128 meter.
class Measurement {
  public:
    explicit Measurement(ByteSource& source) : source_(source) {}

    std::optional<Loudness> run() {
        if (!_open()) return std::nullopt;
        av::PacketPtr packet(av_packet_alloc());
        av::FramePtr frame(av_frame_alloc());
        if (!packet || !frame) return std::nullopt;
        bool any = false;
        int status = 0;
        while ((status = av_read_frame(format_.get(), packet.get())) >= 0) {
            if (packet->stream_index == stream_) {
                // A damaged packet costs only itself, as in playback.
                if (avcodec_send_packet(codec_.get(), packet.get()) >= 0) {
                    any |= _drain(*frame);
                }
            }
            av_packet_unref(packet.get());
        }
        if (status != AVERROR_EOF) return std::nullopt;  // a read error, or over the limit
        avcodec_send_packet(codec_.get(), nullptr);
        any |= _drain(*frame);
        if (!any) return std::nullopt;
        return _result();
    }

  private:
    bool _open() {
        auto* buffer = static_cast<std::uint8_t*>(av_malloc(IO_BUFFER_BYTES));
        if (!buffer) return false;
        io_.reset(avio_alloc_context(buffer, IO_BUFFER_BYTES, 0, &source_, read_packet, nullptr,
                                     source_.seekable() ? seek_packet : nullptr));
        if (!io_) {
            av_free(buffer);
            return false;
        }
        AVFormatContext* format = avformat_alloc_context();
        if (!format) return false;
        format->pb = io_.get();
        format->flags |= AVFMT_FLAG_CUSTOM_IO;
        // On failure avformat_open_input frees the context itself.
        if (avformat_open_input(&format, nullptr, nullptr, nullptr) < 0) return false;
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
        mono_ = channels == 1;
        AVChannelLayout out_layout;
        av_channel_layout_default(&out_layout, mono_ ? 1 : 2);
        SwrContext* swr = nullptr;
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
        while (avcodec_receive_frame(codec_.get(), &frame) >= 0) {
            any |= frame.nb_samples > 0;
            _feed(frame);
            av_frame_unref(&frame);
        }
        return any;
    }

    void _feed(const AVFrame& frame) {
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
        result.true_peak_dbtp = peak > 0 ? 20.0 * std::log10(peak) : SILENT_LUFS;
        return result;
    }

    ByteSource& source_;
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

double loudness_gain_db(const Loudness& loudness, const LoudnessTarget& target) {
    if (!(loudness.integrated_lufs >= ABSOLUTE_GATE_LUFS)) return 0.0;
    double gain = target.target_lufs - loudness.integrated_lufs;
    if (gain > 0) {
        const double headroom = std::max(0.0, target.peak_ceiling_dbtp - loudness.true_peak_dbtp);
        gain = std::min({gain, target.max_boost_db, headroom});
    }
    return gain;
}

std::optional<std::string> loudness_source(const std::string& path) {
    if (track_kind(path) == TrackKind::graphics) {
        const auto beside = audio_beside(path);
        if (!beside) return std::nullopt;
        return beside->string();
    }
    return path;
}

std::optional<Loudness> measure_loudness(const std::string& path) {
    try {
        if (track_kind(path) == TrackKind::archive) {
            MemberSource member(path);
            if (!member.has_audio()) return std::nullopt;
            return Measurement(member).run();
        }
        const auto source = loudness_source(path);
        if (!source) return std::nullopt;
        FileSource file(*source);
        return Measurement(file).run();
    } catch (const std::exception&) {
        return std::nullopt;  // not a regular file, or it cannot be opened
    }
}
