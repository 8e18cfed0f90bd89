// The tape's vocabulary: how many lines it holds, the view's rows, the edit
// line's cells, and the texts every layer draws with. Defined once here so
// that no operation spells a bare 99 or 7 of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tape/Amount.h"

constexpr int TapeSize = 100;
constexpr int LastTapeLine = TapeSize - 1;

constexpr int ViewRows = 7;
constexpr int LastRow = ViewRows - 1;
// A click on the total field arrives as this row, one past the view.
constexpr int TotalFieldRow = ViewRows;

constexpr int EditSize = 20;
constexpr int LastCell = EditSize - 1;

// Sixteen spaces: an answer cell or total field that holds no amount.
inline const std::string BlankAnswer(16, ' ');

// The cursor marker after the last character of the edit line.
inline const std::string CursorMarker = "==";

// The captions of the total field, all fourteen characters, so that in the
// right-aligned label the word always starts at the same place.
inline const std::string CaptionTotal = "Total         ";
inline const std::string CaptionSubtotal = "Subtotal      ";
inline const std::string CaptionOverflow = "TOTAL         ";

// The folder of wave files beside the program, and the state file's name.
inline constexpr std::string_view WaveDirName = "Pnwave";
inline constexpr std::string_view StateFileName = "Pennyr20.txt";

// One stored line of the tape: its expression, its value and its note, in the
// one form that undo keeps, the tape file holds and the state's arrays are
// taken out of and put back from.
struct TapeLine {
    std::string expr;
    Amount value = 0;
    std::string note; // "" for none

    bool operator==(const TapeLine&) const = default;
};

// How many of the lines hold an entry, the blank lines ("0") not counted:
// the item count printed at the total.
inline int ItemCount(const std::vector<TapeLine>& lines) {
    int count = 0;
    for (const TapeLine& line : lines)
        if (line.expr != "0")
            ++count;
    return count;
}

inline bool IsOperator(char c) {
    return c == '+' || c == '-' || c == '*' || c == '/';
}

// Where the cursor stands after a line of `len` characters: after the last
// one, or on the twentieth of a full line, which has no place after its end.
inline int CursorAtEnd(int len) {
    return len < EditSize ? len : LastCell;
}
