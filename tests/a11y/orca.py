"""Runs the window under Orca, the screen reader, and checks what it says
after each key against a table: the words that must be heard, in order, and
for typing and Enter nothing more. Orca speaks through speech-dispatcher
with its dummy output module (into libao's null device), whose log is where
the words are read from.

Orca echoes a key the moment it arrives, before the window has the key, and
reads the window's events later, taking them for the doing of the last key
it saw. So a step is over only once Orca has also handled the caret moves
the window sent for it: Orca's debug output, line by line through a pty,
says when it has handled each, and the test's own listener on the bus
counts those the window sent.

Usage: orca.py PENNYROW_BINARY [--laptop] [--transcript] (inside session.sh,
itself inside tests/sound/with-pulse.sh, so that the readback plays at its
own pace and can be stopped while it reads; without a sound server that step
is left out). Orca runs with its desktop keyboard layout, where Insert is its
own modifier, or with --laptop its laptop layout, where Caps Lock is; either
way under a window manager (openbox), as on a desktop. With --transcript it
prints what was heard at each step and checks nothing.

Orca will not start while another process of its name runs for the same
user, so the test runs in a process namespace of its own where it can, and
two runs side by side never meet (nor meet the user's own Orca).

Every service started here is stopped by its pid, pass or fail; the test is
skipped (exit 77) only when speech-dispatcher or Orca cannot start."""
import html
import json
import os
import pty
import re
import shutil
import signal
import subprocess
import sys
import threading
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

SKIP = 77
STEP_DEADLINE = 30.0  # seconds for Orca to say what a key must make it say
START_DEADLINE = 60.0


class Prefix(str):
    """An utterance that must start with this text (it names a path)."""


def description(totals):
    """What Where Am I reads after the line: the totals, then what to do."""
    return "%s. Type an expression; Enter stores it and adds it to the total." % totals


DESCRIPTION = description("Total 0")
FOCUS = ["Pennyrow frame.", "Current line text."]

# Each step: what it is, the keys (xdotool key names, or "focus": the window
# takes the keyboard back as a window manager gives it back when a box
# closes; "spoil": the tape file is made read-only, which Record never
# replaces), the utterances that must be heard in this order, and whether the
# step must say exactly those (typing and Enter: the key's echo and the
# line, nothing twice). A step whose keys Orca hears as a text field's
# (typing, Enter, the arrows, Page keys, Backspace) moves the caret; one it
# is told of by a notice does not.
STEPS = [
    ("start", [], FOCUS + ["Line 1: empty.", DESCRIPTION], False),
    ("1", ["1"], ["1"], True),
    ("2", ["2"], ["2"], True),
    ("+", ["plus"], ["left shift", "plus"], True),
    ("3", ["3"], ["3"], True),
    ("Enter", ["Return"], ["return", "Line 1: 12+3, 15. Total 15. Line 2: empty"], True),
    ("4", ["4"], ["4"], True),
    ("Enter", ["Return"], ["return", "Line 2: 4, 4. Total 19. Line 3: empty"], True),
    ("Up", ["Up"], ["Line 2: 4, 4, balance 19"], True),
    ("T into subtotal mode", ["t"],
     ["t", "notification Subtotal of line 2: 4. Line 2: 4, 4, balance 19."], True),
    ("Up in subtotal mode", ["Up"], ["Subtotal of lines 1 to 2: 19. Line 1: 12+3, 15"], True),
    ("T out of subtotal mode", ["t"], ["t", "notification Total 19. Line 1: 12+3, 15."], True),
    ("End", ["End"], ["notification Line 3: empty."], True),
    ("X", ["x"], ["x", "notification Tax 5 %: 0.95. Total 19.95. Line 4: empty."], True),
    ("Home", ["Home"], ["notification Line 1: 12+3, 15."], True),
    ("Backspace on a stored line", ["BackSpace"], ["backspace", "3"], True),
    ("5", ["5"], ["5"], True),
    ("Where am I (KP Enter)", ["KP_Enter"],
     ["Current line text.", "Line 1: 12+5, editing; stored 12+3, 15.",
      description("Total 19.95")], False),
    ("Enter", ["Return"],
     ["return", "Line 1: 12+5, 17. Total 21.95. Line 2: 4, 4, balance 21"], True),
    ("C", ["c"], ["c", "notification Copied 21.95. Line 2: 4, 4, balance 21."], True),
    ("R", ["r"], ["r", "notification Tape recorded. Line 3: 19*.05, 0.95, balance 21.95."],
     True),
    ("Esc", ["Escape"], ["escape", "alert Pennyrow.", "Clear screen ?", "OK push button."], False),
    ("OK", ["Return"], ["return"], False),
    ("the window has the keyboard back", ["focus"],
     FOCUS + ["Line 1: empty.", DESCRIPTION, "notification Tape cleared. Total 0. Line 1: empty."],
     False),
    ("5", ["5"], ["5"], True),
    ("Enter", ["Return"], ["return", "Line 1: 5, 5. Total 5. Line 2: empty"], True),
    ("Page Up", ["Page_Up"], ["page up", "Line 1: 5, 5"], True),
    ("Page Down", ["Page_Down"], ["page down", "Line 2: empty"], True),
    ("1", ["1"], ["1"], True),
    ("+", ["plus"], ["left shift", "plus"], True),
    ("Home on a refused line", ["Home"],
     ["notification Not accepted: the line ends with an operator. Line 2: 1+"], True),
    ("Enter on a refused line", ["Return"],
     ["return", "Not accepted: the line ends with an operator. Line 2: 1+"], True),
    ("S on a refused line", ["s"],
     ["s", "notification Not accepted: the line ends with an operator. Line 2: 1+"], True),
    ("Backspace after a refusal", ["BackSpace"], ["backspace", "plus"], True),
    ("Enter", ["Return"], ["return", "Line 2: 1, 1. Total 6. Line 3: empty"], True),
    ("I", ["i"], ["i", "notification Line 3: -6*.05/1.05, -0.29. Total 5.71. Line 4: empty."],
     True),
]

