// The line editor: changes the edit line of the current tape line, cell by
// cell, and never evaluates or stores it.
#pragma once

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
// Opens a blank line after the current stored line, as Insert does at the
// end of the line, wherever the cursor stands (Ctrl+Enter).
void OpenLine(State& s);
void RecallExpr(State& s, int row);
void RecallValue(State& s, int row);
