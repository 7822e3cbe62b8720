// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/audio_output.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <iostream>
#include <stdexcept>

#include "library/track_media.h"

namespace {
// 1024 frames a chunk (23 ms at 44.1 kHz): the play position advances in steps of one chunk,
// so it changes between two 33 ms display ticks. Smaller chunks make SDL's dummy driver run
// faster than real time, which would make the position run ahead of the wall clock.
constexpr int CHUNK_SIZE = 1024;
}  // namespace

AudioOutput::~AudioOutput() {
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
    open_ = true;
    return true;
}

void AudioOutput::load(const std::string& path) {
    if (!open_) throw std::runtime_error("no audio output is open");
    ++generation_;
    Mix_HaltMusic();
    if (music_) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    // SDL would open a FIFO and wait for a writer for good, or read a device without end.
    require_regular_file(path);
    music_ = Mix_LoadMUS(path.c_str());
    if (!music_) throw std::runtime_error(Mix_GetError());
}

void AudioOutput::play() {
    if (!music_) throw std::runtime_error("no music loaded");
    if (Mix_PlayMusic(music_, 1) != 0) throw std::runtime_error(Mix_GetError());
}

void AudioOutput::play_fading_in(int fade_in_ms) {
    if (!music_) throw std::runtime_error("no music loaded");
    if (Mix_FadeInMusic(music_, 1, fade_in_ms) != 0) throw std::runtime_error(Mix_GetError());
}

void AudioOutput::fade_out(int fade_out_ms) {
    if (open_) Mix_FadeOutMusic(fade_out_ms);
}

bool AudioOutput::playing() const {
    return open_ && Mix_PlayingMusic();
}

double AudioOutput::duration_ms() const {
    if (!open_ || !music_) return -1.0;
    const double seconds = Mix_MusicDuration(music_);
    return seconds <= 0 ? -1.0 : seconds * 1000.0;
}

void AudioOutput::pause() {
    if (open_) Mix_PauseMusic();
}

void AudioOutput::resume() {
    if (open_) Mix_ResumeMusic();
}

void AudioOutput::stop() {
    ++generation_;
    if (open_) Mix_HaltMusic();
}

bool AudioOutput::paused() const {
    return open_ && Mix_PlayingMusic() && Mix_PausedMusic();
}

double AudioOutput::position_ms() const {
    // Mix_PlayingMusic stays true while the music is paused, and the position stands still
    // then; after Mix_HaltMusic or the end of the music it is false.
    if (!open_ || !music_ || !Mix_PlayingMusic()) return -1.0;
    const double seconds = Mix_GetMusicPosition(music_);
    return seconds < 0 ? -1.0 : seconds * 1000.0;
}
