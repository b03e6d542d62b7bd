#!/usr/bin/env bash
# Takes the README's picture of the window: the third equation of a series, an answer typed into
# the one-solution box and Solve clicked, so that the verdict shows.
#   docs/window.sh [PROGRAM [LANGUAGE]]   PROGRAM defaults to build/app/tarnello; writes
#   docs/window.png, or with a LANGUAGE such as de the window in it, with its regional decimal
#   separator, as docs/window-de.png and its worked solution (F1) as docs/worked-solution-de.png
# The equations come from the clock, so every run shows others (and the verdict says whether
# the typed answer happened to be right).
set -euo pipefail

program=$(realpath "${1:-$(dirname "$0")/../build/app/tarnello}")
language=${2:-}
export language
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
    local name=docs/window${language:+-$language}.png
    timeout 10 import -window "$window" -strip -define png:compression-level=9 "$name"
    echo "$name: $(identify -format '%wx%h' "$name")"
    [ -n "$language" ] || return 0
    xdotool key F1
    sleep 1
    local dialog
    dialog=$(timeout 10 xdotool search --sync --onlyvisible --name "$WORKED_TITLE" | head -n 1)
    sleep 0.5
    name=docs/worked-solution-$language.png
    timeout 10 import -window "$dialog" -strip -define png:compression-level=9 "$name"
    echo "$name: $(identify -format '%wx%h' "$name")"
    xdotool key Escape
}

# The run keeps its history in a folder of its own, not in the learner's.
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
if [ -z "$language" ]; then
    LC_ALL=C.UTF-8 XVFB_TIMEOUT=120 xvfb_run picture "$program"
else
    # The worked solution's title in that language; xdotool matches its letters beyond ASCII
    # only as any character.
    case $language in
        de) WORKED_TITLE='^L.+sungsweg$' ;;
        fr) WORKED_TITLE='^Corrig.+ d.+taill.+$' ;;
        es) WORKED_TITLE='^Soluci.+n detallada$' ;;
        *) echo "no picture for language $language" >&2; exit 2 ;;
    esac
    export WORKED_TITLE
    locale=${language}_$(tr '[:lower:]' '[:upper:]' <<<"$language").UTF-8
    LANGUAGE=$language LC_ALL=$locale XVFB_TIMEOUT=120 xvfb_run picture "$program"
fi
