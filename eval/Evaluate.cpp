#include "eval/Evaluate.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "voice/Sound.h"

namespace {

void refuse(State& s) {
    s.ErrFlag = True;
    ErrorBeep(s);
}

// Plain comparisons: a cell may hold any byte from a hand-edited tape file,
// negative chars included.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isOperator(char c) {
    return c == '+' || c == '-' || c == '*' || c == '/';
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
// cells, so from_chars reads it with "." as the point whatever the locale.
bool numberValue(const std::string& text, bool negative, double& value) {
    if (std::none_of(text.begin(), text.end(), isDigit))
        return false;
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{})
        return false;
    value = negative ? -v : v;
    return true;
}

// Splits the edit line into tokens. Returns the index of the last token, or
// -1 when the line is refused.
int tokenize(State& s) {
    const int last = lineLength(s) - 1;
    s.TokOp[0] = "+";
    int p = 0;
    bool afterGroup = false;
    std::string number;
    std::string pending;

    for (int k = 0; k < EditSize; ++k) {
        bool negative = false;
        if (k > 0) {
            s.TokOp[k] = pending;
            ++p; // past the character that ended the previous token
        }

        // After ")" an operand may not follow directly, so the token goes
        // straight to looking for what joins the next one.
        if (!afterGroup) {
            for (;;) {
                if (p > last)
                    return -1;
                char c = s.EditCell[p];
                if (c == ' ' || c == '+' || c == '-') {
                    if (c == '-')
                        negative = !negative;
                    if (p == last)
                        break;
                    ++p;
                } else if (c == '(') {
                    // A sign before a group negates the group, not its first number.
                    s.TokOp[k] += negative ? "[" : "(";
                    negative = false;
                    ++p;
                } else if (isDigit(c) || c == '.') {
                    number.assign(1, c);
                    break;
                } else {
                    // "*", "/", ")" or a character the keypad cannot type.
                    return -1;
                }
            }
            if (p == last)
                return numberValue(number, negative, s.TokVal[k]) ? k : -1;
            ++p;
        }

        int end = last;
        for (int q = p; q <= last; ++q) {
            char c = s.EditCell[q];
            if (isDigit(c)) {
                if (afterGroup)
                    return -1;
                number += c;
            } else if (c == '.') {
                if (afterGroup || number.find('.') != std::string::npos)
                    return -1;
                number += '.';
            } else if (isOperator(c)) {
                afterGroup = false;
                pending.assign(1, c);
                if (!numberValue(number, negative, s.TokVal[k]))
                    return -1;
                end = q;
                break;
            } else if (c == ')') {
                // The ")" token that follows carries this number along unused.
                if (!numberValue(number, negative, s.TokVal[k]))
                    return -1;
                pending = ")";
                afterGroup = true;
                end = q;
                break;
            } else if (c == '(') {
                // A group straight after a number or a group multiplies it.
                afterGroup = false;
                if (!numberValue(number, negative, s.TokVal[k]))
                    return -1;
                pending = "*(";
                end = q;
                break;
            }
            // Spaces, and anything else, are passed over: "1 2" reads as 12.
        }
        p = end;
        if (p == last)
            return numberValue(number, negative, s.TokVal[k]) ? k : -1;
    }
    return -1; // more tokens than a 20-character line can make
}

