#!/usr/bin/env bash
# The real program with the real screen reader: Orca on a virtual display under openbox, its
# speech through speech-dispatcher and espeak-ng onto a null ALSA device, and what it said read
# back from its debug log. A series of ten is driven by the keyboard alone: each equation must be
# spoken in words with its base and its signs, a hint, each verdict, and the score, and no
# further Return may start a new series over the score.
#   orca.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/../../scripts/xvfb.sh"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ $# -eq 1 ] || fail "usage: $0 PROGRAM"
bus_launcher=/usr/libexec/at-spi-bus-launcher
for tool in orca openbox dbus-run-session speech-dispatcher; do
    command -v "$tool" >/dev/null ||
        fail "$tool is missing (packages: orca speech-dispatcher-espeak-ng at-spi2-core openbox dbus-daemon)"
done
[ -x "$bus_launcher" ] || fail "$bus_launcher is missing (package: at-spi2-core)"

# What Orca has said so far, one utterance a line, without its speech markup.
said() {
    grep -a 'SPEECH DISPATCHER: Speaking' "$work/orca.log" 2>/dev/null |
        sed -e "s/^.*Speaking '//" -e "s/' *\$//" -e 's/<mark name="[^"]*"\/>//g' \
            -e 's/<\/\?speak>//g' || true
}

# Waits until more than COUNT utterances match PATTERN, at most ORCA_WAIT seconds (60: a loaded
# machine with two cores starts Orca slowly); prints the newest.
await_said() {
    local pattern=$1 count=$2 lines
    for _ in $(seq $((${ORCA_WAIT:-60} * 10))); do
        lines=$(said | grep -E -- "$pattern" || true)
        if [ -n "$lines" ] && [ "$(wc -l <<<"$lines")" -gt "$count" ]; then
            tail -n 1 <<<"$lines"
            return 0
        fi
        sleep 0.1
    done
    echo "--- Orca said" >&2
    said | tail -n 20 >&2
    kill -0 "${orca_pid:-0}" 2>/dev/null || echo "Orca itself has ended." >&2
    fail "Orca said nothing matching \"$pattern\" within ${ORCA_WAIT:-60} s"
}

heard() { said | grep -c -E -- "$1" || true; }

# Mathematics a reader would garble or drop: none of it may be left in what is spoken.
in_words() { ! grep -q -E -- '[=<>+/()]|[²³]|₂|₃|₄|₅|₆|₇|₈|₉| -|^-' <<<"$1"; }

stop_all() {
    local process
    for process in ${program_pid:-} ${orca_pid:-} ${wm_pid:-}; do kill "$process" 2>/dev/null || true; done
    # speech-dispatcher leaves on its own once no client is left; it is sent away now.
    if [ -s "$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid" ]; then
        kill "$(cat "$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid")" 2>/dev/null || true
    fi
    wait 2>/dev/null || true
}

