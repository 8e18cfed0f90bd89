<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>A desktop tape calculator with a running total.

Copyright (C) %1 The Pennyrow developers.
It is free software under the MIT licence.

Home page: %2
Source code: %3
</source>
        <translation>Ein Tischrechner mit Rechenstreifen und laufender Summe.

Copyright (C) %1 Die Pennyrow-Entwickler.
Er ist freie Software unter der MIT-Lizenz.

Webseite: %2
Quellcode: %3
</translation>
    </message>
</context>
<context>
    <name>Accessible</name>
    <message>
        <source>Clear tape</source>
        <translation>Streifen löschen</translation>
    </message>
    <message>
        <source>Clears the tape; in subtotal mode leaves it; during reading stops it. Key: Escape</source>
        <translation>Löscht den Streifen; im Zwischensummenmodus verlässt er ihn; beim Vorlesen hält er es an. Taste: Esc</translation>
    </message>
    <message>
        <source>Record tape</source>
        <translation>Streifen speichern</translation>
    </message>
    <message>
        <source>Saves the tape. Key: R</source>
        <translation>Speichert den Streifen. Taste: R</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Steuer</translation>
    </message>
    <message>
        <source>Adds the tax on the total as a new line. Key: X or Z</source>
        <translation>Fügt die Steuer auf die Summe als neue Zeile an. Taste: X oder Z</translation>
    </message>
    <message>
        <source>Insert line</source>
        <translation>Zeile einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Deletes the character at the cursor, or an emptied line. Key: Delete</source>
        <translation>Entfernt das Zeichen am Cursor oder eine geleerte Zeile. Taste: Entf</translation>
    </message>
    <message>
        <source>Cursor left</source>
        <translation>Cursor nach links</translation>
    </message>
    <message>
        <source>Moves the cursor one character left. Key: Left arrow</source>
        <translation>Bewegt den Cursor ein Zeichen nach links. Taste: Pfeil links</translation>
    </message>
    <message>
        <source>Cursor right</source>
        <translation>Cursor nach rechts</translation>
    </message>
    <message>
        <source>Moves the cursor one character right. Key: Right arrow</source>
        <translation>Bewegt den Cursor ein Zeichen nach rechts. Taste: Pfeil rechts</translation>
    </message>
    <message>
        <source>Line up</source>
        <translation>Zeile nach oben</translation>
    </message>
    <message>
        <source>Stores the line and moves up one line. Key: Up arrow</source>
        <translation>Übernimmt die Zeile und geht eine Zeile nach oben. Taste: Pfeil hoch</translation>
    </message>
    <message>
        <source>Line down</source>
        <translation>Zeile nach unten</translation>
    </message>
    <message>
        <source>Stores the line and moves down one line. Key: Down arrow or Enter</source>
        <translation>Übernimmt die Zeile und geht eine Zeile nach unten. Taste: Pfeil runter oder Eingabe</translation>
    </message>
    <message>
        <source>Home or end</source>
        <translation>Anfang oder Ende</translation>
    </message>
    <message>
        <source>Goes to the first line, or from the first line to the end of the tape. Keys: Home, End</source>
        <translation>Geht zur ersten Zeile, oder von der ersten Zeile zum Ende des Streifens. Tasten: Pos1, Ende</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Types a decimal point. Key: period or comma</source>
        <translation>Tippt einen Dezimalpunkt. Taste: Punkt oder Komma</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Types plus. Key: +</source>
        <translation>Tippt Plus. Taste: +</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Types minus. Key: -</source>
        <translation>Tippt Minus. Taste: -</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Types times. Key: *</source>
        <translation>Tippt Mal. Taste: *</translation>
    </message>
    <message>
        <source>Divided by</source>
        <translation>Geteilt durch</translation>
    </message>
    <message>
        <source>Types divided by. Key: /</source>
        <translation>Tippt Geteilt durch. Taste: /</translation>
    </message>
    <message>
        <source>Speak subtotal</source>
        <translation>Zwischensumme vorlesen</translation>
    </message>
    <message>
        <source>Reads the subtotal range aloud. Key: S</source>
        <translation>Liest den Bereich der Zwischensumme vor. Taste: S</translation>
    </message>
    <message>
        <source>Speak tape</source>
        <translation>Streifen vorlesen</translation>
    </message>
    <message>
        <source>Reads the tape aloud from the current line. Key: S</source>
        <translation>Liest den Streifen ab der aktuellen Zeile vor. Taste: S</translation>
    </message>
    <message>
        <source>Types %1. Key: %1</source>
        <translation>Tippt %1. Taste: %1</translation>
    </message>
    <message>
        <source>Inserts a character space, or opens a blank line. Keys: Insert; Ctrl+Enter opens the line wherever the cursor stands</source>
        <translation>Fügt ein Leerzeichen ein oder öffnet eine leere Zeile. Tasten: Einfg; Strg+Eingabe öffnet die Zeile, wo der Cursor auch steht</translation>
    </message>
