#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "eval/Evaluate.h"
#include "tests/Harness.h"
#include "tests/fuzz/ExactReference.h"

namespace {

// Evaluate always writes token 0 first, so a line that leaves this in place
// was settled (or refused) by CheckExpr alone.
const std::string Untouched = "untouched";

const char* const RefusedByCheck = "refused by CheckExpr";
const char* const RefusedByEvaluate = "refused by Evaluate";

// Checks the edit line holding `line` the way a commit does, and tells what
// became of it: the value as the edit line would take it back, marked when no
// evaluation was needed, or who refused it. Every refusal must sound the error
// once and leave the previous line value; every acceptance must be silent.
std::string outcome(Harness& h, const std::string& line) {
    h.setEdit(line);
    // Only the cells in use count: the text and the stale cells say otherwise.
    h.s.EditText = "7";
    for (std::size_t k = line.size(); k < EditSize; ++k)
        h.s.EditCell[k] = '*';
    const Amount previous = A("77.77");
    h.s.LineValue = previous;
    h.s.TokOp[0] = Untouched;
    h.s.ErrFlag = FlagClear;
    h.clearLog();

    CheckExpr(h.s);

    bool evaluated = h.s.TokOp[0] != Untouched;
    if (h.s.ErrFlag == FlagSet) {
        EXPECT_EQ(h.errors(), 1);
        EXPECT_EQ(h.plat.sounds.size(), 1u);
        EXPECT_EQ(h.plat.beeps, 0);
        EXPECT_EQ(h.s.LineValue, previous);
        return evaluated ? RefusedByEvaluate : RefusedByCheck;
    }
    EXPECT_EQ(h.s.ErrFlag, FlagClear);
    EXPECT_TRUE(h.plat.sounds.empty());
    EXPECT_EQ(h.plat.beeps, 0);
    std::string value = AmountText(h.s.LineValue);
    return evaluated ? value : value + " without Evaluate";
}

struct LineCase {
    const char* name;
    const char* line;
    const char* expected;
};

TEST(Evaluate, LinesFromTheKeypad) {
    const LineCase cases[] = {
        // Groups and implicit multiplication.
        {"groupTimes", "(1+2)*3", "9"},
        {"numberBeforeGroup", "2(3+4)", "14"},
        {"numberSpaceGroup", "2 (3)", "6"},
        {"groupBeforeGroup", "(1+2)(3+4)", "21"},
        {"groupSpaceGroup", "(2) (3)", "6"},
        {"groupInsideProduct", "2*(3+4)*5", "70"},
        {"groupInsideSum", "1+(2)*3", "7"},
        {"productInsideGroup", "(2*3+4)*5", "50"},
        {"threeGroups", "2(3)(4)", "24"},
        {"sumThenGroup", "1+2(3)", "7"},
        {"divideByGroup", "10/(2+3)", "2"},
        {"differenceOfGroups", "(5)-(2)", "3"},
        // Signs.
        {"negatedGroupTimes", "-(2-5)*2", "6"},
        {"signInsideGroup", "(-2-5)", "-7"},
        {"negatedNegative", "-(-2)", "2"},
        {"signSpaceGroup", "- (2)", "-2"},
        {"timesNegatedGroup", "2*-(3+4)", "-14"},
        {"divideNegatedGroup", "3/-(2)", "-1.5"},
        {"negativeInGroupAfterNumber", "3(-2)", "-6"},
        {"doubleMinus", "--2", "2"},
        {"minusMinus", "2--3", "5"},
        {"minusPlus", "2-+3", "-1"},
        {"leadingPlus", "+5", "5"},
        {"minusNegatedGroup", "1-(-2)", "3"},
        {"plusNegatedGroup", "1+-(2)", "-1"},
        {"minusMinusGroup", "1--(2)", "3"},
        {"spacedSigns", "- - 2", "2"},
        // Numbers.
        {"spaceInsideNumber", "1 2+3", "15"},
        {"leadingPoint", ".5", "0.5"},
        {"trailingPoint", "5.", "5"},
        {"zeroDividend", "0/5", "0"},
        {"leadingZeros", "007.50", "7.5"},
        {"spacesAround", "  12 * 3  ", "36"},
        {"fullLineSum", "1+2+3+4+5+6+7+8+9+10", "55"},
        {"fullLineProduct", "1*2*3*4*5*6*7*8*9*10", "3628800"},
        {"fullLineNegatives", "-1-1-1-1-1-1-1-1-1-1", "-10"},
        {"manyGroups", "(1)(2)(3)(4)(5)(6)", "720"},
        // Lines without a number are worth 0 without an evaluation.
        {"emptyLine", "", "0 without Evaluate"},
        {"spacesOnly", "   ", "0 without Evaluate"},
        {"emptyGroup", "()", "0 without Evaluate"},
        {"emptyGroupWithSpaces", "(  )", "0 without Evaluate"},
        // The 10^12 limit on the exact sum, before rounding: a sum just below
        // it may round onto it, which the commit refuses.
        {"twelveNines", "999999999999", "999999999999"},
        {"twelveNinesWithCents", "999999999999.99", "999999999999.99"},
        {"exactLimit", "1000000000000", RefusedByEvaluate},
        {"exactNegativeLimit", "-1000000000000", RefusedByEvaluate},
        {"productAtLimit", "500000*2000000", RefusedByEvaluate},
        {"negativeProductAtLimit", "-500000*2000000", RefusedByEvaluate},
        {"quotientAtLimit", "3000000000000/3", RefusedByEvaluate},
        {"roundedUpOntoLimit", "999999999999.996", "1000000000000"},
        {"halfRoundedOntoLimit", "999999999999.995", "1000000000000"},
        {"negativeRoundedOntoLimit", "-999999999999.995", "-1000000000000"},
        {"belowHalfStaysBelowLimit", "999999999999.994999", "999999999999.99"},
        {"hairBelowLimit", "999999999999.9999999", "1000000000000"},
        {"hairBelowLimitBySum", "1000000000000-.00001", "1000000000000"},
        {"sumOntoLimit", "999999999999.99+.01", RefusedByEvaluate},
        {"negativeSumOntoLimit", "-999999999999.99-.01", RefusedByEvaluate},
        {"intermediateOverLimit", "1000000000000-1", "999999999999"},
        {"intermediateProductOverLimit", "9000000000000/10", "900000000000"},
        // Cents stay exact where a double cannot hold them.
        {"centsNearLimit", "600000000000.06", "600000000000.06"},
        {"negativeCentsNearLimit", "-600000000000.06", "-600000000000.06"},
        {"oneCentNearLimit", "900000000000.01", "900000000000.01"},
        // Refused by the check before any evaluation.
        {"nestedGroup", "((1))", RefusedByCheck},
        {"openGroup", "(1", RefusedByCheck},
        {"closeWithoutOpen", "1)", RefusedByCheck},
        {"closeBeforeOpen", ")(", RefusedByCheck},
        {"trailingOperator", "1+", RefusedByCheck},
        {"trailingOperatorSpaces", "1+ ", RefusedByCheck},
        {"operatorBeforeClose", "(2+)", RefusedByCheck},
        {"pointAlone", ".", RefusedByCheck},
        {"morePointsThanDigits", "..5", RefusedByCheck},
        {"operatorAlone", "-", RefusedByCheck},
        {"trailingTimesInGroupLine", "(2)*", RefusedByCheck},
        // Refused by the evaluation.
        {"doubleTimes", "2**3", RefusedByEvaluate},
        {"leadingTimes", "*3", RefusedByEvaluate},
        {"emptyGroupThenNumber", "()5", RefusedByEvaluate},
        {"numberThenEmptyGroup", "5()", RefusedByEvaluate},
        {"operatorBeforeCloseThenNumber", "(2+)3", RefusedByEvaluate},
        {"twoPointsInNumber", "1.2.3", RefusedByEvaluate},
        {"twoPointsFewerThanDigits", "1..+22", RefusedByEvaluate},
        {"digitAfterGroup", "(2)3", RefusedByEvaluate},
        {"digitAfterGroupSpace", "(2) 3", RefusedByEvaluate},
        {"pointAfterGroup", "(2).5", RefusedByEvaluate},
        {"pointAtEndAfterGroup", "(2).", RefusedByEvaluate},
        {"pointBeforeGroup", ".(2)", RefusedByEvaluate},
        {"pointBeforeOperator", ".+1", RefusedByEvaluate},
        {"pointAtEnd", "1+.", RefusedByEvaluate},
        {"divideByZero", "5/0", RefusedByEvaluate},
        {"divideByPointZero", "5/0.0", RefusedByEvaluate},
        {"divideByZeroGroup", "5/(2-2)", RefusedByEvaluate},
        {"divideByNegatedZeroGroup", "5/-(1-1)", RefusedByEvaluate},
        {"divideByZeroInGroup", "(5/0)", RefusedByEvaluate},
        {"divideByNegativeZero", "5/-0", RefusedByEvaluate},
        {"timesAfterSign", "-*2", RefusedByEvaluate},
        {"divideAfterGroupOpen", "(/2)", RefusedByEvaluate},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        EXPECT_EQ(outcome(h, c.line), c.expected);
    }
}

// Each refusal names its cause, from the rule that found it: the check's
// counts, or the place in the evaluation where the line stops reading.
TEST(Evaluate, EachRefusalNamesItsCause) {
    const struct {
        const char* line;
        Refusal why;
    } cases[] = {
        {"((1))", Refusal::NestedParentheses},
        {"1)", Refusal::UnopenedParenthesis},
        {")(", Refusal::UnopenedParenthesis},
        {"(1", Refusal::OpenParenthesis},
        {"..5", Refusal::MorePointsThanDigits},
        {".", Refusal::MorePointsThanDigits},
        {"1+", Refusal::EndsWithOperator},
        {"1+ ", Refusal::EndsWithOperator},
        {"(2+)", Refusal::EndsWithOperator},
        {"-", Refusal::EndsWithOperator},
        {"2**3", Refusal::TwoOperators},
        {"-*2", Refusal::TwoOperators},
        {"2+ /3", Refusal::TwoOperators},
        {"*3", Refusal::OperatorFirst},
        {"(/2)", Refusal::OperatorFirst},
        {"()5", Refusal::EmptyParentheses},
        {"5()", Refusal::EmptyParentheses},
        {"(2+)3", Refusal::NumberMissing},
        {"(2)3", Refusal::NumberAfterParenthesis},
        {"(2) 3", Refusal::NumberAfterParenthesis},
        {"(2).5", Refusal::NumberAfterParenthesis},
        {"1.2.3", Refusal::TwoPoints},
        {"1..+22", Refusal::TwoPoints},
        {".(2)", Refusal::PointAlone},
        {".+1", Refusal::PointAlone},
        {"1+.", Refusal::PointAlone},
        {"x3", Refusal::StrayCharacter},
        {"5/0", Refusal::DivisionByZero},
        {"5/-(1-1)", Refusal::DivisionByZero},
        {"(5/0)", Refusal::DivisionByZero},
        {"1000000000000", Refusal::AmountTooLarge},
        {"-500000*2000000", Refusal::AmountTooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Harness h;
        const std::string refused = outcome(h, c.line);
        EXPECT_TRUE(refused == RefusedByCheck || refused == RefusedByEvaluate) << refused;
        EXPECT_EQ(h.plat.reasons, std::vector<Refusal>{c.why});
    }
}

// The line's exact value goes to the nearest cent, an exact half away from
// zero on both sides, whichever operator or group made the half.
TEST(Evaluate, ExactValueToTheNearestCent) {
    const LineCase cases[] = {
        // Halves of a cent as typed.
        {"halfAfterOne", "1.005", "1.01"},
        {"negativeHalfAfterOne", "-1.005", "-1.01"},
        {"halfAfterPoint28", "0.285", "0.29"},
        {"negativeHalfAfterPoint28", "-0.285", "-0.29"},
        {"halfAfter816", "8.165", "8.17"},
        {"negativeHalfAfter816", "-8.165", "-8.17"},
        {"halfAfter267", "2.675", "2.68"},
        {"halfAfter101", "1.015", "1.02"},
        {"halfAfter14", "0.145", "0.15"},
        {"halfAfter1007", "10.075", "10.08"},
        {"eighth", "0.125", "0.13"},
        {"negativeEighth", "-0.125", "-0.13"},
        {"halfOfACent", "0.005", "0.01"},
        {"negativeHalfOfACent", "-0.005", "-0.01"},
        {"halfWithTrailingZeros", "1.00500", "1.01"},
        {"halfNearLimit", "123456789012.345", "123456789012.35"},
        {"negativeHalfNearLimit", "-123456789012.345", "-123456789012.35"},
        {"halfBelowLimit", "999999999999.985", "999999999999.99"},
        // Just off a half, and below a cent.
        {"hairBelowHalf", "1.0049999", "1"},
        {"hairAboveHalf", "1.0050001", "1.01"},
        {"negativeHairBelowHalf", "-1.0049999", "-1"},
        {"belowHalfACent", "0.004", "0"},
        {"negativeBelowHalfACent", "-0.004", "0"},
        {"farBelowACent", "0.000000000000000001", "0"},
        // Halves made by each operator.
        {"sumToHalf", "1+.005", "1.01"},
        {"sumOfThreeToHalf", "0.001+0.001+0.003", "0.01"},
        {"differenceToHalf", "1.01-.005", "1.01"},
        {"negativeDifferenceToHalf", "-1-.005", "-1.01"},
        {"productToHalf", "2.01*.5", "1.01"},
        {"otherProductToHalf", "4.015*1", "4.02"},
        {"negativeProductToHalf", "-2.01*.5", "-1.01"},
        {"quotientToHalf", "2.01/2", "1.01"},
        {"otherQuotientToHalf", "100.5/100", "1.01"},
        {"negativeQuotientToHalf", "2.01/-2", "-1.01"},
        {"eighthByQuotient", "1/8", "0.13"},
        // Fractions that no decimal holds.
        {"third", "1/3", "0.33"},
        {"twoThirds", "2/3", "0.67"},
        {"negativeTwoThirds", "-2/3", "-0.67"},
        {"sixth", "-1/6", "-0.17"},
        {"thirdsBackToWhole", "1/3+1/3+1/3", "1"},
        {"thirdTimesThreeThenHalf", "1/3*3*1.005", "1.01"},
        {"thirdsCancel", "2/3-2/3", "0"},
        {"tinyOverTiny", ".0000000001/.0000001", "0"},
        {"quotientOfLongNumbers", "1234567890/123456789", "10"},
        // Halves made inside and by groups.
        {"halfInGroup", "(1+.005)", "1.01"},
        {"negatedGroupHalf", "-(1.005)", "-1.01"},
        {"numberBeforeGroupHalf", "2(.5025)", "1.01"},
        {"groupBeforeGroupHalf", "(1)(1.005)", "1.01"},
        {"groupTimesNegativeGroup", "1.005(-1)", "-1.01"},
        {"quotientInGroup", "-(2.01/2)", "-1.01"},
        {"groupDivided", "(2.01)/2", "1.01"},
        {"divideByGroup", "1/(3+5)", "0.13"},
        {"divideByNegatedGroup", "3/-(8)", "-0.38"},
        {"negatedGroupDivided", "-(2-5)/8", "0.38"},
        {"groupOfThirds", "(1/3+1/6)*2.01", "1.01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        EXPECT_EQ(outcome(h, c.line), c.expected);
    }
}

// A hand-edited tape file can bring any byte into the cells. Inside a number
// such a byte is passed over like a space; where an operand is expected the
// line is refused.
TEST(Evaluate, CharactersTheKeypadCannotType) {
    const LineCase cases[] = {
        {"commaInsideNumber", "1,5", "15"},
        {"letterAfterNumber", "12x", "12"},
        {"letterBetweenDigitAndPoint", "1a.5", "1.5"},
        {"quoteAtEnd", "1+2\"", "3"},
        {"highByteAfterNumber", "5\xe9", "5"},
        {"highBytesAroundPoint",
         "1\xff.\xff"
         "2",
         "1.2"},
        {"letterAfterGroup", "(2)x", "2"},
        {"letterThenDigitAfterGroup", "(2)x3", RefusedByEvaluate},
        {"letterAlone", "x", RefusedByEvaluate},
        {"highByteAlone", "\x80", RefusedByEvaluate},
        {"letterBeforeNumber", "x1", RefusedByEvaluate},
        {"letterAsOperand", "1+x", RefusedByEvaluate},
        {"letterAfterSpaces", "1+ x", RefusedByEvaluate},
        {"letterInGroup", "(a)", RefusedByEvaluate},
        {"highByteAfterSign",
         "-\xe9"
         "5",
         RefusedByEvaluate},
        // Counted neither as a digit nor as a point.
        {"letterIsNoDigit", "a.", RefusedByCheck},
        {"letterThenOperator", "x+", RefusedByCheck},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        EXPECT_EQ(outcome(h, c.line), c.expected);
    }
}

// After the passes every term's value stands in its latest token, exactly,
// and the tokens folded into it are blank.
TEST(Evaluate, TokensAfterThePasses) {
    struct Value {
        long long num, den;
    };
    struct {
        const char* name;
        const char* line;
        std::vector<std::string> ops;
        std::vector<Value> vals;
    } cases[] = {
        {"negatedGroupTimes", "-(2-5)*2", {"", "", ")", "-"}, {{2, 1}, {-3, 1}, {5, 1}, {-6, 1}}},
        {"numberBeforeGroup", "2(3+4)", {"", "", "+"}, {{2, 1}, {3, 1}, {14, 1}}},
        {"groupTimes", "(1+2)*3", {"", "", ")", "+"}, {{1, 1}, {3, 1}, {2, 1}, {9, 1}}},
        {"thirdInGroup", "(1/3)*3", {"", "", ")", "+"}, {{1, 1}, {1, 3}, {3, 1}, {1, 1}}},
        {"decimals", "1.5-.25", {"+", "-"}, {{3, 2}, {1, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        outcome(h, c.line);
        for (std::size_t k = 0; k < c.ops.size(); ++k) {
            EXPECT_EQ(h.s.TokOp[k], c.ops[k]) << "token " << k;
            const Rational& v = h.s.TokVal[k];
            EXPECT_TRUE(v.den > 0 && v.num * c.vals[k].den == c.vals[k].num * v.den)
                << "token " << k << " is not " << c.vals[k].num << "/" << c.vals[k].den;
        }
    }
}

// The commit clears ErrFlag before the check; an accepted line leaves it as
// it was.
TEST(Evaluate, AcceptanceLeavesErrFlag) {
    const LineCase cases[] = {
        {"emptyLine", "", "0"},
        {"groupOnly", "()", "0"},
        {"evaluated", "12*3", "36"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.setEdit(c.line);
        h.s.ErrFlag = FlagSet;
        CheckExpr(h.s);
        EXPECT_EQ(h.s.ErrFlag, FlagSet);
        EXPECT_EQ(AmountText(h.s.LineValue), c.expected);
        EXPECT_EQ(h.errors(), 0);
    }
}

// Every short line over the keypad's characters, and one byte it cannot
// type, is either accepted silently with a whole number of cents or refused
// with one error sound.
TEST(Evaluate, EveryShortLineAcceptedOrRefused) {
    const std::string alphabet = "19. ()+-*/\xe9";
    Harness h;
    std::string line;
    std::vector<std::size_t> digits;
    for (std::size_t len = 1; len <= 5; ++len) {
        digits.assign(len, 0);
        for (;;) {
            line.clear();
            for (std::size_t d : digits)
                line += alphabet[d];
            std::string result = outcome(h, line);
            if (result != RefusedByCheck && result != RefusedByEvaluate) {
                ASSERT_EQ(h.s.LineValue % 100, 0) << line;
            }
            if (HasFailure())
                FAIL() << "line '" << line << "'";
            std::size_t i = 0;
            while (i < len && ++digits[i] == alphabet.size())
                digits[i++] = 0;
            if (i == len)
                break;
        }
    }
}

// Full lines of twenty characters exercise the most tokens a line can make.
TEST(Evaluate, FullLinesAcceptedOrRefused) {
    const std::string alphabet = "12345678901234567890. ()+-*/";
    std::mt19937 random(20);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    Harness h;
    for (int n = 0; n < 20000; ++n) {
        std::string line;
        for (int k = 0; k < EditSize; ++k)
            line += alphabet[pick(random)];
        std::string result = outcome(h, line);
        if (result != RefusedByCheck && result != RefusedByEvaluate) {
            ASSERT_EQ(h.s.LineValue % 100, 0) << line;
        }
        if (HasFailure())
            FAIL() << "line '" << line << "'";
    }
}

// A line as the keypad makes it: numbers of up to four decimals, so that
// halves of a cent are common, joined by operators, with signs, groups,
// implicit multiplication and spaces; now and then one that is refused.
std::string keypadLine(std::mt19937& random) {
    auto pick = [&](int n) { return static_cast<int>(random() % n); };
    for (;;) {
        std::string line;
        bool inGroup = false;
        const int operands = 1 + pick(5);
        for (int i = 0; i < operands; ++i) {
            if (i > 0 && !(line.back() == ')' && pick(4) == 0))
                line += "+-*/"[pick(4)];
            if (pick(4) == 0)
                line += pick(3) == 0 ? "- " : "-";
            if (!inGroup && pick(3) == 0) {
                line += '(';
                inGroup = true;
            }
            for (int d = pick(4); d >= 0; --d)
                line += static_cast<char>('0' + pick(10));
            if (pick(2) == 0) {
                line += '.';
                for (int d = pick(5); d > 0; --d)
                    line += static_cast<char>('0' + pick(10));
            }
            if (inGroup && pick(2) == 0) {
                line += ')';
                inGroup = false;
            }
            if (pick(8) == 0)
                line += ' ';
        }
        if (inGroup)
            line += ')';
        if (line.size() <= EditSize)
            return line;
    }
}

// The evaluator against the plain reference in big rationals, over lines of
// the keypad: the same refusals, and the same value to the cent.
TEST(Evaluate, AgreesWithTheExactReference) {
    std::mt19937 random(29);
    Harness h;
    for (int n = 0; n < 50000; ++n) {
        const std::string line = keypadLine(random);
        std::optional<Amount> reference = ReferenceLineValue(line);
        std::string result = outcome(h, line);
        if (result != RefusedByCheck && result != RefusedByEvaluate)
            result = AmountText(h.s.LineValue);
        else
            result = "refused";
        ASSERT_EQ(result, reference ? AmountText(*reference) : "refused")
            << "line '" << line << "'";
        if (HasFailure())
            FAIL() << "line '" << line << "'";
    }
}

} // namespace
