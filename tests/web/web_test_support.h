// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "library/track.h"
#include "library/track_json.h"
#include "temp_dir.h"

namespace web_test {

inline Track make_track(std::string id, std::string filename, std::string path, std::int64_t size) {
    return Track(id, filename, path,
                 "/music" + (path == "/." ? std::string() : path) + "/" + filename, "mp3+g", size);
}

/// Writes a library file holding these records into `dir`, under the default name.
inline void write_library(const std::filesystem::path& dir, const std::vector<Track>& tracks) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& track : tracks) array.push_back(track_to_json(track));
    std::ofstream(dir / "karaoke_library.json", std::ios::binary) << array.dump(2);
}

/// A TCP connection to 127.0.0.1:port; every wait on it is bounded by `limit`.
class Client {
  public:
    /// A non-zero `receive_buffer` shrinks the socket's receive buffer (SO_RCVBUF), so that
    /// a client that does not read soon holds up the server's writes.
    /// A non-empty `source` (an address of 127.0.0.0/8, say "127.0.0.2") is the address
    /// the connection comes from, as another device's would.
    explicit Client(std::uint16_t port,
                    std::chrono::milliseconds limit = std::chrono::milliseconds(10000),
                    int receive_buffer = 0, const std::string& source = {})
        : limit_(limit) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd_ >= 0 && receive_buffer > 0) {
            ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receive_buffer, sizeof receive_buffer);
        }
        if (fd_ >= 0 && !source.empty()) {
            sockaddr_in from{};
            from.sin_family = AF_INET;
            if (::inet_pton(AF_INET, source.c_str(), &from.sin_addr) != 1 ||
                ::bind(fd_, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0) {
                ::close(fd_);
                fd_ = -1;
            }
        }
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ =
            fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~Client() {
        if (fd_ >= 0) ::close(fd_);
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    bool connected() const { return connected_; }

    /// Sends all bytes; false when the peer is gone.
    bool send(std::string_view bytes) {
        while (!bytes.empty()) {
            const auto n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }

    /// Whether the server has closed the connection (checked without waiting).
    bool closed_by_peer() {
        pollfd entry{fd_, POLLIN, 0};
        if (::poll(&entry, 1, 0) <= 0) return false;
        char byte;
        return ::recv(fd_, &byte, 1, MSG_PEEK) <= 0;
    }

    /// Reads at most `max_bytes`, waiting for them within the limit; 0 once the server
    /// has closed the connection. Throws when nothing arrives in time.
    std::size_t read_some(std::size_t max_bytes) {
        pollfd entry{fd_, POLLIN, 0};
        if (::poll(&entry, 1, static_cast<int>(limit_.count())) <= 0) {
            throw std::runtime_error("nothing to read in time");
        }
        std::string buffer(max_bytes, '\0');
        const auto n = ::recv(fd_, buffer.data(), max_bytes, 0);
        return n <= 0 ? 0 : static_cast<std::size_t>(n);
    }

    /// Everything the server sends until it closes the connection. Throws when the
    /// server neither closes nor sends within the limit.
    std::string read_all() {
        std::string data;
        const auto deadline = std::chrono::steady_clock::now() + limit_;
        char buffer[16384];
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd entry{fd_, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&entry, 1, static_cast<int>(left.count())) <= 0) {
                throw std::runtime_error("no end of reply in time; got: " + data);
            }
            const auto n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n <= 0) return data;  // closed (or reset after the reply)
            data.append(buffer, static_cast<std::size_t>(n));
        }
    }

  private:
    int fd_ = -1;
    bool connected_ = false;
    std::chrono::milliseconds limit_;
};

/// One request on its own connection (from `source`, see Client); the whole reply.
inline std::string exchange(std::uint16_t port, std::string_view request,
                            const std::string& source = {}) {
    Client client(port, std::chrono::milliseconds(10000), 0, source);
    if (!client.connected()) throw std::runtime_error("cannot connect");
    client.send(request);
    return client.read_all();
}

/// A reply read off the wire: its status, head (status line and header fields) and body.
struct Reply {
    unsigned status = 0;
    std::string head;
    std::string body;
};

inline Reply parse(const std::string& wire) {
    Reply reply;
    const auto end = wire.find("\r\n\r\n");
    reply.head = wire.substr(0, end);
    reply.body = end == std::string::npos ? std::string() : wire.substr(end + 4);
    if (wire.size() > 12) reply.status = static_cast<unsigned>(std::stoul(wire.substr(9, 3)));
    return reply;
}

/// A POST of a JSON body with its Content-Length.
inline std::string post(std::string_view path, std::string_view body) {
    return "POST " + std::string(path) + " HTTP/1.0\r\nContent-Type: application/json\r\n" +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
}

}  // namespace web_test
