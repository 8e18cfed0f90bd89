#!/usr/bin/env bash
# One window for one tape, as a user starts the program twice: the second
# start hands over to the window that has the tape open and ends, nothing
# but that request gets through, a window that was killed leaves nothing
# that stops the next one, and of two starts at the very same instant, a
# hundred times over, one becomes the window and the other hands over.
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
kill "$third"; wait "$third" 2>/dev/null

# A hundred pairs of starts released at one instant, ten pairs at a time,
# each pair on a tape of its own: both spin until one file appears, which
# the test makes once both are spinning. Each pair must end with one
# window, the other start having handed over to it and ended with status 0
# and nothing said.
pair() {
  local d=$work/pair$1 a b status
  mkdir -p -m 700 "$d/run"
  start() { # NAME
    (: >"$d/ready-$1"
     until [ -e "$d/go" ]; do :; done
     exec env XDG_RUNTIME_DIR="$d/run" XDG_DATA_HOME="$d/data" HOME="$d/home" "$program") \
      >"$d/out-$1" 2>&1 &
  }
  start a; a=$!
  start b; b=$!
  for _ in $(seq 600); do
    [ -e "$d/ready-a" ] && [ -e "$d/ready-b" ] && break
    sleep 0.05
  done
  : >"$d/go"
  # Up to sixty seconds for one of them to hand over and end.
  for _ in $(seq 600); do
    kill -0 "$a" 2>/dev/null && kill -0 "$b" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$a" 2>/dev/null && kill -0 "$b" 2>/dev/null; then
    kill -9 "$a" "$b"; wait "$a" "$b" 2>/dev/null
    echo "two windows"
    return 1
  fi
  local ended=a window=b endedPid=$a windowPid=$b
  kill -0 "$a" 2>/dev/null && { ended=b; window=a; endedPid=$b; windowPid=$a; }
  wait "$endedPid"; status=$?
  kill -0 "$windowPid" 2>/dev/null || { echo "no window left: $(cat "$d"/out-*)"; return 1; }
  kill "$windowPid"; wait "$windowPid" 2>/dev/null
  [ "$status" -eq 0 ] || { echo "the start that handed over ended with $status: $(cat "$d/out-$ended")"; return 1; }
  [ ! -s "$d/out-$ended" ] || { echo "the start that handed over said: $(cat "$d/out-$ended")"; return 1; }
}
two=0
for batch in $(seq 0 9); do
  jobs_=()
  for i in $(seq $((batch * 10)) $((batch * 10 + 9))); do
    pair "$i" >"$work/pair$i.result" 2>&1 & jobs_+=($!)
  done
  for j in "${jobs_[@]}"; do wait "$j" || two=$((two + 1)); done
done
if [ "$two" -gt 0 ]; then
  cat "$work"/pair*.result
  fail "$two of 100 pairs of starts at one instant did not end with one window"
fi
echo "100 pairs of starts at one instant: one window each"
echo "PASS"
