// SPDX-License-Identifier: GPL-3.0-or-later
#include "video_player.h"

#include <malloc.h>
#include <mpv/client.h>
#include <mpv/render.h>

#include <QMetaObject>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace {

constexpr std::size_t PIXEL_ALIGNMENT = 64;  // what mpv's converters want of rows and buffer
constexpr const char* KEY_FILTER = "key";    // label of our rubberband filter

// The properties we observe, by the number their changes come with.
enum Observed : std::uint64_t { TIME_POS = 1, DROPPED, DECODER_DROPPED, FPS };

/// Pitch factor of a key change: twelve equal semitones to the octave.
std::string pitch_scale(int semitones) {
    return std::to_string(std::pow(2.0, semitones / 12.0));
}

void free_pixels(void* pixels) {
    std::free(pixels);
}

}  // namespace

VideoPlayer::VideoPlayer(Options options) : options_(std::move(options)) {}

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
    if (const int error = mpv_render_context_create(&render_, mpv_, params); error < 0) {
        const std::string reason = mpv_error_string(error);
        mpv_terminate_destroy(mpv_);
        mpv_ = nullptr;
        render_ = nullptr;
        throw std::runtime_error("cannot start the video engine's picture: " + reason);
    }
    // Both callbacks come on mpv's threads; the work is done on ours.
    mpv_set_wakeup_callback(
        mpv_,
        [](void* self) {
            QMetaObject::invokeMethod(static_cast<VideoPlayer*>(self), &VideoPlayer::_drain_events,
                                      Qt::QueuedConnection);
        },
        this);
    mpv_render_context_set_update_callback(
        render_,
        [](void* self) {
            QMetaObject::invokeMethod(static_cast<VideoPlayer*>(self), &VideoPlayer::_render,
                                      Qt::QueuedConnection);
        },
        this);
    // The counts are gone once the file has ended: they are kept as they change.
    mpv_observe_property(mpv_, TIME_POS, "time-pos", MPV_FORMAT_DOUBLE);
    mpv_observe_property(mpv_, DROPPED, "frame-drop-count", MPV_FORMAT_INT64);
    mpv_observe_property(mpv_, DECODER_DROPPED, "decoder-frame-drop-count", MPV_FORMAT_INT64);
    mpv_observe_property(mpv_, FPS, "container-fps", MPV_FORMAT_DOUBLE);
    ended_ = false;
    position_ms_ = -1;
    stats_ = {};
}

void VideoPlayer::_end_core() {
    if (!mpv_) return;
    // The render context goes first, as libmpv requires; then the core and its threads.
    mpv_render_context_free(render_);
    render_ = nullptr;
    mpv_terminate_destroy(mpv_);
    mpv_ = nullptr;
    position_ms_ = -1;
    // The screen keeps its own reference to the last picture; ours goes. The decoders'
    // buffers were freed on mpv's threads, whose heap arenas glibc keeps unless asked.
    frame_ = QImage();
    pixels_ = nullptr;
    ::malloc_trim(0);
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

void VideoPlayer::_render() {
    if (!render_) return;
    if (!(mpv_render_context_update(render_) & MPV_RENDER_UPDATE_FRAME)) return;
    const int width = frame_size_.width(), height = frame_size_.height();
    if (frame_.size() != frame_size_) {
        const std::size_t bytes = static_cast<std::size_t>(width) * 4 * height;
        auto* pixels = static_cast<std::uint8_t*>(std::aligned_alloc(
            PIXEL_ALIGNMENT, (bytes + PIXEL_ALIGNMENT - 1) / PIXEL_ALIGNMENT * PIXEL_ALIGNMENT));
        if (!pixels) return;
        pixels_ = pixels;
        // "bgr0": B, G, R and a byte of padding per pixel, which is QImage's RGB32 on a
        // little-endian machine, the format Qt paints fastest; mpv converts to it faster
        // than to "rgb0" (10 ms against 15 ms a 1080p frame, measured here).
        frame_ =
            QImage(pixels_, width, height, width * 4, QImage::Format_RGB32, &free_pixels, pixels_);
    }
    int size[2] = {width, height};
    std::size_t stride = static_cast<std::size_t>(width) * 4;
    char format[] = "bgr0";
    int block = 0;  // never wait here for the frame's display time: this is the GUI thread
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_SW_SIZE, size},
        {MPV_RENDER_PARAM_SW_FORMAT, format},
        {MPV_RENDER_PARAM_SW_STRIDE, &stride},
        {MPV_RENDER_PARAM_SW_POINTER, pixels_},
        {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &block},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    if (mpv_render_context_render(render_, params) < 0) return;
    ++stats_.frames_rendered;
    emit frame_ready(frame_);
}
