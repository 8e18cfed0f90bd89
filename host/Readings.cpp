#include "host/Readings.h"

#include <algorithm>

namespace {

std::string lineName(int line) {
    return "Line " + std::to_string(line + 1);
}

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

std::string subtotalPrefix(const State& s) {
    if (s.SubMode == 0)
        return "";
    return "Subtotal of " + rangeName(s) + ": " + SpokenAmount(s.SubTotal) + ". ";
}

// A line's note, which shows on the screen as a mark and a tooltip.
std::string noteWords(const State& s, int line) {
    const std::string& note = s.TapeNote[static_cast<std::size_t>(line)];
    return note.empty() ? "" : ", note: " + note;
}

// The running balance after a stored line, as the printed tape gives it;
// on line 1 it is the line's own amount, and goes unsaid.
std::string balanceWords(const State& s, int line) {
    if (line == 0)
        return "";
    return ", balance " + SpokenAmount(RunningBalance(s, line));
}

// A blank line reads "0" in the edit line, as it is stored.
bool showsBlank(const State& s) {
    return isStored(s, s.CurLine) && s.TapeExpr[s.CurLine] == "0" && s.EditText == "0";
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
           SpokenAmount(s.TapeValue[line]) + noteWords(s, line);
}

bool EditingStoredLine(const State& s) {
    return isStored(s, s.CurLine) && s.EditText != s.TapeExpr[s.CurLine];
}

std::string EditLineReading(const State& s, bool stillEditing) {
    std::string expr;
    if (s.CurLen > 0)
        expr = s.EditText.substr(0, s.CurLen);
    else if (showsBlank(s))
        expr = "blank";
    else
        expr = "empty";
    std::string text = lineName(s.CurLine) + ": " + expr;
    if (!isStored(s, s.CurLine))
        return text;
    if (EditingStoredLine(s) || stillEditing)
        return text + ", editing; stored " + storedExpr(s.TapeExpr[s.CurLine]) + ", " +
               SpokenAmount(s.TapeValue[s.CurLine]) + balanceWords(s, s.CurLine) +
               noteWords(s, s.CurLine);
    return text + ", " + SpokenAmount(s.TapeValue[s.CurLine]) + balanceWords(s, s.CurLine) +
           noteWords(s, s.CurLine);
}

std::string CurrentLineReading(const State& s, bool stillEditing) {
    return subtotalPrefix(s) + EditLineReading(s, stillEditing);
}

int CurrentLineCaret(const State& s) {
    const std::size_t expressionStart = subtotalPrefix(s).size() + lineName(s.CurLine).size() + 2;
    return static_cast<int>(expressionStart) + (s.CurLen > 0 ? s.CurPos : 0);
}

std::string TotalReading(const State& s) {
    if (s.SubMode != 0)
        return "Subtotal " + SpokenAmount(s.SubTotal);
    // An empty tape shows a blank total field, which is a total of 0.
    return "Total " + SpokenAmount(s.GrandTotal);
}

std::string TaxRateReading(const State& s) {
    return "Tax rate " + s.TaxPercent + " percent";
}

std::string RowReading(const State& s, int row, bool stillEditing) {
    const int line = s.TopLine + row;
    if (line == s.CurLine)
        return EditLineReading(s, stillEditing);
    if (isStored(s, line))
        return StoredLineReading(s, line);
    return "Empty row";
}

Readings TakeReadings(const State& s, const std::string& currentLine) {
    Readings r;
    r.currentLine = currentLine;
    r.total = TotalReading(s);
    r.curLine = s.CurLine;
    r.lastLine = s.LastLine;
    r.subMode = s.SubMode != 0;
    r.editEmpty = s.CurLen == 0;
    r.taxPercent = s.TaxPercent;
    if (isStored(s, s.CurLine)) {
        r.lineExpr = s.TapeExpr[s.CurLine];
        r.lineValue = s.TapeValue[s.CurLine];
    }
    return r;
}

bool SameStoredLine(const Readings& before, const State& after) {
    return before.curLine == after.CurLine && before.lastLine == after.LastLine &&
           isStored(after, after.CurLine) && before.lineExpr == after.TapeExpr[after.CurLine] &&
           before.lineValue == after.TapeValue[after.CurLine];
}

bool TapeCleared(const Readings& before, const State& after) {
    return !before.subMode && after.LastLine < 0 && after.CurLen == 0 &&
           (before.lastLine >= 0 || !before.editEmpty);
}

std::string RefusalReason(Refusal why) {
    switch (why) {
    case Refusal::Unsaid:
        return "";
    case Refusal::NestedParentheses:
        return "a parenthesis inside a parenthesis";
    case Refusal::UnopenedParenthesis:
        return "a parenthesis is closed that was not opened";
    case Refusal::OpenParenthesis:
        return "a parenthesis is not closed";
    case Refusal::MorePointsThanDigits:
        return "more points than digits";
    case Refusal::EndsWithOperator:
        return "the line ends with an operator";
    case Refusal::OperatorFirst:
        return "times or divided by needs a number before it";
    case Refusal::TwoOperators:
        return "two operators in a row";
    case Refusal::EmptyParentheses:
        return "nothing between the parentheses";
    case Refusal::NumberMissing:
        return "an operator needs a number after it";
    case Refusal::NumberAfterParenthesis:
        return "a number right after a closing parenthesis";
    case Refusal::TwoPoints:
        return "two points in one number";
    case Refusal::PointAlone:
        return "a point without digits";
    case Refusal::StrayCharacter:
        return "a character that is not part of a sum";
    case Refusal::DivisionByZero:
        return "division by zero";
    case Refusal::AmountTooLarge:
        return "the amount is too large";
    case Refusal::TotalTooLarge:
        return "the total would be too large";
    case Refusal::LineTooLong:
        return "the line is too long";
    case Refusal::LineEmpty:
        return "the line is empty";
    case Refusal::CursorNotAtEnd:
        return "percent goes at the end of the line";
    case Refusal::AmountAboveTooLong:
        return "the amount above is too long to go on from";
    case Refusal::TapeFull:
        return "the tape is full";
    case Refusal::LastLineOfTape:
        return "line 100 is the last line of the tape";
    case Refusal::NewLineFollows:
        return "the new line already follows the last line";
    case Refusal::NoStoredLineToNote:
        return "no stored line to note";
    case Refusal::NothingToUndo:
        return "nothing to undo";
    case Refusal::NothingToRedo:
        return "nothing to redo";
    case Refusal::SubtotalTooLarge:
        return "the subtotal is too large";
    case Refusal::NoRoomForTax:
        return "no room on the tape for the tax line";
    case Refusal::TaxLineTooLong:
        return "the tax line is too long";
    case Refusal::RecordInSubtotalMode:
        return "the tape is not recorded in subtotal mode";
    case Refusal::RecordFailed:
        return "the tape could not be recorded";
    case Refusal::NotATaxRate:
        return "a tax rate is a percent such as 8.25";
    case Refusal::NoTaxToBackOut:
        return "there is no tax to back out at this rate";
    case Refusal::NothingToPaste:
        return "there is nothing to paste";
    case Refusal::PastedNoAmount:
        return "what was pasted is no amount";
    case Refusal::AmbiguousComma:
        return "a comma followed by three digits could group thousands or be a decimal point";
    case Refusal::NoRoomForPasted:
        return "no room on the tape for the lines pasted";
    }
    return "";
}

std::string RefusalWords(Refusal why) {
    const std::string reason = RefusalReason(why);
    return reason.empty() ? "Not accepted" : "Not accepted: " + reason;
}

std::string HappenedWords(const Happened& h) {
    std::string text;
    auto say = [&text](const std::string& part) {
        if (!text.empty())
            text += ". ";
        text += part;
    };
    if (h.refused)
        say(h.notice.empty() ? RefusalWords(h.reason) : h.notice.substr(0, h.notice.find('\n')));
    if (h.recorded)
        say("Tape recorded");
    if (h.copied)
        say("Copied " + *h.copied);
    // The whole tape is too long to hear again.
    if (h.copiedTape)
        say("Copied the tape");
    if (h.cleared)
        say("Tape cleared");
    return text;
}

std::string SignWords(const Happened& h) {
    // A cleared tape shows itself.
    Happened shown = h;
    shown.cleared = false;
    std::string text = HappenedWords(shown);
    if (h.soundFailed)
        text += std::string(text.empty() ? "" : ". ") + "No sound could be played";
    return text;
}

std::string Announcement(const Readings& before, const State& after, const std::string& happened,
                         const std::string& current) {
    std::string text = happened;
    auto say = [&text](const std::string& part) {
        if (!text.empty())
            text += ". ";
        text += part;
    };
    // Several lines added at the end at once (a paste) are told by their
    // numbers: each of a column of them would be too long to hear.
    // A line typed on the new line and stored on the way counts apart.
    const int left = before.curLine;
    const int firstAdded = before.lastLine + 1;
    const int typedAndStored = left > before.lastLine && !before.editEmpty ? 1 : 0;
    const bool severalAdded = after.LastLine - before.lastLine - typedAndStored >= 2 &&
                              after.CurLine == after.LastLine + 1;
    // The line just left, when this input stored it or changed what it holds.
    if (left != after.CurLine && isStored(after, left) && !(severalAdded && left >= firstAdded)) {
        const bool wasStored = left <= before.lastLine;
        if (!wasStored || after.TapeExpr[left] != before.lineExpr ||
            after.TapeValue[left] != before.lineValue)
            say(StoredLineReading(after, left));
    }
    // A line added at the end while the user stood elsewhere: the tax line.
    const int added = after.LastLine;
    if (severalAdded)
        say("Lines " + std::to_string(firstAdded + 1) + " to " + std::to_string(added + 1) +
            " added");
    else if (added > before.lastLine && after.CurLine == added + 1 && added != left)
        say(StoredLineReading(after, added));
    if (after.TaxPercent != before.taxPercent)
        say(TaxRateReading(after));
    // In subtotal mode the current line's reading carries the subtotal.
    const std::string total = TotalReading(after);
    if (total != before.total && after.SubMode == 0)
        say(total);
    if (current != before.currentLine || after.CurLine != before.curLine || !text.empty())
        say(current);
    return text;
}
