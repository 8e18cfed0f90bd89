#pragma once

#include "tape/State.h"

// Enters subtotal mode on the current line (committing it first), or leaves
// it again.
void ToggleSubtotal(State& s);
