/*
 * Each editing and recall function here returns at once, leaving the edit line and the tape as
 * they were.
 */
#include "tape/LineEditor.h"

void PutChar(State&, char) {}
void KeyChar(State&, int) {}
void KeyOperator(State&, int) {}
void ChainOperator(State&, int) {}
void KeyPercent(State&) {}
void CursorLeft(State&) {}
void CursorRight(State&) {}
void Backspace(State&) {}
void DeleteKey(State&) {}
void InsertKey(State&) {}
void RecallExpr(State&, int) {}
void RecallValue(State&, int) {}
