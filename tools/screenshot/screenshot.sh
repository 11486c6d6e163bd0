#!/usr/bin/env bash
# Makes docs/screenshot.png: the tutor as it starts, with the bundled dictionary, in a
# virtual X server. Run after ./run start (or any build of build/); installs Xvfb,
# ImageMagick and x11-utils when missing (with sudo when not root).
#   tools/screenshot/screenshot.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
missing=()
for tool in Xvfb:xvfb import:imagemagick xwininfo:x11-utils xprop:x11-utils; do
    command -v "${tool%%:*}" >/dev/null || missing+=("${tool##*:}")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

display=:93
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$tutor" "$xvfb" 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display "$build/bin/cumlekur" >/dev/null 2>&1 &
tutor=$!
# The window, once it is mapped: its id from the tree of the root window.
for _ in $(seq 1 50); do
    window=$(DISPLAY=$display xwininfo -root -tree | awk '/İngilizce cümle kurmayı öğrenin/ {print $1; exit}')
    [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || { echo "the tutor's window did not appear" >&2; exit 1; }
sleep 1
DISPLAY=$display import -window "$window" docs/screenshot.png
echo "docs/screenshot.png: window $window"
DISPLAY=$display xprop -id "$window" WM_CLASS _NET_WM_ICON | cut -c1-80
