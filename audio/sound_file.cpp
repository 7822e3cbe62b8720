// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/sound_file.h"

#include <SDL2/SDL_audio.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "library/track_media.h"

SoundFile::SoundFile(const std::string& path, int rate, int channels)
    : rate_(rate), channels_(channels) {
    // A FIFO would wait for a writer for good, a device would be read without end.
    require_regular_file(path);
    SF_INFO info{};
    file_ = sf_open(path.c_str(), SFM_READ, &info);
    if (!file_) throw std::runtime_error(sf_strerror(nullptr));
    file_rate_ = info.samplerate;
    file_channels_ = info.channels;
    if (file_rate_ <= 0 || file_channels_ <= 0 || file_channels_ > 8) {
        sf_close(file_);
        throw std::runtime_error("unsupported audio format");
    }
    // Samples as floats in -1..1 whatever the file holds; no clipping on the way in.
    sf_command(file_, SFC_SET_NORM_FLOAT, nullptr, SF_TRUE);
    if (info.frames > 0 && info.frames != SF_COUNT_MAX) {
        duration_ms_ = static_cast<double>(info.frames) * 1000.0 / file_rate_;
    }
    if (file_rate_ != rate_ || file_channels_ != channels_) {
        converter_ =
            SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(file_channels_), file_rate_,
                               AUDIO_F32SYS, static_cast<Uint8>(channels_), rate_);
        if (!converter_) {
            sf_close(file_);
            throw std::runtime_error(SDL_GetError());
        }
    }
    block_.resize(static_cast<std::size_t>(READ_BLOCK) * file_channels_);
}

SoundFile::~SoundFile() {
    if (converter_) SDL_FreeAudioStream(converter_);
    sf_close(file_);
}

void SoundFile::rewind() {
    if (sf_seek(file_, 0, SEEK_SET) < 0) throw std::runtime_error(sf_strerror(file_));
    if (converter_) SDL_AudioStreamClear(converter_);
    file_ended_ = false;
    file_frames_ = 0;
    frames_out_ = 0;
}

bool SoundFile::_decode_block() {
    const sf_count_t got = sf_readf_float(file_, block_.data(), READ_BLOCK);
    if (got > 0) {
        file_frames_ += got;
        if (SDL_AudioStreamPut(converter_, block_.data(),
                               static_cast<int>(got * file_channels_ * sizeof(float))) != 0) {
            return false;
        }
    }
    if (got < READ_BLOCK) {
        // Cut short or at the end. SDL's resampler keeps back the last stretch of what it
        // was given even when flushed (1024 frames of output at 2.26): a tenth of a second of
        // silence behind the song carries the song's own end out, and read() stops at the
        // song's length.
        std::fill(block_.begin(), block_.end(), 0.0f);
        for (int pad = file_rate_ / 10; pad > 0; pad -= READ_BLOCK) {
            SDL_AudioStreamPut(
                converter_, block_.data(),
                static_cast<int>(std::min(pad, READ_BLOCK) * file_channels_ * sizeof(float)));
        }
        SDL_AudioStreamFlush(converter_);
        return false;
    }
    return true;
}

int SoundFile::read(float* out, int frames) {
    if (frames <= 0) return 0;
    if (!converter_) {
        // The output's own format: straight from the decoder, a block at a time.
        int done = 0;
        while (done < frames && !file_ended_) {
            const int want = std::min(READ_BLOCK, frames - done);
            const sf_count_t got =
                sf_readf_float(file_, out + static_cast<std::size_t>(done) * channels_, want);
            done += static_cast<int>(std::max<sf_count_t>(got, 0));
            if (got < want) file_ended_ = true;
        }
        return done;
    }
    const int frame_bytes = static_cast<int>(channels_ * sizeof(float));
    while (!file_ended_ && SDL_AudioStreamAvailable(converter_) < frames * frame_bytes) {
        if (!_decode_block()) file_ended_ = true;
    }
    if (file_ended_) {
        // No further than the song's length at the output's rate: the rest is the padding.
        const auto length = static_cast<sf_count_t>(
            std::llround(static_cast<double>(file_frames_) * rate_ / file_rate_));
        frames = static_cast<int>(std::clamp<sf_count_t>(length - frames_out_, 0, frames));
        if (frames == 0) return 0;
    }
    const int got = std::max(SDL_AudioStreamGet(converter_, out, frames * frame_bytes), 0);
    frames_out_ += got / frame_bytes;
    return got / frame_bytes;
}
