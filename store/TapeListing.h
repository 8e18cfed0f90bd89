// The recorded tape as text for a report or a spreadsheet, without a window.
#pragma once

#include <string>

#include "store/StateFile.h"

// The tape as the window shows it, one line a tape line, each ended by LF:
// the line number from 1 right-aligned in 3 columns, the expression column
// 21 wide (a space, then the expression, as in the window's row), the amount
// in the window's form right-aligned in 17 columns, and the running balance
// after the line (the sum of the amounts up to it) in the same form in 17
// more; then a line with "Total, N items" in the expression column (N the
// lines that hold an entry, blank lines not counted) and the total in the
// amount column (blank for an empty tape, as in the window). A line's note
// follows its balance after two spaces. Trailing spaces are dropped.
std::string TapeListingText(const StateFileContent& content);

// The tape as CSV, lines ended by CR LF: the header
// "line,expression,amount,balance,note", a row per tape line (number from
// 1, expression, amount and running balance in plain decimal, note), then
// "total,N items,AMOUNT,," (0 for an empty tape). A field is quoted, with
// its double quotes doubled, only when it holds a comma, a double quote, a
// line break or a space at either end.
std::string TapeListingCsv(const StateFileContent& content);
