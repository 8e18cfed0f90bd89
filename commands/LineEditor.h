// The line editor: changes the edit line of the current tape line, cell by
// cell, and never evaluates or stores it.
#pragma once

#include <string>

#include "tape/State.h"

// Stores one character at the cursor; `typed` when a key typed it as it
// stands, which adding-machine entry needs to know of a digit.
void PutChar(State& s, char c, bool typed = false);
void KeyChar(State& s, int code);
void KeyOperator(State& s, int code);
void ChainOperator(State& s, int code);
void KeyPercent(State& s);
void CursorLeft(State& s);
void CursorRight(State& s);
void Backspace(State& s);
void DeleteKey(State& s);
void InsertKey(State& s);
void RecallExpr(State& s, int row);
void RecallValue(State& s, int row);

// Adding-machine entry: the edit line with a point put before the last two
// digits of every number that was typed whole without a point and is added
// or subtracted ('1234+5' becomes '12.34+.05'); a factor or a divisor, next
// to "*", "/" or a group it multiplies, stays as typed, and so does a number
// recalled, chained or pasted. The line as it stands when it has no such
// number; it may be longer than the twenty cells.
std::string AddingMachineLine(const State& s);
