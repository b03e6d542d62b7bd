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
    # Keys go where the keyboard is when the server takes them: a dialog is waited for until it
    # has it, and once gone until it is unmapped, the keyboard falling back to the window under
    # the pointer, however slowly the program gets there.
    await_focus() {
        local end=$((SECONDS + xvfb_wait))
        until [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; do
            if [ "$SECONDS" -ge "$end" ]; then
                echo "The window $1 did not get the keyboard within $xvfb_wait s." >&2
                return 1
            fi
            sleep 0.1
        done
    }
    shoot() {
        local dialog
        dialog=$(timeout "$xvfb_wait" xdotool search --sync --onlyvisible --name "^$1\$" |
            head -n 1) || true
        if [ -z "$dialog" ]; then
            echo "No dialog titled $1 within $xvfb_wait s." >&2
            return 1
        fi
        xvfb_await_drawn "$dialog"
        await_focus "$dialog"
        import -window "$dialog" "$2"
        xdotool key Escape
        local end=$((SECONDS + xvfb_wait))
        while xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; do
            if [ "$SECONDS" -ge "$end" ]; then
                echo "Escape left the dialog $1 open for $xvfb_wait s." >&2
                return 1
            fi
            sleep 0.1
        done
    }
    left() { xdotool getwindowgeometry "$1" 2>/dev/null | sed -n 's/^ *Position: \([0-9]*\),.*/\1/p'; }
    # The File menu opens at the window's left edge under the menu bar; a tooltip the last click
    # left would show beside its button.
    await_file_menu() {
        local end=$((SECONDS + xvfb_wait)) id x edge
        edge=$(left "$window")
        while [ "$SECONDS" -lt "$end" ]; do
            for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$window"); do
                x=$(left "$id")
                if [ -n "$x" ] && [ "$x" -lt $((edge + 100)) ]; then
                    popup=$id
                    xvfb_await_drawn "$popup"
                    return
                fi
            done
            sleep 0.1
        done
        echo "The File menu did not open within $xvfb_wait s." >&2
        return 1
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
    xvfb_click_menu 20                             # File,
    await_file_menu
    xdotool key Down Return                        # Review series
    shoot "Series review" "$folder/series-review.png"
    local picture
    for picture in diagnosis worked-solution series-review; do
        test -s "$folder/$picture.png" || { echo "No picture $folder/$picture.png." >&2; return 1; }
    done
}

xvfb_run pictures "$1" "$folder"
