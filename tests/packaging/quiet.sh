#!/usr/bin/env bash
# Runs a checker and fails when it fails or has anything at all to say: desktop-file-validate, for
# one, exits 0 after its warnings and hints.
set -uo pipefail
output=$("$@" 2>&1)
status=$?
[ -n "$output" ] && printf '%s\n' "$output"
[ $status -eq 0 ] && [ -z "$output" ]
