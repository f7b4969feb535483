#!/usr/bin/env bash
# The setup journey with the real programs: the starter of the build's setup folder installs into
# an empty folder with a blank in its name, a second starter ends at once, the unpacked program
# is gone afterwards, the starter ends when the installation program dies, a damaged starter gives its message, so does one that can make no channel, and the installed Scenova, started from another folder, finds its data and
# its viewer there (its "Verzeichnisse" dialog accepts the defaults and takes the shipped copies).
# Usage: setup_journey.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source "$(dirname "$0")/../../scripts/virtual-desktop.sh"
prepare_desktop "setup journey" xdotool import convert
fail() { echo "setup journey: $*" >&2; exit 1; }

mkdir -m 700 "$work/run" "$work/tmp" "$work/config" "$work/data" "$work/elsewhere"
export XDG_RUNTIME_DIR="$work/run" TMPDIR="$work/tmp" XDG_CONFIG_HOME="$work/config" \
       XDG_DATA_HOME="$work/data" HOME="$work"
start_desktop 1280x1024

# Waits until a visible window has the title; prints its id. The waits here are generous: they
# only run out when something is broken, and a busy machine takes a while to show a window.
wait_window() {
    for _ in $(seq 1 1200); do
        if w=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) && [ -n "$w" ]; then
            echo "$w"
            return 0
        fi
        sleep 0.05
    done
    return 1
}

# Waits until a visible window with the title belongs to another process than the one given
# (the installation program's windows, not the starter's loading box of the same title), and is
# none of the windows listed third (" id id ... ").
wait_window_not_of() {
    for _ in $(seq 1 1200); do
        for w in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
            if [[ "${3:-}" != *" $w "* ]] && [ "$(xdotool getwindowpid "$w" 2>/dev/null)" != "$2" ]; then
                echo "$w"
                return 0
            fi
        done
        sleep 0.05
    done
    return 1
}

# Waits until no visible window has the title.
wait_window_gone() {
    for _ in $(seq 1 600); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.05
    done
    return 1
}

target="$work/Mein Ziel"
mkdir "$target"
cd "$work/elsewhere"
"$build/setup/setup" &
starter=$!
pids+=($starter)
w=$(wait_window_not_of "HOLMVARD Setup" "$starter") || fail "the installation program's window did not come"
[ -n "$(ls -A "$work/tmp")" ] || fail "no unpacked program while the installation runs"

# A second starter ends at once.
start=$(date +%s%N)
"$build/setup/setup" || fail "the second starter failed"
[ $(( ($(date +%s%N) - start) / 1000000 )) -lt 10000 ] || fail "the second starter did not end at once"

xdotool windowactivate --sync "$w" key ctrl+a
xdotool type --delay 5 "$target"
xdotool key Return
# The report comes once the last desktop entry is written, in a window of its own under the
# same title as the installation program's and its progress box, which are shown meanwhile;
# a slow build takes a while to copy.
seen=" $w "
entries="$target/share/applications"
for _ in $(seq 1 1200); do
    # Windows on screen before the last entry was written are not the report.
    shown=$(xdotool search --onlyvisible --name "^HOLMVARD Setup\$" 2>/dev/null || true)
    [ "$(ls "$entries" 2>/dev/null | wc -l)" -ge 3 ] && break
    for other in $shown; do
        [[ "$seen" == *" $other "* ]] || seen+="$other "
    done
    sleep 0.1
done
sleep 0.5
w=$(wait_window_not_of "HOLMVARD Setup" "$starter" "$seen") || fail "no report of the installation"
xdotool windowactivate --sync "$w" key Return
for _ in $(seq 1 400); do kill -0 "$starter" 2>/dev/null || break; sleep 0.05; done
kill -0 "$starter" 2>/dev/null && fail "the starter did not end"
wait "$starter" || fail "the starter ended with an error"
[ -z "$(ls -A "$work/tmp")" ] || fail "the unpacked program was left in $work/tmp"

for f in bin/scenova bin/lumidrac bin/pixoram share/orvalis-tavo/preview.szn share/orvalis-tavo/standard.ofb \
         share/applications/orvalis-tavo-scenova.desktop share/icons/hicolor/scalable/apps/orvalis-tavo-scenova.svg; do
    [ -f "$target/$f" ] || fail "$f was not installed"
done
[ -x "$target/bin/scenova" ] || fail "scenova is not executable"
grep -qF "Exec=\"$target/bin/scenova\"" "$target/share/applications/orvalis-tavo-scenova.desktop" ||
    fail "the desktop entry does not start the installed program"

