// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL2/SDL_audio.h>

#include <atomic>

/// The guide vocals of a multiplex song: such a recording has the backing on both channels
/// and the guide vocals on the left one only. Vocals off plays the right channel on both
/// speakers; vocals on plays both channels as they are. Any other music (other songs, break
/// music) passes unchanged.
///
/// Installed on SDL_mixer's post-mix path before the key change (the mixer runs its effects
/// in the order they were installed): it then works on the song's own channels, before the
/// pitch shifter, whose stereo processing may carry a little of one channel into the other,
/// and the switch is heard after the key change's latency, in step with the lyrics. It
/// works on the mixed output block by block on the audio thread; the main thread talks to
/// it through atomics. A switch crosses over from one mapping to the other in a straight
/// line over CROSSFADE_MS, so it neither clicks nor breaks. One per audio output.
class MultiplexVocals {
  public:
    /// How long a switch takes to cross over, in milliseconds.
    static constexpr int CROSSFADE_MS = 20;

    /// The output's sample format, as SDL describes it.
    struct Format {
        int rate = 44100;                       ///< frames per second
        SDL_AudioFormat format = AUDIO_S16SYS;  ///< AUDIO_S16SYS, AUDIO_S32SYS or AUDIO_F32SYS
        int channels = 2;                       ///< 2 or more; the first two are left, right
    };

    MultiplexVocals() = default;
    ~MultiplexVocals();
    MultiplexVocals(const MultiplexVocals&) = delete;
    MultiplexVocals& operator=(const MultiplexVocals&) = delete;

    /// Prepares for the open output's format and puts the effect on its post-mix path (main
    /// thread). On failure prints "Could not start the vocals switch: " and the reason and
    /// returns false; the music then plays as it is.
    bool install();
    /// Takes the effect off the output.
    void uninstall();
    bool installed() const { return installed_.load(); }

    /// Main thread, before the next music starts: whether it is a multiplex song, which
    /// then starts with the vocals off; other music passes unchanged. Takes effect at the
    /// next block, at once (no crossfade: nothing plays yet).
    void new_song(bool multiplex);
    /// Main thread: the vocals on or off, crossing over in CROSSFADE_MS; nothing changes
    /// for music that is not a multiplex song.
    void set_vocals(bool on);
    bool vocals() const { return on_.load(); }
    /// Whether the current music is a multiplex song (new_song()).
    bool multiplex() const { return multiplex_.load(); }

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
    std::atomic<bool> multiplex_{false};
    std::atomic<bool> on_{false};
    std::atomic<bool> jump_{false};  // new_song(): the next block takes the mapping at once
    // Audio thread only (after prepare()). The left channel's share of the left output:
    // 1 plays both channels as they are, 0 the right channel on both.
    double left_share_ = 1.0;
    double step_ = 1.0;  // change of left_share_ per frame while crossing over
};
