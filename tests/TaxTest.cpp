/*
 * Checks how a tax line gets onto the tape, how a line that takes the tax off again is made, and
 * how Ctrl+T changes the rate. The tests walk tables and build a new Harness for a row, so no
 * tape, rate or log carries over to the next. The tax line tests set the tape up with prepare,
 * send one key or click, then compare the State with what the Harness's platform recorded as
 * shown. That order matters: prepare draws too and clears the log last, so errors and drawing are
 * counted from the key on.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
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

// What is on the tape and in the edit line when Tax is given: by default
// nothing typed, the view at the top, 5 % and the Tax button.
struct Given {
    Lines lines;
    // Counted from 0. A value equal to the number of lines means the new line at the end, a
    // smaller one a stored line: with four lines, 4 is the new line and 1 the second stored one.
    int cur;
    // The line shown in row 0 of the seven. Keep cur - top between 0 and 6, or the current line is
    // outside the view: cur 98 with top 92 puts it in row 6, the last.
    int top = 0;
    // Null leaves the edit line as moveTo left it. A typed "0" is a different case from null: it
    // must still be there after the key.
    const char* edit = nullptr;
    // The rate as text and in percent, not as a factor: "5" turns up in the expression as .05 and
    // "7.5" as .075.
    const char* percent = "5";
    Fire fire = taxButton;
};

// The tape on screen as after a start: the view, the total field, and the
// edit line as typed.
void prepare(Harness& h, const Given& g) {
    // The tape comes first, because the total drawn below is read from LastLine and GrandTotal,
    // and the typed text comes after moveTo because it belongs to the line that is then current.
    h.setTape(g.lines);
    h.moveTo(g.cur, g.top);
    h.s.TaxPercent = g.percent;
    // An empty tape has LastLine -1 and shows a blank total, not a zero. The rows that expect
    // nothing to happen on an empty tape compare against this blank, so a stray "0   " would fail
    // them.
    SetLabel(h.s, Label::TotalWin, 0, h.s.LastLine < 0 ? B : FormatAmount(h.s.GrandTotal));
    if (g.edit) {
        h.setEdit(g.edit);
        ShowEditLine(h.s);
    }
    // Last on purpose: the total and the edit line drawn above must not count as drawing done by
    // the key under test.
    h.clearLog();
}

TEST(TaxLine, IsStoredAfterTheLastLine) {
    struct Want {
        // Both the index of the tax line and the expected LastLine, since nothing may follow it.
        // The highest in the table is 98, which leaves the new line at 99.
        int taxLine;
        const char* taxExpr;
        // As FormatAmount writes it: whole amounts end in three blanks where the point and cents
        // would be, so 210 is "210   " but 5.25 has none. The blanks are part of the comparison.
        const char* totalWin;
        int cur;
        int top;
    };
    struct Case {
        const char* name;
        Given given;
        Want want;
        // Stored lines have a leading blank, the current new line reads " ==", and rows below it
        // are empty. A stored line the user has just left must have lost its "==".
        Rows eqa;
        // Rows without an amount expect the sixteen blanks of B, not an empty string. Tax amounts
        // are rounded to the cent: 1234.5*.05 is 61.725 and shows as 61.73.
        Rows ans;
    } cases[] = {
        {.name = "TwoHundred",
         .given = {.lines = {{"200", "200"}}, .cur = 1},
         .want = {.taxLine = 1, .taxExpr = "200*.05", .totalWin = "210   ", .cur = 2, .top = 0},
         .eqa = {" 200", " 200*.05", " ==", "", "", "", ""},
         .ans = {"200   ", "10   ", B, B, B, B, B}},
        {.name = "HalfCentGoesUp",
         .given = {.lines = {{"1234.5", "1234.5"}}, .cur = 1, .fire = key('X')},
         .want = {.taxLine = 1, .taxExpr = "1234.5*.05", .totalWin = "1296.23", .cur = 2, .top = 0},
         .eqa = {" 1234.5", " 1234.5*.05", " ==", "", "", "", ""},
         .ans = {"1234.50", "61.73", B, B, B, B, B}},
        {.name = "NegativeTotal",
         .given = {.lines = {{"-100", "-100"}}, .cur = 1, .fire = key('z')},
         .want = {.taxLine = 1, .taxExpr = "-100*.05", .totalWin = "-105   ", .cur = 2, .top = 0},
         .eqa = {" -100", " -100*.05", " ==", "", "", "", ""},
         .ans = {"-100   ", "-5   ", B, B, B, B, B}},
        {.name = "EmptyTapeWithFiveTyped",
         .given = {.lines = {}, .cur = 0, .edit = "5", .fire = key('x')},
         .want = {.taxLine = 1, .taxExpr = "5*.05", .totalWin = "5.25", .cur = 2, .top = 0},
         .eqa = {" 5", " 5*.05", " ==", "", "", "", ""},
         .ans = {"5   ", "0.25", B, B, B, B, B}},
        {.name = "StoredLineLeftIsDrawnPlain",
         .given = {.lines = ones(4), .cur = 1, .fire = key('Z')},
         .want = {.taxLine = 4, .taxExpr = "4*.05", .totalWin = "4.20", .cur = 5, .top = 0},
         .eqa = {" 1", " 1", " 1", " 1", " 4*.05", " ==", ""},
         .ans = {"1   ", "1   ", "1   ", "1   ", "0.20", B, B}},
        {.name = "FromStoredLineThreeTheViewJumps",
         .given = {.lines = ones(11), .cur = 3, .edit = "2"},
         .want = {.taxLine = 11, .taxExpr = "12*.05", .totalWin = "12.60", .cur = 12, .top = 6},
         .eqa = {" 1", " 1", " 1", " 1", " 1", " 12*.05", " =="},
         .ans = {"1   ", "1   ", "1   ", "1   ", "1   ", "0.60", B}},
        {.name = "NewLineInRowSixScrollsOneRow",
         .given = {.lines = ones(6), .cur = 6},
         .want = {.taxLine = 6, .taxExpr = "6*.05", .totalWin = "6.30", .cur = 7, .top = 1},
         .eqa = {" 1", " 1", " 1", " 1", " 1", " 6*.05", " =="},
         .ans = {"1   ", "1   ", "1   ", "1   ", "1   ", "0.30", B}},
        {.name = "TypedLineInRowSixIsStoredFirst",
         .given = {.lines = ones(6), .cur = 6, .edit = "4"},
         .want = {.taxLine = 7, .taxExpr = "10*.05", .totalWin = "10.50", .cur = 8, .top = 2},
         .eqa = {" 1", " 1", " 1", " 1", " 4", " 10*.05", " =="},
         .ans = {"1   ", "1   ", "1   ", "1   ", "4   ", "0.50", B}},
        {.name = "LastLine97",
         .given = {.lines = ones(98), .cur = 98, .top = 92},
         .want = {.taxLine = 98, .taxExpr = "98*.05", .totalWin = "102.90", .cur = 99, .top = 93},
         .eqa = {" 1", " 1", " 1", " 1", " 1", " 98*.05", " =="},
         .ans = {"1   ", "1   ", "1   ", "1   ", "1   ", "4.90", B}},
        {.name = "TwentyCharactersFit",
         .given = {.lines = {{"-99999999999.99", "-99999999999.99"}}, .cur = 1, .percent = "7.5"},
         .want = {.taxLine = 1,
                  .taxExpr = "-99999999999.99*.075",
                  .totalWin = "-107499999999.99",
                  .cur = 2,
                  .top = 0},
         .eqa = {" -99999999999.99", " -99999999999.99*.075", " ==", "", "", "", ""},
         .ans = {"-99999999999.99", "-7500000000   ", B, B, B, B, B}},
    };
    for (const auto& c : cases) {
        const Want& w = c.want;
        Harness h;
        prepare(h, c.given);
        c.given.fire(h.s);
        EXPECT_EQ(h.errors(), 0) << c.name;
        EXPECT_EQ(h.s.LastLine, w.taxLine) << c.name;
        EXPECT_EQ(h.s.TapeExpr[w.taxLine], w.taxExpr) << c.name;
        // The field on screen and the stored total are checked separately, so a total that was
        // changed but not redrawn fails here.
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

// Two outcomes are told apart. A total of zero or an empty tape adds nothing and makes no error; a
// full tape or a current line that cannot be stored does count one error. Storing the typed text
// can still succeed before the tax line is held back.
TEST(TaxLine, NothingIsAddedWhenItCannotBe) {
    struct Want {
        int errors;
        // Taken after the typed line was stored: 98 lines and a typed 1 go from LastLine 97 to 98,
        // which leaves no room for the tax line.
        int lastLine;
        int cur;
        // The text stays in the edit line even where it was stored on the way: "-2-3" replaces -5,
        // the total is still 0, and the user stays on that line with the text as typed.
        const char* editText;
        int curPos;
        const char* curEqa;
        const char* totalWin;
        bool nothingDrawn = false;
    };
    struct Case {
        const char* name;
        Given given;
        Want want;
        bool taxLineOnly = false; // what the tax line's own expression does
    } cases[] = {
        {.name = "EmptyTapeNothingTyped",
         .given = {.lines = {}, .cur = 0},
         .want = {.errors = 0,
                  .lastLine = -1,
                  .cur = 0,
                  .editText = "",
                  .curPos = 0,
                  .curEqa = " ==",
                  .totalWin = B.c_str(),
                  .nothingDrawn = true}},
        {.name = "EmptyTapeZeroTyped",
         .given = {.lines = {}, .cur = 0, .edit = "0", .fire = key('X')},
         .want = {.errors = 0,
                  .lastLine = -1,
                  .cur = 0,
                  .editText = "0",
                  .curPos = 1,
                  .curEqa = " 0==",
                  .totalWin = B.c_str(),
                  .nothingDrawn = true}},
        {.name = "TotalZeroOnNewLine",
         .given = {.lines = {{"5", "5"}, {"-5", "-5"}}, .cur = 2},
         .want = {.errors = 0,
                  .lastLine = 1,
                  .cur = 2,
                  .editText = "",
                  .curPos = 0,
                  .curEqa = " ==",
                  .totalWin = "0   "}},
        {.name = "TotalZeroAfterCommit",
         .given = {.lines = {{"5", "5"}, {"-5", "-5"}}, .cur = 1, .edit = "-2-3"},
         .want = {.errors = 0,
                  .lastLine = 1,
                  .cur = 1,
                  .editText = "-2-3",
                  .curPos = 4,
                  .curEqa = " -2-3==",
                  .totalWin = "0   "}},
        {.name = "LastLine98",
         .given = {.lines = ones(99), .cur = 99, .top = 93},
         .want = {.errors = 1,
                  .lastLine = 98,
                  .cur = 99,
                  .editText = "",
                  .curPos = 0,
                  .curEqa = " ==",
                  .totalWin = "99   "}},
        {.name = "LastLine98AfterCommit",
         .given = {.lines = ones(98), .cur = 98, .top = 92, .edit = "1", .fire = key('x')},
         .want = {.errors = 1,
                  .lastLine = 98,
                  .cur = 98,
                  .editText = "1",
                  .curPos = 1,
                  .curEqa = " 1==",
                  .totalWin = "99   "}},
        {.name = "CurrentLineRefused",
         .given = {.lines = {{"5", "5"}}, .cur = 0, .edit = "5+"},
         .want = {.errors = 1,
                  .lastLine = 0,
                  .cur = 0,
                  .editText = "5+",
                  .curPos = 2,
                  .curEqa = " 5+==",
                  .totalWin = "5   ",
                  .nothingDrawn = true}},
        {.name = "ExpressionOverTwentyCharacters",
         .given = {.lines = {{"-123456789012.34", "-123456789012.34"}}, .cur = 0, .percent = "7.5"},
         .want = {.errors = 1,
                  .lastLine = 0,
                  .cur = 1,
                  .editText = "",
                  .curPos = 0,
                  .curEqa = " ==",
                  .totalWin = "-123456789012.34"},
         .taxLineOnly = true},
        {.name = "TaxLineRefusedStaysInTheEditLine",
         .given = {.lines = {{"-999999999999.99", "-999999999999.99"}}, .cur = 1},
         .want = {.errors = 1,
                  .lastLine = 0,
                  .cur = 1,
                  .editText = "-999999999999.99*.05",
                  .curPos = 19,
                  .curEqa = " -999999999999.99*.0~",
                  .totalWin = "-999999999999.99"},
         .taxLineOnly = true},
    };
    // I, which backs the tax out, is held back exactly as the tax key is.
    for (const auto& c : cases) {
        for (const Fire& fire : {c.given.fire, key('I')}) {
            if (c.taxLineOnly && &fire != &c.given.fire)
                continue;
            const Want& w = c.want;
            Harness h;
            prepare(h, c.given);
            fire(h.s);
            const std::string name = std::string(c.name) + (&fire == &c.given.fire ? "" : " (I)");
            EXPECT_EQ(h.errors(), w.errors) << name;
            EXPECT_EQ(h.s.LastLine, w.lastLine) << name;
            EXPECT_EQ(h.s.CurLine, w.cur) << name;
            EXPECT_EQ(h.s.EditText, w.editText) << name;
            // Derived from the expected text, so that a length left over from before cannot go
            // unnoticed.
            EXPECT_EQ(h.s.CurLen, static_cast<int>(std::string(w.editText).size())) << name;
            EXPECT_EQ(h.s.CurPos, w.curPos) << name;
            EXPECT_EQ(h.plat.eqaWin[CurrentRow(h.s)], w.curEqa) << name;
            EXPECT_EQ(h.plat.totalWin, w.totalWin) << name;
            EXPECT_EQ(h.plat.drawn.empty(), w.nothingDrawn) << name;
        }
    }
}

// A tax line that its commit refuses stays on screen where the view put it:
// in row 5, with nothing left over in row 6 from before the view moved.
TEST(TaxLine, RefusedTaxLineKeepsTheMovedView) {
    // The first line and ten lines of -1 add up to -999999999999.99. Another 5 % would bring the
    // total to thirteen digits before the point, and that is what gets the tax line refused.
    Lines nearLimit = {{"-999999999989.99", "-999999999989.99"}};
    for (int i = 0; i < 10; ++i)
        nearLimit.push_back({"-1", "-1"});
    Lines nearLimitShort(nearLimit.begin(), nearLimit.begin() + 6);
    // Only five lines of -1 are left after the cut, so the first amount is raised by 5 to reach
    // the same total: -999999999994.99 - 5.
    nearLimitShort[0] = {"-999999999994.99", "-999999999994.99"};
    struct Case {
        const char* name;
        Given given;
        int top;
        Rows eqa;
        Rows ans;
    } cases[] = {
        {.name = "FromAStoredLineFarAbove",
         .given = {.lines = nearLimit, .cur = 3},
         .top = 6,
         .eqa = {" -1", " -1", " -1", " -1", " -1", " -999999999999.99*.0~", ""},
         .ans = {"-1   ", "-1   ", "-1   ", "-1   ", "-1   ", B, B}},
        {.name = "FromTheNewLineInRowSix",
         .given = {.lines = nearLimitShort, .cur = 6},
         .top = 1,
         .eqa = {" -1", " -1", " -1", " -1", " -1", " -999999999999.99*.0~", ""},
         .ans = {"-1   ", "-1   ", "-1   ", "-1   ", "-1   ", B, B}},
    };
    for (const auto& c : cases) {
        Harness h;
        prepare(h, c.given);
        c.given.fire(h.s);
        EXPECT_EQ(h.errors(), 1) << c.name;
        EXPECT_EQ(h.s.TopLine, c.top) << c.name;
        EXPECT_EQ(h.s.CurLine, static_cast<int>(c.given.lines.size())) << c.name;
        // The refused line is current but not stored: LastLine still points at the last line
        // given, one before CurLine.
        EXPECT_EQ(h.s.LastLine + 1, static_cast<int>(c.given.lines.size())) << c.name;
        EXPECT_EQ(h.plat.totalWin, "-999999999999.99") << c.name;
        for (int r = 0; r < 7; ++r) {
            EXPECT_EQ(h.plat.eqaWin[r], c.eqa[r]) << c.name << " EqaWin(" << r << ")";
            EXPECT_EQ(h.plat.ansWin[r], c.ans[r]) << c.name << " AnsWin(" << r << ")";
        }
    }
}

// I appends the tax the total holds, G x r / (1 + r), as a line that takes
// it off: the expression shows the computation where it fits, and where it
// does not, the amount itself with a note that says what it is. The value is
// the exact one rounded as a line's amount always is.
TEST(TaxBackedOut, LeavesTheAmountBeforeTax) {
    struct Case {
        const char* name;
        const char* total;
        const char* percent;
        // The sign is the opposite of the total's, so that adding the line takes the tax off.
        // "-108.25*.0825/1.0825" is exactly twenty characters and is shown; the same form for
        // 123456.78 would need 23, so the amount stands there instead.
        const char* expr;
        const char* value;
        const char* newTotal;
        // Empty wherever the expression shows the computation itself. If the rate makes the note
        // too long, the note leaves the rate out and keeps the total.
        const char* note = "";
    } cases[] = {
        {"gross at 8.25 %", "108.25", "8.25", "-108.25*.0825/1.0825", "-8.25", "100"},
        {"gross at 5 %", "105", "5", "-105*.05/1.05", "-5", "100"},
        {"rounded to the cent", "100", "5", "-100*.05/1.05", "-4.76", "95.24"},
        {"a negative total gives the tax back", "-105", "5", "105*.05/1.05", "5", "-100"},
        {"a negative rate", "100", "-5", "-100*-0.05/.95", "5.26", "105.26"},
        {"a rate of nothing", "100", "0", "-100*0/1", "0", "100"},
        {"too long to show, so the note says it", "123456.78", "8.25", "-9408.95", "-9408.95",
         "114047.83", "Tax at 8.25 % backed out of 123456.78"},
        {"a note too long for the rate too", "-999999999999.99", "0.000000000000000000001", "0",
         "0", "-999999999999.99", "Tax backed out of -999999999999.99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        prepare(h,
                {.lines = {{c.total, c.total}}, .cur = 1, .percent = c.percent, .fire = key('i')});
        OnKeyPress(h.s, 'i');
        ASSERT_EQ(h.s.LastLine, 1);
        EXPECT_EQ(h.s.TapeExpr[1], c.expr);
        EXPECT_EQ(h.s.TapeValue[1], A(c.value));
        EXPECT_EQ(h.s.TapeNote[1], c.note);
        EXPECT_EQ(h.s.GrandTotal, A(c.newTotal));
        EXPECT_EQ(h.s.CurLine, 2);
        EXPECT_EQ(h.errors(), 0);
        // Entered again as it stands, the line keeps its amount.
        h.moveTo(1, 0);
        OnKeyDown(h.s, Vk::Down);
        EXPECT_EQ(h.s.TapeValue[1], A(c.value));
        // And one undo takes it back.
        OnKeyDown(h.s, Vk::Letter('Z'), Mod::Ctrl);
        // Entering the line again unchanged must not have made a step of its own, or this single
        // undo would take that back and leave the tax line on the tape.
        EXPECT_EQ(h.s.LastLine, 0);
        EXPECT_EQ(h.s.GrandTotal, A(c.total));
    }
}

// A rate of -100 % or below holds no tax to back out: the error, and nothing
// added, the new line at the end current, as for a tax line too long.
TEST(TaxBackedOut, NoTaxInARateOfMinusAHundredPercent) {
    // At -100 the divisor 1 + r is 0, and at -250 it is -1.5, so one rate stands for the boundary
    // and the other for what lies below it.
    for (const char* percent : {"-100", "-250"}) {
        Harness h;
        prepare(h, {.lines = {{"100", "100"}}, .cur = 0, .percent = percent});
        OnKeyPress(h.s, 'I');
        EXPECT_EQ(h.errors(), 1) << percent;
        EXPECT_EQ(h.plat.reasons, std::vector<Refusal>{Refusal::NoTaxToBackOut}) << percent;
        EXPECT_EQ(h.s.LastLine, 0) << percent;
        // The current line was 0, so the key has moved to the new line at the end before it
        // refuses.
        EXPECT_EQ(h.s.CurLine, 1) << percent;
        EXPECT_EQ(h.s.EditText, "") << percent;
    }
}

// Ctrl+T offers the tape's rate and takes a rate the tape file can hold, in
// the file's form; anything else sounds the error and changes nothing.
TEST(TaxRate, CtrlTTakesARateTheFileCanHold) {
    struct {
        std::optional<std::string> answer; // nothing for Cancel
        // The rate expected afterwards. A new Harness starts at 5, which is why refused answers
        // and Cancel expect "5"; accepted ones come back tidied, " 7.90 " as 7.9 and ".5" as 0.5.
        const char* percent;
        int errors;
    } cases[] = {
        {"8.25", "8.25", 0},
        {" 7.90 ", "7.9", 0},
        {".5", "0.5", 0},
        {"-5", "-5", 0},
        {"0", "0", 0},
        {"150", "150", 0},
        {"abc", "5", 1},
        {"", "5", 1},
        {"8,25", "5", 1},
        {"1e3", "5", 1},
        {"8.25%", "5", 1},
        {std::nullopt, "5", 0},
        {std::string(40, '9'), "5", 1},
    };
    for (const auto& c : cases) {
        const std::string name = c.answer ? "'" + *c.answer + "'" : "Cancel";
        Harness h;
        // The answer has to be queued before the key, since the question is asked and answered
        // within OnKeyDown. A queued false stands for Cancel, which differs from an empty text:
        // that one is an error.
        if (c.answer)
            h.plat.answers.emplace_back(*c.answer);
        else
            h.plat.answers.emplace_back(false);
        const Command ran = OnKeyDown(h.s, Vk::Letter('T'), Mod::Ctrl);
        EXPECT_EQ(ran, Command::SetTaxRate) << name;
        // Exactly one question, also after a bad answer: the user is not asked again.
        EXPECT_EQ(h.plat.asked, std::vector<std::string>{"Tax rate in percent:"}) << name;
        EXPECT_EQ(h.s.TaxPercent, c.percent) << name;
        EXPECT_EQ(h.errors(), c.errors) << name;
        if (c.errors > 0) {
            EXPECT_EQ(h.plat.reasons, std::vector<Refusal>{Refusal::NotATaxRate}) << name;
        }
    }
    // The rate offered is the tape's, and OK as offered keeps it.
    Harness h;
    h.s.TaxPercent = "8.25";
    // No answer is queued here, so the question gives back the text it was offered. 8.25 differs
    // from the starting rate of 5, so offering the wrong one would show.
    OnKeyDown(h.s, Vk::Letter('T'), Mod::Ctrl);
    EXPECT_EQ(h.s.TaxPercent, "8.25");
    EXPECT_EQ(h.errors(), 0);
}

} // namespace
