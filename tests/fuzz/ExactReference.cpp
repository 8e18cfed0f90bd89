#include "tests/fuzz/ExactReference.h"

#include <gmpxx.h>

namespace {

bool digit(char c) {
    return c >= '0' && c <= '9';
}

bool operatorChar(char c) {
    return c == '+' || c == '-' || c == '*' || c == '/';
}

// Neither a digit, a point, a space, a parenthesis nor an operator: a byte
// from a hand-edited tape file.
bool foreign(char c) {
    return !digit(c) && c != '.' && c != ' ' && c != '(' && c != ')' && !operatorChar(c);
}

struct Refused {};

// The grammar in words: an expression is terms joined by "+" and "-"; a term
// is factors joined by "*" and "/", and by a group that follows a factor
// directly (implicit multiplication); a factor is any mix of signs, then a
// number or a group "(" expression ")". Spaces and foreign bytes are passed
// over inside a number and after a group; a digit or point after a group is
// refused. Each function leaves `at` on an operator, a parenthesis or the end.
class Descent {
  public:
    explicit Descent(std::string_view line) : line_(line) {}

    mpq_class line() {
        mpq_class v = expression(false);
        if (at_ != line_.size())
            throw Refused{};
        return v;
    }

  private:
    bool atEnd() const { return at_ >= line_.size(); }
    char here() const { return line_[at_]; }

    mpq_class expression(bool inGroup) {
        mpq_class v = term(inGroup);
        while (!atEnd() && (here() == '+' || here() == '-')) {
            char op = here();
            ++at_;
            mpq_class t = term(inGroup);
            v = op == '+' ? mpq_class(v + t) : mpq_class(v - t);
        }
        return v;
    }

    mpq_class term(bool inGroup) {
        mpq_class v = factor(inGroup);
        for (;;) {
            if (atEnd())
                return v;
            char c = here();
            if (c == '*' || c == '/') {
                ++at_;
                mpq_class f = factor(inGroup);
                if (c == '/' && f == 0)
                    throw Refused{};
                v = c == '*' ? mpq_class(v * f) : mpq_class(v / f);
            } else if (c == '(' && !inGroup) {
                v *= group();
            } else {
                return v;
            }
        }
    }

    mpq_class factor(bool inGroup) {
        bool negative = false;
        for (;;) {
            if (atEnd())
                throw Refused{};
            char c = here();
            if (c == ' ' || c == '+') {
                ++at_;
            } else if (c == '-') {
                negative = !negative;
                ++at_;
            } else if (c == '(' && !inGroup) {
                mpq_class g = group();
                return negative ? mpq_class(-g) : g;
            } else if (digit(c) || c == '.') {
                mpq_class n = number();
                return negative ? mpq_class(-n) : n;
            } else {
                throw Refused{}; // "*", "/", ")", a foreign byte
            }
        }
    }

    mpq_class group() {
        ++at_; // "("
        mpq_class v = expression(true);
        if (atEnd() || here() != ')')
            throw Refused{};
        ++at_;
        while (!atEnd() && (here() == ' ' || foreign(here())))
            ++at_;
        if (!atEnd() && (digit(here()) || here() == '.'))
            throw Refused{};
        return v;
    }

    mpq_class number() {
        mpz_class digits = 0, scale = 1;
        bool point = false, anyDigit = false;
        for (; !atEnd(); ++at_) {
            char c = here();
            if (digit(c)) {
                digits = digits * 10 + (c - '0');
                if (point)
                    scale *= 10;
                anyDigit = true;
            } else if (c == '.') {
                if (point)
                    throw Refused{};
                point = true;
            } else if (operatorChar(c) || c == '(' || c == ')') {
                break;
            }
        }
        if (!anyDigit)
            throw Refused{};
        mpq_class v(digits, scale);
        v.canonicalize();
        return v;
    }

    std::string_view line_;
    std::size_t at_ = 0;
};

// The line's shape: groups one deep and closed, no more points than digits,
// and not ending on an operator. False when refused; `empty` tells a line
// with nothing but spaces and parentheses.
bool shapeAccepted(std::string_view line, bool& empty) {
    int depth = 0, digits = 0, points = 0;
    std::optional<char> lastSignificant;
    for (char c : line) {
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        if (depth < 0 || depth > 1)
            return false;
        digits += digit(c);
        points += c == '.';
        if (c != ' ' && c != '(' && c != ')')
            lastSignificant = c;
    }
    empty = !lastSignificant;
    if (depth != 0 || points > digits)
        return false;
    return empty || !operatorChar(*lastSignificant);
}

} // namespace

std::optional<Amount> ReferenceLineValue(std::string_view cells) {
    bool empty = false;
    if (!shapeAccepted(cells, empty))
        return std::nullopt;
    if (empty)
        return 0;
    mpq_class value;
    try {
        value = Descent(cells).line();
    } catch (const Refused&) {
        return std::nullopt;
    }
    if (abs(value) >= 1'000'000'000'000)
        return std::nullopt;
    // The nearest cent, an exact half away from zero.
    mpq_class halfUp = abs(value) * 100 + mpq_class(1, 2);
    mpz_class cents;
    mpz_fdiv_q(cents.get_mpz_t(), halfUp.get_num_mpz_t(), halfUp.get_den_mpz_t());
    if (value < 0)
        cents = -cents;
    return static_cast<Amount>(cents.get_si()) * (AmountScale / 100);
}
