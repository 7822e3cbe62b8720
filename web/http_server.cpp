// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/http_server.h"

#include <utility>  // before Asio/Beast headers: Boost 1.74 needs it under C++20

#include <algorithm>
#include <array>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <condition_variable>
#include <deque>
#include <functional>
#include <iostream>
#include <list>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "web/http_handler.h"
#include "web/request_reader.h"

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

class Connection;

/// One thread for the slow part of a reply (HttpReply::deferred), so that the request loop
/// goes on serving others meanwhile. Tasks run one at a time, in the order posted.
class Worker {
  public:
    using Task = std::function<void()>;

    Worker() : thread_([this] { _run(); }) {}
    ~Worker() { stop(); }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    /// Any thread.
    void post(Task task) {
        {
            std::lock_guard guard(lock_);
            tasks_.push_back(std::move(task));
        }
        wake_.notify_one();
    }

    /// Ends the thread once the task under way has returned; gives back the tasks never
    /// started, for the caller to release when it is ready to.
    std::deque<Task> stop() {
        {
            std::lock_guard guard(lock_);
            stopping_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
        std::lock_guard guard(lock_);
        return std::exchange(tasks_, {});
    }

  private:
    void _run() {
        std::unique_lock guard(lock_);
        for (;;) {
            wake_.wait(guard, [this] { return stopping_ || !tasks_.empty(); });
            if (stopping_) return;
            Task task = std::move(tasks_.front());
            tasks_.pop_front();
            guard.unlock();
            task();
            task = nullptr;  // what it holds goes before the lock is taken again
            guard.lock();
        }
    }

    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<Task> tasks_;  // guarded by lock_
    bool stopping_ = false;   // guarded by lock_
    std::thread thread_;
};

/// The open connections of one server; touched on the server's thread only (and by stop
/// once that thread has ended).
struct Connections {
    std::list<Connection*> open;  // in accept order; each removes itself when it closes
    std::function<void()> on_closed;
    Worker* worker = nullptr;  // runs the deferred parts of replies
};

/// One connection: read one request within the request timeout, hand it to the handler,
/// write the reply within the reply timeout, close.
/// Reads and writes are first tried at once on the non-blocking socket, which serves the
/// usual case (a request already waiting, a reply that fits the send buffer) without
/// arming a timer; only when the socket would block does an asynchronous operation with
/// its timeout take over, and the server's thread goes on with other connections.
class Connection : public std::enable_shared_from_this<Connection> {
  public:
    static constexpr std::size_t WRITE_BUFFERS = 64;  // Asio's gathering limit per write

    Connection(tcp::socket socket, const HttpHandler& handler, Connections& connections)
        : stream_(std::move(socket)), handler_(handler), connections_(connections) {}

    void start(http_limits::Timeouts timeouts) {
        timeouts_ = timeouts;
        last_heard_ = Clock::now();
        deadline_ = last_heard_ + timeouts.request;
        self_ = connections_.open.insert(connections_.open.end(), this);
        boost::system::error_code ec;
        stream_.socket().non_blocking(true, ec);
        if (ec) return close();
        _read();
    }

    /// Whether the request has not yet arrived whole.
    bool reading() const { return reading_; }
    /// When the client last sent bytes (or connected).
    Clock::time_point last_heard() const { return last_heard_; }

    /// Closes the socket without a reply; operations in progress end with an error.
    void close() {
        if (closed_) return;
        closed_ = true;
        boost::system::error_code ignored;
        stream_.socket().close(ignored);  // this descriptor is the only one: close sends FIN
        connections_.open.erase(self_);
        connections_.on_closed();
    }

  private:
    /// Feeds the reader; true once the request is whole or has failed.
    bool _take(std::size_t n) {
        last_heard_ = Clock::now();
        return reader_.feed({chunk_.data(), n}) != RequestReader::State::need_more;
    }

    void _read() {
        for (;;) {
            boost::system::error_code ec;
            const std::size_t n = stream_.socket().read_some(net::buffer(chunk_), ec);
            if (ec == net::error::would_block) break;
            // End of stream or reset before a whole request: no reply.
            if (ec) return close();
            if (_take(n)) return _respond();
        }
        stream_.expires_at(deadline_);
        stream_.async_read_some(
            net::buffer(chunk_), [self = shared_from_this()](const auto& ec, std::size_t n) {
                if (ec) return self->close();  // the deadline passed, the client left, or closed
                if (self->_take(n)) return self->_respond();
                self->_read();
            });
    }

