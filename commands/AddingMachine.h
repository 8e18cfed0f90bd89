// Adding-machine entry: a number typed without a point is an amount in
// cents, and gets its point when the line is stored.
#pragma once

#include <string>

#include "tape/State.h"

// The edit line with a point put before the last two
// digits of every number that was typed whole without a point and is added
// or subtracted ('1234+5' becomes '12.34+.05'); a factor or a divisor, next
// to "*", "/" or a group it multiplies, stays as typed, and so does a number
// recalled, chained or pasted. The line as it stands when it has no such
// number; it may be longer than the twenty cells.
std::string AddingMachineLine(const State& s);

// The digits of a number in cents, with its point: "1234" is "12.34", "5"
// is ".05".
std::string PointedCents(const std::string& digits);
