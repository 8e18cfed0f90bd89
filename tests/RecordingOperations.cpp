/*
 * Builds a table of handlers that pass their own name to one shared callback and leave the State
 * untouched, so the notes come out in the order the handlers were called. Two local factories make
 * the entries that take just a State or a State and an int.
 */
#include "tests/RecordingOperations.h"

Operations RecordingOperations(std::function<void(const std::string&)> note) {
    Operations ops;
    // The name is held as a bare pointer, so it must outlive the table, as a string literal does.
    // Whatever note itself refers to must also still be alive when a handler runs.
    auto one = [note](const char* name) { return [note, name](State&) { note(name); }; };
    auto withArg = [note](const char* name) {
        return [note, name](State&, int v) {
            // The number is written in decimal with its sign, so PageScroll called with -1 notes
            // "PageScroll(-1)".
            note(std::string(name) + "(" + std::to_string(v) + ")");
        };
    };
    // Neither factory fits this parameter list; the location is dropped from the note.
    ops.LoadState = [note](State&, const TapeLocation&) { note("LoadState"); };
    ops.RecordTape = one("RecordTape");
    ops.ClearTape = one("ClearTape");
    ops.KeyPercent = one("KeyPercent");
    ops.CursorLeft = one("CursorLeft");
    ops.CursorRight = one("CursorRight");
    ops.Backspace = one("Backspace");
    ops.DeleteKey = one("DeleteKey");
    ops.InsertKey = one("InsertKey");
    ops.LineDown = one("LineDown");
    ops.LineUp = one("LineUp");
    ops.GoHome = one("GoHome");
    ops.GoEnd = one("GoEnd");
    ops.ToggleSubtotal = one("ToggleSubtotal");
    ops.AddTax = one("AddTax");
    // The Refusal is dropped, so different refusals leave the same note.
    ops.ErrorBeep = [note](State&, Refusal) { note("ErrorBeep"); };
    ops.SpeakTape = one("SpeakTape");
    ops.SpeakRange = one("SpeakRange");
    ops.NoteLine = one("NoteLine");
    ops.CopyTape = one("CopyTape");
    ops.PrintRoll = one("PrintRoll");
    ops.UndoChange = one("UndoChange");
    ops.RedoChange = one("RedoChange");
    ops.OpenLine = one("OpenLine");
    ops.KeyChar = withArg("KeyChar");
    ops.KeyOperator = withArg("KeyOperator");
    ops.ChainOperator = withArg("ChainOperator");
    ops.RecallExpr = withArg("RecallExpr");
    ops.RecallValue = withArg("RecallValue");
    ops.PageScroll = withArg("PageScroll");
    ops.SetTaxRate = one("SetTaxRate");
    ops.BackOutTax = one("BackOutTax");
    ops.PasteClipboard = one("PasteClipboard");
    ops.OpenSettings = one("OpenSettings");
    ops.RecordTapeAs = one("RecordTapeAs");
    return ops;
}
