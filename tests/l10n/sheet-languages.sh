#!/usr/bin/env bash
# tarnello-sheet in each language: the title, the key's heading and its "no solution" in the
# language asked for (with --language, or the desktop's without), its decimal comma, the help in
# it with Qt's own headings, and the TSV's data left as the engine writes it.
# Usage: sheet-languages.sh TARNELLO-SHEET
set -euo pipefail
sheet=$1
failed=0
# Seed 4 at level 3 draws four equations without a solution among ten. French sets a narrow
# no-break space before a colon.
arguments=(--level 3 --count 10 --seed 4 --decimal)

expect() {  # what, text, expected part
    if ! grep -qF -- "$3" <<<"$2"; then
        echo "$1: \"$3\" missing from:" >&2
        head -n 3 <<<"$2" >&2
        failed=1
    fi
}

# The narrow no-break space of French is written as its UTF-8 bytes: bash writes $'\u202f' as
# it stands where the shell's own locale is not UTF-8.
#     environment                          option         title                        key          none             decimal
rows=(
    "LC_ALL=C.UTF-8"                       ""             "Tarnello worksheet: level"  "Answer key" "no solution"    "."
    "LANGUAGE=de LC_ALL=de_DE.UTF-8"       ""             "Tarnello-Arbeitsblatt: Stufe" "Lösungen" "keine Lösung"   ","
    "LANGUAGE=de LC_ALL=C.UTF-8"           ""             "Tarnello worksheet: level"  "Answer key" "no solution"    "."
    "LC_ALL=C.UTF-8"                       "--language=de" "Tarnello-Arbeitsblatt: Stufe" "Lösungen" "keine Lösung"  ","
    "LC_ALL=C.UTF-8"                       "--language=fr_FR" "Fiche Tarnello"$'\xe2\x80\xaf'": niveau" "Corrigé"      "pas de solution" ","
    "LC_ALL=C.UTF-8"                       "--language=es" "Hoja de Tarnello: nivel"   "Soluciones"   "sin solución"   ","
    "LANGUAGE=fr LC_ALL=fr_FR.UTF-8"       "--language=en" "Tarnello worksheet: level" "Answer key"   "no solution"    "."
)
for ((i = 0; i < ${#rows[@]}; i += 6)); do
    read -r -a environment <<<"${rows[i]}"
    option=${rows[i + 1]}
    name="${rows[i]} $option"
    out=$(env -u LANGUAGE -u LC_MESSAGES -u LANG "${environment[@]}" "$sheet" "${arguments[@]}" $option)
    expect "$name" "$(head -n 1 <<<"$out")" "${rows[i + 2]}"
    expect "$name" "$out" $'\n'"${rows[i + 3]}"$'\n'
    expect "$name" "$(sed -n '/^[^ ]*$/,$p' <<<"$out")" "${rows[i + 4]}"
    expect "$name" "$(grep -E '^ *[0-9]+\. -?[0-9]+[.,][0-9]' <<<"$out" | head -n 1)" "${rows[i + 5]}"
done

help=$(env -u LANGUAGE -u LANG LC_ALL=C.UTF-8 "$sheet" --language de --help)
expect "help in German" "$help" "Optionen:"
expect "help in German" "$help" "Sprache des Blatts"
tsv=$(env -u LANGUAGE -u LANG LC_ALL=C.UTF-8 "$sheet" "${arguments[@]}" --language de --tsv)
expect "TSV" "$tsv" $'\t'"no solution"
refused=$(env -u LANGUAGE -u LANG LANGUAGE=de LC_ALL=de_DE.UTF-8 "$sheet" --count 0 2>&1 || true)
expect "refusal in German" "$refused" "ungültiges --count „0“"
exit "$failed"