series() {
    local program=$1
    openbox >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    orca --replace --debug-file="$work/orca.log" >"$work/orca.out" 2>&1 &
    orca_pid=$!
    trap 'stop_all; rm -rf "$work"' EXIT
    await_said '^Screen reader on' 0 >/dev/null

    "$program" >"$work/program.log" 2>&1 &
    program_pid=$!
    xvfb_find_window || fail "no main window"
    await_said '^Start push button' 0 >/dev/null

    local i line verdicts=0 score radios
    xdotool key space
    for i in $(seq 10); do
        line=$(await_said "^Equation $i of 10: " 0)
        echo "equation $i: $line"
        grep -q -E 'log base [2-9] of' <<<"$line" || fail "no base in \"$line\""
        in_words "$line" || fail "notation left in \"$line\""
        if [ "$i" -eq 1 ]; then
            # A hint, heard as the keyboard goes to its panel; Escape brings it back to the
            # answer, and the equation is said again.
            xdotool key ctrl+h
            await_said '^Hints dialog' 0 >/dev/null
            line=$(await_said '^1\. ' 0)
            echo "hint: $line"
            in_words "$line" || fail "notation left in \"$line\""
            # The next hint is taken from the panel too, and Up goes back to the first.
            xdotool key ctrl+h
            line=$(await_said '^2\. ' 0)
            echo "hint 2: $line"
            in_words "$line" || fail "notation left in \"$line\""
            xdotool key Up
            await_said '^1\. ' 1 >/dev/null
            xdotool key Escape
            await_said "^Equation 1 of 10: " 1 >/dev/null
        fi
        # Right, wrong, two values and no solution, by the keyboard alone.
        case $((i % 4)) in
            1) xdotool key 1 slash 2 ;;
            2) xdotool key Tab Tab 2 Tab minus 3 ;;
            3)
                # Slowly, as a learner listens: Orca says no focus that a later key overtook.
                radios=$(heard 'radio button')
                xdotool key --delay 300 Tab Tab Tab Tab
                line=$(await_said 'radio button' "$radios")
                echo "choice $i: $line"
                xdotool key space
                ;;
            0) xdotool key 5 ;;
        esac
        xdotool key Return
        line=$(await_said '^(Your answer is correct!|False! Correct answer: )' "$verdicts")
        verdicts=$((verdicts + 1))
        echo "verdict $i: $line"
        in_words "$line" || fail "notation left in \"$line\""
        if [ "$i" -eq 1 ]; then
            # The worked solution, step by step: Tab from what went wrong to the steps, then
            # Down through them.
            xdotool key F1
            await_said '^Worked solution dialog' 0 >/dev/null
            grep -q '^False' <<<"$line" && xdotool key Tab
            await_said '^List with [0-9]+ items' 0 >/dev/null
            local ones twos
            ones=$(heard '^1\. ')
            twos=$(heard '^2\. ')
            xdotool key Down
            line=$(await_said '^1\. ' "$ones")
            echo "step 1: $line"
            in_words "$line" || fail "notation left in \"$line\""
            xdotool key Down
            line=$(await_said '^2\. ' "$twos")
            echo "step 2: $line"
            in_words "$line" || fail "notation left in \"$line\""
            # Closed, the keyboard is back on the verdict, which is said again.
            xdotool key Escape
            await_said '^(Your answer is correct!|False! Correct answer: )' "$verdicts" >/dev/null
            verdicts=$((verdicts + 1))
        fi
        xdotool key Return
    done
    score=$(await_said '^Correct answers equals [0-9]+; Success equals [0-9]+ percent' 0)
    echo "score: $score"

    # Further Returns leave the score: no equation 1 again.
    xdotool key Return
    sleep 1
    xdotool key Return
    sleep 1.5
    [ "$(heard '^Equation 1 of 10: ')" -eq 2 ] || fail "a Return after the score started a new series"
    echo "PASS"
}

# A home of its own: the null sound device, speech-dispatcher's settings, Orca's, and the
# program's history and settings.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
    XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/run GSETTINGS_BACKEND=memory
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
echo 'pcm.!default { type null }' >"$HOME/.asoundrc"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
AudioOutputMethod "alsa"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
EOF
# Orca writes its debug log in blocks; its customisations, read at start-up, have it write each
# line as it comes, so that what it said can be waited for.
mkdir -p "$XDG_DATA_HOME/orca"
cat >"$XDG_DATA_HOME/orca/orca-customizations.py" <<EOF
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
EOF

# Orca and the program meet on a session bus of their own, where the accessibility bus starts.
in_session() {
    dbus-run-session -- bash -c 'set -euo pipefail; source "$0"; eval "$1"; shift; series "$@"' \
        "$xvfb_helper" "$(declare -f)" "$@"
}
export work
# Orca runs once per user: one started with --replace kills every other Orca of the user, on any
# display, and one started without it refuses to run beside another. Two runs of this test at a
# time (two build folders, or the suite and its sanitizer build side by side) take turns.
exec 9>"${TMPDIR:-/tmp}/tarnello-orca-$(id -u).lock"
if ! flock -n 9; then
    echo "waiting for another run of this test to end its Orca"
    flock -w 180 9 || fail "another run of this test held Orca for 180 s"
fi
# What this test starts holds no lock of its own, so that nothing left over keeps Orca taken. A
# series takes 20 s alone and over 100 s on a loaded machine.
XVFB_TIMEOUT=240 xvfb_run in_session "$1" 9>&-
