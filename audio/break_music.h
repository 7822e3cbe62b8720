// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

class AudioOutput;
class EvenLoudness;

/// The audio files of a break music folder and its sub-folders: MP3, Ogg, FLAC and WAV by
/// their suffix in any letter case, regular files only (links to them count), sorted by
/// path, at most MAX_FILES. Folders that cannot be read are passed over.
std::vector<std::string> break_music_files(const std::filesystem::path& folder);

/// The order break music plays in: the files shuffled, every file once, then shuffled
/// again; the first of a new round is never the file that ended the last one, so no file
/// plays twice in a row (unless there is only one).
class BreakOrder {
  public:
    explicit BreakOrder(std::uint32_t seed) : random_(seed) {}
    /// Starts over with `count` files.
    void reset(std::size_t count);
    /// The index of the next file to play; 0 with fewer than two files.
    std::size_t next();

  private:
    std::mt19937 random_;
    std::vector<std::size_t> round_;
    std::size_t at_ = 0;
    std::size_t last_ = SIZE_MAX;  // played last; SIZE_MAX before the first
};

/// Break music: the files of a folder played in shuffled order (BreakOrder) on the audio
/// output's one music stream whenever no song does, each fading in over FADE_IN and out over
/// FADE_OUT, at the "Break music volume" on top of its even loudness.
///
/// It starts by itself when the card between songs comes up (`card_shown` turns true),
/// and by hand (toggle()). Anything else that takes the music stream ends it at once: a
/// song started, restarted or stopped loads or stops the output, so the break music never
/// plays under a song. Its owner calls watch() every WATCH. Main thread.
class BreakMusic {
  public:
    static constexpr std::size_t MAX_FILES = 100'000;
    static constexpr std::chrono::milliseconds FADE_IN{2000};
    static constexpr std::chrono::milliseconds FADE_OUT{1000};
    /// How often it looks at the output and the card.
    static constexpr std::chrono::milliseconds WATCH{100};

    struct Uses {
        AudioOutput& audio;
        /// Sets the output gain for each file; must outlive this object.
        EvenLoudness& loudness;
        /// Whether the card between songs is up.
        std::function<bool()> card_shown;
        /// Whether a video song has the stage (playing or paused): its sound comes from the
        /// video engine, not the output. None: never.
        std::function<bool()> video_song;
        /// Called before each file starts: the output's effects forget the song.
        std::function<void()> before_file;
        /// Seed of the shuffle.
        std::uint32_t seed = std::random_device{}();
    };

    explicit BreakMusic(Uses uses);

    /// The folder to play from; empty: none, and break music is off. Read at each start.
    void set_folder(const std::string& folder);
    const std::string& folder() const { return folder_; }
    /// "Break music volume" in percent (0 to 100), at once also on what plays.
    void set_volume_percent(int percent);

    /// Starts unless it plays, no folder is chosen, the folder has no audio, or a song has
    /// the music stream or a video song the stage (playing or paused); whether it plays now.
    bool start();
    /// Fades out what plays over FADE_OUT, then stays off.
    void stop();
    /// Start when off, stop when on: "Break Music" and the B key.
    void toggle();
    /// On: a file plays (or is about to start), and it has not been stopped.
    bool playing() const { return state_ == State::playing; }
    /// The file playing now; empty when none.
    const std::string& current_file() const { return current_; }

    /// One look at the output and the card: its owner calls it every WATCH, and at once
    /// when a song takes the music stream.
    void watch();

    /// Called when it turns on or off, by hand, by the card, or by a song taking the music
    /// stream.
    void on_playing_changed(std::function<void(bool playing)> listener) {
        playing_changed_ = std::move(listener);
    }

  private:
    enum class State { off, playing, stopping };

    bool _play_next_file();
    void _set_state(State state);

    AudioOutput& audio_;
    EvenLoudness& loudness_;
    std::function<bool()> card_shown_;
    std::function<bool()> video_song_;
    std::function<void()> before_file_;
    BreakOrder order_;
    std::string folder_;
    double volume_ = 0.4;
    std::vector<std::string> files_;
    std::string current_;
    State state_ = State::off;
    bool file_fading_ = false;      ///< the current file is fading out at its end
    std::uint64_t generation_ = 0;  ///< the output's generation when our file started
    bool card_was_shown_ = false;
    std::function<void(bool)> playing_changed_;
};
