#include "tape/Amount.h"

#include <cstdlib>

namespace {

// Magnitude as unsigned so that the most negative count still has digits.
std::uint64_t magnitude(Amount x) {
    return x < 0 ? ~static_cast<std::uint64_t>(x) + 1 : static_cast<std::uint64_t>(x);
}

} // namespace

std::string FormatAmount(Amount x) {
    std::uint64_t m = magnitude(x);
    std::string sign = x < 0 ? "-" : "";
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
        digits.insert(0, 4 - digits.size(), '0');
        while (digits.back() == '0')
            digits.pop_back();
        text += "." + digits;
    }
    return text;
}

std::optional<Amount> ParseAmount(std::string_view text, Amount limit) {
    std::size_t i = 0, n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    while (n > i && text[n - 1] == ' ')
        --n;
    bool negative = false;
    if (i < n && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    std::uint64_t whole = 0;
    int wholeDigits = 0;
    for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
        whole = whole * 10 + static_cast<std::uint64_t>(text[i] - '0');
        if (whole > static_cast<std::uint64_t>(limit / AmountScale))
            return std::nullopt;
        ++wholeDigits;
    }
    std::uint64_t frac = 0;
    int fracDigits = 0;
    if (i < n && text[i] == '.') {
        for (++i; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
            if (++fracDigits > 4)
                return std::nullopt;
            frac = frac * 10 + static_cast<std::uint64_t>(text[i] - '0');
        }
    }
    if (i != n || wholeDigits + fracDigits == 0)
        return std::nullopt;
    for (int k = fracDigits; k < 4; ++k)
        frac *= 10;
    std::uint64_t count = whole * AmountScale + frac;
    if (count > static_cast<std::uint64_t>(limit))
        return std::nullopt;
    Amount a = static_cast<Amount>(count);
    return negative ? -a : a;
}
