// Expression check and evaluation: turns the edit line into a line value
// rounded to cents, or refuses it through ErrFlag and the error sound.
#pragma once

#include "tape/State.h"

void CheckExpr(State& s);
void Evaluate(State& s);
