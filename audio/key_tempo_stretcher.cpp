// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/key_tempo_stretcher.h"

#include <rubberband/RubberBandStretcher.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "library/tempo_range.h"

namespace {
using RubberBand::RubberBandStretcher;

int clamp_key(int semitones) {
    return std::clamp(semitones, KeyTempoStretcher::MIN_KEY, KeyTempoStretcher::MAX_KEY);
}

/// Equal temperament: one semitone is a frequency ratio of the twelfth root of 2.
double pitch_scale(int key) {
    return std::pow(2.0, key / 12.0);
}

/// Media frames per output frame at `tempo` percent.
double speed_of(int tempo) {
    return tempo / 100.0;
}

bool plain(int key, int tempo) {
    return key == 0 && tempo == tempo_range::NORMAL;
}

// Frames read from the source at once at least: decoders work best on whole blocks.
constexpr int READ_BLOCK = 1024;
// Input frames handed to the stretcher per process() call.
constexpr int FEED_BLOCK = 1024;
}  // namespace

KeyTempoStretcher::KeyTempoStretcher() = default;
KeyTempoStretcher::~KeyTempoStretcher() = default;

bool KeyTempoStretcher::prepare(int rate, int channels) {
    if (rate <= 0 || channels < 1 || channels > 8) return false;
    rate_ = rate;
    channels_ = channels;
    // Real time: the ratios may change while the stream runs. R3 ("finer") sounds best on
    // sustained tones; high consistency lets the pitch move without a discontinuity. One
    // thread: every call stays on the audio thread that makes it.
    stretcher_ = std::make_unique<RubberBandStretcher>(
        static_cast<std::size_t>(rate), static_cast<std::size_t>(channels),
        RubberBandStretcher::OptionProcessRealTime | RubberBandStretcher::OptionEngineFiner |
            RubberBandStretcher::OptionPitchHighConsistency |
            RubberBandStretcher::OptionThreadingNever);
    stretcher_->setMaxProcessSize(MAX_BLOCK);
    crossfade_frames_ = std::max(1, rate * CROSSFADE_MS / 1000);
    // Measured with clicks through changes between 80 % and 120 %: the new ratio shows in
    // the output about four fifths of the start delay's input before the input taken next.
    ratio_lag_ = 0.8 * static_cast<double>(stretcher_->getStartDelay());

    const auto ch = static_cast<std::size_t>(channels);
    // The ring reaches back over the pre-roll behind the copy and ahead over what the
    // stretcher holds and its fifo: a second and some blocks is ample at any rate.
    ring_capacity_ = rate + 16 * MAX_BLOCK;
    ring_.assign(static_cast<std::size_t>(ring_capacity_) * ch, 0.0f);
    read_buffer_.assign(static_cast<std::size_t>(MAX_BLOCK) * ch, 0.0f);
    planes_.assign(ch, std::vector<float>(MAX_BLOCK));
    plane_ptrs_.clear();
    for (auto& plane : planes_) plane_ptrs_.push_back(plane.data());
    // The stretcher's first work away from 1:1 costs far more than any after it (measured:
    // 0.3 s of CPU for one block): done here on the main thread, not in the first block that
    // leaves the plain copy.
    stretcher_->setTimeRatio(1.25);
    stretcher_->setPitchScale(pitch_scale(3));
    for (int i = 0; i < 8; ++i) {
        stretcher_->process(plane_ptrs_.data(), FEED_BLOCK, false);
        while (stretcher_->available() > 0) {
            stretcher_->retrieve(plane_ptrs_.data(), static_cast<std::size_t>(std::min(
                                                         stretcher_->available(), FEED_BLOCK)));
        }
    }
    stretcher_->setTimeRatio(1.0);
    stretcher_->setPitchScale(1.0);
    stretcher_->reset();
    fifo_capacity_ = 8 * MAX_BLOCK;
    fifo_.assign(ch, std::vector<float>(static_cast<std::size_t>(fifo_capacity_)));
    fifo_media_.assign(static_cast<std::size_t>(fifo_capacity_), 0.0);
    reset_requested_ = true;
    return true;
}

void KeyTempoStretcher::new_song(int key, int tempo) {
    target_key_ = clamp_key(key);
    target_tempo_ = tempo_range::clamp_tempo(tempo);
    underrun_frames_ = 0;
    written_frames_ = 0.0;
    ended_ = false;
    reset_requested_ = true;
}

