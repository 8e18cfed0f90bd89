/*
 * Checks how a tape of up to 100 lines stores the line being edited, moves between lines, redraws
 * its rows, and shifts lines on insert and remove. Each test is a table: every row gets a fresh
 * Harness, which is given a tape, then a position, then often an edit text, before one input or
 * command runs. The resulting state is then compared with the row, mostly along with the drawings
 * and sounds recorded by the platform. The tables share one model: LastLine is -1 on an empty
 * tape, the new line sits at LastLine + 1, and the view shows seven rows starting at TopLine. A
 * move first commits the edited line, and a refused commit stops it.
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
    // The blank line takes the place of its number instead of pushing it on, so later lines still
    // hold their index plus one: numbered(4, 1) gives "1", "0", "3", "4". With the default of -1
    // no index matches and no line is blank. For n = 0 the tape is empty.
    Lines lines;
    for (int i = 0; i < n; ++i) {
        std::string text = i == blank ? "0" : std::to_string(i + 1);
        lines.emplace_back(text, text);
    }
    return lines;
}

// The inputs that can start a move, kept apart even where a key and a button should do the same,
// so that a table row can name the exact path under test. press turns each one into the event the
// program would receive.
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

void press(Harness& h, In in) {
    switch (in) {
    case In::Enter:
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
    // The order matters: setEdit sets the edit text itself, so the "0" has to be written after it.
    // Only the text is replaced, and whatever else setEdit set up for an empty line stays.
    h.setEdit("");
    h.s.EditText = "0";
}

// Rules that must hold after any commit, move, insert or remove, whether it was accepted or
// refused. Call it at the end of a case, in addition to the checks of exact positions.
void expectInvariants(const State& s) {
    EXPECT_GE(s.LastLine, -1);
    EXPECT_LE(s.LastLine, 99);
    EXPECT_GE(s.CurLine, 0);
    EXPECT_LE(s.CurLine, 99);
    // The current line may be one past the last stored line, which is the new line. On a full tape
    // LastLine is 99 and there is no such line, so the limit of 99 above is the one that counts.
    EXPECT_LE(s.CurLine, s.LastLine + 1);
    EXPECT_LE(s.TopLine, s.CurLine);
    // Together with the check before it, this keeps the current line in one of the seven rows:
    // with TopLine 3 it has to be between 3 and 9.
    EXPECT_LE(s.CurLine, s.TopLine + 6);
    // The total is kept up to date by the code under test, so it is added up again here from the
    // stored values. On an empty tape the loop does not run and the total has to be 0.
    Amount sum = 0;
    for (int i = 0; i <= s.LastLine; ++i)
        sum += s.TapeValue[i];
    EXPECT_EQ(s.GrandTotal, sum);
}

// The label writes that draw the given rows, each expression before answer.
Labels rowLabels(std::initializer_list<int> rows) {
    // The order of the rows is kept, because the redraw tests compare the order of drawing and not
    // just the set of rows: {3, 2} gives EqaWin(3), AnsWin(3), EqaWin(2), AnsWin(2).
    Labels out;
    for (int r : rows) {
        out.push_back("EqaWin(" + std::to_string(r) + ")");
        out.push_back("AnsWin(" + std::to_string(r) + ")");
    }
    return out;
}

// Calls CommitLine directly, without a move, so that the stored line and the total can be checked
// apart from any scrolling. An edit replaces the old value in the total: with 5 and 10 stored,
// editing the 5 to 7 turns 15 into 17.
TEST(NavigateCommit, StoresTheChangedLine) {
    struct {
        const char* name;
        Lines tape;
        int line;
        const char* edit;
        // Selects emptyEdit in place of setEdit, in which case the edit column is not used. The
        // edit text is then "0", so a stored "5" becomes a zero line, while a stored "0" counts as
        // unchanged and is not stored again.
        bool emptied;
        int lastLine;
        const char* expr;
        // Expected text as FormatAmount gives it: a whole amount ends in three spaces where the
        // point and two decimals would stand, so 36 is "36   " and 2.5 is "2.50".
        const char* shown;
        const char* total;
        // Whether the commit is expected to write the line. This cannot be told from the tape
        // alone, since a line rewritten with the same content looks the same; the drawing of the
        // total gives it away.
        bool stored;
    } cases[] = {
        {"product typed on an empty tape", {}, 0, "12*3", false, 0, "12*3", "36   ", "36   ", true},
        {"sum typed on the new line",
         {{"5", "5"}},
         1,
         "2.25+0.25",
         false,
         1,
         "2.25+0.25",
         "2.50",
         "7.50",
         true},
        {"zero typed on the new line is a blank line",
         {{"5", "5"}},
         1,
         "0",
         false,
         1,
         "0",
         "0   ",
         "5   ",
         true},
        {"empty new line", {{"5", "5"}}, 1, "", false, 0, "", "", "5   ", false},
        {"stored 5 edited to 7",
         {{"5", "5"}, {"10", "10"}},
         0,
         "7",
         false,
         1,
         "7",
         "7   ",
         "17   ",
         true},
        {"stored 5 edited to 2.5",
         {{"5", "5"}, {"10", "10"}},
         0,
         "2.5",
         false,
         1,
         "2.5",
         "2.50",
         "12.50",
         true},
        {"stored 10 edited to a negative",
         {{"5", "5"}, {"10", "10"}},
         1,
         "-12",
         false,
         1,
         "-12",
         "-12   ",
         "-7   ",
         true},
        {"stored line emptied",
         {{"5", "5"}, {"10", "10"}},
         0,
         "",
         true,
         1,
         "0",
         "0   ",
         "10   ",
         true},
        // Its stored value is not what the expression gives: evaluating it
        // again would change the line.
        {"unchanged stored line is not evaluated",
         {{"2+2", "5"}, {"10", "10"}},
         0,
         "2+2",
         false,
         1,
         "2+2",
         "5   ",
         "15   ",
         false},
        {"blank stored line left empty",
         {{"0", "0"}, {"10", "10"}},
         0,
         "",
         true,
         1,
         "0",
         "0   ",
         "10   ",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.setTape(c.tape);
        h.moveTo(c.line, 0);
        if (c.emptied)
            emptyEdit(h);
        else
            h.setEdit(c.edit);

        CommitLine(h.s);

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
            EXPECT_EQ(h.plat.drawn, Labels{"TotalWin"});
            EXPECT_EQ(h.plat.totalWin, c.total);
        } else {
            EXPECT_TRUE(h.plat.drawn.empty());
        }
        expectInvariants(h.s);
    }
}

// Both a line's value and the total must stay below 10^12 in size, and the value is judged after
// rounding to two decimals: 999999999999.996 becomes 10^12 and is refused, 999999999999.99 is
// accepted. For an edited line the old value is taken out first: 999999999985 + 5 with the 5
// changed to 15 gives exactly 10^12 and is refused, while 14 gives 999999999999 and passes.
TEST(NavigateCommit, LimitsOnTheLineAndTheTotal) {
    struct {
        const char* name;
        Lines tape;
        int line;
        const char* edit;
        // New lines are left with Enter and edited ones with Up. Either way an accepted case
        // changes CurLine, which is how the test sees that the move went on after the commit.
        In in;
        bool refused;
    } cases[] = {
        // The other line keeps the total far from the limit, so only the
        // line's own value is at stake.
        {"line rounds up to 10^12",
         {{"-500000000000", "-500000000000"}},
         1,
         "999999999999.996",
         In::Enter,
         true},
        {"line rounds down to -10^12",
         {{"500000000000", "500000000000"}},
         1,
         "-999999999999.996",
         In::Enter,
         true},
        {"line just below 10^12",
         {{"-500000000000", "-500000000000"}},
         1,
         "999999999999.99",
         In::Enter,
         false},
        {"line just above -10^12",
         {{"500000000000", "500000000000"}},
         1,
         "-999999999999.99",
         In::Enter,
         false},
        {"sum of 10^12 refused by the evaluator sounds once",
         {},
         0,
         "999999999999+1",
         In::Enter,
         true},
        {"syntax error sounds once", {}, 0, "1+", In::Enter, true},
        {"new line brings the total to 10^12",
         {{"999999999999", "999999999999"}},
         1,
         "1",
         In::Enter,
         true},
        {"new line brings the total to -10^12",
         {{"-999999999999", "-999999999999"}},
         1,
         "-1",
         In::Enter,
         true},
        {"new line brings the total just below 10^12",
         {{"999999999998", "999999999998"}},
         1,
         "1",
         In::Enter,
         false},
        {"edited line brings the total to 10^12",
         {{"999999999985", "999999999985"}, {"5", "5"}},
         1,
         "15",
         In::Up,
         true},
        {"edited line brings the total to -10^12",
         {{"-999999999985", "-999999999985"}, {"-5", "-5"}},
         1,
         "-15",
         In::Up,
         true},
        {"edited line brings the total just below 10^12",
         {{"999999999985", "999999999985"}, {"5", "5"}},
         1,
         "14",
         In::Up,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.setTape(c.tape);
        h.moveTo(c.line, 0);
        h.setEdit(c.edit);
        // A copy of the whole state, taken after the edit text is set, so that the length and
        // cursor position compared below are those of the refused text and not of the stored line.
        const State before = h.s;

        press(h, c.in);

        if (c.refused) {
            EXPECT_EQ(h.s.ErrFlag, FlagSet);
            EXPECT_EQ(h.errors(), 1);
            // One sound in all, whichever step refuses the line. An evaluator error that the
            // commit or the move reported a second time would show up here.
            EXPECT_EQ(h.plat.sounds.size(), 1u);
            EXPECT_TRUE(h.plat.drawn.empty()) << "the view stays as it was";
            EXPECT_EQ(h.s.LastLine, before.LastLine);
            EXPECT_EQ(h.s.GrandTotal, before.GrandTotal);
            EXPECT_EQ(h.s.CurLine, before.CurLine);
            EXPECT_EQ(h.s.TopLine, before.TopLine);
            // The refused text has to stay in the edit line with its cursor, so that the user can
            // correct it instead of typing it again.
            EXPECT_EQ(h.s.EditText, c.edit);
            EXPECT_EQ(h.s.CurLen, before.CurLen);
            EXPECT_EQ(h.s.CurPos, before.CurPos);
            for (int i = 0; i <= before.LastLine; ++i) {
                EXPECT_EQ(h.s.TapeExpr[i], before.TapeExpr[i]) << i;
                EXPECT_EQ(h.s.TapeValue[i], before.TapeValue[i]) << i;
            }
        } else {
            EXPECT_EQ(h.s.ErrFlag, FlagClear);
            EXPECT_EQ(h.errors(), 0);
            EXPECT_EQ(h.s.TapeExpr[c.line], c.edit);
            EXPECT_EQ(h.s.TapeValue[c.line], A(c.edit));
            EXPECT_NE(h.s.CurLine, before.CurLine);
        }
        expectInvariants(h.s);
    }
}

TEST(NavigateCommit, EveryMoveCommitsFirstAndStopsWhenRefused) {
    struct {
        const char* name;
        In in;
        const char* edit;
        bool refused;
        int curLine;
    } cases[] = {
        {"Down stores", In::Down, "7", false, 2},
        {"Dn button stores", In::DnButton, "7", false, 2},
        {"Enter stores", In::Enter, "7", false, 2},
        {"equals stores", In::Equals, "7", false, 2},
        {"Up stores", In::Up, "7", false, 0},
        {"Up button stores", In::UpButton, "7", false, 0},
        {"Page Up stores", In::PageUp, "7", false, 0},
        {"Page Down stores", In::PageDown, "7", false, 4},
        {"Home stores", In::Home, "7", false, 0},
        {"End stores", In::End, "7", false, 4},
        {"End button stores", In::EndButton, "7", false, 0},
        {"Down refused", In::Down, "100", true, 1},
        {"Enter refused", In::Enter, "100", true, 1},
        {"Up refused", In::Up, "100", true, 1},
        {"Page Up refused", In::PageUp, "100", true, 1},
        {"Page Down refused", In::PageDown, "100", true, 1},
        {"Home refused", In::Home, "100", true, 1},
        {"End refused", In::End, "100", true, 1},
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
            EXPECT_EQ(h.s.TapeExpr[1], "5");
            EXPECT_EQ(FormatAmount(h.s.GrandTotal), "999999999908   ");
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
        int cur, top;
        const char* edit;
        In in;
        int expCur, expTop, expLast;
        int errors;
    } cases[] = {
        {"Enter on the empty tape", 0, 0, 0, "", In::Enter, 0, 0, -1, 0},
        {"Enter on the empty new line", 3, 3, 0, "", In::Enter, 3, 0, 2, 0},
        {"Enter stores the new line and moves on", 3, 3, 0, "5", In::Enter, 4, 0, 3, 0},
        {"Enter on the new line in row 6 scrolls", 7, 7, 1, "5", In::Enter, 8, 2, 7, 0},
        {"Down inside the view", 10, 2, 0, "", In::Down, 3, 0, 9, 0},
        {"Enter on line 6 scrolls", 10, 6, 0, "", In::Enter, 7, 1, 9, 0},
        {"Down into row 6", 10, 5, 0, "", In::Down, 6, 0, 9, 0},
        {"Dn button in row 6 scrolls", 20, 15, 9, "", In::DnButton, 16, 10, 19, 0},
        {"Up inside the view", 10, 5, 3, "", In::Up, 4, 3, 9, 0},
        {"Up on line 3 in row 0 scrolls", 10, 3, 3, "", In::Up, 2, 2, 9, 0},
        {"Up into row 0", 10, 4, 3, "", In::Up, 3, 3, 9, 0},
        {"Up on line 0", 10, 0, 0, "5", In::Up, 0, 0, 9, 0},
        {"Up button leaves the empty new line", 3, 3, 0, "", In::UpButton, 2, 0, 2, 0},
        {"Page Up with TopLine 3", 20, 5, 3, "", In::PageUp, 0, 0, 19, 0},
        {"Page Up with TopLine 12", 20, 14, 12, "", In::PageUp, 5, 5, 19, 0},
        {"Page Up with TopLine 7", 20, 9, 7, "", In::PageUp, 0, 0, 19, 0},
        {"Page Up on the top page", 20, 2, 0, "", In::PageUp, 0, 0, 19, 0},
        {"Page Up on line 0", 20, 0, 0, "", In::PageUp, 0, 0, 19, 0},
        {"first Page Down over lines 0 to 10", 11, 0, 0, "", In::PageDown, 7, 7, 10, 0},
        {"second Page Down reaches the new line", 11, 7, 7, "", In::PageDown, 11, 7, 10, 0},
        {"third Page Down changes nothing", 11, 11, 7, "", In::PageDown, 11, 7, 10, 0},
        {"Page Down on the empty tape", 0, 0, 0, "", In::PageDown, 0, 0, -1, 0},
        {"Page Down with the new line in row 6", 6, 0, 0, "", In::PageDown, 6, 0, 5, 0},
        {"Page Down with the new line below the view", 7, 0, 0, "", In::PageDown, 7, 7, 6, 0},
        {"Page Down stores the new line first", 11, 11, 7, "5", In::PageDown, 12, 7, 11, 0},
        {"Page Down on a full tape", 100, 86, 86, "", In::PageDown, 93, 93, 99, 0},
        {"Page Down on a full tape to line 99", 100, 93, 93, "", In::PageDown, 99, 93, 99, 0},
        {"Page Down on a full tape from TopLine 92", 100, 92, 92, "", In::PageDown, 99, 99, 99, 0},
        {"Page Down on line 99", 100, 99, 93, "", In::PageDown, 99, 93, 99, 1},
        {"Home", 20, 14, 12, "", In::Home, 0, 0, 19, 0},
        {"Home on line 0", 20, 0, 0, "", In::Home, 0, 0, 19, 0},
        {"End button on line 0 goes to the end", 20, 0, 0, "", In::EndButton, 20, 14, 19, 0},
        {"End button below line 0 goes home", 20, 14, 12, "", In::EndButton, 0, 0, 19, 0},
        {"End with LastLine 3", 4, 1, 0, "", In::End, 4, 0, 3, 0},
        {"End with LastLine 5", 6, 1, 0, "", In::End, 6, 0, 5, 0},
        {"End with LastLine 6", 7, 1, 0, "", In::End, 7, 1, 6, 0},
        {"End with LastLine 40", 41, 2, 0, "", In::End, 41, 35, 40, 0},
        {"End on a full tape", 100, 0, 0, "", In::End, 99, 93, 99, 0},
        {"End on line 99 of a full tape", 100, 99, 93, "", In::End, 99, 93, 99, 1},
        {"End on line 99 holding text", 99, 99, 93, "5", In::End, 99, 93, 98, 1},
        {"End on the empty new line", 4, 4, 0, "", In::End, 4, 0, 3, 0},
        {"End on the new line holding text", 4, 4, 0, "5", In::End, 5, 0, 4, 0},
        {"End on the new line holding text in row 6", 11, 11, 5, "5", In::End, 12, 6, 11, 0},
        {"Enter on line 99 holding text", 99, 99, 93, "5", In::Enter, 99, 93, 98, 1},
        {"Up on line 99 stores it", 99, 99, 93, "5", In::Up, 98, 93, 99, 0},
        {"Enter on the empty line 99", 99, 99, 93, "", In::Enter, 99, 93, 98, 0},
        {"Enter on line 99 of a full tape", 100, 99, 93, "", In::Enter, 99, 93, 99, 1},
        {"Down onto line 99 of a full tape", 100, 98, 92, "", In::Down, 99, 93, 99, 0},
        {"Up from line 99 of a full tape", 100, 99, 93, "", In::Up, 98, 93, 99, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.setTape(numbered(c.lines));
        h.moveTo(c.cur, c.top);
        // An empty edit column means that the line is left as moveTo loaded it, not that it is
        // emptied. Calling setEdit("") here would turn moves from stored lines into edits.
        if (*c.edit)
            h.setEdit(c.edit);

        press(h, c.in);

        EXPECT_EQ(h.s.CurLine, c.expCur);
        EXPECT_EQ(h.s.TopLine, c.expTop);
        EXPECT_EQ(h.s.LastLine, c.expLast);
        EXPECT_EQ(h.errors(), c.errors);
        EXPECT_EQ(h.plat.sounds.size(), static_cast<std::size_t>(c.errors));
        if (c.expLast >= c.lines) {
            EXPECT_EQ(h.s.TapeExpr[c.expLast], c.edit);
        }
        expectInvariants(h.s);
    }
}

// While the tape is being read back, the inputs that move down become a request to stop and
// nothing more: no commit, no move, no drawing and no sound.
TEST(NavigateMove, DownDuringReadbackOnlyAsksToStop) {
    struct {
        const char* name;
        In in;
    } cases[] = {
        {"Enter", In::Enter},
        {"equals", In::Equals},
        {"Down", In::Down},
        {"Dn button", In::DnButton},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.setTape(numbered(3));
        h.moveTo(1, 0);
        h.setEdit("7");
        h.s.Speaking = FlagSet;

        press(h, c.in);

        EXPECT_EQ(h.s.StopSpeech, FlagSet);
        EXPECT_EQ(h.s.CurLine, 1);
        EXPECT_EQ(h.s.TapeExpr[1], "2");
        EXPECT_EQ(h.s.EditText, "7");
        EXPECT_TRUE(h.plat.drawn.empty());
        EXPECT_TRUE(h.plat.sounds.empty());
    }
}

// Without scrolling only two rows change: the one left, which loses its "==" mark, and the one
// entered, which gains it. When the view scrolls all seven rows are drawn, ending with the current
// one, so the order runs 0 to 6 going down and 6 to 0 going up.
TEST(NavigateRedraw, OneLineMoveRedrawsTheRowLeftThenTheCurrentRow) {
    const Labels total{"TotalWin"};
    // Puts the total in front of the rows, since the commit draws it before the move draws
    // anything. The first list is taken by value, so total can be used again for other cases.
    auto with = [](Labels first, const Labels& rest) {
        first.insert(first.end(), rest.begin(), rest.end());
        return first;
    };
    struct {
        const char* name;
        int lines;
        int cur, top;
        const char* edit;
        In in;
        Labels drawn;
        int leftRow;
        const char* leftEqa;
        const char* leftAns;
        const char* curEqa;
        const char* curAns;
    } cases[] = {
        {"Down inside the view", 10, 2, 0, "", In::Down, rowLabels({2, 3}), 2, " 3", "3   ",
         " 4==", "4   "},
        {"Down scrolls the view", 10, 6, 0, "", In::Down, rowLabels({0, 1, 2, 3, 4, 5, 6}), 5, " 7",
         "7   ", " 8==", "8   "},
        {"Up inside the view", 10, 3, 0, "", In::Up, rowLabels({3, 2}), 3, " 4", "4   ",
         " 3==", "3   "},
        {"Up scrolls the view", 10, 3, 3, "", In::Up, rowLabels({6, 5, 4, 3, 2, 1, 0}), 1, " 4",
         "4   ", " 3==", "3   "},
        {"Down after an edit draws the total first", 10, 2, 0, "7", In::Down,
         with(total, rowLabels({2, 3})), 2, " 7", "7   ", " 4==", "4   "},
        {"Enter on an empty tape", 0, 0, 0, "12*3", In::Enter, with(total, rowLabels({0, 1})), 0,
         " 12*3", "36   ", " ==", ""},
        {"Enter on the new line", 3, 3, 0, "5", In::Enter, with(total, rowLabels({3, 4})), 3, " 5",
         "5   ", " ==", ""},
        {"Up from the empty new line", 3, 3, 0, "", In::Up, rowLabels({3, 2}), 3, "", "",
         " 3==", "3   "},
    };
    // An empty answer in the table stands for BlankAnswer, which the new line shows. It is not the
    // same as a stored zero, whose answer is "0   ".
    auto answer = [](const char* text) { return *text ? std::string(text) : BlankAnswer; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.setTape(numbered(c.lines));
        h.moveTo(c.cur, c.top);
        if (*c.edit)
            h.setEdit(c.edit);

        press(h, c.in);

        EXPECT_EQ(h.plat.drawn, c.drawn);
        EXPECT_EQ(h.plat.eqaWin[c.leftRow], c.leftEqa);
        EXPECT_EQ(h.plat.ansWin[c.leftRow], answer(c.leftAns));
        EXPECT_EQ(h.plat.eqaWin[CurrentRow(h.s)], c.curEqa);
        EXPECT_EQ(h.plat.ansWin[CurrentRow(h.s)], answer(c.curAns));
    }
}

// Paging, Home, End, insert and remove redraw all seven rows even if TopLine stays the same, as
// with End on a short tape. The current row comes last and is drawn only once.
TEST(NavigateRedraw, PageMovesRedrawTheWholeView) {
    struct {
        const char* name;
        int lines;
        int blank;
        int cur, top;
        // A function instead of an In value, because InsertLine and RemoveLine are called directly
        // and have no entry in In. The lambdas capture nothing, which is what lets them convert to
        // this plain pointer.
        void (*op)(Harness&);
        int curRow;
    } cases[] = {
        {"Page Up", 20, -1, 14, 12, [](Harness& h) { press(h, In::PageUp); }, 0},
        {"Page Down", 20, -1, 0, 0, [](Harness& h) { press(h, In::PageDown); }, 0},
        {"Page Down to the new line", 11, -1, 7, 7, [](Harness& h) { press(h, In::PageDown); }, 4},
        {"Home", 20, -1, 14, 12, [](Harness& h) { press(h, In::Home); }, 0},
        {"End", 20, -1, 0, 0, [](Harness& h) { press(h, In::End); }, 6},
        {"End on a short tape", 4, -1, 1, 0, [](Harness& h) { press(h, In::End); }, 4},
        {"Insert", 11, -1, 5, 0, [](Harness& h) { InsertLine(h.s); }, 6},
        {"Remove", 11, 4, 4, 0, [](Harness& h) { RemoveLine(h.s); }, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.setTape(numbered(c.lines, c.blank));
        h.moveTo(c.cur, c.top);

        c.op(h);

        // Every other row in order, then the current row once.
        Labels expected;
        // For curRow 4 the expected order is 0, 1, 2, 3, 5, 6 and then 4.
        for (int r = 0; r < 7; ++r)
            if (r != c.curRow)
                for (const auto& l : rowLabels({r}))
                    expected.push_back(l);
        for (const auto& l : rowLabels({c.curRow}))
            expected.push_back(l);
        EXPECT_EQ(CurrentRow(h.s), c.curRow);
        EXPECT_EQ(h.plat.drawn, expected);
        // Seven rows with two fields each. The total is not among them: no line is edited here,
        // and the line inserted or removed is worth zero.
        EXPECT_EQ(h.plat.drawn.size(), 14u);
    }
}

TEST(NavigateRedraw, MovesThatDoNothingDrawNothing) {
    struct {
        const char* name;
        int lines;
        int cur, top;
        In in;
    } cases[] = {
        {"Enter on the empty new line", 3, 3, 0, In::Enter},
        {"Up on line 0", 3, 0, 0, In::Up},
        {"Page Up on line 0", 3, 0, 0, In::PageUp},
        {"Page Down on the new line in view", 11, 11, 7, In::PageDown},
        {"Home on line 0", 3, 0, 0, In::Home},
        {"End on the empty new line", 3, 3, 0, In::End},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.setTape(numbered(c.lines));
        h.moveTo(c.cur, c.top);

        press(h, c.in);

        EXPECT_TRUE(h.plat.drawn.empty());
        EXPECT_TRUE(h.plat.sounds.empty());
        // Silence alone would not be enough, because a move that changed the position and forgot
        // to draw would also leave both records empty.
        EXPECT_EQ(h.s.CurLine, c.cur);
        EXPECT_EQ(h.s.TopLine, c.top);
    }
}

// Compares the whole tape with a list of expressions, and each value with its own expression, so
// that a shift which moved one array but not the other is noticed.
void expectTape(const Harness& h, const std::vector<std::string>& exprs) {
    // Guards the indexing below and gives -1 for an empty list. A failure here leaves only this
    // helper; the calling test goes on with its other checks.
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
        int cur, top;
        std::vector<std::string> exprs;
        int expCur, expTop;
    } cases[] = {
        {"after line 5 of lines 0 to 10",
         11,
         5,
         0,
         {"1", "2", "3", "4", "5", "6", "0", "7", "8", "9", "10", "11"},
         6,
         0},
        {"after line 6 in row 6",
         11,
         6,
         0,
         {"1", "2", "3", "4", "5", "6", "7", "0", "8", "9", "10", "11"},
         7,
         1},
        {"after line 0", 3, 0, 0, {"1", "0", "2", "3"}, 1, 0},
        {"after the last but one line", 3, 1, 0, {"1", "2", "0", "3"}, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.setTape(numbered(c.lines));
        h.moveTo(c.cur, c.top);
        // Taken before the insert, since the blank line is worth zero and must leave the total as
        // it was.
        const Amount total = h.s.GrandTotal;

        InsertLine(h.s);

        expectTape(h, c.exprs);
        EXPECT_EQ(h.s.CurLine, c.expCur);
        EXPECT_EQ(h.s.TopLine, c.expTop);
        EXPECT_EQ(h.s.GrandTotal, total);
        // A blank line shows only the mark in place of its stored "0", but its answer is "0   ",
        // which tells it apart from the new line past the end of the tape.
        EXPECT_EQ(h.plat.eqaWin[CurrentRow(h.s)], " ==");
        EXPECT_EQ(h.plat.ansWin[CurrentRow(h.s)], "0   ");
        expectInvariants(h.s);
    }
}

TEST(NavigateShift, RemoveClosesTheCurrentLine) {
    struct {
        const char* name;
        int lines;
        int blank;
        int cur, top;
        std::vector<std::string> exprs;
        const char* curEqa;
    } cases[] = {
        {"line 4 of lines 0 to 10",
         11,
         4,
         4,
         0,
         {"1", "2", "3", "4", "6", "7", "8", "9", "10", "11"},
         " 6=="},
        {"the last stored line",
         11,
         10,
         10,
         5,
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
         " =="},
        {"line 0", 3, 0, 0, 0, {"2", "3"}, " 2=="},
        {"the only line", 1, 0, 0, 0, {}, " =="},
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
        // The removed line was worth zero, so closing the gap must not alter the total.
        EXPECT_EQ(h.s.GrandTotal, total);
        EXPECT_EQ(h.plat.eqaWin[CurrentRow(h.s)], c.curEqa);
        expectInvariants(h.s);
    }
}

} // namespace
