// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/key_shifter.h"

#include <SDL2/SDL_mixer.h>
#include <rubberband/RubberBandStretcher.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>

namespace {

// The mixer's post-mix path is one per process and tells effects apart by function only:
// a second KeyShifter there would make Mix_UnregisterEffect take the first one's entry and
// leave its own behind. This is the one on the path now, if any.
std::atomic<KeyShifter*> on_the_mixer{nullptr};

/// Clears on_the_mixer if `shifter` is the one on it.
void leave_the_mixer(KeyShifter* shifter) {
    on_the_mixer.compare_exchange_strong(shifter, nullptr);
}
using RubberBand::RubberBandStretcher;

constexpr int KEYS = KeyShifter::MAX_KEY - KeyShifter::MIN_KEY + 1;

int clamp_key(int semitones) {
    return std::clamp(semitones, KeyShifter::MIN_KEY, KeyShifter::MAX_KEY);
}

int key_index(int key) {
    return clamp_key(key) - KeyShifter::MIN_KEY;
}

/// Equal temperament: one semitone is a frequency ratio of the twelfth root of 2.
double pitch_scale(int key) {
    return std::pow(2.0, key / 12.0);
}

RubberBandStretcher::Options stretcher_options(KeyShifter::Window window) {
    // Real time: ratios may change while the stream runs. R3 ("finer") sounds best on
    // sustained tones; high consistency lets the pitch move without a discontinuity, also
    // across 1.0. One thread: every call stays on the audio thread that makes it.
    RubberBandStretcher::Options options =
        RubberBandStretcher::OptionProcessRealTime | RubberBandStretcher::OptionEngineFiner |
        RubberBandStretcher::OptionPitchHighConsistency | RubberBandStretcher::OptionThreadingNever;
    if (window == KeyShifter::Window::short_window) {
        options |= RubberBandStretcher::OptionWindowShort;
    }
    return options;
}

int bytes_per_sample(SDL_AudioFormat format) {
    switch (format) {
        case AUDIO_S16SYS:
            return 2;
        case AUDIO_S32SYS:
        case AUDIO_F32SYS:
            return 4;
        default:
            return 0;
    }
}

// Samples to floats in -1..1 and back, clipping what the stretcher makes louder than that.
float to_float(Sint16 s) {
    return s / 32768.0f;
}
float to_float(Sint32 s) {
    return static_cast<float>(s / 2147483648.0);
}
float to_float(float s) {
    return s;
}
void from_float(float v, Sint16& s) {
    s = static_cast<Sint16>(std::lrint(std::clamp(v * 32768.0f, -32768.0f, 32767.0f)));
}
void from_float(float v, Sint32& s) {
    s = static_cast<Sint32>(std::clamp(std::lrint(v * 2147483648.0), -2147483648L, 2147483647L));
}
void from_float(float v, float& s) {
    s = std::clamp(v, -1.0f, 1.0f);
}

/// Interleaved samples from sample `first` on to one plane of floats per channel.
template <typename Sample>
void deinterleave(const void* stream, std::size_t first, int frames,
                  std::vector<std::vector<float>>& planes) {
    const Sample* in = static_cast<const Sample*>(stream) + first;
    const std::size_t channels = planes.size();
    for (std::size_t c = 0; c < channels; ++c) {
        float* plane = planes[c].data();
        for (int i = 0; i < frames; ++i)
            plane[i] = to_float(in[static_cast<std::size_t>(i) * channels + c]);
    }
}

/// One plane of floats per channel back to interleaved samples from sample `first` on.
template <typename Sample>
void interleave(const std::vector<std::vector<float>>& planes, void* stream, std::size_t first,
                int frames) {
    Sample* out = static_cast<Sample*>(stream) + first;
    const std::size_t channels = planes.size();
    for (std::size_t c = 0; c < channels; ++c) {
        const float* plane = planes[c].data();
        for (int i = 0; i < frames; ++i)
            from_float(plane[i], out[static_cast<std::size_t>(i) * channels + c]);
    }
}
}  // namespace

KeyShifter::KeyShifter(Window window) : window_(window) {}

KeyShifter::~KeyShifter() {
    uninstall();
}

