/*
 * Fires key, click and label inputs at the dispatch functions with recording operations in place,
 * and checks three results: the operation called, the Command reported and the StopSpeech flag.
 * The inputs are stored as functions in a table, whose rows give the expected operation for four
 * modes made from the Speaking and SubMode flags. The main test runs each row in each mode on a
 * fresh Harness and derives the expected Command and call list from the one string in the row. The
 * smaller tests after it cover what a row cannot set up: text already typed, the real clipboard
 * copy, and the focus.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "tests/Harness.h"
#include "tests/RecordingOperations.h"

namespace {

// The returned operations hold a reference to the list, not a copy, so the list must outlive them.
// Each call adds one string with its argument, such as "KeyChar(53)", in the order the calls were
// made.
Operations recordingOps(std::vector<std::string>& calls) {
    return RecordingOperations([&calls](const std::string& c) { calls.push_back(c); });
}

using Fire = std::function<Command(State&, const Operations&)>;

// Like the helpers below, it runs nothing itself: it returns a function that takes the state
// later, so one table row can be fired at four separate states. The arguments are captured by
// value because the rows outlive this call.
Fire down(int code, int modifiers = Mod::None) {
    return [code, modifiers](State& s, const Operations& o) {
        return OnKeyDown(s, code, modifiers, o);
    };
}
Fire press(int code) {
    return [code](State& s, const Operations& o) { return OnKeyPress(s, code, o); };
}
// A key code and its character delivered together, without modifiers. The route matters: Escape as
// a stroke with character 0 clears the tape, while the same key as a bare key press, 27, calls
// nothing.
Fire stroke(int code, int character) {
    return [code, character](State& s, const Operations& o) {
        return OnKeyStroke(s, code, Mod::None, character, o);
    };
}
// For BtnNum and BtnOp the index is the character code, so 55 must arrive as "KeyChar(55)" and 42
// as "KeyOperator(42)". The rows for the other buttons leave it at 0.
Fire click(Button b, int i = 0) {
    return [b, i](State& s, const Operations& o) { return OnClick(s, b, i, o); };
}
// The row reaches the operation for EqaWin and AnsWin, as 2 does in "RecallExpr(2)". TotalWin is
// fired with row 0 and still expects "RecallValue(7)", so there the number comes from the label,
// not from this argument.
Fire mouseUp(Label l, int row = 0) {
    return [l, row](State& s, const Operations& o) { return OnMouseUp(s, l, row, o); };
}

// The commands that the window acts on, which call no operation.
const std::map<std::string, Command> windowCommands{
    {"Quit", Command::Quit},           {"CloseWindow", Command::CloseWindow},
    {"ZoomIn", Command::ZoomIn},       {"ZoomOut", Command::ZoomOut},
    {"ZoomReset", Command::ZoomReset}, {"ShowKeys", Command::ShowKeys},
    {"ShowMenu", Command::ShowMenu},   {"OpenTape", Command::OpenTape},
    {"NewTape", Command::NewTape},
};

// The command an input must report for the operation it called ("KeyChar(53)"
// is KeyChar), for StopSpeech set with no operation called ("Stop"), for a
// command of the window's and for nothing at all ("").
Command commandFor(const std::string& expected) {
    // Window commands are looked up by the whole string, since none carries an argument. The test
    // uses the same map to know that no operation may be recorded for them.
    if (const auto window = windowCommands.find(expected); window != windowCommands.end())
        return window->second;
    // Built once, on the first call, because the main test asks four times for each row. A new
    // operation needs an entry here before a row can expect it.
    static const std::map<std::string, Command> byOperation{
        {"", Command::None},
        {"Stop", Command::StopReadback},
        {"LoadState", Command::LoadState},
        {"RecordTape", Command::RecordTape},
        {"ClearTape", Command::ClearTape},
        {"KeyPercent", Command::KeyPercent},
        {"CursorLeft", Command::CursorLeft},
        {"CursorRight", Command::CursorRight},
        {"Backspace", Command::Backspace},
        {"DeleteKey", Command::DeleteKey},
        {"InsertKey", Command::InsertKey},
        {"LineDown", Command::LineDown},
        {"LineUp", Command::LineUp},
        {"GoHome", Command::GoHome},
        {"GoEnd", Command::GoEnd},
        {"ToggleSubtotal", Command::ToggleSubtotal},
        {"AddTax", Command::AddTax},
        {"ErrorBeep", Command::ErrorBeep},
        {"SpeakTape", Command::SpeakTape},
        {"SpeakRange", Command::SpeakRange},
        {"NoteLine", Command::NoteLine},
        {"CopyTape", Command::CopyTape},
        {"PrintRoll", Command::PrintRoll},
        {"UndoChange", Command::UndoChange},
        {"RedoChange", Command::RedoChange},
        {"OpenLine", Command::OpenLine},
        {"KeyChar", Command::KeyChar},
        {"KeyOperator", Command::KeyOperator},
        {"ChainOperator", Command::ChainOperator},
        {"RecallExpr", Command::RecallExpr},
        {"RecallValue", Command::RecallValue},
        {"PageScroll", Command::PageScroll},
        {"SetTaxRate", Command::SetTaxRate},
        {"BackOutTax", Command::BackOutTax},
        {"PasteClipboard", Command::PasteClipboard},
        {"OpenSettings", Command::OpenSettings},
        {"RecordTapeAs", Command::RecordTapeAs},
    };
    // Without a parenthesis find returns npos and substr keeps the whole string, so "GoHome" and
    // "" pass through unchanged, while "PageScroll(-7)" is cut to "PageScroll". A misspelt name in
    // a row makes at() throw, which fails the test instead of letting the row pass unnoticed.
    return byOperation.at(expected.substr(0, expected.find('(')));
}

// What the input calls in each mode: "" for nothing, "Stop" for StopSpeech
// set with no operation called.
struct GuardCase {
    // Shown in failure messages together with the mode. The rows use designated initializers,
    // which must follow the order of declaration, so moving a field here breaks rows that name it.
    const char* name;
    int curLine = 3; // the current line (with CurLen 0) before the input
    // Each row must give this one: an empty std::function throws when it is called.
    Fire fire;
    // A mode that a row leaves out is still tested: the default "" demands that the input calls
    // nothing and reports Command::None there. A row therefore names only the modes in which
    // something happens.
    const char* idle = "";
    const char* subtotal = "";
    const char* speaking = "";
    const char* speakingInSubtotal = "";
};

// The columns also pin which guard wins when both flags are set. RecordR beeps in subtotal mode
// even during a readback, though a readback alone refuses it silently; Escape stops the readback
// first and leaves subtotal mode alone.
const GuardCase guardCases[] = {
    {.name = "PageUp", .fire = down(33), .idle = "PageScroll(-7)"},
    {.name = "PageUpOnLineZero", .curLine = 0, .fire = down(33)},
    {.name = "PageDown", .fire = down(34), .idle = "PageScroll(7)"},
    {.name = "PageDownOnLine99", .curLine = 99, .fire = down(34), .idle = "ErrorBeep"},
    {.name = "End", .fire = down(35), .idle = "GoEnd"},
    {.name = "Home", .fire = down(36), .idle = "GoHome"},
    {.name = "LeftArrow", .fire = down(37), .idle = "CursorLeft"},
    {.name = "UpArrow", .fire = down(38), .idle = "LineUp", .subtotal = "LineUp"},
    {.name = "RightArrow", .fire = down(39), .idle = "CursorRight"},
    {.name = "DownArrow",
     .fire = down(40),
     .idle = "LineDown",
     .subtotal = "LineDown",
     .speaking = "LineDown",
     .speakingInSubtotal = "LineDown"},
    {.name = "Insert", .fire = down(45), .idle = "InsertKey"},
    {.name = "Delete", .fire = down(46), .idle = "DeleteKey"},
    {.name = "KeyDownOutsideTable", .fire = down(65)},
    {.name = "CtrlShiftC",
     .fire = down(Vk::Letter('C'), Mod::Ctrl | Mod::Shift),
     .idle = "CopyTape",
     .subtotal = "CopyTape"},
    {.name = "CtrlP",
     .fire = down(Vk::Letter('P'), Mod::Ctrl),
     .idle = "PrintRoll",
     .subtotal = "PrintRoll"},
    {.name = "CtrlZ", .fire = down(Vk::Letter('Z'), Mod::Ctrl), .idle = "UndoChange"},
    {.name = "CtrlShiftZ",
     .fire = down(Vk::Letter('Z'), Mod::Ctrl | Mod::Shift),
     .idle = "RedoChange"},
    {.name = "CtrlY", .fire = down(Vk::Letter('Y'), Mod::Ctrl), .idle = "RedoChange"},
    {.name = "CtrlEnter", .fire = down(Vk::Enter, Mod::Ctrl), .idle = "OpenLine"},
    // Its Enter is part of the chord: it never also stores the line.
    {.name = "CtrlEnterStroke",
     .fire =
         [](State& s, const Operations& o) {
             // Written out because stroke() passes Mod::None, and this row needs Ctrl together
             // with the Enter character.
             return OnKeyStroke(s, Vk::Enter, Mod::Ctrl, Chr::Enter, o);
         },
     .idle = "OpenLine"},
    {.name = "CtrlUpIsUp", .fire = down(Vk::Up, Mod::Ctrl), .idle = "LineUp", .subtotal = "LineUp"},
    {.name = "CtrlT", .fire = down(Vk::Letter('T'), Mod::Ctrl), .idle = "SetTaxRate"},
    {.name = "CtrlV", .fire = down(Vk::Letter('V'), Mod::Ctrl), .idle = "PasteClipboard"},
    {.name = "ShiftInsert", .fire = down(Vk::Insert, Mod::Shift), .idle = "PasteClipboard"},
    {.name = "CtrlInsertIsInsert", .fire = down(Vk::Insert, Mod::Ctrl), .idle = "InsertKey"},
    {.name = "CtrlComma",
     .fire = down(Vk::Comma, Mod::Ctrl),
     .idle = "OpenSettings",
     .subtotal = "OpenSettings"},
    {.name = "CommaKeyAlone", .fire = down(Vk::Comma)},
    // Other tapes open in windows of their own while no readback runs; the
    // tape is recorded under a new name as Record is, never in subtotal mode.
    {.name = "CtrlO",
     .fire = down(Vk::Letter('O'), Mod::Ctrl),
     .idle = "OpenTape",
     .subtotal = "OpenTape"},
    {.name = "CtrlN",
     .fire = down(Vk::Letter('N'), Mod::Ctrl),
     .idle = "NewTape",
     .subtotal = "NewTape"},
    {.name = "CtrlShiftS",
     .fire = down(Vk::Letter('S'), Mod::Ctrl | Mod::Shift),
     .idle = "RecordTapeAs"},
    // The window's own chords work whatever the calculator is doing.
    {.name = "CtrlQ",
     .fire = down(Vk::Letter('Q'), Mod::Ctrl),
     .idle = "Quit",
     .subtotal = "Quit",
     .speaking = "Quit",
     .speakingInSubtotal = "Quit"},
    {.name = "CtrlW",
     .fire = down(Vk::Letter('W'), Mod::Ctrl),
     .idle = "CloseWindow",
     .subtotal = "CloseWindow",
     .speaking = "CloseWindow",
     .speakingInSubtotal = "CloseWindow"},
    {.name = "CtrlPlus",
     .fire = down(Vk::Plus, Mod::Ctrl),
     .idle = "ZoomIn",
     .subtotal = "ZoomIn",
     .speaking = "ZoomIn",
     .speakingInSubtotal = "ZoomIn"},
    {.name = "CtrlShiftPlus",
     .fire = down(Vk::Plus, Mod::Ctrl | Mod::Shift),
     .idle = "ZoomIn",
     .subtotal = "ZoomIn",
     .speaking = "ZoomIn",
     .speakingInSubtotal = "ZoomIn"},
    {.name = "CtrlEquals",
     .fire = down(Vk::Equals, Mod::Ctrl),
     .idle = "ZoomIn",
     .subtotal = "ZoomIn",
     .speaking = "ZoomIn",
     .speakingInSubtotal = "ZoomIn"},
    {.name = "CtrlMinus",
     .fire = down(Vk::Minus, Mod::Ctrl),
     .idle = "ZoomOut",
     .subtotal = "ZoomOut",
     .speaking = "ZoomOut",
     .speakingInSubtotal = "ZoomOut"},
    {.name = "Ctrl0",
     .fire = down(Vk::Digit0, Mod::Ctrl),
     .idle = "ZoomReset",
     .subtotal = "ZoomReset",
     .speaking = "ZoomReset",
     .speakingInSubtotal = "ZoomReset"},
    {.name = "F1",
     .fire = down(Vk::F1),
     .idle = "ShowKeys",
     .subtotal = "ShowKeys",
     .speaking = "ShowKeys",
     .speakingInSubtotal = "ShowKeys"},
    {.name = "ShiftF10",
     .fire = down(Vk::F10, Mod::Shift),
     .idle = "ShowMenu",
     .subtotal = "ShowMenu",
     .speaking = "ShowMenu",
     .speakingInSubtotal = "ShowMenu"},
    {.name = "MenuKey",
     .fire = down(Vk::Menu),
     .idle = "ShowMenu",
     .subtotal = "ShowMenu",
     .speaking = "ShowMenu",
     .speakingInSubtotal = "ShowMenu"},
    // Without their modifiers they are no chords.
    {.name = "PlusKeyAlone", .fire = down(Vk::Plus)},
    {.name = "F10Alone", .fire = down(Vk::F10)},
    {.name = "CtrlF1", .fire = down(Vk::F1, Mod::Ctrl)},
    {.name = "Digit", .fire = press('5'), .idle = "KeyChar(53)"},
    {.name = "Point", .fire = press('.'), .idle = "KeyChar(46)"},
    {.name = "CommaIsPoint", .fire = press(','), .idle = "KeyChar(46)"},
    {.name = "OpenParen", .fire = press('('), .idle = "KeyChar(40)"},
    {.name = "CloseParen", .fire = press(')'), .idle = "KeyChar(41)"},
    {.name = "Space", .fire = press(' '), .idle = "KeyChar(32)"},
    {.name = "PlusOnLineZero", .curLine = 0, .fire = press('+'), .idle = "KeyOperator(43)"},
    {.name = "PlusChains", .fire = press('+'), .idle = "ChainOperator(43)"},
    {.name = "TimesChains", .fire = press('*'), .idle = "ChainOperator(42)"},
    {.name = "DivideChains", .fire = press('/'), .idle = "ChainOperator(47)"},
    {.name = "MinusNeverChains", .fire = press('-'), .idle = "KeyOperator(45)"},
    {.name = "Percent", .fire = press('%'), .idle = "KeyPercent"},
    {.name = "Enter",
     .fire = press(13),
     .idle = "LineDown",
     .subtotal = "LineDown",
     .speaking = "LineDown",
     .speakingInSubtotal = "LineDown"},
    {.name = "Equals",
     .fire = press('='),
     .idle = "LineDown",
     .subtotal = "LineDown",
     .speaking = "LineDown",
     .speakingInSubtotal = "LineDown"},
    {.name = "Backspace", .fire = press(8), .idle = "Backspace"},
    {.name = "ReadS",
     .fire = press('S'),
     .idle = "SpeakTape",
     .subtotal = "SpeakRange",
     .speaking = "SpeakTape",
     .speakingInSubtotal = "SpeakRange"},
    {.name = "Reads",
     .fire = press('s'),
     .idle = "SpeakTape",
     .subtotal = "SpeakRange",
     .speaking = "SpeakTape",
     .speakingInSubtotal = "SpeakRange"},
    {.name = "SubtotalT",
     .fire = press('T'),
     .idle = "ToggleSubtotal",
     .subtotal = "ToggleSubtotal"},
    {.name = "Subtotalt",
     .fire = press('t'),
     .idle = "ToggleSubtotal",
     .subtotal = "ToggleSubtotal"},
    {.name = "RecordR",
     .fire = press('R'),
     .idle = "RecordTape",
     .subtotal = "ErrorBeep",
     .speakingInSubtotal = "ErrorBeep"},
    {.name = "Recordr",
     .fire = press('r'),
     .idle = "RecordTape",
     .subtotal = "ErrorBeep",
     .speakingInSubtotal = "ErrorBeep"},
    {.name = "TaxX", .fire = press('X'), .idle = "AddTax"},
    {.name = "TaxZ", .fire = press('Z'), .idle = "AddTax"},
    {.name = "Taxx", .fire = press('x'), .idle = "AddTax"},
    {.name = "Taxz", .fire = press('z'), .idle = "AddTax"},
    {.name = "BackOutTaxI", .fire = press('I'), .idle = "BackOutTax"},
    {.name = "BackOutTaxi", .fire = press('i'), .idle = "BackOutTax"},
    {.name = "NoteN", .fire = press('N'), .idle = "NoteLine"},
    {.name = "Noten", .fire = press('n'), .idle = "NoteLine"},
    {.name = "LetterOutsideTable", .fire = press('a')},
    {.name = "KeyPressEscape", .fire = press(27)},
    {.name = "EscapeClicksClr",
     .fire = stroke(Vk::Escape, 0),
     .idle = "ClearTape",
     .subtotal = "ToggleSubtotal",
     .speaking = "Stop",
     .speakingInSubtotal = "Stop"},
    {.name = "EnterStroke",
     .fire = stroke(Vk::Enter, Chr::Enter),
     .idle = "LineDown",
     .subtotal = "LineDown",
     .speaking = "LineDown",
     .speakingInSubtotal = "LineDown"},
    {.name = "DigitStroke", .fire = stroke(Vk::Digit0 + 5, '5'), .idle = "KeyChar(53)"},
    {.name = "BtnNumDigit", .fire = click(Button::BtnNum, 55), .idle = "KeyChar(55)"},
    {.name = "BtnNumPoint", .fire = click(Button::BtnNum, 46), .idle = "KeyChar(46)"},
    {.name = "BtnOpOnLineZero",
     .curLine = 0,
     .fire = click(Button::BtnOp, 42),
     .idle = "KeyOperator(42)"},
    {.name = "BtnOpChains", .fire = click(Button::BtnOp, 43), .idle = "ChainOperator(43)"},
    {.name = "BtnOpMinus", .fire = click(Button::BtnOp, 45), .idle = "KeyOperator(45)"},
    {.name = "BtnAc",
     .fire = click(Button::BtnAc),
     .idle = "ClearTape",
     .subtotal = "ToggleSubtotal",
     .speaking = "Stop",
     .speakingInSubtotal = "Stop"},
    {.name = "BtnRec",
     .fire = click(Button::BtnRec),
     .idle = "RecordTape",
     .subtotal = "ErrorBeep",
     .speakingInSubtotal = "ErrorBeep"},
    {.name = "BtnCk",
     .fire = click(Button::BtnCk),
     .idle = "SpeakTape",
     .subtotal = "SpeakRange",
     .speaking = "SpeakTape",
     .speakingInSubtotal = "SpeakRange"},
    {.name = "BtnTax", .fire = click(Button::BtnTax), .idle = "AddTax"},
    {.name = "BtnDel", .fire = click(Button::BtnDel), .idle = "DeleteKey"},
    {.name = "BtnIns", .fire = click(Button::BtnIns), .idle = "InsertKey"},
    {.name = "BtnLeft", .fire = click(Button::BtnLeft), .idle = "CursorLeft"},
    {.name = "BtnRight", .fire = click(Button::BtnRight), .idle = "CursorRight"},
    {.name = "BtnUp", .fire = click(Button::BtnUp), .idle = "LineUp", .subtotal = "LineUp"},
    {.name = "BtnDown",
     .fire = click(Button::BtnDown),
     .idle = "LineDown",
     .subtotal = "LineDown",
     .speaking = "LineDown",
     .speakingInSubtotal = "LineDown"},
    {.name = "BtnEndBelowLineZero", .fire = click(Button::BtnHome), .idle = "GoHome"},
    {.name = "BtnEndOnLineZero", .curLine = 0, .fire = click(Button::BtnHome), .idle = "GoEnd"},
    {.name = "ClickExpression", .fire = mouseUp(Label::EqaWin, 2), .idle = "RecallExpr(2)"},
    {.name = "ClickAnswer", .fire = mouseUp(Label::AnsWin, 6), .idle = "RecallValue(6)"},
    {.name = "ClickTotal", .fire = mouseUp(Label::TotalWin), .idle = "RecallValue(7)"},
    {.name = "ClickCaption",
     .fire = mouseUp(Label::TotalWin0),
     .idle = "ToggleSubtotal",
     .subtotal = "ToggleSubtotal"},
};

// Runs the full product of rows and modes. Nothing carries over between runs, since the state, the
// platform and the call list are all made anew inside the inner loop.
TEST(Dispatch, GuardsAndActions) {
    struct Mode {
        const char* name;
        Flag speaking, subMode;
        // A pointer to member picks the column of the row that belongs to this mode, so the loop
        // body needs no branch on the mode.
        const char* GuardCase::*expected;
    } modes[] = {
        {"idle", FlagClear, FlagClear, &GuardCase::idle},
        {"subtotal", FlagClear, FlagSet, &GuardCase::subtotal},
        {"speaking", FlagSet, FlagClear, &GuardCase::speaking},
        {"speakingInSubtotal", FlagSet, FlagSet, &GuardCase::speakingInSubtotal},
    };
    for (const auto& c : guardCases) {
        for (const auto& m : modes) {
            Harness h;
            // Makes 99 the last line of the tape, so that the row with curLine 99 really stands at
            // the end and the rows with 3 have lines on both sides.
            h.s.LastLine = 99;
            h.s.CurLine = static_cast<std::int16_t>(c.curLine);
            h.s.TopLine = static_cast<std::int16_t>(c.curLine > 93 ? 93 : c.curLine);
            h.s.Speaking = m.speaking;
            h.s.SubMode = m.subMode;
            std::vector<std::string> calls;
            const Command ran = c.fire(h.s, recordingOps(calls));
            // Reads the column through the member pointer; for the subtotal mode this is
            // c.subtotal.
            std::string expected = c.*m.expected;
            EXPECT_EQ(ran, commandFor(expected)) << c.name << " when " << m.name;
            bool stop = expected == "Stop";
            std::vector<std::string> want;
            // The wanted list stays empty in three cases: nothing happens, only the readback is
            // stopped, or the window has to act. For "Quit" the Command must be reported with no
            // operation called.
            if (!expected.empty() && !stop && windowCommands.count(expected) == 0)
                want.push_back(expected);
            // Compares the arguments too, which commandFor drops: "KeyChar(46)" for a typed comma
            // is checked here and not by the Command. An extra call or a second one fails as well.
            EXPECT_EQ(calls, want) << c.name << " when " << m.name;
            // Checked in every run, so an input that is refused or allowed during a readback must
            // not stop it by accident.
            EXPECT_EQ(h.s.StopSpeech, stop ? FlagSet : FlagClear) << c.name << " when " << m.name;
            // Holds even for rows that expect ErrorBeep: the beep has to go through the operation,
            // which is recorded here, and never straight to the platform.
            EXPECT_TRUE(h.plat.sounds.empty()) << c.name << " when " << m.name;
        }
    }
}

TEST(Dispatch, OperatorAfterTypedTextDoesNotChain) {
    Harness h;
    h.s.LastLine = 5;
    h.s.CurLine = 3;
    h.setEdit("2");
    std::vector<std::string> calls;
    OnKeyPress(h.s, '+', recordingOps(calls));
    EXPECT_EQ(calls, std::vector<std::string>{"KeyOperator(43)"});
}

// The two totals differ in each case, so copying the wrong one fails. The copied text has no
// grouping and no padded cents: 1234.5 stays "1234.5".
TEST(Dispatch, CopyPutsThePlainTotalOnTheClipboard) {
    struct {
        const char* name;
        Flag speaking, subMode;
        const char* grand;
        const char* sub;
        // Empty when nothing may reach the clipboard. The expected Command follows from it:
        // CopyTotal with a value, None without.
        std::optional<std::string> copied;
    } cases[] = {
        {"grandTotal", FlagClear, FlagClear, "1234.5", "7", "1234.5"},
        {"wholeTotal", FlagClear, FlagClear, "1234", "7", "1234"},
        {"negative", FlagClear, FlagClear, "-0.05", "7", "-0.05"},
        {"subtotalMode", FlagClear, FlagSet, "1234", "7.25", "7.25"},
        {"speaking", FlagSet, FlagClear, "1234", "7", std::nullopt},
    };
    for (const auto& c : cases) {
        for (int code : {'C', 'c'}) {
            Harness h;
            h.s.GrandTotal = A(c.grand);
            h.s.SubTotal = A(c.sub);
            h.s.Speaking = c.speaking;
            h.s.SubMode = c.subMode;
            h.setEdit("99"); // an uncommitted line plays no part
            // No operations are passed, so the real ones run and the text arrives at the harness's
            // platform, where it can be compared.
            const Command ran = OnKeyPress(h.s, code);
            EXPECT_EQ(h.plat.clipboardSet, c.copied) << c.name;
            EXPECT_EQ(ran, c.copied ? Command::CopyTotal : Command::None) << c.name;
        }
    }
}

TEST(Dispatch, EveryClickMovesTheFocusFirst) {
    // Counts the focus calls, and is built directly because the test needs its own platform under
    // the State. It is declared before the State that uses it, so it is destroyed after it.
    struct FocusPlatform : RecordingPlatform {
        using RecordingPlatform::RecordingPlatform;
        int focused = 0;
        void focusSink() override { ++focused; }
    } plat("/nonexistent/pennyrow");
    State s(plat);
    s.Speaking = FlagSet; // even when the guard refuses the click
    std::vector<std::string> calls;
    OnClick(s, Button::BtnTax, 0, recordingOps(calls));
    OnClick(s, Button::BtnNum, 48, recordingOps(calls));
    // Both clicks were refused by the readback, as the empty call list shows, yet each moved the
    // focus once. Moving the focus after the guard would leave this at 0.
    EXPECT_EQ(plat.focused, 2);
    EXPECT_TRUE(calls.empty());
}

} // namespace
