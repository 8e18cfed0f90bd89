#include "dispatch/Dispatch.h"

#include <utility>

#include "commands/Export.h"
#include "commands/LineEditor.h"
#include "commands/Navigate.h"
#include "commands/Note.h"
#include "commands/Readback.h"
#include "commands/Record.h"
#include "commands/SubtotalMode.h"
#include "commands/Tax.h"
#include "commands/Undo.h"
#include "tape/Sound.h"

const Operations& RealOperations() {
    static const Operations ops{
        .LoadState = LoadState,
        .RecordTape = RecordTape,
        .ClearTape = ClearTape,
        .KeyPercent = KeyPercent,
        .CursorLeft = CursorLeft,
        .CursorRight = CursorRight,
        .Backspace = Backspace,
        .DeleteKey = DeleteKey,
        .InsertKey = InsertKey,
        .LineDown = LineDown,
        .LineUp = LineUp,
        .GoHome = GoHome,
        .GoEnd = GoEnd,
        .ToggleSubtotal = ToggleSubtotal,
        .AddTax = AddTax,
        .ErrorBeep = ErrorBeep,
        .SpeakTape = SpeakTape,
        .SpeakRange = SpeakRange,
        .NoteLine = NoteLine,
        .CopyTape = CopyTape,
        .PrintRoll = PrintRoll,
        .UndoChange = UndoChange,
        .RedoChange = RedoChange,
        .KeyChar = KeyChar,
        .KeyOperator = KeyOperator,
        .ChainOperator = ChainOperator,
        .RecallExpr = RecallExpr,
        .RecallValue = RecallValue,
        .PageScroll = PageScroll,
    };
    return ops;
}

namespace {

bool idle(const State& s) {
    return s.Speaking == FlagClear && s.SubMode == FlagClear;
}
bool notSpeaking(const State& s) {
    return s.Speaking == FlagClear;
}

// "+", "*" and "/" on an empty line below another continue from that line's
// result; "-" always starts a line, so a line can begin with a minus sign.
void operatorRule(const Operations& ops, State& s, int code) {
    if (s.CurLine > 0 && s.CurLen == 0 && code != '-')
        ops.ChainOperator(s, code);
    else
        ops.KeyOperator(s, code);
}

void clrRule(const Operations& ops, State& s) {
    if (s.Speaking != FlagClear)
        s.StopSpeech = FlagSet;
    else if (s.SubMode == FlagSet)
        ops.ToggleSubtotal(s);
    else
        ops.ClearTape(s);
}

void recRule(const Operations& ops, State& s) {
    if (idle(s))
        ops.RecordTape(s);
    else if (s.SubMode == FlagSet)
        ops.ErrorBeep(s);
}

void readbackRule(const Operations& ops, State& s) {
    if (s.SubMode == FlagClear)
        ops.SpeakTape(s);
    else
        ops.SpeakRange(s);
}

// Only the stored total goes to the clipboard: a line still being typed is
// not part of it.
void copyTotal(State& s) {
    s.platform->desk().setClipboard(AmountText(s.SubMode != FlagClear ? s.SubTotal : s.GrandTotal));
}

// The chords: letters held with Ctrl, which type nothing. The shift state
// is told apart only here; the navigation keys below ignore it.
bool chordRule(const Operations& ops, State& s, int keyCode, int modifiers) {
    if (modifiers == (Mod::Ctrl | Mod::Shift) && keyCode == Vk::Letter('C')) {
        if (notSpeaking(s))
            ops.CopyTape(s);
        return true;
    }
    if (modifiers == Mod::Ctrl && keyCode == Vk::Letter('P')) {
        if (notSpeaking(s))
            ops.PrintRoll(s);
        return true;
    }
    if (modifiers == Mod::Ctrl && keyCode == Vk::Letter('Z')) {
        if (idle(s))
            ops.UndoChange(s);
        return true;
    }
    if ((modifiers == (Mod::Ctrl | Mod::Shift) && keyCode == Vk::Letter('Z')) ||
        (modifiers == Mod::Ctrl && keyCode == Vk::Letter('Y'))) {
        if (idle(s))
            ops.RedoChange(s);
        return true;
    }
    return false;
}

} // namespace

void OnLoad(State& s, const TapeLocation& where, const Operations& ops) {
    s.loadNotices.clear();
    ops.LoadState(s, where);
    OfferUnrecorded(s);
    s.platform->scheduling().pumpEvents();
}

void OnLoadShown(State& s) {
    for (const std::string& notice : std::exchange(s.loadNotices, {}))
        s.platform->questions().notify(notice);
    AskAboutUnrecorded(s);
}

void OnClose(State& s) {
    RecordBeforeClose(s);
}

