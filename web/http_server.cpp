// SPDX-License-Identifier: GPL-3.0-or-later
#include "http_server.h"

#include <utility>  // before Asio/Beast headers: Boost 1.74 needs it under C++20

#include <algorithm>
#include <array>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <system_error>

#include "karaoke_http_handler.h"
#include "request_reader.h"

namespace net = boost::asio;
using tcp = net::ip::tcp;
using Clock = std::chrono::steady_clock;

namespace {

// The OS error of a Boost error code as a std::system_error, so callers can compare it
// with std::errc values (permission denied, address in use) without Boost. what() is
// `what`, ": " and the error's text.
[[noreturn]] void throw_system_error(const boost::system::error_code& ec, const std::string& what) {
    const auto& category = ec.category();
    if (category == boost::system::system_category()) {
        throw std::system_error(ec.value(), std::system_category(), what);
    }
    if (category == boost::system::generic_category()) {
        throw std::system_error(ec.value(), std::generic_category(), what);
    }
    throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                            what + ": " + ec.message());
}

}  // namespace

struct HttpServer::Loop {
    Loop(const KaraokeHTTPHandler& handler, http_limits::Timeouts timeouts)
        : handler(handler), timeouts(timeouts) {}

    /// Accepts the next connection once the previous one is closed: the listen backlog
    /// keeps waiting clients in arrival order.
    void accept_next();

    const KaraokeHTTPHandler& handler;
    const http_limits::Timeouts timeouts;
    net::io_context ioc{1};
    tcp::acceptor acceptor{ioc};
    net::steady_timer retry_timer{ioc};
};

namespace {

/// One connection: read one request within the request timeout, write the reply within
/// the reply timeout, close.
/// Reads and writes are first tried at once on the non-blocking socket, which serves the
/// usual case (a request already waiting, a reply that fits the send buffer) without
/// arming a timer; only when the socket would block does an asynchronous operation with
/// its timeout take over.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    /// `on_closed` runs once the connection is closed, on the server's thread.
    Connection(tcp::socket socket, const KaraokeHTTPHandler& handler,
               std::function<void()> on_closed)
        : stream_(std::move(socket)), handler_(handler), on_closed_(std::move(on_closed)) {}

    void start(http_limits::Timeouts timeouts) {
        timeouts_ = timeouts;
        deadline_ = Clock::now() + timeouts.request;
        boost::system::error_code ec;
        stream_.socket().non_blocking(true, ec);
        if (ec) return _close();
        _read();
    }

private:
    void _read() {
        for (;;) {
            boost::system::error_code ec;
            const std::size_t n = stream_.socket().read_some(net::buffer(chunk_), ec);
            if (ec == net::error::would_block) break;
            // End of stream or reset before a whole request: no reply.
            if (ec) return _close();
            if (reader_.feed({chunk_.data(), n}) != RequestReader::State::need_more) {
                return _respond();
            }
        }
        stream_.expires_at(deadline_);
        stream_.async_read_some(net::buffer(chunk_), [self = shared_from_this()](const auto& ec,
                                                                                 std::size_t n) {
            if (ec) return self->_close();  // the deadline passed, or the client left
            if (self->reader_.feed({self->chunk_.data(), n}) == RequestReader::State::need_more) {
                return self->_read();
            }
            self->_respond();
        });
    }

    void _respond() {
        HttpReply reply;
        try {
            reply = reader_.state() == RequestReader::State::done
                        ? handler_.handle(reader_.request())
                        : error_reply(reader_.error_status());
            reply_ = serialize_reply(reply, std::chrono::system_clock::now());
        } catch (const std::exception&) {
            return _close();
        }
        linger_ = reply.status >= 400;
        reply_deadline_ = Clock::now() + timeouts_.reply;
        _write();
    }

    void _write() {
        while (written_ < reply_.size()) {
            boost::system::error_code ec;
            const std::size_t n = stream_.socket().write_some(
                net::buffer(reply_.data() + written_, reply_.size() - written_), ec);
            if (ec == net::error::would_block) {
                // Given up after a pause without progress, and in any case once the
                // whole reply has taken too long (a reader that keeps the server by
                // taking a little now and then).
                stream_.expires_at(std::min(Clock::now() + timeouts_.write_idle, reply_deadline_));
                stream_.async_write_some(
                    net::buffer(reply_.data() + written_, reply_.size() - written_),
                    [self = shared_from_this()](const auto& ec, std::size_t n) {
                        self->_on_write(ec, n);
                    });
                return;
            }
            if (ec) return _close();  // the client went away: this reply is lost
            written_ += n;
        }
        _on_written();
    }

