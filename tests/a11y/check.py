"""Walks the running window through AT-SPI as a screen reader does: the
keys by what they do, the focus reading the current line over its row, the
change events a listener hears when a line is typed and stored, the notice
that tells what a command did, the menu of every command (Shift+F10) with
each entry's keys, the window of keys (F1), and Ctrl+Q, which ends the
program.

Usage: check.py PENNYROW_BINARY (inside session.sh)."""
import os
import shutil
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

BUTTONS = {
    "Clear tape", "Record tape", "Speak tape", "Tax", "Insert line", "Delete",
    "Cursor left", "Cursor right", "Line up", "Line down", "Home or end", "Point",
    "Plus", "Minus", "Times", "Divided by",
} | {str(d) for d in range(10)}

failures = []
passes = []
events = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    (passes if ok else failures).append(what)


def drain():
    """Hands this process every event the bus has sent it so far."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def pump(seconds):
    end = time.time() + seconds
    while time.time() < end:
        drain()
        time.sleep(0.02)


# A deadline, not a pace: generous, so that a busy machine only makes the
# check slower.
def wait_for(condition, seconds=30.0):
    end = time.time() + seconds
    while time.time() < end:
        pump(0.05)
        try:
            if condition():
                return True
        except Exception:  # the tree may be changing under us
            pass
    return False


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "pennyrow":
            return app
    return None


def stop(window):
    """Stops the window by its pid: asked first, then killed."""
    window.terminate()
    try:
        window.wait(10)
    except subprocess.TimeoutExpired:
        window.kill()
        window.wait()


def text_of(obj):
    return obj.queryText().getText(0, -1)


def focused(frame):
    for child in frame:
        if child.getState().contains(pyatspi.STATE_FOCUSED):
            return child
    return None


def extents(obj):
    e = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


# The tape row r as the user sees it: its expression cell, which reads the
# row, and its answer cell beside it, which the tree leaves out.
def row_extents(frame, r):
    rows = [c for c in frame if c.getRole() == pyatspi.ROLE_LABEL]
    x, y, w, h = extents(rows[r])
    return (x, y, 313, h)


def child_named(frame, name):
    return next((c for c in frame if c.name == name), None)


KEYSYMS = {"+": "plus", "\r": "Return", "*": "asterisk"}


# Keys go in through the X server's test extension, as from a keyboard.
def type_keys(keys):
    for c in keys:
        subprocess.run(["xdotool", "key", KEYSYMS.get(c, c)], check=True, timeout=30)
        pump(0.1)


def on_event(event):
    try:
        data = event.detail1 if event.type.startswith("object:state-changed") else event.any_data
        events.append((event.type, event.source.name, data))
    except Exception:
        pass


# The shortcut of an object's key binding: its mnemonic, its path through
# the menus and its shortcut, as a screen reader reads them.
def key_binding(obj):
    try:
        action = obj.queryAction()
        return action.getKeyBinding(0).split(";")[-1] if action.nActions else ""
    except NotImplementedError:
        return ""


# What a screen reader is told has the focus, as it is told: the object of
# each focus event, with its role, name and key.
focus_events = []


def on_focus(event):
    try:
        source = event.source
        focus_events.append((source.getRoleName(), source.name, key_binding(source)))
    except Exception:
        pass


def press(*keys):
    for k in keys:
        subprocess.run(["xdotool", "key", k], check=True, timeout=30)
        pump(0.1)


def menu_focus_is(role, name, key=None):
    return wait_for(lambda: focus_events and focus_events[-1][0] == role and
                    focus_events[-1][1] == name and (key is None or focus_events[-1][2] == key))


def find_named(obj, name, role, depth=0):
    if obj is None or depth > 6:
        return None
    if obj.name == name and obj.getRoleName() == role:
        return obj
    for child in obj:
        found = find_named(child, name, role, depth + 1)
        if found is not None:
            return found
    return None


def main():
    binary = sys.argv[1]
    work = os.environ["PENNYROW_A11Y_WORK"]
    program_dir = os.path.join(work, "prog")
    os.makedirs(program_dir)
    shutil.copy(binary, program_dir)
    waves = os.path.join(os.path.dirname(binary), "Pnwave")
    if os.path.isdir(waves):
        shutil.copytree(waves, os.path.join(program_dir, "Pnwave"))
    window = subprocess.Popen([os.path.join(program_dir, "pennyrow")])
    try:
        run(window)
    finally:
        stop(window)
    print("%d passed, %d failed" % (len(passes), len(failures)))
    return 1 if failures else 0


def run(window):
    check(wait_for(lambda: find_app() is not None and find_app().childCount > 0),
          "the window appears on the accessibility bus")
    app = find_app()
    if app is None:
        return
    frame = app[0]
    check(frame.getRole() == pyatspi.ROLE_FRAME and frame.name == "Pennyrow",
          "the window is the frame 'Pennyrow' (%s %r)" % (frame.getRoleName(), frame.name))

    children = list(frame)
    buttons = {c.name for c in children if c.getRole() == pyatspi.ROLE_PUSH_BUTTON}
    check(buttons == BUTTONS, "every key is named by what it does (%s)" % sorted(buttons ^ BUTTONS))
    captions_only = {"Clr", "Rec", "Sd", "Lt", "Rt", "Dn", "Ins", "Del", "End"} & buttons
    check(not captions_only, "no key is named by its caption alone")
    unnamed = [c.getRoleName() for c in children
               if not c.name and c.getState().contains(pyatspi.STATE_SHOWING)]
    check(not unnamed, "nothing shown in the window is unnamed (%s)" % unnamed)
    notices = [c for c in children if c.getRole() == pyatspi.ROLE_NOTIFICATION]
    check(len(notices) == 1 and not notices[0].getState().contains(pyatspi.STATE_SHOWING),
          "one notice, not showing before it has something to say")
    check(not [c for c in children if c.getRole() == pyatspi.ROLE_FILLER],
          "the guide lines are not in the tree")
    labels = [c.name for c in children if c.getRole() == pyatspi.ROLE_LABEL]
    check(labels == ["Line 1: empty"] + ["Empty row"] * 6 + ["Total 0"],
          "seven rows and the total field read as words (%s)" % labels)

    # The desktop gives the window the keyboard, as a click on it would.
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Pennyrow$",
                    "windowfocus", "--sync"], check=False, timeout=20,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    check(wait_for(lambda: focused(frame) is not None), "an object in the window has the focus")
    focus = focused(frame)
    if focus is None:
        return
    check(focus.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) and
          focus.name == "Current line",
          "the focus is the current line (%s %r)" % (focus.getRoleName(), focus.name))
    check(text_of(focus) == "Line 1: empty", "the focus reads %r" % text_of(focus))
    check(extents(focus) == row_extents(frame, 0),
          "the focus covers the current row (%s, row %s)" % (extents(focus), row_extents(frame, 0)))

    pyatspi.Registry.registerEventListener(on_event, "object:text-changed",
                                           "object:property-change:accessible-name",
                                           "object:state-changed:showing")
    pump(0.5)
    type_keys("12+3")
    check(wait_for(lambda: text_of(focus) == "Line 1: 12+3"),
          "after typing, the focus reads %r" % text_of(focus))
    events.clear()
    type_keys("\r")
    heard = "Line 1: 12+3, 15. Total 15. Line 2: empty"
    check(wait_for(lambda: ("object:text-changed:insert", "Current line", heard) in events),
          "a listener hears the line and the total inserted (%s)" % events[:4])
    check(wait_for(lambda: text_of(focus) == "Line 2: empty"),
          "after Enter, the focus reads the current line %r" % text_of(focus))
    check(wait_for(lambda: extents(focus) == row_extents(frame, 1)),
          "the focus moves down to the row of line 2 (%s)" % (extents(focus),))
    check(wait_for(lambda: any(t == "object:property-change:accessible-name" and
                               n == "Total 15" for t, n, _ in events)),
          "a listener hears the total field change its name")
    check(child_named(frame, "Line 1: 12+3, 15") is not None, "the stored row reads as one text")

    events.clear()
    type_keys("c")
    check(wait_for(lambda: notices[0].getState().contains(pyatspi.STATE_SHOWING) and
                   notices[0].name == "Copied 15. Line 2: empty"),
          "after C the notice shows 'Copied 15. Line 2: empty' (%r)" % notices[0].name)
    check(wait_for(lambda: any(t == "object:state-changed:showing" and d == 1 and
                               n == "Copied 15. Line 2: empty" for t, n, d in events)),
          "a listener hears the notice appear")

    events.clear()
    type_keys("1+\r")
    check(wait_for(lambda: any(t == "object:text-changed:insert" and
                               d == "Not accepted: the line ends with an operator. Line 2: 1+"
                               for t, _, d in events)),
          "a listener hears the refusal in words")
    check(wait_for(lambda: text_of(focus) == "Line 2: 1+"),
          "the focus then reads the current line (%r)" % text_of(focus))
    check(window.poll() is None, "the window is still running")

    menu(window, app, focus, notices)
    keys_window(app, frame)
    press("ctrl+q")
    try:
        status = window.wait(30)
    except subprocess.TimeoutExpired:
        status = None
    check(status == 0, "Ctrl+Q ends the program (status %r)" % status)


# Shift+F10 opens the menu, which a screen reader hears open and walks by
# the arrow keys: each group, then its entries, named by what they do with
# their keys as their key binding; Enter runs the entry as its key would.
def menu(window, app, focus, notices):
    pyatspi.Registry.registerEventListener(on_focus, "focus:")
    events.clear()
    press("shift+F10")
    check(wait_for(lambda: any(t == "object:state-changed:showing" and d == 1 and n == "Commands"
                               for t, n, d in events)),
          "a listener hears the menu 'Commands' open (%s)" % events[-3:])
    press("Down")
    check(menu_focus_is("menu item", "Tape"), "the first group is 'Tape' (%s)" % focus_events[-1:])
    press("Right")
    check(menu_focus_is("menu item", "Line up", "Up"),
          "its first entry reads 'Line up' with its key 'Up' (%s)" % focus_events[-1:])
    press("Left", "Down", "Down", "Right")
    check(menu_focus_is("menu item", "Subtotal mode", "T"),
          "the totals' first entry reads 'Subtotal mode', key T (%s)" % focus_events[-1:])
    # Each Down moves the focus to the next entry; the copy is a few down.
    for _ in range(10):
        seen = len(focus_events)
        press("Down")
        wait_for(lambda: len(focus_events) > seen)
        if focus_events[-1][1] == "Copy the total":
            break
    check(menu_focus_is("menu item", "Copy the total", "C"),
          "further down, 'Copy the total', key C (%s)" % focus_events[-1:])
    events.clear()
    press("Return")
    check(wait_for(lambda: focus_events[-1][1] == "Current line"),
          "the focus is back on the current line (%s)" % focus_events[-1:])
    check(wait_for(lambda: notices[0].name == "Copied 15. Line 2: 1+" and
                   notices[0].getState().contains(pyatspi.STATE_SHOWING)),
          "the entry is told as C is: %r" % notices[0].name)
    check(window.poll() is None, "the window is still running")


# F1 opens the window of keys, a table a screen reader can read row by row.
def keys_window(app, frame):
    press("F1")
    check(wait_for(lambda: any(c.name == "Pennyrow keys" for c in app)),
          "F1 opens the window 'Pennyrow keys' (%s)" % [c.name for c in app])
    keys = next((c for c in app if c.name == "Pennyrow keys"), None)
    cell = find_named(keys, "Record the tape", "table cell")
    check(cell is not None, "its table has the cell 'Record the tape'")
    check(find_named(keys, "Ctrl+Shift+C", "table cell") is not None,
          "and the cell of its keys, such as 'Ctrl+Shift+C'")
    press("Escape")
    check(wait_for(lambda: not any(c.name == "Pennyrow keys" and
                                   c.getState().contains(pyatspi.STATE_SHOWING) for c in app)),
          "Esc closes it")


if __name__ == "__main__":
    sys.exit(main())
