#!/usr/bin/env bash
# Takes the README's picture of the window: the third equation of a series, an answer typed into
# the one-solution box and Solve clicked, so that the verdict shows.
#   docs/window.sh [PROGRAM]   PROGRAM defaults to build/app/tarnello; writes docs/window.png
# The equations come from the clock, so every run shows others (and the verdict says whether
# the typed answer happened to be right).
set -euo pipefail

program=$(realpath "${1:-$(dirname "$0")/../build/app/tarnello}")
cd "$(dirname "$0")/.."
source scripts/xvfb.sh

picture() {
    xvfb_start "$1" /dev/null
    xvfb_find_window
    xvfb_await_text 336 355 100 31
    for _ in 1 2 3; do
        xvfb_click 386 370  # Start, then Next
        sleep 0.3
    done
    xvfb_await_text 160 104 396 31
    xvfb_click 192 199  # into edAnswer1
    xdotool type -- "-1"
    xvfb_click 506 370  # Solve
    xvfb_await_text 8 307 548 31
    # Away from the buttons, so that none is drawn hovered.
    xdotool mousemove 0 0
    sleep 0.3
    timeout 10 import -window "$window" -strip -define png:compression-level=9 docs/window.png
    echo "docs/window.png: $(identify -format '%wx%h' docs/window.png)"
}

# The run keeps its history in a folder of its own, not in the learner's.
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
LC_ALL=C.UTF-8 XVFB_TIMEOUT=120 xvfb_run picture "$program"