    void _on_write(const boost::system::error_code& ec, std::size_t n) {
        if (ec) return _close();  // the client went away, or stopped reading for too long
        written_ += n;
        _write();
    }

    void _on_written() {
        if (!linger_) return _close();
        // An error reply may leave part of the request unread (a body over the limit).
        // Closing with unread data sends a TCP reset, which can destroy the reply before
        // the client reads it; so close in stages (RFC 7230 6.6): end our side, then read
        // and discard what the client still sends until it closes or a short time passes.
        boost::system::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        deadline_ = Clock::now() + timeouts_.linger;
        _drain();
    }

    void _drain() {
        stream_.expires_at(deadline_);
        stream_.async_read_some(net::buffer(chunk_),
                                [self = shared_from_this()](const auto& ec, std::size_t n) {
                                    self->drained_ += n;
                                    if (ec || self->drained_ > http_limits::LINGER_MAX_BYTES) {
                                        return self->_close();
                                    }
                                    self->_drain();
                                });
    }

    void _close() {
        boost::system::error_code ignored;
        stream_.socket().close(ignored);  // this descriptor is the only one: close sends FIN
        on_closed_();
    }

    boost::beast::tcp_stream stream_;
    const KaraokeHTTPHandler& handler_;
    std::function<void()> on_closed_;
    RequestReader reader_;
    std::array<char, http_limits::READ_CHUNK_BYTES> chunk_;
    http_limits::Timeouts timeouts_;
    Clock::time_point deadline_;        // of the request, then of the lingering close
    Clock::time_point reply_deadline_;  // of writing the whole reply
    std::string reply_;
    std::size_t written_ = 0;
    std::size_t drained_ = 0;
    bool linger_ = false;
};

}  // namespace

void HttpServer::Loop::accept_next() {
    acceptor.async_accept([this](const boost::system::error_code& ec, tcp::socket socket) {
        if (ec == net::error::operation_aborted) return;
        if (ec) {
            // Out of descriptors or a connection reset while queued: try again shortly
            // rather than spinning.
            retry_timer.expires_after(std::chrono::milliseconds(100));
            retry_timer.async_wait([this](const boost::system::error_code& wait_ec) {
                if (!wait_ec) accept_next();
            });
            return;
        }
        std::make_shared<Connection>(std::move(socket), handler, [this] {
            accept_next();
        })->start(timeouts);
    });
}

HttpServer::HttpServer(const KaraokeHTTPHandler& handler, http_limits::Timeouts timeouts)
    : handler_(handler), timeouts_(timeouts) {}

HttpServer::~HttpServer() {
    stop();
}

void HttpServer::start(const std::string& address, std::uint16_t port) {
    if (loop_) throw std::logic_error("the web server is already running");
    auto loop = std::make_unique<Loop>(handler_, timeouts_);

    boost::system::error_code ec;
    const auto ip = net::ip::make_address(address, ec);
    if (ec) throw_system_error(ec, "Invalid server address " + address);
    const tcp::endpoint endpoint(ip, port);
    const std::string where = address + ":" + std::to_string(port);
    auto& acceptor = loop->acceptor;
    acceptor.open(endpoint.protocol(), ec);
    if (!ec) acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
    if (ec) throw_system_error(ec, "Cannot open a socket for " + where);
    acceptor.bind(endpoint, ec);
    if (ec) throw_system_error(ec, "Cannot bind to " + where);
    acceptor.listen(net::socket_base::max_listen_connections, ec);
    if (ec) throw_system_error(ec, "Cannot listen on " + where);
    const auto bound = acceptor.local_endpoint(ec);
    if (ec) throw_system_error(ec, "Cannot listen on " + where);

    loop->accept_next();
    thread_ = std::thread([loop = loop.get()] {
        for (;;) {
            try {
                loop->ioc.run();
                return;
            } catch (const std::exception& error) {
                std::cout << "Web server error: " << error.what() << std::endl;
            }
        }
    });
    loop_ = std::move(loop);
    port_ = bound.port();
}

void HttpServer::stop() {
    if (!loop_) return;
    loop_->ioc.stop();
    thread_.join();
    // Destroying the loop closes the listening socket and any connection in progress.
    loop_.reset();
    port_ = 0;
}