</context>
<context>
    <name>AddCommand</name>
    <message>
        <source>not accepted: %1: %2</source>
        <translation>nicht angenommen: %1: %2</translation>
    </message>
    <message>
        <source>the tape file cannot be read: %1: %2</source>
        <translation>die Streifendatei kann nicht gelesen werden: %1: %2</translation>
    </message>
    <message>
        <source>the tape file could not be read whole, so nothing was added; open it in the window to keep what it holds: %1</source>
        <translation>die Streifendatei konnte nicht ganz gelesen werden, daher wurde nichts hinzugefügt; öffnen Sie sie im Fenster, um ihren Inhalt zu bewahren: %1</translation>
    </message>
    <message>
        <source>the tape file was changed by another window or program meanwhile; that file was kept as %1</source>
        <translation>die Streifendatei wurde inzwischen von einem anderen Fenster oder Programm geändert; diese Datei wurde aufbewahrt als %1</translation>
    </message>
    <message>
        <source>another program kept the tape&apos;s folder locked for two seconds; nothing was added: %1</source>
        <translation>ein anderes Programm hielt den Ordner des Streifens zwei Sekunden lang gesperrt; nichts wurde hinzugefügt: %1</translation>
    </message>
    <message>
        <source>the tape file is read-only; nothing was added: %1</source>
        <translation>die Streifendatei ist schreibgeschützt; nichts wurde hinzugefügt: %1</translation>
    </message>
    <message>
        <source>the tape file could not be written (%1); nothing was added: %2</source>
        <translation>die Streifendatei konnte nicht geschrieben werden (%1); nichts wurde hinzugefügt: %2</translation>
    </message>
    <message>
        <source>no expression to add on standard input</source>
        <translation>kein Ausdruck zum Hinzufügen auf der Standardeingabe</translation>
    </message>
    <message>
        <source>the tape&apos;s window is busy (a question, a readback or subtotal mode); nothing was added</source>
        <translation>das Fenster des Streifens ist beschäftigt (eine Frage, ein Vorlesen oder der Zwischensummenmodus); nichts wurde hinzugefügt</translation>
    </message>
    <message>
        <source>the tape&apos;s window does not answer; nothing was added</source>
        <translation>das Fenster des Streifens antwortet nicht; nichts wurde hinzugefügt</translation>
    </message>
</context>
<context>
    <name>CaptionBar</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the window is laid out from left to right in every language, as its amounts are</source>
        <translation>das Fenster ist in jeder Sprache von links nach rechts angeordnet, wie seine Beträge</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>option %1 is not taken: %2</source>
        <translation>Option %1 wird nicht angenommen: %2</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>Option %1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>Option %1 braucht einen Wert</translation>
    </message>
    <message>
        <source>option %1 works only with %2</source>
        <translation>Option %1 geht nur zusammen mit %2</translation>
    </message>
    <message>
        <source>options %1 and %2 do not go together</source>
        <translation>die Optionen %1 und %2 gehen nicht zusammen</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>diese Hilfe zeigen und beenden</translation>
    </message>
    <message>
        <source>show the version, copyright and licence and exit</source>
        <translation>Version, Copyright und Lizenz zeigen und beenden</translation>
    </message>
    <message>
        <source>print the recorded tape and exit, without a window</source>
        <translation>den gespeicherten Streifen ausgeben und beenden, ohne Fenster</translation>
    </message>
    <message>
        <source>with --print-tape: print it as CSV, for a spreadsheet</source>
        <translation>mit --print-tape: als CSV ausgeben, für eine Tabellenkalkulation</translation>
    </message>
    <message>
        <source>with --print-tape: the changes not recorded yet instead</source>
        <translation>mit --print-tape: stattdessen die noch nicht gespeicherten Änderungen</translation>
    </message>
    <message>
        <source>end the options</source>
        <translation>die Optionen beenden</translation>
    </message>
    <message>
        <source>The window also takes Qt&apos;s standard options, among them -platform NAME,
-display HOST:SCREEN, -style NAME, and -geometry +X+Y for its place on
X11 (-qwindowgeometry +X+Y elsewhere); it refuses -reverse, since it keeps
its layout from left to right.
</source>
        <translation>Das Fenster nimmt auch die Standardoptionen von Qt, darunter -platform NAME,
-display HOST:BILDSCHIRM, -style NAME und -geometry +X+Y für seinen Platz
unter X11 (-qwindowgeometry +X+Y anderswo); -reverse lehnt es ab, da es seine
Anordnung von links nach rechts behält.
</translation>
    </message>
    <message>
        <source>The manual, with the keys: man pennyrow
</source>
        <translation>Das Handbuch (auf Englisch), mit den Tasten: man pennyrow
</translation>
    </message>
    <message>
        <source>Copyright (C) %1 The Pennyrow developers
License MIT &lt;https://spdx.org/licenses/MIT.html&gt;
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright (C) %1 Die Pennyrow-Entwickler
Lizenz MIT &lt;https://spdx.org/licenses/MIT.html&gt;
Dies ist freie Software: Sie dürfen sie ändern und weitergeben.
Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.
</translation>
    </message>
    <message>
        <source>option %1 works only with the window</source>
        <translation>Option %1 geht nur mit dem Fenster</translation>
    </message>
    <message>
        <source>option %1 takes no tape file</source>
        <translation>Option %1 nimmt keine Streifendatei</translation>
    </message>
    <message>
        <source>option %1 takes one tape file, not %2</source>
        <translation>Option %1 nimmt eine Streifendatei, nicht %2</translation>
    </message>
    <message>
        <source>Usage: pennyrow [OPTION]... [FILE]...
  or:  pennyrow --print-tape [--unrecorded] [--csv | --pdf OUT] [FILE]
  or:  pennyrow --add EXPR [FILE]
</source>
        <translation>Aufruf: pennyrow [OPTION]... [DATEI]...
  oder:  pennyrow --print-tape [--unrecorded] [--csv | --pdf AUS] [DATEI]
  oder:  pennyrow --add AUSDRUCK [DATEI]
</translation>
    </message>
    <message>
        <source>A desktop tape calculator: type an expression, Enter adds it to the tape and
the grand total. Without options it opens the calculator window on the
tape in each FILE (a window each; a file not there yet is made at the first
Record), or on the default tape.
</source>
        <translation>Ein Tischrechner mit Rechenstreifen: Ausdruck eingeben, Enter fügt ihn dem