bool KeyShifter::install() {
    if (installed_) return true;
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0) {
        std::cout << "Could not start key change: no audio output is open" << std::endl;
        return false;
    }
    KeyShifter* none = nullptr;
    if (!on_the_mixer.compare_exchange_strong(none, this)) {
        std::cout << "Could not start key change: the audio output has one already" << std::endl;
        return false;
    }
    if (!prepare({rate, format, channels})) {
        leave_the_mixer(this);
        std::cout << "Could not start key change: unsupported audio format" << std::endl;
        return false;
    }
    // The mixer calls the effect with its audio lock held, after mixing each block: from
    // here on only the audio thread touches the stretcher.
    installed_ = true;
    active_ = true;
    if (Mix_RegisterEffect(MIX_CHANNEL_POST, &KeyShifter::_effect, &KeyShifter::_effect_done,
                           this) == 0) {
        installed_ = false;
        active_ = false;
        leave_the_mixer(this);
        std::cout << "Could not start key change: " << Mix_GetError() << std::endl;
        return false;
    }
    return true;
}

void KeyShifter::uninstall() {
    // Unregistering takes the mixer's audio lock, so no block is being processed when it
    // returns; the mixer then calls _effect_done, which clears installed_.
    if (installed_ && Mix_UnregisterEffect(MIX_CHANNEL_POST, &KeyShifter::_effect) == 0) {
        installed_ = false;  // the output was closed under us; the effect is gone already
    }
    active_ = false;
    leave_the_mixer(this);
}

int KeyShifter::set_key(int semitones) {
    const int key = clamp_key(semitones);
    target_key_ = key;
    return key;
}

void KeyShifter::new_song(int key) {
    target_key_ = clamp_key(key);
    if (stretcher_) latency_frames_ = _latency_frames(key);
    underrun_frames_ = 0;
    reset_requested_ = true;
}

double KeyShifter::latency_ms() const {
    if (!active_) return 0.0;
    return static_cast<double>(latency_frames_.load()) * 1000.0 / format_.rate;
}

std::int64_t KeyShifter::_latency_frames(int key) const {
    return start_delay_[key_index(key)] + owed_frames_;
}

bool KeyShifter::prepare(const Format& format) {
    // While installed the stretcher belongs to the audio thread.
    if (installed_) return false;
    if (format.rate <= 0 || format.channels < 1 || format.channels > 8 ||
        bytes_per_sample(format.format) == 0) {
        return false;
    }
    format_ = format;
    bytes_per_sample_ = bytes_per_sample(format.format);
    stretcher_ = std::make_unique<RubberBandStretcher>(format.rate, format.channels,
                                                       stretcher_options(window_));
    stretcher_->setMaxProcessSize(MAX_BLOCK);
    // The lead-in and the delay depend on the pitch scale; asking before any input is cheap,
    // so learn them for every key now rather than on the audio thread.
    int max_delay = 0;
    for (int key = MIN_KEY; key <= MAX_KEY; ++key) {
        stretcher_->setPitchScale(pitch_scale(key));
        start_pad_[key_index(key)] = static_cast<int>(stretcher_->getPreferredStartPad());
        start_delay_[key_index(key)] = static_cast<int>(stretcher_->getStartDelay());
        max_delay = std::max(max_delay, start_delay_[key_index(key)]);
    }
    stretcher_->setPitchScale(1.0);
    const int required = static_cast<int>(stretcher_->getSamplesRequired());
    owed_frames_ = required / 2 + required / 8;
    crossfade_frames_ = std::max(1, format.rate * CROSSFADE_MS / 1000);

    const auto channels = static_cast<std::size_t>(format.channels);
    input_.assign(channels, std::vector<float>(MAX_BLOCK));
    scratch_.assign(channels, std::vector<float>(MAX_BLOCK));
    scratch_ptrs_.clear();
    for (std::size_t c = 0; c < channels; ++c) scratch_ptrs_.push_back(scratch_[c].data());
    // The history reaches back over the longest latency, the stretcher's pre-roll and the
    // piece just written; the fifo holds a latency's worth of output and what one piece's
    // feed (the piece and its catch-up) adds on top.
    const int max_latency = max_delay + owed_frames_;
    history_capacity_ = max_latency + PRE_ROLL + 2 * MAX_BLOCK;
    history_.assign(channels, std::vector<float>(static_cast<std::size_t>(history_capacity_)));
    fifo_capacity_ = max_latency + PRE_ROLL + 4 * MAX_BLOCK;
    fifo_.assign(channels, std::vector<float>(static_cast<std::size_t>(fifo_capacity_)));
    fifo_read_ = 0;
    fifo_size_ = 0;
    started_ = false;
    wet_ = Wet::off;
    last_music_ = Music::stopped;
    drain_left_ = 0;
    applied_key_ = 0;
    new_song(target_key_);
    active_ = true;
    return true;
}

