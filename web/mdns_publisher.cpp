// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/mdns_publisher.h"

#include <avahi-client/client.h>
#include <avahi-client/publish.h>
#include <avahi-common/address.h>
#include <avahi-common/error.h>
#include <avahi-common/simple-watch.h>
#include <avahi-common/strlst.h>
#include <avahi-common/thread-watch.h>

#include <cstdint>
#include <memory>

namespace {
/// The pieces Avahi wants for a service given by its full DNS names.
struct AvahiServiceNames {
    std::string instance;  // "lyrentis"
    std::string type;      // "_http._tcp"
    std::string domain;    // "local"
    std::string host;      // "lyrentis.local"
};

// Drops one dot at most: "lyrentis.local." becomes "lyrentis.local", and an empty name comes back
// as it is.
std::string without_final_dot(const std::string& name) {
    if (!name.empty() && name.back() == '.') return name.substr(0, name.size() - 1);
    return name;
}

// DNS-SD (RFC 6763 4.1): <Instance>.<Service>.<Domain>, where <Service> is two labels,
// "_name._tcp" or "_name._udp". Avahi takes the three parts separately.
AvahiServiceNames split_names(const MdnsServiceInfo& info) {
    // For "_http._tcp.local." the trimmed text has its dots at 5 and 10, so the type is the first
    // 10 characters, "_http._tcp", and the domain is the rest, "local".
    const std::string type = without_final_dot(info.type);
    const std::size_t first_dot = type.find('.');
    const std::size_t second_dot =
        first_dot == std::string::npos ? std::string::npos : type.find('.', first_dot + 1);
    // The second test refuses a type with nothing after its second dot, which would give an empty
    // domain.
    if (second_dot == std::string::npos || second_dot + 1 >= type.size())
        throw MdnsError("Invalid service type '" + info.type + "'");
    // The suffix keeps the final dot of info.type, so name and type must both be written with it
    // or both without it.
    const std::string suffix = "." + info.type;
    // Using <= also refuses a name that is nothing but the suffix, since its instance would be
    // empty.
    if (info.name.size() <= suffix.size() || !info.name.ends_with(suffix))
        throw MdnsError("Service name '" + info.name + "' does not end in '" + suffix + "'");
    return {info.name.substr(0, info.name.size() - suffix.size()), type.substr(0, second_dot),
            type.substr(second_dot + 1), without_final_dot(info.server)};
}

std::string avahi_error_text(int error) {
    return avahi_strerror(error);
}

struct StringListFree {
    void operator()(AvahiStringList* list) const { avahi_string_list_free(list); }
};
}  // namespace

// The label serves as both instance and host name. Building the name from the same type constant
// keeps the suffix rule that split_names checks.
MdnsServiceInfo make_service_info(const std::string& host_label, const std::string& ipv4,
                                  int port) {
    MdnsServiceInfo info;
    info.type = MDNS_SERVICE_TYPE;
    info.name = host_label + "." + MDNS_SERVICE_TYPE;
    info.server = host_label + ".local.";
    info.address = ipv4;
    info.port = port;
    info.properties = {{"path", "/"}};
    return info;
}

// Connects a throwaway client to the Avahi daemon. Without the no-fail flag, creating the client
// fails when no daemon is running. `reason` may be null and is written only on failure.
bool probe_mdns(std::string* reason) {
    const std::unique_ptr<AvahiSimplePoll, decltype(&avahi_simple_poll_free)> poll(
        avahi_simple_poll_new(), avahi_simple_poll_free);
    if (!poll) {
        if (reason) *reason = avahi_error_text(AVAHI_ERR_NO_MEMORY);
        return false;
    }
    int error = 0;
    AvahiClient* client = avahi_client_new(avahi_simple_poll_get(poll.get()), AvahiClientFlags(0),
                                           nullptr, nullptr, &error);
    if (!client) {
        if (reason) *reason = avahi_error_text(error);
        return false;
    }
    avahi_client_free(client);
    return true;
}

// Static functions that Avahi can call as plain C callbacks; `data` is the publisher that
// registered them.
struct MdnsPublisher::Callbacks {
    // Runs on the poll thread, or inside avahi_client_new() on the constructing thread.
    static void client_changed(AvahiClient* client, AvahiClientState state, void* data) {
        // Uses the `client` argument rather than client_, which is not assigned yet when this runs
        // inside avahi_client_new().
        if (state != AVAHI_CLIENT_FAILURE) return;
        static_cast<MdnsPublisher*>(data)->_record_failure(
            avahi_error_text(avahi_client_errno(client)), true);
    }