Streifen und der Gesamtsumme hinzu. Ohne Optionen öffnet er das Fenster auf
dem Streifen in jeder DATEI (je ein Fenster; eine noch fehlende Datei wird
beim ersten Speichern angelegt) oder auf dem Standardstreifen.
</translation>
    </message>
    <message>
        <source>open a window on a new tape, named at its first Record</source>
        <translation>ein Fenster auf einem neuen Streifen öffnen, benannt beim ersten Speichern</translation>
    </message>
    <message>
        <source>EXPR</source>
        <translation>AUSDRUCK</translation>
    </message>
    <message>
        <source>add EXPR to the tape as a line and print the new total; with - the expressions on standard input, one a line, all or none</source>
        <translation>AUSDRUCK als Zeile zum Streifen hinzufügen und die neue Summe ausgeben; mit - die Ausdrücke der Standardeingabe, einer je Zeile, alle oder keiner</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>with --print-tape: write it to OUT as a PDF, as printed</source>
        <translation>mit --print-tape: als PDF in AUS schreiben, wie gedruckt</translation>
    </message>
    <message>
        <source>The default tape is kept in $XDG_DATA_HOME/pennyrow/Pennyr20.txt (by default
~/.local/share/pennyrow/), or in Pennyr20.txt beside the program for a
portable copy. A tape in FILE keeps its unrecorded changes and the copies
kept aside beside it: rent.unrecorded.tape, rent.replaced-STAMP.tape.
With the tape&apos;s window open, --add puts the lines into the window, to be
recorded there; otherwise it changes the file as Record does.
</source>
        <translation>Der Standardstreifen liegt in $XDG_DATA_HOME/pennyrow/Pennyr20.txt
(standardmäßig in ~/.local/share/pennyrow/), oder für eine portable Kopie in
Pennyr20.txt neben dem Programm. Ein Streifen in DATEI hat seine
ungespeicherten Änderungen und aufbewahrten Kopien neben sich:
rent.unrecorded.tape, rent.replaced-STAMP.tape. Ist das Fenster des Streifens
offen, gibt --add die Zeilen in das Fenster, dort zu speichern; sonst ändert
es die Datei, wie Speichern es tut.
</translation>
    </message>
    <message>
        <source>Exit status: 0 when all went well; 1 when the window has no display, the
tape file cannot be read or the output (standard output, the PDF, the
tape) cannot be written, or --add is not accepted, with the reason; 2 for
a command line that is refused; 3 when --unrecorded finds no unrecorded
changes, and prints nothing.
</source>
        <translation>Rückgabewert: 0, wenn alles gut ging; 1, wenn das Fenster keine Anzeige hat,
die Streifendatei nicht gelesen oder die Ausgabe (Standardausgabe, das PDF,
der Streifen) nicht geschrieben werden kann oder --add nicht angenommen
wird, mit dem Grund; 2 für eine abgelehnte Befehlszeile; 3, wenn
--unrecorded keine ungespeicherten Änderungen findet und nichts ausgibt.
</translation>
    </message>
</context>
<context>
    <name>CommandWindows</name>
    <message>
        <source>Digits, the point (or a comma), + - * /, ( ) and space type into the current line. A click on a tape row copies its expression or its amount into the line, a click on the total copies the total, and a right-click on the window opens the menu of every command.</source>
        <translation>Ziffern, der Punkt (oder ein Komma), + - * /, ( ) und Leerzeichen tippen in die aktuelle Zeile. Ein Klick auf eine Zeile des Streifens übernimmt ihren Ausdruck oder ihren Betrag in die Zeile, ein Klick auf die Summe kopiert die Summe, und ein Rechtsklick auf das Fenster öffnet das Menü aller Befehle.</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Pennyrow keys</source>
        <translation>Pennyrow-Tasten</translation>
    </message>
    <message>
        <source>About Pennyrow</source>
        <translation>Über Pennyrow</translation>
    </message>
