#!/usr/bin/env bash
# Runs a command inside the desktop's accessibility stack as a screen reader
# user has it: a private session bus, the AT-SPI bus and its registry, an X
# server on a free display, and the bus saying a screen reader is on (as
# Orca says when it starts), so that Qt's bridge comes up by itself.
# Every service is stopped by its pid when the command ends, pass or fail.
# Usage: session.sh COMMAND [ARGS...]
set -euo pipefail

if [ -z "${PENNYROW_A11Y_INSIDE:-}" ]; then
  for tool in dbus-run-session Xvfb dbus-send; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed (scripts/deps.sh --tests installs it)"
      exit 77
    fi
  done
  export PENNYROW_A11Y_INSIDE=1
  exec dbus-run-session -- "$0" "$@"
fi

launcher=/usr/libexec/at-spi-bus-launcher
registry=/usr/libexec/at-spi2-registryd
if [ ! -x "$launcher" ] || [ ! -x "$registry" ]; then
  echo "SKIP: at-spi2-core is not installed"
  exit 77
fi

pids=()
work=$(mktemp -d)
stop() {
  local pid
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap stop EXIT

# The AT-SPI bus puts its socket under the runtime folder: a private one, so
# that sessions running side by side never meet on one bus.
mkdir -p "$work/run"
chmod 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run"

# Waits up to thirty seconds (a loaded machine starts these slowly) for
# CHECK to hold; otherwise skips the test, naming WHAT did not start and
# showing its LOG.
wait_for() {
  local check=$1 what=$2 log=$3
  for _ in $(seq 300); do
    $check && return 0
    sleep 0.1
  done
  echo "SKIP: $what did not start"
  cat "$log"
  exit 77
}

# Asking the bus itself whether the name is taken starts nothing, where a
# call to org.a11y.Bus would have D-Bus start a launcher of its own.
bus_is_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true"
}
"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
pids+=($!)
wait_for bus_is_up "the AT-SPI bus" "$work/launcher.log"
"$registry" >"$work/registry.log" 2>&1 &
pids+=($!)
# Clients register with the registry on the AT-SPI bus: wait until it is there.
a11y_address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
  org.a11y.Bus.GetAddress | tr -d '[:space:]')
registry_is_up() {
  dbus-send --bus="$a11y_address" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.atspi.Registry 2>/dev/null |
    grep -q "boolean true"
}
wait_for registry_is_up "the AT-SPI registry" "$work/registry.log"

# Xvfb picks a free display itself and says which, so that tests running
# side by side never share one.
# -noreset: otherwise the server resets each time its last client leaves,
# and a client that connects meanwhile is turned away.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
pids+=($xvfb_pid)
display_is_known() {
  [ -s "$work/display" ]
}
wait_for display_is_known "Xvfb" "$work/xvfb.log"
display=$(tr -d '[:space:]' <"$work/display")
# The display is ours only while our server holds it and answers on it.
display_answers() {
  kill -0 "$xvfb_pid" 2>/dev/null && DISPLAY=":$display" xdotool getdisplaygeometry >/dev/null 2>&1
}
wait_for display_answers "Xvfb on :$display" "$work/xvfb.log"

dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:ScreenReaderEnabled \
  variant:boolean:true >/dev/null

# The program keeps its tape beside itself or in the user's data folder:
# both are fresh here, so it starts with an empty tape.
mkdir -p "$work/home" "$work/data"
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb HOME="$work/home" XDG_DATA_HOME="$work/data" \
  PENNYROW_A11Y_WORK="$work"
status=0
"$@" || status=$?
exit "$status"
