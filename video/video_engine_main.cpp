// SPDX-License-Identifier: GPL-3.0-or-later
// lyrentis-video: plays one video song for the program, in a process of its own, so that
// the decoders' memory goes back to the system with the process when the song ends and a
// decoder that crashes on a broken file does not take the program down. Qt-free: it links
// libmpv (mpv's library) and the C++ runtime only.
//
//   lyrentis-video WIDTH HEIGHT SLOTS PARENT_PID
//
// The program starts it with its end of a socket pair open as descriptor 3 and the memfd
// of the shared frames as descriptor 4 (see video_engine_protocol.h for what they say and
// how the frames lie). It draws each picture with mpv's software render API on a thread
// of its own straight into a free slot; the sound goes out through mpv's own audio output,
// through mpv's "rubberband" filter (Rubber Band's R3 engine) for the key change. It ends
// on "quit", when the socket closes, and when the program dies.
//
// The tempo is mpv's "speed". mpv hands a change of speed to the last filter of the chain
// that takes one before it thinks of inserting its own time-stretcher (scaletempo2), and
// our rubberband takes it: one Rubber Band stretcher does the key and the tempo at once,
// and a change of either is heard without a break. The positions ("time-pos") stay in the
// song's own time.
//
// The guide vocals: a file with two audio tracks or more has the backing on its first and
// the song with vocals on its second. Both are decoded at once ("lavfi-complex" puts them
// side by side as the four channels of one stream) and a mix in front of the key change
// lets one pair through; "vocals" changes the mix's weights, so the sound goes on without
// a break. (Switching mpv's "aid" instead reloads the audio: a capture lost some 80 ms
// of the song at the switch.)
#include <mpv/client.h>
#include <mpv/render.h>
#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "video/video_engine_protocol.h"

namespace {

using namespace video_engine;

constexpr const char* KEY_FILTER = "key";        // label of our rubberband filter
constexpr const char* VOCALS_FILTER = "vocals";  // label of our mix of the two tracks
/// The hook that runs once the file is open and before its tracks are chosen.
constexpr std::uint64_t PRELOADED_HOOK = 1000;
/// The first two audio tracks side by side: track 1 as front, track 2 as back channels,
/// each made stereo first (a mono or 5.1 track too).
constexpr const char* BOTH_TRACKS =
    "[aid1]aformat=channel_layouts=stereo[first];"
    "[aid2]aformat=channel_layouts=stereo[second];"
    "[first][second]join=inputs=2:channel_layout=quad:map=0.FL-FL|0.FR-FR|1.FL-BL|1.FR-BR[ao]";
/// The mix of the four channels into two, one pair at full weight (amix's "weights" can
/// change while it plays).
constexpr const char* VOCALS_MIX =
    "asplit=2[backing][vocals];"
    "[backing]channelmap=map=FL-FL|FR-FR:channel_layout=stereo[b];"
    "[vocals]channelmap=map=BL-FL|BR-FR:channel_layout=stereo[v];"
    "[b][v]amix=inputs=2:normalize=0:weights=";

/// A property of mpv's we observe and the message its changes go out as.
struct Observed {
    const char* property;
    mpv_format format;  ///< MPV_FORMAT_DOUBLE or MPV_FORMAT_INT64
    std::string_view message;
};

/// Observed under their index + 1, the number their changes come back with.
constexpr Observed OBSERVED[] = {
    {"time-pos", MPV_FORMAT_DOUBLE, TIME},
    {"frame-drop-count", MPV_FORMAT_INT64, DROPPED},
    {"decoder-frame-drop-count", MPV_FORMAT_INT64, DECODER_DROPPED},
    {"vo-delayed-frame-count", MPV_FORMAT_INT64, DELAYED},
    {"container-fps", MPV_FORMAT_DOUBLE, FPS},
    {"avsync", MPV_FORMAT_DOUBLE, AV_SYNC},
};

/// Pitch factor of a key change: twelve equal semitones to the octave.
std::string pitch_scale(std::int64_t semitones) {
    return std::to_string(std::pow(2.0, static_cast<double>(semitones) / 12.0));
}

/// mpv's "speed" for a tempo in percent.
double mpv_speed(std::int64_t percent) {
    return static_cast<double>(percent) / 100.0;
}

/// amix's weights: the first track alone, or the second.
const char* vocals_weights(bool on) {
    return on ? "0 1" : "1 0";
}

/// mpv's "volume" for a gain in dB: mpv scales its sound by (volume / 100)^3.
double mpv_volume(double db) {
    if (!std::isfinite(db)) return db > 0 ? 100.0 : 0.0;
    return 100.0 * std::pow(10.0, db / 60.0);
}

/// Our end of the socket. send() puts one whole datagram at a time, so the main thread and
/// the render thread both send without a lock. A send blocks while the program has not read
/// what came before; it fails once the program has gone.
class Link {
  public:
    explicit Link(int fd) : fd_(fd) {}
    bool send(std::string_view kind, std::initializer_list<std::string_view> args = {}) const {
        std::string datagram;
        try {
            datagram = encode(kind, args);
        } catch (const std::exception&) {
            return false;
        }
        for (;;) {
            const ssize_t sent = ::send(fd_, datagram.data(), datagram.size(), MSG_NOSIGNAL);
            if (sent >= 0) return true;
            if (errno != EINTR) return false;
        }
    }
    int fd() const { return fd_; }

