// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "audio/key_tempo_stretcher.h"

typedef struct sf_private_tag SNDFILE;
struct _SDL_AudioStream;

/// A song's audio file (MP3, OGG, FLAC or WAV) decoded as a stream, a block at a time, and
/// brought to the output's rate and channel count (SDL_AudioStream) when the file's differ.
///
/// libsndfile decodes it: SDL_mixer has no streaming decoder that hands out samples (its
/// Mix_LoadWAV decodes a whole file at once: 626 ms on the main thread and 95 MB for a
/// four-minute MP3), while libsndfile reads the same MP3 a block at a time. Opened on the
/// main thread; read() on the audio thread, a READ_BLOCK of the file at most per call.
class SoundFile : public FrameSource {
  public:
    /// Frames of the file decoded at once.
    static constexpr int READ_BLOCK = 1024;

    /// Opens `path` for `rate` frames per second and `channels`. Throws std::runtime_error
    /// with libsndfile's reason when the file cannot be read as audio.
    SoundFile(const std::string& path, int rate, int channels);
    ~SoundFile() override;
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    /// Length in milliseconds; -1 when the file does not tell.
    double duration_ms() const { return duration_ms_; }
    int file_rate() const { return file_rate_; }
    /// Back to the first frame (while nothing reads). Throws std::runtime_error on failure.
    void rewind();

    /// Audio thread: up to `frames` frames at the output's rate and channels; fewer only at
    /// the end of the file, or where it is cut short or damaged.
    int read(float* out, int frames) override;

  private:
    /// Decodes one block into the converter; false at the end of the file.
    bool _decode_block();

    SNDFILE* file_ = nullptr;
    _SDL_AudioStream* converter_ = nullptr;  // null when the file's format is the output's
    int rate_ = 0;
    int channels_ = 0;
    int file_rate_ = 0;
    int file_channels_ = 0;
    double duration_ms_ = -1;
    bool file_ended_ = false;
    long long file_frames_ = 0;  // frames of the file put into the converter
    long long frames_out_ = 0;   // frames the converter has handed out
    std::vector<float> block_;   // READ_BLOCK frames of the file
};
