#!/usr/bin/env bash
# Every catalogue holds exactly the texts of the sources, each translated: lupdate run over the
# sources into a copy changes nothing (no new source text, none gone), lrelease compiles every
# message as finished, and no message is unfinished, vanished or obsolete.
# Usage: catalogues.sh LUPDATE LRELEASE SOURCE-DIR "LUPDATE-ARGUMENTS" CATALOGUE...
set -euo pipefail
lupdate=$1 lrelease=$2 source=$3 arguments=$4
shift 4
for tool in "$lupdate" "$lrelease"; do
    [ -x "$tool" ] || { echo "$tool is missing: scripts/ensure-packages qt6-l10n-tools" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
for catalogue in "$@"; do
    name=$(basename "$catalogue")
    copy=$work/$name
    cp "$catalogue" "$copy"
    # shellcheck disable=SC2086 # the arguments are a list
    (cd "$source" && "$lupdate" $arguments -ts "$copy" >/dev/null)
    if ! diff -u "$catalogue" "$copy" >"$work/$name.diff"; then
        echo "$name: not up to date with the sources (cmake --build build --target update_translations):" >&2
        grep -E '^[-+] *<(source|translation)' "$work/$name.diff" >&2 || cat "$work/$name.diff" >&2
        failed=1
    fi
    if grep -nE 'type="(unfinished|vanished|obsolete)"' "$catalogue" >"$work/$name.open"; then
        echo "$name: $(wc -l <"$work/$name.open") message(s) unfinished, vanished or obsolete:" >&2
        # The source text of each, the line before its translation.
        grep -B1 -E 'type="(unfinished|vanished|obsolete)"' "$catalogue" |
            grep -oE '<source>.*</source>' | sed 's/^/    /' >&2
        failed=1
    fi
    report=$("$lrelease" "$catalogue" -qm "$work/${name%.ts}.qm")
    if ! grep -qE '\(([0-9]+) finished and 0 unfinished\)' <<<"$report" ||
        grep -q 'Ignored' <<<"$report"; then
        echo "$name: lrelease reports: $report" >&2
        failed=1
    fi
done
exit "$failed"
