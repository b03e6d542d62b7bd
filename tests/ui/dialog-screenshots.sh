#!/usr/bin/env bash
# Pictures of the worked solution and the series review, taken from the real program under
# Xvfb and driven as a learner would: a series of four, the first answered with a guess and its
# worked solution opened with F1, then the series finished and File, Review series opened.
# Usage: dialog-screenshots.sh PROGRAM FOLDER
set -euo pipefail
program=$1
folder=$2
mkdir -p "$folder"
rm -f "$folder/worked-solution.png" "$folder/series-review.png"

unset QT_QPA_PLATFORM
exec xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
set -euo pipefail
program=$1
folder=$2
"$program" & pid=$!
trap "kill $pid 2>/dev/null || true" EXIT
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Ovasto$" | head -n 1)
sleep 0.5
# No window manager: the window sits at (0, 0) and takes the keyboard from the pointer.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.2; }
menu=25
shoot() {
    local dialog
    dialog=$(timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
    sleep 0.5
    import -window "$dialog" "$2"
    xdotool key Escape
    sleep 0.3
}

click 202 $((menu + 71)); xdotool key ctrl+a type 4        # the count
click 386 $((menu + 370))                                  # Start
xdotool type 2; xdotool key Return; sleep 0.2              # a guess, and Solve
xdotool key F1
shoot "Worked solution" "$folder/worked-solution.png"

xdotool key Return; sleep 0.2                              # Next
xdotool type "1/2"; xdotool key Return; sleep 0.2
xdotool key Return; sleep 0.2
click 386 $((menu + 370))                                  # passed over with Next
click 24 $((menu + 277)); click 506 $((menu + 370))        # No solution, Solve
click 386 $((menu + 370))                                  # Evaluation
click 20 12; xdotool key Down Return                       # File, Review series
shoot "Series review" "$folder/series-review.png"
test -s "$folder/worked-solution.png" && test -s "$folder/series-review.png"
' _ "$program" "$folder"
