// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/host_address.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {
// Checks how a host's own IPv4 address is chosen when looking it up may give only a loopback
// address. Two tests feed fixed tables to the pure functions, so their results don't depend on the
// machine. The other two query the real system, so they assert only relations between the look-up,
// the interface list and the final choice. This helper judges address text through inet_pton,
// independently of the functions under test.
bool is_ipv4(const std::string& text) {
    in_addr address{};
    // Compared with 1 because inet_pton returns 0 for malformed text and -1 for an unsupported
    // family, and -1 would count as true.
    return inet_pton(AF_INET, text.c_str(), &address) == 1;
}

TEST(HostAddressTest, LoopbackIsTheWhole127Network) {
    const struct {
        const char* text;
        bool loopback;
    } cases[] = {
        {"127.0.0.1", true},        {"127.0.1.1", true},
        {"127.255.255.254", true},  {"128.0.0.1", false},
        {"126.255.255.255", false}, {"192.168.1.20", false},
        {"0.0.0.0", false},         {"", false},
        {"localhost", false},       {"::1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(is_loopback_ipv4(c.text), c.loopback);
    }
}

TEST(HostAddressTest, LoopbackLookUpIsMendedWithTheFirstUsableInterface) {
    const InterfaceAddress lo{"lo", true, true, "127.0.0.1"};
    const InterfaceAddress eth0{"eth0", true, false, "192.168.1.20"};
    const InterfaceAddress eth0_down{"eth0", false, false, "10.0.0.7"};
    const InterfaceAddress wlan0{"wlan0", true, false, "192.168.1.30"};
    const InterfaceAddress docker0{"docker0", true, false, "172.17.0.1"};
    // Its loopback flag is false, so only the address itself can rule this entry out: with
    // {odd_lo, wlan0} the choice must be 192.168.1.30.
    const InterfaceAddress odd_lo{"dummy0", true, false, "127.0.0.2"};
    const struct {
        const char* name;
        std::string looked_up;
        std::vector<InterfaceAddress> interfaces;
        std::string chosen;
    } cases[] = {
        {"a routable look-up is kept", "192.168.1.50", {lo, eth0}, "192.168.1.50"},
        {"Debian's 127.0.1.1", "127.0.1.1", {lo, eth0}, "192.168.1.20"},
        {"down interfaces are passed over", "127.0.0.1", {lo, eth0_down, wlan0}, "192.168.1.30"},
        {"the first usable one in system order", "127.0.1.1", {lo, docker0, eth0}, "172.17.0.1"},
        {"a loopback address on another interface", "127.0.1.1", {odd_lo, wlan0}, "192.168.1.30"},
        {"only loopback: the look-up stays", "127.0.1.1", {lo}, "127.0.1.1"},
        {"only a down interface", "127.0.1.1", {lo, eth0_down}, "127.0.1.1"},
        {"no interfaces", "127.0.1.1", {}, "127.0.1.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(choose_host_address(c.looked_up, c.interfaces), c.chosen);
    }
}

TEST(HostAddressTest, InterfaceListHoldsLoopbackAsLoopback) {
    const std::vector<InterfaceAddress> interfaces = list_interface_addresses();
    for (const InterfaceAddress& entry : interfaces) EXPECT_TRUE(is_ipv4(entry.ipv4)) << entry.name;
    const auto lo = std::find_if(interfaces.begin(), interfaces.end(),
                                 [](const InterfaceAddress& e) { return e.ipv4 == "127.0.0.1"; });
    // Must be fatal: the lines below dereference lo, which would be the end iterator if nothing
    // matched. It also catches an empty list, which the loop above passes.
    ASSERT_NE(lo, interfaces.end());
    EXPECT_TRUE(lo->up);
    EXPECT_TRUE(lo->loopback);
}

TEST(HostAddressTest, OwnAddressAvoidsLoopbackWhenTheMachineHasAnotherAddress) {
    const std::string looked_up = lookup_own_host_address();
    EXPECT_TRUE(is_ipv4(looked_up)) << looked_up;

    const std::string own = own_host_address();
    EXPECT_TRUE(is_ipv4(own)) << own;
    const std::vector<InterfaceAddress> interfaces = list_interface_addresses();
    const bool has_usable = std::any_of(interfaces.begin(), interfaces.end(), [](const auto& e) {
        return e.up && !e.loopback && !is_loopback_ipv4(e.ipv4);
    });
    // With no usable interface a loopback result is legitimate, so nothing is asserted then.
    if (has_usable) {
        EXPECT_FALSE(is_loopback_ipv4(own)) << own;
    }
    if (!is_loopback_ipv4(looked_up)) {
        EXPECT_EQ(own, looked_up);
    }
}
}  // namespace