    /// The request read, with the client's address.
    HttpRequest _request() const {
        HttpRequest request = reader_.request();
        boost::system::error_code ec;
        const auto peer = stream_.socket().remote_endpoint(ec);
        if (!ec) request.peer = peer.address().to_string();
        return request;
    }

    void _respond() {
        reading_ = false;
        HttpReply reply;
        try {
            reply = reader_.state() == RequestReader::State::done
                        ? handler_.handle(_request())
                        : error_reply(reader_.error_status());
        } catch (const std::exception&) {
            return close();
        }
        if (!reply.deferred) return _send(std::move(reply));
        // Finished on the worker's thread, sent from this one; the connection is being
        // answered meanwhile, so no new connection closes it as idle.
        connections_.worker->post([self = shared_from_this(), work = std::move(reply.deferred)] {
            auto ready = std::make_shared<HttpReply>();
            bool made = true;
            try {
                work(*ready);
            } catch (const std::exception&) {
                made = false;
            }
            net::post(self->stream_.get_executor(), [self, ready, made] {
                if (!made) return self->close();
                self->_send(std::move(*ready));
            });
        });
    }

    void _send(HttpReply reply) {
        if (closed_) return;
        ReplyBody body = ReplyBody::sent;
        try {
            // RFC 7231 4.3.2: HEAD gets the head GET would, without the body.
            body = reader_.head_request() ? ReplyBody::left_out : ReplyBody::sent;
            head_ = serialize_head(reply, std::chrono::system_clock::now(), body);
        } catch (const std::exception&) {
            return close();
        }
        if (body == ReplyBody::sent) shared_body_ = std::move(reply.shared_body);
        linger_ = reply.status >= 400;
        reply_deadline_ = Clock::now() + timeouts_.reply;
        _write();
    }

    /// The reply's parts on the wire: the head (with the handler's own body text), then
    /// the pieces of the shared body.
    std::size_t _part_count() const { return 1 + (shared_body_ ? shared_body_->size() : 0); }
    std::string_view _part(std::size_t i) const {
        return i == 0 ? std::string_view(head_) : (*shared_body_)[i - 1];
    }

    /// Fills buffers_ with what is left to write, from the cursor on, at most
    /// WRITE_BUFFERS parts (one sendmsg takes that many); false when all is written.
    bool _gather() {
        buffers_.clear();
        std::size_t offset = offset_;
        for (std::size_t i = part_; i < _part_count() && buffers_.size() < WRITE_BUFFERS; ++i) {
            const std::string_view part = _part(i).substr(offset);
            offset = 0;
            if (!part.empty()) buffers_.emplace_back(part.data(), part.size());
        }
        return !buffers_.empty();
    }

    /// Moves the cursor on by n bytes written.
    void _advance(std::size_t n) {
        while (part_ < _part_count()) {
            const std::size_t left = _part(part_).size() - offset_;
            if (n < left) {
                offset_ += n;
                return;
            }
            n -= left;
            ++part_;
            offset_ = 0;
        }
    }

    // The reply goes out from where it lies, the shared body included, one gathering
    // write (writev) after the other; nothing is copied into a buffer of ours.
    void _write() {
        while (_gather()) {
            boost::system::error_code ec;
            const std::size_t n = stream_.socket().write_some(buffers_, ec);
            if (ec == net::error::would_block) {
                // Given up after a pause without progress, and in any case once the
                // whole reply has taken too long (a reader that keeps the connection by
                // taking a little now and then).
                stream_.expires_at(std::min(Clock::now() + timeouts_.write_idle, reply_deadline_));
                stream_.async_write_some(
                    buffers_, [self = shared_from_this()](const auto& ec, std::size_t n) {
                        self->_on_write(ec, n);
                    });
                return;
            }
            if (ec) return close();  // the client went away: this reply is lost
            _advance(n);
        }
        _on_written();
    }

    void _on_write(const boost::system::error_code& ec, std::size_t n) {
        if (ec) return close();  // the client went away, or stopped reading for too long
        _advance(n);
        _write();
    }

