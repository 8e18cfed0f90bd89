"""Holds the catalogues of translations to the code: lupdate, run over the
sources as the build's update_translations runs it, finds no text that a
catalogue lacks and none that it holds for nothing, and every message of
every catalogue is translated: finished, not empty, with a form for each
count where it is said of one, and with the same %1, %2, ... as its English
(a part left out or made up would go missing or show as "%2").

A new English text in the code fails this until `cmake --build build
--target update_translations` has added it and it is translated in each
catalogue.

Usage: check-catalogues.py LUPDATE TEXTS_LIST OPTION... -- CATALOGUE..."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# How many forms a count takes in each language, as Qt Linguist gives them.
FORMS = {"de": 2, "fr": 2, "es": 2}


def messages(path):
    root = ET.parse(path).getroot()
    found = {}
    for context in root.findall("context"):
        name = context.findtext("name")
        for message in context.findall("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            found[key] = message
    return root.get("language"), found


def placeholders(text):
    return sorted(set(re.findall(r"%[1-9]", text or "")))


def main():
    lupdate, texts = sys.argv[1], sys.argv[2]
    split = sys.argv.index("--")
    options, catalogues = sys.argv[3:split], sys.argv[split + 1:]
    faults = []
    work = tempfile.mkdtemp()
    try:
        copies = []
        for catalogue in catalogues:
            copy = os.path.join(work, os.path.basename(catalogue))
            shutil.copy(catalogue, copy)
            copies.append(copy)
        run = subprocess.run([lupdate, *options, "@" + texts, "-ts", *copies],
                             capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout, run.stderr)
            faults.append("lupdate failed")
        for catalogue, copy in zip(catalogues, copies):
            name = os.path.basename(catalogue)
            language, committed = messages(catalogue)
            _, updated = messages(copy)
            expected = re.fullmatch(r"pennyrow_(\w+)\.ts", name).group(1)
            if language != expected:
                faults.append("%s: its language is %r, not %r" % (name, language, expected))
            for key in sorted(set(updated) - set(committed)):
                faults.append("%s: the code says %r (%s), which it lacks" % (name, key[1], key[0]))
            for key in sorted(set(committed) - set(updated)):
                faults.append("%s: holds %r (%s), which the code no longer says"
                              % (name, key[1], key[0]))
            for key, message in sorted(committed.items()):
                what = "%s: %r (%s)" % (name, key[1], key[0])
                translation = message.find("translation")
                if translation is None or translation.get("type"):
                    kind = translation.get("type") if translation is not None else "missing"
                    faults.append("%s is %s" % (what, kind))
                    continue
                if message.get("numerus") == "yes":
                    forms = [f.text or "" for f in translation.findall("numerusform")]
                    if len(forms) != FORMS.get(language, len(forms)):
                        faults.append("%s has %d forms of a count" % (what, len(forms)))
                    for form in forms:
                        if not form.strip() or "%n" not in form:
                            faults.append("%s has a form without its count: %r" % (what, form))
                else:
                    forms = [translation.text or ""]
                    if not forms[0].strip():
                        faults.append("%s is not translated" % what)
                for form in forms:
                    if placeholders(form) != placeholders(key[1]):
                        faults.append("%s: %r has the parts %s, not %s"
                                      % (what, form, placeholders(form), placeholders(key[1])))
            print("%s: %d texts" % (name, len(committed)))
    finally:
        shutil.rmtree(work)
    for fault in faults:
        print("FAIL: " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