# Last: the Record that cannot write, and the window back afterwards.
FINAL_STEPS = [
    ("R that cannot write", ["spoil", "r"],
     ["r", "alert Pennyrow.", Prefix("The tape could not be recorded: "), "OK push button."],
     False),
    ("OK", ["Return"], ["return"], False),
    ("the window has the keyboard back", ["focus"],
     FOCUS + ["Line 5: empty.", description("Total 7.05"),
              Prefix("notification The tape could not be recorded: ")], False),
    # The menu of every command: its groups, then each entry by what it does
    # and its key; Esc closes a group, then the menu, and the current line is
    # read again.
    ("Shift+F10 opens the menu", ["shift+F10"], ["left shift", "F10"], False),
    ("Down to the first group", ["Down"], ["Tape."], False),
    ("Right into it", ["Right"], ["Line up up."], False),
    ("Down", ["Down"], ["Line down down."], False),
    ("Esc leaves the group", ["Escape"], ["escape"], False),
    ("Esc closes the menu", ["Escape"],
     ["escape", "Pennyrow", "Current line text.", "Line 5: empty.", description("Total 7.05")],
     False),
    ("F1 opens the keys", ["F1"], ["F1", Prefix("Pennyrow keys dialog"), "tree."], False),
    ("Esc closes them", ["Escape"], ["escape"], False),
]

# What a readback did, only where the sound plays at its pace: "s" again
# stops it after the character being heard, and where it stopped is told.
READBACK_STEPS = [
    ("S reads the tape, S again stops it", ["s", "s"],
     ["s", "s", Prefix("notification Stopped at line ")], False),
    ("Home", ["Home"], ["notification Line 1: 5, 5."], True),
    ("S reads on from there to the end", ["s"],
     ["s", "notification Read to the end of the tape. Line 5: empty."], True),
]