</context>
<context>
    <name>FileWords</name>
    <message>
        <source>it is a symbolic link, which is not followed</source>
        <translation>es ist ein symbolischer Link, dem nicht gefolgt wird</translation>
    </message>
    <message>
        <source>no line was read</source>
        <translation>keine Zeile wurde gelesen</translation>
    </message>
    <message>
        <source>1 line was read</source>
        <translation>1 Zeile wurde gelesen</translation>
    </message>
    <message numerus="yes">
        <source>%n lines were read</source>
        <translation>
            <numerusform>%n Zeile wurde gelesen</numerusform>
            <numerusform>%n Zeilen wurden gelesen</numerusform>
        </translation>
    </message>
    <message>
        <source>The unrecorded changes could not be read whole: %1 before the fault</source>
        <translation>Die ungespeicherten Änderungen konnten nicht ganz gelesen werden: %1 vor dem Fehler</translation>
    </message>
    <message>
        <source>the unrecorded changes could not be read whole: %1 before the fault</source>
        <translation>die ungespeicherten Änderungen konnten nicht ganz gelesen werden: %1 vor dem Fehler</translation>
    </message>
    <message>
        <source>there is a symbolic link in its place</source>
        <translation>an ihrer Stelle steht ein symbolischer Link</translation>
    </message>
    <message>
        <source>there is a folder in its place</source>
        <translation>an ihrer Stelle steht ein Ordner</translation>
    </message>
    <message>
        <source>there is something in its place that is not a file</source>
        <translation>an ihrer Stelle steht etwas, das keine Datei ist</translation>
    </message>
    <message>
        <source>the file in its place is another user&apos;s</source>
        <translation>die Datei an ihrer Stelle gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>the file in its place may not be read and written</source>
        <translation>die Datei an ihrer Stelle darf nicht gelesen und geschrieben werden</translation>
    </message>
    <message>
        <source>its folder cannot be read</source>
        <translation>ihr Ordner kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Clr</source>
        <translation>AC</translation>
    </message>
    <message>
        <source>Rec</source>
        <translation>Spei</translation>
    </message>
    <message>
        <source>Sd</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>MwSt</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Einf</translation>
    </message>
    <message>
        <source>Lt</source>
        <translation>Li</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Rt</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Dn</source>
        <translation>Ab</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>Total, 1 item</source>
        <translation>Summe, 1 Posten</translation>
    </message>
    <message numerus="yes">
        <source>Total, %n items</source>
        <translation>
            <numerusform>Summe, %n Posten</numerusform>
            <numerusform>Summe, %n Posten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Line up</source>
        <translation>Zeile nach oben</translation>
    </message>
    <message>
        <source>Line down</source>
        <translation>Zeile nach unten</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Seite nach oben</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Seite nach unten</translation>
    </message>
    <message>
        <source>First line</source>
        <translation>Erste Zeile</translation>
    </message>
    <message>
        <source>End of the tape</source>
        <translation>Ende des Streifens</translation>
    </message>
    <message>
        <source>Note on the line</source>
        <translation>Notiz zur Zeile</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Read the tape aloud</source>
        <translation>Streifen vorlesen</translation>
    </message>
    <message>
        <source>Clear the tape</source>
        <translation>Streifen löschen</translation>
    </message>
    <message>
        <source>Store the line and go down</source>
        <translation>Zeile übernehmen und nach unten</translation>
    </message>
    <message>
        <source>Cursor left</source>
        <translation>Cursor nach links</translation>
    </message>
    <message>
        <source>Cursor right</source>
        <translation>Cursor nach rechts</translation>
    </message>
    <message>
        <source>Erase the character before the cursor</source>
        <translation>Zeichen vor dem Cursor löschen</translation>
    </message>
    <message>
        <source>Insert a space, or a blank line</source>
        <translation>Leerzeichen oder leere Zeile einfügen</translation>
    </message>
    <message>
        <source>Delete a character, or an emptied line</source>
        <translation>Zeichen oder geleerte Zeile entfernen</translation>
    </message>
    <message>
        <source>Percent: divide by 100</source>
        <translation>Prozent: durch 100 teilen</translation>
    </message>
    <message>
        <source>Paste amounts</source>
        <translation>Beträge einfügen</translation>
    </message>
    <message>
        <source>Subtotal mode</source>
        <translation>Zwischensummenmodus</translation>
    </message>
    <message>
        <source>Add the tax line</source>
        <translation>Steuerzeile anfügen</translation>
    </message>
    <message>
        <source>Back the tax out of the total</source>
        <translation>Steuer aus der Summe herausrechnen</translation>
    </message>
    <message>
        <source>Tax rate</source>
        <translation>Steuersatz</translation>
    </message>
    <message>
        <source>Copy the total</source>
        <translation>Summe kopieren</translation>
    </message>
    <message>
        <source>Copy the whole tape</source>
        <translation>Ganzen Streifen kopieren</translation>
    </message>
    <message>
        <source>Record the tape</source>
        <translation>Streifen speichern</translation>
    </message>
    <message>
        <source>Print the tape</source>
        <translation>Streifen drucken</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>All keys</source>
        <translation>Alle Tasten</translation>
    </message>
    <message>
        <source>This menu</source>
        <translation>Dieses Menü</translation>
    </message>
    <message>
        <source>About Pennyrow</source>
        <translation>Über Pennyrow</translation>
    </message>
    <message>
        <source>Open a blank line after this one</source>
        <translation>Leere Zeile nach dieser öffnen</translation>
    </message>
    <message>
        <source>Record the tape under a new name</source>
        <translation>Streifen unter neuem Namen speichern</translation>
    </message>
    <message>
        <source>Open a tape</source>
        <translation>Streifen öffnen</translation>
    </message>
    <message>
        <source>Open a recent tape</source>
        <translation>Zuletzt geöffneten Streifen öffnen</translation>
    </message>
    <message>
        <source>New tape</source>
        <translation>Neuer Streifen</translation>
    </message>
</context>
<context>
    <name>MenuGroup</name>
    <message>
        <source>Tape</source>
        <translation>Streifen</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Summen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>Note for line %1:</source>
        <translation>Notiz zu Zeile %1:</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Digit groups in the answers and the total</source>
        <translation>Zifferngruppen in den Ergebnissen und der Summe</translation>
    </message>
    <message>
        <source>Adding-machine entry: 1234 is entered as 12.34</source>
        <translation>Eingabe wie an der Addiermaschine: 1234 wird als 12.34 übernommen</translation>
    </message>
    <message>
        <source>Percent as a desk calculator: 200-10% is 180</source>
        <translation>Prozent wie am Tischrechner: 200-10% ist 180</translation>
    </message>
    <message>
        <source>Size of the window, in percent of its own</source>
        <translation>Größe des Fensters, in Prozent seiner eigenen</translation>
    </message>
