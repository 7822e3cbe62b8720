// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/server_address.h"

#include <cctype>
#include <charconv>

namespace {
std::string without_trailing_slashes(std::string text) {
    while (!text.empty() && text.back() == '/') text.pop_back();
    return text;
}

// The match is case-sensitive and removes one scheme at most.
std::string without_scheme(const std::string& text) {
    if (text.starts_with("http://")) return text.substr(7);
    if (text.starts_with("https://")) return text.substr(8);
    return text;
}
}  // namespace

std::string join_address(const std::string& address_text, int port) {
    std::string address = "http://" + without_scheme(without_trailing_slashes(address_text));
    if (port != 80) address += ":" + std::to_string(port);
    return address;
}

std::string shown_address(const std::string& address_text, int port) {
    if (port == 80) return without_trailing_slashes(address_text);
    return join_address(address_text, port);
}

std::optional<long long> parse_port(const std::string& port_text) {
    std::size_t begin = 0;
    std::size_t end = port_text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(port_text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(port_text[end - 1]))) --end;
    // from_chars accepts a leading minus but no plus, so a plus is skipped here.
    if (begin < end && port_text[begin] == '+') ++begin;
    long long value = 0;
    const char* first = port_text.data() + begin;
    const char* last = port_text.data() + end;
    const auto [stop, error] = std::from_chars(first, last, value);
    // Blank text leaves an empty range, overflow sets error, and a stop short of last means stray
    // characters: " +80 " gives 80, "80a" gives nothing.
    if (first == last || error != std::errc() || stop != last) return std::nullopt;
    return value;
}