int KeyTempoStretcher::set_key(int semitones) {
    const int key = clamp_key(semitones);
    target_key_ = key;
    return key;
}

int KeyTempoStretcher::set_tempo(int percent) {
    const int tempo = tempo_range::clamp_tempo(percent);
    target_tempo_ = tempo;
    return tempo;
}

double KeyTempoStretcher::written_ms() const {
    if (rate_ <= 0) return 0.0;
    return written_frames_.load() * 1000.0 / rate_;
}

void KeyTempoStretcher::_start_song() {
    ring_end_ = 0;
    source_ended_ = false;
    copy_at_ = 0;
    media_ = 0.0;
    wet_ = Wet::off;
    wet_mix_ = 0.0f;
    fifo_read_ = 0;
    fifo_size_ = 0;
    ended_ = false;
    const int key = target_key_.load();
    const int tempo = target_tempo_.load();
    if (!plain(key, tempo)) {
        // Before the song there is only silence to cross over from: the stretcher plays
        // from the first frame on.
        _start_wet(key, tempo, 0);
        wet_ = Wet::on;
        wet_mix_ = 1.0f;
    }
}

int KeyTempoStretcher::pull(float* out, int frames, FrameSource& source) {
    if (!stretcher_ || frames <= 0) return 0;
    source_ = &source;
    if (reset_requested_.exchange(false)) _start_song();
    if (ended_) return 0;
    int done = 0;
    while (done < frames) {
        const int piece = std::min(MAX_BLOCK, frames - done);
        const int got = _pull_piece(out + static_cast<std::size_t>(done) * channels_, piece);
        done += got;
        if (got < piece) {
            ended_ = true;
            break;
        }
    }
    written_frames_ = media_;
    source_ = nullptr;
    return done;
}

int KeyTempoStretcher::_pull_piece(float* out, int frames) {
    const int key = target_key_.load();
    const int tempo = target_tempo_.load();
    const bool wanted_plain = plain(key, tempo);
    if (!wanted_plain && wet_ == Wet::off) {
        _start_wet(key, tempo, copy_at_ - PRE_ROLL);
    } else if (wanted_plain && wet_ == Wet::starting) {
        wet_ = Wet::off;  // back before it was heard
    }
    if (!wanted_plain && wet_ != Wet::off) _steer_wet(key, tempo);

    if (wet_ == Wet::starting) {
        // Catch up while the copy plays: what the stretcher makes for frames the copy has
        // played already is dropped, and once it has this piece ready the output crosses.
        keep_media_ = static_cast<double>(copy_at_);
        _feed_wet(frames, static_cast<std::int64_t>(frames * speed_of(applied_tempo_)) + CATCH_UP);
        if (fifo_size_ >= frames) wet_ = Wet::on;
    } else if (wet_ == Wet::on) {
        keep_media_ = -1e300;
        _feed_wet(frames, INT64_MAX);
    }
    if (wet_ != Wet::on) return _copy_out(out, frames);
    const int got = _mix_out(out, frames, !wanted_plain);
    if (wet_mix_ <= 0.0f) wet_ = Wet::off;
    return got;
}

void KeyTempoStretcher::_read_until(std::int64_t until) {
    while (ring_end_ < until && !source_ended_) {
        const int want =
            static_cast<int>(std::clamp<std::int64_t>(until - ring_end_, READ_BLOCK, MAX_BLOCK));
        const int got = source_->read(read_buffer_.data(), want);
        const auto ch = static_cast<std::size_t>(channels_);
        for (int done = 0; done < got;) {
            const auto at = static_cast<std::size_t>((ring_end_ + done) % ring_capacity_);
            const int run = static_cast<int>(
                std::min<std::int64_t>(got - done, ring_capacity_ - static_cast<std::int64_t>(at)));
            std::memcpy(&ring_[at * ch], &read_buffer_[static_cast<std::size_t>(done) * ch],
                        static_cast<std::size_t>(run) * ch * sizeof(float));
            done += run;
        }
        ring_end_ += std::max(got, 0);
        if (got < want) source_ended_ = true;
    }
}