</context>
<context>
    <name>PrintTape</name>
    <message>
        <source>the tape file could not be read whole; printed are the lines before the fault: %1</source>
        <translation>die Streifendatei konnte nicht ganz gelesen werden; ausgegeben sind die Zeilen vor dem Fehler: %1</translation>
    </message>
    <message>
        <source>there are no unrecorded changes: the tape file holds the tape as it was left</source>
        <translation>es gibt keine ungespeicherten Änderungen: die Streifendatei hält den Streifen, wie er verlassen wurde</translation>
    </message>
    <message>
        <source>the unrecorded changes cannot be read: %1: %2</source>
        <translation>die ungespeicherten Änderungen können nicht gelesen werden: %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the tape file cannot be read: %1: %2</source>
        <translation>die Streifendatei kann nicht gelesen werden: %1: %2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>keine Anzeige, auf der das Fenster aufgehen kann (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt)</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>Schreibfehler: %1</translation>
    </message>
    <message>
        <source>%1 (see pennyrow --help)</source>
        <translation>%1 (siehe pennyrow --help)</translation>
    </message>
    <message>
        <source>a window has this tape open but does not answer (%1)</source>
        <translation>ein Fenster hat diesen Streifen geöffnet, antwortet aber nicht (%1)</translation>
    </message>
    <message>
        <source>the PDF could not be drawn</source>
        <translation>das PDF konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>the PDF could not be written to %1: %2</source>
        <translation>das PDF konnte nicht nach %1 geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>The tape could not be printed: the printing module pennyrow-print.so is missing beside the program.</source>
        <translation>Der Streifen konnte nicht gedruckt werden: das Druckmodul pennyrow-print.so fehlt neben dem Programm.</translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>Leerzeile</translation>
    </message>
    <message>
        <source>Subtotal of line %1: %2</source>
        <translation>Zwischensumme von Zeile %1: %2</translation>
    </message>
    <message>
        <source>Subtotal of lines %1 to %2: %3</source>
        <translation>Zwischensumme der Zeilen %1 bis %2: %3</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>Notiz: %1</translation>
    </message>
    <message>
        <source>balance %1</source>
        <translation>Saldo %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>editing; stored %1, %2</source>
        <translation>in Bearbeitung; gespeichert %1, %2</translation>
    </message>
    <message>
        <source>Subtotal %1</source>
        <translation>Zwischensumme %1</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Summe %1</translation>
    </message>
    <message>
        <source>Tax rate %1 percent</source>
        <translation>Steuersatz %1 Prozent</translation>
    </message>
    <message>
        <source>Empty row</source>
        <translation>Leere Reihe</translation>
    </message>
    <message>
        <source>Tape recorded</source>
        <translation>Streifen gespeichert</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>%1 kopiert</translation>
    </message>
    <message>
        <source>Copied the tape</source>
        <translation>Streifen kopiert</translation>
    </message>
    <message>
        <source>Tape cleared</source>
        <translation>Streifen gelöscht</translation>
    </message>
    <message>
        <source>No sound could be played</source>
        <translation>Es konnte kein Ton abgespielt werden</translation>
    </message>
    <message>
        <source>Lines %1 to %2 added</source>
        <translation>Zeilen %1 bis %2 angefügt</translation>
    </message>
    <message>
        <source>1 line, total %1</source>
        <translation>1 Zeile, Summe %1</translation>
    </message>
    <message numerus="yes">
        <source>%n lines, total %1</source>
        <translation>
            <numerusform>%n Zeile, Summe %1</numerusform>
            <numerusform>%n Zeilen, Summe %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Subtotal of line %1: %2; total %3</source>
        <translation>Zwischensumme von Zeile %1: %2; Summe %3</translation>
    </message>
    <message>
        <source>Subtotal of lines %1 to %2: %3; total %4</source>
        <translation>Zwischensumme der Zeilen %1 bis %2: %3; Summe %4</translation>
    </message>
    <message>
        <source>Tax %1 %: %2</source>
        <translation>Steuer %1 %: %2</translation>
    </message>
    <message>
        <source>Undid the typing on line %1</source>
        <translation>Das Getippte in Zeile %1 rückgängig gemacht</translation>
    </message>
    <message>
        <source>Redid the change to line %1</source>
        <translation>Die Änderung an Zeile %1 wiederholt</translation>
    </message>
    <message>
        <source>Undid the change to line %1</source>
        <translation>Die Änderung an Zeile %1 rückgängig gemacht</translation>
    </message>
    <message>
        <source>Redid the note on line %1</source>
        <translation>Die Notiz an Zeile %1 wiederholt</translation>
    </message>
    <message>
        <source>Undid the note on line %1</source>
        <translation>Die Notiz an Zeile %1 rückgängig gemacht</translation>
    </message>
    <message>
        <source>Redid the line inserted as line %1</source>
        <translation>Die als Zeile %1 eingefügte Zeile wiederholt</translation>
    </message>
    <message>
        <source>Undid the line inserted as line %1</source>
        <translation>Die als Zeile %1 eingefügte Zeile rückgängig gemacht</translation>
    </message>
    <message>
        <source>Redid the removal of line %1</source>
        <translation>Das Entfernen von Zeile %1 wiederholt</translation>
    </message>
    <message>
        <source>Undid the removal of line %1</source>
        <translation>Das Entfernen von Zeile %1 rückgängig gemacht</translation>
    </message>
    <message>
        <source>Redid the tax line</source>
        <translation>Die Steuerzeile wiederholt</translation>
    </message>
    <message>
        <source>Undid the tax line</source>
        <translation>Die Steuerzeile rückgängig gemacht</translation>
    </message>
    <message>
        <source>Redid Clear</source>
        <translation>Löschen wiederholt</translation>
    </message>
    <message>
        <source>Undid Clear: 1 line back</source>
        <translation>Löschen rückgängig gemacht: 1 Zeile wieder da</translation>
    </message>
    <message numerus="yes">
        <source>Undid Clear: %n lines back</source>
        <translation>
            <numerusform>Löschen rückgängig gemacht: %n Zeile wieder da</numerusform>
            <numerusform>Löschen rückgängig gemacht: %n Zeilen wieder da</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to the recorded tape</source>
        <translation>Zurück zum gespeicherten Streifen</translation>
    </message>
    <message>
        <source>The changes not recorded are back</source>
        <translation>Die ungespeicherten Änderungen sind wieder da</translation>
    </message>
    <message>
        <source>Redid the lines pasted from line %1</source>
        <translation>Die ab Zeile %1 eingefügten Zeilen wiederholt</translation>
    </message>
    <message>
        <source>Undid the lines pasted from line %1</source>
        <translation>Die ab Zeile %1 eingefügten Zeilen rückgängig gemacht</translation>
    </message>
    <message>
        <source>Line %1 removed</source>
        <translation>Zeile %1 entfernt</translation>
    </message>
    <message>
        <source>Line %1 emptied</source>
        <translation>Zeile %1 geleert</translation>
    </message>
    <message>
        <source>Top of the tape</source>
        <translation>Anfang des Streifens</translation>
    </message>
    <message>
        <source>End of the tape</source>
        <translation>Ende des Streifens</translation>
    </message>
    <message>
        <source>Stopped at line %1</source>
        <translation>Angehalten bei Zeile %1</translation>
    </message>
    <message>
        <source>Stopped in the subtotal</source>
        <translation>In der Zwischensumme angehalten</translation>
    </message>
    <message>
        <source>Stopped in the total</source>
        <translation>In der Summe angehalten</translation>
    </message>
    <message>
        <source>Read to the end of the range</source>
        <translation>Bis zum Ende des Bereichs vorgelesen</translation>
    </message>
    <message>
        <source>Read to the end of the tape</source>
        <translation>Bis zum Ende des Streifens vorgelesen</translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <translation>Gedruckt auf %1</translation>
    </message>
    <message>
        <source>Printing cancelled</source>
        <translation>Drucken abgebrochen</translation>
    </message>
    <message>
        <source>The tape could not be printed to %1</source>
        <translation>Der Streifen konnte nicht auf %1 gedruckt werden</translation>
    </message>
    <message>
        <source>Redid the lines added from line %1</source>
        <translation>Die ab Zeile %1 hinzugefügten Zeilen wiederholt</translation>
    </message>
    <message>
        <source>Undid the lines added from line %1</source>
        <translation>Die ab Zeile %1 hinzugefügten Zeilen rückgängig gemacht</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>The tape file could not be read whole; it was kept as