void KeyShifter::process(void* stream, int bytes, Music music) {
    if (!stretcher_) return;
    if (reset_requested_.exchange(false)) {
        started_ = false;
        drain_left_ = 0;
        last_music_ = Music::stopped;
    }

    // Work while the music plays, and after it stops (not after a pause) until the audio
    // still in flight is out. A pause keeps everything as it is for the resume.
    if (music == Music::playing) {
        drain_left_ = 0;
    } else if (music == Music::stopped && last_music_ == Music::playing) {
        drain_left_ = static_cast<int>(delay_) + MAX_BLOCK;
    }
    last_music_ = music;
    if (music != Music::playing && drain_left_ <= 0) return;
    if (!started_) {
        if (music != Music::playing) return;
        _start_song();
    }

    const int frame_bytes = bytes_per_sample_ * format_.channels;
    const int frames = bytes / frame_bytes;
    for (int done = 0; done < frames;) {
        const int piece = std::min(MAX_BLOCK, frames - done);
        _convert_in(stream, done, piece);
        _process_frames(piece);
        _convert_out(stream, done, piece);
        done += piece;
    }
    if (music == Music::stopped) drain_left_ -= frames;
}

void KeyShifter::_start_song() {
    // Nothing of the previous song: the history is silence, and the song's first frame
    // goes out delay_ frames after it comes in.
    for (auto& channel : history_) std::fill(channel.begin(), channel.end(), 0.0f);
    now_ = 0;
    fifo_read_ = 0;
    fifo_size_ = 0;
    wet_ = Wet::off;
    wet_mix_ = 0.0f;
    const int key = target_key_.load();
    delay_ = _latency_frames(key);
    latency_frames_ = delay_;
    if (key != 0) {
        // Before the song there is only silence to cross over from: the stretcher plays
        // out from the first frame on.
        _start_wet(key, 0);
        wet_ = Wet::on;
        wet_mix_ = 1.0f;
    }
    started_ = true;
}

void KeyShifter::_start_wet(int key, std::int64_t from) {
    // The silence the stretcher wants before its first frame (its output for it is dropped
    // again, see trim_left_), then the history from `from` on.
    stretcher_->reset();
    applied_key_ = key;
    stretcher_->setPitchScale(pitch_scale(key));
    for (auto& channel : scratch_) std::fill(channel.begin(), channel.end(), 0.0f);
    for (int pad = start_pad_[key_index(key)]; pad > 0;) {
        const int piece = std::min(pad, MAX_BLOCK);
        stretcher_->process(scratch_ptrs_.data(), static_cast<std::size_t>(piece), false);
        pad -= piece;
    }
    // Lined up with the input: its output for input frame n plays in place of the delay
    // line's frame n. A key whose stretcher delays more than the song's latency allows
    // (a start at 0, a change to -6: about 850 frames at 44.1 kHz) plays that much later,
    // as a key change always did; the latency and the display clock stay as they are.
    const int late = static_cast<int>(
        std::max<std::int64_t>(0, start_delay_[key_index(key)] + owed_frames_ - delay_));
    trim_left_ = start_delay_[key_index(key)] - late;
    wet_in_ = from;
    wet_out_ = from;  // the delay line's frame that its next output frame plays in place of
    fifo_read_ = 0;
    fifo_size_ = 0;
    wet_ = Wet::starting;
}

