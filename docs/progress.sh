#!/usr/bin/env bash
# Takes the README's pictures of the progress window: the real program under Xvfb, on a history
# of five weeks of series (seeded with sqlite3 into a temporary data folder), File, Progress; in
# the light palette on 1024x768, in a dark one (a style sheet on the command line, as a dark
# desktop would give it), and on a 640x480 screen.
#   docs/progress.sh [PROGRAM]   PROGRAM defaults to build/app/tarnello; writes docs/progress.png,
#                                docs/progress-dark.png and docs/progress-small.png
set -euo pipefail

program=$(realpath "${1:-$(dirname "$0")/../build/app/tarnello}")
cd "$(dirname "$0")/.."
source scripts/xvfb.sh

XDG_DATA_HOME=$(mktemp -d)
dark=$(mktemp --suffix .qss)
export XDG_DATA_HOME program dark
trap 'rm -rf "$XDG_DATA_HOME" "$dark"' EXIT
cat >"$dark" <<'QSS'
* { color: #e6e6e6; background-color: #262626; selection-background-color: #3d6fb4; }
QPushButton, QTabBar::tab { border: 1px solid #5a5a5a; padding: 4px 10px; }
QTabBar::tab:selected { background-color: #3a3a3a; }
QSS

# Thirty-two series of ten over five weeks, some days left out and a run of days up to today, at
# Simple and then Intermediate, the score rising; three of them practice of weak spots. The
# wrong answers carry the mistakes the diagnosis would find in each kind.
seed() {
    sqlite3 "$XDG_DATA_HOME/tarnello/history.sqlite" <<'SQL'
CREATE TEMP TABLE days (i INTEGER PRIMARY KEY, ago INTEGER);
INSERT INTO days (ago) VALUES (34), (33), (31), (30), (29), (27), (26), (24), (23), (22), (20),
    (19), (17), (16), (15), (13), (12), (10), (9), (8), (7), (6), (5), (5), (4), (3), (2), (2),
    (1), (1), (0), (0);
INSERT INTO series (id, started, ended, count, level, score, practice)
SELECT i, strftime('%Y-%m-%dT%H:%M:%fZ', 'now', printf('-%d days', ago), printf('-%d minutes', 3 - i % 2)),
       strftime('%Y-%m-%dT%H:%M:%fZ', 'now', printf('-%d days', ago), printf('-%d minutes', 2 - i % 2)),
       10, CASE WHEN i <= 12 THEN 2 ELSE 3 END,
       min(10, 3 + i / 6 + i * 7 % 3), CASE WHEN i IN (14, 22, 29) THEN 1 ELSE 0 END FROM days;
WITH RECURSIVE a(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM a WHERE n < 319)
INSERT INTO answers (answered, series, level, format, separator, kind, equation, solution,
                     answer, verdict, mistake, hints)
SELECT s.started, s.id, s.level, 'fraction', '.',
       CASE s.level WHEN 2 THEN 1 + n % 2 ELSE 1 + n % 4 END,
       'log₂(4x + 1) = 3', '7/4', '7/4', 0, NULL, 0
FROM a JOIN series s ON s.id = n / 10 + 1;
UPDATE answers SET verdict = 1
 WHERE (id * 7) % 10 < (SELECT score FROM series WHERE series.id = answers.series)
   AND NOT (kind = 3 AND id % 3 = 0);
UPDATE answers SET answer = '4', mistake = CASE
    WHEN id % 7 = 0 THEN 'unknown'
    WHEN kind = 4 THEN CASE WHEN id % 3 = 0 THEN 'difference-rule' ELSE 'sum-rule' END
    WHEN kind = 3 THEN 'domain'
    WHEN kind = 2 THEN CASE WHEN id % 2 = 0 THEN 'power-rule' ELSE 'sign' END
    ELSE CASE WHEN id % 3 = 0 THEN 'not-reduced' ELSE 'sign' END END
 WHERE verdict = 0;
SQL
}

# picture FILE [ARG...]: the program started with ARG, Progress opened from the menu.
picture() {
    local file=$1
    shift
    "$program" "$@" >/dev/null 2>&1 &
    pid=$!
    trap xvfb_stop EXIT
    xvfb_find_window
    xvfb_await_text 336 355 100 31
    xvfb_click 386 370  # a click gives the window the keyboard
    xdotool key alt+f p
    local dialog
    dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^Progress$' | head -n 1)
    sleep 1
    timeout 10 import -window "$dialog" -strip -define png:compression-level=9 "$file"
    echo "$file: $(identify -format '%wx%h' "$file")"
    xvfb_stop
}

pictures() {
    rm -rf "$XDG_DATA_HOME/tarnello"
    # The first start makes the file; the history goes in while the program is not running.
    xvfb_start "$program" /dev/null
    xvfb_find_window
    xvfb_await_text 336 355 100 31
    xvfb_stop
    seed
    if [ "${XVFB_SCREEN:-}" = 640x480x24 ]; then
        picture docs/progress-small.png
    else
        picture docs/progress.png
        picture docs/progress-dark.png -stylesheet "$dark"
    fi
}

export LC_ALL=C.UTF-8 XVFB_TIMEOUT=120
xvfb_run pictures
XVFB_SCREEN=640x480x24 xvfb_run pictures
