// SPDX-License-Identifier: GPL-3.0-or-later
// The mDNS publisher against a real avahi-daemon that avahi_env.sh starts in a private
// network namespace (loopback only) and registers on the system D-Bus. Runs as root; it
// skips with the reason when that cannot be done here.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "web/mdns_publisher.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {
struct CommandResult {
    int status = -1;  // exit status, or -1 when the command did not exit normally
    std::string output;
};

CommandResult run(const std::string& command) {
    CommandResult result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer;
    while (const std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        result.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    if (status != -1 && WIFEXITED(status)) result.status = WEXITSTATUS(status);
    return result;
}

std::string last_line(std::string text) {
    while (!text.empty() && text.back() == '\n') text.pop_back();
    const std::size_t start = text.rfind('\n');
    return start == std::string::npos ? text : text.substr(start + 1);
}

/// Repeats check every 200 ms until it is true or the time is up; its last result.
template <class Check>
bool eventually(Check check, std::chrono::milliseconds limit = 10s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!check()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(200ms);
    }
    return true;
}

/// What avahi-browse resolves for _http._tcp: one line per service,
/// "=;iface;IPv4;name;type;domain;host;address;port;txt".
std::string browse() {
    return run("timeout 10 avahi-browse -rtp _http._tcp").output;
}

class MdnsDaemonTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::string pattern = (fs::temp_directory_path() / "lyrentis_mdns_XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            skip_reason_ = "cannot create a temporary directory";
            return;
        }
        state_dir_ = pattern;
        const CommandResult bus = env("start-bus");
        if (bus.status == 77)
            skip_reason_ = last_line(bus.output);
        else if (bus.status != 0)
            setup_error_ = "start-bus failed: " + bus.output;
    }

    static void TearDownTestSuite() {
        if (state_dir_.empty()) return;
        env("stop-all");
        std::error_code ignored;
        fs::remove_all(state_dir_, ignored);
    }

    void SetUp() override {
        if (!skip_reason_.empty())
            GTEST_SKIP() << "avahi test environment unavailable: " << skip_reason_;
        ASSERT_TRUE(setup_error_.empty()) << setup_error_;
    }

    static CommandResult env(const std::string& command) {
        return run(std::string("'") + AVAHI_ENV_SCRIPT + "' " + command + " '" +
                   state_dir_.string() + "'");
    }

    static void start_daemon() {
        const CommandResult started = env("start-avahi");
        ASSERT_EQ(started.status, 0) << started.output;
    }

    static void stop_daemon() {
        const CommandResult stopped = env("stop-avahi");
        ASSERT_EQ(stopped.status, 0) << stopped.output;
    }

    static inline fs::path state_dir_;
    static inline std::string skip_reason_;
    static inline std::string setup_error_;
};

/// A name of this run's own: the daemon is on the machine's system D-Bus, where a program
/// running meanwhile (the desktop tests, or Lyrentis itself) may announce "lyrentis", and
/// the same name here would be a local name collision.
const std::string NAME = "lyrentis-test-" + std::to_string(::getpid());
/// The address is the daemon's own one in its namespace: published with a reverse entry
/// it would collide with the daemon's own reverse record.
const MdnsServiceInfo RECORD = make_service_info(NAME, "127.0.0.1", 8123);
const std::string BROWSED_LINE =
    "=;lo;IPv4;" + NAME + ";Web Site;local;" + NAME + ".local;127.0.0.1;8123;\"path=/\"";

TEST_F(MdnsDaemonTest, WithoutTheDaemonOnTheBusTheProbeSaysUnavailable) {
    stop_daemon();
    std::string reason;
    EXPECT_FALSE(probe_mdns(&reason));
    EXPECT_EQ(reason, "Daemon not running");
    EXPECT_THROW(MdnsPublisher(), MdnsError);
}

TEST_F(MdnsDaemonTest, RecordIsBrowsableResolvableAndWithdrawn) {
    start_daemon();
    std::string reason;
    ASSERT_TRUE(probe_mdns(&reason)) << reason;

    MdnsPublisher publisher;
    publisher.register_service(RECORD);
    EXPECT_TRUE(publisher.registered());
    std::string browsed;
    EXPECT_TRUE(eventually([&] {
        browsed = browse();
        return browsed.find(BROWSED_LINE) != std::string::npos;
    })) << browsed;
    const CommandResult resolved = run("timeout 10 avahi-resolve -4 -n " + NAME + ".local");
    EXPECT_EQ(resolved.output, NAME + ".local\t127.0.0.1\n");

    publisher.unregister_service();
    EXPECT_FALSE(publisher.registered());
    EXPECT_TRUE(eventually([&] {
        browsed = browse();
        return browsed.find(";" + NAME + ";") == std::string::npos;
    })) << browsed;
    publisher.unregister_service();  // nothing left: no effect, no error

    // The same publisher announces again after a withdrawal (stop, then start the server).
    MdnsServiceInfo moved = RECORD;
    moved.port = 8124;
    publisher.register_service(moved);
    EXPECT_TRUE(eventually([&] {
        browsed = browse();
        return browsed.find(";" + NAME + ".local;127.0.0.1;8124;") != std::string::npos;
    })) << browsed;
    publisher.unregister_service();
    publisher.close();
}

