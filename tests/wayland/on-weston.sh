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
work=$(mktemp -d)
chmod 700 "$work"
mkdir "$work/config"
socket=pennyrow-weston
XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work/config" weston --backend=headless-backend.so \
  --use-pixman --socket="$socket" --width=800 --height=600 --idle-time=0 >"$work/weston.log" 2>&1 &
weston=$!
stop() {
  kill "$weston" 2>/dev/null || true
  wait "$weston" 2>/dev/null || true
  rm -rf "$work"
}
trap stop EXIT
for _ in $(seq 100); do
  [ -S "$work/$socket" ] && break
  if ! kill -0 "$weston" 2>/dev/null; then
    echo "SKIP: weston did not start"
    cat "$work/weston.log"
    exit 77
  fi
  sleep 0.1
done
if [ ! -S "$work/$socket" ]; then
  echo "SKIP: weston did not start within ten seconds"
  cat "$work/weston.log"
  exit 77
fi
status=0
XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland HOME="$work" \
  XDG_DATA_HOME="$work/data" "$@" || status=$?
exit "$status"
