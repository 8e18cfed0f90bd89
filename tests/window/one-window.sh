#!/usr/bin/env bash
# One window for one tape, as a user starts the program twice: the second
# start hands over to the window that has the tape open and ends, nothing
# but that request gets through, and a window that was killed leaves
# nothing that stops the next one.
#   tests/window/one-window.sh build/bin/pennyrow
set -uo pipefail
program=$1
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run" XDG_DATA_HOME="$work/data" HOME="$work/home"
export QT_QPA_PLATFORM=offscreen
unset DISPLAY WAYLAND_DISPLAY

# Polls up to 30 s for a window listening on the channel.
wait_listening() {
  for _ in $(seq 300); do
    for s in "$work"/run/pennyrow-*.sock; do
      [ -S "$s" ] && python3 -c 'import socket,sys; socket.socket(socket.AF_UNIX).connect(sys.argv[1])' "$s" 2>/dev/null && return 0
    done
    sleep 0.1
  done
  return 1
}

"$program" & first=$!; pids+=("$first")
wait_listening || fail "the first window never listened"
socket=$(ls "$work"/run/pennyrow-*.sock)

timeout 30 "$program" >"$work/out" 2>&1; status=$?
[ "$status" -eq 0 ] || fail "the second start ended with $status: $(cat "$work/out")"
[ -s "$work/out" ] && fail "the second start printed: $(cat "$work/out")"
kill -0 "$first" || fail "the first window went away"

# Whatever else arrives is ignored, and the window goes on.
python3 - "$socket" <<'PY' || fail "the channel answered what was not a request to show"
import socket, sys
for message in (b"quit\n", b"close\n", b"show please\n", b"\x00" * 64):
    s = socket.socket(socket.AF_UNIX)
    s.connect(sys.argv[1])
    s.sendall(message)
    s.settimeout(5)
    try:
        answer = s.recv(16)
    except (socket.timeout, ConnectionResetError):
        answer = b""
    s.close()
    if answer:
        sys.exit(1)
PY
kill -0 "$first" || fail "the first window went away after a stray message"

# A window that was killed leaves its socket; the next start takes over.
kill -9 "$first"; wait "$first" 2>/dev/null
[ -S "$socket" ] || fail "expected the killed window's socket to be left"
"$program" & third=$!; pids+=("$third")
wait_listening || fail "the window after a killed one never listened"
timeout 30 "$program" >/dev/null 2>&1 || fail "a start did not hand over to the window after a killed one"
kill -0 "$third" || fail "the window after a killed one went away"
echo "PASS"