    void _on_written() {
        if (!linger_) return close();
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
                                        return self->close();
                                    }
                                    self->_drain();
                                });
    }

    boost::beast::tcp_stream stream_;
    const HttpHandler& handler_;
    Connections& connections_;
    std::list<Connection*>::iterator self_;  // this connection's place in connections_.open
    RequestReader reader_;
    std::array<char, http_limits::READ_CHUNK_BYTES> chunk_;
    http_limits::Timeouts timeouts_;
    Clock::time_point last_heard_;
    Clock::time_point deadline_;        // of the request, then of the lingering close
    Clock::time_point reply_deadline_;  // of writing the whole reply
    std::string head_;                  // of the reply
    std::shared_ptr<const std::vector<std::string_view>> shared_body_;  // of the reply, or null
    std::vector<net::const_buffer> buffers_;  // what the write in progress takes
    std::size_t part_ = 0;                    // the cursor: the part being written
    std::size_t offset_ = 0;                  // and how much of it is written
    std::size_t drained_ = 0;
    bool reading_ = true;
    bool linger_ = false;
    bool closed_ = false;
};

}  // namespace

struct HttpServer::Loop {
    Loop(const HttpHandler& handler, http_limits::Timeouts timeouts, std::size_t max_connections)
        : handler(handler),
          timeouts(timeouts),
          max_connections(std::max<std::size_t>(1, max_connections)) {
        connections.on_closed = [this] { on_closed(); };
        connections.worker = &worker;
    }

    /// Waits for the next connection.
    void accept_next();
    /// Takes a new connection in, making room for it when the server is full, or keeps it
    /// waiting when no room can be made.
    void admit(tcp::socket socket);
    /// Takes up accepting again when it had paused.
    void on_closed();
    /// Closes the connection whose incomplete request has been silent the longest; false
    /// when every open connection is being answered.
    bool close_longest_idle();
    bool any_reading() const;

    const HttpHandler& handler;
    const http_limits::Timeouts timeouts;
    const std::size_t max_connections;
    net::io_context ioc{1};
    tcp::acceptor acceptor{ioc};
    net::steady_timer retry_timer{ioc};
    Worker worker;
    Connections connections;
    // Not accepting while full of connections that are all being answered; the next one
    // to close takes accepting up again, after the one accepted meanwhile, if any.
    bool paused = false;
    std::optional<tcp::socket> waiting;
};

void HttpServer::Loop::accept_next() {
    paused = false;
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
        admit(std::move(socket));
        if (!waiting && (connections.open.size() < max_connections || any_reading())) {
            accept_next();
        } else {
            paused = true;
        }
    });
}

void HttpServer::Loop::admit(tcp::socket socket) {
    if (connections.open.size() >= max_connections && !close_longest_idle()) {
        // Every open connection turned to its reply since the last accept: this one waits
        // for the next to close.
        waiting = std::move(socket);
        return;
    }
    std::make_shared<Connection>(std::move(socket), handler, connections)->start(timeouts);
}

void HttpServer::Loop::on_closed() {
    if (!paused) return;
    paused = false;  // a connection closed while admitting the waiting one finds nothing to do
    if (waiting) {
        auto socket = std::move(*waiting);
        waiting.reset();
        admit(std::move(socket));
    }
    if (connections.open.size() < max_connections || any_reading()) {
        accept_next();
    } else {
        paused = true;
    }
}

bool HttpServer::Loop::close_longest_idle() {
    Connection* idle = nullptr;
    for (Connection* connection : connections.open) {
        if (connection->reading() && (!idle || connection->last_heard() < idle->last_heard())) {
            idle = connection;
        }
    }
    if (!idle) return false;
    idle->close();
    return true;
}

bool HttpServer::Loop::any_reading() const {
    return std::any_of(connections.open.begin(), connections.open.end(),
                       [](const Connection* connection) { return connection->reading(); });
}

HttpServer::HttpServer(const HttpHandler& handler, http_limits::Timeouts timeouts,
                       std::size_t max_connections)
    : handler_(handler), timeouts_(timeouts), max_connections_(max_connections) {}

HttpServer::~HttpServer() {
    stop();
}

void HttpServer::start(const std::string& address, std::uint16_t port) {
    if (loop_) throw std::logic_error("the web server is already running");
    auto loop = std::make_unique<Loop>(handler_, timeouts_, max_connections_);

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
    // The worker finishes the task under way (what it posts back is never run); the tasks
    // it never started hold their connections until these are closed below.
    auto unstarted = loop_->worker.stop();
    // The loop's thread has returned: close the connections from here, then destroying
    // the loop releases the listening socket and what the connections' operations held.
    loop_->connections.on_closed = [] {};
    while (!loop_->connections.open.empty()) loop_->connections.open.front()->close();
    unstarted.clear();
    loop_.reset();
    port_ = 0;
}
