// SPDX-License-Identifier: GPL-3.0-or-later
// Owners of FFmpeg's objects, each freed by the call FFmpeg gives for it, for the code that
// reads media with FFmpeg's libraries (durations, M4A decoding, loudness).
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
#include <libswresample/swresample.h>
}

#include <array>
#include <memory>
#include <string>

namespace av {

struct InputClose {
    void operator()(AVFormatContext* input) const { avformat_close_input(&input); }
};
struct CodecFree {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct FrameFree {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFree {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ResamplerFree {
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};
/// A custom I/O context and its buffer (which FFmpeg may have replaced meanwhile).
struct IoFree {
    void operator()(AVIOContext* io) const {
        if (io) av_freep(&io->buffer);
        avio_context_free(&io);
    }
};

/// An opened input: close it before the custom I/O context it reads through, if any.
using InputPtr = std::unique_ptr<AVFormatContext, InputClose>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecFree>;
using FramePtr = std::unique_ptr<AVFrame, FrameFree>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFree>;
using ResamplerPtr = std::unique_ptr<SwrContext, ResamplerFree>;
using IoPtr = std::unique_ptr<AVIOContext, IoFree>;

/// FFmpeg's words for an error code.
inline std::string reason(int code) {
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    av_strerror(code, text.data(), text.size());
    return text.data();
}

}  // namespace av
