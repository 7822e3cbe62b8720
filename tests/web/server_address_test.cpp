// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/server_address.h"

#include <gtest/gtest.h>

namespace {
// Table-driven checks of how the address field and port become the QR code's text and the address
// shown in the window, and of how typed port text is parsed. One table row feeds both address
// functions, so their differences stand side by side. The cases share no state and can be
// reordered freely.
struct AddressCase {
    const char* address_text;
    int port;
    const char* join;   // the QR code's text
    const char* shown;  // the page address in the window
};

const AddressCase ADDRESS_CASES[] = {
    {"http://192.168.1.20/", 8080, "http://192.168.1.20:8080", "http://192.168.1.20:8080"},
    {"192.168.1.20", 80, "http://192.168.1.20", "192.168.1.20"},
    {"lyrentis.local", 80, "http://lyrentis.local", "lyrentis.local"},
    {"https://192.168.1.20", 80, "http://192.168.1.20", "https://192.168.1.20"},
    {"http://lyrentis.local", 80, "http://lyrentis.local", "http://lyrentis.local"},
    {"http://lyrentis.local///", 80, "http://lyrentis.local", "http://lyrentis.local"},
    {"https://host.example/", 8443, "http://host.example:8443", "http://host.example:8443"},
    {"karaoke-pc", 5000, "http://karaoke-pc:5000", "http://karaoke-pc:5000"},
    // The scheme test is case-sensitive: an upper-case scheme stays part of the address.
    {"HTTP://host", 8080, "http://HTTP://host:8080", "http://HTTP://host:8080"},
    // Only the trailing slashes go; a path inside stays.
    {"http://host/karaoke/", 80, "http://host/karaoke", "http://host/karaoke"},
    {"", 80, "http://", ""},
};

TEST(ServerAddressTest, JoinAndShownAddressFollowTheFieldsAndPort) {
    for (const AddressCase& c : ADDRESS_CASES) {
        SCOPED_TRACE(std::string(c.address_text) + " on port " + std::to_string(c.port));
        EXPECT_EQ(join_address(c.address_text, c.port), c.join);
        EXPECT_EQ(shown_address(c.address_text, c.port), c.shown);
    }
}

TEST(ServerAddressTest, PortTextIsReadAsAWholeNumber) {
    const struct {
        const char* text;
        // Empty means the text is no whole decimal number. Range is not judged here: -1 and 70000
        // come back as read.
        std::optional<long long> port;
    } cases[] = {
        {"80", 80},
        {"8080", 8080},
        {" 8080 ", 8080},
        {"+81", 81},
        {"0", 0},
        {"-1", -1},
        {"70000", 70000},
        {"8o8", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"80.0", std::nullopt},
        {"0x50", std::nullopt},
        {"80 80", std::nullopt},
        {"+", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("port text '") + c.text + "'");
        // Comparing optionals keeps a parsed 0 distinct from a refusal.
        EXPECT_EQ(parse_port(c.text), c.port);
    }
}
}  // namespace