void KeyShifter::_copy_ring(float* plane, float* ring, std::int64_t first, int frames,
                            bool into_ring) const {
    // Frame n of the song lives at n % history_capacity_: at most two runs.
    for (int done = 0; done < frames;) {
        const auto at = static_cast<int>((first + done) % history_capacity_);
        const int run = std::min(frames - done, history_capacity_ - at);
        if (into_ring) {
            std::copy_n(plane + done, run, ring + at);
        } else {
            std::copy_n(ring + at, run, plane + done);
        }
        done += run;
    }
}

float KeyShifter::_history(std::size_t channel, std::int64_t frame) const {
    if (frame < 0) return 0.0f;  // before the song: silence
    return history_[channel][static_cast<std::size_t>(frame % history_capacity_)];
}

void KeyShifter::_feed_wet(std::int64_t until, int budget) {
    while (wet_in_ < until && budget > 0) {
        const int piece =
            static_cast<int>(std::min<std::int64_t>({until - wet_in_, budget, MAX_BLOCK}));
        for (std::size_t c = 0; c < scratch_.size(); ++c) {
            for (int i = 0; i < piece; ++i) scratch_[c][i] = _history(c, wet_in_ + i);
        }
        stretcher_->process(scratch_ptrs_.data(), static_cast<std::size_t>(piece), false);
        wet_in_ += piece;
        budget -= piece;
        // Taken out as it comes, so that the stretcher never holds more than a piece.
        _fill_fifo(now_ - delay_);
    }
}

void KeyShifter::_process_frames(int frames) {
    // The piece into the history first: the delay line and the stretcher both read it there.
    for (std::size_t c = 0; c < history_.size(); ++c) {
        _copy_ring(input_[c].data(), history_[c].data(), now_, frames, true);
    }
    const std::int64_t end = now_ + frames;

    const int key = target_key_.load();
    if (key != 0 && wet_ == Wet::off) {
        _start_wet(key, now_ - delay_ - PRE_ROLL);
    } else if (key == 0 && wet_ == Wet::starting) {
        wet_ = Wet::off;  // back at 0 before it was heard
    }
    if (wet_ != Wet::off) {
        if (key != 0 && key != applied_key_) {
            // R3 with high consistency glides to the new pitch without a discontinuity.
            stretcher_->setPitchScale(pitch_scale(key));
            applied_key_ = key;
        }
        _feed_wet(end, frames + std::max(CATCH_UP, frames));
        _fill_fifo(now_ - delay_);
        // Caught up, with output ready for this piece: the crossing may begin.
        if (wet_ == Wet::starting && wet_in_ == end && fifo_size_ > 0 &&
            wet_out_ - fifo_size_ <= now_ - delay_ && wet_out_ >= end - delay_) {
            wet_ = Wet::on;
        }
    }
    _emit(frames, key);
    now_ = end;
    if (wet_ == Wet::on && key == 0 && wet_mix_ <= 0.0f) wet_ = Wet::off;
}

void KeyShifter::_fill_fifo(std::int64_t keep) {
    // What would play before `keep` is late already: dropped from the front.
    while (fifo_size_ > 0 && wet_out_ - fifo_size_ < keep) {
        fifo_read_ = (fifo_read_ + 1) % fifo_capacity_;
        --fifo_size_;
    }
    for (;;) {
        const int available = stretcher_->available();
        const int space = fifo_capacity_ - fifo_size_;
        const int take = std::min({available, MAX_BLOCK, trim_left_ + space});
        if (take <= 0) return;
        const int got = static_cast<int>(
            stretcher_->retrieve(scratch_ptrs_.data(), static_cast<std::size_t>(take)));
        int first = std::min(trim_left_, got);
        trim_left_ -= first;
        // Output frame i (after the trim) is the shifted input frame wet_out_.
        if (const std::int64_t late = keep - wet_out_; late > 0) {
            const int skip = static_cast<int>(std::min<std::int64_t>(late, got - first));
            first += skip;
            wet_out_ += skip;
        }
        for (std::size_t c = 0; c < fifo_.size(); ++c) {
            int write = (fifo_read_ + fifo_size_) % fifo_capacity_;
            for (int i = first; i < got; ++i) {
                fifo_[c][static_cast<std::size_t>(write)] =
                    scratch_[c][static_cast<std::size_t>(i)];
                if (++write == fifo_capacity_) write = 0;
            }
        }
        fifo_size_ += got - first;
        wet_out_ += got - first;
        if (got == 0) return;
    }
}

