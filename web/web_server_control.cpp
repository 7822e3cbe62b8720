// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/web_server_control.h"

#include <iostream>
#include <stdexcept>

#include "web/host_address.h"
#include "web/http_server.h"

WebServerControl::WebServerControl(const KaraokeLibrary& library, KaraokeQueue& queue,
                                   ShowSources show, bool mdns_available, std::string host_label,
                                   http_limits::Timeouts timeouts, OperatorSources operators,
                                   HostAddressLookup host_address_lookup)
    : MDNS_AVAILABLE(mdns_available),
      host_address_lookup_(host_address_lookup ? std::move(host_address_lookup)
                                               : HostAddressLookup(own_host_address)),
      host_label_(std::move(host_label)),
      timeouts_(timeouts),
      accepted_hosts_(own_ipv4_addresses),
      handler_(library, queue, show, std::move(operators),
               RequestGuards{&accepted_hosts_, &add_limit_}) {}

WebServerControl::~WebServerControl() {
    // As at the end of the program: no unregistering, which could wait on the daemon.
    mdns_publisher_.reset();
    if (http_server_) http_server_->stop();
}

void WebServerControl::start(long long port) {
    if (http_server_) throw std::logic_error("the web server is already running");
    if (port < 0 || port > 65535) throw std::out_of_range("port must be 0-65535");
    auto server = std::make_unique<HttpServer>(handler_, timeouts_);
    server->start(static_cast<std::uint16_t>(port));
    // Its names at once, with the port it listens on; the address found below joins them.
    host_address_.clear();
    _accept_hosts(server->port());
    try {
        host_address_ = host_address_lookup_();
    } catch (...) {
        // The server already listens; it stops again so that the state stays "stopped".
        server->stop();
        throw;
    }
    http_server_ = std::move(server);
    _accept_hosts(http_server_->port());
    if (MDNS_AVAILABLE) _announce();
}

void WebServerControl::_accept_hosts(std::uint16_t port) {
    std::vector<std::string> names{host_label_ + ".local", host_address_, address_host_};
    if (const std::string name = own_host_name(); !name.empty()) {
        names.push_back(name);
        names.push_back(name + ".local");
    }
    accepted_hosts_.set(names, port);
}

void WebServerControl::set_address_text(const std::string& address_text) {
    address_host_ = address_text_host(address_text);
    if (http_server_) _accept_hosts(port());
}

void WebServerControl::set_max_adds_per_minute(unsigned per_minute) {
    add_limit_.set_limit(per_minute);
}

void WebServerControl::_announce() {
    try {
        // With port 0 the system picked the port: announce the one listened on.
        mdns_service_info_ = make_service_info(host_label_, host_address_, port());
        // Called on Avahi's thread when the record is lost later; it only prints.
        mdns_publisher_ = std::make_unique<MdnsPublisher>([](const std::string& reason) {
            std::cout << "mDNS registration failed: " << reason << std::endl;
        });
        mdns_publisher_->register_service(*mdns_service_info_);
        announced_ = true;
    } catch (const std::exception& error) {
        std::cout << "mDNS registration failed: " << error.what() << std::endl;
    }
}

void WebServerControl::stop() {
    if (!http_server_) return;
    if (mdns_publisher_ && mdns_service_info_) {
        try {
            mdns_publisher_->unregister_service();
        } catch (const std::exception& error) {
            std::cout << "mDNS unregister failed: " << error.what() << std::endl;
        }
    }
    mdns_publisher_.reset();  // closes the publisher
    mdns_service_info_.reset();
    announced_ = false;
    http_server_->stop();
    http_server_.reset();
    host_address_.clear();
}

bool WebServerControl::running() const {
    return http_server_ != nullptr;
}

std::uint16_t WebServerControl::port() const {
    return http_server_ ? http_server_->port() : 0;
}