    // Runs on the poll thread, or inside an entry-group call of the owning thread; both
    // with the poll lock held.
    static void group_changed(AvahiEntryGroup* group, AvahiEntryGroupState state, void* data) {
        auto* self = static_cast<MdnsPublisher*>(data);
        if (state == AVAHI_ENTRY_GROUP_ESTABLISHED) {
            const std::lock_guard lock(self->state_lock_);
            // Only a registration still being waited for is promoted, so a late confirmation
            // cannot revive one that has timed out or failed.
            if (self->phase_ == Phase::registering) self->phase_ = Phase::established;
            self->state_changed_.notify_all();
        } else if (state == AVAHI_ENTRY_GROUP_COLLISION) {
            // A collision concerns this group alone, so the client is not marked as gone and a
            // later registration may use it.
            self->_record_failure(avahi_error_text(AVAHI_ERR_COLLISION), false);
        } else if (state == AVAHI_ENTRY_GROUP_FAILURE) {
            self->_record_failure(
                avahi_error_text(avahi_client_errno(avahi_entry_group_get_client(group))), false);
        }
    }
};

// Only the first failure of a registration is kept. While registering, it reaches the caller
// through failure_ and the wakeup; once established, it goes to on_lost_. A lost client is
// remembered in either case, and register_service then refuses.
void MdnsPublisher::_record_failure(const std::string& reason, bool client_gone) {
    bool lost = false;
    {
        const std::lock_guard lock(state_lock_);
        if (client_gone) client_failure_ = reason;
        if (phase_ == Phase::registering || phase_ == Phase::established) {
            lost = phase_ == Phase::established;
            phase_ = Phase::failed;
            failure_ = reason;
        }
        state_changed_.notify_all();
    }
    // Called without state_lock_, so the handler may ask registered(). It can run on the poll
    // thread, where Avahi forbids taking the poll lock or stopping the poll, so it must not call
    // unregister_service() or close().
    if (lost && on_lost_) on_lost_(reason);
}

// Starts the poll thread last, so the client is set up without the poll lock. Each failure frees
// by hand what exists so far, because the destructor does not run when a constructor throws.
MdnsPublisher::MdnsPublisher(LostHandler on_lost) : on_lost_(std::move(on_lost)) {
    poll_ = avahi_threaded_poll_new();
    if (!poll_) throw MdnsError(avahi_error_text(AVAHI_ERR_NO_MEMORY));
    int error = 0;
    client_ = avahi_client_new(avahi_threaded_poll_get(poll_), AvahiClientFlags(0),
                               Callbacks::client_changed, this, &error);
    if (!client_) {
        avahi_threaded_poll_free(poll_);
        throw MdnsError(avahi_error_text(error));
    }
    if (avahi_threaded_poll_start(poll_) < 0) {
        avahi_client_free(client_);
        avahi_threaded_poll_free(poll_);
        throw MdnsError("Cannot start the mDNS poll thread");
    }
}

MdnsPublisher::~MdnsPublisher() {
    close();
}

// The caller holds the poll lock or has stopped the poll thread. Returns 0 or a negative Avahi
// error; group_ is cleared either way, so a second call does nothing.
int MdnsPublisher::_free_group_locked() {
    if (!group_) return 0;
    const int result = avahi_entry_group_free(group_);
    group_ = nullptr;
    return result < 0 ? result : 0;
}