void KeyShifter::_emit(int frames, int key) {
    // Frame i of the piece goes out as input frame now_ + i - delay_: from the delay line,
    // the stretcher, or both while the output crosses from one to the other. The piece's
    // output goes back into input_, which _convert_out writes to the stream.
    if (wet_ == Wet::off) {
        // The delay line alone: the history as it was delay_ frames ago, silence before
        // the song.
        const std::int64_t from = now_ - delay_;
        const int lead = static_cast<int>(std::clamp<std::int64_t>(-from, 0, frames));
        for (std::size_t c = 0; c < history_.size(); ++c) {
            float* out = input_[c].data();
            std::fill_n(out, lead, 0.0f);
            _copy_ring(out + lead, history_[c].data(), from + lead, frames - lead, false);
        }
        return;
    }
    const float step = 1.0f / static_cast<float>(crossfade_frames_);
    const bool towards_wet = wet_ == Wet::on && key != 0;
    const std::size_t channels = history_.size();
    std::int64_t missing = 0;
    for (int i = 0; i < frames; ++i) {
        const std::int64_t frame = now_ + i - delay_;
        if (wet_ == Wet::on) {
            wet_mix_ =
                towards_wet ? std::min(1.0f, wet_mix_ + step) : std::max(0.0f, wet_mix_ - step);
        }
        // A raised cosine: the sum of the two gains is 1 and neither jumps at either end.
        const float wet_gain =
            wet_mix_ >= 1.0f ? 1.0f : 0.5f - 0.5f * std::cos(static_cast<float>(M_PI) * wet_mix_);
        const bool wet_ready = wet_mix_ > 0.0f && fifo_size_ > 0 && wet_out_ - fifo_size_ == frame;
        if (wet_mix_ > 0.0f && !wet_ready && frame >= 0) ++missing;
        for (std::size_t c = 0; c < channels; ++c) {
            const float dry = _history(c, frame);
            float out = dry;
            if (wet_ready) {
                const float wet = fifo_[c][static_cast<std::size_t>(fifo_read_)];
                out = wet_gain * wet + (1.0f - wet_gain) * dry;
            }
            input_[c][static_cast<std::size_t>(i)] = out;
        }
        if (wet_ready || (fifo_size_ > 0 && wet_out_ - fifo_size_ <= frame)) {
            fifo_read_ = (fifo_read_ + 1) % fifo_capacity_;
            --fifo_size_;
        }
    }
    if (missing > 0) underrun_frames_ += missing;
}

void KeyShifter::_convert_in(const void* stream, int offset, int frames) {
    const std::size_t first = static_cast<std::size_t>(offset) * format_.channels;
    switch (format_.format) {
        case AUDIO_S16SYS:
            deinterleave<Sint16>(stream, first, frames, input_);
            break;
        case AUDIO_S32SYS:
            deinterleave<Sint32>(stream, first, frames, input_);
            break;
        default:
            deinterleave<float>(stream, first, frames, input_);
            break;
    }
}

void KeyShifter::_convert_out(void* stream, int offset, int frames) const {
    const std::size_t first = static_cast<std::size_t>(offset) * format_.channels;
    switch (format_.format) {
        case AUDIO_S16SYS:
            interleave<Sint16>(input_, stream, first, frames);
            break;
        case AUDIO_S32SYS:
            interleave<Sint32>(input_, stream, first, frames);
            break;
        default:
            interleave<float>(input_, stream, first, frames);
            break;
    }
}

void KeyShifter::_effect(int, void* stream, int bytes, void* self) {
    // Called on the audio thread with the mixer's lock held, so asking the mixer about the
    // music here is safe (the lock is recursive) and sees a settled state.
    Music music = Music::stopped;
    if (Mix_PlayingMusic()) music = Mix_PausedMusic() ? Music::paused : Music::playing;
    static_cast<KeyShifter*>(self)->process(stream, bytes, music);
}

void KeyShifter::_effect_done(int, void* self) {
    auto* shifter = static_cast<KeyShifter*>(self);
    shifter->installed_ = false;
    shifter->active_ = false;
    leave_the_mixer(shifter);
}