# Under the desktop layout, after STEPS' last line is stored, before the
# Record that cannot write: every command by a key Orca lets through, and
# what each did in words.
DESKTOP_STEPS = [
    ("Down on the empty new line", ["Down"], ["notification End of the tape. Line 4: empty."],
     True),
    ("Up", ["Up"], ["Line 3: -6*.05/1.05, -0.29, balance 5.71"], True),
    ("Up", ["Up"], ["Line 2: 1, 1, balance 6"], True),
    ("Up where the caret stood", ["Up"], ["notification Line 1: 5, 5."], True),
    ("Up on the first line", ["Up"], ["notification Top of the tape. Line 1: 5, 5."], True),
    ("Ctrl+Enter opens a line, as Insert", ["ctrl+Return"],
     ["notification Line 2: blank, 0, balance 5."], False),
    ("Delete removes the blank line", ["Delete"],
     ["delete", "notification Line 2 removed. Line 2: 1, 1, balance 6."], True),
    ("Ctrl+Z", ["ctrl+z"],
     ["notification Undid the removal of line 2. Line 2: blank, 0, balance 5."], False),
    ("Ctrl+Shift+Z", ["ctrl+shift+z"],
     ["notification Redid the removal of line 2. Line 2: 1, 1, balance 6."], False),
    ("Ctrl+Y with nothing to redo", ["ctrl+y"],
     ["notification Not accepted: nothing to redo. Line 2: 1, 1, balance 6."], False),
    ("Delete at the end empties the line", ["Delete"],
     ["delete", "notification Line 2 emptied. Line 2: empty, editing; stored 1, 1, balance 6."],
     True),
    ("Delete removes the emptied line", ["Delete"],
     ["delete",
      "notification Line 2 removed. Total 4.71. Line 2: -6*.05/1.05, -0.29, balance 4.71."],
     True),
    ("Ctrl+Enter on the last stored line", ["ctrl+Return"],
     ["notification Not accepted: the new line already follows the last line. "
      "Line 2: -6*.05/1.05, -0.29, balance 4.71."], False),
    ("End", ["End"], ["notification Line 3: empty."], True),
    ("N on the new line", ["n"],
     ["n", "notification Not accepted: no stored line to note. Line 3: empty."], True),
    ("a second operator", ["2", "asterisk", "asterisk"],
     ["notification Not accepted: two operators in a row. Line 3: 2*"], False),
    ("a parenthesis not closed", ["parenleft", "1", "Return"],
     ["return", "Not accepted: a parenthesis is not closed. Line 3: 2*(1"], False),
    ("closed", ["parenright", "Return"],
     ["return", "Line 3: 2*(1), 2. Total 6.71. Line 4: empty"], False),
    ("Where am I gives the total", ["KP_Enter"],
     ["Current line text.", "Line 4: empty.", description("Total 6.71")], False),
    ("T into subtotal mode", ["Up", "t"],
     ["notification Subtotal of line 3: 2. Line 3: 2*(1), 2, balance 6.71."], False),
    ("Where am I gives the subtotal", ["KP_Enter"],
     ["Current line text.", "Subtotal of line 3: 2. Line 3: 2*(1), 2, balance 6.71.",
      description("Subtotal of line 3: 2; total 6.71")], False),
    ("T out of subtotal mode", ["t"],
     ["t", "notification Total 6.71. Line 3: 2*(1), 2, balance 6.71."], True),
    ("X adds the tax line", ["x"],
     ["x", "notification Tax 5 %: 0.34. Total 7.05. Line 5: empty."], True),
    ("Ctrl+P opens the print dialog", ["ctrl+p"], [Prefix("Print the tape")], False),
    ("cancelled", ["Escape"], [], False),
    ("the window has the keyboard back", ["focus"],
     FOCUS + ["Line 5: empty.", description("Total 7.05"),
              "notification Printing cancelled. Line 5: empty."], False),
]

