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
    SetLabel(h.s, Label::TotalWin, 0, h.s.LastLine < 0 ? B : FormatAmount(h.s.GrandTotal));
    if (edit) {
        h.setEdit(edit);
        ShowEditLine(h.s);
    }
    h.clearLog();
}

// 'u'/'d' are the arrow keys, 'U'/'D' the Up and Dn buttons, 'e' Enter.
void move(Harness& h, const std::string& keys) {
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
        const char* edit;
        Fire fire;
    };
    struct Want {
        bool on;
        int errors;
        int lastLine;
        const char* totalWin;
        const char* grandTotal;
        const char* curEqa;
    };
    struct Case {
        const char* name;
        Given given;
        Want want;
        Rows ans;
    } cases[] = {
        {"StoredLine",
         {three, 1, nullptr, keyT},
         {true, 0, 2, "20   ", "60   ", " 20=="},
         {B, "20   ", B, B, B, B, B}},
        {"StoredLineByCaptionClick",
         {three, 2, nullptr, captionClick},
         {true, 0, 2, "30   ", "60   ", " 30=="},
         {B, B, "30   ", B, B, B, B}},
        {"StoredLineEditedIsCommittedFirst",
         {three, 1, "25", keyLowerT},
         {true, 0, 2, "25   ", "65   ", " 25=="},
         {B, "25   ", B, B, B, B, B}},
        {"EmptyNewLineCommitsNothing",
         {three, 3, nullptr, keyT},
         {true, 0, 2, "0   ", "60   ", " =="},
         {B, B, B, B, B, B, B}},
        {"NewLineWithExpressionTyped",
         {three, 3, "3+4", keyT},
         {true, 0, 3, "7   ", "67   ", " 3+4=="},
         {B, B, B, "7   ", B, B, B}},
        {"NewLineRefusedStaysOff",
         {three, 3, "3+", keyT},
         {false, 1, 2, "60   ", "60   ", " 3+=="},
         {"10   ", "20   ", "30   ", B, B, B, B}},
        {"StoredLineRefusedStaysOff",
         {three, 0, "4//2", keyT},
         {false, 1, 2, "60   ", "60   ", " 4//2=="},
         {"10   ", "20   ", "30   ", B, B, B, B}},
        {"EmptyTapeEmptyLineDoesNothing",
         {{}, 0, nullptr, keyT},
         {false, 0, -1, B.c_str(), "0   ", " =="},
         {B, B, B, B, B, B, B}},
        {"EmptyTapeWithExpressionTyped",
         {{}, 0, "5", keyT},
         {true, 0, 0, "5   ", "5   ", " 5=="},
         {"5   ", B, B, B, B, B, B}},
    };
    for (const auto& c : cases) {
        const Given& g = c.given;
        const Want& w = c.want;
        Harness h;
        prepare(h, g.lines, g.cur, 0, g.edit);
        // A value left in the slot after the last line: entering on the new
        // line must not count it.
        h.s.TapeValue[g.lines.size()] = A("999");
        g.fire(h.s);
        EXPECT_EQ(h.s.SubMode, w.on ? FlagSet : FlagClear) << c.name;
        EXPECT_EQ(h.plat.totalWin0, w.on ? "Subtotal      " : "Total         ") << c.name;
        EXPECT_EQ(h.errors(), w.errors) << c.name;
        EXPECT_EQ(h.s.LastLine, w.lastLine) << c.name;
        EXPECT_EQ(h.plat.totalWin, w.totalWin) << c.name;
        EXPECT_EQ(FormatAmount(h.s.GrandTotal), w.grandTotal) << c.name;
        EXPECT_EQ(h.s.CurLine, g.cur) << c.name;
        EXPECT_EQ(h.plat.eqaWin[CurrentRow(h.s)], w.curEqa) << c.name;
        for (int r = 0; r < 7; ++r)
            EXPECT_EQ(h.plat.ansWin[r], c.ans[r]) << c.name << " AnsWin(" << r << ")";
        if (w.on) {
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
        int top;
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
        Rows eqa;
        Rows ans;
    } cases[] = {
        {"UpFromAnchor",
         {3, 0, "uu"},
         {1, 0, "14   "},
         {" 1", " 2==", " 4", " 8", " 16", " 32", " 64"},
         {B, "2   ", "4   ", "8   ", B, B, B}},
        {"DownFromAnchor",
         {1, 0, "de"},
         {3, 0, "14   "},
         {" 1", " 2", " 4", " 8==", " 16", " 32", " 64"},
         {B, "2   ", "4   ", "8   ", B, B, B}},
        {"BackTowardTheAnchor",
         {2, 0, "dDU"},
         {3, 0, "12   "},
         {" 1", " 2", " 4", " 8==", " 16", " 32", " 64"},
         {B, B, "4   ", "8   ", B, B, B}},
        {"AcrossTheAnchor",
         {2, 0, "u=d"},
         {3, 0, "12   "},
         {" 1", " 2", " 4", " 8==", " 16", " 32", " 64"},
         {B, B, "4   ", "8   ", B, B, B}},
        {"ViewScrollsDown",
         {4, 0, "ddd"},
         {7, 1, "240   "},
         {" 2", " 4", " 8", " 16", " 32", " 64", " 128=="},
         {B, B, B, "16   ", "32   ", "64   ", "128   "}},
        {"ViewScrollsUp",
         {8, 6, "uuuuu"},
         {3, 3, "504   "},
         {" 8==", " 16", " 32", " 64", " 128", " 256", " 512"},
         {"8   ", "16   ", "32   ", "64   ", "128   ", "256   ", B}},
        {"AnchorOnNewLineThenUp",
         {12, 6, "u"},
         {11, 6, "2048   "},
         {" 64", " 128", " 256", " 512", " 1024", " 2048==", ""},
         {B, B, B, B, B, "2048   ", B}},
        {"DownOntoNewLineAddsNothing",
         {10, 6, "dd"},
         {12, 6, "3072   "},
         {" 64", " 128", " 256", " 512", " 1024", " 2048", " =="},
         {B, B, B, B, "1024   ", "2048   ", B}},
    };
    for (const auto& c : cases) {
        const Given& g = c.given;
        const Want& w = c.want;
        Harness h;
        prepare(h, powersOfTwo(), g.anchor, g.top);
        h.s.TapeValue[12] = A("999"); // left over from a removed line
        OnKeyPress(h.s, 'T');
        move(h, g.keys);
        EXPECT_EQ(h.s.SubMode, FlagSet) << c.name;
        EXPECT_EQ(h.s.SubStart, g.anchor) << c.name;
        EXPECT_EQ(h.s.CurLine, w.cur) << c.name;
        EXPECT_EQ(h.s.TopLine, w.top) << c.name;
        EXPECT_EQ(h.plat.totalWin, w.totalWin) << c.name;
        EXPECT_EQ(FormatAmount(h.s.SubTotal), w.totalWin) << c.name;
        EXPECT_EQ(h.plat.totalWin0, "Subtotal      ") << c.name;
        EXPECT_EQ(h.errors(), 0) << c.name;
        expectRows(h, c.eqa, c.ans, c.name);
    }
}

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
        {"DownPastTheLimit",
         {mixed, 1, "d"},
         {2, "600000000000   ", "700000000000   "},
         {" -500000000000", " 600000000000", " 600000000000==", "", "", "", ""},
         {"-500000000000   ", "600000000000   ", "600000000000   ", B, B, B, B}},
        {"UpPastTheLimit",
         {mixed, 2, "u"},
         {1, "600000000000   ", "700000000000   "},
         {" -500000000000", " 600000000000==", " 600000000000", "", "", "", ""},
         {"-500000000000   ", "600000000000   ", "600000000000   ", B, B, B, B}},
        {"NegativePastTheLimit",
         {negative, 0, "e"},
         {1, "-600000000000   ", "-500000000000   "},
         {" -600000000000", " -600000000000==", " 700000000000", "", "", "", ""},
         {"-600000000000   ", "-600000000000   ", "700000000000   ", B, B, B, B}},
    };
    for (const auto& c : cases) {
        const Given& g = c.given;
        const Want& w = c.want;
        Harness h;
        prepare(h, g.lines, g.anchor, 0);
        OnKeyPress(h.s, 'T');
        ASSERT_EQ(h.s.SubMode, FlagSet) << c.name;
        move(h, g.keys);
        EXPECT_EQ(h.errors(), 1) << c.name;
        EXPECT_EQ(h.s.SubMode, FlagClear) << c.name;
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
    EXPECT_EQ(h.s.EditText, "10000000000003");
    EXPECT_EQ(h.plat.eqaWin[1], " 10000000000003==");
    OnKeyPress(h.s, 8);
    OnKeyDown(h.s, Vk::Up);
    EXPECT_EQ(h.s.CurLine, 0);
    OnKeyPress(h.s, 'T');
    EXPECT_EQ(h.s.SubMode, FlagSet);
    EXPECT_EQ(h.plat.totalWin, "5   ");
    EXPECT_EQ(h.errors(), 1);
}

TEST(SubtotalLeave, EveryWayOutShowsTheTapeAgain) {
    struct Case {
        const char* name;
        Fire fire;
    } cases[] = {
        {"KeyT", keyT},
        {"KeyLowerT", keyLowerT},
        {"CaptionClick", captionClick},
        {"ClrButtonOrEsc", clrButton},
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
    EXPECT_EQ(h.errors(), 1);
}

} // namespace
