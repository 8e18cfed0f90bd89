#pragma once

#include "tape/State.h"

// Appends the tax on the grand total as an ordinary line at the end of the
// tape, committing the current line first.
void AddTax(State& s);

// Backs the tax out of the grand total: appends, as AddTax appends its line,
// a line worth minus the tax that the total holds at the tape's rate,
// G x r / (1 + r) rounded as every line is, so that the total becomes the
// amount before tax. Its expression shows the computation
// ('-108.25*.0825/1.0825'); where that does not fit the line, it is the
// amount itself, and the line's note says what it is.
void BackOutTax(State& s);

// Asks "Tax rate in percent:" with the tape's rate offered, and takes a rate
// that the tape file can hold; anything else sounds the error and changes
// nothing.
void SetTaxRate(State& s);
