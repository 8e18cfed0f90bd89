#!/usr/bin/env bash
# Runs a command on a private X server: Xvfb on a display it picks itself,
# so that tests running side by side never share one. The server is stopped
# by its pid when the command ends, pass or fail; without Xvfb the test is
# skipped, saying why.
# Usage: on-xvfb.sh COMMAND [ARGS...]
set -euo pipefail

if ! command -v Xvfb >/dev/null; then
  echo "SKIP: Xvfb is not installed (scripts/deps.sh installs it)"
  exit 77
fi
. "$(dirname "$0")/../private-server.sh"
work=$(mktemp -d)
server_work=$work
trap stop_server EXIT
# -noreset: otherwise the server resets each time its last client leaves,
# and a client that connects meanwhile is turned away.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
server_pid=$!
display_is_known() {
  [ -s "$work/display" ]
}
wait_for_server display_is_known Xvfb "$work/xvfb.log"
mkdir -m 700 "$work/run"
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/run"
status=0
"$@" || status=$?
exit "$status"
