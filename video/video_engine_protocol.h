// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the program and its video engine (the lyrentis-video process, one per video song)
/// say to each other, and how the frames they share are laid out. Qt-free: both sides
/// build it.
///
/// The two talk over a Unix socket pair of type SOCK_SEQPACKET, one message a datagram: a
/// kind and its arguments as text, separated by NUL bytes. The program sends "option NAME
/// VALUE" (mpv options beside the engine's own), "key SEMITONES", "tempo PERCENT", "gain
/// DB", then "load PATH", which starts the engine's mpv core on the file; later "pause",
/// "resume", "key", "tempo", "gain", "vocals on|off", "free SLOT" and "quit". The engine
/// sends "frame SLOT" when it has drawn a picture into a slot, "time SECONDS" (media time,
/// whatever the tempo), the counts "dropped", "decoder-dropped", "delayed" and "fps" as
/// they change, "av-sync SECONDS" (how far the sound is ahead of the picture shown), "audio-tracks
/// N" once it has opened the file, "end" when the file has played to its end, and "error REASON"
/// when mpv cannot play it.
///
/// The frames are in shared memory (a memfd the program creates): SLOTS slots one after
/// another, each a picture of WIDTH x HEIGHT pixels in mpv's "bgr0" (B, G, R, padding: Qt's
/// RGB32 on a little-endian machine), rows STRIDE bytes apart. A slot belongs to the
/// engine until it reports a frame in it, then to the program until it sends "free".
namespace video_engine {

/// The engine's file name: beside the program in the build tree, under libexec installed.
constexpr const char* PROGRAM_NAME = "lyrentis-video";
/// The descriptors the engine finds open when it starts: the socket and the frames' memfd.
constexpr int SOCKET_FD = 3;
constexpr int FRAMES_FD = 4;
/// The largest message either side sends (a path, an option); longer ones are refused.
constexpr std::size_t MAX_MESSAGE_BYTES = 64 * 1024;
/// Rows start at multiples of this many bytes, as mpv's converters want.
constexpr std::size_t ROW_ALIGNMENT = 64;

// Message kinds, program to engine.
constexpr std::string_view OPTION = "option";
constexpr std::string_view KEY = "key";
/// The playback speed in percent of the song's own, the pitch kept.
constexpr std::string_view TEMPO = "tempo";
constexpr std::string_view GAIN = "gain";
/// "on": the guide vocals (the file's second audio track) play; "off": its first.
constexpr std::string_view VOCALS = "vocals";
constexpr std::string_view LOAD = "load";
constexpr std::string_view PAUSE = "pause";
constexpr std::string_view RESUME = "resume";
constexpr std::string_view FREE = "free";
constexpr std::string_view QUIT = "quit";
// Message kinds, engine to program.
constexpr std::string_view FRAME = "frame";
constexpr std::string_view TIME = "time";
constexpr std::string_view DROPPED = "dropped";
constexpr std::string_view DECODER_DROPPED = "decoder-dropped";
constexpr std::string_view DELAYED = "delayed";
constexpr std::string_view FPS = "fps";
/// mpv's "avsync": the sound's position less the shown frame's, in seconds of the song.
constexpr std::string_view AV_SYNC = "av-sync";
/// How many audio tracks the file has.
constexpr std::string_view AUDIO_TRACKS = "audio-tracks";
constexpr std::string_view END = "end";
constexpr std::string_view ERROR = "error";

struct Message {
    std::string kind;
    std::vector<std::string> args;
};

/// The datagram for a message. Throws std::invalid_argument when the kind is empty, a part
/// holds a NUL byte, or the whole is longer than MAX_MESSAGE_BYTES.
std::string encode(std::string_view kind, std::initializer_list<std::string_view> args = {});
/// The message in a datagram; none when it is empty, too long or has an empty kind.
std::optional<Message> decode(std::string_view datagram);

/// A decimal integer with an optional leading '-', or none (no '+', spaces or other text).
std::optional<std::int64_t> parse_int(std::string_view text);
/// A decimal number as std::to_chars writes it, or none; "inf" and "-inf" too.
std::optional<double> parse_double(std::string_view text);
/// The shortest text that parse_double reads back as the same number.
std::string format_double(double value);

/// The shape of the shared frames.
struct FrameLayout {
    int width = 0;   ///< pixels
    int height = 0;  ///< pixels
    int slot_count = 0;
    std::size_t stride = 0;      ///< bytes from one row to the next
    std::size_t slot_bytes = 0;  ///< from one slot to the next, a whole number of pages

    /// The layout for `slot_count` frames of `width` x `height`; none when a side is not
    /// positive, there is no slot, or the whole would not fit in memory's sizes.
    static std::optional<FrameLayout> for_size(int width, int height, int slot_count);
    std::size_t total_bytes() const { return slot_bytes * static_cast<std::size_t>(slot_count); }
    std::size_t offset(int slot) const { return slot_bytes * static_cast<std::size_t>(slot); }
};

}  // namespace video_engine
