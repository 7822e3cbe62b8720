// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <system_error>
#include <vector>

/// One IPv4 address of a network interface, as the operating system lists them.
struct InterfaceAddress {
    std::string name;       ///< interface name, e.g. "eth0"
    bool up = false;        ///< IFF_UP
    bool loopback = false;  ///< IFF_LOOPBACK
    std::string ipv4;       ///< dotted-quad address
};

/// The error category of getaddrinfo's EAI_* codes; message() is gai_strerror's text.
const std::error_category& address_lookup_category();

/// True for an address in 127.0.0.0/8 (dotted quad); false for anything else, including
/// text that is not an IPv4 address.
bool is_loopback_ipv4(const std::string& ipv4);

/// The address to announce for this computer. Resolving the own host name often yields a
/// loopback address (127.0.1.1 on Debian), which phones cannot reach; then the first
/// interface address that is up, not on a loopback interface and not itself loopback is
/// used instead. When there is none, or the looked-up address is not loopback, the
/// looked-up address is returned unchanged.
std::string choose_host_address(const std::string& looked_up,
                                const std::vector<InterfaceAddress>& interfaces);

/// The IPv4 addresses of this computer's interfaces in the system's order (getifaddrs).
/// Throws std::system_error when the list cannot be read.
std::vector<InterfaceAddress> list_interface_addresses();

/// The first IPv4 address found by resolving this computer's own host name (gethostname,
/// getaddrinfo with AF_INET). Throws std::system_error naming the host on failure; a
/// look-up failure carries address_lookup_category().
std::string lookup_own_host_address();

/// This computer's IPv4 address for the web server's announcement and address label:
/// lookup_own_host_address() mended by choose_host_address() with the interface list.
/// Throws std::system_error when the host name cannot be resolved (the caller shows it as
/// an operating-system error). When only the interface list cannot be read, the looked-up
/// address is kept.
std::string own_host_address();

/// This computer's host name (gethostname); empty when it cannot be read.
std::string own_host_name();

/// The IPv4 addresses of this computer's interfaces that are up, loopback included, as
/// dotted quads; none when the list cannot be read.
std::vector<std::string> own_ipv4_addresses();
