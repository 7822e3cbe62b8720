#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Load test of the web server with wrk on loopback: GET /api/search, GET /api/queue and
# GET /api/show against a 10,000-track library.
#
#   bench/web_wrk.sh [BUILD_DIR] [SECONDS]    (defaults: build/release, 10)
# BUILD_DIR is a Release build configured with -DLYRENTIS_BENCH=ON.
set -euo pipefail
build=${1:-build/release}
seconds=${2:-10}
serve="$build/bench/web_serve"
[[ -x "$serve" ]] || { echo "no $serve: build the web_serve target first" >&2; exit 1; }

out=$(mktemp)
# The server runs until its standard input closes: a pipe from a sleeping process that the
# trap below ends, so the server never outlives this script.
coproc SERVER { exec "$serve" 10000 >"$out"; }
trap 'kill "$SERVER_PID" 2>/dev/null || true; rm -f "$out"' EXIT
for _ in $(seq 100); do
    grep -q LISTENING "$out" && break
    sleep 0.1
done
port=$(awk '/LISTENING/ {print $2}' "$out")
[[ -n "$port" ]] || { echo "the server did not start" >&2; exit 1; }
echo "server: $(cat "$out")"
server_pid=$SERVER_PID  # the coprocess execs the server

# User plus system CPU time of the server so far, in clock ticks (proc(5), fields 14, 15).
server_cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$server_pid/stat"
}

for path in "/api/search?q=title+0004" "/api/queue" "/api/show"; do
    url="http://127.0.0.1:$port$path"
    body=$(curl -s "$url" | head -c 100000 | wc -c) || body="?"
    echo
    echo "== GET $path ($body body bytes)"
    echo "\$ wrk -t1 -c4 -d${seconds}s $url"
    before=$(server_cpu_ticks)
    result=$(wrk -t1 -c4 -d"${seconds}s" "$url")
    after=$(server_cpu_ticks)
    echo "$result"
    # The server's own CPU time per request: what it could serve on an idle core, whatever
    # else the machine is doing.
    requests=$(awk '/requests in/ {print $1}' <<<"$result")
    awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v n="$requests" \
        'BEGIN { us = t / hz * 1e6 / n; printf "server CPU: %.0f us per request (%.0f requests/s per core)\n", us, 1e6 / us }'
done
