// SPDX-License-Identifier: GPL-3.0-or-later
// A song's audio file decoded as a stream: each format, a rate and channel count other than
// the output's, damaged files and the end of the song. The fixtures are written with
// libsndfile's encoders into a temporary folder.
#include "audio/sound_file.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int RATE = 44100;
constexpr int CHANNELS = 2;
constexpr double FREQUENCY = 441.0;

/// A temporary folder, removed with everything in it.
class Folder {
  public:
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "lyrentis-sound-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~Folder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

/// Writes one second of a sine at FREQUENCY (half of full scale) in `format`.
void write_sine(const fs::path& file, int format, int rate, int channels) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    ASSERT_NE(out, nullptr) << sf_strerror(nullptr);
    std::vector<float> samples(static_cast<std::size_t>(rate) * channels);
    for (int i = 0; i < rate; ++i) {
        for (int c = 0; c < channels; ++c)
            samples[static_cast<std::size_t>(i) * channels + c] =
                0.5f * static_cast<float>(std::sin(2 * M_PI * FREQUENCY * i / rate));
    }
    sf_writef_float(out, samples.data(), rate);
    sf_close(out);
}

/// Everything the file gives, read in blocks of `block` frames, as the stretcher reads it.
std::vector<float> read_all(SoundFile& file, int block = 700) {
    std::vector<float> all, buffer(static_cast<std::size_t>(block) * CHANNELS);
    for (int guard = 0; guard < 10000; ++guard) {
        const int got = file.read(buffer.data(), block);
        all.insert(all.end(), buffer.begin(), buffer.begin() + got * CHANNELS);
        if (got < block) break;
    }
    return all;
}

/// The frequency of the left channel from its rising zero crossings, over its middle.
double frequency(const std::vector<float>& x) {
    const std::size_t frames = x.size() / CHANNELS;
    double first = -1, last = -1;
    int cycles = -1;
    for (std::size_t i = frames / 5 + 1; i < frames * 4 / 5; ++i) {
        const float a = x[(i - 1) * CHANNELS], b = x[i * CHANNELS];
        if (a < 0 && b >= 0) {
            const double at = static_cast<double>(i - 1) + a / (a - b);
            if (first < 0) first = at;
            last = at;
            ++cycles;
        }
    }
    return cycles > 0 ? cycles * RATE / (last - first) : 0.0;
}

}  // namespace

// Each format, at the output's rate and at others, mono and stereo: one second of the
// sine comes out as one second at the output's rate and channels, at its own pitch.
TEST(SoundFile, DecodesEachFormatToTheOutputsRateAndChannels) {
    const struct Case {
        const char* name;
        int format;
        int rate, channels;
        double length_slack_ms;  // encoders' padding at the start and end
    } cases[] = {
        {"a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, RATE, 2, 0},
        {"a.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, RATE, 2, 0},
        {"a.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, RATE, 2, 5},
        {"a.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, RATE, 2, 60},
        {"mono 22050.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 5},
        {"48000.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_24, 48000, 2, 5},
        {"32000.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 32000, 1, 80},
    };
    Folder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = folder.path() / c.name;
        write_sine(file, c.format, c.rate, c.channels);
        SoundFile sound(file.string(), RATE, CHANNELS);
        EXPECT_EQ(sound.file_rate(), c.rate);
        const std::vector<float> all = read_all(sound);
        const double length_ms = all.size() / CHANNELS * 1000.0 / RATE;
        EXPECT_NEAR(length_ms, 1000.0, 5 + c.length_slack_ms);
        if (sound.duration_ms() >= 0)
            EXPECT_NEAR(sound.duration_ms(), 1000.0, c.length_slack_ms + 5);
        EXPECT_NEAR(frequency(all), FREQUENCY, FREQUENCY * 0.005);
        const std::size_t middle = all.size() / 2 / CHANNELS * CHANNELS;
        EXPECT_NEAR(all[middle], all[middle + 1], 1e-6) << "both channels carry the sine";

        // The end stays the end, and a rewind starts over with the same frames.
        std::vector<float> more(64 * CHANNELS);
        EXPECT_EQ(sound.read(more.data(), 64), 0);
        sound.rewind();
        ASSERT_EQ(sound.read(more.data(), 64), 64);
        for (std::size_t i = 0; i < more.size(); ++i) ASSERT_NEAR(more[i], all[i], 1e-4) << i;
    }
}

// A file that is no audio, or none at all, is refused with the decoder's reason; one cut
// short plays what it has and ends there.
TEST(SoundFile, RefusesWhatIsNoAudioAndEndsWhereAFileIsCutShort) {
    Folder folder;
    const fs::path whole = folder.path() / "whole.wav";
    write_sine(whole, SF_FORMAT_WAV | SF_FORMAT_PCM_16, RATE, 2);
    const auto bytes = fs::file_size(whole);

    const fs::path cut = folder.path() / "cut.wav";
    fs::copy_file(whole, cut);
    fs::resize_file(cut, bytes / 2);
    SoundFile cut_sound(cut.string(), RATE, CHANNELS);
    const double cut_ms = read_all(cut_sound).size() / CHANNELS * 1000.0 / RATE;
    EXPECT_NEAR(cut_ms, 500.0, 5.0);

    const fs::path cut_mp3 = folder.path() / "cut.mp3";
    write_sine(cut_mp3, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, RATE, 2);
    fs::resize_file(cut_mp3, fs::file_size(cut_mp3) / 2);
    SoundFile cut_mp3_sound(cut_mp3.string(), RATE, CHANNELS);
    // Variable bit rate: half the bytes are not quite half the time.
    EXPECT_NEAR(read_all(cut_mp3_sound).size() / CHANNELS * 1000.0 / RATE, 450.0, 150.0);

    const struct Case {
        const char* name;
        std::string content;
    } refused[] = {
        {"text.mp3", std::string(4000, 'x')},
        {"empty.ogg", ""},
        {"header only.wav", std::string("RIFF\x24\x00\x00\x00WAVEfmt ", 16)},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        const fs::path file = folder.path() / c.name;
        std::ofstream(file, std::ios::binary) << c.content;
        try {
            SoundFile sound(file.string(), RATE, CHANNELS);
            ADD_FAILURE() << "opened";
        } catch (const std::runtime_error& e) {
            EXPECT_STRNE(e.what(), "");
        }
    }
    EXPECT_THROW(SoundFile((folder.path() / "missing.mp3").string(), RATE, CHANNELS),
                 std::runtime_error);
    EXPECT_THROW(SoundFile(folder.path().string(), RATE, CHANNELS), std::runtime_error)
        << "a folder";
}
