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
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
stop() {
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap stop EXIT
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  if ! kill -0 "$xvfb" 2>/dev/null; then
    echo "SKIP: Xvfb did not start"
    cat "$work/xvfb.log"
    exit 77
  fi
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "SKIP: Xvfb did not start within ten seconds"
  exit 77
fi
mkdir -m 700 "$work/run"
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/run"
status=0
"$@" || status=$?
exit "$status"
