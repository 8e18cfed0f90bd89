// The tape going out of the calculator as a whole: onto the clipboard and
// to the printer, in the forms of `pennyrow --print-tape`. Only stored lines
// go: a line still being typed is not part of the tape.
#pragma once

#include "tape/State.h"

// Puts the whole tape on the clipboard, as the text listing and as CSV.
void CopyTape(State& s);
// Hands the tape's printed form, notes and total included, to the printer.
void PrintRoll(State& s);
