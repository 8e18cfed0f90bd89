// A second, plain way of working out an edit line, to hold the evaluator to:
// a recursive descent over the line's grammar in big rationals (GMP), with
// none of the evaluator's tokens, passes or fixed-size numbers. It knows the
// same refusals and the same rounding to cents, reached its own way.
#pragma once

#include <optional>
#include <string_view>

#include "tape/Amount.h"

// The line value of the edit line holding `cells` (the cells in use), or
// nothing when the line is refused, by the check or by the evaluation.
std::optional<Amount> ReferenceLineValue(std::string_view cells);
