#!/usr/bin/env bash
# The options tarnello-sheet --help lists and those its manual page describes must be the same:
# an option added to the program and not to the page, or left on the page after it went, fails.
# Usage: sheet-options.sh TARNELLO-SHEET PAGE
set -euo pipefail
sheet=$1 page=$2

# --help: the lines of the Options block start with two blanks and a dash.
help=$("$sheet" --help | sed -n '/^Options:/,/^$/p' | grep -E '^  -' |
    grep -oE '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,' | sort -u)
# The page: the line after each .TP of the OPTIONS section names the option, dashes escaped.
page=$(sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$page" | sed -n '/^\.TP/{n;p}' | sed 's/\\-/-/g' |
    grep -oE '(^|[ "])--?[a-z][a-z-]*' | tr -d ' "' | sort -u)

[ -n "$help" ] || { echo "no options found in the output of $sheet --help" >&2; exit 1; }
[ -n "$page" ] || { echo "no options found in the OPTIONS section of $2" >&2; exit 1; }
only_help=$(comm -23 <(printf '%s\n' "$help") <(printf '%s\n' "$page"))
only_page=$(comm -13 <(printf '%s\n' "$help") <(printf '%s\n' "$page"))
[ -z "$only_help" ] || echo "in --help but not on the manual page: $(echo $only_help)" >&2
[ -z "$only_page" ] || echo "on the manual page but not in --help: $(echo $only_page)" >&2
[ -z "$only_help$only_page" ]
