// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// The host part of an authority or a Host field value (RFC 3986 3.2.2: host[:port], an
/// IPv6 address in brackets) and its port, when it is well formed: the host in lower case,
/// without a trailing dot and with the brackets of an IPv6 address kept; the port 0 when
/// none is written. Nothing for anything else (an empty host, a port that is not 1 to 5
/// digits up to 65535, blanks, user information).
struct HostAndPort {
    std::string host;
    std::uint16_t port = 0;
};
std::optional<HostAndPort> split_host(std::string_view authority);

/// The host named by the server address the operator typed ("http://lyrentis.local",
/// "karaoke.example:8080/", "192.168.1.5"), as split_host gives it; empty when there is
/// none.
std::string address_text_host(std::string_view address_text);

/// The names this web server answers to, against DNS rebinding: a page of another site
/// whose name has been pointed at this computer sends its own name in Host, and a browser
/// treats this server as that site. Only requests whose Host names the server are
/// answered: the names given (this computer's addresses and names, the announced name, the
/// host of the address field) and the fixed loopback names, each with no port or the port
/// listened on. A Host that is an IPv4 address not known yet makes the list of the
/// interfaces' addresses be read again (an address may change during the night).
/// Set from the main thread, read on the web server's thread.
class AcceptedHosts {
  public:
    /// This computer's IPv4 addresses, as dotted quads.
    using AddressList = std::function<std::vector<std::string>()>;
    /// The names every server answers to: "localhost", "127.0.0.1" and "[::1]".
    static const std::vector<std::string>& loopback_names();

    explicit AcceptedHosts(AddressList own_addresses);

    /// The names (as split_host gives hosts; others are ignored) beside the loopback names
    /// and the interfaces' addresses, and the port listened on. Replaces the previous ones.
    void set(const std::vector<std::string>& names, std::uint16_t port);
    /// Whether `host`, the Host field's value or an absolute-form target's authority,
    /// names this server.
    bool accepts(std::string_view host) const;

  private:
    bool _known(const HostAndPort& host) const;

    AddressList own_addresses_;
    mutable std::mutex lock_;
    std::set<std::string, std::less<>> names_;        // guarded by lock_
    mutable std::set<std::string, std::less<>> ips_;  // guarded by lock_; interfaces' addresses
    std::uint16_t port_ = 0;                          // guarded by lock_
};
