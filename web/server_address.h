// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

/// The address phones open (the QR code's text): the address text without trailing "/"
/// and without a leading "http://" or "https://", behind "http://", with ":port" unless
/// the port is 80.
std::string join_address(const std::string& address_text, int port);

/// The page address shown in the window while the server runs: on port 80 the address
/// text without trailing "/"; on any other port the join address.
std::string shown_address(const std::string& address_text, int port);

/// The port text read as a whole number (decimal digits with optional surrounding blanks
/// and sign); nothing when it is not one. The range is checked where the server starts.
std::optional<long long> parse_port(const std::string& port_text);
