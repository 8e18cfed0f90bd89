#include "dispatch/Dispatch.h"

#include <cstddef>
#include <iterator>
#include <optional>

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

// A command with what it takes: a character code, a view row, a number of
// lines to scroll.
struct Choice {
    Command command = Command::None;
    int arg = 0;
};

bool idle(const State& s) {
    return s.Speaking == FlagClear && s.SubMode == FlagClear;
}
bool notSpeaking(const State& s) {
    return s.Speaking == FlagClear;
}
Choice ifIdle(const State& s, Choice c) {
    return idle(s) ? c : Choice{};
}
Choice ifNotSpeaking(const State& s, Choice c) {
    return notSpeaking(s) ? c : Choice{};
}

// "+", "*" and "/" on an empty line below another continue from that line's
// result; "-" always starts a line, so a line can begin with a minus sign.
Choice operatorRule(const State& s, int code) {
    if (s.CurLine > 0 && s.CurLen == 0 && code != '-')
        return {Command::ChainOperator, code};
    return {Command::KeyOperator, code};
}

Choice clrRule(const State& s) {
    if (s.Speaking != FlagClear)
        return {Command::StopReadback};
    if (s.SubMode == FlagSet)
        return {Command::ToggleSubtotal};
    return {Command::ClearTape};
}

Choice recRule(const State& s) {
    if (idle(s))
        return {Command::RecordTape};
    if (s.SubMode == FlagSet)
        return {Command::ErrorBeep};
    return {};
}

Choice readbackRule(const State& s) {
    return {s.SubMode == FlagClear ? Command::SpeakTape : Command::SpeakRange};
}

// The chords: letters held with Ctrl, which type nothing. The shift state
// is told apart only here; the navigation keys below ignore it. A chord
// whose guard fails is still a chord, and goes no further.
std::optional<Choice> chordRule(const State& s, int keyCode, int modifiers) {
    const bool ctrl = modifiers == Mod::Ctrl;
    const bool ctrlShift = modifiers == (Mod::Ctrl | Mod::Shift);
    if (ctrlShift && keyCode == Vk::Letter('C'))
        return ifNotSpeaking(s, {Command::CopyTape});
    if (ctrl && keyCode == Vk::Letter('P'))
        return ifNotSpeaking(s, {Command::PrintRoll});
    if (ctrl && keyCode == Vk::Letter('Z'))
        return ifIdle(s, {Command::UndoChange});
    if ((ctrlShift && keyCode == Vk::Letter('Z')) || (ctrl && keyCode == Vk::Letter('Y')))
        return ifIdle(s, {Command::RedoChange});
    return std::nullopt;
}

Choice keyDownChoice(const State& s, int keyCode, int modifiers) {
    if (const std::optional<Choice> chord = chordRule(s, keyCode, modifiers))
        return *chord;
    switch (keyCode) {
    case Vk::PageUp:
        return s.CurLine != 0 ? ifIdle(s, {Command::PageScroll, -ViewRows}) : Choice{};
    case Vk::PageDown:
        return ifIdle(s, s.CurLine == LastTapeLine ? Choice{Command::ErrorBeep}
                                                   : Choice{Command::PageScroll, +ViewRows});
    case Vk::End:
        return ifIdle(s, {Command::GoEnd});
    case Vk::Home:
        return ifIdle(s, {Command::GoHome});
    case Vk::Left:
        return ifIdle(s, {Command::CursorLeft});
    case Vk::Up:
        return ifNotSpeaking(s, {Command::LineUp});
    case Vk::Right:
        return ifIdle(s, {Command::CursorRight});
    case Vk::Down:
        return {Command::LineDown};
    case Vk::Insert:
        return ifIdle(s, {Command::InsertKey});
    case Vk::Delete:
        return ifIdle(s, {Command::DeleteKey});
    default:
        return {};
    }
}

