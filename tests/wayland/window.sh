#!/usr/bin/env bash
# The window on native Wayland, run by on-sway.sh: it maps at 329 x 273
# under its app id, keys typed through the compositor (wtype) reach the
# tape, and a key typed at once after the key that answers a question box
# is not lost. Every wait polls with a deadline.
# Usage: on-sway.sh window.sh PENNYROW
set -euo pipefail
pennyrow=$1
work=$PENNYROW_SWAY_WORK
tape="$XDG_DATA_HOME/pennyrow/Pennyr20.txt"
fail() {
  echo "FAIL: $*"
  exit 1
}

# The headless desktop has no keyboard of its own: one held for the whole
# test keeps the seat's keyboard there between the typing below, as a real
# keyboard does.
wtype -s 600000 &
keyboard=$!
# The protocol as the window hears it (WAYLAND_DEBUG) tells a key the
# toolkit never saw from one the window lost.
WAYLAND_DEBUG=1 "$pennyrow" >"$work/pennyrow.log" 2>&1 &
window=$!
trap 'kill "$window" "$keyboard" 2>/dev/null || true; wait 2>/dev/null || true' EXIT

# The windows of the program as sway has them: "app_id width height" a line.
windows() {
  swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("pid"):
        g = node["geometry"]
        print(node.get("app_id"), g["width"], g["height"])
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}
# Waits up to thirty seconds (a deadline a loaded machine can meet) for CHECK
# to hold.
wait_for() {
  local check=$1 what=$2
  for _ in $(seq 300); do
    if $check; then
      return 0
    fi
    kill -0 "$window" 2>/dev/null || { cat "$work/pennyrow.log"; fail "the window ended: $what"; }
    sleep 0.1
  done
  cat "$work/pennyrow.log"
  fail "$what"
}
count_windows() {
  [ "$(windows | grep -c '^org.pennyrow.Pennyrow ')" -eq "$1" ]
}
one_window() { count_windows 1; }
question_up() { count_windows 2; }
# Line 4 of the recorded tape is the first line's expression.
first_line_is() {
  [ -f "$tape" ] && [ "$(sed -n 4p "$tape" | tr -d '\r')" = "$expected" ]
}

wait_for one_window "the window did not map"
read -r app_id width height < <(windows)
[ "$app_id $width $height" = "org.pennyrow.Pennyrow 329 273" ] ||
  fail "the window maps as '$app_id' at $width x $height"
echo "mapped: $app_id at $width x $height"

# Typed keys reach the tape: 12*3, Enter, and R records it.
wtype "12*3" -k Return r
expected="12*3"
wait_for first_line_is "typed keys did not reach the tape"
echo "typed: 12*3 recorded"

# A key pressed and released both after the window has taken the box's
# surface down and before the desktop has given the keyboard back to the
# window: the toolkit drops both events with no window to give them to, so
# nothing reaches the program, and the round tells nothing about it. Looks
# at the protocol from line FROM of the log on.
dropped_by_toolkit() {
  python3 -c '
import re, sys
lines = open(sys.argv[1]).read().splitlines()
enter = re.compile(r"wl_keyboard@\d+\.enter\(\d+, wl_surface@(\d+)")
key = re.compile(r"wl_keyboard@\d+\.key\(\d+, \d+, (\d+), (\d)\)")
# The window is the surface the keyboard first entered.
window = next(m.group(1) for m in map(enter.search, lines) if m)
lines = lines[int(sys.argv[2]) - 1:]
box = None
for i, line in enumerate(lines):
    m = enter.search(line)
    if m and m.group(1) != window:
        box = m.group(1)
    if box and "-> wl_surface@%s.destroy()" % box in line:
        pressed = set()
        for later in lines[i + 1:]:
            if enter.search(later):
                break
            k = key.search(later)
            if k and k.group(2) == "1":
                pressed.add(k.group(1))
            elif k and k.group(1) in pressed:
                sys.exit(0)
        box = None
sys.exit(1)' "$work/pennyrow.log" "$1"
}
recorded() { [ -f "$tape" ]; }

# Esc asks before clearing; Enter answers and 5 follows at once, in one go,
# as a quick typist does. Five rounds, since the key is at stake only when
# it beats the compositor to the closing box; a round whose key the toolkit
# dropped is made again, up to twenty rounds in all.
at_stake=0
for round in $(seq 20); do
  from=$(($(wc -l <"$work/pennyrow.log") + 1))
  wtype 7 -k Return
  wtype -k Escape
  wait_for question_up "Esc asked no question"
  wtype -k Return 5
  wait_for one_window "the question box did not close"
  rm -f "$tape"
  wtype r
  wait_for recorded "round $round: R did not record the tape"
  expected=5
  if ! first_line_is; then
    if dropped_by_toolkit "$from"; then
      echo "round $round: the toolkit dropped the key, sent to the box's surface after it was gone"
      continue
    fi
    fail "round $round: the key typed after the answer was lost"
  fi
  at_stake=$((at_stake + 1))
  [ "$at_stake" -lt 5 ] || break
done
[ "$at_stake" -eq 5 ] || fail "only $at_stake rounds of 20 reached the window"
echo "answered: the key after the answer reached the tape five times in five"
