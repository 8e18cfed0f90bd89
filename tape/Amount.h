// Money on the tape: a signed count of ten-thousandths, so sums are exact.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using Amount = std::int64_t;

constexpr Amount AmountScale = 10000;

// The limit every line value, total and subtotal stays below, in magnitude.
constexpr double AmountLimit = 1e12;

// The largest magnitude a number read from a state file may have: a full tape
// of such values plus its total still sums without overflowing an Amount.
constexpr Amount MaxFileAmount = Amount{9'000'000'000'000} * AmountScale;

inline double AmountToDouble(Amount a) {
    return static_cast<double>(a) / AmountScale;
}

// True when |a| has reached the 10^12 limit (compared as a double, as the
// commits and the subtotal do).
inline bool AmountOverLimit(Amount a) {
    double d = AmountToDouble(a);
    return d >= AmountLimit || d <= -AmountLimit;
}

// The answer column and total field form: '36   ', '12.50', '-0.05'.
std::string FormatAmount(Amount x);

// Plain decimal text for the edit line, the clipboard and speech: '36', '12.5'.
std::string AmountText(Amount x);

// A plain decimal number as written: an optional sign, digits, and a "."
// with more digits, either side of the point possibly empty but not both.
// Spaces around the number are allowed, nothing else. Views into the text.
struct DecimalParts {
    bool negative = false;
    std::string_view whole;    // the digits before the point
    std::string_view fraction; // the digits after it
};
std::optional<DecimalParts> ScanDecimal(std::string_view text);

// Reads plain decimal text ("-12.5", ".5", " 36 ") with "." as the point
// whatever the locale. Spaces around the number are allowed; at most four
// decimals; nothing else may follow. Empty when malformed or beyond `limit`.
std::optional<Amount> ParseAmount(std::string_view text, Amount limit = MaxFileAmount);
