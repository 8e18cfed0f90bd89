/*
 * Puts the cents point into the numbers of the edit line. AddingMachineLine walks the cells once,
 * copying operators and spaces and gathering each run of digits; what stands beside a run and its
 * typed flags decide whether PointedCents rewrites it. The state is only read: the caller takes
 * the new text and checks its length.
 */
#include "commands/AddingMachine.h"

#include "tape/Keys.h"

namespace {

bool isNumberChar(char c) {
    return IsDigit(c) || c == '.';
}

// The number in cells [from, to): a plain decimal, every digit typed.
bool typedWhole(const State& s, int from, int to) {
    for (int i = from; i < to; ++i)
        if (IsDigit(s.EditCell[static_cast<std::size_t>(i)]) &&
            !s.TypedCell[static_cast<std::size_t>(i)])
            return false;
    return true;
}

// The character next to cell `i` in direction `step`, spaces passed over; 0
// past either end.
char neighbour(const State& s, int i, int step) {
    for (i += step; i >= 0 && i < s.CurLen; i += step)
        if (s.EditCell[static_cast<std::size_t>(i)] != ' ')
            return s.EditCell[static_cast<std::size_t>(i)];
    return 0;
}

} // namespace

std::string PointedCents(const std::string& digits) {
    // Two digits or fewer leave no whole part: "12" becomes ".12", and a single "5" is padded to
    // ".05".
    if (digits.size() >= 3)
        return digits.substr(0, digits.size() - 2) + "." + digits.substr(digits.size() - 2);
    return (digits.size() == 1 ? ".0" : ".") + digits;
}

std::string AddingMachineLine(const State& s) {
    std::string line;
    for (int i = 0; i < s.CurLen;) {
        const char c = s.EditCell[static_cast<std::size_t>(i)];
        if (!isNumberChar(c)) {
            line += c;
            ++i;
            continue;
        }
        // The evaluator reads spaces between digits as nothing, so "1 234"
        // is one number.
        int end = i + 1;
        // `end` moves only past a digit or point, so spaces after the number stay outside it and
        // are copied by the outer loop.
        for (int k = end; k < s.CurLen; ++k) {
            const char d = s.EditCell[static_cast<std::size_t>(k)];
            if (isNumberChar(d))
                end = k + 1;
            else if (d != ' ')
                break;
        }
        const std::string number(s.EditCell.data() + i, static_cast<std::size_t>(end - i));
        std::string digits;
        for (char d : number)
            if (d != ' ')
                digits += d;
        const char before = neighbour(s, i, -1), after = neighbour(s, end - 1, +1);
        // In "1234+5*3" the 5 has "*" after it and the 3 has it before, so only 1234 changes:
        // "12.34+5*3".
        const bool factor =
            before == '*' || before == '/' || after == '*' || after == '/' || after == '(';
        if (digits.find('.') == std::string::npos && !factor && typedWhole(s, i, end))
            line += PointedCents(digits);
        else
            line += number;
        i = end;
    }
    return line;
}
