#!/usr/bin/env bash
# Takes the README's picture of the window: the third equation of a series, an answer typed into
# the one-solution box and Solve clicked, so that the verdict shows.
#   docs/window.sh [PROGRAM]   PROGRAM defaults to build/app/tarnello; writes docs/window.png
# The equations come from the clock, so every run shows others (and the verdict says whether
# the typed answer happened to be right).
set -euo pipefail

if [ "${1:-}" != --on-display ]; then
    program=$(realpath "${1:-$(dirname "$0")/../build/app/tarnello}")
    cd "$(dirname "$0")/.."
    QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 timeout 120 \
        xvfb-run -a -s "-screen 0 1024x768x24" "$0" --on-display "$program"
    exit
fi

cd "$(dirname "$0")/.."
"$2" >/dev/null 2>&1 &
pid=$!
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ovasto$' | head -n 1)
[ -n "$window" ] || { echo "The window did not appear." >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"
menu=$((HEIGHT - 398))

# Waits until the part x y w h of the client area holds text: many shades, not an empty box's few.
await_text() {
    for _ in $(seq 50); do
        timeout 10 import -window "$window" -crop "$3x$4+$1+$((menu + $2))" +repage "$work/part.png"
        [ "$(identify -format %k "$work/part.png")" -gt 40 ] && return 0
        sleep 0.2
    done
    echo "Nothing was drawn at $*." >&2
    exit 1
}

click() { xdotool mousemove --window "$window" "$1" $((menu + $2)) click 1; }

await_text 336 355 100 31
for _ in 1 2 3; do
    click 386 370  # Start, then Next
    sleep 0.3
done
await_text 160 104 396 31
click 192 199  # into edAnswer1
xdotool type -- "-1"
click 506 370  # Solve
await_text 8 307 548 31
# Away from the buttons, so that none is drawn hovered.
xdotool mousemove 0 0
sleep 0.3
timeout 10 import -window "$window" -strip -define png:compression-level=9 docs/window.png
echo "docs/window.png: $(identify -format '%wx%h' docs/window.png)"
