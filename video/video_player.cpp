// SPDX-License-Identifier: GPL-3.0-or-later
#include "video/video_player.h"

#include <QSocketNotifier>
#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "video/video_engine_process.h"
#include "video/video_engine_protocol.h"

namespace {

using namespace video_engine;

/// The installed engine's folder as seen from the installed bin folder.
const std::filesystem::path ENGINE_FROM_BIN = LYRENTIS_ENGINE_FROM_BIN;

/// Holds one slot of the engine's frames for as long as a QImage shows it.
struct SlotHold {
    // Keeps the mapping alive under the image, even after the player has dropped its engine.
    std::shared_ptr<SharedFrames> frames;
    int slot;
};

/// QImage's clean-up: the last copy of a frame has gone.
void release_slot(void* info) {
    // Runs in whichever thread drops the last copy; release() takes the frames' lock. Once the
    // engine's socket is detached it only marks the slot as free. The delete comes last, as it may
    // drop the last reference to the mapping.
    const auto* hold = static_cast<SlotHold*>(info);
    hold->frames->release(hold->slot);
    delete hold;
}

}  // namespace

VideoPlayer::VideoPlayer(std::filesystem::path engine, Options options)
    : engine_program_(std::move(engine)), options_(std::move(options)) {}

// Waits for the engine to quit, for at most about STOP_WAIT before it is killed.
VideoPlayer::~VideoPlayer() {
    _end_engine();
}

std::filesystem::path VideoPlayer::find_engine(const std::filesystem::path& program_dir) {
    const auto beside = program_dir / PROGRAM_NAME;
    std::error_code error;
    // With an error code given, a missing or unreadable path counts as false instead of throwing.
    // The path returned below is not checked; a wrong one shows when play() starts the engine.
    if (std::filesystem::is_regular_file(beside, error)) return beside;
    return (program_dir / ENGINE_FROM_BIN / PROGRAM_NAME).lexically_normal();
}

