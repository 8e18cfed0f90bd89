// Commit and navigation: stores the edit line into the tape, keeps the grand
// total equal to the sum of the lines, and moves the current line and view.
#pragma once

#include "tape/State.h"

void CommitLine(State& s);
// Commits the current line; false when the commit was refused, and the caller
// then stops so that the line can be corrected where it stands.
bool LineCommitted(State& s);
// The move of Enter after its commit: the next line becomes current, the view
// scrolls by one line when it would fall below row 6, and the row left (or
// the six rows that scroll) is redrawn. The caller shows the new current line.
void StepDown(State& s);
// Enter's commit and move, without showing the new current line: the error
// sound on line 99, which has no line below it, otherwise the commit and,
// once it is accepted, StepDown. False when nothing moved.
bool CommitAndStepDown(State& s);
void LineDown(State& s);
void LineUp(State& s);
void PageScroll(State& s, int step);
void GoHome(State& s);
void GoEnd(State& s);
void InsertLine(State& s);
void RemoveLine(State& s);
