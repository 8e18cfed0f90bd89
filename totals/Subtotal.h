// Totals: subtotal mode over a range of tape lines, and the tax line.
#pragma once

#include "tape/State.h"

void ToggleSubtotal(State& s);
void ShowSubtotal(State& s);