// Ends the previous engine before anything can throw, so a failed start leaves no old song
// running. The path and size are stored first, which lets restart() try the same song again.
void VideoPlayer::play(const std::string& path, QSize frame_size) {
    _end_engine();
    path_ = path;
    frame_size_ = frame_size.isValid() && !frame_size.isEmpty() ? frame_size : QSize(640, 360);
    const auto layout =
        FrameLayout::for_size(frame_size_.width(), frame_size_.height(), FRAME_SLOTS);
    if (!layout) throw std::runtime_error("the screen is too large for the video engine");
    if (engine_program_.empty()) throw std::runtime_error("no video engine program is known");
    ended_ = false;
    position_ms_ = -1;
    stats_ = {};
    audio_tracks_ = 0;
    engine_ = std::make_unique<VideoEngineProcess>(engine_program_, *layout);
    // Queued in the socket before the engine reads any: the options, then the file.
    for (const auto& [name, value] : options_) engine_->send(OPTION, {name, value});
    // These send the stored settings, so values set while no engine ran take effect here, ahead of
    // "load".
    _send_key();
    _send_tempo();
    _send_gain();
    _send_vocals();
    engine_->send(LOAD, {path_});
    notifier_ = new QSocketNotifier(engine_->socket(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &VideoPlayer::_read_news);
}

// Works after stop() too, which leaves the path and size in place.
bool VideoPlayer::restart() {
    if (path_.empty()) return false;
    play(path_, frame_size_);
    return true;
}

void VideoPlayer::pause() {
    if (engine_) engine_->send(PAUSE);
}

void VideoPlayer::resume() {
    if (engine_) engine_->send(RESUME);
}

void VideoPlayer::stop() {
    _end_engine();
}

void VideoPlayer::set_key(int semitones) {
    key_ = semitones;
    _send_key();
}

void VideoPlayer::set_tempo(int percent) {
    // Zero and negative speeds become 1 percent.
    tempo_ = std::max(1, percent);
    _send_tempo();
}

void VideoPlayer::set_gain_db(double db) {
    gain_db_ = db;
    _send_gain();
}

void VideoPlayer::set_vocals(bool on) {
    vocals_ = on;
    _send_vocals();
}

pid_t VideoPlayer::engine_pid() const {
    return engine_ ? engine_->pid() : -1;
}

// Like the three senders below, does nothing without an engine: the member keeps the value until
// play() sends it.
void VideoPlayer::_send_key() {
    if (engine_) engine_->send(KEY, {std::to_string(key_)});
}

void VideoPlayer::_send_tempo() {
    if (engine_) engine_->send(TEMPO, {std::to_string(tempo_)});
}

void VideoPlayer::_send_gain() {
    if (engine_) engine_->send(GAIN, {format_double(gain_db_)});
}

void VideoPlayer::_send_vocals() {
    if (engine_) engine_->send(VOCALS, {vocals_ ? "on" : "off"});
}

void VideoPlayer::_end_engine() {
    if (!engine_) return;
    // The notifier may be what called us (a failure's receiver stopping the song): it goes
    // once the event loop is back.
    notifier_->setEnabled(false);
    notifier_->deleteLater();
    notifier_ = nullptr;
    // Comes after the notifier is disabled, since this closes the socket it watches. When reap()
    // has already run, it returns at once.
    engine_->stop(VideoEngineProcess::STOP_WAIT);
    engine_.reset();
    position_ms_ = -1;
    // The screen keeps its own copy of the last picture, and with it the shared frames,
    // which are unmapped when it lets go.
    frame_ = QImage();
}

// Reads until nothing is waiting, as one activation may stand for several messages. `engine_` is
// tested again each round because a receiver of our signals may have called stop() meanwhile.
void VideoPlayer::_read_news() {
    Message message;
    while (engine_) {
        switch (engine_->receive(message)) {
            case VideoEngineProcess::Received::nothing:
                return;
            case VideoEngineProcess::Received::closed:
                _engine_gone();
                return;
            case VideoEngineProcess::Received::message:
                if (!_handle(message)) return;
                break;
        }
    }
}

// Looks at the first argument only and ignores kinds it does not know. False tells _read_news() to
// stop reading.
bool VideoPlayer::_handle(const Message& message) {
    const std::string_view first =
        message.args.empty() ? std::string_view() : std::string_view(message.args.front());
    // A missing or malformed number counts as 0.
    const auto as_int = [&] { return parse_int(first).value_or(0); };
    if (message.kind == FRAME) {
        if (const auto slot = parse_int(first)) _show_frame(*slot);
    } else if (message.kind == TIME) {
        // Seconds to milliseconds: "1.5" gives 1500, and a negative time gives 0. Times that
        // arrive after the end are dropped, so the position stays -1.
        if (!ended_) position_ms_ = std::max(0.0, parse_double(first).value_or(0) * 1000.0);
    } else if (message.kind == DROPPED) {
        stats_.dropped_frames = as_int();
    } else if (message.kind == DECODER_DROPPED) {
        stats_.decoder_dropped = as_int();
    } else if (message.kind == DELAYED) {
        stats_.delayed_frames = as_int();
    } else if (message.kind == FPS) {
        stats_.fps = parse_double(first).value_or(0);
    } else if (message.kind == AV_SYNC) {
        stats_.av_sync_s = parse_double(first).value_or(0);
    } else if (message.kind == AUDIO_TRACKS) {
        audio_tracks_ = static_cast<int>(std::max<std::int64_t>(0, as_int()));
        emit audio_tracks_changed(audio_tracks_);
    } else if (message.kind == END) {
        // The engine still runs here; the flag makes its later exit count as expected in
        // _engine_gone().
        ended_ = true;
        position_ms_ = -1;
    } else if (message.kind == ERROR) {
        // Set before the signal: a receiver may call play(), which resets both, and the engine
        // closing afterwards is not reported as a second failure.
        ended_ = true;
        position_ms_ = -1;
        emit failed(QString::fromStdString(std::string(first)));
        return false;
    }
    return true;
}

// Wraps the slot's pixels in a QImage without copying them. Replacing `frame_` drops our hold on
// the previous picture, whose slot goes back to the engine once no other copy shows it.
void VideoPlayer::_show_frame(std::int64_t slot) {
    const auto frames = engine_->frames();
    // Also refuses a slot still on show, so a slot never has two holds that would each release it.
    if (!frames->claim(slot)) return;  // not a slot the engine could have drawn
    const FrameLayout& layout = frames->layout();
    // Read-only pixels: nothing of ours draws on them, and a QImage that would detaches.
    frame_ = QImage(frames->pixels(static_cast<int>(slot)), layout.width, layout.height,
                    static_cast<qsizetype>(layout.stride), QImage::Format_RGB32, &release_slot,
                    new SlotHold{frames, static_cast<int>(slot)});
    ++stats_.frames_rendered;
    // Last, because a receiver may stop the engine and clear `frame_`.
    emit frame_ready(frame_);
}

void VideoPlayer::_engine_gone() {
    // Before _end_engine(), whose stop() would find the process already reaped and have no ending
    // to tell.
    const std::string how = engine_->reap();
    const bool unexpected = !ended_;
    std::cout << "Video engine ended: " << how << std::endl;
    _end_engine();
    // Set before the signal, so that a receiver that calls restart() keeps the false play() gives
    // it.
    ended_ = true;
    if (unexpected) emit failed(ENGINE_STOPPED);
}
