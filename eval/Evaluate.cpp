#include "eval/Evaluate.h"

#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>

#include "tape/Sound.h"

namespace {

// Plain comparisons: a cell may hold any byte from a hand-edited tape file,
// negative chars included.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Characters in use on the edit line; the cells past them hold stale text.
int lineLength(const State& s) {
    return std::clamp<int>(s.CurLen, 0, EditSize);
}

// A group opener is an operator followed by "(", or by "[" when the group's
// value is to be negated.
bool isOpener(const std::string& op) {
    return op.size() == 2;
}

// The number text holds only digits and at most one point, gathered from the
// cells: its exact value is its digits over ten to the number of decimals.
// A point alone is no number.
std::optional<Rational> numberValue(const std::string& text, bool negative) {
    if (std::none_of(text.begin(), text.end(), isDigit))
        return std::nullopt;
    Wide digits = 0, scale = 1;
    bool decimals = false;
    for (char c : text) {
        if (c == '.') {
            decimals = true;
            continue;
        }
        digits = digits * 10 + (c - '0');
        if (decimals)
            scale *= 10;
    }
    return Rational{negative ? -digits : digits, scale};
}

// Where a scan of the line stopped.
enum class Scan { Failed, AtEnd, More };

// Splits the edit line into tokens: TokOp[k] is the operator that joins
// operand k to what precedes it ("+(" or "-[" when it opens a group, "[" for
// a negated one), TokVal[k] its value.
class Tokenizer {
  public:
    explicit Tokenizer(State& s) : s_(s), last_(lineLength(s) - 1) {}

    // The index of the last token, or nothing when the line is refused, for
    // the cause that why() then gives.
    std::optional<int> run() {
        s_.TokOp[0] = "+";
        for (int k = 0; k < EditSize; ++k) {
            bool negative = false;
            if (k > 0) {
                s_.TokOp[k] = pending_;
                ++p_; // past the character that ended the previous token
            }
            // After ")" an operand may not follow directly, so the token goes
            // straight to looking for what joins the next one.
            if (!afterGroup_) {
                Scan prefix = readPrefix(k, negative);
                if (prefix == Scan::Failed)
                    return std::nullopt;
                if (prefix == Scan::AtEnd)
                    return finish(k, negative);
                ++p_;
            }
            Scan operand = readOperand(k, negative);
            if (operand == Scan::Failed)
                return std::nullopt;
            if (operand == Scan::AtEnd)
                return finish(k, negative);
        }
        // More tokens than a 20-character line can make.
        return refuse<std::optional<int>>(Refusal::LineTooLong);
    }

    Refusal why() const { return why_; }

  private:
    template <class Result> Result refuse(Refusal why) {
        why_ = why;
        if constexpr (std::is_same_v<Result, Scan>)
            return Scan::Failed;
        else
            return Result{};
    }

    // Spaces, signs and group openers before an operand, up to its first
    // digit or point, which starts the number.
    Scan readPrefix(int k, bool& negative) {
        // What stands right before the operand's first character: the line's
        // start, the operator that ended the last token or a sign, or "(",
        // also the one that multiplies a number before it ('5()').
        enum class Before { Start, Operator, Open };
        Before before = k == 0               ? Before::Start
                        : isOpener(pending_) ? Before::Open
                                             : Before::Operator;
        for (;;) {
            if (p_ > last_)
                return refuse<Scan>(
                    Refusal::NumberMissing); // the line ends where an operand is due
            char c = s_.EditCell[p_];
            if (c == ' ' || c == '+' || c == '-') {
                if (c == '-')
                    negative = !negative;
                if (c != ' ')
                    before = Before::Operator;
                if (p_ == last_)
                    return Scan::AtEnd;
                ++p_;
            } else if (c == '(') {
                // A sign before a group negates the group, not its first number.
                s_.TokOp[k] += negative ? "[" : "(";
                negative = false;
                before = Before::Open;
                ++p_;
            } else if (isDigit(c) || c == '.') {
                number_.assign(1, c);
                return p_ == last_ ? Scan::AtEnd : Scan::More;
            } else if (c == '*' || c == '/') {
                // '2**3' and '-*2'; '*3' and '(/2)'.
                return refuse<Scan>(before == Before::Operator ? Refusal::TwoOperators
                                                               : Refusal::OperatorFirst);
            } else if (c == ')') {
                // '()5'; '(2+)3'; ')' first, which the check lets through
                // only when a group opens later.
                return refuse<Scan>(before == Before::Operator ? Refusal::NumberMissing
                                                               : Refusal::EmptyParentheses);
            } else {
                return refuse<Scan>(Refusal::StrayCharacter); // not from the keypad
            }
        }
    }

