// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/audio_output.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>

#include "audio/sample_blocks.h"
#include "audio/sound_file.h"
#include "library/track_media.h"

namespace {
// 1024 frames a chunk (23 ms at 44.1 kHz): the play position advances in steps of one chunk,
// so it changes between two 33 ms display ticks. Smaller chunks make SDL's dummy driver run
// faster than real time, which would make the position run ahead of the wall clock.
constexpr int CHUNK_SIZE = 1024;
// Frames the song's hook pulls from the stretcher at once; longer blocks go in pieces.
constexpr int MIX_PIECE = 4096;

void from_float(float v, std::int16_t& s) {
    s = static_cast<std::int16_t>(std::lrint(std::clamp(v * 32768.0f, -32768.0f, 32767.0f)));
}
void from_float(float v, std::int32_t& s) {
    s = static_cast<std::int32_t>(
        std::clamp(std::lrint(v * 2147483648.0), -2147483648L, 2147483647L));
}
void from_float(float v, float& s) {
    s = std::clamp(v, -1.0f, 1.0f);
}
}  // namespace

AudioOutput::AudioOutput() = default;

AudioOutput::~AudioOutput() {
    if (open_) _unhook_song(true);
    if (music_) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
    }
    if (open_) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool AudioOutput::open() {
    if (open_) return true;
    // SDL's audio brings up its event subsystem, which would catch SIGINT and SIGTERM and
    // turn them into quit events that nobody reads here: the program could then not be
    // stopped by a signal. Leave signals to their defaults.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::cout << "Could not open audio output: " << SDL_GetError() << std::endl;
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS,
                      CHUNK_SIZE) != 0) {
        std::cout << "Could not open audio output: " << Mix_GetError() << std::endl;
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    rate_ = rate;
    format_ = format;
    channels_ = channels;
    if (effect_sample_format(format_)) stretcher_.prepare(rate_, channels_);
    mix_buffer_.assign(static_cast<std::size_t>(MIX_PIECE) * std::max(channels_, 1), 0.0f);
    open_ = true;
    return true;
}

void AudioOutput::load_song(const std::string& path) {
    _unload();
    if (!effect_sample_format(format_)) throw std::runtime_error("unsupported audio format");
    song_ = std::make_unique<SoundFile>(path, rate_, channels_);
    song_state_ = Song::loaded;
}

void AudioOutput::_unload() {
    if (!open_) throw std::runtime_error("no audio output is open");
    ++generation_;
    Mix_HaltMusic();
    _unhook_song(true);
    if (music_) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
}

void AudioOutput::_unhook_song(bool unload) {
    // Mix_HookMusic takes the mixer's lock: once it returns, the hook has finished.
    if (song_) Mix_HookMusic(nullptr, nullptr);
    song_state_ = song_ && !unload ? Song::loaded : Song::none;
    if (unload) song_.reset();
}

void AudioOutput::_mix_song(void* self, std::uint8_t* stream, int bytes) {
    static_cast<AudioOutput*>(self)->_mix(stream, bytes);
}

void AudioOutput::_mix(std::uint8_t* stream, int bytes) {
    // The mixer has filled `stream` with silence; the song goes in place of it.
    if (song_state_ != Song::playing) return;
    if (const int fade_in = fade_in_frames_.exchange(0); fade_in > 0) {
        gain_ = 0.0f;
        gain_step_ = 1.0f / static_cast<float>(fade_in);
        fading_out_ = false;
    }
    if (const int fade_out = fade_out_frames_.exchange(0); fade_out > 0) {
        gain_step_ = -gain_ / static_cast<float>(fade_out);
        fading_out_ = true;
    }
    bool ended = false;
    with_samples(format_, channels_, stream, bytes, [&](auto* samples, int frames) {
        const auto ch = static_cast<std::size_t>(channels_);
        for (int done = 0; done < frames && !ended;) {
            const int piece = std::min(MIX_PIECE, frames - done);
            const int got = stretcher_.pull(mix_buffer_.data(), piece, *song_);
            auto* out = samples + static_cast<std::size_t>(done) * ch;
            if (gain_step_ == 0.0f && gain_ == 1.0f) {
                for (std::size_t i = 0; i < static_cast<std::size_t>(got) * ch; ++i)
                    from_float(mix_buffer_[i], out[i]);
            } else {
                for (int f = 0; f < got; ++f) {
                    gain_ = std::clamp(gain_ + gain_step_, 0.0f, 1.0f);
                    for (std::size_t c = 0; c < ch; ++c) {
                        const std::size_t i = static_cast<std::size_t>(f) * ch + c;
                        from_float(mix_buffer_[i] * gain_, out[i]);
                    }
                }
                if (gain_ >= 1.0f && !fading_out_) gain_step_ = 0.0f;
            }
            done += got;
            ended = got < piece || (fading_out_ && gain_ <= 0.0f);
        }
    });
    if (ended) {
        Song playing = Song::playing;
        song_state_.compare_exchange_strong(playing, Song::ended);
    }
}

