/*
 * Turns each key, click and label release into one command and runs it. An input handler opens a
 * CommandScope, a choice function reads the state and picks a Choice without changing anything,
 * and perform runs that Choice through the Runners table and hands the command back to the caller.
 * Plain inputs come from constant tables of input, guard and command, while inputs whose meaning
 * depends on the current line, the readback or subtotal mode have small rule functions. An input
 * that is unknown or stopped by its guard ends as Command::None, which runs nothing. Loading,
 * closing and adding lines from outside have their own entry points at the end.
 */
#include "dispatch/Dispatch.h"

#include <cstddef>
#include <iterator>
#include <optional>
#include <utility>

#include "commands/Export.h"
#include "commands/LineEditor.h"
#include "commands/Navigate.h"
#include "commands/Note.h"
#include "commands/Paste.h"
#include "commands/Readback.h"
#include "commands/Record.h"
#include "commands/Settings.h"
#include "commands/SubtotalMode.h"
#include "commands/Tax.h"
#include "commands/Undo.h"
#include "tape/Sound.h"

// The table is built once, on the first call, and the same object is returned by reference
// afterwards, so it can serve as the handlers' default argument. The designated initializers must
// follow the order in which Operations declares its members. A member left out would be an empty
// std::function, which throws when it is called.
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
        .OpenLine = OpenLine,
        .KeyChar = KeyChar,
        .KeyOperator = KeyOperator,
        .ChainOperator = ChainOperator,
        .RecallExpr = RecallExpr,
        .RecallValue = RecallValue,
        .PageScroll = PageScroll,
        .SetTaxRate = SetTaxRate,
        .BackOutTax = BackOutTax,
        .PasteClipboard = PasteClipboard,
        .OpenSettings = OpenSettings,
        .RecordTapeAs = RecordTapeAs,
    };
    return ops;
}

