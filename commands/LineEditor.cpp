#include "commands/LineEditor.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "commands/AddingMachine.h"
#include "commands/Navigate.h"
#include "tape/Display.h"
#include "tape/Keys.h"
#include "tape/Sound.h"

namespace {

void rebuildEditText(State& s) {
    s.EditText.assign(s.EditCell.data(), static_cast<std::size_t>(s.CurLen));
}

// Every operation starts here, so that no cell outside the twenty is ever
// touched and the marker is never drawn past the text, even on a record laid
// out by hand. On a record that keeps its invariants nothing changes.
void keepInLine(State& s) {
    if (s.CurLen < 0)
        s.CurLen = 0;
    if (s.CurLen > EditSize)
        s.CurLen = EditSize;
    int highest = CursorAtEnd(s.CurLen);
    if (s.CurPos < 0)
        s.CurPos = 0;
    if (s.CurPos > highest)
        s.CurPos = static_cast<std::int16_t>(highest);
    // An empty line keeps its "" or "0": the two say whether a stored line
    // was emptied, which Delete needs.
    if (s.CurLen > 0)
        rebuildEditText(s);
}

// A character moves with whether it was typed.
void shiftCell(State& s, int from, int to) {
    s.EditCell[static_cast<std::size_t>(to)] = s.EditCell[static_cast<std::size_t>(from)];
    s.TypedCell[static_cast<std::size_t>(to)] = s.TypedCell[static_cast<std::size_t>(from)];
}

char operatorFor(int code) {
    return IsOperatorKey(code) ? static_cast<char>(code) : 0;
}

// Backspace and Delete draw the emptied line themselves: the text they leave
// is "0", which the marker rule would show as a typed zero.
void emptyTheLine(State& s) {
    s.CurLen = 0;
    s.CurPos = 0;
    s.EditText = "0";
    SetLabel(s, Label::EqaWin, CurrentRow(s), " " + CursorMarker);
}

// A recalled expression or amount always lands after the last character,
// wherever the cursor stands, and only whole: a recall that does not fit is
// refused rather than cut.
void appendRecalled(State& s, const std::string& text) {
    if (s.CurLen + static_cast<int>(text.size()) > EditSize) {
        ErrorBeep(s, Refusal::LineTooLong);
        return;
    }
    for (char c : text) {
        s.TypedCell[static_cast<std::size_t>(s.CurLen)] = false;
        s.EditCell[static_cast<std::size_t>(s.CurLen++)] = c;
    }
    rebuildEditText(s);
    s.CurPos = static_cast<std::int16_t>(CursorAtEnd(s.CurLen));
    if (s.CurLen == EditSize)
        s.platform->sound().systemBeep();
    ShowEditLine(s);
}

// The tape line shown in a view row, or -1 when the row holds no stored line.
int storedLineInRow(const State& s, int row) {
    if (row < 0 || row >= ViewRows)
        return -1;
    int line = s.TopLine + row;
    if (line < 0 || line > s.LastLine || line >= TapeSize)
        return -1;
    return line;
}

// A line "A+B" or "A-B" of two plain numbers, A perhaps with a minus sign,
// on which a desk calculator's "%" takes B as a percent of A.
struct PercentSum {
    std::string a; // with its sign, and its point where adding-machine entry puts one
    char op = '+';
    std::string b;
};

std::optional<PercentSum> percentSum(const State& s) {
    std::string text;
    std::vector<bool> typed;
    for (int i = 0; i < s.CurLen; ++i) {
        const char c = s.EditCell[static_cast<std::size_t>(i)];
        if (c == ' ')
            continue;
        text += c;
        typed.push_back(s.TypedCell[static_cast<std::size_t>(i)]);
    }
    const std::size_t from = !text.empty() && text[0] == '-' ? 1 : 0;
    const std::size_t op = text.find_first_of("+-", from);
    if (op == std::string::npos || op == from)
        return std::nullopt;
    PercentSum sum{text.substr(0, op), text[op], text.substr(op + 1)};
    auto plain = [](const std::string& number) {
        return !number.empty() && number.find_first_not_of("0123456789.") == std::string::npos &&
               ScanDecimal(number).has_value();
    };
    if (!plain(sum.a.substr(from)) || !plain(sum.b))
        return std::nullopt;
    bool aTyped = true;
    for (std::size_t i = from; i < op; ++i)
        aTyped = aTyped && (!IsDigit(text[i]) || typed[i]);
    if (s.AddingMachine && aTyped && sum.a.find('.') == std::string::npos)
        sum.a = sum.a.substr(0, from) + PointedCents(sum.a.substr(from));
    return sum;
}

// The line "%" makes of A+B or A-B: A+A*B/100 when it fits, else the same
// amount as A times one factor (A*1.075); "" when neither fits.
std::string deskPercentLine(const PercentSum& sum) {
    std::string spelled = sum.a + sum.op + sum.a + "*" + sum.b + "/100";
    if (spelled.size() <= static_cast<std::size_t>(EditSize))
        return spelled;
    // 1 + B/100 or 1 - B/100, exactly, in the decimals of B and two more.
    auto b = ReadScaledDecimal(sum.b);
    if (!b || b->scale > 24)
        return "";
    const int scale = b->scale + 2;
    const Wide one = PowerOfTen(scale);
    const std::string factor =
        ScaledDecimalText({sum.op == '+' ? one + b->value : one - b->value, scale});
    std::string times = sum.a + "*" + factor;
    return times.size() <= static_cast<std::size_t>(EditSize) ? times : "";
}

// Moves the cursor of a line that holds text to the cell `to` gives for
// it, and shows the line; the cursor wraps at either end.
template <class To> void moveCursor(State& s, To to) {
    keepInLine(s);
    if (s.CurLen == 0)
        return;
    s.CurPos = static_cast<std::int16_t>(to(s));
    ShowEditLine(s);
}

} // namespace

