// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "web/accepted_hosts.h"
#include "web/add_rate_limit.h"
#include "web/http_limits.h"
#include "web/karaoke_http_handler.h"
#include "web/mdns_publisher.h"

class HttpServer;
class KaraokeLibrary;
class KaraokeQueue;

/// The web server's life cycle, without a window: the request handler over the library
/// and the queue, the HTTP server on all IPv4 interfaces, this computer's address and the
/// mDNS announcement. Two states, stopped (initial) and running; the server block of the
/// main window drives it and shows what it reports. For one thread (the main thread); the
/// server serves on its own.
class WebServerControl {
  public:
    /// This computer's IPv4 address, asked at each start; throws std::system_error when
    /// there is none.
    using HostAddressLookup = std::function<std::string()>;

    /// The library, the queue and what `show` points at must outlive the control.
    /// `mdns_available` is the start-up probe's answer; `host_label` the one DNS label the
    /// announcement uses; `operators` the operator calls' access and actions (what they
    /// point at must outlive the control too); `host_address_lookup` the system's
    /// (own_host_address) unless a test gives its own.
    WebServerControl(const KaraokeLibrary& library, KaraokeQueue& queue, ShowSources show,
                     bool mdns_available, std::string host_label,
                     http_limits::Timeouts timeouts = {}, OperatorSources operators = {},
                     HostAddressLookup host_address_lookup = {});
    WebServerControl(const KaraokeLibrary& library, KaraokeQueue& queue, bool mdns_available,
                     std::string host_label, HostAddressLookup host_address_lookup = {})
        : WebServerControl(library, queue, ShowSources{}, mdns_available, std::move(host_label), {},
                           {}, std::move(host_address_lookup)) {}
    /// Stops the server, leaving the announcement to the publisher's closing.
    ~WebServerControl();
    WebServerControl(const WebServerControl&) = delete;
    WebServerControl& operator=(const WebServerControl&) = delete;

    /// Listens on every IPv4 interface at `port` (0 lets the system choose), finds this
    /// computer's IPv4 address and, with mDNS available, announces the server. Throws, and
    /// stays stopped: std::out_of_range for a port outside 0..65535; std::system_error with
    /// the OS error when the port cannot be listened on (std::errc::permission_denied for
    /// a privileged port, std::errc::address_in_use, ...) or the address look-up fails;
    /// std::logic_error when already running. An announcement that fails prints
    /// "mDNS registration failed: " and the reason, and the server runs unannounced.
    void start(long long port);
    /// Withdraws the announcement (printing "mDNS unregister failed: " and the reason when
    /// that fails), stops the server, waits for its thread and releases the port. Does
    /// nothing when stopped.
    void stop();

    bool running() const;
    /// The port listened on while running (the one the system chose for port 0); 0 when
    /// stopped.
    std::uint16_t port() const;
    /// This computer's IPv4 address as found at start; empty when stopped.
    const std::string& host_address() const { return host_address_; }
    /// Whether the mDNS record was registered at start.
    bool announced() const { return announced_; }
    /// The record made at start, also when registering it failed; none when stopped.
    const std::optional<MdnsServiceInfo>& mdns_service_info() const { return mdns_service_info_; }

    /// The address singers are told to open (the address field: "http://lyrentis.local"),
    /// whose host the server answers to besides its own names and addresses. Any time.
    void set_address_text(const std::string& address_text);
    /// At most `per_minute` songs added a minute from one phone (by address and by device
    /// token); 0: no limit (the default). Any time.
    void set_max_adds_per_minute(unsigned per_minute);
    unsigned max_adds_per_minute() const { return add_limit_.limit(); }

    const bool MDNS_AVAILABLE;

  private:
    void _announce();
    /// The names the server listening on `port` answers to, from what is known now.
    void _accept_hosts(std::uint16_t port);

    const HostAddressLookup host_address_lookup_;
    const std::string host_label_;
    const http_limits::Timeouts timeouts_;
    std::string address_host_;  // of the address field
    AcceptedHosts accepted_hosts_;
    AddRateLimit add_limit_;
    KaraokeHTTPHandler handler_;
    std::unique_ptr<HttpServer> http_server_;  // none while stopped
    std::unique_ptr<MdnsPublisher> mdns_publisher_;
    std::optional<MdnsServiceInfo> mdns_service_info_;
    std::string host_address_;
    bool announced_ = false;
};
