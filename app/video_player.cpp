// SPDX-License-Identifier: GPL-3.0-or-later
#include "video_player.h"

#include <malloc.h>
#include <mpv/client.h>
#include <mpv/render.h>

#include <QMetaObject>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <clocale>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t PIXEL_ALIGNMENT = 64;  // what mpv's converters want of rows and buffer
constexpr const char* KEY_FILTER = "key";    // label of our rubberband filter
/// Frames in flight at most: one painted, one on its way to the main thread, one drawn.
constexpr std::size_t MAX_BUFFERS = 4;
/// Blocks at least this large get pages of their own from the system (mallopt).
constexpr std::size_t MAP_ON_ITS_OWN_BYTES = 256 * 1024;
/// From a song's end to the second return of free memory to the system.
constexpr std::chrono::milliseconds TRIM_DELAY{1500};

// The properties we observe, by the number their changes come with.
enum Observed : std::uint64_t { TIME_POS = 1, DROPPED, DECODER_DROPPED, DELAYED, FPS };

/// Pitch factor of a key change: twelve equal semitones to the octave.
std::string pitch_scale(int semitones) {
    return std::to_string(std::pow(2.0, semitones / 12.0));
}

/// mpv's "volume" for a gain in dB: mpv scales its sound by (volume / 100)^3.
double mpv_volume(double db) {
    if (!std::isfinite(db)) return db > 0 ? 100.0 : 0.0;
    return 100.0 * std::pow(10.0, db / 60.0);
}

void free_pixels(void* pixels) {
    std::free(pixels);
}

}  // namespace

/// The render thread of one mpv core: it waits for mpv's news of a new frame, draws it
/// with the software renderer into a free buffer, and hands the buffer to the main thread
/// as a QImage. Every mpv_render_* call happens here (libmpv render.h, "Threading"), and
/// the thread calls no other libmpv function, so it never waits on mpv's core.
///
/// The buffers are QImages on 64-byte aligned pixels (mpv's converters want that of rows
/// and buffer) in "bgr0": B, G, R and a byte of padding per pixel, which is QImage's RGB32 on
/// a little-endian machine, the format Qt paints without converting. A buffer is drawn over
/// only when no copy of its QImage is left elsewhere (isDetached): the main thread lets go
/// of a frame once a newer one is on the screen.
class VideoPlayer::Renderer {
  public:
    /// Takes over `context` (created on the main thread before the file loads) and starts
    /// the thread; frames go to `player` as `song`.
    Renderer(mpv_render_context* context, QSize size, VideoPlayer* player, std::uint64_t song)
        : context_(context), size_(size), player_(player), song_(song) {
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
    /// requires). Frames still on their way are dropped by their song number.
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
    struct Buffer {
        QImage image;
        std::uint8_t* pixels = nullptr;  ///< the image's, written without detaching it
    };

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
        Buffer* buffer = _free_buffer();
        int size[2] = {size_.width(), size_.height()};
        std::size_t stride = _stride();
        char format[] = "bgr0";
        int skip = buffer ? 0 : 1;  // every buffer still shown: the frame counts, unseen
        // On this thread mpv may hold the frame back until its time to be seen: it then
        // reaches the screen as close to that time as the painting allows.
        int block = 1;
        mpv_render_param params[] = {
            {MPV_RENDER_PARAM_SW_SIZE, size},
            {MPV_RENDER_PARAM_SW_FORMAT, format},
            {MPV_RENDER_PARAM_SW_STRIDE, &stride},
            {MPV_RENDER_PARAM_SW_POINTER, buffer ? buffer->pixels : nullptr},
            {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &block},
            {MPV_RENDER_PARAM_SKIP_RENDERING, &skip},
            {MPV_RENDER_PARAM_INVALID, nullptr},
        };
        const int status = mpv_render_context_render(context_, params);
        mpv_render_context_report_swap(context_);
        if (status < 0 || !buffer) return;
        QMetaObject::invokeMethod(
            player_,
            [player = player_, image = buffer->image, song = song_] {
                player->_show_frame(image, song);
            },
            Qt::QueuedConnection);
    }

