#!/usr/bin/env bash
# fuzz-readers leaves nothing behind in the temporary folder, neither scratch files nor backups.
# Usage: leaves_nothing.sh BUILD_DIR
set -uo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
TMPDIR="$scratch" "$build/tests/fuzz-readers" all 20 7 >/dev/null || exit 1
left=$(ls -A "$scratch")
if [ -n "$left" ]; then
    echo "fuzz-readers left in the temporary folder:" >&2
    printf '%s\n' "$left" >&2
    exit 1
fi
