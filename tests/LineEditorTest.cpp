/*
 * Drives a line editor with simulated keys and clicks and compares the resulting text, cursor,
 * drawing and sounds with tables of expected values. Each case builds a new Harness, whose s holds
 * the editor state the handlers change and whose plat records what was drawn and sounded. Setup
 * comes first, and where only the last action is to be counted, clearLog runs between the two. Key
 * tests on a single line share press and checkEdit on an empty tape, while the chaining, recall,
 * tape and bounds tests store a tape and run their own loops.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/Harness.h"

namespace {

// Keys as the user presses them. Characters go in as typed characters
// ("\b" is Backspace); symbols that no key types stand for the keys the
// KeyDown table handles: '<' Left, '>' Right, '!' Delete, '_' Insert, and
// '^' for Ctrl+Enter.
void press(Harness& h, const std::string& keys) {
    // The five symbols are caught before the default branch, so no table can type them as text.
    // Everything else goes to OnKeyPress one character at a time: "12*3" makes four calls and
    // therefore four draws.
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
        case '^':
            OnKeyStroke(h.s, Vk::Enter, Mod::Ctrl, Chr::Enter);
            break;
        default:
            // Plain char may be signed, so without the cast a character of 0x80 or above would
            // convert to a negative number.
            OnKeyPress(h.s, static_cast<unsigned char>(c));
        }
    }
}

// The digits count the cells, so an expected string shows which one was touched: cell i, counted
// from 0, holds (i + 1) % 10. Sixteen is the longest text that still takes four more characters,
// 16 + 4 = 20.
const std::string D16 = "1234567890123456";
// One character too many for the four-character additions: 17 + 4 = 21, which the tables expect to
// be refused whole, not cut off.
const std::string D17 = "12345678901234567";
// The longest text behind which the cursor can still stand, at position 19. The next character
// fills the line.
const std::string D19 = "1234567890123456789";
// A full line. Typing it beeps once at the twentieth character, so when it serves as setup that
// beep has to be cleared before the checked keys.
const std::string D20 = "12345678901234567890";

// One edit on the empty new line of an empty tape: `before` is pressed first
// (its sounds and drawing are forgotten), then `keys`, whose effect is
// checked. `draws` counts the label writes the keys made: by default the
// edit line is drawn once and nothing sounds.
struct EditRow {
    // Designated initializers must follow the order in which the members are declared here. A
    // member left out takes its default without a message: an empty string for shown and text, 0
    // for curLen and curPos. New rows should spell those out, or they check for an empty line by
    // accident.
    const char* name;
    std::string before = "";
    std::string keys;
    // The drawn line is a space followed by at most twenty characters. With the cursor on a
    // character, '~' is drawn in its place, so "123" with the cursor at 1 reads " 1~3". With the
    // cursor after the text, "==" follows it, cut to a single "=" at nineteen characters because 1
    // + 19 + 1 already makes 21.
    std::string shown;
    // An untouched new line holds "", but one emptied by Backspace or Delete holds "0". Only
    // curLen, 0 against 1, tells an emptied line from a typed zero.
    std::string text;
    int curLen;
    // Counted from 0. With fewer than twenty characters the cursor may stand after the last one,
    // at curLen; on a full line it stops at 19, on the last character, since there is no cell
    // behind it.
    int curPos;
    // A beep accompanies a change that was made: a typed character went into the twentieth cell.
    // Filling the line with % or with an inserted space is expected to stay silent.
    int beeps = 0;
    // An error marks a refused key. In these tables a refusal leaves the text and cursor as they
    // were and draws nothing, so such rows also set draws to 0.
    int errors = 0;
    // The count is for the whole of keys, not for one key: two accepted characters need 2, and a
    // key that is refused or has nothing to do adds 0.
    std::size_t draws = 1;
};

// Each row runs on its own Harness, so rows can be added or reordered without affecting one
// another. The expected values describe the state after the last key only; steps in between show
// up just in the counters.
void checkEdit(const EditRow& row) {
    SCOPED_TRACE(row.name);
    Harness h;
    press(h, row.before);
    // Clears the recorded sounds and drawing but must leave the edit line alone, because the
    // checked keys continue from the text and cursor that before produced.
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

// Typing overwrites the character under the cursor and does not push the rest along: "123" with
// the cursor at 1 becomes "193" after a 9. Only at the end does the line grow.
TEST(LineEditorKeys, Characters) {
    // The rows around nineteen and twenty characters pin down the full line. The twentieth
    // character beeps and the cursor stays on it at 19, so a further 5 replaces that cell and
    // beeps again. One step left, at 18, the 5 replaces the nineteenth character, moves the cursor
    // to 19 and makes no sound. After "12!" the text is "0", yet typing 3 must give "3" and not
    // "03".
    const EditRow rows[] = {
        {.name = "TypedExpression",
         .keys = "12*3",
         .shown = " 12*3==",
         .text = "12*3",
         .curLen = 4,
         .curPos = 4,
         .draws = 4},
        {.name = "NineteenthIsSilent",
         .before = "123456789012345678",
         .keys = "9",
         .shown = " 1234567890123456789=",
         .text = D19,
         .curLen = 19,
         .curPos = 19},
        {.name = "TwentiethBeepsAndCursorStays",
         .before = D19,
         .keys = "0",
         .shown = " 1234567890123456789~",
         .text = D20,
         .curLen = 20,
         .curPos = 19,
         .beeps = 1},
        {.name = "TwentyFirstReplacesTwentieth",
         .before = D20,
         .keys = "5",
         .shown = " 1234567890123456789~",
         .text = "12345678901234567895",
         .curLen = 20,
         .curPos = 19,
         .beeps = 1},
        {.name = "EachFurtherCharacterBeeps",
         .before = D20,
         .keys = "56",
         .shown = " 1234567890123456789~",
         .text = "12345678901234567896",
         .curLen = 20,
         .curPos = 19,
         .beeps = 2,
         .draws = 2},
        {.name = "ReplacingNineteenthOfFullLineIsSilent",
         .before = D20 + "<",
         .keys = "5",
         .shown = " 1234567890123456785~",
         .text = "12345678901234567850",
         .curLen = 20,
         .curPos = 19},
        {.name = "ReplacesCharacterUnderCursor",
         .before = "123<<",
         .keys = "9",
         .shown = " 19~",
         .text = "193",
         .curLen = 3,
         .curPos = 2},
        {.name = "CommaIsPoint",
         .before = "1",
         .keys = ",5",
         .shown = " 1.5==",
         .text = "1.5",
         .curLen = 3,
         .curPos = 3,
         .draws = 2},
        {.name = "SpaceAndParenthesesAnywhere",
         .keys = ")( 7",
         .shown = " )( 7==",
         .text = ")( 7",
         .curLen = 4,
         .curPos = 4,
         .draws = 4},
        {.name = "TypingOnEmptiedLine",
         .before = "12!",
         .keys = "3",
         .shown = " 3==",
         .text = "3",
         .curLen = 1,
         .curPos = 1},
    };
    for (const auto& row : rows)
        checkEdit(row);
}

// Times and divide need an operand in front of them, so they are refused at position 0 and
// directly after another operator. Plus and minus can also be signs and are accepted in both
// places, which is why "5++" and "5*-3" are valid input here.
TEST(LineEditorKeys, Operators) {
    // The test looks at the character just before the cursor, not at the one being replaced or at
    // the line's end. In "5+3" with the cursor at 1 that is the 5, so '*' replaces the plus and
    // gives "5*3"; at 2 it is the plus, so '*' is refused. "53+" with the cursor at 1 is accepted
    // although the line ends in an operator.
    const EditRow rows[] = {
        {.name = "TimesFirstRefused",
         .keys = "*",
         .shown = " ==",
         .text = "",
         .curLen = 0,
         .curPos = 0,
         .errors = 1,
         .draws = 0},
        {.name = "DivideFirstRefused",
         .keys = "/",
         .shown = " ==",
         .text = "",
         .curLen = 0,
         .curPos = 0,
         .errors = 1,
         .draws = 0},
        {.name = "PlusFirst", .keys = "+", .shown = " +==", .text = "+", .curLen = 1, .curPos = 1},
        {.name = "MinusFirst", .keys = "-", .shown = " -==", .text = "-", .curLen = 1, .curPos = 1},
        {.name = "DivideAfterDigit",
         .before = "5",
         .keys = "/",
         .shown = " 5/==",
         .text = "5/",
         .curLen = 2,
         .curPos = 2},
        {.name = "TimesAfterPlusRefused",
         .before = "5+",
         .keys = "*",
         .shown = " 5+==",
         .text = "5+",
         .curLen = 2,
         .curPos = 2,
         .errors = 1,
         .draws = 0},
        {.name = "TimesAfterTimesRefused",
         .before = "5*",
         .keys = "*",
         .shown = " 5*==",
         .text = "5*",
         .curLen = 2,
         .curPos = 2,
         .errors = 1,
         .draws = 0},
        {.name = "DivideAfterDivideRefused",
         .before = "5/",
         .keys = "/",
         .shown = " 5/==",
         .text = "5/",
         .curLen = 2,
         .curPos = 2,
         .errors = 1,
         .draws = 0},
        {.name = "DivideAfterMinusRefused",
         .before = "5-",
         .keys = "/",
         .shown = " 5-==",
         .text = "5-",
         .curLen = 2,
         .curPos = 2,
         .errors = 1,
         .draws = 0},
        {.name = "MinusAfterPlus",
         .before = "5+",
         .keys = "-3",
         .shown = " 5+-3==",
         .text = "5+-3",
         .curLen = 4,
         .curPos = 4,
         .draws = 2},
        {.name = "MinusAfterTimes",
         .before = "5*",
         .keys = "-3",
         .shown = " 5*-3==",
         .text = "5*-3",
         .curLen = 4,
         .curPos = 4,
         .draws = 2},
        {.name = "PlusAfterPlus",
         .before = "5+",
         .keys = "+",
         .shown = " 5++==",
         .text = "5++",
         .curLen = 3,
         .curPos = 3},
        {.name = "TimesOnDigitAfterPlusRefused",
         .before = "5+3<",
         .keys = "*",
         .shown = " 5+~",
         .text = "5+3",
         .curLen = 3,
         .curPos = 2,
         .errors = 1,
         .draws = 0},
        {.name = "TimesOnPlusReplacesIt",
         .before = "5+3<<",
         .keys = "*",
         .shown = " 5*~",
         .text = "5*3",
         .curLen = 3,
         .curPos = 2},
        {.name = "TimesAtStartOfLineRefused",
         .before = "5+3<<<",
         .keys = "*",
         .shown = " ~+3",
         .text = "5+3",
         .curLen = 3,
         .curPos = 0,
         .errors = 1,
         .draws = 0},
        {.name = "TimesLooksBeforeCursorNotAtLineEnd",
         .before = "53+<<",
         .keys = "*",
         .shown = " 5*~",
         .text = "5*+",
         .curLen = 3,
         .curPos = 2},
        {.name = "OperatorAsTwentiethBeeps",
         .before = D19,
         .keys = "*",
         .shown = " 1234567890123456789~",
         .text = D19 + "*",
         .curLen = 20,
         .curPos = 19,
         .beeps = 1},
    };
    for (const auto& row : rows)
        checkEdit(row);
}

// The percent key appends the four characters "/100" as one edit: one draw, and no beep even when
// the line becomes full. It works only with the cursor after the text, so an empty line, a cursor
// inside and a full line are refused.
TEST(LineEditorKeys, Percent) {
    // Lengths 15, 16 and 17 bracket the limit. 15 + 4 = 19 leaves the cursor after the text, 16 +
    // 4 = 20 puts it on the last zero at 19, and 17 + 4 = 21 is refused without adding part of
    // "/100". The character in front is not examined, so "50+" becomes "50+/100".
    const EditRow rows[] = {
        {.name = "Fifty",
         .before = "50",
         .keys = "%",
         .shown = " 50/100==",
         .text = "50/100",
         .curLen = 6,
         .curPos = 6},
        {.name = "SixteenFillsLineSilently",
         .before = D16,
         .keys = "%",
         .shown = " 1234567890123456/10~",
         .text = D16 + "/100",
         .curLen = 20,
         .curPos = 19},
        {.name = "FifteenMakesNineteen",
         .before = "123456789012345",
         .keys = "%",
         .shown = " 123456789012345/100=",
         .text = "123456789012345/100",
         .curLen = 19,
         .curPos = 19},
        {.name = "SeventeenRefused",
         .before = D17,
         .keys = "%",
         .shown = " 12345678901234567==",
         .text = D17,
         .curLen = 17,
         .curPos = 17,
         .errors = 1,
         .draws = 0},
        {.name = "CursorNotAtEndRefused",
         .before = "50<",
         .keys = "%",
         .shown = " 5~",
         .text = "50",
         .curLen = 2,
         .curPos = 1,
         .errors = 1,
         .draws = 0},
        {.name = "EmptyLineRefused",
         .keys = "%",
         .shown = " ==",
         .text = "",
         .curLen = 0,
         .curPos = 0,
         .errors = 1,
         .draws = 0},
        {.name = "EmptiedLineRefused",
         .before = "5!",
         .keys = "%",
         .shown = " ==",
         .text = "0",
         .curLen = 0,
         .curPos = 0,
         .errors = 1,
         .draws = 0},
        {.name = "FullLineRefused",
         .before = D20,
         .keys = "%",
         .shown = " 1234567890123456789~",
         .text = D20,
         .curLen = 20,
         .curPos = 19,
         .errors = 1,
         .draws = 0},
        {.name = "OperatorBeforeIsNotTested",
         .before = "50+",
         .keys = "%",
         .shown = " 50+/100==",
         .text = "50+/100",
         .curLen = 7,
         .curPos = 7},
    };
    for (const auto& row : rows)
        checkEdit(row);
}

// Left and Right go round in a circle whose size depends on the length. Three characters give four
// stops, 0 to 3, so the fourth Left from the end is back at 3. Twenty characters give only 0 to
// 19. An empty line has a single stop, and the keys neither draw nor sound.
TEST(LineEditorKeys, CursorMoves) {
    // Nineteen and twenty characters both wrap to position 19, but the meaning differs: for
    // nineteen it is the place after the text, drawn "=", and for twenty it is the last character,
    // drawn "~". That is why the drawn string is compared as well as the position.
    const EditRow rows[] = {
        {.name = "LeftThreeTimesToStart",
         .before = "123",
         .keys = "<<<",
         .shown = " ~23",
         .text = "123",
         .curLen = 3,
         .curPos = 0,
         .draws = 3},
        {.name = "FourthLeftWrapsToEnd",
         .before = "123",
         .keys = "<<<<",
         .shown = " 123==",
         .text = "123",
         .curLen = 3,
         .curPos = 3,
         .draws = 4},
        {.name = "RightAtEndWrapsToStart",
         .before = "123",
         .keys = ">",
         .shown = " ~23",
         .text = "123",
         .curLen = 3,
         .curPos = 0},
        {.name = "RightStepsOn",
         .before = "123<<<",
         .keys = ">",
         .shown = " 1~3",
         .text = "123",
         .curLen = 3,
         .curPos = 1},
        {.name = "RightFromLastCharacterToEnd",
         .before = "123<",
         .keys = ">",
         .shown = " 123==",
         .text = "123",
         .curLen = 3,
         .curPos = 3},
        {.name = "NineteenCharactersLeftWrapsAfterEnd",
         .before = D19 + ">",
         .keys = "<",
         .shown = " 1234567890123456789=",
         .text = D19,
         .curLen = 19,
         .curPos = 19},
        {.name = "FullLineLeftFromZeroWrapsToNineteen",
         .before = D20 + ">",
         .keys = "<",
         .shown = " 1234567890123456789~",
         .text = D20,
         .curLen = 20,
         .curPos = 19},
        {.name = "FullLineRightFromNineteenWrapsToZero",
         .before = D20,
         .keys = ">",
         .shown = " ~2345678901234567890",
         .text = D20,
         .curLen = 20,
         .curPos = 0},
        {.name = "FullLineLeftFromNineteen",
         .before = D20,
         .keys = "<",
         .shown = " 123456789012345678~0",
         .text = D20,
         .curLen = 20,
         .curPos = 18},
        {.name = "LeftOnEmptyLineSilent",
         .keys = "<",
         .shown = " ==",
         .text = "",
         .curLen = 0,
         .curPos = 0,
         .draws = 0},
        {.name = "RightOnEmptiedLineSilent",
         .before = "7\b",
         .keys = ">",
         .shown = " ==",
         .text = "0",
         .curLen = 0,
         .curPos = 0,
         .draws = 0},
    };
    for (const auto& row : rows)
        checkEdit(row);
}

// Backspace removes the character before the cursor and moves the cursor back with it. At position
// 0 there is nothing to remove, and the key is ignored without drawing or an error.
TEST(LineEditorKeys, Backspace) {
    // On a full line the cursor stands on the twentieth character, so Backspace takes out the
    // nineteenth: the 9 goes, the final 0 moves up into its cell, and the cursor ends at 18 with
    // nineteen characters left.
    const EditRow rows[] = {
        {.name = "EmptiesOneCharacterLine",
         .before = "7",
         .keys = "\b",
         .shown = " ==",
         .text = "0",
         .curLen = 0,
         .curPos = 0},
        {.name = "AtEnd",
         .before = "123",
         .keys = "\b",
         .shown = " 12==",
         .text = "12",
         .curLen = 2,
         .curPos = 2},
        {.name = "Inside",
         .before = "123<",
         .keys = "\b",
         .shown = " 1~",
         .text = "13",
         .curLen = 2,
         .curPos = 1},
        {.name = "FullLineRemovesNineteenth",
         .before = D20,
         .keys = "\b",
         .shown = " 123456789012345678~",
         .text = "1234567890123456780",
         .curLen = 19,
         .curPos = 18},
        {.name = "AtStartSilent",
         .before = "123<<<",
         .keys = "\b",
         .shown = " ~23",
         .text = "123",
         .curLen = 3,
         .curPos = 0,
         .draws = 0},
        {.name = "CursorOnOnlyCharacterSilent",
         .before = "7<",
         .keys = "\b",
         .shown = " ~",
         .text = "7",
         .curLen = 1,
         .curPos = 0,
         .draws = 0},
        {.name = "EmptyLineSilent",
         .keys = "\b",
         .shown = " ==",
         .text = "",
         .curLen = 0,
         .curPos = 0,
         .draws = 0},
    };
    for (const auto& row : rows)
        checkEdit(row);
}

// Delete has two effects. With the cursor on a character it removes that one and the cursor
// position stays; with the cursor after the text it clears the whole line.
TEST(LineEditorKeys, Delete) {
    // A full line has no position after the text, so Delete there removes the twentieth character
    // and does not clear the line. The cursor is then at 19 behind nineteen characters, where
    // another Delete would find it at the end. On a new line that is already empty the key does
    // nothing, whereas an empty stored line is removed from the tape.
    const EditRow rows[] = {
        {.name = "AtEndClearsLine",
         .before = "123",
         .keys = "!",
         .shown = " ==",
         .text = "0",
         .curLen = 0,
         .curPos = 0},
        {.name = "UnderCursor",
         .before = "123<<",
         .keys = "!",
         .shown = " 1~",
         .text = "13",
         .curLen = 2,
         .curPos = 1},
        {.name = "FirstCharacter",
         .before = "123<<<",
         .keys = "!",
         .shown = " ~3",
         .text = "23",
         .curLen = 2,
         .curPos = 0},
        {.name = "LastCharacterLeavesCursorAtEnd",
         .before = "123<",
         .keys = "!",
         .shown = " 12==",
         .text = "12",
         .curLen = 2,
         .curPos = 2},
        {.name = "OneCharacterUnderCursorClears",
         .before = "7<",
         .keys = "!",
         .shown = " ==",
         .text = "0",
         .curLen = 0,
         .curPos = 0},
        {.name = "FullLineRemovesTwentieth",
         .before = D20,
         .keys = "!",
         .shown = " 1234567890123456789=",
         .text = D19,
         .curLen = 19,
         .curPos = 19},
        {.name = "EmptyNewLineSilent",
         .keys = "!",
         .shown = " ==",
         .text = "",
         .curLen = 0,
         .curPos = 0,
         .draws = 0},
        {.name = "EmptiedNewLineSilent",
         .before = "7!",
         .keys = "!",
         .shown = " ==",
         .text = "0",
         .curLen = 0,
         .curPos = 0,
         .draws = 0},
    };
    for (const auto& row : rows)
        checkEdit(row);
}

// Insert puts a space under the cursor and moves the rest right, leaving the cursor on the new
// space: "123" at 1 becomes "1 23", drawn " 1~23". This is how room is made in a line where typing
// overwrites.
TEST(LineEditorKeys, InsertSpace) {
    // On a full line position 19 still counts as inside the text, so Insert is refused there for
    // lack of room. After the text of a new line there is no character to move and no stored line
    // to open one behind, so the key is ignored without an error.
    const EditRow rows[] = {
        {.name = "UnderCursor",
         .before = "123<<",
         .keys = "_",
         .shown = " 1~23",
         .text = "1 23",
         .curLen = 4,
         .curPos = 1},
        {.name = "AtStart",
         .before = "12<<",
         .keys = "_",
         .shown = " ~12",
         .text = " 12",
         .curLen = 3,
         .curPos = 0},
        {.name = "FillingLineIsSilent",
         .before = D19 + "<",
         .keys = "_",
         .shown = " 123456789012345678~9",
         .text = "123456789012345678 9",
         .curLen = 20,
         .curPos = 18},
        {.name = "FullLineRefused",
         .before = D20 + "<",
         .keys = "_",
         .shown = " 123456789012345678~0",
         .text = D20,
         .curLen = 20,
         .curPos = 18,
         .errors = 1,
         .draws = 0},
        {.name = "FullLineOnLastCharacterRefused",
         .before = D20,
         .keys = "_",
         .shown = " 1234567890123456789~",
         .text = D20,
         .curLen = 20,
         .curPos = 19,
         .errors = 1,
         .draws = 0},
        {.name = "AtEndOfNewLineSilent",
         .before = "12",
         .keys = "_",
         .shown = " 12==",
         .text = "12",
         .curLen = 2,
         .curPos = 2,
         .draws = 0},
        {.name = "EmptyNewLineSilent",
         .keys = "_",
         .shown = " ==",
         .text = "",
         .curLen = 0,
         .curPos = 0,
         .draws = 0},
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
        std::string before = "";
        std::string keys;
        std::string shown;
        std::string text;
        int errors = 0;
    } rows[] = {
        {.name = "TimesChains",
         .line = 2,
         .before = "!",
         .keys = "*",
         .shown = " 36*==",
         .text = "36*"},
        {.name = "PlusChains",
         .line = 2,
         .before = "!",
         .keys = "+",
         .shown = " 36+==",
         .text = "36+"},
        {.name = "DivideChains",
         .line = 2,
         .before = "!",
         .keys = "/",
         .shown = " 36/==",
         .text = "36/"},
        {.name = "MinusNeverChains",
         .line = 2,
         .before = "!",
         .keys = "-",
         .shown = " -==",
         .text = "-"},
        {.name = "OnBlankStoredLine",
         .line = 3,
         .keys = "*",
         .shown = " -7.25*==",
         .text = "-7.25*"},
        {.name = "OnNewLineBelowBlankLine", .line = 4, .keys = "+", .shown = " 0+==", .text = "0+"},
        {.name = "LineZeroRefusesTimes",
         .line = 0,
         .keys = "*",
         .shown = " ==",
         .text = "0",
         .errors = 1},
        {.name = "LineZeroTakesPlus", .line = 0, .keys = "+", .shown = " +==", .text = "+"},
        {.name = "TypedLineDoesNotChain",
         .line = 2,
         .before = "!5",
         .keys = "*",
         .shown = " 5*==",
         .text = "5*"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Harness h;
        h.setTape({{"0", "0"}, {"12*3", "36"}, {"-7.25", "-7.25"}, {"0", "0"}});
        h.moveTo(row.line, 0);
        press(h, row.before);
        h.clearLog();
        press(h, row.keys);
        // The five lines fit on the screen from row 0 on, so the line number also serves as the
        // row number.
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
    // The operator needs one cell beyond the amount. Sixteen characters become 17; nineteen become
    // 20, which beeps like any typed twentieth character; twenty would need 21, so nothing is
    // copied and the new line keeps its empty text.
    struct {
        const char* name;
        // The raw values have nineteen digits, which with the decimal point make twenty
        // characters, and with a minus sign twenty-one.
        Amount above;
        std::string shown;
        std::string text;
        int curPos;
        int beeps = 0;
        int errors = 0;
    } rows[] = {
        {.name = "SixteenCharacters",
         .above = A("-999999999999.99"),
         .shown = " -999999999999.99*==",
         .text = "-999999999999.99*",
         .curPos = 17},
        {.name = "NineteenCharactersFillTheLine",
         .above = A("-8999999999999.9999"),
         .shown = " -8999999999999.9999~",
         .text = "-8999999999999.9999*",
         .curPos = 19,
         .beeps = 1},
        {.name = "TwentyCharactersRefused",
         .above = Amount{1234567890123456789},
         .shown = " ==",
         .text = "",
         .curPos = 0,
         .errors = 1},
        {.name = "TwentyOneCharactersRefused",
         .above = Amount{-1234567890123456789},
         .shown = " ==",
         .text = "",
         .curPos = 0,
         .errors = 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Harness h;
        h.setTape({{"1", "1"}});
        h.s.TapeValue[0] = row.above;
        h.moveTo(1, 0);
        press(h, "*");
        EXPECT_EQ(h.plat.eqaWin[1], row.shown);
        EXPECT_EQ(h.s.EditText, row.text);
        EXPECT_EQ(h.s.CurPos, row.curPos);
        // The length is checked apart from the text because the two are separate fields and could
        // disagree.
        EXPECT_LE(h.s.CurLen, 20);
        EXPECT_EQ(h.plat.beeps, row.beeps);
        EXPECT_EQ(h.errors(), row.errors);
    }
}

// Clicks on the tape rows and the total field. Tape: 0 '10+5', 1 blank,
// 2 '-5', 3 '(2+3)', 4 '2-2' = 0, 5 '12.5'; total 27.5; the new line 6 is
// current in row 6 unless the row says otherwise. By default the click draws
// the edit line once and nothing sounds.
TEST(LineEditorRecall, Append) {
    // A click appends to the end of the edit line wherever the cursor stands, and leaves the
    // cursor at the end: "12" with the cursor at 0 becomes "1210+5". The copied text goes in whole
    // or not at all. "12.5" and the total "27.5" are four characters long, so sixteen typed
    // characters are filled to twenty with a beep, and seventeen give a refusal.
    struct {
        const char* name;
        int line = 6;
        std::string before = "";
        // EqaWin supplies the expression of the clicked row, AnsWin its result and TotalWin the
        // grand total. Row 4 shows the difference matters: "2-2" is a real expression, but its
        // result 0 is treated as nothing to copy.
        Label label;
        int row;
        std::string shown;
        std::string text;
        int curPos;
        int beeps = 0;
        int errors = 0;
        std::size_t draws = 1;
    } rows[] = {
        {.name = "ExprAfterTimes",
         .before = "2*",
         .label = Label::EqaWin,
         .row = 0,
         .shown = " 2*10+5==",
         .text = "2*10+5",
         .curPos = 6},
        {.name = "ExprOnEmptyLine",
         .label = Label::EqaWin,
         .row = 0,
         .shown = " 10+5==",
         .text = "10+5",
         .curPos = 4},
        {.name = "ExprGoesToEndWhereverCursor",
         .before = "12<<",
         .label = Label::EqaWin,
         .row = 0,
         .shown = " 1210+5==",
         .text = "1210+5",
         .curPos = 6},
        {.name = "ExprAfterZero",
         .before = "0",
         .label = Label::EqaWin,
         .row = 3,
         .shown = " 0(2+3)==",
         .text = "0(2+3)",
         .curPos = 6},
        {.name = "ExprFillsLineExactly",
         .before = D16,
         .label = Label::EqaWin,
         .row = 5,
         .shown = " 123456789012345612.~",
         .text = D16 + "12.5",
         .curPos = 19,
         .beeps = 1},
        {.name = "ExprOneTooLongRefused",
         .before = D17,
         .label = Label::EqaWin,
         .row = 5,
         .shown = " 12345678901234567==",
         .text = D17,
         .curPos = 17,
         .errors = 1,
         .draws = 0},
        {.name = "ExprOfBlankLineSilent",
         .before = "2*",
         .label = Label::EqaWin,
         .row = 1,
         .shown = " 2*==",
         .text = "2*",
         .curPos = 2,
         .draws = 0},
        {.name = "ExprOfNewLineRowSilent",
         .before = "2*",
         .label = Label::EqaWin,
         .row = 6,
         .shown = " 2*==",
         .text = "2*",
         .curPos = 2,
         .draws = 0},
        {.name = "OwnRowGivesStoredExpr",
         .line = 0,
         .before = "\b",
         .label = Label::EqaWin,
         .row = 0,
         .shown = " 10+10+5==",
         .text = "10+10+5",
         .curPos = 7},
        {.name = "ValueBringsMinusSign",
         .before = "3*",
         .label = Label::AnsWin,
         .row = 2,
         .shown = " 3*-5==",
         .text = "3*-5",
         .curPos = 4},
        {.name = "ValueWithDecimals",
         .before = "2*",
         .label = Label::AnsWin,
         .row = 5,
         .shown = " 2*12.5==",
         .text = "2*12.5",
         .curPos = 6},
        {.name = "ValueFillsLineExactly",
         .before = D16,
         .label = Label::AnsWin,
         .row = 5,
         .shown = " 123456789012345612.~",
         .text = D16 + "12.5",
         .curPos = 19,
         .beeps = 1},
        {.name = "ValueOneTooLongRefused",
         .before = D17,
         .label = Label::AnsWin,
         .row = 5,
         .shown = " 12345678901234567==",
         .text = D17,
         .curPos = 17,
         .errors = 1,
         .draws = 0},
        {.name = "ValueZeroSilent",
         .before = "2*",
         .label = Label::AnsWin,
         .row = 4,
         .shown = " 2*==",
         .text = "2*",
         .curPos = 2,
         .draws = 0},
        {.name = "ValueOfBlankLineSilent",
         .before = "2*",
         .label = Label::AnsWin,
         .row = 1,
         .shown = " 2*==",
         .text = "2*",
         .curPos = 2,
         .draws = 0},
        {.name = "ValueOfNewLineRowSilent",
         .before = "2*",
         .label = Label::AnsWin,
         .row = 6,
         .shown = " 2*==",
         .text = "2*",
         .curPos = 2,
         .draws = 0},
        {.name = "TotalField",
         .label = Label::TotalWin,
         .row = 0,
         .shown = " 27.5==",
         .text = "27.5",
         .curPos = 4},
        {.name = "TotalFieldOneTooLongRefused",
         .before = D17,
         .label = Label::TotalWin,
         .row = 0,
         .shown = " 12345678901234567==",
         .text = D17,
         .curPos = 17,
         .errors = 1,
         .draws = 0},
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
        // Typing the setup draws, and may beep, so the log is emptied here to leave only what the
        // click itself causes.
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

// 5 and -5 add up to 0, and a zero total is not copied, just like a zero result. There is no
// clearLog before the click, so the empty drawing log also covers setTape and moveTo.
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
// change the tape itself. `view` is the seven expression rows afterwards;
// the tape is `four` unless the row says otherwise.
TEST(LineEditorTapeLines, DeleteAndInsertLines) {
    // Static because the local struct below uses it as a default member value, and a local class
    // may not use its function's automatic variables. nearLimit is named only in the rows
    // themselves and can be an ordinary local.
    static const Tape four = {{"1", "1"}, {"5", "5"}, {"0", "0"}, {"7", "7"}};
    // The sum is 999999999999 only thanks to the -1. Removing that line would raise it to
    // 1000000000000, and the row using this tape expects the removal to be refused and the total
    // to stay.
    const Tape nearLimit = {{"999999999999", "999999999999"}, {"1", "1"}, {"-1", "-1"}};
    struct {
        const char* name;
        Tape tape = four;
        int line;
        // There are no setup keys here, so sounds and errors count from the first key. "!!" is
        // clear, then remove: the first Delete leaves the total at 13 because nothing is stored
        // yet, and the second drops the 5 and gives 8. A blank line needs only one.
        std::string keys;
        // An empty string is a row beyond the tape, " 0" a stored blank line, and " ==" the
        // current line when it is empty. The list needs seven entries, since the loop below
        // indexes it without checking its size.
        std::vector<std::string> view;
        // As FormatAmount returns it, with three trailing spaces after a whole number. It proves
        // that an edit was stored: "\b2_" turns the first 1 into 2 and the total from 13 into 14,
        // while a line refused as "1+" leaves 13.
        std::string total;
        // Index of the last stored line, so the new line is one further. Opening a line raises it
        // from 3 to 4; removing one lowers it to 2.
        int lastLine;
        // After a line is opened the cursor moves down to it. After a removal the number stays,
        // and the line that moved up is now current, or the new line if the last one was removed.
        int curLine;
        int errors = 0;
    } rows[] = {
        {.name = "FirstDeleteOnlyClears",
         .line = 1,
         .keys = "!",
         .view = {" 1", " ==", " 0", " 7", "", "", ""},
         .total = "13   ",
         .lastLine = 3,
         .curLine = 1},
        {.name = "SecondDeleteRemovesLine",
         .line = 1,
         .keys = "!!",
         .view = {" 1", " ==", " 7", "", "", "", ""},
         .total = "8   ",
         .lastLine = 2,
         .curLine = 1},
        {.name = "BlankLineGoesWithOneDelete",
         .line = 2,
         .keys = "!",
         .view = {" 1", " 5", " 7==", "", "", "", ""},
         .total = "13   ",
         .lastLine = 2,
         .curLine = 2},
        {.name = "RemovingLastLineLeavesNewLine",
         .line = 3,
         .keys = "!!",
         .view = {" 1", " 5", " 0", " ==", "", "", ""},
         .total = "6   ",
         .lastLine = 2,
         .curLine = 3},
        {.name = "RefusedCommitKeepsLine",
         .tape = nearLimit,
         .line = 2,
         .keys = "!!",
         .view = {" 999999999999", " 1", " ==", "", "", "", ""},
         .total = "999999999999   ",
         .lastLine = 2,
         .curLine = 2,
         .errors = 1},
        {.name = "InsertAtEndOpensBlankLine",
         .line = 1,
         .keys = "_",
         .view = {" 1", " 5", " ==", " 0", " 7", "", ""},
         .total = "13   ",
         .lastLine = 4,
         .curLine = 2},
        {.name = "InsertAfterEditedLineStoresIt",
         .line = 0,
         .keys = "\b2_",
         .view = {" 2", " ==", " 5", " 0", " 7", "", ""},
         .total = "14   ",
         .lastLine = 4,
         .curLine = 1},
        {.name = "InsertAfterRefusedLineDoesNothing",
         .line = 0,
         .keys = "+_",
         .view = {" 1+==", " 5", " 0", " 7", "", "", ""},
         .total = "13   ",
         .lastLine = 3,
         .curLine = 0,
         .errors = 1},
        {.name = "InsertAtEndOfLastLineRefused",
         .line = 3,
         .keys = "_",
         .view = {" 1", " 5", " 0", " 7==", "", "", ""},
         .total = "13   ",
         .lastLine = 3,
         .curLine = 3,
         .errors = 1},
        {.name = "InsertOnNewLineSilent",
         .line = 4,
         .keys = "_",
         .view = {" 1", " 5", " 0", " 7", " ==", "", ""},
         .total = "13   ",
         .lastLine = 3,
         .curLine = 4},
        // Ctrl+Enter opens the line wherever the cursor stands, and is refused
        // where Insert at the end would be.
        {.name = "CtrlEnterOpensBlankLine",
         .line = 1,
         .keys = "^",
         .view = {" 1", " 5", " ==", " 0", " 7", "", ""},
         .total = "13   ",
         .lastLine = 4,
         .curLine = 2},
        {.name = "CtrlEnterWithTheCursorInside",
         .line = 0,
         .keys = "2<^",
         .view = {" 12", " ==", " 5", " 0", " 7", "", ""},
         .total = "24   ",
         .lastLine = 4,
         .curLine = 1},
        {.name = "CtrlEnterOnLastLineRefused",
         .line = 3,
         .keys = "^",
         .view = {" 1", " 5", " 0", " 7==", "", "", ""},
         .total = "13   ",
         .lastLine = 3,
         .curLine = 3,
         .errors = 1},
        {.name = "CtrlEnterOnRefusedLineDoesNothing",
         .line = 0,
         .keys = "+^",
         .view = {" 1+==", " 5", " 0", " 7", "", "", ""},
         .total = "13   ",
         .lastLine = 3,
         .curLine = 0,
         .errors = 1},
        {.name = "InsertOnEmptiedLineSilent",
         .line = 1,
         .keys = "!_",
         .view = {" 1", " ==", " 0", " 7", "", "", ""},
         .total = "13   ",
         .lastLine = 3,
         .curLine = 1},
        {.name = "InsertOnBlankLineSilent",
         .line = 2,
         .keys = "_",
         .view = {" 1", " 5", " ==", " 7", "", "", ""},
         .total = "13   ",
         .lastLine = 3,
         .curLine = 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Harness h;
        h.setTape(row.tape);
        h.moveTo(row.line, 0);
        press(h, row.keys);
        // The tapes start in row 0, so row r shows line r. Checking the rows below the edit as
        // well catches lines that were moved wrongly or left behind on the screen.
        for (int r = 0; r < 7; ++r)
            EXPECT_EQ(h.plat.eqaWin[r], row.view[r]) << "row " << r;
        EXPECT_EQ(FormatAmount(h.s.GrandTotal), row.total);
        EXPECT_EQ(h.s.LastLine, row.lastLine);
        EXPECT_EQ(h.s.CurLine, row.curLine);
        EXPECT_EQ(h.errors(), row.errors);
        // Refusals on the tape are reported as errors, not beeps, and none of these keys fills the
        // edit line.
        EXPECT_EQ(h.plat.beeps, 0);
    }
}

// With 100 lines stored there is no room for a blank line: Insert at the end
// of any line is refused, an empty one included.
TEST(LineEditorTapeLines, InsertOnFullTape) {
    // The blank and emptied lines are the cases that differ from a tape with room: there Insert on
    // such a line is ignored in silence, here it must report an error.
    struct {
        const char* name;
        std::string expr;
        std::string keys;
    } rows[] = {
        {.name = "StoredLine", .expr = "5", .keys = "_"},
        {.name = "BlankLine", .expr = "0", .keys = "_"},
        {.name = "EmptiedLine", .expr = "5", .keys = "!_"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Harness h;
        Tape tape(100, {"1", "1"});
        tape[5] = {row.expr, row.expr};
        h.setTape(tape);
        h.moveTo(5, 0);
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
    // Each pair breaks a different rule: a cursor past the last cell, a length over twenty, a
    // negative cursor, a negative length, and a cursor beyond the length. The test does not say
    // what the text becomes, only that the limits hold again.
    struct {
        const char* name;
        int curLen;
        int curPos;
    } rows[] = {
        {.name = "CursorAfterFullLine", .curLen = 20, .curPos = 20},
        {.name = "LengthBeyondCells", .curLen = 25, .curPos = 3},
        {.name = "NegativeCursor", .curLen = 5, .curPos = -2},
        {.name = "NegativeLength", .curLen = -3, .curPos = 0},
        {.name = "CursorBeyondLength", .curLen = 3, .curPos = 10},
    };
    // One input for each kind of edit, because each has its own way of using length and cursor.
    // Every pair of a broken state and an input gets a new Harness, so an earlier repair cannot
    // hide a later failure.
    const std::string inputs[] = {"5", "+", "*", "%", "<", ">", "\b", "!", "_"};
    for (const auto& row : rows) {
        for (const auto& keys : inputs) {
            SCOPED_TRACE(std::string(row.name) + " then " + keys);
            Harness h;
            h.setTape({{"12345", "12345"}});
            h.moveTo(1, 0);
            h.setEdit(D20);
            // The bad numbers go in after setEdit, directly into the fields, so that the next key
            // meets them unchanged. The text itself remains twenty characters long.
            h.s.CurLen = static_cast<std::int16_t>(row.curLen);
            h.s.CurPos = static_cast<std::int16_t>(row.curPos);
            press(h, keys);
            OnMouseUp(h.s, Label::EqaWin, 0);
            EXPECT_GE(h.s.CurLen, 0);
            EXPECT_LE(h.s.CurLen, 20);
            EXPECT_GE(h.s.CurPos, 0);
            // The upper limit is the length, but at most 19: three characters allow 0 to 3, twenty
            // allow 0 to 19.
            EXPECT_LE(h.s.CurPos, std::min<int>(h.s.CurLen, 19));
            EXPECT_LE(h.s.EditText.size(), 20u);
            // Twenty cells and the leading space.
            EXPECT_LE(h.plat.eqaWin[1].size(), 21u);
        }
    }
}

} // namespace
