// SPDX-License-Identifier: GPL-3.0-or-later
// The web server's life cycle without a window: start on a port, the port and address it
// reports, the announcement, failures that leave it stopped, stop and start again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "library/karaoke_library.h"
#include "night/karaoke_queue.h"
#include "web/web_server_control.h"
#include "web_test_support.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

std::string test_address() {
    return "192.0.2.7";
}

class ServerControl : public ::testing::Test {
  protected:
    /// A port that nothing listens on just now.
    static std::uint16_t free_port() {
        TempDir dir;
        KaraokeLibrary library(dir.path());
        KaraokeQueue queue;
        WebServerControl probe(library, queue, false, "probe", test_address);
        probe.start(0);
        return probe.port();
    }

    TempDir dir_;
    KaraokeLibrary library_{dir_.path()};
    KaraokeQueue queue_;
    /// What control_'s address look-up answers; a test may make it fail.
    WebServerControl::HostAddressLookup lookup_ = test_address;
    WebServerControl control_{library_, queue_, /*mdns_available=*/false, "lyrentis",
                              [this] { return lookup_(); }};
};

// The names the running server answers to: its address, the announced name, the address
// field's host (followed while it runs), the loopback names; any other Host gets 421.
TEST_F(ServerControl, AnswersToItsOwnNamesAndTheAddressFieldsHost) {
    control_.set_address_text("http://party.example/");
    control_.start(0);
    const std::string port = std::to_string(control_.port());
    const auto status = [&](const std::string& host) {
        return web_test::exchange(control_.port(),
                                  "GET /api/queue HTTP/1.1\r\nHost: " + host + "\r\n\r\n")
            .substr(9, 3);
    };
    for (const std::string& host : std::vector<std::string>{
             "192.0.2.7:" + port, "lyrentis.local:" + port, "lyrentis.local",
             "party.example:" + port, "localhost:" + port, "127.0.0.1:" + port, "[::1]:" + port}) {
        EXPECT_EQ(status(host), "200") << host;
    }
    EXPECT_EQ(status("evil.example:" + port), "421");
    control_.set_address_text("karaoke.example:8080");
    EXPECT_EQ(status("karaoke.example:" + port), "200");
    EXPECT_EQ(status("party.example:" + port), "421");
    control_.stop();
}

TEST_F(ServerControl, StartsServesStopsAndStartsAgainOnTheSamePort) {
    EXPECT_FALSE(control_.running());
    EXPECT_EQ(control_.port(), 0);
    control_.start(0);
    ASSERT_TRUE(control_.running());
    const auto port = control_.port();
    ASSERT_NE(port, 0);
    EXPECT_EQ(control_.host_address(), "192.0.2.7");
    EXPECT_FALSE(control_.announced());
    EXPECT_FALSE(control_.mdns_service_info());
    EXPECT_THAT(web_test::exchange(port, "GET /api/queue HTTP/1.0\r\n\r\n"),
                StartsWith("HTTP/1.0 200 OK\r\n"));
    EXPECT_THROW(control_.start(0), std::logic_error);
    EXPECT_TRUE(control_.running());

    control_.stop();
    EXPECT_FALSE(control_.running());
    EXPECT_EQ(control_.port(), 0);
    EXPECT_EQ(control_.host_address(), "");
    EXPECT_FALSE(web_test::Client(port).connected());
    control_.stop();  // a second stop does nothing

    control_.start(port);
    EXPECT_EQ(control_.port(), port);
    EXPECT_THAT(web_test::exchange(port, "GET /api/queue HTTP/1.0\r\n\r\n"),
                HasSubstr("\r\n\r\n[]"));
}

TEST_F(ServerControl, FailuresLeaveItStopped) {
    // The address look-up fails after the port was taken: it is released again.
    const auto port = free_port();
    lookup_ = []() -> std::string {
        throw std::system_error(std::make_error_code(std::errc::host_unreachable),
                                "cannot resolve host");
    };
    try {
        control_.start(port);
        ADD_FAILURE() << "started without an address";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::errc::host_unreachable);
    }
    EXPECT_FALSE(control_.running());
    EXPECT_FALSE(web_test::Client(port).connected());

    lookup_ = test_address;
    EXPECT_THROW(control_.start(-1), std::out_of_range);
    EXPECT_THROW(control_.start(65536), std::out_of_range);
    EXPECT_FALSE(control_.running());

    WebServerControl other(library_, queue_, false, "other", test_address);
    other.start(0);
    try {
        control_.start(other.port());
        ADD_FAILURE() << "listened on a port in use";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::errc::address_in_use) << error.what();
    }
    EXPECT_FALSE(control_.running());
}

// Without a reachable mDNS daemon the record is made but not registered; the server runs
// unannounced, and the record names the port the system chose.
TEST_F(ServerControl, FailedAnnouncementLeavesTheServerRunning) {
    ::setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/lyrentis-test-bus", 1);
    WebServerControl control(library_, queue_, /*mdns_available=*/true, "lyrentis", test_address);
    ::testing::internal::CaptureStdout();
    control.start(0);
    const std::string out = ::testing::internal::GetCapturedStdout();
    ::unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
    EXPECT_THAT(out, StartsWith("mDNS registration failed: "));
    ASSERT_TRUE(control.running());
    EXPECT_FALSE(control.announced());
    ASSERT_TRUE(control.mdns_service_info());
    EXPECT_EQ(control.mdns_service_info()->port, control.port());
    EXPECT_EQ(control.mdns_service_info()->name, "lyrentis._http._tcp.local.");
    EXPECT_EQ(control.mdns_service_info()->address, "192.0.2.7");
    EXPECT_THAT(web_test::exchange(control.port(), "GET / HTTP/1.0\r\n\r\n"),
                StartsWith("HTTP/1.0 200 OK\r\n"));
    control.stop();
    EXPECT_FALSE(control.running());
    EXPECT_FALSE(control.mdns_service_info());
}

}  // namespace
