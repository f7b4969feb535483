#!/usr/bin/env bash
# Every bench that reads a scene, given one that is missing or no scene at all, ends at once with
# status 1 and a line that says so; none waits for an answer nobody gives.
# Usage: unreadable_scene.sh BUILD_DIR
set -uo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf 'keine Szene\n' >"$scratch/kaputt.szn"
status=0
for scene in "$scratch/fehlt.szn" "$scratch/kaputt.szn"; do
    for bench in view-bench drag-bench render-bench preview-bench file-bench; do
        args=("$scene")
        case "$bench" in
            render-bench) args+=("$scratch/bild.bmp") ;;
            file-bench) args+=("$scratch/kopie.szn") ;;
        esac
        out=$(cd "$scratch" && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
            timeout 60 "$build/bench/$bench" "${args[@]}" 2>&1 </dev/null)
        rc=$?
        last=$(printf '%s\n' "$out" | tail -n 1)
        if [ "$rc" -ne 1 ] || [[ "$last" != "$bench: "* ]]; then
            echo "$bench $(basename "$scene") ended with $rc and said:" >&2
            printf '%s\n' "$out" >&2
            status=1
        fi
    done
done
exit $status
