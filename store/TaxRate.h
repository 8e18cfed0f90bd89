// The tax rate is kept in the state file and in memory as a percent; the
// tax line writes it into its expression as a multiplier text ('.05'),
// worked out in single precision.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tape/Settings.h"

// A percent line as plain decimal text: " 7.90" gives "7.9", ".5" gives
// "0.5", "-0" gives "0". Empty when the line is not a plain decimal number
// (no exponent, "." as the point) or lies beyond single precision.
std::optional<std::string> ReadPercent(std::string_view line);

// TaxRate, the multiplier for a percent: "5" gives '.05', "150"
// gives '1.5', "-5" gives '-0.05'; the default percent's for a text that is
// no percent.
std::string TaxRateFromPercent(std::string_view percent);