void OnKeyDown(State& s, int keyCode, int modifiers, const Operations& ops) {
    CommandScope command(s);
    if (chordRule(ops, s, keyCode, modifiers))
        return;
    switch (keyCode) {
    case Vk::PageUp:
        if (idle(s) && s.CurLine != 0)
            ops.PageScroll(s, -ViewRows);
        break;
    case Vk::PageDown:
        if (idle(s)) {
            if (s.CurLine == LastTapeLine)
                ops.ErrorBeep(s);
            else
                ops.PageScroll(s, +ViewRows);
        }
        break;
    case Vk::End:
        if (idle(s))
            ops.GoEnd(s);
        break;
    case Vk::Home:
        if (idle(s))
            ops.GoHome(s);
        break;
    case Vk::Left:
        if (idle(s))
            ops.CursorLeft(s);
        break;
    case Vk::Up:
        if (notSpeaking(s))
            ops.LineUp(s);
        break;
    case Vk::Right:
        if (idle(s))
            ops.CursorRight(s);
        break;
    case Vk::Down:
        ops.LineDown(s);
        break;
    case Vk::Insert:
        if (idle(s))
            ops.InsertKey(s);
        break;
    case Vk::Delete:
        if (idle(s))
            ops.DeleteKey(s);
        break;
    default:
        break;
    }
}

void OnKeyPress(State& s, int c, const Operations& ops) {
    CommandScope command(s);
    if (IsLineCharacter(c)) {
        if (idle(s))
            ops.KeyChar(s, c);
        return;
    }
    switch (c) {
    case ',':
        if (idle(s))
            ops.KeyChar(s, '.');
        break;
    case '+':
    case '-':
    case '*':
    case '/':
        if (idle(s))
            operatorRule(ops, s, c);
        break;
    case '%':
        if (idle(s))
            ops.KeyPercent(s);
        break;
    case Chr::Enter:
    case '=':
        ops.LineDown(s);
        break;
    case Chr::Backspace:
        if (idle(s))
            ops.Backspace(s);
        break;
    case 'S':
    case 's':
        readbackRule(ops, s);
        break;
    case 'T':
    case 't':
        if (notSpeaking(s))
            ops.ToggleSubtotal(s);
        break;
    case 'R':
    case 'r':
        recRule(ops, s);
        break;
    case 'C':
    case 'c':
        if (notSpeaking(s))
            copyTotal(s);
        break;
    case 'X':
    case 'Z':
    case 'x':
    case 'z':
        if (idle(s))
            ops.AddTax(s);
        break;
    case 'N':
    case 'n':
        if (idle(s))
            ops.NoteLine(s);
        break;
    default:
        break;
    }
}

void OnKeyStroke(State& s, int keyCode, int modifiers, int charCode, const Operations& ops) {
    // One key is one command, whatever its two events do.
    CommandScope command(s);
    OnKeyDown(s, keyCode, modifiers, ops);
    if (keyCode == Vk::Escape)
        OnClick(s, Button::BtnAc, 0, ops);
    else if (charCode != 0)
        OnKeyPress(s, charCode, ops);
}

void OnClick(State& s, Button button, int index, const Operations& ops) {
    CommandScope command(s);
    s.platform->screen().focusSink();
    switch (button) {
    case Button::BtnNum:
        if (idle(s) && IsNumberKey(index))
            ops.KeyChar(s, index);
        break;
    case Button::BtnOp:
        if (idle(s) && IsOperatorKey(index))
            operatorRule(ops, s, index);
        break;
    case Button::BtnAc:
        clrRule(ops, s);
        break;
    case Button::BtnRec:
        recRule(ops, s);
        break;
    case Button::BtnCk:
        readbackRule(ops, s);
        break;
    case Button::BtnTax:
        if (idle(s))
            ops.AddTax(s);
        break;
    case Button::BtnDel:
        if (idle(s))
            ops.DeleteKey(s);
        break;
    case Button::BtnIns:
        if (idle(s))
            ops.InsertKey(s);
        break;
    case Button::BtnLeft:
        if (idle(s))
            ops.CursorLeft(s);
        break;
    case Button::BtnRight:
        if (idle(s))
            ops.CursorRight(s);
        break;
    case Button::BtnUp:
        if (notSpeaking(s))
            ops.LineUp(s);
        break;
    case Button::BtnDown:
        ops.LineDown(s);
        break;
    case Button::BtnHome:
        if (idle(s)) {
            if (s.CurLine > 0)
                ops.GoHome(s);
            else
                ops.GoEnd(s);
        }
        break;
    }
}

void OnMouseUp(State& s, Label label, int row, const Operations& ops) {
    CommandScope command(s);
    switch (label) {
    case Label::EqaWin:
        if (idle(s) && row >= 0 && row < ViewRows)
            ops.RecallExpr(s, row);
        break;
    case Label::AnsWin:
        if (idle(s) && row >= 0 && row < ViewRows)
            ops.RecallValue(s, row);
        break;
    case Label::TotalWin:
        if (idle(s))
            ops.RecallValue(s, TotalFieldRow);
        break;
    case Label::TotalWin0:
        if (notSpeaking(s))
            ops.ToggleSubtotal(s);
        break;
    }
}
