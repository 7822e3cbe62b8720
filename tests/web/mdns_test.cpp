// SPDX-License-Identifier: GPL-3.0-or-later
// The mDNS publisher without an Avahi daemon; tests against a real daemon are in
// mdns/mdns_daemon_test.cpp.
#include "web/mdns_publisher.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {
TEST(MdnsTest, ServiceRecordNamesTheLabelAddressAndPort) {
    const MdnsServiceInfo info = make_service_info("lyrentis", "192.168.1.20", 8080);
    EXPECT_EQ(info.type, "_http._tcp.local.");
    EXPECT_EQ(info.name, "lyrentis._http._tcp.local.");
    EXPECT_EQ(info.server, "lyrentis.local.");
    EXPECT_EQ(info.address, "192.168.1.20");
    EXPECT_EQ(info.port, 8080);
    EXPECT_EQ(info.properties, (std::map<std::string, std::string>{{"path", "/"}}));
}

/// Points the system D-Bus at a socket that does not exist, for the life of the object,
/// so that no daemon on this machine can answer.
class NoSystemBus {
  public:
    NoSystemBus() {
        if (const char* old = std::getenv(VARIABLE)) old_ = old;
        const auto missing = std::filesystem::temp_directory_path() /
                             ("lyrentis_no_bus_" + std::to_string(getpid()));
        setenv(VARIABLE, ("unix:path=" + missing.string()).c_str(), 1);
    }
    ~NoSystemBus() {
        if (old_)
            setenv(VARIABLE, old_->c_str(), 1);
        else
            unsetenv(VARIABLE);
    }

  private:
    static constexpr const char* VARIABLE = "DBUS_SYSTEM_BUS_ADDRESS";
    std::optional<std::string> old_;
};

TEST(MdnsTest, WithoutADaemonTheProbeAndThePublisherFail) {
    const NoSystemBus no_bus;
    std::string reason;
    EXPECT_FALSE(probe_mdns(&reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_FALSE(probe_mdns());

    try {
        MdnsPublisher publisher;
        FAIL() << "a publisher opened without a daemon";
    } catch (const MdnsError& error) {
        EXPECT_EQ(std::string(error.what()), reason);
    }
}
}  // namespace
