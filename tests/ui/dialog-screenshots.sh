#!/usr/bin/env bash
# Pictures of the window with a diagnosis, the worked solution and the series review, taken
# from the real program under Xvfb and driven as a learner would: a series of four, the first
# answered with a guess after two hints (Ctrl+H), which the status bar diagnoses, and its worked
# solution opened with F1, then the series finished and File, Review series opened.
# Usage: dialog-screenshots.sh PROGRAM FOLDER
set -euo pipefail
source "$(dirname "$0")/../../scripts/xvfb.sh"
folder=$2
mkdir -p "$folder"
rm -f "$folder/diagnosis.png" "$folder/worked-solution.png" "$folder/series-review.png"

pictures() {
    local folder=$2
    xvfb_start "$1"
    xvfb_find_window
    xvfb_await_text 336 355 100 31
    click() { xvfb_click "$1" "$2"; sleep 0.2; }
    shoot() {
        local dialog
        dialog=$(timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
        sleep 0.5
        import -window "$dialog" "$2"
        xdotool key Escape
        sleep 0.3
    }

    click 202 71; xdotool key ctrl+a type 4        # the count
    click 386 370                                  # Start
    xdotool key ctrl+h ctrl+h; sleep 0.3           # two hints, the keyboard staying put
    xdotool type 2; xdotool key Return; sleep 0.2  # a guess, and Solve
    xdotool mousemove --window "$window" 530 $((menu + 30)); sleep 0.3  # off the buttons
    xvfb_await_text 0 398 565 60                   # the diagnosis in the status bar
    xvfb_picture "$folder/diagnosis.png"
    xdotool key F1
    shoot "Worked solution" "$folder/worked-solution.png"

    xdotool key Return; sleep 0.2                  # Next
    xdotool type "1/2"; xdotool key Return; sleep 0.2
    xdotool key Return; sleep 0.2
    click 386 370                                  # passed over with Next
    click 24 277; click 506 370                    # No solution, Solve
    click 386 370                                  # Evaluation
    xvfb_click_menu 20; sleep 0.2                  # File,
    xdotool key Down Return                        # Review series
    shoot "Series review" "$folder/series-review.png"
    test -s "$folder/diagnosis.png" && test -s "$folder/worked-solution.png" &&
        test -s "$folder/series-review.png"
}

xvfb_run pictures "$1" "$folder"
