// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/host_address.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <memory>

namespace {
// Finds the IPv4 addresses and the name of this computer through the system's resolver and
// interface list. own_host_address resolves the computer's own name first and reads the interfaces
// only if that gives a loopback address, from which choose_host_address then picks a better one.
// The two basic look-ups throw std::system_error, while own_host_name and own_ipv4_addresses
// return something empty instead.
class AddressLookupCategory : public std::error_category {
  public:
    const char* name() const noexcept override { return "getaddrinfo"; }
    std::string message(int code) const override { return gai_strerror(code); }
};

// The address must be of family AF_INET, as both callers check before the cast.
std::string ipv4_text(const sockaddr* address) {
    char text[INET_ADDRSTRLEN] = {};
    const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(address);
    inet_ntop(AF_INET, &ipv4->sin_addr, text, sizeof text);
    return text;
}
}  // namespace

const std::error_category& address_lookup_category() {
    // Error categories are compared by their address, so there must be just this one object.
    static const AddressLookupCategory category;
    return category;
}

bool is_loopback_ipv4(const std::string& ipv4) {
    in_addr address{};
    if (inet_pton(AF_INET, ipv4.c_str(), &address) != 1) return false;
    return (ntohl(address.s_addr) >> 24) == 127;
}

std::string choose_host_address(const std::string& looked_up,
                                const std::vector<InterfaceAddress>& interfaces) {
    if (!is_loopback_ipv4(looked_up)) return looked_up;
    for (const InterfaceAddress& entry : interfaces) {
        // The address is tested as well as the interface's flag, because an ordinary interface can
        // carry a loopback address too.
        if (entry.up && !entry.loopback && !entry.ipv4.empty() && !is_loopback_ipv4(entry.ipv4))
            return entry.ipv4;
    }
    return looked_up;
}

std::vector<InterfaceAddress> list_interface_addresses() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot list network interfaces");
    // Frees the list on every way out, also when building the result throws.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(list, freeifaddrs);
    std::vector<InterfaceAddress> result;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        // getifaddrs leaves ifa_addr null for an interface without an address, so that test must
        // come before the family is read.
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET) continue;
        result.push_back({entry->ifa_name, (entry->ifa_flags & IFF_UP) != 0,
                          (entry->ifa_flags & IFF_LOOPBACK) != 0, ipv4_text(entry->ifa_addr)});
    }
    return result;
}

std::string lookup_own_host_address() {
    // The spare zero byte, never offered to gethostname, keeps the name terminated even if it
    // fills the buffer.
    char host[HOST_NAME_MAX + 1] = {};
    if (gethostname(host, sizeof host - 1) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot read the host name");

    addrinfo hints{};
    hints.ai_family = AF_INET;
    // Naming one socket type keeps getaddrinfo from listing the same address once for each type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int status = getaddrinfo(host, nullptr, &hints, &found);
    const std::string context = std::string("Cannot resolve host name '") + host + "'";
    if (status == EAI_SYSTEM) throw std::system_error(errno, std::generic_category(), context);
    if (status != 0) throw std::system_error(status, address_lookup_category(), context);
    // Taken over only after the status checks, since found holds a list only on success.
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(found, freeaddrinfo);
    for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
        if (entry->ai_family == AF_INET && entry->ai_addr != nullptr)
            return ipv4_text(entry->ai_addr);
    }
    // Reached when the look-up succeeded but its list held no usable IPv4 entry.
    throw std::system_error(EAI_NONAME, address_lookup_category(), context);
}

std::string own_host_address() {
    const std::string looked_up = lookup_own_host_address();
    if (!is_loopback_ipv4(looked_up)) return looked_up;
    try {
        return choose_host_address(looked_up, list_interface_addresses());
    } catch (const std::system_error&) {
        // Without the interface list the looked-up address is still the best answer.
        return looked_up;
    }
}

std::string own_host_name() {
    char host[HOST_NAME_MAX + 1] = {};
    if (gethostname(host, sizeof host - 1) != 0) return {};
    return host;
}

std::vector<std::string> own_ipv4_addresses() {
    std::vector<std::string> addresses;
    try {
        for (auto& entry : list_interface_addresses()) {
            // Loopback addresses are kept here, unlike in choose_host_address. Moving the text out
            // is fine because the list is a temporary of this loop.
            if (entry.up) addresses.push_back(std::move(entry.ipv4));
        }
    } catch (const std::system_error&) {
        // Without the list the server still answers to its names and loopback.
    }
    return addresses;
}
