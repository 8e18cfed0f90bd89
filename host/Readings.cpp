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

std::string TapeSummary(const State& s) {
    const int lines = s.LastLine + 1;
    if (lines <= 0)
        return "";
    return (lines == 1 ? std::string("1 line") : std::to_string(lines) + " lines") + ", total " +
           SpokenAmount(s.GrandTotal);
}

std::string StartReading(const State& s) {
    const std::string summary = TapeSummary(s);
    return (summary.empty() ? "" : summary + ". ") + CurrentLineReading(s);
}

std::string TotalsReading(const State& s) {
    if (s.SubMode == 0)
        return "Total " + SpokenAmount(s.GrandTotal);
    return "Subtotal of " + rangeName(s) + ": " + SpokenAmount(s.SubTotal) + "; total " +
           SpokenAmount(s.GrandTotal);
}

std::string TaxLineReading(const State& s, int line) {
    return "Tax " + s.TaxPercent + " %: " + SpokenAmount(s.TapeValue[line]);
}

std::string StepWords(const State& after) {
    if (!after.history.taken)
        return "";
    const StepTaken& step = *after.history.taken;
    const std::string line = "line " + std::to_string(step.line + 1);
    if (step.typing)
        return "Undid the typing on " + line;
    const std::string did = step.redo ? "Redid " : "Undid ";
    switch (step.kind) {
    case Change::Line:
        return did + "the change to " + line;
    case Change::Note:
        return did + "the note on " + line;
    case Change::Insert:
        return did + "the line inserted as " + line;
    case Change::Remove:
        return did + "the removal of " + line;
    case Change::Tax:
        return did + "the tax line";
    case Change::Clear: {
        if (step.redo)
            return "Redid Clear";
        const int lines = after.LastLine + 1;
        return "Undid Clear: " +
               (lines == 1 ? std::string("1 line") : std::to_string(lines) + " lines") + " back";
    }
    case Change::Unrecorded:
        return step.redo ? "Back to the recorded tape" : "The changes not recorded are back";
    case Change::Paste:
        return did + "the lines pasted from " + line;
    }
    return "";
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

void AddWhatTheStateShows(Happened& h, const Readings& before, const State& after, Command ran,
                          bool lineKey) {
    h.cleared = ran == Command::ClearTape && TapeCleared(before, after);
    if (ran == Command::DeleteKey && LineRemoved(before, after))
        h.removedLine = before.curLine;
    else if (ran == Command::DeleteKey && LineEmptied(before, after))
        h.emptiedLine = after.CurLine;
    if (ran == Command::UndoChange || ran == Command::RedoChange)
        h.step = StepWords(after);
    // A Down during a readback only stops it.
    const bool stayed = !h.refused && before.curLine == after.CurLine && after.Speaking == 0;
    h.atTop = stayed && ran == Command::LineUp && after.CurLine == 0;
    h.atEnd = stayed && OnNewLine(after) && after.CurLen == 0 &&
              ((ran == Command::LineDown && lineKey) || ran == Command::PageScroll);
}

bool LineRemoved(const Readings& before, const State& after) {
    return after.LastLine == before.lastLine - 1 && after.CurLine == before.curLine;
}

bool LineEmptied(const Readings& before, const State& after) {
    return !before.editEmpty && after.CurLen == 0 && after.CurLine == before.curLine &&
           after.LastLine == before.lastLine;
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
    if (!h.step.empty())
        say(h.step);
    if (h.removedLine >= 0)
        say(lineName(h.removedLine) + " removed");
    if (h.emptiedLine >= 0)
        say(lineName(h.emptiedLine) + " emptied");
    if (h.atTop)
        say("Top of the tape");
    if (h.atEnd)
        say("End of the tape");
    // A readback that could not be heard read nothing: that it could not
    // is what is said.
    switch (h.soundFailed ? Happened::Readback::None : h.readback) {
    case Happened::Readback::None:
        break;
    case Happened::Readback::Stopped:
        say(h.stoppedAt < 0 ? (h.range ? "Stopped in the subtotal" : "Stopped in the total")
                            : "Stopped at line " + std::to_string(h.stoppedAt + 1));
        break;
    case Happened::Readback::Finished:
        say(h.range ? "Read to the end of the range" : "Read to the end of the tape");
        break;
    }
    if (h.recorded)
        say("Tape recorded");
    if (h.copied)
        say("Copied " + *h.copied);
    // The whole tape is too long to hear again.
    if (h.copiedTape)
        say("Copied the tape");
    switch (h.print) {
    case Happened::Print::None:
        break;
    case Happened::Print::Printed:
        say("Printed to " + h.printedTo);
        break;
    case Happened::Print::Cancelled:
        say("Printing cancelled");
        break;
    case Happened::Print::Failed:
        say("The tape could not be printed to " + h.printedTo);
        break;
    }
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
                         const std::string& current, Command ran) {
    std::string text = happened;
    auto say = [&text](const std::string& part) {
        if (!text.empty())
            text += ". ";
        text += part;
    };
    // A step taken back or done again puts a whole tape in place: its words
    // say what it was.
    const bool wholeTape = ran == Command::UndoChange || ran == Command::RedoChange;
    // The tax line is told as tax, wherever it was typed from.
    auto lineReading = [&](int line) {
        const bool taxLine =
            ran == Command::AddTax && line == after.LastLine && after.LastLine > before.lastLine;
        return taxLine ? TaxLineReading(after, line) : StoredLineReading(after, line);
    };
    // Several lines added at the end at once (a paste) are told by their
    // numbers: each of a column of them would be too long to hear.
    // A line typed on the new line and stored on the way counts apart.
    const int left = before.curLine;
    const int firstAdded = before.lastLine + 1;
    const int typedAndStored = left > before.lastLine && !before.editEmpty ? 1 : 0;
    const bool severalAdded = !wholeTape &&
                              after.LastLine - before.lastLine - typedAndStored >= 2 &&
                              after.CurLine == after.LastLine + 1;
    // The line just left, when this input stored it or changed what it holds.
    if (!wholeTape && left != after.CurLine && isStored(after, left) &&
        !(severalAdded && left >= firstAdded)) {
        const bool wasStored = left <= before.lastLine;
        if (!wasStored || after.TapeExpr[left] != before.lineExpr ||
            after.TapeValue[left] != before.lineValue)
            say(lineReading(left));
    }
    // A line added at the end while the user stood elsewhere: the tax line.
    const int added = after.LastLine;
    if (severalAdded)
        say("Lines " + std::to_string(firstAdded + 1) + " to " + std::to_string(added + 1) +
            " added");
    else if (!wholeTape && added > before.lastLine && after.CurLine == added + 1 && added != left)
        say(lineReading(added));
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
