/*
 * Drives the subtotal mode with key presses, button clicks and caption clicks on a Harness, then
 * checks the stored state against the texts on screen. prepare lays out a tape and empties the
 * log, a trigger such as T makes the current line the anchor, and move walks the current line away
 * from it. The subtotal covers the lines from the anchor to the current line, both included,
 * whichever comes first. The tests take the mode through entering, moving, passing the amount
 * limit and leaving, mainly with tables of named cases.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "commands/Subtotal.h"
#include "tests/Harness.h"

namespace {

using Lines = std::vector<std::pair<std::string, std::string>>;
using Rows = std::array<std::string, 7>;
using Fire = std::function<void(State&)>;

// An answer cell with no amount in it.
const std::string B(16, ' ');

// The triggers share one signature so that a table row can carry the one it fires as plain data.
const Fire keyT = [](State& s) { OnKeyPress(s, 'T'); };
const Fire keyLowerT = [](State& s) { OnKeyPress(s, 't'); };
const Fire captionClick = [](State& s) { OnMouseUp(s, Label::TotalWin0); };
const Fire clrButton = [](State& s) { OnClick(s, Button::BtnAc); };

// Lines 0..11 worth 1, 2, 4, ... 2048, so every range has its own sum.
Lines powersOfTwo() {
    Lines lines;
    for (int i = 0, v = 1; i < 12; ++i, v *= 2)
        lines.push_back({std::to_string(v), std::to_string(v)});
    return lines;
}

// The tape on screen as after a start: the view, the total field, and the
// edit line as typed.
void prepare(Harness& h, const Lines& lines, int cur, int top, const char* edit = nullptr) {
    h.setTape(lines);
    h.moveTo(cur, top);
    // The total field is set by hand because it must already be right before the mode is entered.
    // An empty tape has LastLine at -1 and gets a blank field, not a zero.
    SetLabel(h.s, Label::TotalWin, 0, h.s.LastLine < 0 ? B : FormatAmount(h.s.GrandTotal));
    // A null edit keeps the edit line that moveTo left, which is how a case says that nothing was
    // typed.
    if (edit) {
        h.setEdit(edit);
        ShowEditLine(h.s);
    }
    // This comes last so that the log holds only what the tested action does; the drawn.empty()
    // check for refused entries depends on it.
    h.clearLog();
}

// 'u'/'d' are the arrow keys, 'U'/'D' the Up and Dn buttons, 'e' Enter.
void move(Harness& h, const std::string& keys) {
    // A letter without a case is skipped silently, so a mistyped key string shows up only as a
    // wrong end position.
    for (char k : keys) {
        switch (k) {
        case 'u':
            OnKeyDown(h.s, Vk::Up);
            break;
        case 'd':
            OnKeyDown(h.s, Vk::Down);
            break;
        case 'U':
            OnClick(h.s, Button::BtnUp);
            break;
        case 'D':
            OnClick(h.s, Button::BtnDown);
            break;
        case 'e':
            OnKeyPress(h.s, 13);
            break;
        case '=':
            OnKeyPress(h.s, '=');
            break;
        }
    }
}

// The case name and row number go into the message because the checks run in loops, where the
// source line alone does not tell which case failed.
void expectRows(const Harness& h, const Rows& eqa, const Rows& ans, const char* name) {
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(h.plat.eqaWin[r], eqa[r]) << name << " EqaWin(" << r << ")";
        EXPECT_EQ(h.plat.ansWin[r], ans[r]) << name << " AnsWin(" << r << ")";
    }
}

TEST(SubtotalEnter, EachWayIn) {
    const Lines three = {{"10", "10"}, {"20", "20"}, {"30", "30"}};
    struct Given {
        Lines lines;
        int cur;
        // Null means nothing was typed on the line, which differs from an expression that gets
        // refused.
        const char* edit = nullptr;
        Fire fire = keyT;
    };
    struct Want {
        bool on;
        int errors = 0;
        int lastLine;
        const char* totalWin;
        // Read from the state and not from the screen, since the total field shows the subtotal
        // while the mode is on.
        const char* grandTotal;
        // Text of the current row: a space, the edit text, then the == mark. An empty new line
        // therefore reads as a space and ==.
        const char* curEqa;
    };
    struct Case {
        const char* name;
        Given given;
        Want want;
        // With the mode on, just the anchor's amount is visible right after entry; with it off,
        // the stored lines keep their answers.
        Rows ans;
    } cases[] = {
        {.name = "StoredLine",
         .given = {.lines = three, .cur = 1},
         .want = {.on = true,
                  .lastLine = 2,
                  .totalWin = "20   ",
                  .grandTotal = "60   ",
                  .curEqa = " 20=="},
         .ans = {B, "20   ", B, B, B, B, B}},
        {.name = "StoredLineByCaptionClick",
         .given = {.lines = three, .cur = 2, .fire = captionClick},
         .want = {.on = true,
                  .lastLine = 2,
                  .totalWin = "30   ",
                  .grandTotal = "60   ",
                  .curEqa = " 30=="},
         .ans = {B, B, "30   ", B, B, B, B}},
        {.name = "StoredLineEditedIsCommittedFirst",
         .given = {.lines = three, .cur = 1, .edit = "25", .fire = keyLowerT},
         .want = {.on = true,
                  .lastLine = 2,
                  .totalWin = "25   ",
                  .grandTotal = "65   ",
                  .curEqa = " 25=="},
         .ans = {B, "25   ", B, B, B, B, B}},
        {.name = "EmptyNewLineCommitsNothing",
         .given = {.lines = three, .cur = 3},
         .want = {.on = true,
                  .lastLine = 2,
                  .totalWin = "0   ",
                  .grandTotal = "60   ",
                  .curEqa = " =="},
         .ans = {B, B, B, B, B, B, B}},
        {.name = "NewLineWithExpressionTyped",
         .given = {.lines = three, .cur = 3, .edit = "3+4"},
         .want = {.on = true,
                  .lastLine = 3,
                  .totalWin = "7   ",
                  .grandTotal = "67   ",
                  .curEqa = " 3+4=="},
         .ans = {B, B, B, "7   ", B, B, B}},
        {.name = "NewLineRefusedStaysOff",
         .given = {.lines = three, .cur = 3, .edit = "3+"},
         .want = {.on = false,
                  .errors = 1,
                  .lastLine = 2,
                  .totalWin = "60   ",
                  .grandTotal = "60   ",
                  .curEqa = " 3+=="},
         .ans = {"10   ", "20   ", "30   ", B, B, B, B}},
        {.name = "StoredLineRefusedStaysOff",
         .given = {.lines = three, .cur = 0, .edit = "4//2"},
         .want = {.on = false,
                  .errors = 1,
                  .lastLine = 2,
                  .totalWin = "60   ",
                  .grandTotal = "60   ",
                  .curEqa = " 4//2=="},
         .ans = {"10   ", "20   ", "30   ", B, B, B, B}},
        {.name = "EmptyTapeEmptyLineDoesNothing",
         .given = {.lines = {}, .cur = 0},
         .want = {.on = false,
                  .lastLine = -1,
                  .totalWin = B.c_str(),
                  .grandTotal = "0   ",
                  .curEqa = " =="},
         .ans = {B, B, B, B, B, B, B}},
        {.name = "EmptyTapeWithExpressionTyped",
         .given = {.lines = {}, .cur = 0, .edit = "5"},
         .want = {.on = true,
                  .lastLine = 0,
                  .totalWin = "5   ",
                  .grandTotal = "5   ",
                  .curEqa = " 5=="},
         .ans = {"5   ", B, B, B, B, B, B}},
    };
    for (const auto& c : cases) {
        const Given& g = c.given;
        const Want& w = c.want;
        // A fresh Harness for each case keeps the mode, the log and the tape of one case out of
        // the next.
        Harness h;
        prepare(h, g.lines, g.cur, 0, g.edit);
        // A value left in the slot after the last line: entering on the new
        // line must not count it.
        h.s.TapeValue[g.lines.size()] = A("999");
        g.fire(h.s);
        EXPECT_EQ(h.s.SubMode, w.on ? FlagSet : FlagClear) << c.name;
        // Captions are compared with their trailing spaces, which pad them to 14 characters.
        EXPECT_EQ(h.plat.totalWin0, w.on ? "Subtotal      " : "Total         ") << c.name;
        EXPECT_EQ(h.errors(), w.errors) << c.name;
        EXPECT_EQ(h.s.LastLine, w.lastLine) << c.name;
        EXPECT_EQ(h.plat.totalWin, w.totalWin) << c.name;
        EXPECT_EQ(FormatAmount(h.s.GrandTotal), w.grandTotal) << c.name;
        // Entering does not move the current line, even when a new line was just committed to the
        // tape.
        EXPECT_EQ(h.s.CurLine, g.cur) << c.name;
        EXPECT_EQ(h.plat.eqaWin[CurrentRow(h.s)], w.curEqa) << c.name;
        for (int r = 0; r < 7; ++r)
            EXPECT_EQ(h.plat.ansWin[r], c.ans[r]) << c.name << " AnsWin(" << r << ")";
        if (w.on) {
            // The anchor is the line the mode was entered on, and the amount on screen must agree
            // with the subtotal kept in the state.
            EXPECT_EQ(h.s.SubStart, g.cur) << c.name;
            EXPECT_EQ(h.plat.totalWin, FormatAmount(h.s.SubTotal)) << c.name;
        } else {
            // A refused or empty entry leaves the screen as it was.
            EXPECT_TRUE(h.plat.drawn.empty()) << c.name;
        }
    }
}

TEST(SubtotalRange, FollowsTheCurrentLine) {
    struct Given {
        int anchor;
        int top = 0;
        const char* keys;
    };
    struct Want {
        int cur;
        int top;
        const char* totalWin;
    };
    struct Case {
        const char* name;
        Given given;
        Want want;
        // Expected expression texts by screen row, where row 0 shows line top. A row past the end
        // of the tape is an empty string, unlike the current new line, which shows its == mark.
        Rows eqa;
        Rows ans;
    } cases[] = {
        {.name = "UpFromAnchor",
         .given = {.anchor = 3, .keys = "uu"},
         .want = {.cur = 1, .top = 0, .totalWin = "14   "},
         .eqa = {" 1", " 2==", " 4", " 8", " 16", " 32", " 64"},
         .ans = {B, "2   ", "4   ", "8   ", B, B, B}},
        {.name = "DownFromAnchor",
         .given = {.anchor = 1, .keys = "de"},
         .want = {.cur = 3, .top = 0, .totalWin = "14   "},
         .eqa = {" 1", " 2", " 4", " 8==", " 16", " 32", " 64"},
         .ans = {B, "2   ", "4   ", "8   ", B, B, B}},
        {.name = "BackTowardTheAnchor",
         .given = {.anchor = 2, .keys = "dDU"},
         .want = {.cur = 3, .top = 0, .totalWin = "12   "},
         .eqa = {" 1", " 2", " 4", " 8==", " 16", " 32", " 64"},
         .ans = {B, B, "4   ", "8   ", B, B, B}},
        {.name = "AcrossTheAnchor",
         .given = {.anchor = 2, .keys = "u=d"},
         .want = {.cur = 3, .top = 0, .totalWin = "12   "},
         .eqa = {" 1", " 2", " 4", " 8==", " 16", " 32", " 64"},
         .ans = {B, B, "4   ", "8   ", B, B, B}},
        {.name = "ViewScrollsDown",
         .given = {.anchor = 4, .keys = "ddd"},
         .want = {.cur = 7, .top = 1, .totalWin = "240   "},
         .eqa = {" 2", " 4", " 8", " 16", " 32", " 64", " 128=="},
         .ans = {B, B, B, "16   ", "32   ", "64   ", "128   "}},
        {.name = "ViewScrollsUp",
         .given = {.anchor = 8, .top = 6, .keys = "uuuuu"},
         .want = {.cur = 3, .top = 3, .totalWin = "504   "},
         .eqa = {" 8==", " 16", " 32", " 64", " 128", " 256", " 512"},
         .ans = {"8   ", "16   ", "32   ", "64   ", "128   ", "256   ", B}},
        {.name = "AnchorOnNewLineThenUp",
         .given = {.anchor = 12, .top = 6, .keys = "u"},
         .want = {.cur = 11, .top = 6, .totalWin = "2048   "},
         .eqa = {" 64", " 128", " 256", " 512", " 1024", " 2048==", ""},
         .ans = {B, B, B, B, B, "2048   ", B}},
        {.name = "DownOntoNewLineAddsNothing",
         .given = {.anchor = 10, .top = 6, .keys = "dd"},
         .want = {.cur = 12, .top = 6, .totalWin = "3072   "},
         .eqa = {" 64", " 128", " 256", " 512", " 1024", " 2048", " =="},
         .ans = {B, B, B, B, "1024   ", "2048   ", B}},
    };
    for (const auto& c : cases) {
        const Given& g = c.given;
        const Want& w = c.want;
        Harness h;
        prepare(h, powersOfTwo(), g.anchor, g.top);
        h.s.TapeValue[12] = A("999"); // left over from a removed line
        // The anchor is set here, before the moves, and must still be the same line after them.
        OnKeyPress(h.s, 'T');
        move(h, g.keys);
        EXPECT_EQ(h.s.SubMode, FlagSet) << c.name;
        EXPECT_EQ(h.s.SubStart, g.anchor) << c.name;
        EXPECT_EQ(h.s.CurLine, w.cur) << c.name;
        EXPECT_EQ(h.s.TopLine, w.top) << c.name;
        EXPECT_EQ(h.plat.totalWin, w.totalWin) << c.name;
        // The state is checked beside the screen so that a correct sum that was not drawn, or the
        // reverse, fails too.
        EXPECT_EQ(FormatAmount(h.s.SubTotal), w.totalWin) << c.name;
        EXPECT_EQ(h.plat.totalWin0, "Subtotal      ") << c.name;
        EXPECT_EQ(h.errors(), 0) << c.name;
        expectRows(h, c.eqa, c.ans, c.name);
    }
}

// The subtotal can pass the limit while the grand total stays inside it. The move itself still
// happens, but one error is reported, the mode ends, and the grand total and the answers of the
// whole tape come back.
TEST(SubtotalOverflow, LeavesTheModeWithTheGrandTotal) {
    const Lines mixed = {{"-500000000000", "-500000000000"},
                         {"600000000000", "600000000000"},
                         {"600000000000", "600000000000"}};
    const Lines negative = {{"-600000000000", "-600000000000"},
                            {"-600000000000", "-600000000000"},
                            {"700000000000", "700000000000"}};
    struct Given {
        Lines lines;
        int anchor;
        const char* keys;
    };
    struct Want {
        int cur;
        // The last subtotal that fitted. The sum that went past the limit must not replace it.
        const char* subTotalKept;
        const char* grandTotal;
    };
    struct Case {
        const char* name;
        Given given;
        Want want;
        Rows eqa;
        Rows ans;
    } cases[] = {
        {.name = "DownPastTheLimit",
         .given = {.lines = mixed, .anchor = 1, .keys = "d"},
         .want = {.cur = 2, .subTotalKept = "600000000000   ", .grandTotal = "700000000000   "},
         .eqa = {" -500000000000", " 600000000000", " 600000000000==", "", "", "", ""},
         .ans = {"-500000000000   ", "600000000000   ", "600000000000   ", B, B, B, B}},
        {.name = "UpPastTheLimit",
         .given = {.lines = mixed, .anchor = 2, .keys = "u"},
         .want = {.cur = 1, .subTotalKept = "600000000000   ", .grandTotal = "700000000000   "},
         .eqa = {" -500000000000", " 600000000000==", " 600000000000", "", "", "", ""},
         .ans = {"-500000000000   ", "600000000000   ", "600000000000   ", B, B, B, B}},
        {.name = "NegativePastTheLimit",
         .given = {.lines = negative, .anchor = 0, .keys = "e"},
         .want = {.cur = 1, .subTotalKept = "-600000000000   ", .grandTotal = "-500000000000   "},
         .eqa = {" -600000000000", " -600000000000==", " 700000000000", "", "", "", ""},
         .ans = {"-600000000000   ", "-600000000000   ", "700000000000   ", B, B, B, B}},
    };
    for (const auto& c : cases) {
        const Given& g = c.given;
        const Want& w = c.want;
        Harness h;
        prepare(h, g.lines, g.anchor, 0);
        OnKeyPress(h.s, 'T');
        // Stops here if the mode never came on, because the checks for leaving it would then prove
        // nothing.
        ASSERT_EQ(h.s.SubMode, FlagSet) << c.name;
        move(h, g.keys);
        EXPECT_EQ(h.errors(), 1) << c.name;
        EXPECT_EQ(h.s.SubMode, FlagClear) << c.name;
        // Leaving through the limit shows the caption in capitals, whereas the normal ways out
        // show it as Total.
        EXPECT_EQ(h.plat.totalWin0, "TOTAL         ") << c.name;
        EXPECT_EQ(h.plat.totalWin, w.grandTotal) << c.name;
        EXPECT_EQ(FormatAmount(h.s.SubTotal), w.subTotalKept) << c.name;
        EXPECT_EQ(FormatAmount(h.s.GrandTotal), w.grandTotal) << c.name;
        EXPECT_EQ(h.s.CurLine, w.cur) << c.name;
        EXPECT_EQ(h.s.LastLine, 2) << c.name;
        expectRows(h, c.eqa, c.ans, c.name);
    }
}

// A line of 10^12 can only come from a hand-edited state file; entering on it
// must not leave the mode half on.
TEST(SubtotalOverflow, EnteringOnAnOversizedLineStaysOff) {
    Harness h;
    prepare(h, {{"5", "5"}, {"1000000000000", "1000000000000"}, {"7", "7"}}, 1, 0);
    OnKeyPress(h.s, 'T');
    EXPECT_EQ(h.errors(), 1);
    EXPECT_EQ(h.s.SubMode, FlagClear);
    EXPECT_EQ(h.plat.totalWin0, "TOTAL         ");
    EXPECT_EQ(h.plat.totalWin, "1000000000012   ");
    expectRows(h, {" 5", " 1000000000000==", " 7", "", "", "", ""},
               {"5   ", "1000000000000   ", "7   ", B, B, B, B}, "after T");

    // Out of the mode, the keys that it ignores work again.
    h.type("3");
    // The typed 3 is appended to the text of the stored line, which shows that digits reach the
    // edit line again.
    EXPECT_EQ(h.s.EditText, "10000000000003");
    EXPECT_EQ(h.plat.eqaWin[1], " 10000000000003==");
    // Character 8 is Backspace; it takes the 3 off before Up leaves the line.
    OnKeyPress(h.s, 8);
    OnKeyDown(h.s, Vk::Up);
    EXPECT_EQ(h.s.CurLine, 0);
    OnKeyPress(h.s, 'T');
    EXPECT_EQ(h.s.SubMode, FlagSet);
    EXPECT_EQ(h.plat.totalWin, "5   ");
    EXPECT_EQ(h.errors(), 1);
}

// The current line is moved off the anchor first, so each way out has to bring back answers that
// the range had blanked, and must do so without moving the current line back.
TEST(SubtotalLeave, EveryWayOutShowsTheTapeAgain) {
    struct Case {
        const char* name;
        Fire fire;
    } cases[] = {
        {.name = "KeyT", .fire = keyT},
        {.name = "KeyLowerT", .fire = keyLowerT},
        {.name = "CaptionClick", .fire = captionClick},
        {.name = "ClrButtonOrEsc", .fire = clrButton},
    };
    for (const auto& c : cases) {
        Harness h;
        prepare(h, powersOfTwo(), 3, 0);
        OnKeyPress(h.s, 'T');
        move(h, "uu");
        ASSERT_EQ(h.plat.ansWin[0], B) << c.name;
        c.fire(h.s);
        EXPECT_EQ(h.s.SubMode, FlagClear) << c.name;
        EXPECT_EQ(h.plat.totalWin0, "Total         ") << c.name;
        // The sum of 1, 2, 4 and so on up to 2048 is 4096 - 1 = 4095.
        EXPECT_EQ(h.plat.totalWin, "4095   ") << c.name;
        // The last subtotal stays for the clipboard and the readback.
        EXPECT_EQ(FormatAmount(h.s.SubTotal), "14   ") << c.name;
        EXPECT_EQ(h.s.LastLine, 11) << c.name;
        EXPECT_EQ(h.s.CurLine, 1) << c.name;
        EXPECT_EQ(h.errors(), 0) << c.name;
        expectRows(h, {" 1", " 2==", " 4", " 8", " 16", " 32", " 64"},
                   {"1   ", "2   ", "4   ", "8   ", "16   ", "32   ", "64   "}, c.name);
    }
}

TEST(SubtotalLeave, EnteringAgainAfterTheLimitRestoresTheCaption) {
    Harness h;
    prepare(h,
            {{"-500000000000", "-500000000000"},
             {"600000000000", "600000000000"},
             {"600000000000", "600000000000"}},
            1, 0);
    OnKeyPress(h.s, 'T');
    OnKeyDown(h.s, Vk::Down);
    ASSERT_EQ(h.plat.totalWin0, "TOTAL         ");
    OnKeyPress(h.s, 'T');
    EXPECT_EQ(h.s.SubMode, FlagSet);
    EXPECT_EQ(h.plat.totalWin0, "Subtotal      ");
    EXPECT_EQ(h.plat.totalWin, "600000000000   ");
    // The one error is from the move past the limit; entering again adds none.
    EXPECT_EQ(h.errors(), 1);
}

} // namespace