# Under the laptop layout, on a recorded tape: the start gives the total,
# Insert and Ctrl+Enter both open a line, Insert on the last stored line says
# why it is refused, Where Am I (Caps Lock+Enter) gives the total.
LAPTOP_TAPE = "5\r\n1\r\n1\r\n12*3\r\n36\r\n4\r\n4\r\n40\r\n"
LAPTOP_STEPS = [
    ("start on a recorded tape", [],
     FOCUS + ["2 lines, total 40. Line 1: 12*3, 36.", description("Total 40")], False),
    ("Insert opens a line", ["Insert"], ["notification Line 2: blank, 0, balance 36."], False),
    ("Up", ["Up"], ["Line 1: 12*3, 36"], True),
    ("Ctrl+Enter opens another", ["ctrl+Return"], ["notification Line 2: blank, 0, balance 36."],
     False),
    ("Down", ["Down"], ["Line 3: blank, 0, balance 36"], True),
    ("Down", ["Down"], ["Line 4: 4, 4, balance 40"], True),
    ("Insert on the last stored line", ["Insert"],
     ["notification Not accepted: the new line already follows the last line. "
      "Line 4: 4, 4, balance 40."],
     False),
    ("3", ["3"], ["3"], True),
    ("Enter", ["Return"], ["return", "Line 4: 43, 43. Total 79. Line 5: empty"], True),
    # Last: a chord with Caps Lock held, which Orca takes for itself.
    ("Where am I (Caps Lock+Enter)", ["Caps_Lock+Return"],
     ["Current line text.", "Line 5: empty.", description("Total 79")], False),
]

# A typed line is heard key by key: Orca never reads these texts.
NEVER = ["Line 1: 1", "Line 1: 12", "Line 1: 12+", "Line 1: 12+3", "Line 2: 1", "Line 2: 1+"]


def matches(expected, heard):
    if isinstance(expected, Prefix):
        return heard.startswith(expected)
    return heard == expected


def in_order(expected, heard):
    """How many of the expected utterances appear in this order in heard."""
    found = 0
    for h in heard:
        if found < len(expected) and matches(expected[found], h):
            found += 1
    return found


class Services:
    """The processes this test starts, stopped by their pids."""

    def __init__(self):
        self.procs = []
        self.afterwards = []

    def start(self, args, **kwargs):
        proc = subprocess.Popen(args, **kwargs)
        self.procs.append(proc)
        return proc

    def stop(self):
        for proc in reversed(self.procs):
            if proc.poll() is None:
                proc.send_signal(signal.SIGTERM)
                try:
                    proc.wait(10)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait()
        for cleanup in self.afterwards:
            cleanup()


class SpeechLog:
    """What speech-dispatcher was given to say, in order."""

    QUEUED = re.compile(r"Queueing message \|(.*?)\| with priority", re.S)

    def __init__(self, path):
        self.path = path

    def utterances(self):
        try:
            with open(self.path, errors="replace") as f:
                data = f.read()
        except FileNotFoundError:
            return []
        return [html.unescape(re.sub(r"<[^>]*>", "", m)).strip()
                for m in self.QUEUED.findall(data)]


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_until(condition, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump()
        if condition():
            return True
        time.sleep(0.02)
    pump()
    return condition()


class OrcaLog:
    """Orca's debug output as it writes it: a file it opens on a terminal is
    written line by line."""

    HANDLED_CARET = "^^^^^ PROCESS OBJECT EVENT object:text-caret-moved ^^^^^"

    def __init__(self):
        self.master, self.slave = pty.openpty()
        self.path = os.ttyname(self.slave)
        self.handled_carets = 0
        self.tail = b""
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        while True:
            try:
                data = os.read(self.master, 65536)
            except OSError:
                return
            if not data:
                return
            lines = (self.tail + data).split(b"\n")
            self.tail = lines.pop()
            self.handled_carets += sum(1 for l in lines
                                       if l.strip().decode(errors="replace") == self.HANDLED_CARET)

    def close(self):
        os.close(self.slave)
        os.close(self.master)


class CaretMoves:
    """The caret moves the window sends, as any listener on the bus hears them."""

    def __init__(self):
        self.count = 0
        pyatspi.Registry.registerEventListener(self.on_event, "object:text-caret-moved")

    def on_event(self, event):
        try:
            if event.host_application.name == "pennyrow":
                self.count += 1
        except Exception:
            pass


def start_speech(services, work):
    conf = os.path.join(work, "speechd")
    os.makedirs(os.path.join(conf, "log"))
    with open(os.path.join(conf, "speechd.conf"), "w") as f:
        f.write('LogLevel 5\nLogDir "%s/log"\nAudioOutputMethod "libao"\n'
                'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n' % conf)
    # The dummy module plays into libao's null device: nothing is heard,
    # nothing needs a sound server.
    with open(os.path.join(os.environ["HOME"], ".libao"), "w") as f:
        f.write("default_driver=null\n")
    socket = os.path.join(work, "speechd.sock")
    out = open(os.path.join(work, "speechd.out"), "w")
    proc = services.start(["speech-dispatcher", "--run-single", "--timeout", "0",
                           "--config-dir", conf, "--communication-method", "unix_socket",
                           "--socket-path", socket], stdout=out, stderr=subprocess.STDOUT)
    if not wait_until(lambda: os.path.exists(socket) or proc.poll() is not None, START_DEADLINE) \
            or proc.poll() is not None:
        return None, None
    return SpeechLog(os.path.join(conf, "log", "speech-dispatcher.log")), socket


def send(step_keys, work):
    for key in step_keys:
        if key == "focus":
            subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                            "^Pennyrow$", "windowfocus", "--sync"], check=True, timeout=30,
                           stdout=subprocess.DEVNULL)
        elif key == "spoil":
            tape = os.path.join(os.environ["XDG_DATA_HOME"], "pennyrow", "Pennyr20.txt")
            os.makedirs(os.path.dirname(tape), exist_ok=True)
            with open(tape, "w") as f:
                f.write("5\r\n1\r\n-1\r\n")
            os.chmod(tape, 0o444)
        else:
            subprocess.run(["xdotool", "key", key], check=True, timeout=30)


