// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL2/SDL_audio.h>

#include <atomic>

/// A gain on everything the audio output plays, for even loudness: each song (and the
/// break music) is raised or lowered by the gain that brings it to the loudness target,
/// up to +6 dB, which the mixer's own music volume (at most 1) cannot do.
///
/// Installed on SDL_mixer's post-mix path after the key change, so it works on the mixed
/// output block by block on the audio thread; samples beyond full scale are clipped to it
/// (the gain is chosen so that measured music never gets there). The main thread sets the
/// gain through an atomic; the audio thread moves to it in a straight line over RAMP_FRAMES,
/// so a change never clicks. One LoudnessGain per audio output.
class LoudnessGain {
  public:
    /// Frames over which a new gain is reached: 10 ms at 44.1 kHz.
    static constexpr int RAMP_FRAMES = 441;

    /// The output's sample format, as SDL describes it.
    struct Format {
        int rate = 44100;                       ///< frames per second
        SDL_AudioFormat format = AUDIO_S16SYS;  ///< AUDIO_S16SYS, AUDIO_S32SYS or AUDIO_F32SYS
        int channels = 2;
    };

    LoudnessGain() = default;
    ~LoudnessGain();
    LoudnessGain(const LoudnessGain&) = delete;
    LoudnessGain& operator=(const LoudnessGain&) = delete;

    /// Prepares for the open output's format and puts the gain on its post-mix path (main
    /// thread). On failure prints "Could not start even loudness: " and the reason and
    /// returns false; the music then plays as it is.
    bool install();
    /// Takes the gain off the output.
    void uninstall();
    bool installed() const { return installed_.load(); }

    /// Main thread: the gain to move to, in dB (a factor of 10^(dB/20)).
    void set_gain_db(double db);
    /// Main thread: the gain to move to as a factor (0 is silence); negative counts as 0.
    void set_gain(double factor);
    /// The factor last set.
    double gain() const { return target_.load(); }

    /// Takes the format (main thread, before the first process(); install() calls it).
    /// False for a format it cannot handle, or while installed.
    bool prepare(const Format& format);
    /// The audio thread's work on one block of interleaved samples in the prepared format,
    /// changed in place. Exposed for tests without an audio device.
    void process(void* stream, int bytes);

  private:
    template <typename Sample>
    void _apply(Sample* samples, int frames);
    static void _effect(int channel, void* stream, int bytes, void* self);
    static void _effect_done(int channel, void* self);

    Format format_;
    std::atomic<bool> installed_{false};
    std::atomic<double> target_{1.0};
    // Audio thread only (after prepare()).
    double current_ = 1.0;  // the factor of the latest frame
    double ramp_to_ = 1.0;  // the target the ramp heads for
    double step_ = 0;       // change of the factor per frame until it gets there
};