void PutChar(State& s, char c, bool typed) {
    keepInLine(s);
    if (s.CurPos == s.CurLen)
        ++s.CurLen;
    s.EditCell[static_cast<std::size_t>(s.CurPos)] = c;
    s.TypedCell[static_cast<std::size_t>(s.CurPos)] = typed;
    rebuildEditText(s);
    // A full line has no place after its end: the cursor stays on the last
    // cell, and every character written there replaces the twentieth.
    if (s.CurPos < LastCell)
        ++s.CurPos;
    else
        s.platform->sound().systemBeep();
}

void KeyChar(State& s, int code) {
    if (!IsLineCharacter(code))
        return;
    PutChar(s, static_cast<char>(code), true);
    ShowEditLine(s);
}

void KeyOperator(State& s, int code) {
    char op = operatorFor(code);
    if (op == 0)
        return;
    keepInLine(s);
    // Only "*" and "/" need something before them; "+" and "-" may also
    // stand as signs, so '5+-3' can be typed.
    if (op == '*' || op == '/') {
        if (s.CurPos == 0) {
            ErrorBeep(s, Refusal::OperatorFirst);
            return;
        }
        if (IsOperator(s.EditCell[static_cast<std::size_t>(s.CurPos - 1)])) {
            ErrorBeep(s, Refusal::TwoOperators);
            return;
        }
    }
    PutChar(s, op);
    ShowEditLine(s);
}

void ChainOperator(State& s, int code) {
    char op = operatorFor(code);
    if (op == 0 || op == '-' || s.CurLine < 1 || s.CurLine > TapeSize) {
        // Nothing above to continue from, or the minus sign, which never
        // chains: the operator goes into the line as typed.
        KeyOperator(s, code);
        return;
    }
    keepInLine(s);
    std::string above = AmountText(s.TapeValue[static_cast<std::size_t>(s.CurLine - 1)]);
    // An amount from a state file may be too long to take an operator after
    // it; a line cut short would hold a different number, so refuse.
    if (above.size() + 1 > static_cast<std::size_t>(EditSize)) {
        ErrorBeep(s, Refusal::AmountAboveTooLong);
        return;
    }
    SetEditText(s, above);
    PutChar(s, op);
    ShowEditLine(s);
}

void KeyPercent(State& s) {
    keepInLine(s);
    if (s.CurLen == 0) {
        ErrorBeep(s, Refusal::LineEmpty);
        return;
    }
    if (s.CurPos != s.CurLen) {
        ErrorBeep(s, Refusal::CursorNotAtEnd);
        return;
    }
    if (s.DeskPercent) {
        if (auto sum = percentSum(s)) {
            const std::string line = deskPercentLine(*sum);
            if (line.empty()) {
                ErrorBeep(s, Refusal::LineTooLong);
                return;
            }
            SetEditText(s, line);
            ShowEditLine(s);
            return;
        }
    }
    if (s.CurLen + 4 > EditSize) {
        ErrorBeep(s, Refusal::LineTooLong);
        return;
    }
    const char percent[] = "/100";
    for (int k = 0; k < 4; ++k) {
        s.EditCell[static_cast<std::size_t>(s.CurPos + k)] = percent[k];
        s.TypedCell[static_cast<std::size_t>(s.CurPos + k)] = false;
    }
    s.CurLen += 4;
    rebuildEditText(s);
    // Filling the line this way is silent: the user asked for all four
    // characters at once and got them.
    s.CurPos = static_cast<std::int16_t>(CursorAtEnd(s.CurLen));
    ShowEditLine(s);
}