    /// A buffer nobody else holds, made when there is none and fewer than MAX_BUFFERS.
    Buffer* _free_buffer() {
        for (Buffer& buffer : buffers_) {
            if (buffer.image.isDetached()) {
                // The main thread's last reads of these pixels come before this thread's
                // writes: it let go of its copies after painting them.
                std::atomic_thread_fence(std::memory_order_acquire);
                return &buffer;
            }
        }
        if (buffers_.size() >= MAX_BUFFERS) return nullptr;
        const std::size_t stride = _stride();
        auto* pixels = static_cast<std::uint8_t*>(
            std::aligned_alloc(PIXEL_ALIGNMENT, stride * static_cast<std::size_t>(size_.height())));
        if (!pixels) return nullptr;
        buffers_.push_back(
            {QImage(pixels, size_.width(), size_.height(), static_cast<qsizetype>(stride),
                    QImage::Format_RGB32, &free_pixels, pixels),
             pixels});
        return &buffers_.back();
    }

    /// Bytes per row: 4 a pixel, rounded up to PIXEL_ALIGNMENT.
    std::size_t _stride() const {
        const auto bytes = static_cast<std::size_t>(size_.width()) * 4;
        return (bytes + PIXEL_ALIGNMENT - 1) / PIXEL_ALIGNMENT * PIXEL_ALIGNMENT;
    }

    mpv_render_context* const context_;
    const QSize size_;  ///< of every frame, in pixels
    VideoPlayer* const player_;
    const std::uint64_t song_;
    std::vector<Buffer> buffers_;  // render thread only
    std::mutex lock_;
    std::condition_variable wake_;
    bool update_ = false;  // guarded by lock_: mpv has news for the renderer
    bool quit_ = false;    // guarded by lock_
    std::thread thread_;
};

VideoPlayer::VideoPlayer(Options options) : options_(std::move(options)) {
    // The decoders' frame pools (3 MiB a 1080p frame) and our pictures (8 MiB) are freed
    // on mpv's threads and ours, into glibc's per-thread heaps, which keep them once the
    // song is over; glibc would also raise this threshold after the first such free.
    // Blocks this large are mapped on their own and go back to the system when freed.
    // (Process-wide; small blocks, the bulk of the rest of the program, are not affected.)
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(MAP_ON_ITS_OWN_BYTES));
    trim_timer_.setSingleShot(true);
    trim_timer_.setInterval(TRIM_DELAY);
    connect(&trim_timer_, &QTimer::timeout, this, [] { ::malloc_trim(0); });
}

VideoPlayer::~VideoPlayer() {
    _end_core();
}

void VideoPlayer::play(const std::string& path, QSize frame_size) {
    _end_core();
    path_ = path;
    frame_size_ = frame_size.isValid() && !frame_size.isEmpty() ? frame_size : QSize(640, 360);
    _start_core();
    _command({"loadfile", path_.c_str(), "replace"});
}

bool VideoPlayer::restart() {
    if (path_.empty()) return false;
    play(path_, frame_size_);
    return true;
}

void VideoPlayer::pause() {
    if (mpv_) mpv_set_property_string(mpv_, "pause", "yes");
}

void VideoPlayer::resume() {
    if (mpv_) mpv_set_property_string(mpv_, "pause", "no");
}

void VideoPlayer::stop() {
    _end_core();
}

void VideoPlayer::set_key(int semitones) {
    key_ = semitones;
    if (!mpv_) return;
    const std::string scale = pitch_scale(key_);
    _command({"af-command", KEY_FILTER, "set-pitch", scale.c_str()});
}

void VideoPlayer::set_gain_db(double db) {
    gain_db_ = db;
    if (!mpv_) return;
    double volume = mpv_volume(gain_db_);
    mpv_set_property_async(mpv_, 0, "volume", MPV_FORMAT_DOUBLE, &volume);
}

VideoPlayer::Stats VideoPlayer::stats() const {
    return stats_;
}

