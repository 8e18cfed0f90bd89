// The tax rate is kept in the state file as a percent and in memory as the
// multiplier text that the tax line writes into its expression ('.05').
// Both conversions are done in single precision.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The percent a start without a usable tax line gets.
inline constexpr std::string_view DefaultTaxPercent = "5";

// A percent line as plain decimal text: " 7.90" gives "7.9", ".5" gives
// "0.5", "-0" gives "0". Empty when the line is not a plain decimal number
// (no exponent, "." as the point) or lies beyond single precision.
std::optional<std::string> ReadPercent(std::string_view line);

// The multiplier for a percent: "5" gives '.05', "150" gives '1.5', "-5"
// gives '-0.05'.
std::string TaxRateFromPercent(std::string_view percent);

// The percent for a multiplier: '.0825' gives '8.25', '.005' gives '0.5'.
std::string PercentFromTaxRate(std::string_view rate);
