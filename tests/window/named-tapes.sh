#!/usr/bin/env bash
# Tapes in files of their own, as a user and a script meet them: a window a
# tape, found by the tape's real path however it is named; --add with no
# window (the file made, then changed as Record changes it, all the lines or
# none) and with the tape's window open (the lines go into the window, the
# file is left alone until the user records); --new with no file at all.
#   tests/window/named-tapes.sh build/bin/pennyrow
set -uo pipefail
program=$(realpath "$1")
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

mkdir -m 700 "$work/run"
mkdir -p "$work/books" "$work/home"
ln -s "$work/books" "$work/shelf"
export XDG_RUNTIME_DIR="$work/run" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
export HOME="$work/home" QT_QPA_PLATFORM=offscreen
unset DISPLAY WAYLAND_DISPLAY
cd "$work/books" || exit 1

listening() { # how many windows answer on their channels
    python3 - "$work/run" <<'PY'
import glob, socket, sys
n = 0
for path in glob.glob(sys.argv[1] + "/pennyrow-*.sock"):
    s = socket.socket(socket.AF_UNIX)
    try:
        s.connect(path)
        n += 1
    except OSError:
        pass
    s.close()
print(n)
PY
}
wait_listening() { # N: polls up to 30 s for N windows on their channels
    for _ in $(seq 300); do
        [ "$(listening)" -ge "$1" ] && return 0
        sleep 0.1
    done
    return 1
}
crlf() { printf '%s\r\n' "$@"; }

# No window: the first --add makes the file, the next ones change it.
out=$("$program" --add 12.50 rent.tape 2>"$work/err"); status=$?
[ "$status" -eq 0 ] && [ "$out" = "12.5" ] && [ ! -s "$work/err" ] ||
    fail "the first --add: status $status, '$out', $(cat "$work/err")"
[ "$(cat rent.tape)" = "$(crlf 5 1 0 12.50 12.5 12.5)" ] || fail "the file made: $(cat -A rent.tape)"
out=$(printf '3*4\n\n  \n-0.5\r\n' | "$program" --add - "$work/shelf/rent.tape")
[ "$out" = "24" ] || fail "--add - to the file: '$out'"
[ "$(cat rent.tape)" = "$(crlf 5 1 2 12.50 12.5 3*4 12 -0.5 -0.5 24)" ] ||
    fail "after --add -: $(cat -A rent.tape)"
ls | grep -q unrecorded && fail "--add without a window left unrecorded changes: $(ls)"

# All or none: one line refused leaves the file as it was, and says which
# and why.
cp rent.tape "$work/before"
for row in "1|2**3|two operators in a row" "1|abc|a character that is not part of a sum" \
    "2|5/0|division by zero" "1|123456789012345678901|the line is too long"; do
    IFS='|' read -r at bad why <<<"$row"
    lines=(7 8)
    lines[$((at - 1))]=$bad
    printf '%s\n' "${lines[@]}" | "$program" --add - rent.tape >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -eq 1 ] && [ ! -s "$work/out" ] &&
        [ "$(cat "$work/err")" = "pennyrow: not accepted: $bad: $why" ] ||
        fail "--add - with '$bad': status $status, '$(cat "$work/out")', '$(cat "$work/err")'"
    cmp -s rent.tape "$work/before" || fail "a refused --add - changed the file ($bad)"
done
"$program" --add 1000000000000 rent.tape 2>"$work/err"
[ $? -eq 1 ] && grep -qx "pennyrow: not accepted: 1000000000000: the amount is too large" "$work/err" ||
    fail "a line over the limit: $(cat "$work/err")"
"$program" --add 999999999999 rent.tape 2>"$work/err"
[ $? -eq 1 ] && grep -qx "pennyrow: not accepted: 999999999999: the total would be too large" "$work/err" ||
    fail "a total over the limit: $(cat "$work/err")"
"$program" --add 5 "$work/no/such/folder.tape" 2>"$work/err"
[ $? -eq 1 ] && grep -q "could not be written (No such file or directory)" "$work/err" ||
    fail "a tape in a missing folder: $(cat "$work/err")"
chmod 444 rent.tape
"$program" --add 5 rent.tape 2>"$work/err"
[ $? -eq 1 ] && grep -q "read-only" "$work/err" || fail "a read-only tape: $(cat "$work/err")"
chmod 644 rent.tape
cmp -s rent.tape "$work/before" || fail "a failed --add changed the file"
"$program" --print-tape --csv rent.tape >"$work/out"
grep -q "^total,3 items,24,,.$" "$work/out" || fail "--print-tape --csv FILE: $(cat "$work/out")"

# The tape's window: one, however the tape is named; another tape, another.
"$program" rent.tape & first=$!; pids+=("$first")
wait_listening 1 || fail "the tape's window never listened"
for name in rent.tape ./rent.tape "$work/shelf/rent.tape" "$work/books/../books/rent.tape"; do
    timeout 30 "$program" "$name" >"$work/out" 2>&1; status=$?
    [ "$status" -eq 0 ] && [ ! -s "$work/out" ] ||
        fail "a second start as '$name': status $status, $(cat "$work/out")"
done
[ "$(listening)" -eq 1 ] || fail "$(listening) windows listen after the second starts"
kill -0 "$first" 2>/dev/null || fail "the tape's window went away"

# With its window open, the lines go into the window as one step, the
# window's total comes back, and the file stays until the user records.
out=$("$program" --add 10 rent.tape 2>"$work/err"); status=$?
[ "$status" -eq 0 ] && [ "$out" = "34" ] || fail "--add to the window: $status '$out' $(cat "$work/err")"
out=$(printf '1\n2\n' | "$program" --add - rent.tape)
[ "$out" = "37" ] || fail "--add - to the window: '$out'"
printf '1\n2/0\n' | "$program" --add - rent.tape >"$work/out" 2>"$work/err"
[ $? -eq 1 ] && grep -qx "pennyrow: not accepted: 2/0: division by zero" "$work/err" ||
    fail "a refused line to the window: $(cat "$work/out" "$work/err")"
out=$("$program" --add 0 rent.tape)
[ "$out" = "37" ] || fail "the window took a refused --add - in part: '$out'"
cmp -s rent.tape "$work/before" || fail "--add to the window changed the file"
# The window keeps its changes beside the tape, named after it.
for _ in $(seq 50); do [ -f rent.unrecorded.tape ] && break; sleep 0.1; done
grep -q "^37" rent.unrecorded.tape || fail "no rent.unrecorded.tape with the window's tape: $(ls)"

"$program" "$work/books/other.tape" & other=$!; pids+=("$other")
wait_listening 2 || fail "a second tape got no window of its own"
kill -0 "$first" 2>/dev/null || fail "the first window went away"
kill "$first" "$other"; wait "$first" "$other" 2>/dev/null

# An unnamed tape has no file and no channel until its first Record.
before=$(ls "$work/books" | sort)
"$program" --new & new=$!; pids+=("$new")
sleep 1
kill -0 "$new" 2>/dev/null || fail "--new did not open a window"
[ "$(listening)" -eq 0 ] || fail "an unnamed tape listens on a channel"
kill "$new"; wait "$new" 2>/dev/null
[ "$(ls "$work/books" | sort)" = "$before" ] || fail "--new made a file: $(ls "$work/books")"

exit $((failures > 0))