// Checks all input before touching any state, then builds the group and blocks up to `timeout` for
// the daemon's answer. Throws MdnsError on every failure.
void MdnsPublisher::register_service(const MdnsServiceInfo& info,
                                     std::chrono::milliseconds timeout) {
    const AvahiServiceNames names = split_names(info);
    // Keeps the later cast to 16 bits exact: 65536 would otherwise turn into 0.
    if (info.port < 0 || info.port > 65535)
        throw MdnsError("Invalid port " + std::to_string(info.port));
    AvahiAddress address{};
    if (!avahi_address_parse(info.address.c_str(), AVAHI_PROTO_INET, &address))
        throw MdnsError("Invalid IPv4 address '" + info.address + "'");
    AvahiStringList* txt = nullptr;
    for (const auto& [key, value] : info.properties)
        txt = avahi_string_list_add_pair(txt, key.c_str(), value.c_str());
    // Ownership is taken only after the loop, because each added pair returns a new list head.
    const std::unique_ptr<AvahiStringList, StringListFree> txt_owner(txt);

    {
        const std::lock_guard lock(state_lock_);
        if (!poll_) throw MdnsError("mDNS publisher is closed");
        if (!client_failure_.empty()) throw MdnsError(client_failure_);
        if (phase_ == Phase::registering || phase_ == Phase::established)
            throw MdnsError("A service is registered already");
        // Set before the Avahi calls, since group_changed may already run inside them and ignores
        // confirmations in any other phase.
        phase_ = Phase::registering;
        failure_.clear();
    }

    // state_lock_ is released by now because group_changed takes it, possibly on this very thread.
    avahi_threaded_poll_lock(poll_);
    int error = 0;
    group_ = avahi_entry_group_new(client_, Callbacks::group_changed, this);
    if (!group_) {
        error = avahi_client_errno(client_);
    } else {
        error = avahi_entry_group_add_service_strlst(
            group_, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, AvahiPublishFlags(0),
            names.instance.c_str(), names.type.c_str(), names.domain.c_str(), names.host.c_str(),
            static_cast<std::uint16_t>(info.port), txt);
        // The service record only names its host; this address record lets that name resolve. The
        // reverse entry, from address to name, is left out.
        if (error >= 0)
            error = avahi_entry_group_add_address(group_, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC,
                                                  AVAHI_PUBLISH_NO_REVERSE, names.host.c_str(),
                                                  &address);
        // Nothing is announced before the commit.
        if (error >= 0) error = avahi_entry_group_commit(group_);
    }
    if (error < 0) _free_group_locked();
    avahi_threaded_poll_unlock(poll_);

    std::string failure;
    {
        std::unique_lock lock(state_lock_);
        if (error >= 0) {
            // The poll lock must be free during this wait, or the poll thread could not deliver
            // the answer. If the answer came during the commit, the wait returns at once.
            const bool settled = state_changed_.wait_for(
                lock, timeout, [this] { return phase_ != Phase::registering; });
            if (!settled) {
                failure = "The mDNS daemon did not confirm the service within " +
                          std::to_string(timeout.count()) + " ms";
            } else if (phase_ == Phase::failed) {
                failure = failure_;
            }
        } else {
            failure = avahi_error_text(error);
        }
        // Going idle before the group is freed makes a confirmation arriving in between have no
        // effect.
        if (!failure.empty()) phase_ = Phase::idle;
    }
    if (failure.empty()) return;
    // A record that did not come up is withdrawn, so that nothing is announced behind the
    // caller's back once it has reported the failure.
    avahi_threaded_poll_lock(poll_);
    _free_group_locked();
    avahi_threaded_poll_unlock(poll_);
    throw MdnsError(failure);
}

// Does nothing on a closed publisher. The phase becomes idle even when freeing the group reports
// an error, which is thrown only afterwards.
void MdnsPublisher::unregister_service() {
    if (!poll_) return;
    avahi_threaded_poll_lock(poll_);
    const int error = _free_group_locked();
    avahi_threaded_poll_unlock(poll_);
    {
        const std::lock_guard lock(state_lock_);
        phase_ = Phase::idle;
    }
    if (error < 0) throw MdnsError(avahi_error_text(error));
}

void MdnsPublisher::close() noexcept {
    if (!poll_) return;
    // Stopping the poll thread first means no callback runs while the objects go away.
    avahi_threaded_poll_stop(poll_);
    // Needs no poll lock, as the thread has stopped. The group goes before its client and the
    // client before the poll it runs on. The result is dropped because close() cannot throw.
    _free_group_locked();
    avahi_client_free(client_);
    avahi_threaded_poll_free(poll_);
    client_ = nullptr;
    const std::lock_guard lock(state_lock_);
    poll_ = nullptr;
    phase_ = Phase::idle;
}

// True only once the daemon has confirmed the service; false while registering and after a
// failure, an unregistration or close().
bool MdnsPublisher::registered() const {
    const std::lock_guard lock(state_lock_);
    return phase_ == Phase::established;
}