void AudioOutput::load(const std::string& path) {
    _unload();
    // SDL would open a FIFO and wait for a writer for good, or read a device without end.
    require_regular_file(path);
    music_ = Mix_LoadMUS(path.c_str());
    if (!music_) throw std::runtime_error(Mix_GetError());
}

void AudioOutput::play() {
    if (song_) {
        _play_song(0);
        return;
    }
    if (!music_) throw std::runtime_error("no music loaded");
    if (Mix_PlayMusic(music_, 1) != 0) throw std::runtime_error(Mix_GetError());
}

void AudioOutput::play_fading_in(int fade_in_ms) {
    if (song_) {
        _play_song(std::max(1, rate_ * fade_in_ms / 1000));
        return;
    }
    if (!music_) throw std::runtime_error("no music loaded");
    if (Mix_FadeInMusic(music_, 1, fade_in_ms) != 0) throw std::runtime_error(Mix_GetError());
}

void AudioOutput::_play_song(int fade_in_frames) {
    _unhook_song(false);
    song_->rewind();
    // From a clean start at the key and tempo the stretcher holds.
    stretcher_.new_song(stretcher_.key(), stretcher_.tempo());
    fade_in_frames_ = fade_in_frames;
    fade_out_frames_ = 0;
    gain_ = 1.0f;
    gain_step_ = 0.0f;
    fading_out_ = false;
    song_state_ = Song::playing;
    Mix_HookMusic(&AudioOutput::_mix_song, this);
}

void AudioOutput::fade_out(int fade_out_ms) {
    if (!open_) return;
    if (song_) {
        fade_out_frames_ = std::max(1, rate_ * fade_out_ms / 1000);
        return;
    }
    Mix_FadeOutMusic(fade_out_ms);
}

bool AudioOutput::playing() const {
    if (!open_) return false;
    const Song song = song_state_;
    return song == Song::playing || song == Song::paused || Mix_PlayingMusic();
}

double AudioOutput::duration_ms() const {
    if (!open_) return -1.0;
    if (song_) return song_->duration_ms();
    if (!music_) return -1.0;
    const double seconds = Mix_MusicDuration(music_);
    return seconds <= 0 ? -1.0 : seconds * 1000.0;
}

void AudioOutput::pause() {
    if (!open_) return;
    Song playing = Song::playing;
    song_state_.compare_exchange_strong(playing, Song::paused);
    Mix_PauseMusic();
}

void AudioOutput::resume() {
    if (!open_) return;
    Song paused = Song::paused;
    song_state_.compare_exchange_strong(paused, Song::playing);
    Mix_ResumeMusic();
}

void AudioOutput::stop() {
    ++generation_;
    if (!open_) return;
    Mix_HaltMusic();
    _unhook_song(false);
}

bool AudioOutput::paused() const {
    if (!open_) return false;
    return song_state_ == Song::paused || (Mix_PlayingMusic() && Mix_PausedMusic());
}

double AudioOutput::position_ms() const {
    // Any thread: the song's state and the stretcher's position are atomics.
    if (const Song song = song_state_; song != Song::none) {
        return song == Song::playing || song == Song::paused ? stretcher_.written_ms() : -1.0;
    }
    // Mix_PlayingMusic stays true while the music is paused, and the position stands still
    // then; after Mix_HaltMusic or the end of the music it is false.
    if (!open_ || !music_ || !Mix_PlayingMusic()) return -1.0;
    const double seconds = Mix_GetMusicPosition(music_);
    return seconds < 0 ? -1.0 : seconds * 1000.0;
}
