#pragma once

#include "tape/State.h"

// Appends the tax on the grand total as an ordinary line at the end of the
// tape, committing the current line first.
void AddTax(State& s);
