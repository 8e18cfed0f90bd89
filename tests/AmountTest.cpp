/*
 * Checks amounts, which are whole numbers of ten-thousandths, against their two written forms and
 * the parser that reads them. One table drives both the formatting test and the round trip, so a
 * row added there is tried both ways. The parser's own test covers spellings the writer does not
 * produce and texts it must refuse.
 */
#include <gtest/gtest.h>

#include "tests/Harness.h"

namespace {

struct AmountCase {
    const char* name;
    Amount value;
    const char* formatted;
    const char* plain;
};

// A whole amount shows three spaces where the point and cents would stand. That depends on the
// value before rounding: 99995 is 9.9995 and shows as "10.00", not as "10" with spaces. Halves
// round away from zero, so -123450 gives "-12.35".
const AmountCase amountCases[] = {
    {"whole", 360000, "36   ", "36"},
    {"zero", 0, "0   ", "0"},
    {"negativeWhole", -12340000, "-1234   ", "-1234"},
    {"oneDecimal", 125000, "12.50", "12.5"},
    {"cents", 500, "0.05", "0.05"},
    {"negativeCents", -500, "-0.05", "-0.05"},
    {"negativeHalf", -5000, "-0.50", "-0.5"},
    {"noGrouping", 12345670000, "1234567   ", "1234567"},
    {"noGroupingFraction", 12345675000, "1234567.50", "1234567.5"},
    {"integerZerosStay", 1000000, "100   ", "100"},
    {"tenth", 1000, "0.10", "0.1"},
    {"quarterNegative", -72500, "-7.25", "-7.25"},
    {"fourDecimalsRoundUp", 123456, "12.35", "12.3456"},
    {"fourDecimalsRoundDown", 123449, "12.34", "12.3449"},
    {"fourDecimalsHalfAway", -123450, "-12.35", "-12.345"},
    {"fourDecimalsToWhole", 99995, "10.00", "9.9995"},
    {"twelveNines", 9999999999999900, "999999999999.99", "999999999999.99"},
    {"largest", INT64_MAX, "922337203685477.58", "922337203685477.5807"},
    {"smallest", INT64_MIN, "-922337203685477.58", "-922337203685477.5808"},
};

TEST(Amount, FormatAndPlainText) {
    for (const auto& c : amountCases) {
        EXPECT_EQ(FormatAmount(c.value), c.formatted) << c.name;
        EXPECT_EQ(AmountText(c.value), c.plain) << c.name;
    }
}

TEST(Amount, ParseReadsWhatAmountTextWrites) {
    for (const auto& c : amountCases) {
        // The two 64-bit extremes lie beyond what the parser accepts, so they are only formatted;
        // every other row makes the round trip.
        if (c.value > MaxFileAmount || c.value < -MaxFileAmount)
            continue;
        auto back = ParseAmount(AmountText(c.value));
        // Stops the test here on a refusal, since the next line reads the value.
        ASSERT_TRUE(back.has_value()) << c.name;
        EXPECT_EQ(*back, c.value) << c.name;
    }
}

// A fifth decimal is refused rather than rounded, the limit itself is still accepted while one
// ten-thousandth more is not, and a number too long for 64 bits must come back as nothing instead
// of wrapping round.
TEST(Amount, ParseForms) {
    struct {
        const char* text;
        std::optional<Amount> value;
    } cases[] = {
        {" 36 ", 360000},
        {".5", 5000},
        {"-.25", -2500},
        {"5.", 50000},
        {"+7", 70000},
        {"0.0001", 1},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1e5", std::nullopt},
        {"1,5", std::nullopt},
        {"0.00001", std::nullopt},
        {"12 3", std::nullopt},
        {"--1", std::nullopt},
        {"9000000000000", MaxFileAmount},
        {"9000000000000.0001", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseAmount(c.text), c.value) << '"' << c.text << '"';
}

} // namespace
