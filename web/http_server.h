// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "web/http_limits.h"

class HttpHandler;

/// The HTTP/1.0 server of the singer page and the API (Boost.Beast over Boost.Asio).
/// One background thread runs the request loop. It reads every open connection at once
/// (at most `max_connections`, each under the limits of http_limits), so a silent or slow
/// client holds up no one else. A request that has arrived whole goes to the handler at
/// once on the same thread: handlers run one at a time, in the order in which their
/// requests became complete. A reply the handler leaves to be finished later
/// (HttpReply::deferred, slow work such as checking a PIN) is finished on the server's one
/// worker thread, in the order given, while the request loop goes on; then it is sent.
/// Each connection carries one request and one reply, then closes. No access log is
/// printed.
///
/// start, stop, running and port belong to one thread (the main thread); the handler is
/// called on the server's own thread only.
class HttpServer {
  public:
    /// The address that listens on every IPv4 interface.
    static constexpr const char* ALL_INTERFACES = "0.0.0.0";

    /// `handler` must outlive the server. `timeouts` bound how long one client can keep a
    /// connection, `max_connections` how many are open at once (see http_limits; tests
    /// shorten them).
    explicit HttpServer(const HttpHandler& handler, http_limits::Timeouts timeouts = {},
                        std::size_t max_connections = http_limits::MAX_CONNECTIONS);
    /// Stops the server if it runs.
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    /// Listens on address:port (with SO_REUSEADDR, so a stop and a start on the same port
    /// work at once) and starts the request loop on its thread. Port 0 takes a free port;
    /// port() tells which. Throws std::system_error carrying the OS error when the address
    /// text is not an IP address (std::errc::invalid_argument) or the port cannot be
    /// listened on (std::errc::permission_denied for a privileged port,
    /// std::errc::address_in_use, ...); the server then stays stopped. Throws
    /// std::logic_error when it already runs.
    void start(const std::string& address, std::uint16_t port);
    /// start(ALL_INTERFACES, port).
    void start(std::uint16_t port) { start(ALL_INTERFACES, port); }

    /// Ends the request loop, waits until it has returned (a handler that is running is
    /// finished first), closes every connection without a further reply and releases the
    /// listening socket. Does nothing when stopped.
    void stop();

    bool running() const { return loop_ != nullptr; }
    /// The port listened on while running; 0 when stopped.
    std::uint16_t port() const { return port_; }

  private:
    struct Loop;

    const HttpHandler& handler_;
    http_limits::Timeouts timeouts_;
    std::size_t max_connections_;
    std::unique_ptr<Loop> loop_;  // exists while running
    std::thread thread_;          // runs loop_'s io_context
    std::uint16_t port_ = 0;
};
