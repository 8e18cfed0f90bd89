/*
 * Builds the sentences for a screen reader from the state record and works out which of them one
 * input calls for. TakeReadings is called before the input and keeps the old texts and the current
 * line's stored contents; Announcement then compares them with the state after it. Both use the
 * same reading functions, so a difference in wording counts as a change.
 */
#include "app/Readings.h"

#include <algorithm>

namespace {

std::string lineName(int line) {
    return "Line " + std::to_string(line + 1);
}

// An expression of "0" is how a blank line is stored.
std::string storedExpr(const std::string& expr) {
    return expr == "0" ? "blank" : expr;
}

bool isStored(const State& s, int line) {
    return line >= 0 && line <= s.LastLine;
}

// The subtotal's range as the user counts lines. The new line can be the
// anchor, but holds nothing, so the range is told up to the last stored line.
std::string rangeName(const State& s) {
    const int lo = std::min<int>(s.SubStart, s.CurLine);
    int hi = std::max<int>(s.SubStart, s.CurLine);
    if (hi > s.LastLine && lo <= s.LastLine)
        hi = s.LastLine;
    if (lo == hi)
        return "line " + std::to_string(lo + 1);
    return "lines " + std::to_string(lo + 1) + " to " + std::to_string(hi + 1);
}

} // namespace

std::string SpokenAmount(Amount a) {
    std::string text = FormatAmount(a);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

std::string StoredLineReading(const State& s, int line) {
    return lineName(line) + ": " + storedExpr(s.TapeExpr[line]) + ", " +
           SpokenAmount(s.TapeValue[line]);
}

std::string EditLineReading(const State& s) {
    const bool stored = isStored(s, s.CurLine);
    std::string expr;
    // Only the first CurLen characters of the edit text count. With none, a stored "0" still
    // unedited reads as "blank", and anything else as "empty".
    if (s.CurLen > 0)
        expr = s.EditText.substr(0, s.CurLen);
    else if (stored && s.TapeExpr[s.CurLine] == "0" && s.EditText == "0")
        expr = "blank";
    else
        expr = "empty";
    std::string text = lineName(s.CurLine) + ": " + expr;
    if (stored)
        text += ", " + SpokenAmount(s.TapeValue[s.CurLine]);
    // A cursor past the last character is the usual place while typing and is not mentioned.
    if (s.CurPos < s.CurLen)
        text += ", cursor on character " + std::to_string(s.CurPos + 1);
    return text;
}

namespace {

std::string subtotalPrefix(const State& s) {
    if (s.SubMode == 0)
        return "";
    return "Subtotal of " + rangeName(s) + ": " + SpokenAmount(s.SubTotal) + ". ";
}

} // namespace

std::string CurrentLineReading(const State& s) {
    return subtotalPrefix(s) + EditLineReading(s);
}

int CurrentLineCaret(const State& s) {
    const std::size_t expressionStart = subtotalPrefix(s).size() + lineName(s.CurLine).size() + 2;
    return static_cast<int>(expressionStart) + (s.CurLen > 0 ? s.CurPos : 0);
}

std::string TotalReading(const State& s) {
    if (s.SubMode != 0)
        return "Subtotal " + SpokenAmount(s.SubTotal);
    // A cleared tape shows a blank total field.
    if (s.LastLine < 0 && s.GrandTotal == 0)
        return "Total";
    return "Total " + SpokenAmount(s.GrandTotal);
}

std::string RowReading(const State& s, int row) {
    const int line = s.TopLine + row;
    // Asked before isStored, because the current line may hold an edit that the stored line does
    // not have yet.
    if (line == s.CurLine)
        return EditLineReading(s);
    if (isStored(s, line))
        return StoredLineReading(s, line);
    return "Empty row";
}

Readings TakeReadings(const State& s) {
    Readings r;
    r.currentLine = CurrentLineReading(s);
    r.total = TotalReading(s);
    r.curLine = s.CurLine;
    r.lastLine = s.LastLine;
    if (isStored(s, s.CurLine)) {
        r.lineExpr = s.TapeExpr[s.CurLine];
        r.lineValue = s.TapeValue[s.CurLine];
    }
    return r;
}

std::string Announcement(const Readings& before, const State& after, bool refused) {
    std::string text;
    auto say = [&text](const std::string& part) {
        if (!text.empty())
            text += ". ";
        text += part;
    };
    if (refused)
        say("Not accepted");
    // The line just left, when this input stored it or changed what it holds.
    const int left = before.curLine;
    if (left != after.CurLine && isStored(after, left)) {
        const bool wasStored = left <= before.lastLine;
        if (!wasStored || after.TapeExpr[left] != before.lineExpr ||
            after.TapeValue[left] != before.lineValue)
            say(StoredLineReading(after, left));
    }
    // In subtotal mode the current line's reading carries the subtotal.
    const std::string total = TotalReading(after);
    if (total != before.total && after.SubMode == 0)
        say(total);
    const std::string current = CurrentLineReading(after);
    // Once anything has been said, the current line follows even if unchanged, so the listener
    // ends up knowing where the cursor is.
    if (current != before.currentLine || after.CurLine != before.curLine || !text.empty())
        say(current);
    return text;
}
