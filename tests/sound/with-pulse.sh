#!/usr/bin/env bash
# Runs a sound test against a private sound server:
#   with-pulse.sh [--no-server | --idle-sink] PROGRAM [ARGS...]
# The server lives in a fresh scratch folder with one null sink, "test",
# whose monitor the test may record. A stream of silence keeps the sink
# playing, so that a test's sounds are heard at once; with --idle-sink
# nothing else plays, and the sink starts as idle as it does on a desktop
# where nothing has played yet (rendered far ahead, slow to take a first
# sound, as a sink waking from suspend or a Bluetooth one is). With
# --no-server the program runs where no server can be reached. Whatever was
# started here is stopped by its pid at the end, pass or fail. Exits 77
# (skipped) only when the server cannot start.
set -uo pipefail

mode=server
if [ "${1:-}" = --no-server ]; then
  mode=none
  shift
elif [ "${1:-}" = --idle-sink ]; then
  mode=idle
  shift
fi

dir=$(mktemp -d "${TMPDIR:-/tmp}/pennyrow-pulse.XXXXXX")
daemon=""
keeper=""

stopPid() {
  local pid=$1
  kill -CONT "$pid" 2>/dev/null
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null
}

cleanup() {
  if [ -f "$dir/recorders" ]; then
    while read -r pid; do
      [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null && stopPid "$pid"
    done <"$dir/recorders"
  fi
  [ -n "$keeper" ] && stopPid "$keeper"
  [ -n "$daemon" ] && stopPid "$daemon"
  rm -rf "$dir"
}
trap cleanup EXIT

# Nothing of the user's own sound setup may leak in.
unset PENNYROW_PULSE_PID PULSE_SERVER PULSE_SINK PULSE_SOURCE PULSE_COOKIE PULSE_CLIENTCONFIG DISPLAY
export XDG_RUNTIME_DIR=$dir/run HOME=$dir/home
mkdir -m 700 "$XDG_RUNTIME_DIR" "$HOME"
export PENNYROW_PULSE_DIR=$dir

if [ "$mode" = none ]; then
  export PULSE_SERVER=unix:$dir/run/pulse/native
  "$@"
  exit $?
fi

if ! pulseaudio --daemonize=yes --exit-idle-time=-1 --disallow-exit -n \
  --load="module-null-sink sink_name=test" --load=module-native-protocol-unix \
  --log-target=file:"$dir/pulseaudio.log" 2>"$dir/pulseaudio.err"; then
  echo "SKIPPED: pulseaudio could not start a private server:"
  cat "$dir/pulseaudio.err" "$dir/pulseaudio.log" 2>/dev/null | tail -5
  exit 77
fi
for _ in $(seq 150); do
  [ -s "$XDG_RUNTIME_DIR/pulse/pid" ] && [ -S "$XDG_RUNTIME_DIR/pulse/native" ] && break
  sleep 0.1
done
daemon=$(cat "$XDG_RUNTIME_DIR/pulse/pid" 2>/dev/null)
if [ -z "$daemon" ] || ! pactl info >/dev/null 2>&1; then
  echo "SKIPPED: the private pulseaudio server did not answer"
  tail -5 "$dir/pulseaudio.log" 2>/dev/null
  exit 77
fi
export PENNYROW_PULSE_PID=$daemon
# Named outright, so that a program run with a runtime folder of its own
# (the accessibility session makes one) still finds it.
export PULSE_SERVER=unix:$XDG_RUNTIME_DIR/pulse/native

if [ "$mode" = idle ]; then
  "$@"
  exit $?
fi

# A low-latency stream keeps the null sink from running seconds ahead. An
# idle null sink has rendered up to two seconds ahead, and a new stream
# waits until that has drained: the tests start once the server reports the
# sink's latency down to a few blocks, however long a busy machine takes.
pacat --playback --device=test --latency-msec=10 </dev/zero &
keeper=$!
sink_latency_ms() {
  pactl list sinks 2>/dev/null | sed -n 's/^[[:space:]]*Latency: \([0-9]*\) usec.*/\1/p' |
    awk '{ print int($1 / 1000) }' | head -1
}
settled=""
for _ in $(seq 300); do
  latency=$(sink_latency_ms)
  if [ -n "$latency" ] && [ "$latency" -le 50 ]; then
    settled=yes
    break
  fi
  sleep 0.05
done
[ -n "$settled" ] || echo "note: the null sink still reports ${latency:-no} ms of latency after 15 s"

"$@"
