/*
 * Checks moves, commits and redraws on a calculator tape by driving the handlers and reading back
 * the resulting state. The tests walk tables of cases: a case fills a fresh harness with a tape,
 * picks the current line and view, may replace the edit text, then sends one input or calls one
 * operation. Setup order matters, because the edit text has to be in place for the chosen line
 * before the input arrives. Results are read from the State in the harness and from its recording
 * platform, which keeps label writes in order, the latest label texts and the sounds. Shared
 * helpers build tapes, translate inputs, list expected label writes and check the rules that tie
 * line numbers, view and total together.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "commands/Navigate.h"
#include "tests/Harness.h"

namespace {

using Lines = std::vector<std::pair<std::string, std::string>>;
using Labels = std::vector<std::string>;

// Lines 0..n-1 holding 1, 2, 3, ...; line `blank` (if any) is a blank line.
Lines numbered(int n, int blank = -1) {
    // The same text serves as expression and value, so line i is worth i + 1 unless it is blank.
    // For example, numbered(11, 4) holds 1, 2, 3, 4, 0, 6 and so on up to 11.
    Lines lines;
    for (int i = 0; i < n; ++i) {
        // The default blank of -1 never equals an index, so no line is blank then. A blank line is
        // a stored line holding "0" with value 0, not a missing one.
        std::string text = i == blank ? "0" : std::to_string(i + 1);
        lines.emplace_back(text, text);
    }
    return lines;
}

// One value for each way a user can ask for a move. Keys and buttons with the same effect have
// separate values because they enter through different handlers, and the tables can then cover
// both routes.
enum class In {
    Enter,
    Equals,
    Down,
    DnButton,
    Up,
    UpButton,
    PageUp,
    PageDown,
    Home,
    End,
    EndButton
};

// Sends the input through the handler that would receive it: characters through OnKeyPress,
// navigation keys through OnKeyDown, buttons through OnClick. There is no default branch, so a new
// value of In without a case would press nothing, and a case expecting no change would still pass.
void press(Harness& h, In in) {
    switch (in) {
    case In::Enter:
        // 13 is the carriage return character, so Enter arrives as typed text just as '=' does,
        // not as a navigation key.
        OnKeyPress(h.s, 13);
        break;
    case In::Equals:
        OnKeyPress(h.s, '=');
        break;
    case In::Down:
        OnKeyDown(h.s, Vk::Down);
        break;
    case In::DnButton:
        OnClick(h.s, Button::BtnDown);
        break;
    case In::Up:
        OnKeyDown(h.s, Vk::Up);
        break;
    case In::UpButton:
        OnClick(h.s, Button::BtnUp);
        break;
    case In::PageUp:
        OnKeyDown(h.s, Vk::PageUp);
        break;
    case In::PageDown:
        OnKeyDown(h.s, Vk::PageDown);
        break;
    case In::Home:
        OnKeyDown(h.s, Vk::Home);
        break;
    case In::End:
        OnKeyDown(h.s, Vk::End);
        break;
    case In::EndButton:
        OnClick(h.s, Button::BtnHome);
        break;
    }
}

// The edit line as Backspace leaves a line it has emptied.
void emptyEdit(Harness& h) {
    // The order matters. setEdit("") first puts the edit line in its empty state, then the text
    // alone is overwritten with "0". The other way round, setEdit would wipe out the "0" again.
    h.setEdit("");
    h.s.EditText = "0";
}

// Checks the rules that must hold between commands, whatever the command was. Uses EXPECT, so one
// broken rule doesn't hide the others, and the SCOPED_TRACE of the caller names the failing case.
void expectInvariants(const State& s) {
    // LastLine is the index of the last stored line, so -1 means an empty tape and 99 a full one
    // of 100 lines.
    EXPECT_GE(s.LastLine, -1);
    EXPECT_LE(s.LastLine, 99);
    EXPECT_GE(s.CurLine, 0);
    EXPECT_LE(s.CurLine, 99);
    // The current line may be one past the last stored line: that is the new line, still to be
    // typed. On a full tape this would allow 100, and the bound of 99 above rules that out.
    EXPECT_LE(s.CurLine, s.LastLine + 1);
    EXPECT_LE(s.TopLine, s.CurLine);
    EXPECT_LE(s.CurLine, s.TopLine + 6);
    Amount sum = 0;
    for (int i = 0; i <= s.LastLine; ++i)
        sum += s.TapeValue[i];
    // The total is kept along the way, not summed on demand, so it's compared with a fresh sum
    // over the stored lines. The match must be exact; an empty tape has to give 0.
    EXPECT_EQ(s.GrandTotal, sum);
}

// The label writes that draw the given rows, each expression before answer.
Labels rowLabels(std::initializer_list<int> rows) {
    // Keeps the order of the rows as given, because the tests compare the order of drawing too.
    // rowLabels({3, 2}) yields EqaWin(3), AnsWin(3), EqaWin(2), AnsWin(2).
    Labels out;
    for (int r : rows) {
        out.push_back("EqaWin(" + std::to_string(r) + ")");
        out.push_back("AnsWin(" + std::to_string(r) + ")");
    }
    return out;
}

// Calls CommitLine directly, so no move or row redraw follows. A typed "0" on the new line is
// stored and raises LastLine from 0 to 1, while an empty new line is not stored and leaves it at
// 0, though the total is 5 in both cases. Editing a stored line replaces its share of the total:
// with 5 and 10 on the tape, changing 10 to -12 gives 5 - 12 = -7.
TEST(NavigateCommit, StoresTheChangedLine) {
    struct {
        const char* name;
        Lines tape;
        int line;
        // Left at "", this stands for an edit line without text, as on the untouched new line.
        const char* edit = "";
        bool emptied = false; // the edit line as Backspace leaves it, not `edit`
        int lastLine;
        const char* expr;
        // The amount as FormatAmount prints it: a whole number is followed by three spaces where
        // the point and two decimals would be, as in "36   " beside "2.50".
        const char* shown;
        const char* total;
        // False where the commit has nothing to change, either because the new line is empty or
        // because the edit line still matches the stored one.
        bool stored = true;
    } cases[] = {
        {.name = "product typed on an empty tape",
         .tape = {},
         .line = 0,
         .edit = "12*3",
         .lastLine = 0,
         .expr = "12*3",
         .shown = "36   ",
         .total = "36   "},
        {.name = "sum typed on the new line",
         .tape = {{"5", "5"}},
         .line = 1,
         .edit = "2.25+0.25",
         .lastLine = 1,
         .expr = "2.25+0.25",
         .shown = "2.50",
         .total = "7.50"},
        {.name = "zero typed on the new line is a blank line",
         .tape = {{"5", "5"}},
         .line = 1,
         .edit = "0",
         .lastLine = 1,
         .expr = "0",
         .shown = "0   ",
         .total = "5   "},
        {.name = "empty new line",
         .tape = {{"5", "5"}},
         .line = 1,
         .lastLine = 0,
         .expr = "",
         .shown = "",
         .total = "5   ",
         .stored = false},
        {.name = "stored 5 edited to 7",
         .tape = {{"5", "5"}, {"10", "10"}},
         .line = 0,
         .edit = "7",
         .lastLine = 1,
         .expr = "7",
         .shown = "7   ",
         .total = "17   "},
        {.name = "stored 5 edited to 2.5",
         .tape = {{"5", "5"}, {"10", "10"}},
         .line = 0,
         .edit = "2.5",
         .lastLine = 1,
         .expr = "2.5",
         .shown = "2.50",
         .total = "12.50"},
        {.name = "stored 10 edited to a negative",
         .tape = {{"5", "5"}, {"10", "10"}},
         .line = 1,
         .edit = "-12",
         .lastLine = 1,
         .expr = "-12",
         .shown = "-12   ",
         .total = "-7   "},
        {.name = "stored line emptied",
         .tape = {{"5", "5"}, {"10", "10"}},
         .line = 0,
         .emptied = true,
         .lastLine = 1,
         .expr = "0",
         .shown = "0   ",
         .total = "10   "},
        // Its stored value is not what the expression gives: evaluating it
        // again would change the line.
        {.name = "unchanged stored line is not evaluated",
         .tape = {{"2+2", "5"}, {"10", "10"}},
         .line = 0,
         .edit = "2+2",
         .lastLine = 1,
         .expr = "2+2",
         .shown = "5   ",
         .total = "15   ",
         .stored = false},
        {.name = "blank stored line left empty",
         .tape = {{"0", "0"}, {"10", "10"}},
         .line = 0,
         .emptied = true,
         .lastLine = 1,
         .expr = "0",
         .shown = "0   ",
         .total = "10   ",
         .stored = false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.setTape(c.tape);
        h.moveTo(c.line, 0);
        // An emptied line is not the same as setEdit(""), because its text reads "0". On a stored
        // 5 it must store "0", and on a line that is already blank it must count as unchanged.
        if (c.emptied)
            emptyEdit(h);
        else
            h.setEdit(c.edit);

        CommitLine(h.s);

        // Leaving a line unstored is a normal outcome, so the error flag must be clear and no
        // error raised in those cases as well.
        EXPECT_EQ(h.s.ErrFlag, FlagClear);
        EXPECT_EQ(h.errors(), 0);
        EXPECT_EQ(h.s.LastLine, c.lastLine);
        if (c.line <= h.s.LastLine) {
            EXPECT_EQ(h.s.TapeExpr[c.line], c.expr);
            EXPECT_EQ(FormatAmount(h.s.TapeValue[c.line]), c.shown);
        }
        EXPECT_EQ(FormatAmount(h.s.GrandTotal), c.total);
        // The commit draws the total field and nothing else; the caller
        // redraws the rows.
        if (c.stored) {
            // Comparing the whole list also catches a second write of the total or a stray row
            // write.
            EXPECT_EQ(h.plat.drawn, Labels{"TotalWin"});
            EXPECT_EQ(h.plat.totalWin, c.total);
        } else {
            // An unchanged line must not even rewrite the total, although the text would be the
            // same.
            EXPECT_TRUE(h.plat.drawn.empty());
        }
        expectInvariants(h.s);
    }
}

// An amount must stay strictly between -10^12 and 10^12, both for a line and for the total. Line
// values are judged after rounding to two decimals: 999999999999.996 becomes 1000000000000.00 and
// is refused, while 999999999999.99 is accepted. For an edited line the old value is taken out
// first: 999999999985 + 5 with the 5 changed to 15 gives exactly 10^12 and is refused, and 14
// gives 999999999999 and passes.
TEST(NavigateCommit, LimitsOnTheLineAndTheTotal) {
    struct {
        const char* name;
        Lines tape;
        int line = 1;
        const char* edit;
        In in = In::Enter;
        bool refused;
    } cases[] = {
        // The other line keeps the total far from the limit, so only the
        // line's own value is at stake.
        {.name = "line rounds up to 10^12",
         .tape = {{"-500000000000", "-500000000000"}},
         .edit = "999999999999.996",
         .refused = true},
        {.name = "line rounds down to -10^12",
         .tape = {{"500000000000", "500000000000"}},
         .edit = "-999999999999.996",
         .refused = true},
        {.name = "line just below 10^12",
         .tape = {{"-500000000000", "-500000000000"}},
         .edit = "999999999999.99",
         .refused = false},
        {.name = "line just above -10^12",
         .tape = {{"500000000000", "500000000000"}},
         .edit = "-999999999999.99",
         .refused = false},
        {.name = "sum of 10^12 refused by the evaluator sounds once",
         .tape = {},
         .line = 0,
         .edit = "999999999999+1",
         .refused = true},
        {.name = "syntax error sounds once", .tape = {}, .line = 0, .edit = "1+", .refused = true},
        {.name = "new line brings the total to 10^12",
         .tape = {{"999999999999", "999999999999"}},
         .edit = "1",
         .refused = true},
        {.name = "new line brings the total to -10^12",
         .tape = {{"-999999999999", "-999999999999"}},
         .edit = "-1",
         .refused = true},
        {.name = "new line brings the total just below 10^12",
         .tape = {{"999999999998", "999999999998"}},
         .edit = "1",
         .refused = false},
        {.name = "edited line brings the total to 10^12",
         .tape = {{"999999999985", "999999999985"}, {"5", "5"}},
         .edit = "15",
         .in = In::Up,
         .refused = true},
        {.name = "edited line brings the total to -10^12",
         .tape = {{"-999999999985", "-999999999985"}, {"-5", "-5"}},
         .edit = "-15",
         .in = In::Up,
         .refused = true},
        {.name = "edited line brings the total just below 10^12",
         .tape = {{"999999999985", "999999999985"}, {"5", "5"}},
         .edit = "14",
         .in = In::Up,
         .refused = false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.setTape(c.tape);
        h.moveTo(c.line, 0);
        h.setEdit(c.edit);
        // A full copy, taken after the edit text is set and before the input. Taken earlier, it
        // would hold the old cursor position and length and the comparisons below would fail for
        // no reason.
        const State before = h.s;

        press(h, c.in);

        if (c.refused) {
            EXPECT_EQ(h.s.ErrFlag, FlagSet);
            EXPECT_EQ(h.errors(), 1);
            // A refusal can come from the evaluator or from the check on the total. Counting the
            // sounds makes sure that a failure reported lower down is not sounded again further
            // up.
            EXPECT_EQ(h.plat.sounds.size(), 1u);
            EXPECT_TRUE(h.plat.drawn.empty()) << "the view stays as it was";
            // A refused commit has to be all or nothing: tape, total, position and view keep their
            // values, and the typed text and cursor stay so that the user can correct the entry.
            EXPECT_EQ(h.s.LastLine, before.LastLine);
            EXPECT_EQ(h.s.GrandTotal, before.GrandTotal);
            EXPECT_EQ(h.s.CurLine, before.CurLine);
            EXPECT_EQ(h.s.TopLine, before.TopLine);
            EXPECT_EQ(h.s.EditText, c.edit);
            EXPECT_EQ(h.s.CurLen, before.CurLen);
            EXPECT_EQ(h.s.CurPos, before.CurPos);
            // For an edited line this shows that the old expression and value were not overwritten
            // before the total was checked. On an empty tape LastLine is -1 and the loop does not
            // run.
            for (int i = 0; i <= before.LastLine; ++i) {
                EXPECT_EQ(h.s.TapeExpr[i], before.TapeExpr[i]) << i;
                EXPECT_EQ(h.s.TapeValue[i], before.TapeValue[i]) << i;
            }
        } else {
            EXPECT_EQ(h.s.ErrFlag, FlagClear);
            EXPECT_EQ(h.errors(), 0);
            EXPECT_EQ(h.s.TapeExpr[c.line], c.edit);
            EXPECT_EQ(h.s.TapeValue[c.line], A(c.edit));
            // Only shows that the move went ahead after an accepted commit. Where the moves lead
            // is pinned by the move table further down.
            EXPECT_NE(h.s.CurLine, before.CurLine);
        }
        expectInvariants(h.s);
    }
}

TEST(NavigateCommit, EveryMoveCommitsFirstAndStopsWhenRefused) {
    struct {
        const char* name;
        In in;
        // 7 in place of the stored 5 is a change that fits: the total goes from 999999999908 to
        // 999999999910.
        const char* edit = "7";
        bool refused = false;
        int curLine;
    } cases[] = {
        {.name = "Down stores", .in = In::Down, .curLine = 2},
        {.name = "Dn button stores", .in = In::DnButton, .curLine = 2},
        {.name = "Enter stores", .in = In::Enter, .curLine = 2},
        {.name = "equals stores", .in = In::Equals, .curLine = 2},
        {.name = "Up stores", .in = In::Up, .curLine = 0},
        {.name = "Up button stores", .in = In::UpButton, .curLine = 0},
        {.name = "Page Up stores", .in = In::PageUp, .curLine = 0},
        {.name = "Page Down stores", .in = In::PageDown, .curLine = 4},
        {.name = "Home stores", .in = In::Home, .curLine = 0},
        {.name = "End stores", .in = In::End, .curLine = 4},
        {.name = "End button stores", .in = In::EndButton, .curLine = 0},
        {.name = "Down refused", .in = In::Down, .edit = "100", .refused = true, .curLine = 1},
        {.name = "Enter refused", .in = In::Enter, .edit = "100", .refused = true, .curLine = 1},
        {.name = "Up refused", .in = In::Up, .edit = "100", .refused = true, .curLine = 1},
        {.name = "Page Up refused", .in = In::PageUp, .edit = "100", .refused = true, .curLine = 1},
        {.name = "Page Down refused",
         .in = In::PageDown,
         .edit = "100",
         .refused = true,
         .curLine = 1},
        {.name = "Home refused", .in = In::Home, .edit = "100", .refused = true, .curLine = 1},
        {.name = "End refused", .in = In::End, .edit = "100", .refused = true, .curLine = 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        // 100 instead of 5 on line 1 would bring the total to 10^12.
        h.setTape({{"999999999900", "999999999900"}, {"5", "5"}, {"1", "1"}, {"2", "2"}});
        h.moveTo(1, 0);
        h.setEdit(c.edit);

        press(h, c.in);

        EXPECT_EQ(h.s.CurLine, c.curLine);
        if (c.refused) {
            EXPECT_EQ(h.errors(), 1);
            // With 100 the total would be 1000000000003, so the old 5 and the old total
            // 999999999908 must survive.
            EXPECT_EQ(h.s.TapeExpr[1], "5");
            EXPECT_EQ(FormatAmount(h.s.GrandTotal), "999999999908   ");
            // An empty drawing log shows that the commit is decided before any redraw: a move that
            // drew first would leave row writes here even when refused.
            EXPECT_TRUE(h.plat.drawn.empty());
        } else {
            EXPECT_EQ(h.errors(), 0);
            EXPECT_EQ(h.s.TapeExpr[1], "7");
            EXPECT_EQ(FormatAmount(h.s.GrandTotal), "999999999910   ");
            EXPECT_EQ(h.plat.totalWin, "999999999910   ");
        }
        expectInvariants(h.s);
    }
}

TEST(NavigateMove, CurrentLineAndViewAfterEachMove) {
    struct {
        const char* name;
        int lines;
        int cur, top = 0;
        const char* edit = "";
        In in;
        int expCur, expTop, expLast;
        int errors = 0;
    } cases[] = {
        {.name = "Enter on the empty tape",
         .lines = 0,
         .cur = 0,
         .in = In::Enter,
         .expCur = 0,
         .expTop = 0,
         .expLast = -1},
        {.name = "Enter on the empty new line",
         .lines = 3,
         .cur = 3,
         .in = In::Enter,
         .expCur = 3,
         .expTop = 0,
         .expLast = 2},
        {.name = "Enter stores the new line and moves on",
         .lines = 3,
         .cur = 3,
         .edit = "5",
         .in = In::Enter,
         .expCur = 4,
         .expTop = 0,
         .expLast = 3},
        {.name = "Enter on the new line in row 6 scrolls",
         .lines = 7,
         .cur = 7,
         .top = 1,
         .edit = "5",
         .in = In::Enter,
         .expCur = 8,
         .expTop = 2,
         .expLast = 7},
        {.name = "Down inside the view",
         .lines = 10,
         .cur = 2,
         .in = In::Down,
         .expCur = 3,
         .expTop = 0,
         .expLast = 9},
        {.name = "Enter on line 6 scrolls",
         .lines = 10,
         .cur = 6,
         .in = In::Enter,
         .expCur = 7,
         .expTop = 1,
         .expLast = 9},
        {.name = "Down into row 6",
         .lines = 10,
         .cur = 5,
         .in = In::Down,
         .expCur = 6,
         .expTop = 0,
         .expLast = 9},
        {.name = "Dn button in row 6 scrolls",
         .lines = 20,
         .cur = 15,
         .top = 9,
         .in = In::DnButton,
         .expCur = 16,
         .expTop = 10,
         .expLast = 19},
        {.name = "Up inside the view",
         .lines = 10,
         .cur = 5,
         .top = 3,
         .in = In::Up,
         .expCur = 4,
         .expTop = 3,
         .expLast = 9},
        {.name = "Up on line 3 in row 0 scrolls",
         .lines = 10,
         .cur = 3,
         .top = 3,
         .in = In::Up,
         .expCur = 2,
         .expTop = 2,
         .expLast = 9},
        {.name = "Up into row 0",
         .lines = 10,
         .cur = 4,
         .top = 3,
         .in = In::Up,
         .expCur = 3,
         .expTop = 3,
         .expLast = 9},
        {.name = "Up on line 0",
         .lines = 10,
         .cur = 0,
         .edit = "5",
         .in = In::Up,
         .expCur = 0,
         .expTop = 0,
         .expLast = 9},
        {.name = "Up button leaves the empty new line",
         .lines = 3,
         .cur = 3,
         .in = In::UpButton,
         .expCur = 2,
         .expTop = 0,
         .expLast = 2},
        {.name = "Page Up with TopLine 3",
         .lines = 20,
         .cur = 5,
         .top = 3,
         .in = In::PageUp,
         .expCur = 0,
         .expTop = 0,
         .expLast = 19},
        {.name = "Page Up with TopLine 12",
         .lines = 20,
         .cur = 14,
         .top = 12,
         .in = In::PageUp,
         .expCur = 5,
         .expTop = 5,
         .expLast = 19},
        {.name = "Page Up with TopLine 7",
         .lines = 20,
         .cur = 9,
         .top = 7,
         .in = In::PageUp,
         .expCur = 0,
         .expTop = 0,
         .expLast = 19},
        {.name = "Page Up on the top page",
         .lines = 20,
         .cur = 2,
         .in = In::PageUp,
         .expCur = 0,
         .expTop = 0,
         .expLast = 19},
        {.name = "Page Up on line 0",
         .lines = 20,
         .cur = 0,
         .in = In::PageUp,
         .expCur = 0,
         .expTop = 0,
         .expLast = 19},
        {.name = "first Page Down over lines 0 to 10",
         .lines = 11,
         .cur = 0,
         .in = In::PageDown,
         .expCur = 7,
         .expTop = 7,
         .expLast = 10},
        {.name = "second Page Down reaches the new line",
         .lines = 11,
         .cur = 7,
         .top = 7,
         .in = In::PageDown,
         .expCur = 11,
         .expTop = 7,
         .expLast = 10},
        {.name = "third Page Down changes nothing",
         .lines = 11,
         .cur = 11,
         .top = 7,
         .in = In::PageDown,
         .expCur = 11,
         .expTop = 7,
         .expLast = 10},
        {.name = "Page Down on the empty tape",
         .lines = 0,
         .cur = 0,
         .in = In::PageDown,
         .expCur = 0,
         .expTop = 0,
         .expLast = -1},
        {.name = "Page Down with the new line in row 6",
         .lines = 6,
         .cur = 0,
         .in = In::PageDown,
         .expCur = 6,
         .expTop = 0,
         .expLast = 5},
        {.name = "Page Down with the new line below the view",
         .lines = 7,
         .cur = 0,
         .in = In::PageDown,
         .expCur = 7,
         .expTop = 7,
         .expLast = 6},
        {.name = "Page Down stores the new line first",
         .lines = 11,
         .cur = 11,
         .top = 7,
         .edit = "5",
         .in = In::PageDown,
         .expCur = 12,
         .expTop = 7,
         .expLast = 11},
        {.name = "Page Down on a full tape",
         .lines = 100,
         .cur = 86,
         .top = 86,
         .in = In::PageDown,
         .expCur = 93,
         .expTop = 93,
         .expLast = 99},
        {.name = "Page Down on a full tape to line 99",
         .lines = 100,
         .cur = 93,
         .top = 93,
         .in = In::PageDown,
         .expCur = 99,
         .expTop = 93,
         .expLast = 99},
        {.name = "Page Down on a full tape from TopLine 92",
         .lines = 100,
         .cur = 92,
         .top = 92,
         .in = In::PageDown,
         .expCur = 99,
         .expTop = 99,
         .expLast = 99},
        {.name = "Page Down on line 99",
         .lines = 100,
         .cur = 99,
         .top = 93,
         .in = In::PageDown,
         .expCur = 99,
         .expTop = 93,
         .expLast = 99,
         .errors = 1},
        {.name = "Home",
         .lines = 20,
         .cur = 14,
         .top = 12,
         .in = In::Home,
         .expCur = 0,
         .expTop = 0,
         .expLast = 19},
        {.name = "Home on line 0",
         .lines = 20,
         .cur = 0,
         .in = In::Home,
         .expCur = 0,
         .expTop = 0,
         .expLast = 19},
        {.name = "End button on line 0 goes to the end",
         .lines = 20,
         .cur = 0,
         .in = In::EndButton,
         .expCur = 20,
         .expTop = 14,
         .expLast = 19},
        {.name = "End button below line 0 goes home",
         .lines = 20,
         .cur = 14,
         .top = 12,
         .in = In::EndButton,
         .expCur = 0,
         .expTop = 0,
         .expLast = 19},
        {.name = "End with LastLine 3",
         .lines = 4,
         .cur = 1,
         .in = In::End,
         .expCur = 4,
         .expTop = 0,
         .expLast = 3},
        {.name = "End with LastLine 5",
         .lines = 6,
         .cur = 1,
         .in = In::End,
         .expCur = 6,
         .expTop = 0,
         .expLast = 5},
        {.name = "End with LastLine 6",
         .lines = 7,
         .cur = 1,
         .in = In::End,
         .expCur = 7,
         .expTop = 1,
         .expLast = 6},
        {.name = "End with LastLine 40",
         .lines = 41,
         .cur = 2,
         .in = In::End,
         .expCur = 41,
         .expTop = 35,
         .expLast = 40},
        {.name = "End on a full tape",
         .lines = 100,
         .cur = 0,
         .in = In::End,
         .expCur = 99,
         .expTop = 93,
         .expLast = 99},
        {.name = "End on line 99 of a full tape",
         .lines = 100,
         .cur = 99,
         .top = 93,
         .in = In::End,
         .expCur = 99,
         .expTop = 93,
         .expLast = 99,
         .errors = 1},
        {.name = "End on line 99 holding text",
         .lines = 99,
         .cur = 99,
         .top = 93,
         .edit = "5",
         .in = In::End,
         .expCur = 99,
         .expTop = 93,
         .expLast = 98,
         .errors = 1},
        {.name = "End on the empty new line",
         .lines = 4,
         .cur = 4,
         .in = In::End,
         .expCur = 4,
         .expTop = 0,
         .expLast = 3},
        {.name = "End on the new line holding text",
         .lines = 4,
         .cur = 4,
         .edit = "5",
         .in = In::End,
         .expCur = 5,
         .expTop = 0,
         .expLast = 4},
        {.name = "End on the new line holding text in row 6",
         .lines = 11,
         .cur = 11,
         .top = 5,
         .edit = "5",
         .in = In::End,
         .expCur = 12,
         .expTop = 6,
         .expLast = 11},
        {.name = "Enter on line 99 holding text",
         .lines = 99,
         .cur = 99,
         .top = 93,
         .edit = "5",
         .in = In::Enter,
         .expCur = 99,
         .expTop = 93,
         .expLast = 98,
         .errors = 1},
        {.name = "Up on line 99 stores it",
         .lines = 99,
         .cur = 99,
         .top = 93,
         .edit = "5",
         .in = In::Up,
         .expCur = 98,
         .expTop = 93,
         .expLast = 99},
        {.name = "Enter on the empty line 99",
         .lines = 99,
         .cur = 99,
         .top = 93,
         .in = In::Enter,
         .expCur = 99,
         .expTop = 93,
         .expLast = 98},
        {.name = "Enter on line 99 of a full tape",
         .lines = 100,
         .cur = 99,
         .top = 93,
         .in = In::Enter,
         .expCur = 99,
         .expTop = 93,
         .expLast = 99,
         .errors = 1},
        {.name = "Down onto line 99 of a full tape",
         .lines = 100,
         .cur = 98,
         .top = 92,
         .in = In::Down,
         .expCur = 99,
         .expTop = 93,
         .expLast = 99},
        {.name = "Up from line 99 of a full tape",
         .lines = 100,
         .cur = 99,
         .top = 93,
         .in = In::Up,
         .expCur = 98,
         .expTop = 93,
         .expLast = 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.setTape(numbered(c.lines));
        h.moveTo(c.cur, c.top);
        // An empty string here means that the case leaves the edit line as moveTo set it up.
        // Calling setEdit("") instead would count as emptying a stored line.
        if (*c.edit)
            h.setEdit(c.edit);

        press(h, c.in);

        EXPECT_EQ(h.s.CurLine, c.expCur);
        EXPECT_EQ(h.s.TopLine, c.expTop);
        EXPECT_EQ(h.s.LastLine, c.expLast);
        EXPECT_EQ(h.errors(), c.errors);
        // Requires that no sound other than the expected error is played. The cast avoids
        // comparing a signed with an unsigned number.
        EXPECT_EQ(h.plat.sounds.size(), static_cast<std::size_t>(c.errors));
        // True only when the move added a line, which then sits at index c.lines: with 3 lines and
        // expLast 3, entry 3 must be the typed text. On an empty tape left empty, -1 >= 0 is
        // false, so the tape is never indexed with -1.
        if (c.expLast >= c.lines) {
            EXPECT_EQ(h.s.TapeExpr[c.expLast], c.edit);
        }
        expectInvariants(h.s);
    }
}

// While the tape is being read back, these inputs are a request to stop and nothing more; they
// must neither commit nor move.
TEST(NavigateMove, DownDuringReadbackOnlyAsksToStop) {
    struct {
        const char* name;
        In in;
    } cases[] = {
        {.name = "Enter", .in = In::Enter},
        {.name = "equals", .in = In::Equals},
        {.name = "Down", .in = In::Down},
        {.name = "Dn button", .in = In::DnButton},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.setTape(numbered(3));
        h.moveTo(1, 0);
        // The text differs from the stored "2", so a commit made by mistake would show in the tape
        // and draw the total.
        h.setEdit("7");
        // Set by hand to put the state in the middle of a readback without running one.
        h.s.Speaking = FlagSet;

        press(h, c.in);

        EXPECT_EQ(h.s.StopSpeech, FlagSet);
        EXPECT_EQ(h.s.CurLine, 1);
        // The stored line keeps "2" while the edit line keeps "7", so the pending edit is neither
        // stored nor lost.
        EXPECT_EQ(h.s.TapeExpr[1], "2");
        EXPECT_EQ(h.s.EditText, "7");
        EXPECT_TRUE(h.plat.drawn.empty());
        EXPECT_TRUE(h.plat.sounds.empty());
    }
}

// Inside the view only two rows are written, the one left and then the current one. When the view
// scrolls, the seven rows are written in the direction of the move, 0 to 6 for Down and 6 to 0 for
// Up, so the current row still comes last. If the commit changed the tape, TotalWin precedes the
// rows.
TEST(NavigateRedraw, OneLineMoveRedrawsTheRowLeftThenTheCurrentRow) {
    const Labels total{"TotalWin"};
    // Takes the first list by value, because it is extended before being returned; the shared
    // `total` has to stay a single label for the other cases.
    auto with = [](Labels first, const Labels& rest) {
        first.insert(first.end(), rest.begin(), rest.end());
        return first;
    };
    struct {
        const char* name;
        int lines;
        int cur, top = 0;
        const char* edit = "";
        In in;
        Labels drawn;
        int leftRow;
        const char* leftEqa;
        const char* leftAns;
        // The current row carries "==" after its expression and other rows do not, so the row left
        // must be rewritten to lose the mark. Stored expressions start with a space; a new line
        // left empty becomes "" without one.
        const char* curEqa;
        const char* curAns;
    } cases[] = {
        {.name = "Down inside the view",
         .lines = 10,
         .cur = 2,
         .in = In::Down,
         .drawn = rowLabels({2, 3}),
         .leftRow = 2,
         .leftEqa = " 3",
         .leftAns = "3   ",
         .curEqa = " 4==",
         .curAns = "4   "},
        {.name = "Down scrolls the view",
         .lines = 10,
         .cur = 6,
         .in = In::Down,
         .drawn = rowLabels({0, 1, 2, 3, 4, 5, 6}),
         .leftRow = 5,
         .leftEqa = " 7",
         .leftAns = "7   ",
         .curEqa = " 8==",
         .curAns = "8   "},
        {.name = "Up inside the view",
         .lines = 10,
         .cur = 3,
         .in = In::Up,
         .drawn = rowLabels({3, 2}),
         .leftRow = 3,
         .leftEqa = " 4",
         .leftAns = "4   ",
         .curEqa = " 3==",
         .curAns = "3   "},
        {.name = "Up scrolls the view",
         .lines = 10,
         .cur = 3,
         .top = 3,
         .in = In::Up,
         .drawn = rowLabels({6, 5, 4, 3, 2, 1, 0}),
         .leftRow = 1,
         .leftEqa = " 4",
         .leftAns = "4   ",
         .curEqa = " 3==",
         .curAns = "3   "},
        {.name = "Down after an edit draws the total first",
         .lines = 10,
         .cur = 2,
         .edit = "7",
         .in = In::Down,
         .drawn = with(total, rowLabels({2, 3})),
         .leftRow = 2,
         .leftEqa = " 7",
         .leftAns = "7   ",
         .curEqa = " 4==",
         .curAns = "4   "},
        {.name = "Enter on an empty tape",
         .lines = 0,
         .cur = 0,
         .edit = "12*3",
         .in = In::Enter,
         .drawn = with(total, rowLabels({0, 1})),
         .leftRow = 0,
         .leftEqa = " 12*3",
         .leftAns = "36   ",
         .curEqa = " ==",
         .curAns = ""},
        {.name = "Enter on the new line",
         .lines = 3,
         .cur = 3,
         .edit = "5",
         .in = In::Enter,
         .drawn = with(total, rowLabels({3, 4})),
         .leftRow = 3,
         .leftEqa = " 5",
         .leftAns = "5   ",
         .curEqa = " ==",
         .curAns = ""},
        {.name = "Up from the empty new line",
         .lines = 3,
         .cur = 3,
         .in = In::Up,
         .drawn = rowLabels({3, 2}),
         .leftRow = 3,
         .leftEqa = "",
         .leftAns = "",
         .curEqa = " 3==",
         .curAns = "3   "},
    };
    // Lets the table write "" for a row without an answer, where the label in fact receives
    // BlankAnswer. A blank stored line is different and shows "0   ".
    auto answer = [](const char* text) { return *text ? std::string(text) : BlankAnswer; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.setTape(numbered(c.lines));
        h.moveTo(c.cur, c.top);
        if (*c.edit)
            h.setEdit(c.edit);

        press(h, c.in);

        // Compares order and number of writes, so a row drawn twice fails even if the final texts
        // below are right.
        EXPECT_EQ(h.plat.drawn, c.drawn);
        EXPECT_EQ(h.plat.eqaWin[c.leftRow], c.leftEqa);
        EXPECT_EQ(h.plat.ansWin[c.leftRow], answer(c.leftAns));
        EXPECT_EQ(h.plat.eqaWin[CurrentRow(h.s)], c.curEqa);
        EXPECT_EQ(h.plat.ansWin[CurrentRow(h.s)], answer(c.curAns));
    }
}

// Moves that may shift the view by more than a line, and operations that shift the tape, rewrite
// all seven rows, including those past the end of the tape. TotalWin is not among the writes: no
// text is edited, and the inserted or removed line is worth 0.
TEST(NavigateRedraw, PageMovesRedrawTheWholeView) {
    struct {
        const char* name;
        int lines;
        // Only the Remove case sets this, to make the current line a blank one.
        int blank = -1;
        int cur, top = 0;
        // A plain function pointer, since InsertLine and RemoveLine are called directly and have
        // no In value. The lambdas must stay free of captures to convert to it.
        void (*op)(Harness&);
        int curRow;
    } cases[] = {
        {.name = "Page Up",
         .lines = 20,
         .cur = 14,
         .top = 12,
         .op = [](Harness& h) { press(h, In::PageUp); },
         .curRow = 0},
        {.name = "Page Down",
         .lines = 20,
         .cur = 0,
         .op = [](Harness& h) { press(h, In::PageDown); },
         .curRow = 0},
        {.name = "Page Down to the new line",
         .lines = 11,
         .cur = 7,
         .top = 7,
         .op = [](Harness& h) { press(h, In::PageDown); },
         .curRow = 4},
        {.name = "Home",
         .lines = 20,
         .cur = 14,
         .top = 12,
         .op = [](Harness& h) { press(h, In::Home); },
         .curRow = 0},
        {.name = "End",
         .lines = 20,
         .cur = 0,
         .op = [](Harness& h) { press(h, In::End); },
         .curRow = 6},
        {.name = "End on a short tape",
         .lines = 4,
         .cur = 1,
         .op = [](Harness& h) { press(h, In::End); },
         .curRow = 4},
        {.name = "Insert",
         .lines = 11,
         .cur = 5,
         .op = [](Harness& h) { InsertLine(h.s); },
         .curRow = 6},
        {.name = "Remove",
         .lines = 11,
         .blank = 4,
         .cur = 4,
         .op = [](Harness& h) { RemoveLine(h.s); },
         .curRow = 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.setTape(numbered(c.lines, c.blank));
        h.moveTo(c.cur, c.top);

        c.op(h);

        // Every other row in order, then the current row once.
        Labels expected;
        // With the current row at 4 the expected order is 0, 1, 2, 3, 5, 6, 4. Skipping it here
        // keeps it from being listed twice.
        for (int r = 0; r < 7; ++r)
            if (r != c.curRow)
                for (const auto& l : rowLabels({r}))
                    expected.push_back(l);
        for (const auto& l : rowLabels({c.curRow}))
            expected.push_back(l);
        EXPECT_EQ(CurrentRow(h.s), c.curRow);
        EXPECT_EQ(h.plat.drawn, expected);
        // Seven rows with two labels each. The fixed number holds independently of how the
        // expected list was built.
        EXPECT_EQ(h.plat.drawn.size(), 14u);
    }
}

TEST(NavigateRedraw, MovesThatDoNothingDrawNothing) {
    struct {
        const char* name;
        int lines;
        int cur, top = 0;
        In in;
    } cases[] = {
        {.name = "Enter on the empty new line", .lines = 3, .cur = 3, .in = In::Enter},
        {.name = "Up on line 0", .lines = 3, .cur = 0, .in = In::Up},
        {.name = "Page Up on line 0", .lines = 3, .cur = 0, .in = In::PageUp},
        {.name = "Page Down on the new line in view",
         .lines = 11,
         .cur = 11,
         .top = 7,
         .in = In::PageDown},
        {.name = "Home on line 0", .lines = 3, .cur = 0, .in = In::Home},
        {.name = "End on the empty new line", .lines = 3, .cur = 3, .in = In::End},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.setTape(numbered(c.lines));
        h.moveTo(c.cur, c.top);

        press(h, c.in);

        EXPECT_TRUE(h.plat.drawn.empty());
        EXPECT_TRUE(h.plat.sounds.empty());
        EXPECT_EQ(h.s.CurLine, c.cur);
        EXPECT_EQ(h.s.TopLine, c.top);
    }
}

// Compares the stored lines with the expected expressions, and their values with those same texts
// read as amounts. That works only for plain numbers; a formula such as "12*3" would need its
// result listed separately.
void expectTape(const Harness& h, const std::vector<std::string>& exprs) {
    // The cast comes before the subtraction, so an empty list gives -1 and not a huge unsigned
    // number. ASSERT leaves this helper when the counts differ, which keeps the loop from reading
    // past the stored lines, but the calling test goes on.
    ASSERT_EQ(h.s.LastLine, static_cast<int>(exprs.size()) - 1);
    for (std::size_t i = 0; i < exprs.size(); ++i) {
        EXPECT_EQ(h.s.TapeExpr[i], exprs[i]) << "line " << i;
        EXPECT_EQ(h.s.TapeValue[i], A(exprs[i])) << "line " << i;
    }
}

TEST(NavigateShift, InsertOpensABlankLineAfterTheCurrentOne) {
    struct {
        const char* name;
        int lines;
        int cur, top = 0;
        std::vector<std::string> exprs;
        int expCur, expTop;
    } cases[] = {
        {.name = "after line 5 of lines 0 to 10",
         .lines = 11,
         .cur = 5,
         .exprs = {"1", "2", "3", "4", "5", "6", "0", "7", "8", "9", "10", "11"},
         .expCur = 6,
         .expTop = 0},
        {.name = "after line 6 in row 6",
         .lines = 11,
         .cur = 6,
         .exprs = {"1", "2", "3", "4", "5", "6", "7", "0", "8", "9", "10", "11"},
         .expCur = 7,
         .expTop = 1},
        {.name = "after line 0",
         .lines = 3,
         .cur = 0,
         .exprs = {"1", "0", "2", "3"},
         .expCur = 1,
         .expTop = 0},
        {.name = "after the last but one line",
         .lines = 3,
         .cur = 1,
         .exprs = {"1", "2", "0", "3"},
         .expCur = 2,
         .expTop = 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.setTape(numbered(c.lines));
        h.moveTo(c.cur, c.top);
        const Amount total = h.s.GrandTotal;

        InsertLine(h.s);

        expectTape(h, c.exprs);
        EXPECT_EQ(h.s.CurLine, c.expCur);
        EXPECT_EQ(h.s.TopLine, c.expTop);
        // The blank line is worth 0 and the others only change places, so the total must be the
        // same as before.
        EXPECT_EQ(h.s.GrandTotal, total);
        // The tape stores "0" for the blank line, but its row shows no expression, only the mark
        // of the current row, while the answer does show the zero.
        EXPECT_EQ(h.plat.eqaWin[CurrentRow(h.s)], " ==");
        EXPECT_EQ(h.plat.ansWin[CurrentRow(h.s)], "0   ");
        expectInvariants(h.s);
    }
}

TEST(NavigateShift, RemoveClosesTheCurrentLine) {
    struct {
        const char* name;
        int lines;
        // Equals cur in each case, so the line being removed is worth 0. That is why the total can
        // be expected to stay the same.
        int blank;
        int cur, top = 0;
        // Empty for the only line of a tape: LastLine then has to return to -1 while CurLine stays
        // 0.
        std::vector<std::string> exprs;
        const char* curEqa;
    } cases[] = {
        {.name = "line 4 of lines 0 to 10",
         .lines = 11,
         .blank = 4,
         .cur = 4,
         .exprs = {"1", "2", "3", "4", "6", "7", "8", "9", "10", "11"},
         .curEqa = " 6=="},
        {.name = "the last stored line",
         .lines = 11,
         .blank = 10,
         .cur = 10,
         .top = 5,
         .exprs = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
         .curEqa = " =="},
        {.name = "line 0", .lines = 3, .blank = 0, .cur = 0, .exprs = {"2", "3"}, .curEqa = " 2=="},
        {.name = "the only line", .lines = 1, .blank = 0, .cur = 0, .exprs = {}, .curEqa = " =="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.setTape(numbered(c.lines, c.blank));
        h.moveTo(c.cur, c.top);
        const Amount total = h.s.GrandTotal;

        RemoveLine(h.s);

        expectTape(h, c.exprs);
        EXPECT_EQ(h.s.CurLine, c.cur);
        EXPECT_EQ(h.s.TopLine, c.top);
        EXPECT_EQ(h.s.GrandTotal, total);
        EXPECT_EQ(h.plat.eqaWin[CurrentRow(h.s)], c.curEqa);
        expectInvariants(h.s);
    }
}

} // namespace
