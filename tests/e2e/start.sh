#!/usr/bin/env bash
# The real program on a virtual X display: its window appears, Start draws an equation into the
# equation box, and File, Exit ends the program with status 0 (under the sanitizers that status
# also says no leak was found).
#   start.sh PROGRAM SCREENSHOT   saves the window after Start as SCREENSHOT
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

if [ "${1:-}" != --on-display ]; then
    [ $# -eq 2 ] || fail "usage: $0 PROGRAM SCREENSHOT"
    for tool in xvfb-run xauth xdotool import identify; do
        command -v "$tool" >/dev/null || fail "$tool is missing (packages: xvfb xauth xdotool imagemagick)"
    done
    # xvfb-run -a picks a free display number without a lock, so a test started at the same
    # moment can take it first: then the server fails before our part ran, and we try again.
    for attempt in 1 2 3; do
        started=$(mktemp)
        status=0
        timeout 150 xvfb-run -a -s "-screen 0 1024x768x24" "$0" --on-display "$1" "$2" "$started" ||
            status=$?
        ran=$(cat "$started")
        rm -f "$started"
        [ -n "$ran" ] && exit "$status"
        echo "the virtual display did not start (attempt $attempt)" >&2
        sleep "$attempt"
    done
    fail "no virtual display"
fi

program=$2
shot=$3
echo yes >"$4"
work=$(mktemp -d)
pid=

finish() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
        sleep 1
        kill -9 "$pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap finish EXIT

show_log() {
    echo "--- program output" >&2
    cat "$work/log" >&2
}

# Saves the window as $1, or the part x y w h of its client area, below the menu bar.
picture() {
    if [ $# -eq 1 ]; then
        timeout 10 import -window "$window" "$1"
    else
        timeout 10 import -window "$window" -crop "$4x$5+$2+$((menu + $3))" +repage "$1"
    fi
}

colours() { identify -format %k "$1"; }
# Anti-aliased text gives many shades; an empty box, its frame and its fill only a few.
text=40

"$program" >"$work/log" 2>&1 &
pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ovasto$' | head -n 1) || true
[ -n "$window" ] || {
    show_log
    fail "no window titled Ovasto within 20 s"
}

eval "$(xdotool getwindowgeometry --shell "$window")"
# The client area is 565 x 398; the menu bar takes what the window has above it.
[ "$WIDTH" -eq 565 ] || fail "window is $WIDTH wide, not 565"
menu=$((HEIGHT - 398))
[ "$menu" -ge 10 ] && [ "$menu" -le 40 ] || fail "window is $HEIGHT high: no room for a menu bar"

# The window is drawn once the Start button shows its caption: wait for that before clicking.
for _ in $(seq 50); do
    picture "$work/start.png" 336 355 100 31
    [ "$(colours "$work/start.png")" -gt "$text" ] && break
    sleep 0.2
done
[ "$(colours "$work/start.png")" -gt "$text" ] || fail "the window was not drawn within 10 s"
picture "$work/before.png" 160 104 396 31
[ "$(colours "$work/before.png")" -le "$text" ] || fail "the equation box is not empty before Start"

xdotool mousemove --window "$window" $((336 + 50)) $((menu + 355 + 15)) click 1

# An equation is text in the box: many shades where the empty box had a few.
for _ in $(seq 50); do
    picture "$work/after.png" 160 104 396 31
    [ "$(colours "$work/after.png")" -gt "$text" ] && break
    sleep 0.2
done
mkdir -p "$(dirname "$shot")"
picture "$shot"
echo "screenshot after Start: $shot"
[ "$(colours "$work/after.png")" -gt "$text" ] || fail "Start drew no equation within 10 s"

# File, Exit. The menu opens in a window of its own; Up, with no item chosen yet, takes its last
# item, which is Exit, as in every desktop program.
xdotool mousemove --window "$window" 20 $((menu / 2)) click 1
for _ in $(seq 50); do
    [ "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)" -ge 2 ] && break
    sleep 0.2
done
xdotool key Up Return

for _ in $(seq 150); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end within 30 s of File, Exit"
status=0
wait "$pid" || status=$?
pid=
if [ "$status" -ne 0 ]; then
    show_log
    fail "the program ended with status $status"
fi
echo "PASS"
