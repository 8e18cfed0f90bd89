/*
 * Checks the text that reaches the seven expression and answer rows once the harness has set up a
 * tape, a cursor or typed text. Moving to a line loads it into the edit fields and draws it with a
 * cursor marker. The platform's drawn log then shows which rows a call touched, and in what order.
 */
#include <gtest/gtest.h>

#include "tests/Harness.h"

namespace {

TEST(Display, EmptyTapeShowsTheNewLineInRowZero) {
    Harness h;
    EXPECT_EQ(h.plat.eqaWin[0], " ==");
    EXPECT_EQ(h.plat.ansWin[0], BlankAnswer);
    EXPECT_EQ(BlankAnswer.size(), 16u);
}

TEST(Display, RowsAroundTheNewLine) {
    Harness h;
    h.setTape({{"12*3", "36"}, {"0", "0"}, {"10.5", "10.5"}});
    h.moveTo(3, 0);
    const char* eqa[] = {" 12*3", " 0", " 10.5", " ==", "", "", ""};
    // Whole amounts end in three spaces where the point and cents would stand, so 36 lines up with
    // 10.50. An empty entry here stands for BlankAnswer.
    const char* ans[] = {"36   ", "0   ", "10.50", "", "", "", ""};
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(h.plat.eqaWin[r], eqa[r]) << r;
        EXPECT_EQ(h.plat.ansWin[r], *ans[r] ? std::string(ans[r]) : BlankAnswer) << r;
    }
}

// A stored 0 counts as blank once current: EditText holds "0", but CurLen is 0.
TEST(Display, CurrentBlankLine) {
    Harness h;
    h.setTape({{"5", "5"}, {"0", "0"}});
    h.moveTo(1, 0);
    EXPECT_EQ(h.plat.eqaWin[1], " ==");
    EXPECT_EQ(h.plat.ansWin[1], "0   ");
    EXPECT_EQ(h.s.EditText, "0");
    EXPECT_EQ(h.s.CurLen, 0);
    EXPECT_TRUE(EditEmpty(h.s));
}

// A row holds 21 characters, a leading space and 20 cells. After 18 characters both equals signs
// fit, after 19 just one, and with 20 the cursor stays at 19 and covers the last digit.
TEST(Display, CurrentStoredLineGetsTheCursorAtItsEnd) {
    struct {
        const char* expr;
        int curPos;
        const char* shown;
    } cases[] = {
        {"12*3", 4, " 12*3=="},
        {"123456789012345678", 18, " 123456789012345678=="},
        {"1234567890123456789", 19, " 1234567890123456789="},
        {"12345678901234567890", 19, " 1234567890123456789~"},
    };
    for (const auto& c : cases) {
        Harness h;
        h.setTape({{c.expr, "1"}});
        EXPECT_EQ(h.s.CurPos, c.curPos) << c.expr;
        EXPECT_EQ(h.plat.eqaWin[0], c.shown) << c.expr;
        EXPECT_LE(h.plat.eqaWin[0].size(), 21u);
        EXPECT_EQ(h.plat.ansWin[0], "1   ");
    }
}

TEST(Display, EditLineMarker) {
    struct {
        const char* text;
        int pos;
        const char* shown;
    } cases[] = {
        {"12*3", 4, " 12*3=="},
        {"12*3", 1, " 1~*3"},
        {"", 0, " =="},
        {"12*3", 0, " ~2*3"},
    };
    for (const auto& c : cases) {
        Harness h;
        h.setEdit(c.text);
        h.s.CurPos = static_cast<std::int16_t>(c.pos);
        ShowEditLine(h.s);
        EXPECT_EQ(h.plat.eqaWin[0], c.shown) << c.text << " at " << c.pos;
        EXPECT_EQ(h.plat.drawn, std::vector<std::string>{"EqaWin(0)"});
    }
}

// The text is 0 in both of the first checks; only the cursor position tells a typed 0 from a blank
// line.
TEST(Display, EditEmpty) {
    Harness h;
    h.setEdit("0");
    EXPECT_FALSE(EditEmpty(h.s)) << "cursor after the 0";
    h.s.CurPos = 0;
    EXPECT_TRUE(EditEmpty(h.s)) << "cursor on the 0";
    h.setEdit("");
    EXPECT_TRUE(EditEmpty(h.s));
}

TEST(Display, RedrawDiscardsAnUncommittedEdit) {
    Harness h;
    h.setTape({{"5", "5"}, {"7", "7"}});
    h.setEdit("99");
    RedrawTape(h.s);
    EXPECT_EQ(h.s.EditText, "5");
    EXPECT_EQ(h.plat.eqaWin[0], " 5==");
    // The current row is drawn once, by ShowCurrentLine, after the others.
    std::vector<std::string> expected;
    for (int r = 1; r < 7; ++r) {
        expected.push_back("EqaWin(" + std::to_string(r) + ")");
        expected.push_back("AnsWin(" + std::to_string(r) + ")");
    }
    expected.insert(expected.end(), {"EqaWin(0)", "AnsWin(0)"});
    EXPECT_EQ(h.plat.drawn, expected);
}

} // namespace