%1</source>
        <translation>Die Streifendatei konnte nicht ganz gelesen werden; sie wurde aufbewahrt als
%1</translation>
    </message>
    <message>
        <source>The tape file was changed by another window or program since this window read it; that file was kept as
%1</source>
        <translation>Die Streifendatei wurde von einem anderen Fenster oder Programm geändert, seit dieses Fenster sie gelesen hat; diese Datei wurde aufbewahrt als
%1</translation>
    </message>
    <message>
        <source>The tape could not be recorded: the tape file is read-only
%1</source>
        <translation>Der Streifen konnte nicht gespeichert werden: die Streifendatei ist schreibgeschützt
%1</translation>
    </message>
    <message>
        <source>The tape could not be recorded: the file there could not be read whole and could not be kept aside (%1)
%2</source>
        <translation>Der Streifen konnte nicht gespeichert werden: die Datei dort konnte nicht ganz gelesen und nicht beiseitegelegt werden (%1)
%2</translation>
    </message>
    <message>
        <source>The tape could not be recorded: the file there was changed by another window or program and could not be kept aside (%1)
%2</source>
        <translation>Der Streifen konnte nicht gespeichert werden: die Datei dort wurde von einem anderen Fenster oder Programm geändert und konnte nicht beiseitegelegt werden (%1)
%2</translation>
    </message>
    <message>
        <source>The tape file could not be read, so the tape starts empty.</source>
        <translation>Die Streifendatei konnte nicht gelesen werden, daher beginnt der Streifen leer.</translation>
    </message>
    <message>
        <source>The tape file could not be read whole: no line was read.</source>
        <translation>Die Streifendatei konnte nicht ganz gelesen werden: keine Zeile wurde gelesen.</translation>
    </message>
    <message>
        <source>The tape file could not be read whole: 1 line was read.</source>
        <translation>Die Streifendatei konnte nicht ganz gelesen werden: 1 Zeile wurde gelesen.</translation>
    </message>
    <message numerus="yes">
        <source>The tape file could not be read whole: %n lines were read.</source>
        <translation>
            <numerusform>Die Streifendatei konnte nicht ganz gelesen werden: %n Zeile wurde gelesen.</numerusform>
            <numerusform>Die Streifendatei konnte nicht ganz gelesen werden: %n Zeilen wurden gelesen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1
The file will be kept under a name of its own at the first Record:
%2</source>
        <translation>%1
Die Datei wird beim ersten Speichern unter einem eigenen Namen aufbewahrt:
%2</translation>
    </message>
    <message>
        <source>The tape could not be recorded: %1
%2</source>
        <translation>Der Streifen konnte nicht gespeichert werden: %1
%2</translation>
    </message>
    <message>
        <source>Record screen ?</source>
        <translation>Streifen speichern?</translation>
    </message>
    <message>
        <source>Clear screen ?</source>
        <translation>Streifen löschen?</translation>
    </message>
    <message>
        <source>The tape could not be recorded: another program kept the tape&apos;s folder locked for two seconds; the tape stays in the window
%1</source>
        <translation>Der Streifen konnte nicht gespeichert werden: ein anderes Programm hielt den Ordner des Streifens zwei Sekunden lang gesperrt; der Streifen bleibt im Fenster
