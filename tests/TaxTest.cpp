#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "commands/Tax.h"
#include "tests/Harness.h"

namespace {

using Lines = std::vector<std::pair<std::string, std::string>>;
using Rows = std::array<std::string, 7>;
using Fire = std::function<void(State&)>;

// An answer cell with no amount in it.
const std::string B(16, ' ');

const Fire taxButton = [](State& s) { OnClick(s, Button::BtnTax); };
Fire key(int c) {
    return [c](State& s) { OnKeyPress(s, c); };
}

// `count` lines each worth 1.
Lines ones(int count) {
    return Lines(static_cast<std::size_t>(count), {"1", "1"});
}

// What is on the tape and in the edit line when Tax is given.
struct Given {
    Lines lines;
    int cur;
    int top;
    const char* edit;
    const char* percent;
    Fire fire;
};

// The tape on screen as after a start: the view, the total field, and the
// edit line as typed.
void prepare(Harness& h, const Given& g) {
    h.setTape(g.lines);
    h.moveTo(g.cur, g.top);
    h.s.TaxPercent = g.percent;
    SetLabel(h.s, Label::TotalWin, 0, h.s.LastLine < 0 ? B : FormatAmount(h.s.GrandTotal));
    if (g.edit) {
        h.setEdit(g.edit);
        ShowEditLine(h.s);
    }
    h.clearLog();
}

TEST(TaxLine, IsStoredAfterTheLastLine) {
    struct Want {
        int taxLine;
        const char* taxExpr;
        const char* totalWin;
        int cur;
        int top;
    };
    struct Case {
        const char* name;
        Given given;
        Want want;
        Rows eqa;
        Rows ans;
    } cases[] = {
        {"TwoHundred",
         {{{"200", "200"}}, 1, 0, nullptr, "5", taxButton},
         {1, "200*.05", "210   ", 2, 0},
         {" 200", " 200*.05", " ==", "", "", "", ""},
         {"200   ", "10   ", B, B, B, B, B}},
        {"HalfCentGoesUp",
         {{{"1234.5", "1234.5"}}, 1, 0, nullptr, "5", key('X')},
         {1, "1234.5*.05", "1296.23", 2, 0},
         {" 1234.5", " 1234.5*.05", " ==", "", "", "", ""},
         {"1234.50", "61.73", B, B, B, B, B}},
        {"NegativeTotal",
         {{{"-100", "-100"}}, 1, 0, nullptr, "5", key('z')},
         {1, "-100*.05", "-105   ", 2, 0},
         {" -100", " -100*.05", " ==", "", "", "", ""},
         {"-100   ", "-5   ", B, B, B, B, B}},
        {"EmptyTapeWithFiveTyped",
         {{}, 0, 0, "5", "5", key('x')},
         {1, "5*.05", "5.25", 2, 0},
         {" 5", " 5*.05", " ==", "", "", "", ""},
         {"5   ", "0.25", B, B, B, B, B}},
        {"StoredLineLeftIsDrawnPlain",
         {ones(4), 1, 0, nullptr, "5", key('Z')},
         {4, "4*.05", "4.20", 5, 0},
         {" 1", " 1", " 1", " 1", " 4*.05", " ==", ""},
         {"1   ", "1   ", "1   ", "1   ", "0.20", B, B}},
        {"FromStoredLineThreeTheViewJumps",
         {ones(11), 3, 0, "2", "5", taxButton},
         {11, "12*.05", "12.60", 12, 6},
         {" 1", " 1", " 1", " 1", " 1", " 12*.05", " =="},
         {"1   ", "1   ", "1   ", "1   ", "1   ", "0.60", B}},
        {"NewLineInRowSixScrollsOneRow",
         {ones(6), 6, 0, nullptr, "5", taxButton},
         {6, "6*.05", "6.30", 7, 1},
         {" 1", " 1", " 1", " 1", " 1", " 6*.05", " =="},
         {"1   ", "1   ", "1   ", "1   ", "1   ", "0.30", B}},
        {"TypedLineInRowSixIsStoredFirst",
         {ones(6), 6, 0, "4", "5", taxButton},
         {7, "10*.05", "10.50", 8, 2},
         {" 1", " 1", " 1", " 1", " 4", " 10*.05", " =="},
         {"1   ", "1   ", "1   ", "1   ", "4   ", "0.50", B}},
        {"LastLine97",
         {ones(98), 98, 92, nullptr, "5", taxButton},
         {98, "98*.05", "102.90", 99, 93},
         {" 1", " 1", " 1", " 1", " 1", " 98*.05", " =="},
         {"1   ", "1   ", "1   ", "1   ", "1   ", "4.90", B}},
        {"TwentyCharactersFit",
         {{{"-99999999999.99", "-99999999999.99"}}, 1, 0, nullptr, "7.5", taxButton},
         {1, "-99999999999.99*.075", "-107499999999.99", 2, 0},
         {" -99999999999.99", " -99999999999.99*.075", " ==", "", "", "", ""},
         {"-99999999999.99", "-7500000000   ", B, B, B, B, B}},
    };
    for (const auto& c : cases) {
        const Want& w = c.want;
        Harness h;
        prepare(h, c.given);
        c.given.fire(h.s);
        EXPECT_EQ(h.errors(), 0) << c.name;
        EXPECT_EQ(h.s.LastLine, w.taxLine) << c.name;
        EXPECT_EQ(h.s.TapeExpr[w.taxLine], w.taxExpr) << c.name;
        EXPECT_EQ(h.plat.totalWin, w.totalWin) << c.name;
        EXPECT_EQ(FormatAmount(h.s.GrandTotal), w.totalWin) << c.name;
        EXPECT_EQ(h.s.CurLine, w.cur) << c.name;
        EXPECT_EQ(h.s.TopLine, w.top) << c.name;
        EXPECT_EQ(h.s.CurLen, 0) << c.name;
        for (int r = 0; r < 7; ++r) {
            EXPECT_EQ(h.plat.eqaWin[r], c.eqa[r]) << c.name << " EqaWin(" << r << ")";
            EXPECT_EQ(h.plat.ansWin[r], c.ans[r]) << c.name << " AnsWin(" << r << ")";
        }
    }
}

TEST(TaxLine, NothingIsAddedWhenItCannotBe) {
    struct Want {
        int errors;
        int lastLine;
        int cur;
        const char* editText;
        int curPos;
        const char* curEqa;
        const char* totalWin;
        bool nothingDrawn;
    };
    struct Case {
        const char* name;
        Given given;
        Want want;
    } cases[] = {
        {"EmptyTapeNothingTyped",
         {{}, 0, 0, nullptr, "5", taxButton},
         {0, -1, 0, "", 0, " ==", B.c_str(), true}},
        {"EmptyTapeZeroTyped",
         {{}, 0, 0, "0", "5", key('X')},
         {0, -1, 0, "0", 1, " 0==", B.c_str(), true}},
        {"TotalZeroOnNewLine",
         {{{"5", "5"}, {"-5", "-5"}}, 2, 0, nullptr, "5", taxButton},
         {0, 1, 2, "", 0, " ==", "0   ", false}},
        {"TotalZeroAfterCommit",
         {{{"5", "5"}, {"-5", "-5"}}, 1, 0, "-2-3", "5", taxButton},
         {0, 1, 1, "-2-3", 4, " -2-3==", "0   ", false}},
        {"LastLine98",
         {ones(99), 99, 93, nullptr, "5", taxButton},
         {1, 98, 99, "", 0, " ==", "99   ", false}},
        {"LastLine98AfterCommit",
         {ones(98), 98, 92, "1", "5", key('x')},
         {1, 98, 98, "1", 1, " 1==", "99   ", false}},
        {"CurrentLineRefused",
         {{{"5", "5"}}, 0, 0, "5+", "5", taxButton},
         {1, 0, 0, "5+", 2, " 5+==", "5   ", true}},
        {"ExpressionOverTwentyCharacters",
         {{{"-123456789012.34", "-123456789012.34"}}, 0, 0, nullptr, "7.5", taxButton},
         {1, 0, 1, "", 0, " ==", "-123456789012.34", false}},
        {"TaxLineRefusedStaysInTheEditLine",
         {{{"-999999999999.99", "-999999999999.99"}}, 1, 0, nullptr, "5", taxButton},
         {1, 0, 1, "-999999999999.99*.05", 19, " -999999999999.99*.0~", "-999999999999.99", false}},
    };
    for (const auto& c : cases) {
        const Want& w = c.want;
        Harness h;
        prepare(h, c.given);
        c.given.fire(h.s);
        EXPECT_EQ(h.errors(), w.errors) << c.name;
        EXPECT_EQ(h.s.LastLine, w.lastLine) << c.name;
        EXPECT_EQ(h.s.CurLine, w.cur) << c.name;
        EXPECT_EQ(h.s.EditText, w.editText) << c.name;
        EXPECT_EQ(h.s.CurLen, static_cast<int>(std::string(w.editText).size())) << c.name;
        EXPECT_EQ(h.s.CurPos, w.curPos) << c.name;
        EXPECT_EQ(h.plat.eqaWin[CurrentRow(h.s)], w.curEqa) << c.name;
        EXPECT_EQ(h.plat.totalWin, w.totalWin) << c.name;
        EXPECT_EQ(h.plat.drawn.empty(), w.nothingDrawn) << c.name;
    }
}

// A tax line that its commit refuses stays on screen where the view put it:
// in row 5, with nothing left over in row 6 from before the view moved.
TEST(TaxLine, RefusedTaxLineKeepsTheMovedView) {
    Lines nearLimit = {{"-999999999989.99", "-999999999989.99"}};
    for (int i = 0; i < 10; ++i)
        nearLimit.push_back({"-1", "-1"});
    Lines nearLimitShort(nearLimit.begin(), nearLimit.begin() + 6);
    nearLimitShort[0] = {"-999999999994.99", "-999999999994.99"};
    struct Case {
        const char* name;
        Given given;
        int top;
        Rows eqa;
        Rows ans;
    } cases[] = {
        {"FromAStoredLineFarAbove",
         {nearLimit, 3, 0, nullptr, "5", taxButton},
         6,
         {" -1", " -1", " -1", " -1", " -1", " -999999999999.99*.0~", ""},
         {"-1   ", "-1   ", "-1   ", "-1   ", "-1   ", B, B}},
        {"FromTheNewLineInRowSix",
         {nearLimitShort, 6, 0, nullptr, "5", taxButton},
         1,
         {" -1", " -1", " -1", " -1", " -1", " -999999999999.99*.0~", ""},
         {"-1   ", "-1   ", "-1   ", "-1   ", "-1   ", B, B}},
    };
    for (const auto& c : cases) {
        Harness h;
        prepare(h, c.given);
        c.given.fire(h.s);
        EXPECT_EQ(h.errors(), 1) << c.name;
        EXPECT_EQ(h.s.TopLine, c.top) << c.name;
        EXPECT_EQ(h.s.CurLine, static_cast<int>(c.given.lines.size())) << c.name;
        EXPECT_EQ(h.s.LastLine + 1, static_cast<int>(c.given.lines.size())) << c.name;
        EXPECT_EQ(h.plat.totalWin, "-999999999999.99") << c.name;
        for (int r = 0; r < 7; ++r) {
            EXPECT_EQ(h.plat.eqaWin[r], c.eqa[r]) << c.name << " EqaWin(" << r << ")";
            EXPECT_EQ(h.plat.ansWin[r], c.ans[r]) << c.name << " AnsWin(" << r << ")";
        }
    }
}

} // namespace