float KeyTempoStretcher::_frame(int channel, std::int64_t frame) const {
    // Before the song and after its end: silence.
    if (frame < 0 || frame >= ring_end_ || frame < ring_end_ - ring_capacity_) return 0.0f;
    return ring_[static_cast<std::size_t>(frame % ring_capacity_) * channels_ + channel];
}

int KeyTempoStretcher::_copy_out(float* out, int frames) {
    _read_until(copy_at_ + frames);
    const int count = static_cast<int>(std::clamp<std::int64_t>(ring_end_ - copy_at_, 0, frames));
    const auto ch = static_cast<std::size_t>(channels_);
    for (int done = 0; done < count;) {
        const auto at = static_cast<std::size_t>((copy_at_ + done) % ring_capacity_);
        const int run = static_cast<int>(
            std::min<std::int64_t>(count - done, ring_capacity_ - static_cast<std::int64_t>(at)));
        std::memcpy(out + static_cast<std::size_t>(done) * ch, &ring_[at * ch],
                    static_cast<std::size_t>(run) * ch * sizeof(float));
        done += run;
    }
    copy_at_ += count;
    media_ = static_cast<double>(copy_at_);
    return count;
}

void KeyTempoStretcher::_start_wet(int key, int tempo, std::int64_t from) {
    stretcher_->reset();
    stretcher_->setTimeRatio(1.0 / speed_of(tempo));
    stretcher_->setPitchScale(pitch_scale(key));
    applied_key_ = key;
    applied_tempo_ = tempo;
    // The stretcher wants some input in front of the first frame it is to line up with (its
    // start pad): it gets the song's frames before `from` (silence before the song), within
    // the feed's budget like the rest. Its output for them, and the delay after, are dropped
    // (trim_left_), so that its first output frame after the trim is media frame `from`.
    trim_left_ = static_cast<int>(stretcher_->getStartDelay());
    wet_in_ = from - static_cast<std::int64_t>(stretcher_->getPreferredStartPad());
    wet_final_ = false;
    wet_done_ = false;
    wet_media_ = static_cast<double>(from);
    wet_speed_ = speed_of(tempo);
    changes_first_ = 0;
    changes_count_ = 0;
    fifo_read_ = 0;
    fifo_size_ = 0;
    wet_ = Wet::starting;
}

void KeyTempoStretcher::_steer_wet(int key, int tempo) {
    if (key != applied_key_) {
        // R3 with high consistency glides to the new pitch without a discontinuity.
        stretcher_->setPitchScale(pitch_scale(key));
        applied_key_ = key;
    }
    if (tempo == applied_tempo_) return;
    stretcher_->setTimeRatio(1.0 / speed_of(tempo));
    applied_tempo_ = tempo;
    // The new ratio reaches the output with the input the stretcher takes from now on, less
    // what it holds already (ratio_lag_); the output's media position runs at the new speed
    // from there.
    const double from = std::max(wet_media_, static_cast<double>(wet_in_) - ratio_lag_);
    SpeedChange change{from, speed_of(tempo)};
    if (changes_count_ > 0) {
        SpeedChange& last = changes_[(changes_first_ + changes_count_ - 1) % changes_.size()];
        if (change.from <= last.from || changes_count_ == static_cast<int>(changes_.size())) {
            last.speed = change.speed;
            return;
        }
    }
    changes_[(changes_first_ + changes_count_) % changes_.size()] = change;
    ++changes_count_;
}

void KeyTempoStretcher::_feed_wet(int wanted, std::int64_t budget) {
    while (fifo_size_ < wanted && !wet_done_) {
        _retrieve();
        if (fifo_size_ >= wanted) return;
        if (wet_final_) {
            // Everything has gone in: what is left comes out, then available() says -1.
            if (stretcher_->available() < 0) wet_done_ = true;
            if (stretcher_->available() <= 0) return;
            continue;
        }
        if (budget <= 0) return;
        const int piece = static_cast<int>(std::min<std::int64_t>(FEED_BLOCK, budget));
        _read_until(wet_in_ + piece);
        int count = piece;
        bool final = false;
        if (source_ended_ && wet_in_ + piece >= ring_end_) {
            count = static_cast<int>(std::max<std::int64_t>(0, ring_end_ - wet_in_));
            final = true;
        }
        for (int c = 0; c < channels_; ++c) {
            float* plane = planes_[static_cast<std::size_t>(c)].data();
            for (int i = 0; i < count; ++i) plane[i] = _frame(c, wet_in_ + i);
        }
        stretcher_->process(plane_ptrs_.data(), static_cast<std::size_t>(count), final);
        wet_in_ += count;
        wet_final_ = final;
        budget -= std::max(count, 1);
    }
}