def orca_prefs(folder, laptop):
    """Orca's settings: its own defaults but for the keyboard layout."""
    os.makedirs(folder)
    layout = {"keyboardLayout": 2 if laptop else 1,
              "orcaModifierKeys": ["Caps_Lock", "Shift_Lock"] if laptop else
              ["Insert", "KP_Insert"]}
    profile = dict(layout, profile=["Default", "default"])
    with open(os.path.join(folder, "user-settings.conf"), "w") as f:
        json.dump({"general": layout, "profiles": {"default": profile},
                   "pronunciations": {}, "keybindings": {}}, f)
    return folder


def start_window_manager(services, work):
    """Openbox, as a desktop has a window manager; False when it is not there."""
    if shutil.which("openbox") is None:
        return False
    out = open(os.path.join(work, "openbox.out"), "w")
    proc = services.start(["openbox", "--sm-disable"], stdout=out, stderr=subprocess.STDOUT)

    def managing():
        check = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        return "window id" in check.stdout
    return wait_until(lambda: managing() or proc.poll() is not None, START_DEADLINE) and \
        proc.poll() is None


ALONE = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"]


def main():
    binary = sys.argv[1]
    transcript = "--transcript" in sys.argv[2:]
    laptop = "--laptop" in sys.argv[2:]
    for tool in ("orca", "speech-dispatcher", "xdotool", "xprop"):
        if shutil.which(tool) is None:
            print("SKIP: %s is not installed (scripts/deps.sh installs it)" % tool)
            return SKIP
    if not os.environ.get("PENNYROW_ORCA_ALONE") and shutil.which("unshare") and \
            subprocess.run(ALONE + ["true"], stderr=subprocess.DEVNULL).returncode == 0:
        env = dict(os.environ, PENNYROW_ORCA_ALONE="1")
        return subprocess.run(ALONE + [sys.executable] + sys.argv, env=env).returncode
    work = os.environ["PENNYROW_A11Y_WORK"]
    services = Services()
    try:
        return run(services, work, binary, transcript, laptop)
    finally:
        services.stop()


