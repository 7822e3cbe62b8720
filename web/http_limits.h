// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>

/// Limits of the web server, all in one place. The server reads every connection at once
/// and answers complete requests one at a time; the limits here bound what one client can
/// hold: time, bytes and connections.
namespace http_limits {

/// Connections open at once. A connection past this closes the open one that has sent
/// nothing for the longest time while its request is still incomplete; when every open
/// connection is being answered, new ones wait in the listen backlog.
inline constexpr std::size_t MAX_CONNECTIONS = 256;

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

/// The largest "limit" a search honours; a larger one, or one that is not a whole number
/// from 1 up, is ignored.
inline constexpr std::size_t MAX_SEARCH_LIMIT = 10000;
/// The longest singer's name and the most entries an add may leave in the queue are the
/// rules of every singer's request, the program's own included: see song_request.h. A
/// longer name gets 400, an add to a full queue 503.

/// Wrong operator PINs one client address may send within OPERATOR_LOGIN_WINDOW; a login
/// after that many gets 429 until the oldest of them is older than the window.
inline constexpr std::size_t MAX_OPERATOR_LOGIN_FAILURES = 5;
/// Wrong operator PINs all addresses together may send within OPERATOR_LOGIN_WINDOW; after
/// that many every login gets 429 until the oldest of them is older than the window, so
/// that many addresses (one guest can have hundreds) cannot try the PINs one after the
/// other. The host at the laptop can always set a new PIN.
inline constexpr std::size_t MAX_OPERATOR_LOGIN_FAILURES_TOTAL = 10;
/// The sliding window over which wrong operator PINs are counted.
inline constexpr std::chrono::seconds OPERATOR_LOGIN_WINDOW{60};
/// Operator sessions held at once; a login past this ends the oldest session.
inline constexpr std::size_t MAX_OPERATOR_SESSIONS = 64;
/// An operator session unused for this long has ended.
inline constexpr std::chrono::hours OPERATOR_SESSION_IDLE{12};
/// Client addresses whose wrong PINs are remembered at once; past this the address
/// with the oldest last failure is forgotten, so a flood of addresses cannot grow memory.
inline constexpr std::size_t MAX_OPERATOR_LOGIN_ADDRESSES = 4096;

}  // namespace http_limits
