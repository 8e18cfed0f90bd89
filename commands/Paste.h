// Amounts pasted from the clipboard: a cell, a column copied from a
// spreadsheet, the amounts of a statement, read by one rule into amounts
// as the edit line takes them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tape/State.h"

// How the clipboard's text reads.
enum class PastedKind {
    Amounts,    // one amount a line, in `amounts`
    Nothing,    // no text, or only empty lines
    Ambiguous,  // a line that could be read two ways: "1,234"
    NotAnAmount // a line that is no amount
};

struct Pasted {
    PastedKind kind = PastedKind::Nothing;
    std::vector<std::string> amounts; // "1234.56", "20.00", "-3.5"
};

// The rule, line by line (empty lines are passed over): currency signs ("$",
// "€", "£", "¥" and the rest of Unicode's currency signs) and spaces (also
// the no-break and thin spaces that group digits) are dropped, and so is a
// "+" sign. Commas that group the digits before the point in threes are
// dropped (1,234.56, and 1,234,567 with more than one comma); a single comma
// that is not followed by exactly three digits is the decimal point, as the
// comma key is (12,50). What is left must be a plain decimal number, with a
// minus sign perhaps, of at most twenty characters. A single comma followed
// by three digits with no point (1,234) could be 1234 or 1.234, and is not
// read; nor is a line with anything else in it, a tab among them.
Pasted ReadPasted(std::string_view text);

// Ctrl+V and Shift+Insert: one amount is typed into the edit line at the
// cursor, as its keys would type it, when it fits the twenty cells; several
// are stored as lines at the end of the tape, after the current line is
// stored, in one step, with the new line after them current. Anything the
// rule does not read, a line beyond the limits or no room on the tape sounds
// the error and changes nothing.
void PasteClipboard(State& s);