%1</translation>
    </message>
    <message>
        <source>The tape file could not be read (%1), so the tape starts empty.</source>
        <translation>Die Streifendatei konnte nicht gelesen werden (%1), daher beginnt der Streifen leer.</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>a parenthesis inside a parenthesis</source>
        <translation>eine Klammer in einer Klammer</translation>
    </message>
    <message>
        <source>a parenthesis is closed that was not opened</source>
        <translation>eine Klammer wird geschlossen, die nicht geöffnet wurde</translation>
    </message>
    <message>
        <source>a parenthesis is not closed</source>
        <translation>eine Klammer ist nicht geschlossen</translation>
    </message>
    <message>
        <source>more points than digits</source>
        <translation>mehr Punkte als Ziffern</translation>
    </message>
    <message>
        <source>the line ends with an operator</source>
        <translation>die Zeile endet mit einem Rechenzeichen</translation>
    </message>
    <message>
        <source>times or divided by needs a number before it</source>
        <translation>Mal oder Geteilt braucht eine Zahl davor</translation>
    </message>
    <message>
        <source>two operators in a row</source>
        <translation>zwei Rechenzeichen hintereinander</translation>
    </message>
    <message>
        <source>nothing between the parentheses</source>
        <translation>nichts zwischen den Klammern</translation>
    </message>
    <message>
        <source>an operator needs a number after it</source>
        <translation>ein Rechenzeichen braucht eine Zahl danach</translation>
    </message>
    <message>
        <source>a number right after a closing parenthesis</source>
        <translation>eine Zahl direkt nach einer schließenden Klammer</translation>
    </message>
    <message>
        <source>two points in one number</source>
        <translation>zwei Punkte in einer Zahl</translation>
    </message>
    <message>
        <source>a point without digits</source>
        <translation>ein Punkt ohne Ziffern</translation>
    </message>
    <message>
        <source>a character that is not part of a sum</source>
        <translation>ein Zeichen, das nicht zu einer Rechnung gehört</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <source>the amount is too large</source>
        <translation>der Betrag ist zu groß</translation>
    </message>
    <message>
        <source>the total would be too large</source>
        <translation>die Summe würde zu groß</translation>
    </message>
    <message>
        <source>the line is too long</source>
        <translation>die Zeile ist zu lang</translation>
    </message>
    <message>
        <source>the line is empty</source>
        <translation>die Zeile ist leer</translation>
    </message>
    <message>
        <source>percent goes at the end of the line</source>
        <translation>Prozent gehört ans Ende der Zeile</translation>
    </message>
    <message>
        <source>the amount above is too long to go on from</source>
        <translation>der Betrag darüber ist zu lang, um damit weiterzurechnen</translation>
    </message>
    <message>
        <source>the tape is full</source>
        <translation>der Streifen ist voll</translation>
    </message>
    <message>
        <source>line 100 is the last line of the tape</source>
        <translation>Zeile 100 ist die letzte Zeile des Streifens</translation>
    </message>
    <message>
        <source>the new line already follows the last line</source>
        <translation>die neue Zeile folgt schon auf die letzte Zeile</translation>
    </message>
    <message>
        <source>no stored line to note</source>
        <translation>keine gespeicherte Zeile für eine Notiz</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>nichts rückgängig zu machen</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>nichts zu wiederholen</translation>
    </message>
    <message>
        <source>the subtotal is too large</source>
        <translation>die Zwischensumme ist zu groß</translation>
    </message>
    <message>
        <source>no room on the tape for the tax line</source>
        <translation>kein Platz auf dem Streifen für die Steuerzeile</translation>
    </message>
    <message>
        <source>the tax line is too long</source>
        <translation>die Steuerzeile ist zu lang</translation>
    </message>
    <message>
        <source>the tape is not recorded in subtotal mode</source>
        <translation>im Zwischensummenmodus wird der Streifen nicht gespeichert</translation>
    </message>
    <message>
        <source>the tape could not be recorded</source>
        <translation>der Streifen konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>a tax rate is a percent such as 8.25</source>
        <translation>ein Steuersatz ist ein Prozentwert wie 8.25</translation>
    </message>
    <message>
        <source>there is no tax to back out at this rate</source>
        <translation>bei diesem Satz gibt es keine Steuer herauszurechnen</translation>
    </message>
    <message>
        <source>there is nothing to paste</source>
        <translation>es gibt nichts einzufügen</translation>
    </message>
    <message>
        <source>what was pasted is no amount</source>
        <translation>das Eingefügte ist kein Betrag</translation>
    </message>
    <message>
        <source>a comma followed by three digits could group thousands or be a decimal point</source>
        <translation>ein Komma mit drei Ziffern danach könnte Tausender trennen oder ein Dezimalpunkt sein</translation>
    </message>
    <message>
        <source>no room on the tape for the lines pasted</source>
        <translation>kein Platz auf dem Streifen für die eingefügten Zeilen</translation>
    </message>
    <message>
        <source>Not accepted</source>
        <translation>Nicht angenommen</translation>
    </message>
    <message>
        <source>Not accepted: %1</source>
        <translation>Nicht angenommen: %1</translation>
    </message>