void KeyTempoStretcher::_retrieve() {
    const double song_end =
        source_ended_ ? static_cast<double>(ring_end_) : std::numeric_limits<double>::max();
    for (;;) {
        const int available = stretcher_->available();
        const int space = fifo_capacity_ - fifo_size_;
        const int take = std::min({available, MAX_BLOCK, trim_left_ + space});
        if (take <= 0) return;
        const int got = static_cast<int>(
            stretcher_->retrieve(plane_ptrs_.data(), static_cast<std::size_t>(take)));
        if (got <= 0) return;
        const int trimmed = std::min(trim_left_, got);
        trim_left_ -= trimmed;
        for (int i = trimmed; i < got; ++i) {
            // The frame's media position, and the speed from it to the next frame: a tempo
            // change reaches the output once the output has reached where it began.
            while (changes_count_ > 0 && wet_media_ >= changes_[changes_first_].from) {
                wet_speed_ = changes_[changes_first_].speed;
                changes_first_ = (changes_first_ + 1) % static_cast<int>(changes_.size());
                --changes_count_;
            }
            const double media = wet_media_;
            wet_media_ += wet_speed_;
            if (media < keep_media_ || media >= song_end) continue;
            const int write = (fifo_read_ + fifo_size_) % fifo_capacity_;
            for (std::size_t c = 0; c < fifo_.size(); ++c) {
                fifo_[c][static_cast<std::size_t>(write)] = planes_[c][static_cast<std::size_t>(i)];
            }
            fifo_media_[static_cast<std::size_t>(write)] = media;
            ++fifo_size_;
        }
    }
}

int KeyTempoStretcher::_mix_out(float* out, int frames, bool towards_wet) {
    const float step = 1.0f / static_cast<float>(crossfade_frames_);
    const auto ch = static_cast<std::size_t>(channels_);
    std::int64_t missing = 0;
    for (int i = 0; i < frames; ++i) {
        wet_mix_ = towards_wet ? std::min(1.0f, wet_mix_ + step) : std::max(0.0f, wet_mix_ - step);
        const bool have_wet = fifo_size_ > 0;
        if (!have_wet && wet_done_ && (towards_wet || wet_mix_ > 0.5f)) return i;  // the end
        const bool copy_needed = wet_mix_ < 1.0f || !have_wet;
        if (copy_needed) {
            _read_until(copy_at_ + 1);
            if (copy_at_ >= ring_end_ && !have_wet) return i;  // the end
        }
        if (!have_wet && !wet_done_) ++missing;
        // A raised cosine: the two gains add up to 1 and neither jumps at either end.
        const float wet_gain =
            !have_wet
                ? 0.0f
                : (wet_mix_ >= 1.0f ? 1.0f
                                    : 0.5f - 0.5f * std::cos(static_cast<float>(M_PI) * wet_mix_));
        float* frame = out + static_cast<std::size_t>(i) * ch;
        for (int c = 0; c < channels_; ++c) {
            const float dry = wet_gain < 1.0f ? _frame(c, copy_at_) : 0.0f;
            const float wet =
                have_wet ? fifo_[static_cast<std::size_t>(c)][static_cast<std::size_t>(fifo_read_)]
                         : 0.0f;
            frame[c] = wet_gain * wet + (1.0f - wet_gain) * dry;
        }
        double wet_media = media_;
        if (have_wet) {
            wet_media =
                fifo_media_[static_cast<std::size_t>(fifo_read_)] + speed_of(applied_tempo_);
            fifo_read_ = (fifo_read_ + 1) % fifo_capacity_;
            --fifo_size_;
        }
        // The media position follows whichever side is the louder; the copy keeps up with
        // the stretcher while it is not heard, so that a crossing back starts in line.
        if (wet_mix_ >= 1.0f && have_wet) {
            copy_at_ = std::llround(wet_media);
        } else {
            ++copy_at_;
        }
        media_ = wet_gain >= 0.5f ? wet_media : static_cast<double>(copy_at_);
    }
    if (missing > 0) underrun_frames_ += missing;
    return frames;
}