void VideoPlayer::_start_core() {
    // mpv refuses to start unless numbers are read and written the C way; Qt sets the
    // locale from the environment at start-up.
    std::setlocale(LC_NUMERIC, "C");
    mpv_ = mpv_create();
    if (!mpv_) throw std::runtime_error("cannot start the video engine (libmpv)");
    const std::string pitch =
        std::string("@") + KEY_FILTER + ":rubberband=engine=finer:pitch-scale=" + pitch_scale(key_);
    const std::string volume = std::to_string(mpv_volume(gain_db_));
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
        // Always in the chain, also at key 0, so the sound's delay never changes mid-song.
        {"af", pitch},
        // Even loudness: up to +6 dB, beyond mpv's usual most of 130 % (+6.8 dB).
        {"volume-max", "200"},
        {"volume", volume},
    };
    for (const auto& [name, value] : ours) mpv_set_option_string(mpv_, name, value.c_str());
    for (const auto& [name, value] : options_) {
        mpv_set_option_string(mpv_, name.c_str(), value.c_str());
    }
    if (const int error = mpv_initialize(mpv_); error < 0) {
        const std::string reason = mpv_error_string(error);
        mpv_terminate_destroy(mpv_);
        mpv_ = nullptr;
        throw std::runtime_error("cannot start the video engine (libmpv): " + reason);
    }
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_SW)},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    mpv_render_context* context = nullptr;
    if (const int error = mpv_render_context_create(&context, mpv_, params); error < 0) {
        const std::string reason = mpv_error_string(error);
        mpv_terminate_destroy(mpv_);
        mpv_ = nullptr;
        throw std::runtime_error("cannot start the video engine's picture: " + reason);
    }
    renderer_ = std::make_unique<Renderer>(context, frame_size_, this, ++song_);
    // On mpv's threads; the work is done on ours.
    mpv_set_wakeup_callback(
        mpv_,
        [](void* self) {
            QMetaObject::invokeMethod(static_cast<VideoPlayer*>(self), &VideoPlayer::_drain_events,
                                      Qt::QueuedConnection);
        },
        this);
    // The counts are gone once the file has ended: they are kept as they change.
    mpv_observe_property(mpv_, TIME_POS, "time-pos", MPV_FORMAT_DOUBLE);
    mpv_observe_property(mpv_, DROPPED, "frame-drop-count", MPV_FORMAT_INT64);
    mpv_observe_property(mpv_, DECODER_DROPPED, "decoder-frame-drop-count", MPV_FORMAT_INT64);
    mpv_observe_property(mpv_, DELAYED, "vo-delayed-frame-count", MPV_FORMAT_INT64);
    mpv_observe_property(mpv_, FPS, "container-fps", MPV_FORMAT_DOUBLE);
    ended_ = false;
    position_ms_ = -1;
    stats_ = {};
}

void VideoPlayer::_end_core() {
    if (!mpv_) return;
    // The render thread and context go first, as libmpv requires; then the core and its
    // threads.
    renderer_.reset();
    mpv_terminate_destroy(mpv_);
    mpv_ = nullptr;
    position_ms_ = -1;
    // The screen keeps its own reference to the last picture; ours goes. The decoders'
    // buffers were freed on mpv's threads, whose heap arenas glibc keeps unless asked.
    frame_ = QImage();
    ::malloc_trim(0);
    // Once the screen has let go of the last picture (its window goes after the song)
    // and nothing of the song is left, what is free goes back again.
    trim_timer_.start();
}

void VideoPlayer::_command(std::initializer_list<const char*> args) {
    if (!mpv_) return;
    std::vector<const char*> list(args);
    list.push_back(nullptr);
    mpv_command_async(mpv_, 0, list.data());
}

void VideoPlayer::_drain_events() {
    while (mpv_) {
        mpv_event* event = mpv_wait_event(mpv_, 0);
        if (event->event_id == MPV_EVENT_NONE) break;
        switch (event->event_id) {
            case MPV_EVENT_PROPERTY_CHANGE: {
                // MPV_FORMAT_NONE: the property has no value (yet, or any more).
                const auto* property = static_cast<mpv_event_property*>(event->data);
                if (property->format == MPV_FORMAT_NONE) break;
                const auto as_double = [&] { return *static_cast<double*>(property->data); };
                const auto as_int = [&] { return *static_cast<std::int64_t*>(property->data); };
                switch (event->reply_userdata) {
                    case TIME_POS:
                        if (!ended_) position_ms_ = std::max(0.0, as_double() * 1000.0);
                        break;
                    case DROPPED:
                        stats_.dropped_frames = as_int();
                        break;
                    case DECODER_DROPPED:
                        stats_.decoder_dropped = as_int();
                        break;
                    case DELAYED:
                        stats_.delayed_frames = as_int();
                        break;
                    case FPS:
                        stats_.fps = as_double();
                        break;
                    default:
                        break;
                }
                break;
            }
            case MPV_EVENT_END_FILE: {
                const auto* end = static_cast<mpv_event_end_file*>(event->data);
                if (end->reason == MPV_END_FILE_REASON_REDIRECT) break;
                ended_ = true;
                position_ms_ = -1;
                if (end->reason == MPV_END_FILE_REASON_ERROR) {
                    emit failed(QString::fromUtf8(mpv_error_string(end->error)));
                    return;  // the session may have stopped us meanwhile
                }
                break;
            }
            default:
                break;
        }
    }
}

void VideoPlayer::_show_frame(const QImage& frame, std::uint64_t song) {
    if (song != song_ || !mpv_) return;  // drawn for a song that has stopped since
    frame_ = frame;
    ++stats_.frames_rendered;
    emit frame_ready(frame_);
}