</context>
<context>
    <name>RollPaint</name>
    <message>
        <source>Pennyrow tape</source>
        <translation>Pennyrow-Streifen</translation>
    </message>
    <message>
        <source>Print the tape</source>
        <translation>Streifen drucken</translation>
    </message>
    <message>
        <source>Pennyrow tape, printed %1 %2</source>
        <translation>Pennyrow-Streifen, gedruckt am %1 um %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Never ask</source>
        <translation>Nie fragen</translation>
    </message>
    <message>
        <source>Ask before a Clear</source>
        <translation>Vor dem Löschen fragen</translation>
    </message>
    <message>
        <source>Ask before a Record</source>
        <translation>Vor dem Speichern fragen</translation>
    </message>
    <message>
        <source>Ask before a Clear and before a Record</source>
        <translation>Vor dem Löschen und vor dem Speichern fragen</translation>
    </message>
    <message>
        <source>Pennyrow settings</source>
        <translation>Pennyrow-Einstellungen</translation>
    </message>
    <message>
        <source>Tax rate in percent:</source>
        <translation>Steuersatz in Prozent:</translation>
    </message>
    <message>
        <source>Before Clear and Record:</source>
        <translation>Vor Löschen und Speichern:</translation>
    </message>
    <message>
        <source>The tape file keeps these two; Record writes them with the tape.</source>
        <translation>Die Streifendatei hält diese beiden; Speichern schreibt sie mit dem Streifen.</translation>
    </message>
    <message>
        <source>The program keeps these for every tape, never in the tape file.</source>
        <translation>Das Programm hält diese für jeden Streifen, nie in der Streifendatei.</translation>
    </message>
</context>
<context>
    <name>TapeFiles</name>
    <message>
        <source>Tapes (*%1)</source>
        <translation>Streifen (*%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open a tape</source>
        <translation>Streifen öffnen</translation>
    </message>
    <message>
        <source>Record the tape as</source>
        <translation>Streifen speichern unter</translation>
    </message>
    <message>
        <source>Untitled - Pennyrow</source>
        <translation>Unbenannt - Pennyrow</translation>
    </message>
    <message>
        <source>%1 - Pennyrow</source>
        <translation>%1 - Pennyrow</translation>
    </message>
</context>
<context>
    <name>Tax</name>
    <message>
        <source>Tax at %1 % backed out of %2</source>
        <translation>Steuer zu %1 % aus %2 herausgerechnet</translation>
    </message>
    <message>
        <source>Tax backed out of %1</source>
        <translation>Steuer aus %1 herausgerechnet</translation>
    </message>
    <message>
        <source>Tax rate in percent:</source>
        <translation>Steuersatz in Prozent:</translation>
    </message>
</context>
<context>
    <name>TotalField</name>
    <message>
        <source>Total</source>
        <extracomment>The total field&apos;s caption; at most 14 characters.</extracomment>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <extracomment>The total field&apos;s caption in subtotal mode; at most 14 characters.</extracomment>
        <translation>Zwischensumme</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <extracomment>The total field&apos;s caption after a subtotal grew too large; at most 14 characters.</extracomment>
        <translation>SUMME</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>The changes not recorded yet cannot be kept beside the tape: %1.
%2
Until that is put right, only Record keeps what is typed.</source>
        <translation>Die noch nicht gespeicherten Änderungen können nicht neben dem Streifen aufbewahrt werden: %1.
%2
Bis das behoben ist, bewahrt nur Speichern auf, was getippt wird.</translation>
    </message>
    <message>
        <source>the changes found there could not be kept aside (%1)</source>
        <translation>die dort gefundenen Änderungen konnten nicht beiseitegelegt werden (%1)</translation>
    </message>
    <message>
        <source>%1, which is left alone</source>
        <translation>%1, das unangetastet bleibt</translation>
    </message>
    <message>
        <source>The tape was changed earlier and those changes were not recorded.</source>
        <translation>Der Streifen wurde früher geändert, und diese Änderungen wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The tape was changed on %1 at %2 and those changes were not recorded.</source>
        <translation>Der Streifen wurde am %1 um %2 geändert, und diese Änderungen wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>%1; those can be brought back.</source>
        <translation>%1; diese lassen sich zurückholen.</translation>
    </message>
    <message>
        <source>Bring them back, keep the recorded tape (the changes are then kept beside it, in a file of their own), or decide later (Ctrl+Z brings them back)?</source>
        <translation>Sie zurückholen, den gespeicherten Streifen behalten (die Änderungen werden dann daneben in einer eigenen Datei aufbewahrt) oder später entscheiden (Strg+Z holt sie zurück)?</translation>
    </message>
    <message>
        <source>The changes not recorded at the last close cannot be read: %1.
%2
It is left alone; until it is moved away, only Record keeps what is typed.</source>
        <translation>Die beim letzten Schließen nicht gespeicherten Änderungen können nicht gelesen werden: %1.
%2
Es bleibt unangetastet; bis es entfernt wird, bewahrt nur Speichern auf, was getippt wird.</translation>
    </message>
    <message>
        <source>%1.
The file is kept under a name of its own before anything replaces it:
%2</source>
        <translation>%1.
Die Datei wird unter einem eigenen Namen aufbewahrt, bevor etwas sie ersetzt:
%2</translation>
    </message>
    <message>
        <source>Bring them back</source>
        <translation>Zurückholen</translation>
    </message>
    <message>
        <source>Keep the recorded tape</source>
        <translation>Gespeicherten Streifen behalten</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Später entscheiden</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Balance %1</source>
        <translation>Saldo %1</translation>
    </message>
    <message>
        <source>Current line</source>
        <translation>Aktuelle Zeile</translation>
    </message>
    <message>
        <source>Type an expression; Enter stores it and adds it to the total</source>
        <translation>Einen Ausdruck tippen; Eingabe übernimmt ihn und addiert ihn zur Summe</translation>
    </message>
    <message>
        <source>No tape has been opened yet.</source>
        <translation>Es wurde noch kein Streifen geöffnet.</translation>
    </message>
    <message>
        <source>That tape is open in another window; record this one under another name.
%1</source>
        <translation>Dieser Streifen ist in einem anderen Fenster geöffnet; speichern Sie diesen unter einem anderen Namen.
%1</translation>
    </message>
</context>
</TS>