namespace {

// A command with what it takes: a character code, a view row, a number of
// lines to scroll.
struct Choice {
    // A default Choice{} therefore means "do nothing": perform finds no operation for None and
    // just returns it.
    Command command = Command::None;
    int arg = 0;
};

// idle: neither a readback nor subtotal mode; notSpeaking: no readback;
// none: no test.
enum class Guard { Idle, NotSpeaking, None };

// Speaking and SubMode are independent flags, so Idle needs both clear, while NotSpeaking lets a
// command through in subtotal mode.
bool passes(Guard guard, const State& s) {
    switch (guard) {
    case Guard::Idle:
        return s.Speaking == FlagClear && s.SubMode == FlagClear;
    case Guard::NotSpeaking:
        return s.Speaking == FlagClear;
    case Guard::None:
        return true;
    }
    // Reached only by a value outside the enum; such a guard lets nothing through.
    return false;
}

// The Choice is already built when the guard is tested, so building one must not change the state.
Choice when(Guard guard, const State& s, Choice c) {
    return passes(guard, s) ? c : Choice{};
}

// An entry of an input table that runs one command under its guard.
struct Entry {
    int input; // the key code, the character or the button
    Guard guard;
    Command command;
    int arg = 0;
};

// What the table says of the input, if it has an entry for it.
template <std::size_t N>
std::optional<Choice> lookUp(const Entry (&table)[N], int input, const State& s) {
    // The first matching entry decides, so an input should stand in a table once. An entry whose
    // guard fails yields an empty Choice, not nullopt; nullopt means only that the table has no
    // such input.
    for (const Entry& e : table)
        if (e.input == input)
            return when(e.guard, s, {e.command, e.arg});
    return std::nullopt;
}

// Keys whose command is fixed. Page Up and Page Down are absent because keyDownChoice must look at
// the current line first. Down has no guard, so LineDown is called during a readback and in
// subtotal mode too, while Up is held back only by a readback.
constexpr Entry KeyDowns[] = {
    {Vk::End, Guard::Idle, Command::GoEnd},         {Vk::Home, Guard::Idle, Command::GoHome},
    {Vk::Left, Guard::Idle, Command::CursorLeft},   {Vk::Up, Guard::NotSpeaking, Command::LineUp},
    {Vk::Right, Guard::Idle, Command::CursorRight}, {Vk::Down, Guard::None, Command::LineDown},
    {Vk::Insert, Guard::Idle, Command::InsertKey},  {Vk::Delete, Guard::Idle, Command::DeleteKey},
};

// The letters by their small letter: either case does the same.
constexpr Entry KeyPresses[] = {
    {',', Guard::Idle, Command::KeyChar, '.'}, // a comma enters a decimal point
    {'%', Guard::Idle, Command::KeyPercent},
    {Chr::Enter, Guard::None, Command::LineDown},
    {'=', Guard::None, Command::LineDown},
    {Chr::Backspace, Guard::Idle, Command::Backspace},
    {'t', Guard::NotSpeaking, Command::ToggleSubtotal},
    {'c', Guard::NotSpeaking, Command::CopyTotal},
    {'x', Guard::Idle, Command::AddTax},
    {'z', Guard::Idle, Command::AddTax},
    {'n', Guard::Idle, Command::NoteLine},
    {'i', Guard::Idle, Command::BackOutTax},
};

// Buttons that do the same in every state, with the guards their keys have. A button that
// clickChoice names in its switch never gets here, so an entry for it in this table would have no
// effect.
constexpr Entry Clicks[] = {
    {static_cast<int>(Button::BtnTax), Guard::Idle, Command::AddTax},
    {static_cast<int>(Button::BtnDel), Guard::Idle, Command::DeleteKey},
    {static_cast<int>(Button::BtnIns), Guard::Idle, Command::InsertKey},
    {static_cast<int>(Button::BtnLeft), Guard::Idle, Command::CursorLeft},
    {static_cast<int>(Button::BtnRight), Guard::Idle, Command::CursorRight},
    {static_cast<int>(Button::BtnUp), Guard::NotSpeaking, Command::LineUp},
    {static_cast<int>(Button::BtnDown), Guard::None, Command::LineDown},
};

// The chords: letters held with Ctrl, which type nothing, and the keys of
// the window's own commands. The shift state is told apart only here; the
// navigation keys ignore it.
struct Chord {
    int key;
    // Compared for equality, not as a mask: Ctrl+Shift+P does not match the Ctrl+P chord.
    int modifiers;
    Guard guard;
    Command command;
};

// Searched before KeyDowns, so a chord can take over a navigation key: Shift+Insert pastes,
// whereas Insert with any modifiers not listed here falls through to InsertKey. Each pair of key
// and modifiers should appear once, since the first match wins.
constexpr Chord Chords[] = {
    {Vk::Letter('C'), Mod::Ctrl | Mod::Shift, Guard::NotSpeaking, Command::CopyTape},
    {Vk::Letter('P'), Mod::Ctrl, Guard::NotSpeaking, Command::PrintRoll},
    {Vk::Letter('Z'), Mod::Ctrl, Guard::Idle, Command::UndoChange},
    {Vk::Letter('Z'), Mod::Ctrl | Mod::Shift, Guard::Idle, Command::RedoChange},
    {Vk::Letter('Y'), Mod::Ctrl, Guard::Idle, Command::RedoChange},
    {Vk::Letter('T'), Mod::Ctrl, Guard::Idle, Command::SetTaxRate},
    {Vk::Letter('V'), Mod::Ctrl, Guard::Idle, Command::PasteClipboard},
    {Vk::Insert, Mod::Shift, Guard::Idle, Command::PasteClipboard},
    {Vk::Comma, Mod::Ctrl, Guard::NotSpeaking, Command::OpenSettings},
    // The window's: they work whatever the calculator is doing, as its close
    // box and its frame do.
    {Vk::Letter('Q'), Mod::Ctrl, Guard::None, Command::Quit},
    {Vk::Letter('W'), Mod::Ctrl, Guard::None, Command::CloseWindow},
    // Plus is Shift and "=" on some keyboards, a key of its own on others
    // and on the number pad.
    {Vk::Plus, Mod::Ctrl, Guard::None, Command::ZoomIn},
    {Vk::Plus, Mod::Ctrl | Mod::Shift, Guard::None, Command::ZoomIn},
    {Vk::Equals, Mod::Ctrl, Guard::None, Command::ZoomIn},
    {Vk::Minus, Mod::Ctrl, Guard::None, Command::ZoomOut},
    {Vk::Digit0, Mod::Ctrl, Guard::None, Command::ZoomReset},
    {Vk::F1, Mod::None, Guard::None, Command::ShowKeys},
    {Vk::F10, Mod::Shift, Guard::None, Command::ShowMenu},
    {Vk::Menu, Mod::None, Guard::None, Command::ShowMenu},
    // Insert is the screen reader's own key on a desktop keyboard, so a line
    // can be opened with Ctrl+Enter too.
    {Vk::Enter, Mod::Ctrl, Guard::Idle, Command::OpenLine},
    // Other tapes, each in a window of its own, and this one under a new name.
    {Vk::Letter('O'), Mod::Ctrl, Guard::NotSpeaking, Command::OpenTape},
    {Vk::Letter('N'), Mod::Ctrl, Guard::NotSpeaking, Command::NewTape},
    {Vk::Letter('S'), Mod::Ctrl | Mod::Shift, Guard::Idle, Command::RecordTapeAs},
};

// Looks only at key and modifiers, not at the guard, so OnKeyStroke also swallows the character of
// a chord that was refused.
bool isChord(int keyCode, int modifiers) {
    for (const Chord& chord : Chords)
        if (chord.key == keyCode && chord.modifiers == modifiers)
            return true;
    return false;
}

// "+", "*" and "/" on an empty line below another continue from that line's
// result; "-" always starts a line, so a line can begin with a minus sign.
Choice operatorRule(const State& s, int code) {
    if (s.CurLine > 0 && s.CurLen == 0 && code != '-')
        return {Command::ChainOperator, code};
    return {Command::KeyOperator, code};
}

// The order of the tests makes Clr undo the innermost thing first. With a readback running in
// subtotal mode, one press stops the readback, a press after it has ended leaves subtotal mode,
// and only a further one clears the tape.
Choice clrRule(const State& s) {
    if (s.Speaking != FlagClear)
        return {Command::StopReadback};
    if (s.SubMode == FlagSet)
        return {Command::ToggleSubtotal};
    return {Command::ClearTape};
}

// Refused in subtotal mode with a beep that carries its cause, even if a readback is running as
// well. During a readback outside subtotal mode the key is silently ignored.
Choice recRule(const State& s) {
    if (passes(Guard::Idle, s))
        return {Command::RecordTape};
    if (s.SubMode == FlagSet)
        return {Command::ErrorBeep, static_cast<int>(Refusal::RecordInSubtotalMode)};
    return {};
}

// Tests no guard, so the readback operation is called even when Speaking is already set.
Choice readbackRule(const State& s) {
    return {s.SubMode == FlagClear ? Command::SpeakTape : Command::SpeakRange};
}

// Chords come first, then the page keys, which depend on the current line, and last the table,
// which ignores the modifiers.
Choice keyDownChoice(const State& s, int keyCode, int modifiers) {
    // A chord whose guard fails is still a chord, and goes no further.
    for (const Chord& chord : Chords)
        if (chord.key == keyCode && chord.modifiers == modifiers)
            return when(chord.guard, s, {chord.command});
    // On the first line there is nothing above, and the key does nothing, without a beep. The
    // argument is signed: negative scrolls up, positive down.
    if (keyCode == Vk::PageUp)
        return s.CurLine != 0 ? when(Guard::Idle, s, {Command::PageScroll, -ViewRows}) : Choice{};
    // Unlike Page Up at the top, Page Down on the last tape line is refused with a beep. The guard
    // wraps both outcomes, so even the beep is withheld while the calculator is not idle.
    if (keyCode == Vk::PageDown)
        return when(Guard::Idle, s,
                    s.CurLine == LastTapeLine
                        ? Choice{Command::ErrorBeep, static_cast<int>(Refusal::LastLineOfTape)}
                        : Choice{Command::PageScroll, +ViewRows});
    return lookUp(KeyDowns, keyCode, s).value_or(Choice{});
}

// Only A to Z change: 'T' is 84, and 84 - 65 + 97 = 116, which is 't'. Digits, signs and control
// characters pass unchanged, so they can be looked up in the same table.
int lowerLetter(int c) {
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

// Characters that go on the line are tried before operators, and both before the command letters.
// An entry in KeyPresses for a character that either of the first two tests accepts would never be
// reached.
Choice keyPressChoice(const State& s, int c) {
    if (IsLineCharacter(c))
        return when(Guard::Idle, s, {Command::KeyChar, c});
    if (IsOperatorKey(c))
        return when(Guard::Idle, s, operatorRule(s, c));
    const int key = lowerLetter(c);
    if (key == 's')
        return readbackRule(s);
    if (key == 'r')
        return recRule(s);
    return lookUp(KeyPresses, key, s).value_or(Choice{});
}

// The index matters only for BtnNum and BtnOp, where it is a character code; the other buttons
// ignore it.
Choice clickChoice(const State& s, Button button, int index) {
    switch (button) {
    case Button::BtnNum:
        // An index that is no number key gives None, so a wrong code from the caller never reaches
        // KeyChar.
        return IsNumberKey(index) ? when(Guard::Idle, s, {Command::KeyChar, index}) : Choice{};
    case Button::BtnOp:
        return IsOperatorKey(index) ? when(Guard::Idle, s, operatorRule(s, index)) : Choice{};
    case Button::BtnAc:
        return clrRule(s);
    case Button::BtnRec:
        return recRule(s);
    case Button::BtnCk:
        return readbackRule(s);
    case Button::BtnHome:
        // The button switches between the two ends: from any line below the first it goes home,
        // from the first line to the end. The Home key, by contrast, is GoHome everywhere.
        return when(Guard::Idle, s, {s.CurLine > 0 ? Command::GoHome : Command::GoEnd});
    default:
        return lookUp(Clicks, static_cast<int>(button), s).value_or(Choice{});
    }
}

Choice mouseUpChoice(const State& s, Label label, int row) {
    // Rows count from 0 at the top of the view; a row outside it recalls nothing. The total labels
    // ignore the row.
    const bool inView = row >= 0 && row < ViewRows;
    switch (label) {
    case Label::EqaWin:
        return inView ? when(Guard::Idle, s, {Command::RecallExpr, row}) : Choice{};
    case Label::AnsWin:
        return inView ? when(Guard::Idle, s, {Command::RecallValue, row}) : Choice{};
    case Label::TotalWin:
        // TotalFieldRow takes the place of a view row, telling RecallValue which field was
        // clicked.
        return when(Guard::Idle, s, {Command::RecallValue, TotalFieldRow});
    case Label::TotalWin0:
        return when(Guard::NotSpeaking, s, {Command::ToggleSubtotal});
    }
    return {};
}

// Which operation runs each command, in the order of the commands.
struct Runner {
    Command command;
    // At most one of the two member pointers is set in an entry. When both are null, perform
    // either handles the command itself or merely returns it for the caller to act on.
    std::function<void(State&)> Operations::*plain;
    std::function<void(State&, int)> Operations::*withArg;
};

// Indexed directly by the command's number, so the entries must stand in the order of the Command
// enum.
constexpr Runner Runners[] = {
    {Command::None, nullptr, nullptr},
    {Command::LoadState, nullptr, nullptr}, // OnLoad runs it, with where the tape lives
    {Command::RecordTape, &Operations::RecordTape, nullptr},
    {Command::ClearTape, &Operations::ClearTape, nullptr},
    {Command::KeyPercent, &Operations::KeyPercent, nullptr},
    {Command::CursorLeft, &Operations::CursorLeft, nullptr},
    {Command::CursorRight, &Operations::CursorRight, nullptr},
    {Command::Backspace, &Operations::Backspace, nullptr},
    {Command::DeleteKey, &Operations::DeleteKey, nullptr},
    {Command::InsertKey, &Operations::InsertKey, nullptr},
    {Command::LineDown, &Operations::LineDown, nullptr},
    {Command::LineUp, &Operations::LineUp, nullptr},
    {Command::GoHome, &Operations::GoHome, nullptr},
    {Command::GoEnd, &Operations::GoEnd, nullptr},
    {Command::ToggleSubtotal, &Operations::ToggleSubtotal, nullptr},
    {Command::AddTax, &Operations::AddTax, nullptr},
    {Command::ErrorBeep, nullptr, nullptr}, // with its cause
    {Command::SpeakTape, &Operations::SpeakTape, nullptr},
    {Command::SpeakRange, &Operations::SpeakRange, nullptr},
    {Command::NoteLine, &Operations::NoteLine, nullptr},
    {Command::CopyTape, &Operations::CopyTape, nullptr},
    {Command::PrintRoll, &Operations::PrintRoll, nullptr},
    {Command::UndoChange, &Operations::UndoChange, nullptr},
    {Command::RedoChange, &Operations::RedoChange, nullptr},
    {Command::KeyChar, nullptr, &Operations::KeyChar},
    {Command::KeyOperator, nullptr, &Operations::KeyOperator},
    {Command::ChainOperator, nullptr, &Operations::ChainOperator},
    {Command::RecallExpr, nullptr, &Operations::RecallExpr},
    {Command::RecallValue, nullptr, &Operations::RecallValue},
    {Command::PageScroll, nullptr, &Operations::PageScroll},
    {Command::StopReadback, nullptr, nullptr},
    {Command::CopyTotal, nullptr, nullptr},
    {Command::SetTaxRate, &Operations::SetTaxRate, nullptr},
    {Command::BackOutTax, &Operations::BackOutTax, nullptr},
    {Command::PasteClipboard, &Operations::PasteClipboard, nullptr},
    {Command::OpenSettings, &Operations::OpenSettings, nullptr},
    {Command::Quit, nullptr, nullptr},
    {Command::CloseWindow, nullptr, nullptr},
    {Command::ZoomIn, nullptr, nullptr},
    {Command::ZoomOut, nullptr, nullptr},
    {Command::ZoomReset, nullptr, nullptr},
    {Command::ShowKeys, nullptr, nullptr},
    {Command::ShowMenu, nullptr, nullptr},
    {Command::ShowAbout, nullptr, nullptr},
    {Command::OpenLine, &Operations::OpenLine, nullptr},
    {Command::AddLines, nullptr, nullptr}, // OnAddLines runs it, with the lines
    {Command::OpenTape, nullptr, nullptr},
    {Command::NewTape, nullptr, nullptr},
    {Command::RecordTapeAs, &Operations::RecordTapeAs, nullptr},
    {Command::OpenRecent, nullptr, nullptr},
};

// Checks at compile time that entry i belongs to command i: InsertKey is number 9, so it must be
// Runners[9]. The final count catches a command added at the end without a runner, which would
// otherwise index past the table, but only if LastCommand was moved along with it.
constexpr bool runnersInOrder() {
    for (std::size_t i = 0; i < std::size(Runners); ++i)
        if (static_cast<std::size_t>(Runners[i].command) != i)
            return false;
    return static_cast<std::size_t>(LastCommand) + 1 == std::size(Runners);
}
static_assert(runnersInOrder(), "one runner for each command, in the commands' order");

// Only the stored total goes to the clipboard: a line still being typed is
// not part of it.
void copyTotal(State& s) {
    // In subtotal mode the subtotal is copied, otherwise the grand total.
    s.platform->desk().setClipboard(AmountText(s.SubMode != FlagClear ? s.SubTotal : s.GrandTotal));
}

// Calls through the ops it is given, not through RealOperations, so a test can substitute its own
// functions. The arg means what the command makes of it: a character, a row, a scroll distance or
// a Refusal.
Command perform(const Operations& ops, State& s, Choice c) {
    const Runner& runner = Runners[static_cast<std::size_t>(c.command)];
    if (runner.plain != nullptr)
        (ops.*runner.plain)(s);
    else if (runner.withArg != nullptr)
        (ops.*runner.withArg)(s, c.arg);
    else if (c.command == Command::ErrorBeep)
        ops.ErrorBeep(s, static_cast<Refusal>(c.arg));
    else if (c.command == Command::StopReadback)
        s.StopSpeech = FlagSet;
    else if (c.command == Command::CopyTotal)
        copyTotal(s);
    // Returned whatever the operation achieved: it says which command was run, not that anything
    // changed.
    return c.command;
}

} // namespace

void OnLoad(State& s, const TapeLocation& where, const Operations& ops) {
    // Emptied before the load, so that OnLoadShown tells only what this load leaves behind.
    s.loadNotices.clear();
    ops.LoadState(s, where);
    OfferUnrecorded(s);
    s.platform->scheduling().pumpEvents();
}

// Must be asked before OnLoadShown, which empties the notices.
bool LoadHasMoreToTell(const State& s) {
    return !s.loadNotices.empty() || s.history.offered.has_value();
}

Command OnLoadShown(State& s) {
    // The list is emptied before the first notice is shown, so each is told once even if this
    // function is entered again meanwhile. The loop runs over the list that std::exchange
    // returned.
    for (const std::string& notice : std::exchange(s.loadNotices, {}))
        s.platform->questions().notify(notice);
    return AskAboutUnrecorded(s) ? Command::UndoChange : Command::None;
}

Command OnAddLines(State& s, const std::vector<std::string>& lines, LinesAdded& result,
                   bool& busy) {
    // Set on every call, so the caller need not initialise it. When it is true, result is left
    // exactly as it was passed in.
    busy = !passes(Guard::Idle, s);
    if (busy)
        return Command::None;
    // Opened only once the guard has passed, so a refused call starts no command; it stays open
    // until the return.
    CommandScope command(s);
    result = AddLines(s, lines);
    return result.added ? Command::AddLines : Command::None;
}

void OnClose(State& s) {
    RecordBeforeClose(s);
}

// The choice is made from the state as it was before the operation runs, and both happen inside
// the one scope.
Command OnKeyDown(State& s, int keyCode, int modifiers, const Operations& ops) {
    CommandScope command(s);
    return perform(ops, s, keyDownChoice(s, keyCode, modifiers));
}

Command OnKeyPress(State& s, int c, const Operations& ops) {
    CommandScope command(s);
    return perform(ops, s, keyPressChoice(s, c));
}

Command OnKeyStroke(State& s, int keyCode, int modifiers, int charCode, const Operations& ops) {
    // One key is one command, whatever its two events do.
    CommandScope command(s);
    // Runs first, so the character that follows is judged by the state this leaves. The inner
    // handlers open scopes of their own inside the one above.
    const Command down = OnKeyDown(s, keyCode, modifiers, ops);
    // A chord's character (Ctrl+Enter's Enter) is part of the chord.
    if (isChord(keyCode, modifiers))
        return down;
    Command then = Command::None;
    // Esc is neither a chord nor in KeyDowns, so its KeyDown runs nothing and clrRule alone
    // decides. Any character delivered with it is dropped.
    if (keyCode == Vk::Escape)
        then = OnClick(s, Button::BtnAc, 0, ops);
    else if (charCode != 0)
        then = OnKeyPress(s, charCode, ops);
    // Plain Enter runs nothing as a KeyDown and LineDown as a character, so LineDown is returned;
    // an arrow key types no character, so its KeyDown command is returned.
    return then != Command::None ? then : down;
}

Command OnClick(State& s, Button button, int index, const Operations& ops) {
    CommandScope command(s);
    // Done before the choice, so the focus moves even when the click is then refused or does
    // nothing.
    s.platform->screen().focusSink();
    return perform(ops, s, clickChoice(s, button, index));
}

// Shares the path of OnClick but leaves the focus where it is.
Command OnMouseUp(State& s, Label label, int row, const Operations& ops) {
    CommandScope command(s);
    return perform(ops, s, mouseUpChoice(s, label, row));
}