// Applies "*" and "/" before "+" and "-", groups first. Returns false when
// a division by zero is refused; the sum is left in `sum`.
bool reduce(State& s, int n, double& sum) {
    double acc = 0;
    int h = 0;
    // A term's value stays in its latest token, which takes over the
    // operator joining the term to what precedes it.
    auto fold = [&](int k) {
        s.TokVal[k] = acc;
        s.TokOp[k] = s.TokOp[h];
        s.TokOp[h].clear();
        h = k;
    };
    // "*" or "/" joins token k to the current term; false for a division by
    // zero.
    auto multiply = [&](int k, const std::string& op) {
        if (op == "/" && s.TokVal[k] == 0)
            return false;
        acc = op == "*" ? acc * s.TokVal[k] : acc / s.TokVal[k];
        fold(k);
        return true;
    };

    bool inGroup = false;
    for (int k = 0; k <= n; ++k) {
        const std::string& op = s.TokOp[k];
        if (isOpener(op)) {
            h = k;
            acc = s.TokVal[k];
            inGroup = true;
        } else if (op == ")") {
            inGroup = false;
        } else if (!inGroup) {
            continue;
        } else if (op == "+" || op == "-") {
            h = k;
            acc = s.TokVal[k];
        } else if ((op == "*" || op == "/") && !multiply(k, op)) {
            return false;
        }
    }

    inGroup = false;
    for (int k = 0; k <= n; ++k) {
        const std::string& op = s.TokOp[k];
        if (isOpener(op)) {
            h = k;
            acc = s.TokVal[k];
            inGroup = true;
        } else if (op == ")") {
            inGroup = false;
        } else if (inGroup && op == "+") {
            acc = acc + s.TokVal[k];
            fold(k);
        } else if (inGroup && op == "-") {
            acc = acc - s.TokVal[k];
            fold(k);
        }
    }

    // A negated group joined by "+" or "-" flips that operator; one joined
    // by "*" or "/" carries the negation in its value.
    for (int k = 0; k <= n; ++k) {
        std::string& op = s.TokOp[k];
        if (!isOpener(op))
            continue;
        if (op[1] == '[') {
            if (op[0] == '+')
                op[0] = '-';
            else if (op[0] == '-')
                op[0] = '+';
            else
                s.TokVal[k] = -s.TokVal[k];
        }
        op.resize(1);
    }

    for (int k = 0; k <= n; ++k) {
        const std::string& op = s.TokOp[k];
        if (op == "+" || op == "-") {
            h = k;
            acc = s.TokVal[k];
        } else if ((op == "*" || op == "/") && !multiply(k, op)) {
            return false;
        }
    }

    sum = 0;
    for (int k = 0; k <= n; ++k) {
        if (s.TokOp[k] == "+")
            sum = sum + s.TokVal[k];
        else if (s.TokOp[k] == "-")
            sum = sum - s.TokVal[k];
    }
    return true;
}

} // namespace

void CheckExpr(State& s) {
    const int len = lineLength(s);
    if (len == 0) {
        s.LineValue = 0;
        return;
    }

    // Points are counted over the whole line; a second point within one
    // number is left for the evaluation to find.
    int digits = 0, points = 0, depth = 0;
    for (int i = 0; i < len; ++i) {
        char c = s.EditCell[i];
        if (isDigit(c)) {
            ++digits;
        } else if (c == '.') {
            ++points;
        } else if (c == '(') {
            if (++depth > 1) {
                refuse(s);
                return;
            }
        } else if (c == ')') {
            if (--depth < 0) {
                refuse(s);
                return;
            }
        }
    }
    if (points > digits || depth != 0) {
        refuse(s);
        return;
    }

    for (int i = len - 1; i >= 0; --i) {
        char c = s.EditCell[i];
        if (c == ' ' || c == '(' || c == ')')
            continue;
        if (isOperator(c)) {
            refuse(s);
            return;
        }
        Evaluate(s);
        return;
    }
    // Only spaces and parentheses: nothing to add up.
    s.LineValue = 0;
}

void Evaluate(State& s) {
    int n = tokenize(s);
    double sum = 0;
    if (n < 0 || !reduce(s, n, sum)) {
        refuse(s);
        return;
    }

    // The limit is on the sum itself, so rounding may still carry a value
    // just below it up onto it; the commit checks the line value again.
    if (!(std::fabs(sum) < AmountLimit)) {
        refuse(s);
        return;
    }

    // Halves go away from zero. Below zero the addend is a hair under one
    // half, so a product that falls just short of a half (1.005 * 100 is
    // 100.49999999999999) still rounds away from zero there: '-1.005' gives
    // -1.01 while '1.005' gives 1.
    double g = sum * 100;
    if (g > 0)
        g = g + 0.5;
    else if (g < 0)
        g = g + 0.49999999999;
    g = std::floor(g);

    // g counts whole cents. Dividing it back by 100 would lose the cents
    // near the limit, where a double cannot hold them, so the amount is
    // built from the count itself.
    s.LineValue = static_cast<Amount>(std::llround(g)) * (AmountScale / 100);
}
