# Sourced by the scripts that show windows on a virtual X display with a window manager:
#   prepare_desktop NAME [TOOL ...]
# checks that the X server, the window manager and the tools are there (NAME says who misses one),
# makes the scratch folder $work and, when the script ends, ends the processes of the array pids
# and removes the folder;
#   start_desktop WIDTHxHEIGHT
# starts the X server and openbox on it, exports DISPLAY and returns once the window manager has
# taken the screen, so that every window mapped from then on gets its frame and place from it.
# The server picks a free display number itself and holds it from the moment it is chosen: two
# desktops started at the same moment never meet on one number. The ids of the processes go into
# the caller's array pids, for its cleanup to end them.

prepare_desktop() {
    local name=$1 tool
    shift
    for tool in Xvfb openbox xprop "$@"; do
        command -v "$tool" >/dev/null || { echo "$name: $tool is missing" >&2; exit 1; }
    done
    work=$(mktemp -d)
    pids=()
    trap end_desktop EXIT
}

end_desktop() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}

start_desktop() {
    local size=$1 dir n="" i
    dir=$(mktemp -d)
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
    local server=$!
    pids+=("$server")
    # The number comes, with a newline, once the server listens on it.
    for i in $(seq 1 600); do
        if [ "$(wc -l <"$dir/display")" -ge 1 ]; then
            n=$(head -n 1 "$dir/display")
            break
        fi
        kill -0 "$server" 2>/dev/null || break
        sleep 0.05
    done
    rm -rf "$dir"
    if [ -z "$n" ]; then
        echo "virtual desktop: the X server did not start" >&2
        return 1
    fi
    export DISPLAY=":$n"
    openbox >/dev/null 2>&1 &
    local manager=$!
    pids+=("$manager")
    # The manager names its check window on the root window once it manages the screen.
    for i in $(seq 1 600); do
        xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        kill -0 "$manager" 2>/dev/null || break
        sleep 0.05
    done
    echo "virtual desktop: the window manager did not take the screen $DISPLAY" >&2
    return 1
}
