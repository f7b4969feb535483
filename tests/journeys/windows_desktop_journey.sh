#!/usr/bin/env bash
# The journeys of the windows' places on a desktop: a virtual X display of a small screen with a
# window manager, which puts its frames around the windows and places them. The journeys run at
# the scale factors 1 and 2.
# Usage: windows_desktop_journey.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
for tool in Xvfb openbox xprop; do
    command -v "$tool" >/dev/null || { echo "windows journey: $tool is missing" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -m 700 "$work/run" "$work/config"
export XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config" OT_JOURNEY_DESKTOP=1
source "$(dirname "$0")/../../scripts/virtual-desktop.sh"
start_desktop 1024x768

status=0
for scale in 1 2; do
    echo "scale factor $scale:"
    QT_SCALE_FACTOR=$scale "$build/tests/test_journeys" \
        --gtest_filter='WindowsJourney.*:SmallFrameJourney.*:PlacementJourney.*' || status=1
done
exit $status
