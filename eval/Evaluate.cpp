#include "eval/Evaluate.h"

#include <algorithm>
#include <optional>
#include <string>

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

    // The index of the last token, or nothing when the line is refused.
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
        return std::nullopt; // more tokens than a 20-character line can make
    }

  private:
    // Spaces, signs and group openers before an operand, up to its first
    // digit or point, which starts the number.
    Scan readPrefix(int k, bool& negative) {
        for (;;) {
            if (p_ > last_)
                return Scan::Failed; // the line ends where an operand is due
            char c = s_.EditCell[p_];
            if (c == ' ' || c == '+' || c == '-') {
                if (c == '-')
                    negative = !negative;
                if (p_ == last_)
                    return Scan::AtEnd;
                ++p_;
            } else if (c == '(') {
                // A sign before a group negates the group, not its first number.
                s_.TokOp[k] += negative ? "[" : "(";
                negative = false;
                ++p_;
            } else if (isDigit(c) || c == '.') {
                number_.assign(1, c);
                return p_ == last_ ? Scan::AtEnd : Scan::More;
            } else {
                // "*", "/", ")" or a character the keypad cannot type.
                return Scan::Failed;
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
                    return Scan::Failed; // a digit after ")"
                number_ += c;
            } else if (c == '.') {
                if (afterGroup_)
                    return Scan::Failed; // a point after ")"
                if (number_.find('.') != std::string::npos)
                    return Scan::Failed; // a second point in one number
                number_ += '.';
            } else if (IsOperator(c)) {
                afterGroup_ = false;
                pending_.assign(1, c);
                if (!storeValue(k, negative))
                    return Scan::Failed;
                end = q;
                break;
            } else if (c == ')') {
                // The ")" token that follows carries this number along unused.
                if (!storeValue(k, negative))
                    return Scan::Failed;
                pending_ = ")";
                afterGroup_ = true;
                end = q;
                break;
            } else if (c == '(') {
                // A group straight after a number or a group multiplies it.
                afterGroup_ = false;
                if (!storeValue(k, negative))
                    return Scan::Failed;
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
            return std::nullopt;
        return k;
    }

    State& s_;
    const int last_;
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
                return false;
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
bool soundShape(const State& s, int len) {
    int digits = 0, points = 0, depth = 0;
    for (int i = 0; i < len; ++i) {
        char c = s.EditCell[i];
        if (isDigit(c))
            ++digits;
        else if (c == '.')
            ++points;
        else if (c == '(' && ++depth > 1)
            return false;
        else if (c == ')' && --depth < 0)
            return false;
    }
    return points <= digits && depth == 0;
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
    if (!soundShape(s, len)) {
        Refuse(s);
        return;
    }
    int end = lastSignificant(s, len);
    if (end < 0) {
        // Only spaces and parentheses: nothing to add up.
        s.LineValue = 0;
        return;
    }
    if (IsOperator(s.EditCell[end])) {
        Refuse(s);
        return;
    }
    Evaluate(s);
}

void Evaluate(State& s) {
    std::optional<int> last = Tokenizer(s).run();
    std::optional<Rational> sum = last ? Reducer(s, *last).run() : std::nullopt;
    if (!sum || !withinLimit(*sum)) {
        Refuse(s);
        return;
    }
    s.LineValue = roundToCents(*sum);
}

Amount RoundedToCents(const Rational& value) {
    return roundToCents(value);
}
