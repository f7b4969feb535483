#!/usr/bin/env bash
# The journeys of the windows' places on a desktop: a virtual X display of a small screen with a
# window manager, which puts its frames around the windows and places them. The journeys run at
# the scale factors 1 and 2.
# Usage: windows_desktop_journey.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source "$(dirname "$0")/../../scripts/virtual-desktop.sh"
prepare_desktop "windows journey"

mkdir -m 700 "$work/run" "$work/config"
export XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config" OT_JOURNEY_DESKTOP=1
start_desktop 1024x768

status=0
for scale in 1 2; do
    echo "scale factor $scale:"
    QT_SCALE_FACTOR=$scale "$build/tests/test_journeys" \
        --gtest_filter='WindowsJourney.*:SmallFrameJourney.*:PlacementJourney.*' || status=1
done
exit $status
