/*
 * Presses keys and clicks labels on the calculator's edit line, then checks the text, the cursor,
 * the sounds and what is drawn. Each table row gets a Harness of its own, so no row leans on an
 * earlier one. Where a row has setup keys, the log is cleared after them and before the keys or
 * click under test. The first group works on an empty tape; later ones lay out a tape, because
 * chaining, recall and line removal read stored lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/Harness.h"

namespace {

// Keys as the user presses them. Characters go in as typed characters
// ("\b" is Backspace); four symbols that no key types stand for the keys the
// KeyDown table handles: '<' Left, '>' Right, '!' Delete, '_' Insert.
void press(Harness& h, const std::string& keys) {
    for (char c : keys) {
        switch (c) {
        case '<':
            OnKeyDown(h.s, Vk::Left);
            break;
        case '>':
            OnKeyDown(h.s, Vk::Right);
            break;
        case '!':
            OnKeyDown(h.s, Vk::Delete);
            break;
        case '_':
            OnKeyDown(h.s, Vk::Insert);
            break;
        default:
            // Backspace goes this way too. With four symbols taken above, no row can type '<',
            // '>', '!' or '_' as a character.
            OnKeyPress(h.s, static_cast<unsigned char>(c));
        }
    }
}

// The lengths sit on the edges of a line of twenty cells: sixteen digits leave room for just four
// more characters, seventeen leave one too few, nineteen is the longest text with a cell free
// after it, and twenty fills the line.
const std::string D16 = "1234567890123456";
const std::string D17 = "12345678901234567";
const std::string D19 = "1234567890123456789";
const std::string D20 = "12345678901234567890";

// One edit on the empty new line of an empty tape: `before` is pressed first
// (its sounds and drawing are forgotten), then `keys`, whose effect is
// checked. `draws` counts the label writes the keys made.
struct EditRow {
    const char* name;
    std::string before;
    std::string keys;
    // A leading blank, then the text with '~' in place of the character under the cursor. A cursor
    // after the text shows as "==", or as a single "=" after nineteen characters: 1 + 18 + 2 and 1
    // + 19 + 1 both make 21.
    std::string shown;
    // An untouched empty line holds "" and one emptied by a key holds "0"; both have length 0, so
    // curLen tells whether anything is there.
    std::string text;
    int curLen;
    int curPos;
    // Beeps go with a typed character landing in the twentieth cell; errors count refused keys,
    // which leave text and cursor as they were.
    int beeps;
    int errors;
    std::size_t draws;
};

void checkEdit(const EditRow& row) {
    SCOPED_TRACE(row.name);
    Harness h;
    press(h, row.before);
    // Drops the setup's sounds and draws but not the label texts: a refused key draws nothing, and
    // its row still expects the text drawn before.
    h.clearLog();
    press(h, row.keys);
    EXPECT_EQ(h.plat.eqaWin[0], row.shown);
    EXPECT_EQ(h.s.EditText, row.text);
    EXPECT_EQ(h.s.CurLen, row.curLen);
    EXPECT_EQ(h.s.CurPos, row.curPos);
    EXPECT_EQ(h.plat.beeps, row.beeps);
    EXPECT_EQ(h.errors(), row.errors);
    EXPECT_EQ(h.plat.drawn.size(), row.draws);
}

// Typing replaces the character under the cursor: '9' on position 1 of "123" gives "193". On a
// full line the cursor stays on 19, so each further character overwrites the twentieth and beeps
// again. Replacing the nineteenth is silent, so the cell written decides the beep, not the full
// line.
TEST(LineEditorKeys, Characters) {
    const EditRow rows[] = {
        {"TypedExpression", "", "12*3", " 12*3==", "12*3", 4, 4, 0, 0, 4},
        {"NineteenthIsSilent", "123456789012345678", "9", " 1234567890123456789=", D19, 19, 19, 0,
         0, 1},
        {"TwentiethBeepsAndCursorStays", D19, "0", " 1234567890123456789~", D20, 20, 19, 1, 0, 1},
        {"TwentyFirstReplacesTwentieth", D20, "5", " 1234567890123456789~", "12345678901234567895",
         20, 19, 1, 0, 1},
        {"EachFurtherCharacterBeeps", D20, "56", " 1234567890123456789~", "12345678901234567896",
         20, 19, 2, 0, 2},
        {"ReplacingNineteenthOfFullLineIsSilent", D20 + "<", "5", " 1234567890123456785~",
         "12345678901234567850", 20, 19, 0, 0, 1},
        {"ReplacesCharacterUnderCursor", "123<<", "9", " 19~", "193", 3, 2, 0, 0, 1},
        {"CommaIsPoint", "1", ",5", " 1.5==", "1.5", 3, 3, 0, 0, 2},
        {"SpaceAndParenthesesAnywhere", "", ")( 7", " )( 7==", ")( 7", 4, 4, 0, 0, 4},
        {"TypingOnEmptiedLine", "12!", "3", " 3==", "3", 1, 1, 0, 0, 1},
    };
    for (const auto& row : rows)
        checkEdit(row);
}

// '*' and '/' look only at the character before the cursor, which must exist and not be an
// operator. In "5+3" with the cursor on 2, the '+' before it refuses '*'; on 1, the 5 before it
// lets '*' replace the '+'. '+' and '-' can be signs, so they are taken at the start and after
// another operator.
TEST(LineEditorKeys, Operators) {
    const EditRow rows[] = {
        {"TimesFirstRefused", "", "*", " ==", "", 0, 0, 0, 1, 0},
        {"DivideFirstRefused", "", "/", " ==", "", 0, 0, 0, 1, 0},
        {"PlusFirst", "", "+", " +==", "+", 1, 1, 0, 0, 1},
        {"MinusFirst", "", "-", " -==", "-", 1, 1, 0, 0, 1},
        {"DivideAfterDigit", "5", "/", " 5/==", "5/", 2, 2, 0, 0, 1},
        {"TimesAfterPlusRefused", "5+", "*", " 5+==", "5+", 2, 2, 0, 1, 0},
        {"TimesAfterTimesRefused", "5*", "*", " 5*==", "5*", 2, 2, 0, 1, 0},
        {"DivideAfterDivideRefused", "5/", "/", " 5/==", "5/", 2, 2, 0, 1, 0},
        {"DivideAfterMinusRefused", "5-", "/", " 5-==", "5-", 2, 2, 0, 1, 0},
        {"MinusAfterPlus", "5+", "-3", " 5+-3==", "5+-3", 4, 4, 0, 0, 2},
        {"MinusAfterTimes", "5*", "-3", " 5*-3==", "5*-3", 4, 4, 0, 0, 2},
        {"PlusAfterPlus", "5+", "+", " 5++==", "5++", 3, 3, 0, 0, 1},
        {"TimesOnDigitAfterPlusRefused", "5+3<", "*", " 5+~", "5+3", 3, 2, 0, 1, 0},
        {"TimesOnPlusReplacesIt", "5+3<<", "*", " 5*~", "5*3", 3, 2, 0, 0, 1},
        {"TimesAtStartOfLineRefused", "5+3<<<", "*", " ~+3", "5+3", 3, 0, 0, 1, 0},
        {"TimesLooksBeforeCursorNotAtLineEnd", "53+<<", "*", " 5*~", "5*+", 3, 2, 0, 0, 1},
        {"OperatorAsTwentiethBeeps", D19, "*", " 1234567890123456789~", D19 + "*", 20, 19, 1, 0, 1},
    };
    for (const auto& row : rows)
        checkEdit(row);
}

// '%' appends "/100" in one draw, so it needs four free cells: 16 + 4 = 20 fits, 17 + 4 = 21 is
// refused. The cursor must be at the end of a line that is not empty; an emptied line is refused
// although its text is "0", since its length is 0.
TEST(LineEditorKeys, Percent) {
    const EditRow rows[] = {
        {"Fifty", "50", "%", " 50/100==", "50/100", 6, 6, 0, 0, 1},
        {"SixteenFillsLineSilently", D16, "%", " 1234567890123456/10~", D16 + "/100", 20, 19, 0, 0,
         1},
        {"FifteenMakesNineteen", "123456789012345", "%",
         " 123456789012345/100=", "123456789012345/100", 19, 19, 0, 0, 1},
        {"SeventeenRefused", D17, "%", " 12345678901234567==", D17, 17, 17, 0, 1, 0},
        {"CursorNotAtEndRefused", "50<", "%", " 5~", "50", 2, 1, 0, 1, 0},
        {"EmptyLineRefused", "", "%", " ==", "", 0, 0, 0, 1, 0},
        {"EmptiedLineRefused", "5!", "%", " ==", "0", 0, 0, 0, 1, 0},
        {"FullLineRefused", D20, "%", " 1234567890123456789~", D20, 20, 19, 0, 1, 0},
        {"OperatorBeforeIsNotTested", "50+", "%", " 50+/100==", "50+/100", 7, 7, 0, 0, 1},
    };
    for (const auto& row : rows)
        checkEdit(row);
}

// Left and Right go round in a ring. Three characters give four stops, 0 to 3, the last one after
// the text; a full line gives twenty, 0 to 19, each on a character. Wrapping left from 0 thus
// lands on 19 for nineteen and twenty characters alike, shown as '=' and '~'.
TEST(LineEditorKeys, CursorMoves) {
    const EditRow rows[] = {
        {"LeftThreeTimesToStart", "123", "<<<", " ~23", "123", 3, 0, 0, 0, 3},
        {"FourthLeftWrapsToEnd", "123", "<<<<", " 123==", "123", 3, 3, 0, 0, 4},
        {"RightAtEndWrapsToStart", "123", ">", " ~23", "123", 3, 0, 0, 0, 1},
        {"RightStepsOn", "123<<<", ">", " 1~3", "123", 3, 1, 0, 0, 1},
        {"RightFromLastCharacterToEnd", "123<", ">", " 123==", "123", 3, 3, 0, 0, 1},
        {"NineteenCharactersLeftWrapsAfterEnd", D19 + ">", "<", " 1234567890123456789=", D19, 19,
         19, 0, 0, 1},
        {"FullLineLeftFromZeroWrapsToNineteen", D20 + ">", "<", " 1234567890123456789~", D20, 20,
         19, 0, 0, 1},
        {"FullLineRightFromNineteenWrapsToZero", D20, ">", " ~2345678901234567890", D20, 20, 0, 0,
         0, 1},
        {"FullLineLeftFromNineteen", D20, "<", " 123456789012345678~0", D20, 20, 18, 0, 0, 1},
        {"LeftOnEmptyLineSilent", "", "<", " ==", "", 0, 0, 0, 0, 0},
        {"RightOnEmptiedLineSilent", "7\b", ">", " ==", "0", 0, 0, 0, 0, 0},
    };
    for (const auto& row : rows)
        checkEdit(row);
}

// The character before the cursor goes and the cursor steps back: "123" on 2 becomes "13" on 1. A
// full line's cursor rests on the twentieth character, so the nineteenth is removed and the last
// one moves up.
TEST(LineEditorKeys, Backspace) {
    const EditRow rows[] = {
        {"EmptiesOneCharacterLine", "7", "\b", " ==", "0", 0, 0, 0, 0, 1},
        {"AtEnd", "123", "\b", " 12==", "12", 2, 2, 0, 0, 1},
        {"Inside", "123<", "\b", " 1~", "13", 2, 1, 0, 0, 1},
        {"FullLineRemovesNineteenth", D20, "\b", " 123456789012345678~", "1234567890123456780", 19,
         18, 0, 0, 1},
        {"AtStartSilent", "123<<<", "\b", " ~23", "123", 3, 0, 0, 0, 0},
        {"CursorOnOnlyCharacterSilent", "7<", "\b", " ~", "7", 1, 0, 0, 0, 0},
        {"EmptyLineSilent", "", "\b", " ==", "", 0, 0, 0, 0, 0},
    };
    for (const auto& row : rows)
        checkEdit(row);
}

// After the text, Delete clears the whole line; on a character it removes that one and the cursor
// keeps its index. Removing the 3 of "123" leaves the cursor on 2, now after the text. A full
// line's cursor is on its last character, so there one character goes and the line is not cleared.
TEST(LineEditorKeys, Delete) {
    const EditRow rows[] = {
        {"AtEndClearsLine", "123", "!", " ==", "0", 0, 0, 0, 0, 1},
        {"UnderCursor", "123<<", "!", " 1~", "13", 2, 1, 0, 0, 1},
        {"FirstCharacter", "123<<<", "!", " ~3", "23", 2, 0, 0, 0, 1},
        {"LastCharacterLeavesCursorAtEnd", "123<", "!", " 12==", "12", 2, 2, 0, 0, 1},
        {"OneCharacterUnderCursorClears", "7<", "!", " ==", "0", 0, 0, 0, 0, 1},
        {"FullLineRemovesTwentieth", D20, "!", " 1234567890123456789=", D19, 19, 19, 0, 0, 1},
        {"EmptyNewLineSilent", "", "!", " ==", "", 0, 0, 0, 0, 0},
        {"EmptiedNewLineSilent", "7!", "!", " ==", "0", 0, 0, 0, 0, 0},
    };
    for (const auto& row : rows)
        checkEdit(row);
}

// Insert opens a blank under the cursor and moves the rest right: "123" on 1 becomes "1 23", still
// on 1. A full line has no cell for the shifted character, so the key is refused.
TEST(LineEditorKeys, InsertSpace) {
    const EditRow rows[] = {
        {"UnderCursor", "123<<", "_", " 1~23", "1 23", 4, 1, 0, 0, 1},
        {"AtStart", "12<<", "_", " ~12", " 12", 3, 0, 0, 0, 1},
        {"FillingLineIsSilent", D19 + "<", "_", " 123456789012345678~9", "123456789012345678 9", 20,
         18, 0, 0, 1},
        {"FullLineRefused", D20 + "<", "_", " 123456789012345678~0", D20, 20, 18, 0, 1, 0},
        {"FullLineOnLastCharacterRefused", D20, "_", " 1234567890123456789~", D20, 20, 19, 0, 1, 0},
        {"AtEndOfNewLineSilent", "12", "_", " 12==", "12", 2, 2, 0, 0, 0},
        {"EmptyNewLineSilent", "", "_", " ==", "", 0, 0, 0, 0, 0},
    };
    for (const auto& row : rows)
        checkEdit(row);
}

// An operator on an empty line continues from the result of the line just
// above. Tape: 0 blank, 1 '12*3' = 36, 2 '-7.25', 3 blank, then the new line.
TEST(LineEditorChain, FromLineAbove) {
    struct {
        const char* name;
        int line;
        std::string before;
        std::string keys;
        std::string shown;
        std::string text;
        int errors;
    } rows[] = {
        {"TimesChains", 2, "!", "*", " 36*==", "36*", 0},
        {"PlusChains", 2, "!", "+", " 36+==", "36+", 0},
        {"DivideChains", 2, "!", "/", " 36/==", "36/", 0},
        {"MinusNeverChains", 2, "!", "-", " -==", "-", 0},
        {"OnBlankStoredLine", 3, "", "*", " -7.25*==", "-7.25*", 0},
        {"OnNewLineBelowBlankLine", 4, "", "+", " 0+==", "0+", 0},
        {"LineZeroRefusesTimes", 0, "", "*", " ==", "0", 1},
        {"LineZeroTakesPlus", 0, "", "+", " +==", "+", 0},
        {"TypedLineDoesNotChain", 2, "!5", "*", " 5*==", "5*", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Harness h;
        h.setTape({{"0", "0"}, {"12*3", "36"}, {"-7.25", "-7.25"}, {"0", "0"}});
        h.moveTo(row.line, 0);
        press(h, row.before);
        h.clearLog();
        press(h, row.keys);
        EXPECT_EQ(h.plat.eqaWin[row.line], row.shown);
        EXPECT_EQ(h.s.EditText, row.text);
        EXPECT_EQ(h.errors(), row.errors);
        EXPECT_EQ(h.plat.beeps, 0);
        EXPECT_EQ(h.s.LastLine, 3);
    }
}

// Amounts read from a state file may be longer than any commit makes them;
// the operator must still land inside the twenty cells, or not at all.
TEST(LineEditorChain, AmountLengthFromStateFile) {
    struct {
        const char* name;
        // The operator needs a cell of its own: 16 + 1 = 17 leaves room, 19 + 1 = 20 fills the
        // line and beeps. A longer amount is refused whole, not cut, and the line stays empty.
        Amount above;
        std::string shown;
        std::string text;
        int curPos;
        int beeps;
        int errors;
    } rows[] = {
        {"SixteenCharacters", A("-999999999999.99"), " -999999999999.99*==", "-999999999999.99*",
         17, 0, 0},
        {"NineteenCharactersFillTheLine", A("-8999999999999.9999"), " -8999999999999.9999~",
         "-8999999999999.9999*", 19, 1, 0},
        {"TwentyCharactersRefused", Amount{1234567890123456789}, " ==", "", 0, 0, 1},
        {"TwentyOneCharactersRefused", Amount{-1234567890123456789}, " ==", "", 0, 0, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Harness h;
        h.setTape({{"1", "1"}});
        // Put in directly, past the text parsing of setTape. GrandTotal still counts the old 1,
        // which no check here reads.
        h.s.TapeValue[0] = row.above;
        h.moveTo(1, 0);
        press(h, "*");
        EXPECT_EQ(h.plat.eqaWin[1], row.shown);
        EXPECT_EQ(h.s.EditText, row.text);
        EXPECT_EQ(h.s.CurPos, row.curPos);
        EXPECT_LE(h.s.CurLen, 20);
        EXPECT_EQ(h.plat.beeps, row.beeps);
        EXPECT_EQ(h.errors(), row.errors);
    }
}

// Clicks on the tape rows and the total field. Tape: 0 '10+5', 1 blank,
// 2 '-5', 3 '(2+3)', 4 '2-2' = 0, 5 '12.5'; total 27.5; the new line 6 is
// current in row 6 unless the row says otherwise.
TEST(LineEditorRecall, Append) {
    struct {
        const char* name;
        int line;
        std::string before;
        Label label;
        int row;
        std::string shown;
        std::string text;
        int curPos;
        int beeps;
        int errors;
        std::size_t draws;
    } rows[] = {
        {"ExprAfterTimes", 6, "2*", Label::EqaWin, 0, " 2*10+5==", "2*10+5", 6, 0, 0, 1},
        {"ExprOnEmptyLine", 6, "", Label::EqaWin, 0, " 10+5==", "10+5", 4, 0, 0, 1},
        {"ExprGoesToEndWhereverCursor", 6, "12<<", Label::EqaWin, 0, " 1210+5==", "1210+5", 6, 0, 0,
         1},
        {"ExprAfterZero", 6, "0", Label::EqaWin, 3, " 0(2+3)==", "0(2+3)", 6, 0, 0, 1},
        {"ExprFillsLineExactly", 6, D16, Label::EqaWin, 5, " 123456789012345612.~", D16 + "12.5",
         19, 1, 0, 1},
        {"ExprOneTooLongRefused", 6, D17, Label::EqaWin, 5, " 12345678901234567==", D17, 17, 0, 1,
         0},
        {"ExprOfBlankLineSilent", 6, "2*", Label::EqaWin, 1, " 2*==", "2*", 2, 0, 0, 0},
        {"ExprOfNewLineRowSilent", 6, "2*", Label::EqaWin, 6, " 2*==", "2*", 2, 0, 0, 0},
        {"OwnRowGivesStoredExpr", 0, "\b", Label::EqaWin, 0, " 10+10+5==", "10+10+5", 7, 0, 0, 1},
        {"ValueBringsMinusSign", 6, "3*", Label::AnsWin, 2, " 3*-5==", "3*-5", 4, 0, 0, 1},
        {"ValueWithDecimals", 6, "2*", Label::AnsWin, 5, " 2*12.5==", "2*12.5", 6, 0, 0, 1},
        {"ValueFillsLineExactly", 6, D16, Label::AnsWin, 5, " 123456789012345612.~", D16 + "12.5",
         19, 1, 0, 1},
        {"ValueOneTooLongRefused", 6, D17, Label::AnsWin, 5, " 12345678901234567==", D17, 17, 0, 1,
         0},
        {"ValueZeroSilent", 6, "2*", Label::AnsWin, 4, " 2*==", "2*", 2, 0, 0, 0},
        {"ValueOfBlankLineSilent", 6, "2*", Label::AnsWin, 1, " 2*==", "2*", 2, 0, 0, 0},
        {"ValueOfNewLineRowSilent", 6, "2*", Label::AnsWin, 6, " 2*==", "2*", 2, 0, 0, 0},
        {"TotalField", 6, "", Label::TotalWin, 0, " 27.5==", "27.5", 4, 0, 0, 1},
        {"TotalFieldOneTooLongRefused", 6, D17, Label::TotalWin, 0, " 12345678901234567==", D17, 17,
         0, 1, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Harness h;
        h.setTape({{"10+5", "15"},
                   {"0", "0"},
                   {"-5", "-5"},
                   {"(2+3)", "5"},
                   {"2-2", "0"},
                   {"12.5", "12.5"}});
        h.moveTo(row.line, 0);
        press(h, row.before);
        h.clearLog();
        OnMouseUp(h.s, row.label, row.row);
        EXPECT_EQ(h.plat.eqaWin[row.line], row.shown);
        EXPECT_EQ(h.s.EditText, row.text);
        EXPECT_EQ(h.s.CurPos, row.curPos);
        EXPECT_EQ(h.plat.beeps, row.beeps);
        EXPECT_EQ(h.errors(), row.errors);
        EXPECT_EQ(h.plat.drawn.size(), row.draws);
    }
}

// 5 and -5 sum to 0, and like a zero value in a row this appends nothing.
TEST(LineEditorRecall, ZeroTotalDoesNothing) {
    Harness h;
    h.setTape({{"5", "5"}, {"-5", "-5"}});
    h.moveTo(2, 0);
    OnMouseUp(h.s, Label::TotalWin);
    EXPECT_EQ(h.s.CurLen, 0);
    EXPECT_TRUE(h.plat.drawn.empty());
    EXPECT_EQ(h.errors(), 0);
}

using Tape = std::vector<std::pair<std::string, std::string>>;

// Delete on an emptied stored line and Insert at the end of a stored line
// change the tape itself. `view` is the seven expression rows afterwards.
TEST(LineEditorTapeLines, DeleteAndInsertLines) {
    const Tape four = {{"1", "1"}, {"5", "5"}, {"0", "0"}, {"7", "7"}};
    const Tape nearLimit = {{"999999999999", "999999999999"}, {"1", "1"}, {"-1", "-1"}};
    struct {
        const char* name;
        Tape tape;
        int line;
        std::string keys;
        std::vector<std::string> view;
        // The trailing blanks are part of what FormatAmount returns for these whole numbers, so
        // the expected text needs them.
        std::string total;
        int lastLine;
        int curLine;
        int errors;
    } rows[] = {
        {"FirstDeleteOnlyClears",
         four,
         1,
         "!",
         {" 1", " ==", " 0", " 7", "", "", ""},
         "13   ",
         3,
         1,
         0},
        {"SecondDeleteRemovesLine",
         four,
         1,
         "!!",
         {" 1", " ==", " 7", "", "", "", ""},
         "8   ",
         2,
         1,
         0},
        {"BlankLineGoesWithOneDelete",
         four,
         2,
         "!",
         {" 1", " 5", " 7==", "", "", "", ""},
         "13   ",
         2,
         2,
         0},
        {"RemovingLastLineLeavesNewLine",
         four,
         3,
         "!!",
         {" 1", " 5", " 0", " ==", "", "", ""},
         "6   ",
         2,
         3,
         0},
        {"RefusedCommitKeepsLine",
         nearLimit,
         2,
         "!!",
         {" 999999999999", " 1", " ==", "", "", "", ""},
         "999999999999   ",
         2,
         2,
         1},
        {"InsertAtEndOpensBlankLine",
         four,
         1,
         "_",
         {" 1", " 5", " ==", " 0", " 7", "", ""},
         "13   ",
         4,
         2,
         0},
        {"InsertAfterEditedLineStoresIt",
         four,
         0,
         "\b2_",
         {" 2", " ==", " 5", " 0", " 7", "", ""},
         "14   ",
         4,
         1,
         0},
        {"InsertAfterRefusedLineDoesNothing",
         four,
         0,
         "+_",
         {" 1+==", " 5", " 0", " 7", "", "", ""},
         "13   ",
         3,
         0,
         1},
        {"InsertAtEndOfLastLineSilent",
         four,
         3,
         "_",
         {" 1", " 5", " 0", " 7==", "", "", ""},
         "13   ",
         3,
         3,
         0},
        {"InsertOnEmptiedLineSilent",
         four,
         1,
         "!_",
         {" 1", " ==", " 0", " 7", "", "", ""},
         "13   ",
         3,
         1,
         0},
        {"InsertOnBlankLineSilent",
         four,
         2,
         "_",
         {" 1", " 5", " ==", " 7", "", "", ""},
         "13   ",
         3,
         2,
         0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Harness h;
        h.setTape(row.tape);
        h.moveTo(row.line, 0);
        // The first Delete only clears the edit line, so the total stays 13; the second takes the
        // stored 5 out, leaving 8, and the lines below move up. Insert stores the edited line
        // before opening a blank one below: 1 changed to 2 gives 14. When that store is refused,
        // as for "1+", no line is opened.
        press(h, row.keys);
        for (int r = 0; r < 7; ++r)
            EXPECT_EQ(h.plat.eqaWin[r], row.view[r]) << "row " << r;
        EXPECT_EQ(FormatAmount(h.s.GrandTotal), row.total);
        EXPECT_EQ(h.s.LastLine, row.lastLine);
        EXPECT_EQ(h.s.CurLine, row.curLine);
        EXPECT_EQ(h.errors(), row.errors);
        EXPECT_EQ(h.plat.beeps, 0);
    }
}

// With 100 lines stored there is no room for a blank line: Insert at the end
// of any line is refused, an empty one included.
TEST(LineEditorTapeLines, InsertOnFullTape) {
    struct {
        const char* name;
        std::string expr;
        std::string keys;
    } rows[] = {
        {"StoredLine", "5", "_"},
        {"BlankLine", "0", "_"},
        {"EmptiedLine", "5", "!_"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Harness h;
        Tape tape(100, {"1", "1"});
        tape[5] = {row.expr, row.expr};
        h.setTape(tape);
        h.moveTo(5, 0);
        // With room on the tape, Insert on a blank or emptied line is silent; here it must give
        // the error, so the full tape is what counts first. Delete makes no sound, so "!_" still
        // gives one error.
        press(h, row.keys);
        EXPECT_EQ(h.errors(), 1);
        EXPECT_EQ(h.s.LastLine, 99);
        EXPECT_EQ(h.s.CurLine, 5);
        EXPECT_EQ(h.s.TapeExpr[6], "1");
    }
}

} // namespace

namespace {

// A record laid out by hand can break the cursor bounds; no key may then
// take the edit line past its twenty cells or leave the cursor outside it.
TEST(LineEditorBounds, BrokenCursorIsPulledBackIntoLine) {
    struct {
        const char* name;
        // Each pair breaks 0 <= CurPos <= CurLen <= 20 or, for 20 and 20, the rule that a full
        // line's cursor stops at 19.
        int curLen;
        int curPos;
    } rows[] = {
        {"CursorAfterFullLine", 20, 20}, {"LengthBeyondCells", 25, 3},  {"NegativeCursor", 5, -2},
        {"NegativeLength", -3, 0},       {"CursorBeyondLength", 3, 10},
    };
    const std::string inputs[] = {"5", "+", "*", "%", "<", ">", "\b", "!", "_"};
    for (const auto& row : rows) {
        for (const auto& keys : inputs) {
            SCOPED_TRACE(std::string(row.name) + " then " + keys);
            Harness h;
            // The stored line gives the operators a result to chain from and the click on row 0
            // something to append.
            h.setTape({{"12345", "12345"}});
            h.moveTo(1, 0);
            h.setEdit(D20);
            // Set after setEdit, which places the cursor itself and would undo these values;
            // EditText keeps its twenty characters.
            h.s.CurLen = static_cast<std::int16_t>(row.curLen);
            h.s.CurPos = static_cast<std::int16_t>(row.curPos);
            press(h, keys);
            OnMouseUp(h.s, Label::EqaWin, 0);
            EXPECT_GE(h.s.CurLen, 0);
            EXPECT_LE(h.s.CurLen, 20);
            EXPECT_GE(h.s.CurPos, 0);
            // Length 5 allows position 5, but length 20 allows only 19.
            EXPECT_LE(h.s.CurPos, std::min<int>(h.s.CurLen, 19));
            EXPECT_LE(h.s.EditText.size(), 20u);
            EXPECT_LE(h.plat.eqaWin[1].size(), 21u);
        }
    }
}

} // namespace
