// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "video/video_engine_protocol.h"

/// The frames shared with one run of the video engine, mapped read-only in this process.
/// Owned jointly by the run and by every picture that still shows one of its slots, so the
/// mapping goes (munmap) when the last of them does, also after the engine has ended.
/// Thread-safe.
class SharedFrames {
  public:
    SharedFrames(const video_engine::FrameLayout& layout, const std::uint8_t* base, int socket);
    ~SharedFrames();
    SharedFrames(const SharedFrames&) = delete;
    SharedFrames& operator=(const SharedFrames&) = delete;

    const video_engine::FrameLayout& layout() const { return layout_; }
    const std::uint8_t* pixels(int slot) const { return base_ + layout_.offset(slot); }
    /// The engine says it drew `slot`: true when that is a slot and the engine's to give,
    /// which is then ours until release().
    bool claim(std::int64_t slot);
    /// We no longer show `slot`: the engine may draw into it again (told at once, if it
    /// still runs).
    void release(int slot);
    /// The engine has gone (its socket is about to close): releases tell nobody.
    void detach();

  private:
    const video_engine::FrameLayout layout_;
    const std::uint8_t* const base_;
    std::mutex lock_;
    int socket_;              // guarded by lock_; -1 once detached
    std::vector<bool> ours_;  // guarded by lock_: the slots this process shows
};

/// One run of the video engine program (lyrentis-video): the child process, our end of its
/// socket and the shared frames. Qt-free; used from one thread (the GUI thread), except
/// for SharedFrames. Never blocks but in stop() and reap(), and there only for a bounded
/// time.
class VideoEngineProcess {
  public:
    /// Starts `program` for frames of `layout`. Throws std::runtime_error when the shared
    /// memory, the socket or the process cannot be made.
    VideoEngineProcess(const std::filesystem::path& program,
                       const video_engine::FrameLayout& layout);
    /// Stops the engine (stop() with STOP_WAIT) if it still runs.
    ~VideoEngineProcess();
    VideoEngineProcess(const VideoEngineProcess&) = delete;
    VideoEngineProcess& operator=(const VideoEngineProcess&) = delete;

    /// How long the destructor waits for the engine to quit before it kills it.
    static constexpr std::chrono::milliseconds STOP_WAIT{2000};

    /// Sends a message without waiting; false when the engine has gone or is not reading.
    bool send(std::string_view kind, std::initializer_list<std::string_view> args = {});

    enum class Received { message, nothing, closed };
    /// The next message the engine sent into `message`; `nothing` when none is waiting,
    /// `closed` once the engine has gone (its end of the socket closed). Messages that do
    /// not decode are skipped.
    Received receive(video_engine::Message& message);

    /// Asks the engine to quit, waits up to `wait` for it to end, then kills it (SIGKILL).
    /// Always reaps it. Returns how it ended ("exit status 0", "killed by signal 9").
    std::string stop(std::chrono::milliseconds wait);
    /// Ends what is left of an engine whose socket closed by itself (kill, then reap).
    /// Returns how it ended.
    std::string reap();

    /// The socket to watch for news; -1 once stopped or reaped.
    int socket() const { return socket_; }
    /// The engine's process id; -1 once it has been reaped.
    pid_t pid() const { return pid_; }
    std::shared_ptr<SharedFrames> frames() const { return frames_; }

  private:
    void _close_socket();
    std::string _wait(std::chrono::milliseconds wait);

    int socket_ = -1;
    pid_t pid_ = -1;
    std::shared_ptr<SharedFrames> frames_;
};