def run(services, work, binary, transcript, laptop):
    if not start_window_manager(services, work):
        print("SKIP: openbox did not start (scripts/deps.sh --tests installs it)")
        return SKIP
    speech, socket = start_speech(services, work)
    if speech is None:
        print("SKIP: speech-dispatcher did not start")
        print(open(os.path.join(work, "speechd.out")).read())
        return SKIP

    orca_out = os.path.join(work, "orca.out")
    env = dict(os.environ, SPEECHD_ADDRESS="unix_socket:" + socket)
    orca_log = OrcaLog()
    services.afterwards.append(orca_log.close)
    prefs = orca_prefs(os.path.join(work, "orca-prefs"), laptop)
    orca = services.start(["orca", "--user-prefs", prefs,
                           "--debug-file", orca_log.path], env=env,
                          stdout=open(orca_out, "w"), stderr=subprocess.STDOUT)
    if not wait_until(lambda: "Screen reader on." in speech.utterances() or
                      orca.poll() is not None, START_DEADLINE) or orca.poll() is not None:
        print("SKIP: Orca did not start")
        print(open(orca_out).read())
        return SKIP

    carets = CaretMoves()
    program_dir = os.path.join(work, "prog")
    os.makedirs(program_dir)
    # The program with its modules and voice beside it, as installed.
    built = os.path.dirname(binary)
    shutil.copy(binary, program_dir)
    for module in ("pennyrow-sound.so", "pennyrow-print.so"):
        shutil.copy(os.path.join(built, module), program_dir)
    shutil.copytree(os.path.join(built, "Pnwave"), os.path.join(program_dir, "Pnwave"))
    window_env = dict(os.environ)
    pulse = os.environ.get("PENNYROW_PULSE_DIR")
    if pulse:
        window_env["PULSE_SERVER"] = "unix:" + os.path.join(pulse, "run", "pulse", "native")
    if laptop:
        steps = LAPTOP_STEPS
        tape_folder = os.path.join(os.environ["XDG_DATA_HOME"], "pennyrow")
        os.makedirs(tape_folder)
        with open(os.path.join(tape_folder, "Pennyr20.txt"), "w", newline="") as f:
            f.write(LAPTOP_TAPE)
    else:
        steps = STEPS + DESKTOP_STEPS + (READBACK_STEPS if pulse else []) + FINAL_STEPS
    window = services.start([os.path.join(program_dir, "pennyrow")], env=window_env)
    send(["focus"], work)

    failures = []
    passes = 0
    seen = speech.utterances().index("Screen reader on.") + 1
    expected_total = []
    for name, keys, expected, exact in steps:
        carets_before = carets.count
        send(keys, work)
        wait_until(lambda: in_order(expected, speech.utterances()[seen:]) == len(expected),
                   STEP_DEADLINE)
        moves_caret = exact and not any(e.startswith("notification") for e in expected)
        if moves_caret:
            wait_until(lambda: carets.count > carets_before, STEP_DEADLINE)
        settled = wait_until(lambda: orca_log.handled_carets >= carets.count, STEP_DEADLINE)
        heard = speech.utterances()[seen:]
        # What this step said ends where its last expected utterance is.
        end = 0
        found = 0
        for i, h in enumerate(heard):
            if found < len(expected) and matches(expected[found], h):
                found += 1
                end = i + 1
        mine = heard[:end] if found == len(expected) else heard
        seen += len(mine)
        expected_total += expected
        label = "%s (%s)" % (name, " ".join(keys) or "-")
        if transcript:
            print("%-48s %s" % (label, " | ".join(mine)))
            continue
        ok = found == len(expected) and (not exact or len(mine) == len(expected)) and settled
        if ok:
            passes += 1
            print("ok   %s: %s" % (label, " | ".join(mine)))
        else:
            failures.append(label)
            print("FAIL %s: heard %r, must hear %r%s%s" %
                  (label, mine, list(expected), " and nothing more" if exact else "",
                   "" if settled else "; Orca did not handle every caret move in time"))
        if window.poll() is not None:
            failures.append("the window is still running")
            break

    if transcript:
        return 0
    everything = speech.utterances()
    # Each reading is heard as often as the table says, never twice for once.
    for text in sorted({e for e in expected_total if "Line " in e and not isinstance(e, Prefix)}):
        want = expected_total.count(text)
        got = everything.count(text)
        if got == want:
            passes += 1
        else:
            failures.append("%r heard %d times, not %d" % (text, got, want))
            print("FAIL %r heard %d times, not %d" % (text, got, want))
    never = [n for n in NEVER if n in everything or n + "." in everything]
    if never:
        failures.append("typed lines read back: %s" % never)
        print("FAIL typed lines read back: %s" % never)
    else:
        passes += 1
    print("%d passed, %d failed" % (passes, len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
