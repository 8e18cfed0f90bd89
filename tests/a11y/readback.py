"""The readback as a screen reader meets it, with the voice playing at its
own pace through a private sound server: while the tape is read the focus's
text follows the line being read, which a screen reader finds whenever it
looks, and once the voice has ended the window says it read to the end.

Usage: readback.py PENNYROW_BINARY [--measure] (inside session.sh, itself
inside tests/sound/with-pulse.sh). With --measure it checks nothing and
prints how long each call to the window took during the readback, as timed
from here; the figures are for reading, never a bound.

Every process started here is stopped by its pid, pass or fail; the test is
skipped (exit 77) when there is no sound server or the window's voice
cannot play."""
import os
import shutil
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check import child_named, drain, find_app, pyatspi, stop, wait_for  # noqa: E402

SKIP = 77
DEADLINE = 60.0  # seconds for the window to appear, and for the readback to end

# Seven lines of a few characters each: every line is heard for a second or
# more, and the last one stands on the view's bottom row.
LINES = [("12*3", "36"), ("45.5+1", "46.5"), ("100/4", "25"), ("7-2.25", "4.75"),
         ("(1+2)*3", "9"), ("0.5*10", "5"), ("99-9", "90")]


def tape_file():
    rows = ["5", "0", str(len(LINES) - 1)]
    for expr, value in LINES:
        rows += [expr, value]
    rows.append("216.25")
    return "".join(r + "\r\n" for r in rows)


def main():
    binary = sys.argv[1]
    measure = "--measure" in sys.argv[2:]
    pulse = os.environ.get("PENNYROW_PULSE_DIR")
    if not pulse:
        print("SKIP: no private sound server (run inside tests/sound/with-pulse.sh)")
        return SKIP
    work = os.environ["PENNYROW_A11Y_WORK"]
    program_dir = os.path.join(work, "prog")
    os.makedirs(program_dir)
    built = os.path.dirname(binary)
    shutil.copy(binary, program_dir)
    shutil.copy(os.path.join(built, "pennyrow-sound.so"), program_dir)
    shutil.copytree(os.path.join(built, "Pnwave"), os.path.join(program_dir, "Pnwave"))
    tape_folder = os.path.join(os.environ["XDG_DATA_HOME"], "pennyrow")
    os.makedirs(tape_folder)
    with open(os.path.join(tape_folder, "Pennyr20.txt"), "w", newline="") as f:
        f.write(tape_file())

    env = dict(os.environ,
               PULSE_SERVER="unix:" + os.path.join(pulse, "run", "pulse", "native"))
    window = subprocess.Popen([os.path.join(program_dir, "pennyrow")], env=env)
    try:
        return run(window, measure)
    finally:
        stop(window)


def run(window, measure):
    if not wait_for(lambda: find_app() is not None and find_app().childCount > 0, DEADLINE):
        print("FAIL the window did not appear on the accessibility bus")
        return 1
    frame = find_app()[0]
    focus = child_named(frame, "Current line")
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Pennyrow$",
                    "windowfocus", "--sync"], check=True, timeout=30, stdout=subprocess.DEVNULL)
    # From the last line the readback reads the whole tape from the top.
    subprocess.run(["xdotool", "key", "End", "s"], check=True, timeout=30)

    seen = []
    calls = []
    started = time.monotonic()
    ended = None
    # Measured over the first ten seconds, which the readback of this tape
    # outlasts, so that a window that never says where it ended is timed too.
    while time.monotonic() - started < (10.0 if measure else DEADLINE):
        drain()
        # Each call timed alone: the focus's text, then every control's name,
        # as a screen reader's review of the window reads them.
        before = time.monotonic()
        text = focus.queryText().getText(0, -1)
        calls.append(time.monotonic() - before)
        for child in frame:
            before = time.monotonic()
            child.name
            calls.append(time.monotonic() - before)
        if not seen or seen[-1] != text:
            seen.append(text)
        notices = [c for c in frame if c.getRole() == pyatspi.ROLE_NOTIFICATION]
        if any(c.name.startswith("Read to the end") for c in notices):
            ended = time.monotonic()
            break
        time.sleep(0.02)

    if measure:
        ms = sorted(1000 * c for c in calls)
        print("calls=%d while reading %.1f s: median %.1f ms, p99 %.1f ms, max %.1f ms, "
              "over 50 ms %d" % (len(ms), (ended or time.monotonic()) - started,
                                 statistics.median(ms), ms[int(0.99 * (len(ms) - 1))], ms[-1],
                                 sum(1 for m in ms if m > 50)))
        return 0

    failures = 0

    def check(ok, what):
        nonlocal failures
        print(("ok   " if ok else "FAIL ") + what)
        failures += 0 if ok else 1

    check(ended is not None, "the readback ends, and the window says it read to the end")
    if ended is None:
        print("the focus read: %r" % seen)
        return 1
    # Each line is current while it is heard, in the order read.
    read = [t for t in seen if t.startswith("Line ")]
    wanted = ["Line %d: %s, " % (i + 1, expr) for i, (expr, _) in enumerate(LINES)]
    order = 0
    for text in read:
        if order < len(wanted) and text.startswith(wanted[order]):
            order += 1
    check(order == len(wanted), "the focus follows the line being read, line by line (%r)" % read)
    check(window.poll() is None, "the window is still running")
    print("%d passed, %d failed" % (3 - failures, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
