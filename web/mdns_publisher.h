// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

struct AvahiThreadedPoll;
struct AvahiClient;
struct AvahiEntryGroup;

/// The DNS-SD service record announced while the web server runs. Names are given in full,
/// as they appear in DNS, each ending in ".".
struct MdnsServiceInfo {
    std::string type;     ///< service type with its domain, e.g. "_http._tcp.local."
    std::string name;     ///< instance name: host label + "." + type
    std::string server;   ///< host (SRV target): host label + ".local."
    std::string address;  ///< IPv4 address (dotted quad) that the host name resolves to
    int port = 0;         ///< TCP port the web server listens on
    std::map<std::string, std::string> properties;  ///< TXT record key=value pairs
};

/// Service type of the web server's announcement.
inline constexpr const char* MDNS_SERVICE_TYPE = "_http._tcp.local.";

/// The web server's record: type MDNS_SERVICE_TYPE, instance "<label>._http._tcp.local.",
/// host "<label>.local.", the address and port, TXT path=/.
MdnsServiceInfo make_service_info(const std::string& host_label, const std::string& ipv4, int port);

/// Any failure to talk to the mDNS daemon or to publish; what() is a short reason
/// ("Daemon not running", "Local name collision", ...).
class MdnsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// Whether an mDNS publisher can be opened now: a client of the Avahi daemon is created on
/// the system D-Bus and freed again. Without a daemon this fails within milliseconds.
/// Meant to be called once at start-up to fix MDNS_AVAILABLE for the run. On false, the
/// reason is stored in *reason when given.
bool probe_mdns(std::string* reason = nullptr);

/// Publishes one DNS-SD service record through the Avahi daemon. Avahi's network work
/// runs on its own threaded poll; the member functions are for one owning thread (the
/// main thread) and block only for bounded times.
///
/// Typical use from the GUI:
///   publisher.emplace(on_lost);       // throws MdnsError: "mDNS registration failed: "
///   info = make_service_info(...);
///   publisher->register_service(*info);  // throws MdnsError likewise
///   ...
///   publisher->unregister_service();  // throws MdnsError: "mDNS unregister failed: "
///   publisher->close();
class MdnsPublisher {
  public:
    /// Called on Avahi's thread when a record that register_service() established is lost
    /// later (name collision on the network, daemon stopped), with the reason. It must not
    /// call into the publisher; it may print or post a message to the main thread.
    using LostHandler = std::function<void(const std::string& reason)>;

    /// How long register_service() waits by default for the daemon to confirm.
    static constexpr std::chrono::milliseconds REGISTER_TIMEOUT{10000};

    /// Connects to the Avahi daemon and starts the poll thread. Throws MdnsError.
    explicit MdnsPublisher(LostHandler on_lost = {});
    /// Closes the publisher; a record still registered is withdrawn.
    ~MdnsPublisher();
    MdnsPublisher(const MdnsPublisher&) = delete;
    MdnsPublisher& operator=(const MdnsPublisher&) = delete;

    /// Publishes the record: the service (instance label, type, domain and host taken from
    /// the full names in info), TXT from info.properties, and an address record mapping
    /// info.server to info.address without a reverse entry (the host's own address already
    /// has one, and a second is a local name collision). Waits up to timeout until the daemon
    /// has established the record; on a collision, a failure or the timeout the record is
    /// withdrawn and MdnsError is thrown. Only one record at a time: throws MdnsError when
    /// one is registered already or the publisher is closed.
    void register_service(const MdnsServiceInfo& info,
                          std::chrono::milliseconds timeout = REGISTER_TIMEOUT);

    /// Withdraws the registered record; does nothing when none is. Throws MdnsError when
    /// the daemon reports a failure (the record is forgotten either way).
    void unregister_service();

    /// Withdraws any record, stops the poll thread and disconnects. Idempotent.
    void close() noexcept;

    /// True from a successful register_service() until unregister_service() or close(),
    /// and while the daemon has not reported the record lost.
    bool registered() const;

  private:
    struct Callbacks;  // Avahi's state callbacks, run on the poll thread
    friend struct Callbacks;

    enum class Phase { idle, registering, established, failed };

    /// Notes a failure reported by Avahi and wakes a waiting register_service(); calls
    /// on_lost_ when it ends an established record. client_gone: the daemon connection died.
    void _record_failure(const std::string& reason, bool client_gone);
    /// Frees the entry group; needs the poll lock. The Avahi error code, or 0.
    int _free_group_locked();

    LostHandler on_lost_;
    AvahiThreadedPoll* poll_ = nullptr;
    AvahiClient* client_ = nullptr;     // set before the poll thread starts
    AvahiEntryGroup* group_ = nullptr;  // guarded by the poll lock

    mutable std::mutex state_lock_;
    std::condition_variable state_changed_;
    Phase phase_ = Phase::idle;   // guarded by state_lock_
    std::string failure_;         // why phase_ became failed; guarded by state_lock_
    std::string client_failure_;  // why the daemon connection died; guarded by state_lock_
};
