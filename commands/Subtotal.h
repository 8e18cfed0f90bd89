// The subtotal of a range of tape lines: summed and shown in the total field,
// with the rows outside the range blanked. It reads the tape and never moves
// through it, so the moves in subtotal mode (commands/Navigate.h) and the
// mode itself (commands/SubtotalMode.h) both draw with it.
#pragma once

#include <string>

#include "tape/State.h"

// Sums the range between the anchor and the current line and shows it, or
// leaves subtotal mode under the "TOTAL" caption when the sum reaches the
// limit; false in that case, so that entering the mode can stay out of it.
bool ShowRange(State& s);

// ShowRange after a move in subtotal mode.
void ShowSubtotal(State& s);

// Back to the grand total: the whole view redrawn, the total shown, subtotal
// mode off, and the total field under `caption`.
void LeaveSubtotal(State& s, const std::string& caption);
