// An exact fraction, the value of an operand while the edit line is worked
// out: the numbers typed are decimals, and + - * / of fractions stay exact,
// so the line's value is rounded to cents only once, from its exact sum.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tape/Amount.h"

// GCC and clang both provide 128-bit integers.
__extension__ using Wide = __int128;

// num / den with den > 0, never reduced: the bound below holds without it,
// and the edit line needs no more than the four operations and a sign.
//
// Why nothing overflows on the edit line's 20 cells. Give every value a
// bound M with |num| <= M and den <= M.
// - A number of d digits, f of them after the point, is its digits over
//   10^f: both at most 10^d (leading zeros count as digits).
// - A product or a quotient of values bounded by M1 and M2 is bounded by
//   M1 * M2 (a quotient is num1 * den2 over den1 * |num2|); a sum or a
//   difference by 2 * M1 * M2 (num1 * den2 + num2 * den1 over den1 * den2).
// - Negating a value leaves its bound; adding a value to the zero a sum
//   starts from (0 * den + num * 1 over 1 * den) is that value itself.
// So a value made from numbers of d1, ..., dn digits with a sums and
// differences among them is bounded by 2^a * 10^(d1 + ... + dn). Every digit
// holds a cell, and so does every "+" or "-" that joins two terms, so on one
// line a + d1 + ... + dn <= 20, and every operand, every term and the sum
// stay within 10^20 (a cell spent on a join instead of a digit trades a
// factor 10 for a factor 2). Even counted crudely, 20 digits and the 9 joins
// at most that 10 numbers leave room for, the bound is 2^9 * 10^20 < 2^76.
// Inside the four operations each product (num1 * den2 and the like) is at
// most M1 * M2, within the bound of the result. The largest products the
// evaluator forms besides are the limit test, 10^12 * den <= 10^32, and the
// rounding to cents, 200 * |num| + den <= 2 * 10^22. All of it is far below
// 2^127 (about 1.7 * 10^38).
struct Rational {
    Wide num = 0;
    Wide den = 1;

    constexpr Rational() = default;
    constexpr Rational(Wide n, Wide d = 1) : num(n), den(d) {}
};

constexpr Rational operator-(const Rational& a) {
    return {-a.num, a.den};
}

constexpr Rational operator+(const Rational& a, const Rational& b) {
    return {a.num * b.den + b.num * a.den, a.den * b.den};
}

constexpr Rational operator-(const Rational& a, const Rational& b) {
    return {a.num * b.den - b.num * a.den, a.den * b.den};
}

constexpr Rational operator*(const Rational& a, const Rational& b) {
    return {a.num * b.num, a.den * b.den};
}

// The divisor must not be zero; the denominator stays positive.
constexpr Rational operator/(const Rational& a, const Rational& b) {
    return b.num < 0 ? Rational{-a.num * b.den, a.den * -b.num}
                     : Rational{a.num * b.den, a.den * b.num};
}

constexpr bool IsZero(const Rational& a) {
    return a.num == 0;
}

// A plain decimal number ("-0.05", "1.075") as digits over a power of ten:
// value / 10^scale. Nothing for a text that is no such number, or one of
// more than 30 digits, which would not stay exact below.
struct ScaledDecimal {
    Wide value = 0;
    int scale = 0;
};

inline std::optional<ScaledDecimal> ReadScaledDecimal(std::string_view text) {
    auto parts = ScanDecimal(text);
    if (!parts || parts->whole.size() + parts->fraction.size() > 30)
        return std::nullopt;
    ScaledDecimal d;
    for (char c : parts->whole)
        d.value = d.value * 10 + (c - '0');
    for (char c : parts->fraction)
        d.value = d.value * 10 + (c - '0');
    d.scale = static_cast<int>(parts->fraction.size());
    if (parts->negative)
        d.value = -d.value;
    return d;
}

inline Wide PowerOfTen(int n) {
    Wide p = 1;
    for (int k = 0; k < n; ++k)
        p *= 10;
    return p;
}

// value / 10^scale as a line writes a factor: no trailing zeros, and no zero
// before the point (".9", "1.075", "-.5", "2").
inline std::string ScaledDecimalText(ScaledDecimal d) {
    const bool negative = d.value < 0;
    Wide m = negative ? -d.value : d.value;
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
        m /= 10;
    } while (m != 0);
    const auto scale = static_cast<std::size_t>(d.scale);
    if (digits.size() <= scale)
        digits.insert(0, scale + 1 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - scale);
    std::string frac = digits.substr(whole.size());
    while (!frac.empty() && frac.back() == '0')
        frac.pop_back();
    if (whole == "0" && !frac.empty())
        whole.clear();
    const std::string text = frac.empty() ? whole : whole + "." + frac;
    return negative && text != "0" ? "-" + text : text;
}
