// What the window says to a screen reader: the tape rows, the current line
// and the total as words, built from the state record alone (the labels are
// never read back). Line numbers are the tape index plus one, since the
// tape shows no numbers of its own.
#pragma once

#include <string>

#include "tape/State.h"

// An amount as the answer column shows it, without the padding of a whole
// amount: "15", "12.50", "-0.05".
std::string SpokenAmount(Amount a);

// A stored line: "Line 3: 12+3, 15"; a blank line: "Line 3: blank, 0".
std::string StoredLineReading(const State& s, int line);

// The current line as the edit line holds it, with the stored amount when
// it is a stored line: "Line 3: 12+3, 15", "Line 4: 12+", "Line 4: empty";
// where the cursor stands on a character, which one.
std::string EditLineReading(const State& s);

// What the focus reads: the edit line, or in subtotal mode the range and
// its subtotal followed by the current line.
std::string CurrentLineReading(const State& s);

// Where the edit line's cursor stands in CurrentLineReading.
int CurrentLineCaret(const State& s);

// The total field: "Total 1234.50", "Subtotal 45", or "Total" after Clear.
std::string TotalReading(const State& s);

// The row r (0..6) of the view as one text: the current line, a stored line,
// or "Empty row" below the end of the tape.
std::string RowReading(const State& s, int row);

// What one input changed, as a screen reader should say it: the line just
// left when the input stored or changed it, the total when it changed, and
// the current line when it changed; "Not accepted" first after a refusal.
// Empty when nothing worth saying changed.
struct Readings {
    std::string currentLine;
    std::string total;
    int curLine = 0;
    int lastLine = -1;
    std::string lineExpr; // the stored line at curLine, as it was
    Amount lineValue = 0;
};
Readings TakeReadings(const State& s);
std::string Announcement(const Readings& before, const State& after, bool refused);
