#!/usr/bin/env bash
# The real program on a virtual X display: its window appears, Start draws an equation into the
# equation box, and File, Exit, confirmed as the series is under way, ends the program with
# status 0 (under the sanitizers that status also says no leak was found).
#   start.sh PROGRAM SCREENSHOT   saves the window after Start as SCREENSHOT
set -euo pipefail
source "$(dirname "$0")/../../scripts/xvfb.sh"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ $# -eq 2 ] || fail "usage: $0 PROGRAM SCREENSHOT"

start_and_exit() {
    local program=$1 shot=$2
    # Global: the exit trap removes it.
    work=$(mktemp -d)
    xvfb_start "$program" "$work/log"
    trap 'xvfb_stop; rm -rf "$work"' EXIT
    show_log() {
        echo "--- program output" >&2
        cat "$work/log" >&2
    }

    xvfb_find_window || {
        show_log
        fail "no main window"
    }
    # The client area is 565 x 398; the menu bar takes what the window has above it.
    [ "$WIDTH" -eq 565 ] || fail "window is $WIDTH wide, not 565"

    # The window is drawn once the Start button shows its caption: wait for that before clicking.
    xvfb_await_text 336 355 100 31 || fail "the window was not drawn"
    xvfb_picture "$work/before.png" 160 104 396 31
    ! xvfb_has_text "$work/before.png" || fail "the equation box is not empty before Start"

    xvfb_click 386 370

    # An equation is text in the box: many shades where the empty box had a few.
    local drawn=yes
    xvfb_await_text 160 104 396 31 || drawn=
    mkdir -p "$(dirname "$shot")"
    xvfb_picture "$shot"
    echo "screenshot after Start: $shot"
    [ -n "$drawn" ] || fail "Start drew no equation"

    # File, Exit. The menu opens in a window of its own, which has the keyboard once it is drawn;
    # Up, with no item chosen yet, takes its last item, which is Exit, as in every desktop program.
    xvfb_click_menu 20
    xvfb_await_popup || fail "File opened no menu"
    xvfb_await_drawn "$popup" || fail "the File menu was not drawn"
    xdotool key Up Return

    # A series is under way, so the window asks first; Cancel is the default, Alt+C closes. The
    # keys wait until the question is drawn.
    local question
    question=$(timeout "$xvfb_wait" xdotool search --sync --onlyvisible --name '^Close Ovasto$' |
        head -n 1) || fail "File, Exit during a series asked nothing within $xvfb_wait s"
    xvfb_await_drawn "$question" || fail "the question on closing was not drawn"
    xdotool windowfocus --sync "$question" 2>/dev/null || true
    xdotool key alt+c

    local end=$((SECONDS + xvfb_wait))
    while kill -0 "$pid" 2>/dev/null && [ "$SECONDS" -lt "$end" ]; do sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && fail "the program did not end within $xvfb_wait s of File, Exit"
    local status=0
    wait "$pid" || status=$?
    pid=
    if [ "$status" -ne 0 ]; then
        show_log
        fail "the program ended with status $status"
    fi
    echo "PASS"
}

xvfb_run start_and_exit "$1" "$2"
