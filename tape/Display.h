// Drawing the view from the state record: the seven rows, the edit line with
// its cursor marker, and the edit line loaded from the tape.
#pragma once

#include <string>

#include "tape/State.h"

// The edit line holds nothing to store.
bool EditEmpty(const State& s);

// Sets a label's text; an expression cell also brings its row's note mark
// up to date.
void SetLabel(State& s, Label label, int row, const std::string& text);
// The note of the line in view row `row`, "" for none or below the tape.
const std::string& NoteInRow(const State& s, int row);

// Fills the edit line with `text`, cursor after it (on the last cell of a
// full line), none of it counted as typed; draws nothing.
void SetEditText(State& s, const std::string& text);

void RedrawTape(State& s);
void RenderRow(State& s, int row);
void ShowCurrentLine(State& s);
void ShowEditLine(State& s);
