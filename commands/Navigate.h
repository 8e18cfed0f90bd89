// Commit and navigation: stores the edit line into the tape, keeps the grand
// total equal to the sum of the lines, and moves the current line and view.
#pragma once

#include "tape/State.h"

void CommitLine(State& s);
// The move of Enter after its commit: the next line becomes current, the view
// scrolls by one line when it would fall below row 6, and the row left (or
// the six rows that scroll) is redrawn. The caller shows the new current line.
void StepDown(State& s);
void LineDown(State& s);
void LineUp(State& s);
void PageScroll(State& s, int step);
void GoHome(State& s);
void GoEnd(State& s);
void InsertLine(State& s);
void RemoveLine(State& s);