// The letter commands take either case.
int lowerLetter(int c) {
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

Choice keyPressChoice(const State& s, int c) {
    if (IsLineCharacter(c))
        return ifIdle(s, {Command::KeyChar, c});
    switch (lowerLetter(c)) {
    case ',':
        return ifIdle(s, {Command::KeyChar, '.'});
    case '+':
    case '-':
    case '*':
    case '/':
        return ifIdle(s, operatorRule(s, c));
    case '%':
        return ifIdle(s, {Command::KeyPercent});
    case Chr::Enter:
    case '=':
        return {Command::LineDown};
    case Chr::Backspace:
        return ifIdle(s, {Command::Backspace});
    case 's':
        return readbackRule(s);
    case 't':
        return ifNotSpeaking(s, {Command::ToggleSubtotal});
    case 'r':
        return recRule(s);
    case 'c':
        return ifNotSpeaking(s, {Command::CopyTotal});
    case 'x':
    case 'z':
        return ifIdle(s, {Command::AddTax});
    case 'n':
        return ifIdle(s, {Command::NoteLine});
    default:
        return {};
    }
}

Choice clickChoice(const State& s, Button button, int index) {
    switch (button) {
    case Button::BtnNum:
        return IsNumberKey(index) ? ifIdle(s, {Command::KeyChar, index}) : Choice{};
    case Button::BtnOp:
        return IsOperatorKey(index) ? ifIdle(s, operatorRule(s, index)) : Choice{};
    case Button::BtnAc:
        return clrRule(s);
    case Button::BtnRec:
        return recRule(s);
    case Button::BtnCk:
        return readbackRule(s);
    case Button::BtnTax:
        return ifIdle(s, {Command::AddTax});
    case Button::BtnDel:
        return ifIdle(s, {Command::DeleteKey});
    case Button::BtnIns:
        return ifIdle(s, {Command::InsertKey});
    case Button::BtnLeft:
        return ifIdle(s, {Command::CursorLeft});
    case Button::BtnRight:
        return ifIdle(s, {Command::CursorRight});
    case Button::BtnUp:
        return ifNotSpeaking(s, {Command::LineUp});
    case Button::BtnDown:
        return {Command::LineDown};
    case Button::BtnHome:
        return ifIdle(s, {s.CurLine > 0 ? Command::GoHome : Command::GoEnd});
    }
    return {};
}

Choice mouseUpChoice(const State& s, Label label, int row) {
    const bool inView = row >= 0 && row < ViewRows;
    switch (label) {
    case Label::EqaWin:
        return inView ? ifIdle(s, {Command::RecallExpr, row}) : Choice{};
    case Label::AnsWin:
        return inView ? ifIdle(s, {Command::RecallValue, row}) : Choice{};
    case Label::TotalWin:
        return ifIdle(s, {Command::RecallValue, TotalFieldRow});
    case Label::TotalWin0:
        return ifNotSpeaking(s, {Command::ToggleSubtotal});
    }
    return {};
}

// Which operation runs each command, in the order of the commands.
struct Runner {
    Command command;
    std::function<void(State&)> Operations::*plain;
    std::function<void(State&, int)> Operations::*withArg;
};

constexpr Runner Runners[] = {
    {Command::None, nullptr, nullptr},
    {Command::LoadState, &Operations::LoadState, nullptr},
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
    {Command::ErrorBeep, &Operations::ErrorBeep, nullptr},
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
};

constexpr bool runnersInOrder() {
    for (std::size_t i = 0; i < std::size(Runners); ++i)
        if (static_cast<std::size_t>(Runners[i].command) != i)
            return false;
    return static_cast<std::size_t>(Command::CopyTotal) + 1 == std::size(Runners);
}
static_assert(runnersInOrder(), "one runner for each command, in the commands' order");

// Only the stored total goes to the clipboard: a line still being typed is
// not part of it.
void copyTotal(State& s) {
    s.platform->setClipboard(AmountText(s.SubMode != FlagClear ? s.SubTotal : s.GrandTotal));
}

Command perform(const Operations& ops, State& s, Choice c) {
    const Runner& runner = Runners[static_cast<std::size_t>(c.command)];
    if (runner.plain != nullptr)
        (ops.*runner.plain)(s);
    else if (runner.withArg != nullptr)
        (ops.*runner.withArg)(s, c.arg);
    else if (c.command == Command::StopReadback)
        s.StopSpeech = FlagSet;
    else if (c.command == Command::CopyTotal)
        copyTotal(s);
    return c.command;
}

} // namespace

void OnLoad(State& s, const Operations& ops) {
    ops.LoadState(s);
    OfferUnrecorded(s);
    s.platform->pumpEvents();
}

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
    const Command down = OnKeyDown(s, keyCode, modifiers, ops);
    Command then = Command::None;
    if (keyCode == Vk::Escape)
        then = OnClick(s, Button::BtnAc, 0, ops);
    else if (charCode != 0)
        then = OnKeyPress(s, charCode, ops);
    return then != Command::None ? then : down;
}

Command OnClick(State& s, Button button, int index, const Operations& ops) {
    CommandScope command(s);
    s.platform->focusSink();
    return perform(ops, s, clickChoice(s, button, index));
}

Command OnMouseUp(State& s, Label label, int row, const Operations& ops) {
    CommandScope command(s);
    return perform(ops, s, mouseUpChoice(s, label, row));
}
