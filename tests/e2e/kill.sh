#!/usr/bin/env bash
# The real program on a virtual X display, killed with SIGKILL in the middle of a series right
# after the K-th verdict shows: started again, its history holds exactly those K answers, the
# file is sound (nothing was moved aside), and the new run goes on storing.
#   kill.sh PROGRAM K
set -euo pipefail
source "$(dirname "$0")/../../scripts/xvfb.sh"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ $# -eq 2 ] || fail "usage: $0 PROGRAM K"
command -v sqlite3 >/dev/null || fail "sqlite3 is missing (package sqlite3)"

kill_and_restart() {
    local program=$1 k=$2
    work=$(mktemp -d)
    trap 'xvfb_stop; rm -rf "$work"' EXIT
    # The history of this test alone, never the learner's.
    export XDG_DATA_HOME=$work/data
    local file=$XDG_DATA_HOME/tarnello/history.sqlite
    answers() { sqlite3 "$file" 'SELECT count(*) FROM answers' 2>/dev/null || echo 0; }
    await_answers() {
        for _ in $(seq 50); do
            [ "$(answers)" -eq "$1" ] && return 0
            sleep 0.2
        done
        fail "the history holds $(answers) answers, not $1, within 10 s"
    }
    show() {
        xvfb_start "$program" "$work/log"
        xvfb_find_window || { cat "$work/log" >&2; fail "no main window"; }
        xvfb_await_text 336 355 100 31 || fail "the window was not drawn"
    }

    show
    xvfb_click 386 370  # Start: a series of 10, the focus in the first answer box
    xvfb_await_text 160 104 396 31 || fail "Start drew no equation"
    local i
    for i in $(seq "$k"); do
        xdotool type --delay 20 "$i"
        xdotool key Return  # Solve
        xvfb_await_text 8 307 548 31 || fail "no verdict on equation $i"
        # The verdict is on the screen: it must be in the file already.
        [ "$(answers)" -eq "$i" ] || fail "verdict $i shows, but the history holds $(answers)"
        [ "$i" -lt "$k" ] && xdotool key Return  # Next
        [ "$i" -lt "$k" ] && sleep 0.3
    done
    kill -9 "$pid"
    wait "$pid" 2>/dev/null || true
    pid=

    [ "$(answers)" -eq "$k" ] || fail "after kill -9 the history holds $(answers), not $k"
    show
    [ "$(answers)" -eq "$k" ] || fail "after the restart the history holds $(answers), not $k"
    [ "$(sqlite3 "$file" 'PRAGMA integrity_check')" = ok ] || fail "the file is not sound"
    ! ls "$file".corrupt-* >/dev/null 2>&1 || fail "the file was moved aside as damaged"
    [ "$(sqlite3 "$file" 'SELECT count(*) FROM series WHERE ended IS NULL')" -eq 1 ] ||
        fail "the series cut short is not kept as unfinished"

    xvfb_click 386 370
    xvfb_await_text 160 104 396 31 || fail "Start drew no equation after the restart"
    xdotool type --delay 20 "7"
    xdotool key Return
    await_answers $((k + 1))
    echo "PASS"
}

xvfb_run kill_and_restart "$1" "$2"