# When the installation program dies without its message, the starter ends too and cleans up.
"$build/setup/setup" &
starter=$!
pids+=($starter)
wait_window_not_of "HOLMVARD Setup" "$starter" >/dev/null || fail "the installation program's window did not come again"
installer=$(pgrep -P "$starter" | head -1 || true)
[ -n "$installer" ] || fail "the installation program is no child of the starter"
kill -KILL "$installer"
for _ in $(seq 1 100); do kill -0 "$starter" 2>/dev/null || break; sleep 0.05; done
kill -0 "$starter" 2>/dev/null && fail "the starter waits for a program that is gone"
wait "$starter" || true
[ -z "$(ls -A "$work/tmp")" ] || fail "the unpacked program was left after the installation program died"

# A starter whose packed program was damaged says so, leaves nothing and ends with an error.
cp "$build/setup/setup" "$work/setup-damaged"
python3 - "$work/setup-damaged" "$build/setup/installer.packed" <<'PY'
import sys
data = bytearray(open(sys.argv[1], "rb").read())
packed = open(sys.argv[2], "rb").read()
at = data.find(packed[:64])
assert at >= 0
data[at + len(packed) // 2] ^= 0x5A
open(sys.argv[1], "wb").write(data)
PY
"$work/setup-damaged" &
damaged=$!
pids+=($damaged)
# The loading box may still be on screen a moment, under the same title: the message is the
# window that shows the stop sign.
red=0
for _ in $(seq 1 50); do
    w=$(wait_window "HOLMVARD Setup") || fail "no message from the damaged starter"
    if import -window "$w" "$work/damaged.png" 2>/dev/null; then
        red=$(convert "$work/damaged.png" -fuzz 10% -fill black +opaque "#FF0000" -fill white -opaque "#FF0000" \
              -format "%[fx:int(mean*w*h)]" info:)
        [ "$red" -gt 100 ] && break
    fi
    sleep 0.1
done
[ "$red" -gt 100 ] || fail "the damaged starter's message shows no stop sign"
xdotool windowactivate --sync "$w" key Return
status=0
wait "$damaged" || status=$?
[ "$status" -ne 0 ] || fail "the damaged starter ended without an error status"
[ -z "$(ls -A "$work/tmp")" ] || fail "the damaged starter left files in $work/tmp"

# A starter that can make no channel (its socket path would be too long) says so and ends
# with an error, instead of ending in silence as a second starter does.
deep="$work/run/$(printf 'x%.0s' $(seq 1 120))"
mkdir -m 700 "$deep"
XDG_RUNTIME_DIR="$deep" "$build/setup/setup" &
lonely=$!
pids+=($lonely)
w=$(wait_window "HOLMVARD Setup") || fail "no message from a starter without a channel"
xdotool windowactivate --sync "$w" key Return
status=0
wait "$lonely" || status=$?
[ "$status" -ne 0 ] || fail "the starter without a channel ended without an error status"

# The installed Scenova, from another folder: a new project, then Optionen > Verzeichnisse... and OK.
"$target/bin/scenova" &
scenova=$!
pids+=($scenova)
w=$(wait_window "Scenova") || fail "the installed Scenova did not open"
# A menu opened by a key may come up a moment later on a busy machine; the keys that went astray
# are taken back with Escape and typed again.
for _ in $(seq 1 10); do
    xdotool windowactivate --sync "$w" key alt+d
    sleep 0.3
    xdotool key Return
    sleep 1
    xdotool key alt+o
    sleep 0.3
    xdotool key v
    d=$(xdotool search --onlyvisible --name "^Verzeichnisse und Defaultdateien\$" 2>/dev/null | head -1) && [ -n "$d" ] && break
    sleep 2
    d=$(xdotool search --onlyvisible --name "^Verzeichnisse und Defaultdateien\$" 2>/dev/null | head -1) && [ -n "$d" ] && break
    xdotool key Escape Escape
done
[ -n "$d" ] || fail "no Verzeichnisse dialog"
xdotool windowactivate --sync "$d" key Return
wait_window_gone "Verzeichnisse und Defaultdateien" || fail "the installed Scenova did not find its data or its viewer"
for f in preview.szn standard.ofb; do
    cmp -s "$work/data/orvalis-tavo/$f" "$target/share/orvalis-tavo/$f" || fail "$f was not taken from the installation"
done
kill "$scenova"
echo "setup journey: installed into \"$target\""
