// SPDX-License-Identifier: GPL-3.0-or-later
#include "video/video_engine_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>
#include <utility>

extern char** environ;

namespace {

using namespace video_engine;

/// Lowest descriptor number for our copies of what the engine inherits: above SOCKET_FD
/// and FRAMES_FD, so that moving one into place never closes the other.
constexpr int HIGH_FD = 10;
/// How often stop() looks whether the engine has ended.
constexpr std::chrono::milliseconds REAP_POLL{2};
/// How long reap() lets an engine whose socket closed end by itself.
constexpr std::chrono::milliseconds REAP_GRACE{200};

std::runtime_error system_error(const std::string& what, int error = errno) {
    return std::runtime_error("cannot start the video engine: " + what + ": " +
                              std::strerror(error));
}

/// A descriptor closed when it goes out of scope.
struct Fd {
    int fd = -1;
    Fd() = default;
    explicit Fd(int value) : fd(value) {}
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int release() { return std::exchange(fd, -1); }
};

std::string describe(int status) {
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
    return "ended";
}

}  // namespace

SharedFrames::SharedFrames(const FrameLayout& layout, const std::uint8_t* base, int socket)
    : layout_(layout),
      base_(base),
      socket_(socket),
      ours_(static_cast<std::size_t>(layout.slot_count)) {}

SharedFrames::~SharedFrames() {
    ::munmap(const_cast<std::uint8_t*>(base_), layout_.total_bytes());
}

bool SharedFrames::claim(std::int64_t slot) {
    if (slot < 0 || slot >= layout_.slot_count) return false;
    const std::lock_guard lock(lock_);
    const auto index = static_cast<std::size_t>(slot);
    if (ours_[index]) return false;  // we show it still: the engine cannot have drawn into it
    ours_[index] = true;
    return true;
}

void SharedFrames::release(int slot) {
    const std::lock_guard lock(lock_);
    ours_[static_cast<std::size_t>(slot)] = false;
    if (socket_ < 0) return;
    const std::string message = encode(FREE, {std::to_string(slot)});
    // Never waits: an engine that does not read has no use for the slot anyway.
    ::send(socket_, message.data(), message.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
}

void SharedFrames::detach() {
    const std::lock_guard lock(lock_);
    socket_ = -1;
}

VideoEngineProcess::VideoEngineProcess(const std::filesystem::path& program,
                                       const FrameLayout& layout) {
    // The frames: sealed at their size, so that an engine gone wrong cannot shrink them
    // under our mapping (reading past the end would kill this process).
    Fd memory(::memfd_create("lyrentis-frames", MFD_CLOEXEC | MFD_ALLOW_SEALING));
    if (memory.fd < 0) throw system_error("shared memory");
    if (::ftruncate(memory.fd, static_cast<off_t>(layout.total_bytes())) != 0 ||
        ::fcntl(memory.fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) != 0) {
        throw system_error("shared memory");
    }
    // Populated now, before the song: the first frames are not slowed by page faults.
    void* base =
        ::mmap(nullptr, layout.total_bytes(), PROT_READ, MAP_SHARED | MAP_POPULATE, memory.fd, 0);
    if (base == MAP_FAILED) throw system_error("shared memory");

    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) {
        const int error = errno;
        ::munmap(base, layout.total_bytes());
        throw system_error("socket", error);
    }
    socket_ = pair[0];
    Fd theirs(pair[1]);
    frames_ =
        std::make_shared<SharedFrames>(layout, static_cast<const std::uint8_t*>(base), socket_);

    // What the engine inherits, moved into place in the new process only.
    Fd socket_copy(::fcntl(theirs.fd, F_DUPFD_CLOEXEC, HIGH_FD));
    Fd memory_copy(::fcntl(memory.fd, F_DUPFD_CLOEXEC, HIGH_FD));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, socket_copy.fd, SOCKET_FD);
    posix_spawn_file_actions_adddup2(&actions, memory_copy.fd, FRAMES_FD);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

    const std::string path = program.string();
    const std::string width = std::to_string(layout.width);
    const std::string height = std::to_string(layout.height);
    const std::string slots = std::to_string(layout.slot_count);
    const std::string parent = std::to_string(::getpid());
    char* argv[] = {const_cast<char*>(path.c_str()),   const_cast<char*>(width.c_str()),
                    const_cast<char*>(height.c_str()), const_cast<char*>(slots.c_str()),
                    const_cast<char*>(parent.c_str()), nullptr};
    const int error =
        socket_copy.fd < 0 || memory_copy.fd < 0
            ? errno
            : ::posix_spawn(&pid_, path.c_str(), &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        pid_ = -1;
        _close_socket();
        throw system_error(path, error);
    }
}

VideoEngineProcess::~VideoEngineProcess() {
    stop(STOP_WAIT);
}

bool VideoEngineProcess::send(std::string_view kind, std::initializer_list<std::string_view> args) {
    if (socket_ < 0) return false;
    const std::string message = encode(kind, args);
    return ::send(socket_, message.data(), message.size(), MSG_DONTWAIT | MSG_NOSIGNAL) ==
           static_cast<ssize_t>(message.size());
}

VideoEngineProcess::Received VideoEngineProcess::receive(Message& message) {
    if (socket_ < 0) return Received::closed;
    char buffer[MAX_MESSAGE_BYTES];
    for (;;) {
        const ssize_t got = ::recv(socket_, buffer, sizeof buffer, MSG_DONTWAIT | MSG_TRUNC);
        if (got < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) return Received::nothing;
            return Received::closed;
        }
        if (got == 0) return Received::closed;  // SOCK_SEQPACKET: no empty datagrams are sent
        if (static_cast<std::size_t>(got) > sizeof buffer) continue;  // cut short: skipped
        if (auto decoded = decode(std::string_view(buffer, static_cast<std::size_t>(got)))) {
            message = std::move(*decoded);
            return Received::message;
        }
    }
}

std::string VideoEngineProcess::stop(std::chrono::milliseconds wait) {
    if (pid_ < 0) return {};
    send(QUIT);
    // Closed at once: a send of the engine's that waits for us to read fails instead, and
    // "quit" is still read before the end of the stream.
    _close_socket();
    return _wait(wait);
}

std::string VideoEngineProcess::reap() {
    _close_socket();
    if (pid_ < 0) return {};
    // A process that closed its socket is ending: a moment to learn how, before the kill.
    return _wait(REAP_GRACE);
}

void VideoEngineProcess::_close_socket() {
    if (socket_ < 0) return;
    if (frames_) frames_->detach();
    ::close(socket_);
    socket_ = -1;
}

std::string VideoEngineProcess::_wait(std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == pid_ || (done < 0 && errno != EINTR)) break;
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(pid_, SIGKILL);  // also ends a stopped process
            while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
            }
            break;
        }
        std::this_thread::sleep_for(REAP_POLL);
    }
    pid_ = -1;
    return describe(status);
}
