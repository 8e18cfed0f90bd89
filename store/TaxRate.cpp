/*
 * Turns percent text into a normalized percent and into a multiplier. Both public functions go
 * through toFloat, which parses the digits cleaned by plainDecimal and rejects what a float cannot
 * hold; floatText then writes the quotient without an exponent. No state is kept between calls.
 */
#include "store/TaxRate.h"

#include <charconv>
#include <cmath>

#include "tape/Amount.h"

namespace {

std::optional<std::string> plainDecimal(std::string_view t) {
    auto parts = ScanDecimal(t);
    if (!parts)
        return std::nullopt;
    std::string whole(parts->whole), frac(parts->fraction);
    // With no nonzero digit the search gives npos and erase empties the string, so "000" and the
    // whole part of ".5" both become "0" below.
    whole.erase(0, whole.find_first_not_of('0'));
    if (whole.empty())
        whole = "0";
    while (!frac.empty() && frac.back() == '0')
        frac.pop_back();
    std::string text = frac.empty() ? whole : whole + "." + frac;
    if (parts->negative && text != "0")
        text.insert(0, "-");
    return text;
}

std::optional<float> toFloat(std::string_view text) {
    auto plain = plainDecimal(text);
    if (!plain)
        return std::nullopt;
    float v = 0;
    const char* end = plain->data() + plain->size();
    auto [ptr, ec] = std::from_chars(plain->data(), end, v);
    if (ec != std::errc() || ptr != end || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// The single-precision value rounded to seven significant digits and written
// out in full: no exponent however large or small, no trailing zeros, and a
// "0" before the point below 1.
std::string floatText(float v) {
    if (v == 0 || !std::isfinite(v))
        return "0";
    char buf[32];
    // Precision 6 gives one digit, a point and six more, as in "5.000000e-02"; the slicing below
    // relies on that shape.
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 6);
    std::string_view t(buf, static_cast<std::size_t>(res.ptr - buf));
    bool negative = t.front() == '-';
    if (negative)
        t.remove_prefix(1);
    std::size_t e = t.find('e');
    std::string digits(1, t[0]);
    digits += t.substr(2, e - 2);
    int exponent = 0;
    std::string_view ex = t.substr(e + 1);
    bool expNegative = ex.front() == '-';
    // from_chars takes no leading "+", so the sign is skipped here and applied by hand.
    std::from_chars(ex.data() + 1, ex.data() + ex.size(), exponent);
    if (expNegative)
        exponent = -exponent;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    // For 0.079 the digits are "79" and the exponent -2, so before is -1 and one zero goes in
    // after "0."; for 1.5 before is 1 and splits "15".
    int before = exponent + 1; // digits before the point
    std::string text;
    if (before <= 0)
        text = "0." + std::string(static_cast<std::size_t>(-before), '0') + digits;
    else if (static_cast<std::size_t>(before) >= digits.size())
        text = digits + std::string(static_cast<std::size_t>(before) - digits.size(), '0');
    else
        text = digits.substr(0, static_cast<std::size_t>(before)) + "." +
               digits.substr(static_cast<std::size_t>(before));
    return negative ? "-" + text : text;
}

} // namespace

std::optional<std::string> ReadPercent(std::string_view line) {
    if (!toFloat(line))
        return std::nullopt;
    return plainDecimal(line);
}

std::string TaxRateFromPercent(std::string_view percent) {
    auto p = toFloat(percent);
    // DefaultTaxPercent must itself parse, since p is dereferenced next without another check.
    if (!p)
        p = toFloat(DefaultTaxPercent);
    float q = *p / 100.0f;
    std::string text = floatText(q);
    // The tax line writes the rate straight after its "*", where '.05' reads
    // better than '0.05'; a negative or whole rate keeps its form.
    if (q > 0 && q < 1 && text.front() == '0')
        text.erase(0, 1);
    return text;
}