void CursorLeft(State& s) {
    moveCursor(
        s, [](const State& at) { return at.CurPos > 0 ? at.CurPos - 1 : CursorAtEnd(at.CurLen); });
}

void CursorRight(State& s) {
    moveCursor(s, [](const State& at) {
        return at.CurPos == at.CurLen || at.CurPos == LastCell ? 0 : at.CurPos + 1;
    });
}

void Backspace(State& s) {
    keepInLine(s);
    if (s.CurPos == 0)
        return;
    if (s.CurLen == 1) {
        emptyTheLine(s);
        return;
    }
    for (int k = s.CurPos - 1; k <= s.CurLen - 2; ++k)
        shiftCell(s, k + 1, k);
    --s.CurLen;
    --s.CurPos;
    rebuildEditText(s);
    ShowEditLine(s);
}

void DeleteKey(State& s) {
    keepInLine(s);
    if (s.CurLen == 0) {
        if (OnNewLine(s))
            return;
        if (s.EditText != "0" && !s.EditText.empty())
            return;
        // The emptied line is stored first, so the total loses its old value
        // before the line goes; a refused commit keeps the line on the tape.
        if (!LineCommitted(s))
            return;
        RemoveLine(s);
        return;
    }
    if (s.CurPos == s.CurLen || s.CurLen == 1) {
        emptyTheLine(s);
        return;
    }
    for (int k = s.CurPos; k <= s.CurLen - 2; ++k)
        shiftCell(s, k + 1, k);
    --s.CurLen;
    rebuildEditText(s);
    ShowEditLine(s);
}

void OpenLine(State& s) {
    keepInLine(s);
    // The full tape is tested before anything else, so Insert at the end of
    // any line of a full tape sounds the error.
    if (s.LastLine >= LastTapeLine) {
        ErrorBeep(s, Refusal::TapeFull);
        return;
    }
    // Below the last stored line the new line is there already: the user
    // who asks for a line there is told so rather than hearing nothing.
    if (s.CurLine == s.LastLine) {
        ErrorBeep(s, Refusal::NewLineFollows);
        return;
    }
    if (OnNewLine(s))
        return;
    if (EditEmpty(s))
        return;
    if (!LineCommitted(s))
        return;
    InsertLine(s);
}

void InsertKey(State& s) {
    keepInLine(s);
    if (s.CurPos == s.CurLen) {
        OpenLine(s);
        return;
    }
    if (s.CurLen == EditSize) {
        ErrorBeep(s, Refusal::LineTooLong);
        return;
    }
    for (int k = s.CurLen - 1; k >= s.CurPos; --k)
        shiftCell(s, k, k + 1);
    s.EditCell[static_cast<std::size_t>(s.CurPos)] = ' ';
    s.TypedCell[static_cast<std::size_t>(s.CurPos)] = false;
    ++s.CurLen;
    rebuildEditText(s);
    ShowEditLine(s);
}

void RecallExpr(State& s, int row) {
    keepInLine(s);
    int line = storedLineInRow(s, row);
    if (line < 0)
        return;
    // The stored expression, not the text being edited: a click on the
    // current row brings back what the tape holds.
    const std::string& expr = s.TapeExpr[static_cast<std::size_t>(line)];
    if (expr == "0" || expr.empty())
        return;
    appendRecalled(s, expr);
}

void RecallValue(State& s, int row) {
    keepInLine(s);
    Amount amount = 0;
    if (row == TotalFieldRow) {
        amount = s.GrandTotal;
    } else {
        int line = storedLineInRow(s, row);
        if (line < 0)
            return;
        amount = s.TapeValue[static_cast<std::size_t>(line)];
    }
    std::string text = AmountText(amount);
    if (text == "0")
        return;
    appendRecalled(s, text);
}
