#!/usr/bin/env bash
# Runs a command on a private headless sway (native Wayland, no X server):
# sway with WLR_BACKENDS=headless on a one-output desktop of 800 x 600 at
# the scale given by SWAY_SCALE (default 1), in a fresh runtime folder, so
# that tests running side by side never share a compositor. sway does not
# run as root, so as root sway alone runs as the user nobody; the command
# runs as the user who started the test, with a runtime folder of its own,
# and reaches the compositor's sockets by their full paths, so that a
# checkout in a folder only its owner may enter (as /root) works as well.
# The compositor is stopped by its pid when the command ends, pass or fail;
# the test is skipped, saying why, only when sway cannot start.
# Usage: on-sway.sh COMMAND [ARGS...]
set -euo pipefail

for tool in sway swaymsg wtype; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/deps.sh installs it)"
    exit 77
  fi
done

. "$(dirname "$0")/../private-server.sh"
work=$(mktemp -d)
clients=$(mktemp -d)
server_work=$work
trap 'stop_server; rm -rf "$clients"' EXIT
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  chown nobody:nogroup "$work"
fi
chmod 700 "$work" "$clients"
cat >"$work/config" <<CONFIG
output HEADLESS-1 resolution 800x600 scale ${SWAY_SCALE:-1}
CONFIG

# exec, so that the pid kept for the end is sway's own and not that of a
# shell around it, which would leave sway running when it is stopped.
(exec "${as_user[@]}" env XDG_RUNTIME_DIR="$work" HOME="$work" WLR_BACKENDS=headless \
  WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway --config "$work/config") \
  >"$work/sway.log" 2>&1 &
server_pid=$!
# sway names its sockets itself.
socket=""
ipc=""
listening() {
  socket=$(find "$work" -maxdepth 1 -name 'wayland-*' ! -name '*.lock' -printf '%f\n' | head -1)
  ipc=$(find "$work" -maxdepth 1 -name 'sway-ipc.*.sock' | head -1)
  [ -n "$socket" ] && [ -n "$ipc" ]
}
wait_for_server listening sway "$work/sway.log"

status=0
env XDG_RUNTIME_DIR="$clients" HOME="$clients" WAYLAND_DISPLAY="$work/$socket" SWAYSOCK="$ipc" \
  QT_QPA_PLATFORM=wayland XDG_DATA_HOME="$clients/data" PENNYROW_SWAY_WORK="$clients" "$@" ||
  status=$?
[ "$status" -eq 0 ] || tail -20 "$work/sway.log"
exit "$status"
