#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A private avahi-daemon for the mDNS tests. The daemon lives in its own network namespace
# whose only interface is loopback, so its multicast never leaves this machine; it still
# registers on the system D-Bus, which is where the publisher under test looks for it.
#
# Usage: avahi_env.sh COMMAND STATE_DIR
#   start-bus    reuse a running system bus, or start one (remembered in STATE_DIR)
#   start-avahi  start the daemon (no-op when ours already runs) and wait until it serves
#   stop-avahi   stop the daemon and remove its namespace
#   stop-all     stop-avahi, then stop the system bus if start-bus started it
# Exit status 77 means "cannot run here"; the reason is the last line on standard output.

set -u
NETNS=lyr_mdns
AVAHI_PID_FILE=/run/avahi-daemon/pid
BUS_SOCKET=/run/dbus/system_bus_socket

command=${1:-}
state=${2:-}
if [ -z "$command" ] || [ -z "$state" ]; then
    echo "usage: $0 start-bus|start-avahi|stop-avahi|stop-all STATE_DIR" >&2
    exit 2
fi

skip() { echo "$1"; exit 77; }
fail() { echo "$1"; exit 1; }

# Polls a command every 0.1 s, at most $1 times; true once it succeeds.
wait_for() {
    tries=$1; shift
    while [ "$tries" -gt 0 ]; do
        if "$@"; then return 0; fi
        sleep 0.1
        tries=$((tries - 1))
    done
    return 1
}

bus_up() {
    timeout 5 dbus-send --system --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.GetId >/dev/null 2>&1
}

avahi_on_bus() {
    timeout 5 dbus-send --system --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.Avahi 2>/dev/null |
        grep -q 'boolean true'
}

avahi_gone() { ! avahi_on_bus; }

# Server state 2 is AVAHI_SERVER_RUNNING: the daemon's own host name is established, so
# entry groups commit without waiting behind it.
avahi_running() {
    timeout 5 dbus-send --system --print-reply --dest=org.freedesktop.Avahi / \
        org.freedesktop.Avahi.Server.GetState 2>/dev/null | grep -q 'int32 2'
}

our_avahi_pid() {
    [ -f "$AVAHI_PID_FILE" ] || return 1
    pid=$(cat "$AVAHI_PID_FILE" 2>/dev/null)
    [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null || return 1
    [ "$(ip netns identify "$pid" 2>/dev/null)" = "$NETNS" ] || return 1
    echo "$pid"
}

stop_avahi() {
    if our_avahi_pid >/dev/null; then
        avahi-daemon -k 2>/dev/null
        wait_for 100 avahi_gone || fail "avahi-daemon did not stop within 10 s"
    fi
    ip netns del "$NETNS" 2>/dev/null
    return 0
}

case "$command" in
start-bus)
    [ "$(id -u)" = 0 ] || skip "needs root: starts avahi-daemon in a network namespace"
    for tool in dbus-daemon dbus-send avahi-daemon avahi-browse avahi-resolve ip timeout; do
        command -v "$tool" >/dev/null 2>&1 ||
            skip "$tool not found (Debian packages dbus, avahi-daemon, avahi-utils, iproute2)"
    done
    mkdir -p "$state" || fail "cannot create $state"
    if ! bus_up; then
        # A bus that died leaves its pid file and socket behind; dbus-daemon refuses to
        # start over them.
        rm -f /run/dbus/pid "$BUS_SOCKET"
        mkdir -p /run/dbus
        dbus-daemon --system --fork --print-pid >"$state/dbus.pid" ||
            fail "cannot start the system D-Bus daemon"
        wait_for 100 bus_up || fail "the system D-Bus did not come up within 10 s"
    fi
    # A daemon from an earlier run of these tests that was cut short is ours to stop;
    # any other one announces on real networks and belongs to this machine.
    if avahi_on_bus; then
        stop_avahi >/dev/null
        avahi_on_bus && skip "an avahi-daemon already runs on this machine; these tests need their own"
    fi
    exit 0
    ;;
start-avahi)
    if our_avahi_pid >/dev/null && avahi_running; then exit 0; fi
    stop_avahi >/dev/null
    ip netns add "$NETNS" || fail "cannot create network namespace $NETNS"
    ip -n "$NETNS" link set lo up || fail "cannot bring up loopback in $NETNS"
    cat >"$state/avahi-daemon.conf" <<CONF
[server]
allow-interfaces=lo
use-ipv4=yes
use-ipv6=no
[wide-area]
enable-wide-area=no
[publish]
publish-hinfo=no
publish-workstation=no
CONF
    rm -f "$AVAHI_PID_FILE"
    ip netns exec "$NETNS" avahi-daemon --daemonize --no-chroot --no-rlimits \
        -f "$state/avahi-daemon.conf" || fail "avahi-daemon did not start"
    wait_for 100 avahi_running || fail "avahi-daemon did not reach the running state within 10 s"
    exit 0
    ;;
stop-avahi)
    stop_avahi
    exit $?
    ;;
stop-all)
    stop_avahi
    if [ -f "$state/dbus.pid" ]; then
        pid=$(cat "$state/dbus.pid")
        [ -n "$pid" ] && kill "$pid" 2>/dev/null
        wait_for 50 sh -c "! kill -0 $pid 2>/dev/null"
        rm -f "$state/dbus.pid" /run/dbus/pid "$BUS_SOCKET"
    fi
    exit 0
    ;;
*)
    echo "unknown command: $command" >&2
    exit 2
    ;;
esac
