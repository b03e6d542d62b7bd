# Drives the real program on a virtual X display; sourced by the scripts that start the window
# under Xvfb (scripts/run, docs/window.sh, the end-to-end test, the dialog pictures).
#
#   xvfb_run COMMAND [ARG...]   runs COMMAND (a program or a function of the caller) on a
#                               1024x768 screen of its own (XVFB_SCREEN, such as 640x480x24,
#                               gives another), with the xcb platform
#   xvfb_start PROGRAM [LOG]    starts PROGRAM in the background (its output into LOG): $pid;
#                               it is ended when the shell exits
#   xvfb_stop                   ends the program, if it still runs
#   xvfb_find_window            waits for the main window: $window, $WIDTH, $HEIGHT and $menu,
#                               the height of the menu bar above the form's client area
#   xvfb_picture FILE [X Y W H] saves the window, or the part X Y W H of its client area
#   xvfb_has_text FILE          whether the picture holds text
#   xvfb_await_text [X Y W H]   waits until that part (or the window) holds text
#   xvfb_await_popup            waits for a second window of the program (a menu or a dialog)
#                               to show: $popup
#   xvfb_await_drawn ID         waits until the window ID (a menu, a dialog) holds text
#   xvfb_click X Y              clicks at X Y of the client area
#   xvfb_click_menu X           clicks into the menu bar at X
# There is no window manager: the window sits at (0, 0) without a title bar, and a click gives
# it the keyboard. Every function returns non-zero with a message on standard error, so that it
# works in `||` as well as under `set -e`. Each wait ends as soon as what it waits for is on the
# screen, and gives up after XVFB_WAIT seconds (60): a sanitizer build on a loaded machine
# draws many times slower than a release build alone.

xvfb_helper=$(realpath "${BASH_SOURCE[0]}")
# The form's client area; the window is taller by its menu bar above it and by its status bar
# below it, whose height the window fixes.
xvfb_client_height=398
xvfb_status_height=60
# Anti-aliased text gives many shades; an empty box, its frame and its fill only a few.
xvfb_text_colours=40
xvfb_wait=${XVFB_WAIT:-60}

xvfb_run() {
    command -v xvfb-run >/dev/null && command -v xauth >/dev/null &&
        command -v xdotool >/dev/null && command -v import >/dev/null || {
        echo "Xvfb, xauth, xdotool or imagemagick is missing (packages: xvfb xauth xdotool" \
            "imagemagick)" >&2
        return 1
    }
    # xvfb-run is a POSIX shell script that drops exported functions, so the new shell is given
    # this helper's path and the caller's functions.
    local definitions attempt started status
    definitions=$(declare -f)
    # xvfb-run -a picks a free display number without a lock, so a run started at the same moment
    # (ctest -j) can take it first: then the server fails before COMMAND ran, and we try again.
    for attempt in 1 2 3; do
        started=$(mktemp)
        status=0
        # The platform is named: an offscreen one left in the environment would show nothing.
        QT_QPA_PLATFORM=xcb timeout "${XVFB_TIMEOUT:-150}" \
            xvfb-run -a -s "-screen 0 ${XVFB_SCREEN:-1024x768x24}" \
            bash -c 'set -euo pipefail; echo yes >"$0"; source "$1"; eval "$2"; shift 2; "$@"' \
            "$started" "$xvfb_helper" "$definitions" "$@" || status=$?
        if [ -s "$started" ]; then
            rm -f "$started"
            return "$status"
        fi
        rm -f "$started"
        echo "The virtual display did not start (attempt $attempt)." >&2
        sleep "$attempt"
    done
    echo "No virtual display." >&2
    return 1
}

xvfb_start() {
    if [ $# -ge 2 ]; then "$1" >"$2" 2>&1 & else "$1" & fi
    pid=$!
    trap xvfb_stop EXIT
}

xvfb_stop() {
    if [ -n "${pid:-}" ] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 10); do
            kill -0 "$pid" 2>/dev/null || return 0
            sleep 0.1
        done
        kill -9 "$pid" 2>/dev/null || true
    fi
    return 0
}

xvfb_find_window() {
    window=$(timeout "$xvfb_wait" xdotool search --sync --onlyvisible --name '^Ovasto$' |
        head -n 1) || true
    if [ -z "$window" ]; then
        echo "No window titled Ovasto within $xvfb_wait s." >&2
        return 1
    fi
    eval "$(xdotool getwindowgeometry --shell "$window")"
    menu=$((HEIGHT - xvfb_client_height - xvfb_status_height))
    if [ "$menu" -lt 10 ] || [ "$menu" -gt 40 ]; then
        echo "The window is $HEIGHT high: no room for a menu bar above the form." >&2
        return 1
    fi
}

xvfb_picture() {
    if [ $# -eq 1 ]; then
        timeout 10 import -window "$window" "$1"
    else
        timeout 10 import -window "$window" -crop "$4x$5+$2+$((menu + $3))" +repage "$1"
    fi
}

xvfb_has_text() { [ "$(identify -format %k "$1")" -gt "$xvfb_text_colours" ]; }

xvfb_await_text() {
    local part end=$((SECONDS + xvfb_wait))
    part=$(mktemp --suffix=.png)
    while [ "$SECONDS" -lt "$end" ]; do
        if xvfb_picture "$part" "$@" && xvfb_has_text "$part"; then
            rm -f "$part"
            return 0
        fi
        sleep 0.2
    done
    rm -f "$part"
    echo "Nothing was drawn at ${*:-the window} within $xvfb_wait s." >&2
    return 1
}

xvfb_await_popup() {
    local end=$((SECONDS + xvfb_wait))
    while [ "$SECONDS" -lt "$end" ]; do
        popup=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$window" |
            head -n 1) || true
        [ -n "$popup" ] && return 0
        sleep 0.1
    done
    echo "No menu or dialog of the program showed within $xvfb_wait s." >&2
    return 1
}

xvfb_await_drawn() {
    local shot end=$((SECONDS + xvfb_wait))
    shot=$(mktemp --suffix=.png)
    while [ "$SECONDS" -lt "$end" ]; do
        if timeout 10 import -window "$1" "$shot" 2>/dev/null && xvfb_has_text "$shot"; then
            rm -f "$shot"
            return 0
        fi
        sleep 0.1
    done
    rm -f "$shot"
    echo "The window $1 was not drawn within $xvfb_wait s." >&2
    return 1
}

xvfb_click() { xdotool mousemove --window "$window" "$1" $((menu + $2)) click 1; }

xvfb_click_menu() { xdotool mousemove --window "$window" "$1" $((menu / 2)) click 1; }

