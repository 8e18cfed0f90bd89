#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "tests/Harness.h"
#include "tests/RecordingOperations.h"

namespace {

Operations recordingOps(std::vector<std::string>& calls) {
    return RecordingOperations([&calls](const std::string& c) { calls.push_back(c); });
}

using Fire = std::function<Command(State&, const Operations&)>;

Fire down(int code, int modifiers = Mod::None) {
    return [code, modifiers](State& s, const Operations& o) {
        return OnKeyDown(s, code, modifiers, o);
    };
}
Fire press(int code) {
    return [code](State& s, const Operations& o) { return OnKeyPress(s, code, o); };
}
Fire stroke(int code, int character) {
    return [code, character](State& s, const Operations& o) {
        return OnKeyStroke(s, code, Mod::None, character, o);
    };
}
Fire click(Button b, int i = 0) {
    return [b, i](State& s, const Operations& o) { return OnClick(s, b, i, o); };
}
Fire mouseUp(Label l, int row = 0) {
    return [l, row](State& s, const Operations& o) { return OnMouseUp(s, l, row, o); };
}

// The command an input must report for the operation it called ("KeyChar(53)"
// is KeyChar), for StopSpeech set with no operation called ("Stop") and for
// nothing at all ("").
Command commandFor(const std::string& expected) {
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
        {"KeyChar", Command::KeyChar},
        {"KeyOperator", Command::KeyOperator},
        {"ChainOperator", Command::ChainOperator},
        {"RecallExpr", Command::RecallExpr},
        {"RecallValue", Command::RecallValue},
        {"PageScroll", Command::PageScroll},
    };
    return byOperation.at(expected.substr(0, expected.find('(')));
}

// "Stop" stands for StopSpeech set with no operation called.
struct GuardCase {
    const char* name;
    int curLine; // the current line (with CurLen 0) before the input
    Fire fire;
    const char* idle;
    const char* subtotal;
    const char* speaking;
    const char* speakingInSubtotal;
};