  private:
    const int fd_;
};

/// The shared frames and who holds each slot. Thread-safe.
class Frames {
  public:
    Frames(const FrameLayout& layout, std::uint8_t* base) : layout_(layout), base_(base) {
        states_.assign(static_cast<std::size_t>(layout.slot_count), State::free);
    }
    const FrameLayout& layout() const { return layout_; }
    std::uint8_t* pixels(int slot) const { return base_ + layout_.offset(slot); }

    /// A free slot, now being drawn; -1 when the program holds them all.
    int take() {
        const std::lock_guard lock(lock_);
        for (std::size_t i = 0; i < states_.size(); ++i) {
            if (states_[i] == State::free) {
                states_[i] = State::drawing;
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    /// The slot drawn was not shown after all.
    void drop(int slot) { _set(slot, State::drawing, State::free); }
    /// The slot's picture went to the program.
    void shown(int slot) { _set(slot, State::drawing, State::shown); }
    /// The program let go of the slot; a slot it does not hold is left as it is.
    void freed(std::int64_t slot) {
        if (slot >= 0 && slot < layout_.slot_count)
            _set(static_cast<int>(slot), State::shown, State::free);
    }

  private:
    enum class State { free, drawing, shown };
    void _set(int slot, State from, State to) {
        const std::lock_guard lock(lock_);
        auto& state = states_[static_cast<std::size_t>(slot)];
        if (state == from) state = to;
    }

    const FrameLayout layout_;
    std::uint8_t* const base_;
    std::mutex lock_;
    std::vector<State> states_;  // guarded by lock_
};

/// The render thread: it waits for mpv's news of a new frame, draws it with the software
/// renderer into a free slot and tells the program. Every mpv_render_* call happens here
/// (libmpv render.h, "Threading"), and the thread calls no other libmpv function, so it
/// never waits on mpv's core.
class Renderer {
  public:
    Renderer(mpv_render_context* context, Frames& frames, const Link& link)
        : context_(context), frames_(frames), link_(link) {
        mpv_render_context_set_update_callback(
            context_,
            [](void* self) {
                // On an mpv thread: no mpv call may be made from here.
                auto* renderer = static_cast<Renderer*>(self);
                {
                    const std::lock_guard lock(renderer->lock_);
                    renderer->update_ = true;
                }
                renderer->wake_.notify_one();
            },
            this);
        thread_ = std::thread([this] { _run(); });
    }

    /// Ends the thread, then frees the render context (before the core goes, as libmpv
    /// requires).
    ~Renderer() {
        {
            const std::lock_guard lock(lock_);
            quit_ = true;
        }
        wake_.notify_one();
        thread_.join();
        mpv_render_context_set_update_callback(context_, nullptr, nullptr);
        mpv_render_context_free(context_);
    }

    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

  private:
    void _run() {
        for (;;) {
            {
                std::unique_lock lock(lock_);
                wake_.wait(lock, [this] { return update_ || quit_; });
                if (quit_) return;
                update_ = false;
            }
            if (mpv_render_context_update(context_) & MPV_RENDER_UPDATE_FRAME) _draw();
        }
    }

    void _draw() {
        const FrameLayout& layout = frames_.layout();
        const int slot = frames_.take();
        int size[2] = {layout.width, layout.height};
        std::size_t stride = layout.stride;
        char format[] = "bgr0";
        int skip = slot < 0 ? 1 : 0;  // every slot still shown: the frame counts, unseen
        // On this thread mpv may hold the frame back until its time to be seen: it then
        // reaches the screen as close to that time as the painting allows.
        int block = 1;
        mpv_render_param params[] = {
            {MPV_RENDER_PARAM_SW_SIZE, size},
            {MPV_RENDER_PARAM_SW_FORMAT, format},
            {MPV_RENDER_PARAM_SW_STRIDE, &stride},
            {MPV_RENDER_PARAM_SW_POINTER, slot < 0 ? nullptr : frames_.pixels(slot)},
            {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &block},
            {MPV_RENDER_PARAM_SKIP_RENDERING, &skip},
            {MPV_RENDER_PARAM_INVALID, nullptr},
        };
        const int status = mpv_render_context_render(context_, params);
        mpv_render_context_report_swap(context_);
        if (slot < 0) return;
        if (status < 0) {
            frames_.drop(slot);
            return;
        }
        frames_.shown(slot);
        link_.send(FRAME, {std::to_string(slot)});
    }

    mpv_render_context* const context_;
    Frames& frames_;
    const Link& link_;
    std::mutex lock_;
    std::condition_variable wake_;
    bool update_ = false;  // guarded by lock_: mpv has news for the renderer
    bool quit_ = false;    // guarded by lock_
    std::thread thread_;
};

/// One mpv core for one file, driven by the program's messages on the main thread.
class Engine {
  public:
    Engine(Frames& frames, const Link& link) : frames_(frames), link_(link) {
        wake_fd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    }
    ~Engine() {
        // The render thread and context go first, as libmpv requires; then the core.
        renderer_.reset();
        if (mpv_) mpv_terminate_destroy(mpv_);
        if (wake_fd_ >= 0) ::close(wake_fd_);
    }
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Serves the program until it says "quit", its socket closes or fails.
    void run() {
        if (wake_fd_ < 0) return;
        std::vector<char> buffer(MAX_MESSAGE_BYTES + 1);
        for (;;) {
            pollfd fds[] = {{link_.fd(), POLLIN, 0}, {wake_fd_, POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) {
                if (errno == EINTR) continue;
                return;
            }
            if (fds[1].revents & POLLIN) {
                std::uint64_t count;
                [[maybe_unused]] const auto read = ::read(wake_fd_, &count, sizeof count);
                _drain_events();
            }
            if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t got = ::recv(link_.fd(), buffer.data(), buffer.size(), 0);
                if (got < 0 && errno == EINTR) continue;
                if (got <= 0) return;  // the program has gone
                const auto message =
                    decode(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
                if (message && !_handle(*message)) return;
            }
        }
    }

  private:
    /// Acts on a message from the program; false on "quit".
    bool _handle(const Message& message) {
        const auto arg = [&](std::size_t i) -> std::string_view {
            return i < message.args.size() ? std::string_view(message.args[i]) : "";
        };
        if (message.kind == QUIT) return false;
        if (message.kind == FREE) {
            if (const auto slot = parse_int(arg(0))) frames_.freed(*slot);
        } else if (message.kind == OPTION && message.args.size() == 2) {
            options_.emplace_back(message.args[0], message.args[1]);
        } else if (message.kind == KEY) {
            if (const auto semitones = parse_int(arg(0))) _set_key(*semitones);
        } else if (message.kind == TEMPO) {
            if (const auto percent = parse_int(arg(0)); percent && *percent > 0)
                _set_tempo(*percent);
        } else if (message.kind == GAIN) {
            if (const auto db = parse_double(arg(0))) _set_gain(*db);
        } else if (message.kind == VOCALS) {
            _set_vocals(arg(0) == "on");
        } else if (message.kind == PAUSE || message.kind == RESUME) {
            if (mpv_) mpv_set_property_string(mpv_, "pause", message.kind == PAUSE ? "yes" : "no");
        } else if (message.kind == LOAD && !mpv_) {
            _load(std::string(arg(0)));
        }
        return true;
    }

    void _set_key(std::int64_t semitones) {
        key_ = semitones;
        if (!mpv_) return;
        const std::string scale = pitch_scale(key_);
        const char* command[] = {"af-command", KEY_FILTER, "set-pitch", scale.c_str(), nullptr};
        mpv_command_async(mpv_, 0, command);
    }

    void _set_tempo(std::int64_t percent) {
        tempo_ = percent;
        if (!mpv_) return;
        double speed = mpv_speed(tempo_);
        mpv_set_property_async(mpv_, 0, "speed", MPV_FORMAT_DOUBLE, &speed);
    }

    void _set_vocals(bool on) {
        vocals_ = on;
        if (!mpv_ || !both_tracks_) return;
        const char* command[] = {"af-command", VOCALS_FILTER, "weights", vocals_weights(vocals_),
                                 nullptr};
        mpv_command_async(mpv_, 0, command);
    }

    /// The key change, as the chain's filter text.
    std::string _key_filter() const {
        return std::string("@") + KEY_FILTER +
               ":rubberband=engine=finer:pitch-scale=" + pitch_scale(key_);
    }

    /// The file is open and its tracks are not chosen yet: counts its audio tracks, tells
    /// the program, and with two or more decodes the first two together behind the mix.
    void _file_opened(std::uint64_t hook_id) {
        int audio_tracks = 0;
        mpv_node list;
        if (mpv_get_property(mpv_, "track-list", MPV_FORMAT_NODE, &list) >= 0) {
            if (list.format == MPV_FORMAT_NODE_ARRAY) {
                for (int i = 0; i < list.u.list->num; ++i) {
                    const mpv_node& track = list.u.list->values[i];
                    if (track.format != MPV_FORMAT_NODE_MAP) continue;
                    for (int k = 0; k < track.u.list->num; ++k) {
                        const mpv_node& value = track.u.list->values[k];
                        audio_tracks += std::string_view(track.u.list->keys[k]) == "type" &&
                                        value.format == MPV_FORMAT_STRING &&
                                        std::string_view(value.u.string) == "audio";
                    }
                }
            }
            mpv_free_node_contents(&list);
        }
        // A muted run (the program asked for no audio track: a video behind the lyrics)
        // decodes no sound at all.
        char* aid = mpv_get_property_string(mpv_, "options/aid");
        const bool muted = aid && std::string_view(aid) == "no";
        mpv_free(aid);
        if (muted) audio_tracks = 0;
        if (audio_tracks >= 2) {
            const std::string mix = std::string(VOCALS_MIX) + "'" + vocals_weights(vocals_) + "'";
            // mpv's %LENGTH% quoting carries the graph's own ':', ',' and '[' through.
            const std::string chain = std::string("@") + VOCALS_FILTER + ":lavfi=graph=%" +
                                      std::to_string(mix.size()) + "%" + mix + "," + _key_filter();
            both_tracks_ = mpv_set_property_string(mpv_, "lavfi-complex", BOTH_TRACKS) >= 0 &&
                           mpv_set_property_string(mpv_, "af", chain.c_str()) >= 0;
            if (!both_tracks_) {
                // The first track alone, as any other file plays.
                mpv_set_property_string(mpv_, "lavfi-complex", "");
                mpv_set_property_string(mpv_, "af", _key_filter().c_str());
                audio_tracks = 1;
            }
        }
        mpv_hook_continue(mpv_, hook_id);
        link_.send(AUDIO_TRACKS, {std::to_string(audio_tracks)});
    }

    void _set_gain(double db) {
        gain_db_ = db;
        if (!mpv_) return;
        double volume = mpv_volume(gain_db_);
        mpv_set_property_async(mpv_, 0, "volume", MPV_FORMAT_DOUBLE, &volume);
    }

    void _load(const std::string& path) {
        if (const std::string reason = _start_core(); !reason.empty()) {
            link_.send(ERROR, {reason});
            return;
        }
        const char* command[] = {"loadfile", path.c_str(), "replace", nullptr};
        mpv_command_async(mpv_, 0, command);
    }

    /// Starts the core and its render thread; the reason it could not, else empty.
    std::string _start_core() {
        mpv_ = mpv_create();
        if (!mpv_) return "cannot start the video engine (libmpv)";
        const std::string pitch = _key_filter();
        const std::string volume = std::to_string(mpv_volume(gain_db_));
        const std::string speed = std::to_string(mpv_speed(tempo_));
        const std::pair<const char*, std::string> ours[] = {
            {"vo", "libmpv"},  // the picture goes through the render context below
            {"config", "no"},  // no user's mpv.conf or scripts change the show
            {"terminal", "no"},
            {"input-default-bindings", "no"},
            {"osc", "no"},
            {"idle", "yes"},
            {"keep-open", "no"},
            {"audio-display", "no"},
            // Without a sound device the picture still plays, as CD+G graphics do.
            {"audio-fallback-to-null", "yes"},
            {"hwdec", "auto-safe"},
            {"sw-fast", "yes"},
            // Always in the chain, also at key 0 and at the song's own tempo, so the sound's
            // delay never changes mid-song; it takes the speed too (see the top).
            {"af", pitch},
            {"audio-pitch-correction", "yes"},
            {"speed", speed},
            // Even loudness: up to +6 dB, beyond mpv's usual most of 130 % (+6.8 dB).
            {"volume-max", "200"},
            {"volume", volume},
        };
        for (const auto& [name, value] : ours) mpv_set_option_string(mpv_, name, value.c_str());
        for (const auto& [name, value] : options_) {
            mpv_set_option_string(mpv_, name.c_str(), value.c_str());
        }
        if (const int error = mpv_initialize(mpv_); error < 0) {
            return std::string("cannot start the video engine (libmpv): ") +
                   mpv_error_string(error);
        }
        mpv_render_param params[] = {
            {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_SW)},
            {MPV_RENDER_PARAM_INVALID, nullptr},
        };
        mpv_render_context* context = nullptr;
        if (const int error = mpv_render_context_create(&context, mpv_, params); error < 0) {
            return std::string("cannot start the video engine's picture: ") +
                   mpv_error_string(error);
        }
        renderer_ = std::make_unique<Renderer>(context, frames_, link_);
        // On mpv's threads: wakes the main loop, which reads the events.
        mpv_set_wakeup_callback(
            mpv_,
            [](void* self) {
                const std::uint64_t one = 1;
                [[maybe_unused]] const auto written =
                    ::write(static_cast<Engine*>(self)->wake_fd_, &one, sizeof one);
            },
            this);
        mpv_hook_add(mpv_, PRELOADED_HOOK, "on_preloaded", 0);
        // The counts are gone once the file has ended: they are sent as they change.
        for (std::uint64_t i = 0; i < std::size(OBSERVED); ++i) {
            mpv_observe_property(mpv_, i + 1, OBSERVED[i].property, OBSERVED[i].format);
        }
        return {};
    }

    void _drain_events() {
        while (mpv_) {
            mpv_event* event = mpv_wait_event(mpv_, 0);
            if (event->event_id == MPV_EVENT_NONE) break;
            if (event->event_id == MPV_EVENT_PROPERTY_CHANGE) {
                _send_property(*static_cast<mpv_event_property*>(event->data),
                               event->reply_userdata);
            } else if (event->event_id == MPV_EVENT_HOOK) {
                const auto* hook = static_cast<mpv_event_hook*>(event->data);
                if (event->reply_userdata == PRELOADED_HOOK) {
                    _file_opened(hook->id);
                } else {
                    mpv_hook_continue(mpv_, hook->id);
                }
            } else if (event->event_id == MPV_EVENT_END_FILE) {
                const auto* end = static_cast<mpv_event_end_file*>(event->data);
                if (end->reason == MPV_END_FILE_REASON_ERROR) {
                    link_.send(ERROR, {mpv_error_string(end->error)});
                } else if (end->reason == MPV_END_FILE_REASON_EOF) {
                    link_.send(END);
                }
            }
        }
    }

    void _send_property(const mpv_event_property& property, std::uint64_t which) {
        // MPV_FORMAT_NONE: the property has no value (yet, or any more).
        if (property.format == MPV_FORMAT_NONE || which < 1 || which > std::size(OBSERVED)) return;
        const Observed& observed = OBSERVED[which - 1];
        if (property.format != observed.format) return;
        link_.send(observed.message,
                   {observed.format == MPV_FORMAT_DOUBLE
                        ? format_double(*static_cast<double*>(property.data))
                        : std::to_string(*static_cast<std::int64_t*>(property.data))});
    }

    Frames& frames_;
    const Link& link_;
    int wake_fd_ = -1;  ///< mpv's wakeup callback writes, the main loop reads
    std::vector<std::pair<std::string, std::string>> options_;
    std::int64_t key_ = 0;
    std::int64_t tempo_ = 100;  ///< percent
    double gain_db_ = 0;
    bool vocals_ = false;
    bool both_tracks_ = false;  ///< the file's first two audio tracks play through the mix
    mpv_handle* mpv_ = nullptr;
    std::unique_ptr<Renderer> renderer_;  ///< owns the render context; ends before mpv_
};

int fail(const char* what) {
    std::fprintf(stderr, "%s: %s\n", PROGRAM_NAME, what);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) return fail("started by Lyrentis only: WIDTH HEIGHT SLOTS PARENT_PID");
    const auto width = parse_int(argv[1]);
    const auto height = parse_int(argv[2]);
    const auto slots = parse_int(argv[3]);
    const auto parent = parse_int(argv[4]);
    if (!width || !height || !slots || !parent) return fail("bad arguments");
    // Ends with the program, also when it is killed; if it has gone already, now. (The
    // signal comes when the thread that started us ends: the program's main thread.)
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != *parent) return fail("the program has gone");
    // Ctrl+C in a terminal reaches the whole process group: the program ends us itself.
    ::signal(SIGINT, SIG_IGN);
    ::signal(SIGPIPE, SIG_IGN);

    const auto layout = FrameLayout::for_size(static_cast<int>(*width), static_cast<int>(*height),
                                              static_cast<int>(*slots));
    struct stat memory {};
    if (!layout || ::fstat(FRAMES_FD, &memory) != 0 ||
        static_cast<std::size_t>(memory.st_size) < layout->total_bytes()) {
        return fail("no shared frames of that size");
    }
    // Populated at once (the program allocated the pages): no page faults on the first
    // frames, which are drawn while the sound starts.
    void* base = ::mmap(nullptr, layout->total_bytes(), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_POPULATE, FRAMES_FD, 0);
    if (base == MAP_FAILED) return fail("cannot map the shared frames");
    ::close(FRAMES_FD);

    Link link(SOCKET_FD);
    Frames frames(*layout, static_cast<std::uint8_t*>(base));
    {
        Engine engine(frames, link);
        engine.run();
    }
    ::munmap(base, layout->total_bytes());
    return 0;
}
