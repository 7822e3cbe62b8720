#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the application icon's PNG sizes from its SVG. The PNGs are kept in the
# repository so that building needs no SVG renderer; run this after changing the SVG.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
icons=$(cd "$(dirname "$0")/../data/icons/hicolor" && pwd)
id=io.github.lyrentis.Lyrentis
for size in 64 128; do
    rsvg-convert --width "$size" --height "$size" "$icons/scalable/apps/$id.svg" \
        --output "$icons/${size}x${size}/apps/$id.png"
done
