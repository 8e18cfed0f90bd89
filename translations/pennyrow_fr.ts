<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>A desktop tape calculator with a running total.

Copyright (C) %1 The Pennyrow developers.
It is free software under the MIT licence.

Home page: %2
Source code: %3
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Accessible</name>
    <message>
        <source>Clear tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clears the tape; in subtotal mode leaves it; during reading stops it. Key: Escape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the tape. Key: R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds the tax on the total as a new line. Key: X or Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes the character at the cursor, or an emptied line. Key: Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves the cursor one character left. Key: Left arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves the cursor one character right. Key: Right arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stores the line and moves up one line. Key: Up arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stores the line and moves down one line. Key: Down arrow or Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home or end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goes to the first line, or from the first line to the end of the tape. Keys: Home, End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types a decimal point. Key: period or comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types plus. Key: +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types minus. Key: -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types times. Key: *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divided by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types divided by. Key: /</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speak subtotal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads the subtotal range aloud. Key: S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speak tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads the tape aloud from the current line. Key: S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types %1. Key: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserts a character space, or opens a blank line. Keys: Insert; Ctrl+Enter opens the line wherever the cursor stands</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaptionBar</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the window is laid out from left to right in every language, as its amounts are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option %1 is not taken: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option %1 works only with %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>options %1 and %2 do not go together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: pennyrow [OPTION]...
  or:  pennyrow --print-tape [--unrecorded] [--csv | --pdf FILE]
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A desktop tape calculator: type an expression, Enter adds it to the tape and
the grand total. Without options it opens the calculator window.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the version, copyright and licence and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print the recorded tape and exit, without a window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with --print-tape: print it as CSV, for a spreadsheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with --print-tape: write it to FILE as a PDF, as printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with --print-tape: the changes not recorded yet instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end the options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window also takes Qt&apos;s standard options, among them -platform NAME,
-display HOST:SCREEN, -style NAME, and -geometry +X+Y for its place on
X11 (-qwindowgeometry +X+Y elsewhere); it refuses -reverse, since it keeps
its layout from left to right.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tape is kept in $XDG_DATA_HOME/pennyrow/Pennyr20.txt (by default
~/.local/share/pennyrow/), or in Pennyr20.txt beside the program for a
portable copy.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status: 0 when all went well; 1 when the window has no display, the
tape file cannot be read or the output cannot be written; 2 for a command
line that is refused.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The manual, with the keys: man pennyrow
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright (C) %1 The Pennyrow developers
License MIT &lt;https://spdx.org/licenses/MIT.html&gt;
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandWindows</name>
    <message>
        <source>Digits, the point (or a comma), + - * /, ( ) and space type into the current line. A click on a tape row copies its expression or its amount into the line, a click on the total copies the total, and a right-click on the window opens the menu of every command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pennyrow keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Pennyrow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Clr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dn</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>Total, 1 item</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Total, %n items</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Line up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of the tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note on the line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the tape aloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store the line and go down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase the character before the cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert a space, or a blank line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete a character, or an emptied line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent: divide by 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste amounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtotal mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the tax line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back the tax out of the total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the whole tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record the tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Pennyrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a blank line after this one</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuGroup</name>
    <message>
        <source>Tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>Note for line %1:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Digit groups in the answers and the total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding-machine entry: 1234 is entered as 12.34</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent as a desk calculator: 200-10% is 180</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size of the window, in percent of its own</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintTape</name>
    <message>
        <source>there are no unrecorded changes to the tape: the tape file holds the tape as it was left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the unrecorded changes cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the tape file cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the tape file could not be read whole; printed are the lines before the fault: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PDF could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (see pennyrow --help)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>The tape could not be printed: the printing module pennyrow-print.so is missing beside the program.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>Line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtotal of line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtotal of lines %1 to %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>balance %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>editing; stored %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtotal %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax rate %1 percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tape recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied the tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tape cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound could be played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines %1 to %2 added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 line, total %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n lines, total %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Subtotal of line %1: %2; total %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtotal of lines %1 to %2: %3; total %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax %1 %: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undid the typing on line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redid the change to line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undid the change to line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redid the note on line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undid the note on line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redid the line inserted as line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undid the line inserted as line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redid the removal of line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undid the removal of line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redid the tax line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undid the tax line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redid Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undid Clear: 1 line back</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Undid Clear: %n lines back</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Back to the recorded tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes not recorded are back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redid the lines pasted from line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undid the lines pasted from line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 emptied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top of the tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of the tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped at line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped in the subtotal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped in the total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read to the end of the range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read to the end of the tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tape could not be printed to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>The tape file could not be read whole; it was kept as
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tape file was changed by another window or program since this window read it; that file was kept as
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tape could not be recorded: the tape file is read-only
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tape could not be recorded: the file there could not be read whole and could not be kept aside (%1)
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tape could not be recorded: the file there was changed by another window or program and could not be kept aside (%1)
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tape file could not be read, so the tape starts empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tape file could not be read whole: no line was read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tape file could not be read whole: 1 line was read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The tape file could not be read whole: %n lines were read.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1
The file will be kept under a name of its own at the first Record:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tape could not be recorded: %1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record screen ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear screen ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>a parenthesis inside a parenthesis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a parenthesis is closed that was not opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a parenthesis is not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more points than digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line ends with an operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>times or divided by needs a number before it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two operators in a row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing between the parentheses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an operator needs a number after it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number right after a closing parenthesis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two points in one number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a point without digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a character that is not part of a sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the amount is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the total would be too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>percent goes at the end of the line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the amount above is too long to go on from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the tape is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line 100 is the last line of the tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the new line already follows the last line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no stored line to note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the subtotal is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no room on the tape for the tax line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the tax line is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the tape is not recorded in subtotal mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the tape could not be recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a tax rate is a percent such as 8.25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no tax to back out at this rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is nothing to paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>what was pasted is no amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a comma followed by three digits could group thousands or be a decimal point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no room on the tape for the lines pasted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not accepted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not accepted: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RollPaint</name>
    <message>
        <source>Pennyrow tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pennyrow tape, printed %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Never ask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask before a Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask before a Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask before a Clear and before a Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pennyrow settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax rate in percent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before Clear and Record:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tape file keeps these two; Record writes them with the tape.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program keeps these for every tape, never in the tape file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tax</name>
    <message>
        <source>Tax at %1 % backed out of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax backed out of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax rate in percent:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TotalField</name>
    <message>
        <source>Total</source>
        <extracomment>The total field&apos;s caption; at most 14 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtotal</source>
        <extracomment>The total field&apos;s caption in subtotal mode; at most 14 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTAL</source>
        <extracomment>The total field&apos;s caption after a subtotal grew too large; at most 14 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>The tape was changed earlier and those changes were not recorded.
Ctrl+Z brings them back; Ctrl+Shift+Z then returns to the recorded tape.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tape was changed on %1 at %2 and those changes were not recorded.
Ctrl+Z brings them back; Ctrl+Shift+Z then returns to the recorded tape.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Balance %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type an expression; Enter stores it and adds it to the total</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
