// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>

/// Limits of the web server, all in one place. The server serves one connection at a time,
/// so every limit here bounds how long or how much one client can hold up every other singer.
namespace http_limits {

/// Request line and header fields together; a longer head gets 431.
inline constexpr std::size_t MAX_HEAD_BYTES = 8 * 1024;
/// Announced request body; a larger Content-Length gets 413 before the body is read.
inline constexpr std::size_t MAX_BODY_BYTES = 64 * 1024;
/// The whole request as received: head, body and, for a chunked body, its chunk-size
/// lines and trailer. A request that grows past this gets 413 (431 while in the head).
inline constexpr std::size_t MAX_REQUEST_BYTES = MAX_HEAD_BYTES + MAX_BODY_BYTES;
/// Time from accepting a connection to having its whole request; a client that has not
/// sent a complete request by then is disconnected without a reply.
inline constexpr std::chrono::milliseconds REQUEST_TIMEOUT{5000};
/// Longest pause while the reply is written before the connection is given up.
inline constexpr std::chrono::milliseconds WRITE_IDLE_TIMEOUT{5000};
/// Time from the start of a reply to its last byte; a client that reads a large reply
/// slowly, though never pausing for long, is given up after this.
inline constexpr std::chrono::milliseconds REPLY_TIMEOUT{30000};
/// After an error reply to a request that was not read to its end, the server reads and
/// discards what the client still sends, for at most this long and this many bytes, so
/// that closing with unread data (a TCP reset) does not destroy the reply in flight.
inline constexpr std::chrono::milliseconds LINGER_TIMEOUT{1000};
inline constexpr std::size_t LINGER_MAX_BYTES = 256 * 1024;
/// The time limits above as one value, so that tests can shorten them.
struct Timeouts {
    std::chrono::milliseconds request = REQUEST_TIMEOUT;
    std::chrono::milliseconds write_idle = WRITE_IDLE_TIMEOUT;
    std::chrono::milliseconds linger = LINGER_TIMEOUT;
    std::chrono::milliseconds reply = REPLY_TIMEOUT;
};

/// Bytes read from the socket at a time.
inline constexpr std::size_t READ_CHUNK_BYTES = 16 * 1024;

/// Longest singer's name a queue entry takes, in characters (Unicode code points); a
/// longer one gets 400.
inline constexpr std::size_t MAX_USER_NAME_CHARS = 100;
/// The largest "limit" a search honours; a larger one, or one that is not a whole number
/// from 1 up, is ignored.
inline constexpr std::size_t MAX_SEARCH_LIMIT = 10000;
/// Most entries the queue takes from the web; an add to a full queue gets 503.
inline constexpr std::size_t MAX_QUEUE_ENTRIES = 1000;

}  // namespace http_limits
