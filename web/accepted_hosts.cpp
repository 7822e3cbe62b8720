// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/accepted_hosts.h"

#include <algorithm>

namespace {

// Decides whether the host named in a request belongs to this server. split_host turns text into a
// lower-case host and a numeric port, and both the names stored by set and the fields given to
// accepts pass through it, so the two sides compare in one form. accepts looks the host up in the
// stored sets and, for an IPv4 address it does not find, reads the interface addresses again and
// looks once more. lock_ guards the sets and the port, while the address callback runs without it.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// RFC 3986 3.2.2: a registered name (unreserved, percent-encoded and sub-delims) or an
// IPv4 address; an IP literal is checked apart.
bool is_name_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~!$&'()*+,;=%").find(c) != std::string_view::npos;
}

bool is_ipv4(std::string_view host) {
    int parts = 0;
    while (true) {
        std::size_t digits = 0;
        unsigned value = 0;
        while (digits < host.size() && host[digits] >= '0' && host[digits] <= '9') {
            value = value * 10 + static_cast<unsigned>(host[digits] - '0');
            // Stopping at a fourth digit also keeps value far from overflow, however long the text
            // is.
            if (++digits > 3) return false;
        }
        if (digits == 0 || value > 255) return false;
        host.remove_prefix(digits);
        if (++parts == 4) return host.empty();
        if (host.empty() || host.front() != '.') return false;
        host.remove_prefix(1);
    }
}

}  // namespace

std::optional<HostAndPort> split_host(std::string_view authority) {
    std::string_view host = authority;
    std::string_view port;
    if (host.starts_with('[')) {
        const auto close = host.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        // For "[::1]:80" close is 4, so the three characters "::1" are checked here; the brackets
        // stay in the host that is returned.
        const std::string_view literal = host.substr(1, close - 1);
        if (literal.empty() ||
            literal.find_first_not_of("0123456789abcdefABCDEF:.") != std::string_view::npos) {
            return std::nullopt;
        }
        std::string_view rest = host.substr(close + 1);
        host = host.substr(0, close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return std::nullopt;
            port = rest.substr(1);
            if (port.empty()) return std::nullopt;
        }
    } else if (const auto colon = host.rfind(':'); colon != std::string_view::npos) {
        // An IPv6 address without brackets does not get through: "::1" splits into host ":" and
        // port "1", and the colon left in the host fails is_name_char.
        port = host.substr(colon + 1);
        host = host.substr(0, colon);
        if (port.empty()) return std::nullopt;
    }
    HostAndPort out;
    for (const char c : host) out.host += lower(c);
    // A fully qualified name may end with the root's dot ("lyrentis.local.").
    if (out.host.size() > 1 && out.host.back() == '.' && out.host.front() != '[') {
        out.host.pop_back();
    }
    if (out.host.empty()) return std::nullopt;
    // The host is in lower case by now, which is why is_name_char lists no capitals.
    if (out.host.front() != '[' && !std::all_of(out.host.begin(), out.host.end(), is_name_char)) {
        return std::nullopt;
    }
    if (!port.empty()) {
        if (port.size() > 5 || port.find_first_not_of("0123456789") != std::string_view::npos) {
            return std::nullopt;
        }
        // At most five digits are left here, so stoul cannot throw. Zero is refused because port 0
        // in the result means that none was written.
        const unsigned long value = std::stoul(std::string(port));
        if (value == 0 || value > 65535) return std::nullopt;
        out.port = static_cast<std::uint16_t>(value);
    }
    return out;
}

std::string address_text_host(std::string_view address_text) {
    std::string_view text = address_text;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (text.size() >= scheme.size() &&
            std::equal(scheme.begin(), scheme.end(), text.begin(),
                       [](char a, char b) { return a == lower(b); })) {
            text.remove_prefix(scheme.size());
            break;
        }
    }
    // Without a path, query or fragment find_first_of gives npos, and substr then keeps the whole
    // text.
    text = text.substr(0, text.find_first_of("/?#"));
    const auto host = split_host(text);
    return host ? host->host : std::string();
}

const std::vector<std::string>& AcceptedHosts::loopback_names() {
    static const std::vector<std::string> names{"localhost", "127.0.0.1", "[::1]"};
    return names;
}

AcceptedHosts::AcceptedHosts(AddressList own_addresses)
    : own_addresses_(std::move(own_addresses)) {}

void AcceptedHosts::set(const std::vector<std::string>& names, std::uint16_t port) {
    std::set<std::string, std::less<>> accepted;
    // The references keep the braced list from copying both vectors.
    for (const auto& list : {std::cref(loopback_names()), std::cref(names)}) {
        for (const auto& name : list.get()) {
            // Only the host is kept; a port written with a name is dropped in favour of the one
            // port given to set.
            if (const auto host = split_host(name)) accepted.insert(host->host);
        }
    }
    std::set<std::string, std::less<>> ips;
    if (own_addresses_) {
        for (auto& address : own_addresses_()) ips.insert(std::move(address));
    }
    // Both sets are complete before the lock is taken, so a reader waits only for the moves and
    // never sees new names with the old port.
    std::lock_guard guard(lock_);
    names_ = std::move(accepted);
    ips_ = std::move(ips);
    port_ = port;
}

// The caller must hold lock_. A host without a port (0) matches whatever port is listened on.
bool AcceptedHosts::_known(const HostAndPort& host) const {
    if (host.port != 0 && host.port != port_) return false;
    return names_.contains(host.host) || ips_.contains(host.host);
}

bool AcceptedHosts::accepts(std::string_view field) const {
    const auto host = split_host(field);
    if (!host) return false;
    {
        std::lock_guard guard(lock_);
        if (_known(*host)) return true;
        // Fresh addresses cannot mend a wrong port, so this spares the callback.
        if (host->port != 0 && host->port != port_) return false;
    }
    if (!is_ipv4(host->host) || !own_addresses_) return false;
    // An address of this computer's that was not there when the server started?
    std::set<std::string, std::less<>> ips;
    for (auto& address : own_addresses_()) ips.insert(std::move(address));
    // The lock was released while the callback ran and set may have replaced the names or port
    // meanwhile, so the whole test is repeated.
    std::lock_guard guard(lock_);
    ips_ = std::move(ips);
    return _known(*host);
}
