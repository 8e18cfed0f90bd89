// Expression check and evaluation: turns the edit line into a line value,
// its exact value rounded to the nearest cent, or refuses it through ErrFlag
// and the error sound.
#pragma once

#include "tape/State.h"

// Checks the edit line's cells (CurLen of them) and sets LineValue: 0 for a
// line without a number, otherwise through Evaluate. A refused line sets
// ErrFlag and sounds the error once; ErrFlag is never cleared here.
void CheckExpr(State& s);

// Evaluates a line that CheckExpr has accepted, exactly, through the tokens
// TokOp and TokVal, and stores the result in LineValue rounded to the
// nearest cent, an exact half away from zero ('1.005' gives 1.01, '-1.005'
// -1.01).
void Evaluate(State& s);

// An exact value rounded as a line's amount is: to the nearest cent, an
// exact half away from zero.
Amount RoundedToCents(const Rational& value);