const GuardCase guardCases[] = {
    {"PageUp", 3, down(33), "PageScroll(-7)", "", "", ""},
    {"PageUpOnLineZero", 0, down(33), "", "", "", ""},
    {"PageDown", 3, down(34), "PageScroll(7)", "", "", ""},
    {"PageDownOnLine99", 99, down(34), "ErrorBeep", "", "", ""},
    {"End", 3, down(35), "GoEnd", "", "", ""},
    {"Home", 3, down(36), "GoHome", "", "", ""},
    {"LeftArrow", 3, down(37), "CursorLeft", "", "", ""},
    {"UpArrow", 3, down(38), "LineUp", "LineUp", "", ""},
    {"RightArrow", 3, down(39), "CursorRight", "", "", ""},
    {"DownArrow", 3, down(40), "LineDown", "LineDown", "LineDown", "LineDown"},
    {"Insert", 3, down(45), "InsertKey", "", "", ""},
    {"Delete", 3, down(46), "DeleteKey", "", "", ""},
    {"KeyDownOutsideTable", 3, down(65), "", "", "", ""},
    {"CtrlShiftC", 3, down(Vk::Letter('C'), Mod::Ctrl | Mod::Shift), "CopyTape", "CopyTape", "",
     ""},
    {"CtrlP", 3, down(Vk::Letter('P'), Mod::Ctrl), "PrintRoll", "PrintRoll", "", ""},
    {"CtrlZ", 3, down(Vk::Letter('Z'), Mod::Ctrl), "UndoChange", "", "", ""},
    {"CtrlShiftZ", 3, down(Vk::Letter('Z'), Mod::Ctrl | Mod::Shift), "RedoChange", "", "", ""},
    {"CtrlY", 3, down(Vk::Letter('Y'), Mod::Ctrl), "RedoChange", "", "", ""},
    {"CtrlUpIsUp", 3, down(Vk::Up, Mod::Ctrl), "LineUp", "LineUp", "", ""},
    {"Digit", 3, press('5'), "KeyChar(53)", "", "", ""},
    {"Point", 3, press('.'), "KeyChar(46)", "", "", ""},
    {"CommaIsPoint", 3, press(','), "KeyChar(46)", "", "", ""},
    {"OpenParen", 3, press('('), "KeyChar(40)", "", "", ""},
    {"CloseParen", 3, press(')'), "KeyChar(41)", "", "", ""},
    {"Space", 3, press(' '), "KeyChar(32)", "", "", ""},
    {"PlusOnLineZero", 0, press('+'), "KeyOperator(43)", "", "", ""},
    {"PlusChains", 3, press('+'), "ChainOperator(43)", "", "", ""},
    {"TimesChains", 3, press('*'), "ChainOperator(42)", "", "", ""},
    {"DivideChains", 3, press('/'), "ChainOperator(47)", "", "", ""},
    {"MinusNeverChains", 3, press('-'), "KeyOperator(45)", "", "", ""},
    {"Percent", 3, press('%'), "KeyPercent", "", "", ""},
    {"Enter", 3, press(13), "LineDown", "LineDown", "LineDown", "LineDown"},
    {"Equals", 3, press('='), "LineDown", "LineDown", "LineDown", "LineDown"},
    {"Backspace", 3, press(8), "Backspace", "", "", ""},
    {"ReadS", 3, press('S'), "SpeakTape", "SpeakRange", "SpeakTape", "SpeakRange"},
    {"Reads", 3, press('s'), "SpeakTape", "SpeakRange", "SpeakTape", "SpeakRange"},
    {"SubtotalT", 3, press('T'), "ToggleSubtotal", "ToggleSubtotal", "", ""},
    {"Subtotalt", 3, press('t'), "ToggleSubtotal", "ToggleSubtotal", "", ""},
    {"RecordR", 3, press('R'), "RecordTape", "ErrorBeep", "", "ErrorBeep"},
    {"Recordr", 3, press('r'), "RecordTape", "ErrorBeep", "", "ErrorBeep"},
    {"TaxX", 3, press('X'), "AddTax", "", "", ""},
    {"TaxZ", 3, press('Z'), "AddTax", "", "", ""},
    {"Taxx", 3, press('x'), "AddTax", "", "", ""},
    {"Taxz", 3, press('z'), "AddTax", "", "", ""},
    {"NoteN", 3, press('N'), "NoteLine", "", "", ""},
    {"Noten", 3, press('n'), "NoteLine", "", "", ""},
    {"LetterOutsideTable", 3, press('a'), "", "", "", ""},
    {"KeyPressEscape", 3, press(27), "", "", "", ""},
    {"EscapeClicksClr", 3, stroke(Vk::Escape, 0), "ClearTape", "ToggleSubtotal", "Stop", "Stop"},
    {"EnterStroke", 3, stroke(Vk::Enter, Chr::Enter), "LineDown", "LineDown", "LineDown",
     "LineDown"},
    {"DigitStroke", 3, stroke(Vk::Digit0 + 5, '5'), "KeyChar(53)", "", "", ""},
    {"BtnNumDigit", 3, click(Button::BtnNum, 55), "KeyChar(55)", "", "", ""},
    {"BtnNumPoint", 3, click(Button::BtnNum, 46), "KeyChar(46)", "", "", ""},
    {"BtnOpOnLineZero", 0, click(Button::BtnOp, 42), "KeyOperator(42)", "", "", ""},
    {"BtnOpChains", 3, click(Button::BtnOp, 43), "ChainOperator(43)", "", "", ""},
    {"BtnOpMinus", 3, click(Button::BtnOp, 45), "KeyOperator(45)", "", "", ""},
    {"BtnAc", 3, click(Button::BtnAc), "ClearTape", "ToggleSubtotal", "Stop", "Stop"},
    {"BtnRec", 3, click(Button::BtnRec), "RecordTape", "ErrorBeep", "", "ErrorBeep"},
    {"BtnCk", 3, click(Button::BtnCk), "SpeakTape", "SpeakRange", "SpeakTape", "SpeakRange"},
    {"BtnTax", 3, click(Button::BtnTax), "AddTax", "", "", ""},
    {"BtnDel", 3, click(Button::BtnDel), "DeleteKey", "", "", ""},
    {"BtnIns", 3, click(Button::BtnIns), "InsertKey", "", "", ""},
    {"BtnLeft", 3, click(Button::BtnLeft), "CursorLeft", "", "", ""},
    {"BtnRight", 3, click(Button::BtnRight), "CursorRight", "", "", ""},
    {"BtnUp", 3, click(Button::BtnUp), "LineUp", "LineUp", "", ""},
    {"BtnDown", 3, click(Button::BtnDown), "LineDown", "LineDown", "LineDown", "LineDown"},
    {"BtnEndBelowLineZero", 3, click(Button::BtnHome), "GoHome", "", "", ""},
    {"BtnEndOnLineZero", 0, click(Button::BtnHome), "GoEnd", "", "", ""},
    {"ClickExpression", 3, mouseUp(Label::EqaWin, 2), "RecallExpr(2)", "", "", ""},
    {"ClickAnswer", 3, mouseUp(Label::AnsWin, 6), "RecallValue(6)", "", "", ""},
    {"ClickTotal", 3, mouseUp(Label::TotalWin), "RecallValue(7)", "", "", ""},
    {"ClickCaption", 3, mouseUp(Label::TotalWin0), "ToggleSubtotal", "ToggleSubtotal", "", ""},
};

TEST(Dispatch, GuardsAndActions) {
    struct Mode {
        const char* name;
        Flag speaking, subMode;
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
            h.s.LastLine = 99;
            h.s.CurLine = static_cast<std::int16_t>(c.curLine);
            h.s.TopLine = static_cast<std::int16_t>(c.curLine > 93 ? 93 : c.curLine);
            h.s.Speaking = m.speaking;
            h.s.SubMode = m.subMode;
            std::vector<std::string> calls;
            const Command ran = c.fire(h.s, recordingOps(calls));
            std::string expected = c.*m.expected;
            EXPECT_EQ(ran, commandFor(expected)) << c.name << " when " << m.name;
            bool stop = expected == "Stop";
            std::vector<std::string> want;
            if (!expected.empty() && !stop)
                want.push_back(expected);
            EXPECT_EQ(calls, want) << c.name << " when " << m.name;
            EXPECT_EQ(h.s.StopSpeech, stop ? FlagSet : FlagClear) << c.name << " when " << m.name;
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

TEST(Dispatch, CopyPutsThePlainTotalOnTheClipboard) {
    struct {
        const char* name;
        Flag speaking, subMode;
        const char* grand;
        const char* sub;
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
            const Command ran = OnKeyPress(h.s, code);
            EXPECT_EQ(h.plat.clipboardSet, c.copied) << c.name;
            EXPECT_EQ(ran, c.copied ? Command::CopyTotal : Command::None) << c.name;
        }
    }
}

TEST(Dispatch, EveryClickMovesTheFocusFirst) {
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
    EXPECT_EQ(plat.focused, 2);
    EXPECT_TRUE(calls.empty());
}

} // namespace