    // The rest of the operand's number, up to the operator or parenthesis
    // that ends the token.
    Scan readOperand(int k, bool negative) {
        int end = last_;
        for (int q = p_; q <= last_; ++q) {
            char c = s_.EditCell[q];
            if (isDigit(c)) {
                if (afterGroup_)
                    return refuse<Scan>(Refusal::NumberAfterParenthesis); // a digit after ")"
                number_ += c;
            } else if (c == '.') {
                if (afterGroup_)
                    return refuse<Scan>(Refusal::NumberAfterParenthesis); // a point after ")"
                if (number_.find('.') != std::string::npos)
                    return refuse<Scan>(Refusal::TwoPoints); // a second point in one number
                number_ += '.';
            } else if (IsOperator(c)) {
                afterGroup_ = false;
                pending_.assign(1, c);
                if (!storeValue(k, negative))
                    return refuse<Scan>(Refusal::PointAlone); // '.+1'
                end = q;
                break;
            } else if (c == ')') {
                // The ")" token that follows carries this number along unused.
                if (!storeValue(k, negative))
                    return refuse<Scan>(Refusal::PointAlone); // '(.)'
                pending_ = ")";
                afterGroup_ = true;
                end = q;
                break;
            } else if (c == '(') {
                // A group straight after a number or a group multiplies it.
                afterGroup_ = false;
                if (!storeValue(k, negative))
                    return refuse<Scan>(Refusal::PointAlone); // '.(2)'
                pending_ = "*(";
                end = q;
                break;
            }
            // Spaces, and anything else, are passed over: "1 2" reads as 12.
        }
        p_ = end;
        return p_ == last_ ? Scan::AtEnd : Scan::More;
    }

    // False for a number that is a point alone.
    bool storeValue(int k, bool negative) {
        auto v = numberValue(number_, negative);
        if (v)
            s_.TokVal[k] = *v;
        return v.has_value();
    }

    std::optional<int> finish(int k, bool negative) {
        if (!storeValue(k, negative))
            return refuse<std::optional<int>>(Refusal::PointAlone); // '1+.'
        return k;
    }

    State& s_;
    const int last_;
    Refusal why_ = Refusal::Unsaid;
    int p_ = 0;
    bool afterGroup_ = false;
    std::string number_;  // the operand being read
    std::string pending_; // what joins the next token
};

// The passes that bring the tokens down to one sum. A term's value stays in
// its latest token, which takes over the operator joining the term to what
// precedes it; the tokens folded into it are left blank.
class Reducer {
  public:
    Reducer(State& s, int n) : s_(s), n_(n) {}

    // Nothing when a division by zero is refused.
    std::optional<Rational> run() {
        if (!foldProducts(true))
            return std::nullopt;
        foldGroupSums();
        settleGroupSigns();
        if (!foldProducts(false))
            return std::nullopt;
        return sum();
    }

  private:
    void startTerm(int k) {
        h_ = k;
        acc_ = s_.TokVal[k];
    }

    void fold(int k) {
        s_.TokVal[k] = acc_;
        s_.TokOp[k] = s_.TokOp[h_];
        s_.TokOp[h_].clear();
        h_ = k;
    }

    // "*" or "/" joins token k to the current term; false for a division by
    // zero.
    bool multiply(int k, const std::string& op) {
        if (op == "/" && IsZero(s_.TokVal[k]))
            return false; // division by zero, also by a group worth 0
        acc_ = op == "*" ? acc_ * s_.TokVal[k] : acc_ / s_.TokVal[k];
        fold(k);
        return true;
    }

    // "*" and "/" before "+" and "-": inside the groups first, then, once the
    // groups are single values, over the whole line.
    bool foldProducts(bool groupsOnly) {
        bool inGroup = false;
        for (int k = 0; k <= n_; ++k) {
            const std::string& op = s_.TokOp[k];
            if (groupsOnly) {
                if (isOpener(op)) {
                    startTerm(k);
                    inGroup = true;
                    continue;
                }
                if (op == ")")
                    inGroup = false;
                if (!inGroup)
                    continue;
            }
            if (op == "+" || op == "-")
                startTerm(k);
            else if ((op == "*" || op == "/") && !multiply(k, op))
                return false; // division by zero
        }
        return true;
    }

    void foldGroupSums() {
        bool inGroup = false;
        for (int k = 0; k <= n_; ++k) {
            const std::string& op = s_.TokOp[k];
            if (isOpener(op)) {
                startTerm(k);
                inGroup = true;
            } else if (op == ")") {
                inGroup = false;
            } else if (inGroup && op == "+") {
                acc_ = acc_ + s_.TokVal[k];
                fold(k);
            } else if (inGroup && op == "-") {
                acc_ = acc_ - s_.TokVal[k];
                fold(k);
            }
        }
    }

