#!/usr/bin/env bash
# Where there is no display. ./run says so in one line for each window program, renders the
# sample scene instead and ends well. The programs started directly say so in one line and end
# with status 1, whether no display is named or the one named cannot be reached; none aborts.
# Usage: no_display.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
status=0
fail() {
    echo "no display: $1" >&2
    printf '%s\n' "$2" >&2
    status=1
}

# ./run in a copy of the tree whose installing and building are done already: the tools it
# calls for them stand in as no-ops, the built programs are the real ones.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/tree/scripts" "$scratch/tree/examples" "$scratch/tree/build/bench" "$scratch/tools"
cp "$source/run" "$scratch/tree/"
cp "$source/examples/stillleben.szn" "$scratch/tree/examples/"
printf '#!/bin/sh\nexit 0\n' >"$scratch/tree/scripts/install-deps"
printf '#!/bin/sh\nexit 0\n' >"$scratch/tools/cmake"
chmod +x "$scratch/tree/scripts/install-deps" "$scratch/tools/cmake"
ln -s "$build/bench/render-bench" "$scratch/tree/build/bench/render-bench"
ln -s "$build/bin" "$scratch/tree/build/bin"
for program in scenova lumidrac pixoram; do
    rm -f "$scratch/tree/build/stillleben.bmp"
    out=$(cd "$scratch/tree" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        PATH="$scratch/tools:$PATH" ./run "$program" 2>&1)
    rc=$?
    first=$(printf '%s\n' "$out" | head -n 1)
    if [ "$rc" -ne 0 ] || [[ "$first" != "There is no display"*"$program cannot open its window." ]] ||
        [ ! -s "$scratch/tree/build/stillleben.bmp" ]; then
        fail "./run $program ended with $rc and said:" "$out"
    fi
done

for program in scenova lumidrac pixoram; do
    for display in "" ":97"; do
        out=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$build/bin/$program" 2>&1)
        rc=$?
        lines=$(printf '%s\n' "$out" | grep -c .)
        if [ "$rc" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q "kein Bildschirm" <<<"$out"; then
            fail "$program with DISPLAY='$display' ended with $rc and said:" "$out"
        fi
    done
done
exit $status
