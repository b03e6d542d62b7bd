#!/usr/bin/env bash
# Takes the README's picture of the progress window: the real program under Xvfb, on a history
# of thirty series over a month (seeded with sqlite3 into a temporary data folder), File, Progress.
#   docs/progress.sh [PROGRAM]   PROGRAM defaults to build/app/tarnello; writes docs/progress.png
set -euo pipefail

program=$(realpath "${1:-$(dirname "$0")/../build/app/tarnello}")
cd "$(dirname "$0")/.."
source scripts/xvfb.sh

XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
trap 'rm -rf "$XDG_DATA_HOME"' EXIT

# Thirty series of ten, a day apart, at Simple and then Intermediate, the score rising; kind 3
# lags behind the others.
seed() {
    sqlite3 "$XDG_DATA_HOME/tarnello/history.sqlite" <<'SQL'
WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < 30)
INSERT INTO series (id, started, ended, count, level, score)
SELECT i, strftime('%Y-%m-%dT%H:%M:%fZ', 'now', printf('-%d days', 31 - i), printf('-%d minutes', 90 + i * 7 % 50)),
       strftime('%Y-%m-%dT%H:%M:%fZ', 'now', printf('-%d days', 31 - i), '-80 minutes'),
       10, CASE WHEN i <= 12 THEN 2 ELSE 3 END, min(10, 3 + i / 5 + i * 7 % 3) FROM s;
WITH RECURSIVE a(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM a WHERE n < 299)
INSERT INTO answers (answered, series, level, format, separator, kind, equation, solution,
                     answer, verdict, mistake, hints)
SELECT s.started, s.id, s.level, 'fraction', '.',
       CASE s.level WHEN 2 THEN 1 + n % 2 ELSE 1 + n % 4 END,
       'log₂(4x + 1) = 3', '7/4', '7/4', 0, NULL, 0
FROM a JOIN series s ON s.id = n / 10 + 1;
UPDATE answers SET verdict = 1
 WHERE (id * 7) % 10 < (SELECT score FROM series WHERE series.id = answers.series)
   AND NOT (kind = 3 AND id % 3 = 0);
UPDATE answers SET answer = '4', mistake = 'unknown' WHERE verdict = 0;
SQL
}

picture() {
    # The first start makes the file; the history goes in while the program is not running.
    xvfb_start "$1" /dev/null
    xvfb_find_window
    xvfb_await_text 336 355 100 31
    xvfb_stop
    seed
    xvfb_start "$1" /dev/null
    xvfb_find_window
    xvfb_await_text 336 355 100 31
    xvfb_click 386 370  # a click gives the window the keyboard
    xdotool key alt+f p
    local dialog
    dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^Progress$' | head -n 1)
    sleep 0.5
    timeout 10 import -window "$dialog" -strip -define png:compression-level=9 docs/progress.png
    echo "docs/progress.png: $(identify -format '%wx%h' docs/progress.png)"
}

LC_ALL=C.UTF-8 XVFB_TIMEOUT=120 xvfb_run picture "$program"
