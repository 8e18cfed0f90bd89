#!/usr/bin/env bash
# Runs a command on a private weston with its headless back end: native
# Wayland where the compositor draws no title bars, so that the program
# draws its own, as under GNOME. weston runs in a fresh runtime folder on a
# socket of its own and is stopped by its pid when the command ends, pass or
# fail; the test is skipped, saying why, only when weston cannot start.
# Usage: on-weston.sh COMMAND [ARGS...]
set -euo pipefail

if ! command -v weston >/dev/null; then
  echo "SKIP: weston is not installed (scripts/deps.sh installs it)"
  exit 77
fi
. "$(dirname "$0")/../private-server.sh"
work=$(mktemp -d)
server_work=$work
trap stop_server EXIT
chmod 700 "$work"
mkdir "$work/config"
socket=pennyrow-weston
XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work/config" weston --backend=headless-backend.so \
  --use-pixman --socket="$socket" --width=800 --height=600 --idle-time=0 >"$work/weston.log" 2>&1 &
server_pid=$!
listening() {
  [ -S "$work/$socket" ]
}
wait_for_server listening weston "$work/weston.log"
status=0
XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland HOME="$work" \
  XDG_DATA_HOME="$work/data" "$@" || status=$?
exit "$status"