TEST_F(MdnsDaemonTest, ClosingThePublisherWithdrawsItsRecord) {
    start_daemon();
    {
        MdnsPublisher publisher;
        publisher.register_service(RECORD);
        publisher.close();
        publisher.close();
        EXPECT_FALSE(publisher.registered());
        EXPECT_THROW(publisher.register_service(RECORD), MdnsError);
    }
    std::string browsed;
    EXPECT_TRUE(eventually([&] {
        browsed = browse();
        return browsed.find(";" + NAME + ";") == std::string::npos;
    })) << browsed;
}

TEST_F(MdnsDaemonTest, ANameInUseIsReportedAndNothingIsLeftBehind) {
    start_daemon();
    MdnsPublisher first;
    first.register_service(RECORD);

    // Same name, other data: Avahi lets identical records be published twice.
    MdnsServiceInfo other = RECORD;
    other.port = 8124;
    MdnsPublisher second;
    try {
        second.register_service(other);
        FAIL() << "the same name was registered twice";
    } catch (const MdnsError& error) {
        EXPECT_EQ(std::string(error.what()), "Local name collision");
    }
    EXPECT_FALSE(second.registered());
    EXPECT_TRUE(first.registered());
    const std::string browsed = browse();
    EXPECT_NE(browsed.find(BROWSED_LINE), std::string::npos) << browsed;
    EXPECT_EQ(browsed.find(";8124;"), std::string::npos) << browsed;
    EXPECT_THROW(first.register_service(RECORD), MdnsError);  // one record a publisher

    // Once the first withdraws, the second can take the name.
    first.unregister_service();
    second.register_service(other);
    EXPECT_TRUE(second.registered());
}

TEST_F(MdnsDaemonTest, ARecordNotConfirmedInTimeIsWithdrawn) {
    start_daemon();
    MdnsPublisher publisher;
    // Probing a new name takes the daemon at least three 250 ms rounds.
    EXPECT_THROW(publisher.register_service(RECORD, 0ms), MdnsError);
    EXPECT_FALSE(publisher.registered());
    std::this_thread::sleep_for(1500ms);  // long enough for the probe to have finished
    std::string browsed = browse();
    EXPECT_EQ(browsed.find(";" + NAME + ";"), std::string::npos) << browsed;

    publisher.register_service(RECORD);
    EXPECT_TRUE(publisher.registered());
}

TEST_F(MdnsDaemonTest, MalformedRecordsAreRefused) {
    start_daemon();
    MdnsPublisher publisher;
    const struct {
        const char* name;
        void (*change)(MdnsServiceInfo&);
    } cases[] = {
        {"address", [](MdnsServiceInfo& i) { i.address = "192.168.1.300"; }},
        {"IPv6 address", [](MdnsServiceInfo& i) { i.address = "::1"; }},
        {"port", [](MdnsServiceInfo& i) { i.port = 65536; }},
        {"type", [](MdnsServiceInfo& i) { i.type = "_http."; }},
        {"name of another type", [](MdnsServiceInfo& i) { i.name = NAME + "._ftp._tcp.local."; }},
        {"empty instance", [](MdnsServiceInfo& i) { i.name = "._http._tcp.local."; }},
        {"instance too long",
         [](MdnsServiceInfo& i) { i.name = std::string(64, 'x') + "._http._tcp.local."; }},
        {"host", [](MdnsServiceInfo& i) { i.server = NAME + "..local."; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MdnsServiceInfo info = RECORD;
        c.change(info);
        EXPECT_THROW(publisher.register_service(info), MdnsError);
        EXPECT_FALSE(publisher.registered());
    }
    publisher.register_service(RECORD);
    EXPECT_TRUE(publisher.registered());
}

TEST_F(MdnsDaemonTest, LosingTheDaemonIsReportedOnce) {
    start_daemon();
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::string> reasons;  // guarded by lock
    MdnsPublisher publisher([&](const std::string& reason) {
        const std::lock_guard guard(lock);
        reasons.push_back(reason);
        changed.notify_all();
    });
    publisher.register_service(RECORD);

    stop_daemon();
    {
        std::unique_lock guard(lock);
        EXPECT_TRUE(changed.wait_for(guard, 10s, [&] { return !reasons.empty(); }));
        EXPECT_EQ(reasons, std::vector<std::string>{"Daemon connection failed"});
    }
    EXPECT_FALSE(publisher.registered());
    EXPECT_THROW(publisher.register_service(RECORD), MdnsError);
    EXPECT_NO_THROW(publisher.unregister_service());  // the daemon took the record along
    EXPECT_FALSE(publisher.registered());
    publisher.close();
}
}  // namespace