    // A negated group joined by "+" or "-" flips that operator; one joined
    // by "*" or "/" carries the negation in its value. Every opener becomes
    // its plain operator.
    void settleGroupSigns() {
        for (int k = 0; k <= n_; ++k) {
            std::string& op = s_.TokOp[k];
            if (!isOpener(op))
                continue;
            if (op[1] == '[') {
                if (op[0] == '+')
                    op[0] = '-';
                else if (op[0] == '-')
                    op[0] = '+';
                else
                    s_.TokVal[k] = -s_.TokVal[k];
            }
            op.resize(1);
        }
    }

    Rational sum() const {
        Rational total = 0;
        for (int k = 0; k <= n_; ++k) {
            if (s_.TokOp[k] == "+")
                total = total + s_.TokVal[k];
            else if (s_.TokOp[k] == "-")
                total = total - s_.TokVal[k];
        }
        return total;
    }

    State& s_;
    const int n_;
    Rational acc_;
    int h_ = 0; // the token holding the current term
};

// The line's limit, as a whole number to compare the exact sum with.
constexpr Wide LimitWhole = 1'000'000'000'000;
static_assert(static_cast<double>(LimitWhole) == AmountLimit);

// The limit is on the exact sum, before rounding: 10^12 and -10^12 are
// refused, while a sum just below may still round onto the limit, which the
// commit's own check refuses.
bool withinLimit(const Rational& sum) {
    Wide magnitude = sum.num < 0 ? -sum.num : sum.num;
    return magnitude < LimitWhole * sum.den;
}

// The nearest whole cent, an exact half away from zero on either side:
// floor(100 * |sum| + 1/2) = floor((200 * |num| + den) / (2 * den)), in
// whole numbers, then the sign.
Amount roundToCents(const Rational& sum) {
    Wide magnitude = sum.num < 0 ? -sum.num : sum.num;
    Wide cents = (200 * magnitude + sum.den) / (2 * sum.den);
    if (sum.num < 0)
        cents = -cents;
    return static_cast<Amount>(cents) * (AmountScale / 100);
}

// Parentheses nest one level and balance, and there are no more points than
// digits; a second point within one number is left for the evaluation.
// Nothing when the shape is sound, else what is wrong with it.
std::optional<Refusal> shapeFault(const State& s, int len) {
    int digits = 0, points = 0, depth = 0;
    for (int i = 0; i < len; ++i) {
        char c = s.EditCell[i];
        if (isDigit(c))
            ++digits;
        else if (c == '.')
            ++points;
        else if (c == '(' && ++depth > 1)
            return Refusal::NestedParentheses; // '((1))'
        else if (c == ')' && --depth < 0)
            return Refusal::UnopenedParenthesis; // '1)'
    }
    if (points > digits)
        return Refusal::MorePointsThanDigits; // '..5'
    if (depth != 0)
        return Refusal::OpenParenthesis; // '(1'
    return std::nullopt;
}

// The last cell that holds neither a space nor a parenthesis, or -1 when the
// line has none.
int lastSignificant(const State& s, int len) {
    for (int i = len - 1; i >= 0; --i) {
        char c = s.EditCell[i];
        if (c != ' ' && c != '(' && c != ')')
            return i;
    }
    return -1;
}

} // namespace

void CheckExpr(State& s) {
    const int len = lineLength(s);
    if (len == 0) {
        s.LineValue = 0;
        return;
    }
    if (const std::optional<Refusal> fault = shapeFault(s, len)) {
        Refuse(s, *fault);
        return;
    }
    int end = lastSignificant(s, len);
    if (end < 0) {
        // Only spaces and parentheses: nothing to add up.
        s.LineValue = 0;
        return;
    }
    if (IsOperator(s.EditCell[end])) {
        Refuse(s, Refusal::EndsWithOperator); // '1+', '(2+)'
        return;
    }
    Evaluate(s);
}

void Evaluate(State& s) {
    Tokenizer tokens(s);
    const std::optional<int> last = tokens.run();
    if (!last) {
        Refuse(s, tokens.why());
        return;
    }
    const std::optional<Rational> sum = Reducer(s, *last).run();
    if (!sum) {
        Refuse(s, Refusal::DivisionByZero); // '5/0', '5/(2-2)'
        return;
    }
    if (!withinLimit(*sum)) {
        Refuse(s, Refusal::AmountTooLarge); // '1000000000000'
        return;
    }
    s.LineValue = roundToCents(*sum);
}

Amount RoundedToCents(const Rational& value) {
    return roundToCents(value);
}
