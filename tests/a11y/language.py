"""The running window in the desktop's language, walked through AT-SPI as a
screen reader reads it: with LANG naming German, French or Spanish and the
catalogues beside the program, the keys are named in that language, the
rows, the total and the current line read in it, what a typed line stored,
a refusal and the menu (Shift+F10) with its groups and keys are heard in
it. check.py walks the same in English.

Usage: language.py PENNYROW_BINARY (inside session.sh, with LANG set)."""
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check  # noqa: E402
from check import (check as verify, child_named, events, find_app, focus_events,  # noqa: E402
                   focused, menu_focus_is, on_event, on_focus, press, pyatspi, pump, text_of,
                   type_keys, wait_for)

# What each language's user hears: the keys Clr, Rec and the speak key, the
# empty tape's rows and total, the focus, a line stored and its total, a
# refusal, and the menu's name, first group and first entry with its key.
HEARD = {
    "de": {
        "keys": {"Streifen löschen", "Streifen speichern", "Streifen vorlesen"},
        "rows": ["Zeile 1: leer"] + ["Leere Reihe"] * 6 + ["Summe 0"],
        "focus": "Aktuelle Zeile",
        "stored": "Zeile 1: 12+3, 15. Summe 15. Zeile 2: leer",
        "refused": "Nicht angenommen: die Zeile endet mit einem Rechenzeichen. Zeile 2: 1+",
        "menu": ("Befehle", "Streifen", "Zeile nach oben", "Hoch"),
    },
    "fr": {
        "keys": {"Effacer la bande", "Enregistrer la bande", "Lire la bande"},
        "rows": ["Ligne 1 : vide"] + ["Rangée vide"] * 6 + ["Total 0"],
        "focus": "Ligne courante",
        "stored": "Ligne 1 : 12+3, 15. Total 15. Ligne 2 : vide",
        "refused": "Refusé : la ligne finit par un opérateur. Ligne 2 : 1+",
        "menu": ("Commandes", "Bande", "Ligne au-dessus", "Haut"),
    },
    "es": {
        "keys": {"Borrar la cinta", "Guardar la cinta", "Leer la cinta"},
        "rows": ["Línea 1: vacía"] + ["Fila vacía"] * 6 + ["Total 0"],
        "focus": "Línea actual",
        "stored": "Línea 1: 12+3, 15. Total 15. Línea 2: vacía",
        "refused": "No aceptado: la línea termina en un operador. Línea 2: 1+",
        "menu": ("Órdenes", "Cinta", "Línea arriba", "Arriba"),
    },
}


def main():
    binary = sys.argv[1]
    language = os.environ.get("LANG", "")[:2]
    heard = HEARD.get(language)
    if heard is None:
        print("FAIL: no words to hear for LANG=%r" % os.environ.get("LANG"))
        return 1
    work = os.environ["PENNYROW_A11Y_WORK"]
    program_dir = os.path.join(work, "prog")
    os.makedirs(program_dir)
    shutil.copy(binary, program_dir)
    shutil.copytree(os.path.join(os.path.dirname(binary), "translations"),
                    os.path.join(program_dir, "translations"))
    window = subprocess.Popen([os.path.join(program_dir, "pennyrow")])
    try:
        run(window, heard)
    finally:
        check.stop(window)
    print("%d passed, %d failed" % (len(check.passes), len(check.failures)))
    return 1 if check.failures else 0


def run(window, heard):
    verify(wait_for(lambda: find_app() is not None and find_app().childCount > 0),
           "the window appears on the accessibility bus")
    app = find_app()
    if app is None:
        return
    frame = app[0]
    children = list(frame)
    buttons = {c.name for c in children if c.getRole() == pyatspi.ROLE_PUSH_BUTTON}
    verify(heard["keys"] <= buttons, "the keys are named in the language (%s)" % sorted(buttons))
    labels = [c.name for c in children if c.getRole() == pyatspi.ROLE_LABEL]
    verify(labels == heard["rows"], "the rows and the total read in the language (%s)" % labels)

    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Pennyrow$",
                    "windowfocus", "--sync"], check=False, timeout=20,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    verify(wait_for(lambda: focused(frame) is not None), "an object in the window has the focus")
    focus = focused(frame)
    if focus is None:
        return
    verify(focus.name == heard["focus"] and text_of(focus) == heard["rows"][0],
           "the focus is %r reading %r" % (focus.name, text_of(focus)))

    pyatspi.Registry.registerEventListener(on_event, "object:text-changed",
                                           "object:property-change:accessible-name",
                                           "object:state-changed:showing")
    pump(0.5)
    events.clear()
    type_keys("12+3\r")
    verify(wait_for(lambda: any(t == "object:text-changed:insert" and d == heard["stored"]
                                for t, _, d in events)),
           "a listener hears the line stored and the total (%s)" % events[-3:])
    verify(child_named(frame, heard["stored"].split(". ")[0]) is not None,
           "the stored row reads in the language")
    events.clear()
    type_keys("1+\r")
    verify(wait_for(lambda: any(t == "object:text-changed:insert" and d == heard["refused"]
                                for t, _, d in events)),
           "a listener hears the refusal in words (%s)" % events[-3:])

    name, group, entry, key = heard["menu"]
    pyatspi.Registry.registerEventListener(on_focus, "focus:")
    events.clear()
    press("shift+F10")
    verify(wait_for(lambda: any(t == "object:state-changed:showing" and d == 1 and n == name
                                for t, n, d in events)),
           "a listener hears the menu %r open (%s)" % (name, events[-3:]))
    press("Down")
    verify(menu_focus_is("menu item", group), "the first group is %r (%s)" % (group, focus_events[-1:]))
    press("Right")
    verify(menu_focus_is("menu item", entry, key),
           "its first entry reads %r with its key %r (%s)" % (entry, key, focus_events[-1:]))
    press("Escape", "Escape")
    press("ctrl+q")
    try:
        status = window.wait(30)
    except subprocess.TimeoutExpired:
        status = None
    verify(status == 0, "Ctrl+Q ends the program (status %r)" % status)


if __name__ == "__main__":
    sys.exit(main())
