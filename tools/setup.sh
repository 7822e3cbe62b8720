#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs whatever the project needs and is missing: the Debian packages named in
# debian-packages.txt, then the npm packages of the browser tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# One name a line is the file's form; names that share a line are taken one by one too.
mapfile -t wanted < <(grep -v -e '^#' "$root/debian-packages.txt" | tr -s ' \t' '\n' | grep -v '^$')
missing=()
for entry in "${wanted[@]}"; do
    pkg=${entry%%:*}
    if [[ "$entry" == *:* ]] && command -v "${entry#*:}" >/dev/null 2>&1; then
        continue
    fi
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done

if ((${#missing[@]})); then
    if [[ $(id -u) -eq 0 ]]; then
        echo "setup: installing ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -q
        apt-get install -y -q --no-install-recommends "${missing[@]}"
    else
        echo "setup: missing Debian packages; run as root:" >&2
        echo "  apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
fi

# The browser tests' npm packages (playwright-core, axe-core), pinned in package.json:
# installed afresh when any is missing or at another version than the one pinned.
browser="$root/tests/web/browser"
npm_packages_current() {
    node -e '
        const fs = require("fs");
        const wanted = JSON.parse(fs.readFileSync("package.json", "utf8")).dependencies || {};
        for (const [name, version] of Object.entries(wanted)) {
            const file = `node_modules/${name}/package.json`;
            if (!fs.existsSync(file) || JSON.parse(fs.readFileSync(file, "utf8")).version !== version) {
                process.exit(1);
            }
        }' 2>/dev/null
}
if [[ -f "$browser/package.json" ]] && ! (cd "$browser" && npm_packages_current); then
    echo "setup: installing the browser tests' npm packages"
    (cd "$browser" && npm ci --no-audit --no-fund --loglevel=error)
fi
