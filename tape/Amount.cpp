/*
 * Converts tape amounts to and from decimal text in integer arithmetic, so no binary rounding
 * creeps in. The writers split an unsigned magnitude and put the sign back in front; the reader
 * has ScanDecimal check the form, then builds the count under a limit.
 */
#include "tape/Amount.h"

#include <cstdlib>

namespace {

// Magnitude as unsigned so that the most negative count still has digits.
std::uint64_t magnitude(Amount x) {
    // Negates in unsigned arithmetic, where the most negative value cannot overflow.
    return x < 0 ? ~static_cast<std::uint64_t>(x) + 1 : static_cast<std::uint64_t>(x);
}

} // namespace

std::string FormatAmount(Amount x) {
    std::uint64_t m = magnitude(x);
    std::string sign = x < 0 ? "-" : "";
    // Tested before rounding, so 12.995 (129950) becomes 1300 cents and shows as "13.00", not as a
    // whole amount.
    if (m % AmountScale == 0)
        return sign + std::to_string(m / AmountScale) + "   ";
    // A third or fourth decimal (only possible from the state file) rounds
    // half away from zero, as line results do.
    std::uint64_t cents = (m + 50) / 100;
    std::string frac = std::to_string(cents % 100);
    if (frac.size() < 2)
        frac.insert(0, "0");
    return sign + std::to_string(cents / 100) + "." + frac;
}

std::string AmountText(Amount x) {
    std::uint64_t m = magnitude(x);
    std::string text = (x < 0 ? "-" : "") + std::to_string(m / AmountScale);
    std::uint64_t frac = m % AmountScale;
    if (frac != 0) {
        std::string digits = std::to_string(frac);
        // Restores leading zeros: 0.05 leaves 500, padded to "0500" and trimmed to "05".
        digits.insert(0, 4 - digits.size(), '0');
        while (digits.back() == '0')
            digits.pop_back();
        text += "." + digits;
    }
    return text;
}

std::optional<DecimalParts> ScanDecimal(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    DecimalParts parts;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        parts.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    auto digitsAt = [&text](std::size_t from) {
        std::size_t end = from;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            ++end;
        return end;
    };
    std::size_t i = digitsAt(0);
    parts.whole = text.substr(0, i);
    if (i < text.size() && text[i] == '.') {
        std::size_t end = digitsAt(i + 1);
        parts.fraction = text.substr(i + 1, end - i - 1);
        i = end;
    }
    // Stopping short of the end means a stray character, such as an inner space; a lone sign or
    // point has no digits. "5." and ".5" both pass.
    if (i != text.size() || (parts.whole.empty() && parts.fraction.empty()))
        return std::nullopt;
    return parts;
}

std::optional<Amount> ParseAmount(std::string_view text, Amount limit) {
    auto parts = ScanDecimal(text);
    if (!parts || parts->fraction.size() > 4)
        return std::nullopt;
    std::uint64_t whole = 0;
    for (char digit : parts->whole) {
        whole = whole * 10 + static_cast<std::uint64_t>(digit - '0');
        // Checked after each digit, so a long run of digits is refused before it can wrap.
        if (whole > static_cast<std::uint64_t>(limit / AmountScale))
            return std::nullopt;
    }
    std::uint64_t frac = 0;
    for (char digit : parts->fraction)
        frac = frac * 10 + static_cast<std::uint64_t>(digit - '0');
    // Scales to ten-thousandths: ".5" goes from 5 to 5000.
    for (std::size_t k = parts->fraction.size(); k < 4; ++k)
        frac *= 10;
    std::uint64_t count = whole * AmountScale + frac;
    // The whole part may equal its bound, so the fraction can still exceed the limit; the limit
    // itself is accepted.
    if (count > static_cast<std::uint64_t>(limit))
        return std::nullopt;
    Amount a = static_cast<Amount>(count);
    return parts->negative ? -a : a;
}
