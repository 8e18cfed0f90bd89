// The input dispatcher: every key, button click and label click becomes at
// most one operation, under the guards of the readback and subtotal mode.
// It knows nothing of the toolkit; the window and the script driver both
// feed it.
#pragma once

#include <functional>

#include "commands/AddLines.h"
#include "store/TapeLocation.h"
#include "tape/Keys.h"
#include "tape/State.h"

enum class Button {
    BtnAc,
    BtnRec,
    BtnCk,
    BtnTax,
    BtnIns,
    BtnDel,
    BtnLeft,
    BtnRight,
    BtnHome,
    BtnUp,
    BtnDown,
    BtnNum, // indexed by character code: 46, 48..57
    BtnOp,  // indexed by character code: 42, 43, 45, 47
};

// What one input ran: one of the operations below, or what a rule does by
// itself (the stop of a readback, the copy of the total); None when the
// input is in no table or its guard stopped it. The window tells a screen
// reader what an input did from it.
enum class Command {
    None,
    LoadState,
    RecordTape,
    ClearTape,
    KeyPercent,
    CursorLeft,
    CursorRight,
    Backspace,
    DeleteKey,
    InsertKey,
    LineDown,
    LineUp,
    GoHome,
    GoEnd,
    ToggleSubtotal,
    AddTax,
    ErrorBeep,
    SpeakTape,
    SpeakRange,
    NoteLine,
    CopyTape,
    PrintRoll,
    UndoChange,
    RedoChange,
    KeyChar,
    KeyOperator,
    ChainOperator,
    RecallExpr,
    RecallValue,
    PageScroll,
    StopReadback, // Clr or Esc while a readback runs: StopSpeech is set
    CopyTotal,    // "C": the total goes to the clipboard
    SetTaxRate,
    BackOutTax,
    PasteClipboard,
    OpenSettings,
    // What the window itself does, which runs no operation: the driver,
    // which has no window, does nothing for them.
    Quit,        // the program ends, as when the window is closed
    CloseWindow, // the window closes, as by its close box
    ZoomIn,      // the whole window one size larger
    ZoomOut,     // one size smaller
    ZoomReset,   // back to its own size
    ShowKeys,    // the window that lists every key
    ShowMenu,    // the menu of every command, at the current line
    ShowAbout,   // the program's version, licence and address
    OpenLine,
    AddLines,     // lines another program handed the window (--add)
    OpenTape,     // the window: another tape, chosen in a file dialog, in a window of its own
    NewTape,      // the window: a new window on a new, unnamed tape
    RecordTapeAs, // Record under a new name, after which the window shows that tape
    OpenRecent,   // the window: one of the tapes opened last, in a window of its own
};
// The last of the commands: a new one is added after it, and named here.
inline constexpr Command LastCommand = Command::OpenRecent;

// The operations the dispatcher calls, so that a test can see which one an
// input reaches; RealOperations() holds the calculator's own.
struct Operations {
    std::function<void(State&, const TapeLocation&)> LoadState;
    std::function<void(State&)> RecordTape;
    std::function<void(State&)> ClearTape;
    std::function<void(State&)> KeyPercent;
    std::function<void(State&)> CursorLeft;
    std::function<void(State&)> CursorRight;
    std::function<void(State&)> Backspace;
    std::function<void(State&)> DeleteKey;
    std::function<void(State&)> InsertKey;
    std::function<void(State&)> LineDown;
    std::function<void(State&)> LineUp;
    std::function<void(State&)> GoHome;
    std::function<void(State&)> GoEnd;
    std::function<void(State&)> ToggleSubtotal;
    std::function<void(State&)> AddTax;
    // The error sound of a key that is refused where it stands, for its cause.
    std::function<void(State&, Refusal)> ErrorBeep;
    std::function<void(State&)> SpeakTape;
    std::function<void(State&)> SpeakRange;
    std::function<void(State&)> NoteLine;
    std::function<void(State&)> CopyTape;
    std::function<void(State&)> PrintRoll;
    std::function<void(State&)> UndoChange;
    std::function<void(State&)> RedoChange;
    std::function<void(State&)> OpenLine;
    std::function<void(State&, int)> KeyChar;
    std::function<void(State&, int)> KeyOperator;
    std::function<void(State&, int)> ChainOperator;
    std::function<void(State&, int)> RecallExpr;
    std::function<void(State&, int)> RecallValue;
    std::function<void(State&, int)> PageScroll;
    std::function<void(State&)> SetTaxRate;
    std::function<void(State&)> BackOutTax;
    std::function<void(State&)> PasteClipboard;
    std::function<void(State&)> OpenSettings;
    std::function<void(State&)> RecordTapeAs;
};
const Operations& RealOperations();

// The window's Load: reads the state file where the tape lives and draws the
// view, then runs the event pump once.
void OnLoad(State& s, const TapeLocation& where, const Operations& ops = RealOperations());
// The window has drawn the tape it loaded (the driver, at once): what the
// load has to tell is told, and changes that were not recorded are offered.
// Kept apart from the load, so that the window is on the screen first.
// UndoChange when the changes were brought back, else None.
Command OnLoadShown(State& s);
// Whether the load left anything for OnLoadShown to tell or ask.
bool LoadHasMoreToTell(const State& s);
// The window closes, or the driver's input ends: what still waits for the
// tape's folder is tried once more. The window then runs what it left for
// when it is idle.
void OnClose(State& s);

// Lines handed to the window from outside (the command line's --add): all
// of them added after the last line as one step, or none, as AddLines
// says in `result`; while a readback runs or subtotal mode is on, nothing is
// done and `result` says why (busy). Returns AddLines when they were added.
Command OnAddLines(State& s, const std::vector<std::string>& lines, LinesAdded& result, bool& busy);

// Each input below returns the command it ran.
//
// A KeyDown with the modifiers held (Mod bits); the table ignores them but
// for the keys that are chords.
Command OnKeyDown(State& s, int keyCode, int modifiers = Mod::None,
                  const Operations& ops = RealOperations());
Command OnKeyPress(State& s, int charCode, const Operations& ops = RealOperations());
// One key as the window delivers it: its KeyDown with the modifiers held,
// then the KeyPress of the character it typed (0 for none). Esc clicks Clr,
// the window's cancel button, in place of a KeyPress. It returns the last
// command the two ran.
Command OnKeyStroke(State& s, int keyCode, int modifiers, int charCode,
                    const Operations& ops = RealOperations());
Command OnClick(State& s, Button button, int index = 0, const Operations& ops = RealOperations());
// MouseUp on EqaWin/AnsWin (row 0..6), TotalWin or TotalWin0, any mouse button.
Command OnMouseUp(State& s, Label label, int row = 0, const Operations& ops = RealOperations());
