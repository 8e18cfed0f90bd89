#!/usr/bin/env bash
# The toolkit's standard options reach the window: with no display in the
# environment, -platform offscreen starts the window on that platform, and
# -display, -geometry and -qwindowtitle put it on a private X server, at the
# place asked, under the title asked. The X server and each window are
# stopped by their pids, pass or fail.
#
# Usage: toolkit-options-test.sh PROGRAM
set -uo pipefail
program=$1

for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (scripts/deps.sh --tests installs it)"
        exit 77
    fi
done

work=$(mktemp -d)
pids=()
stop() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap stop EXIT
mkdir -p "$work/home" "$work/data" "$work/run"
chmod 700 "$work/run"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Polls CHECK every tenth of a second for up to thirty seconds.
wait_for() {
    for _ in $(seq 300); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Starts the window with no display in the environment and a fresh tape.
start() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" \
        XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run" \
        "$program" "$@" >>"$work/program.log" 2>&1 &
    pids+=($!)
    window_pid=$!
}
alive() { kill -0 "$window_pid" 2>/dev/null; }
finish() {
    kill "$window_pid" 2>/dev/null
    wait "$window_pid" 2>/dev/null
}

# Offscreen: the platform named on the command line is the one loaded, and
# the style is taken, not refused.
start -platform offscreen -style Fusion
maps_offscreen() { grep -q libqoffscreen "/proc/$window_pid/maps" 2>/dev/null; }
if wait_for maps_offscreen; then
    alive || fail "-platform offscreen -style Fusion: the window ended"
else
    fail "-platform offscreen: the offscreen platform was never loaded ($(cat "$work/program.log"))"
fi
finish

# A private X server on a free display, which it names itself.
# -noreset: otherwise the server resets each time its last client leaves,
# and a client that connects meanwhile is turned away.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
display_known() { [ -s "$work/display" ]; }
if ! wait_for display_known; then
    echo "SKIP: Xvfb did not start: $(cat "$work/xvfb.log")"
    exit 77
fi
display=:$(tr -d '[:space:]' <"$work/display")

# The window's id once it is mapped under TITLE, or nothing.
window_titled() {
    DISPLAY=$display xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1
}
position_of() {
    DISPLAY=$display xdotool getwindowgeometry "$1" | sed -n 's/^ *Position: \([0-9]*,[0-9]*\).*/\1/p'
}

for row in "-display $display -geometry +40+50|Pennyrow|40,50" \
    "--display=$display -qwindowgeometry +120+90 -qwindowtitle Sums|Sums|120,90"; do
    IFS='|' read -r args title place <<<"$row"
    read -ra words <<<"$args"
    start "${words[@]}"
    mapped() { [ -n "$(window_titled "$title")" ]; }
    if wait_for mapped; then
        id=$(window_titled "$title")
        got=$(position_of "$id")
        [ "$got" = "$place" ] || fail "'$args': the window stands at $got, not $place"
    else
        fail "'$args': no window titled '$title' came up on $display ($(tail -3 "$work/program.log"))"
    fi
    finish
done

if [ $failures -gt 0 ]; then
    echo "$failures toolkit option check(s) failed"
    exit 1
fi
echo "the toolkit's options reached the window"
