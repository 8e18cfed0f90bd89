#include "host/Readings.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

#include "tape/Translate.h"
#include "tape/Utf8.h"

// A reading is a list of what the user would see, its parts joined by ", "
// (the line and its expression, its amount, its balance, its note), each
// part whole in the user's language; the sentences of an announcement are
// joined by ". ".

namespace {

// How a line's reading starts: its number and its expression.
std::string lineHeadPattern() {
    return Tr("Readings", "Line %1: %2");
}

std::string lineHead(int line, const std::string& expr) {
    return Fill(lineHeadPattern(), line + 1, expr);
}

std::string storedExpr(const std::string& expr) {
    return expr == "0" ? Tr("Readings", "blank") : expr;
}

bool isStored(const State& s, int line) {
    return line >= 0 && line <= s.LastLine;
}

// The subtotal's range as the user counts lines, first and last. The new
// line can be the anchor, but holds nothing, so the range is told up to the
// last stored line.
std::pair<int, int> subtotalRange(const State& s) {
    const int lo = std::min<int>(s.SubStart, s.CurLine);
    int hi = std::max<int>(s.SubStart, s.CurLine);
    if (hi > s.LastLine && lo <= s.LastLine)
        hi = s.LastLine;
    return {lo + 1, hi + 1};
}

std::string subtotalPrefix(const State& s) {
    if (s.SubMode == 0)
        return "";
    const auto [first, last] = subtotalRange(s);
    const std::string amount = SpokenAmount(s.SubTotal);
    if (first == last)
        return Fill(Tr("Readings", "Subtotal of line %1: %2"), first, amount) + ". ";
    return Fill(Tr("Readings", "Subtotal of lines %1 to %2: %3"), first, last, amount) + ". ";
}

// A line's note, which shows on the screen as a mark and a tooltip.
std::string noteWords(const State& s, int line) {
    const std::string& note = s.TapeNote[static_cast<std::size_t>(line)];
    return note.empty() ? "" : ", " + Fill(Tr("Readings", "note: %1"), note);
}

// The running balance after a stored line, as the printed tape gives it;
// on line 1 it is the line's own amount, and goes unsaid.
std::string balanceWords(const State& s, int line) {
    if (line == 0)
        return "";
    return ", " + Fill(Tr("Readings", "balance %1"), SpokenAmount(RunningBalance(s, line)));
}

// A blank line reads "0" in the edit line, as it is stored.
bool showsBlank(const State& s) {
    return isStored(s, s.CurLine) && s.TapeExpr[s.CurLine] == "0" && s.EditText == "0";
}

// The words of each cause, in the order of the causes; Unsaid names none.
struct RefusalText {
    Refusal why;
    const char* words;
};
constexpr RefusalText RefusalTexts[] = {
    {Refusal::Unsaid, ""},
    {Refusal::NestedParentheses, TrMark("Refusal", "a parenthesis inside a parenthesis")},
    {Refusal::UnopenedParenthesis,
     TrMark("Refusal", "a parenthesis is closed that was not opened")},
    {Refusal::OpenParenthesis, TrMark("Refusal", "a parenthesis is not closed")},
    {Refusal::MorePointsThanDigits, TrMark("Refusal", "more points than digits")},
    {Refusal::EndsWithOperator, TrMark("Refusal", "the line ends with an operator")},
    {Refusal::OperatorFirst, TrMark("Refusal", "times or divided by needs a number before it")},
    {Refusal::TwoOperators, TrMark("Refusal", "two operators in a row")},
    {Refusal::EmptyParentheses, TrMark("Refusal", "nothing between the parentheses")},
    {Refusal::NumberMissing, TrMark("Refusal", "an operator needs a number after it")},
    {Refusal::NumberAfterParenthesis,
     TrMark("Refusal", "a number right after a closing parenthesis")},
    {Refusal::TwoPoints, TrMark("Refusal", "two points in one number")},
    {Refusal::PointAlone, TrMark("Refusal", "a point without digits")},
    {Refusal::StrayCharacter, TrMark("Refusal", "a character that is not part of a sum")},
    {Refusal::DivisionByZero, TrMark("Refusal", "division by zero")},
    {Refusal::AmountTooLarge, TrMark("Refusal", "the amount is too large")},
    {Refusal::TotalTooLarge, TrMark("Refusal", "the total would be too large")},
    {Refusal::LineTooLong, TrMark("Refusal", "the line is too long")},
    {Refusal::LineEmpty, TrMark("Refusal", "the line is empty")},
    {Refusal::CursorNotAtEnd, TrMark("Refusal", "percent goes at the end of the line")},
    {Refusal::AmountAboveTooLong, TrMark("Refusal", "the amount above is too long to go on from")},
    {Refusal::TapeFull, TrMark("Refusal", "the tape is full")},
    {Refusal::LastLineOfTape, TrMark("Refusal", "line 100 is the last line of the tape")},
    {Refusal::NewLineFollows, TrMark("Refusal", "the new line already follows the last line")},
    {Refusal::NoStoredLineToNote, TrMark("Refusal", "no stored line to note")},
    {Refusal::NothingToUndo, TrMark("Refusal", "nothing to undo")},
    {Refusal::NothingToRedo, TrMark("Refusal", "nothing to redo")},
    {Refusal::SubtotalTooLarge, TrMark("Refusal", "the subtotal is too large")},
    {Refusal::NoRoomForTax, TrMark("Refusal", "no room on the tape for the tax line")},
    {Refusal::TaxLineTooLong, TrMark("Refusal", "the tax line is too long")},
    {Refusal::RecordInSubtotalMode, TrMark("Refusal", "the tape is not recorded in subtotal mode")},
    {Refusal::RecordFailed, TrMark("Refusal", "the tape could not be recorded")},
    {Refusal::NotATaxRate, TrMark("Refusal", "a tax rate is a percent such as 8.25")},
    {Refusal::NoTaxToBackOut, TrMark("Refusal", "there is no tax to back out at this rate")},
    {Refusal::NothingToPaste, TrMark("Refusal", "there is nothing to paste")},
    {Refusal::PastedNoAmount, TrMark("Refusal", "what was pasted is no amount")},
    {Refusal::AmbiguousComma,
     TrMark("Refusal",
            "a comma followed by three digits could group thousands or be a decimal point")},
    {Refusal::NoRoomForPasted, TrMark("Refusal", "no room on the tape for the lines pasted")},
};

// Each cause stands at its own place in the table, and the last cause has
// its row.
constexpr bool EachCauseInItsRow() {
    for (std::size_t i = 0; i < std::size(RefusalTexts); ++i)
        if (static_cast<std::size_t>(RefusalTexts[i].why) != i)
            return false;
    return true;
}
static_assert(EachCauseInItsRow(), "a cause's words stand in its own row");
static_assert(std::size(RefusalTexts) == static_cast<std::size_t>(LastRefusal) + 1,
              "every cause has its words");

} // namespace

std::string SpokenAmount(Amount a) {
    std::string text = FormatAmount(a);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

std::string StoredLineReading(const State& s, int line) {
    return lineHead(line, storedExpr(s.TapeExpr[line])) + ", " + SpokenAmount(s.TapeValue[line]) +
           noteWords(s, line);
}

bool EditingStoredLine(const State& s) {
    return isStored(s, s.CurLine) && s.EditText != s.TapeExpr[s.CurLine];
}

std::string EditLineReading(const State& s, bool stillEditing) {
    std::string expr;
    if (s.CurLen > 0)
        expr = s.EditText.substr(0, s.CurLen);
    else if (showsBlank(s))
        expr = Tr("Readings", "blank");
    else
        expr = Tr("Readings", "empty");
    std::string text = lineHead(s.CurLine, expr);
    if (!isStored(s, s.CurLine))
        return text;
    if (EditingStoredLine(s) || stillEditing)
        return text + ", " +
               Fill(Tr("Readings", "editing; stored %1, %2"), storedExpr(s.TapeExpr[s.CurLine]),
                    SpokenAmount(s.TapeValue[s.CurLine])) +
               balanceWords(s, s.CurLine) + noteWords(s, s.CurLine);
    return text + ", " + SpokenAmount(s.TapeValue[s.CurLine]) + balanceWords(s, s.CurLine) +
           noteWords(s, s.CurLine);
}

std::string CurrentLineReading(const State& s, bool stillEditing) {
    return subtotalPrefix(s) + EditLineReading(s, stillEditing);
}

int CurrentLineCaret(const State& s) {
    // The expression starts where the line's head puts it, in whatever
    // order a translation gives the number and the expression; counted in
    // characters, as the screen reader counts them.
    const std::string pattern = lineHeadPattern();
    const std::string beforeExpr =
        Fill(std::string_view(pattern).substr(0, pattern.find("%2")), s.CurLine + 1);
    const std::size_t expressionStart =
        Utf8Characters(subtotalPrefix(s)) + Utf8Characters(beforeExpr);
    return static_cast<int>(expressionStart) + (s.CurLen > 0 ? s.CurPos : 0);
}

std::string TotalReading(const State& s) {
    if (s.SubMode != 0)
        return Fill(Tr("Readings", "Subtotal %1"), SpokenAmount(s.SubTotal));
    // An empty tape shows a blank total field, which is a total of 0.
    return Fill(Tr("Readings", "Total %1"), SpokenAmount(s.GrandTotal));
}

std::string TapeSummary(const State& s) {
    const int lines = s.LastLine + 1;
    if (lines <= 0)
        return "";
    const std::string total = SpokenAmount(s.GrandTotal);
    if (lines == 1)
        return Fill(Tr("Readings", "1 line, total %1"), total);
    return Fill(Tr("Readings", "%n lines, total %1", nullptr, lines), total);
}

std::string StartReading(const State& s) {
    const std::string summary = TapeSummary(s);
    return (summary.empty() ? "" : summary + ". ") + CurrentLineReading(s);
}

std::string TotalsReading(const State& s) {
    const std::string total = SpokenAmount(s.GrandTotal);
    if (s.SubMode == 0)
        return Fill(Tr("Readings", "Total %1"), total);
    const auto [first, last] = subtotalRange(s);
    const std::string subtotal = SpokenAmount(s.SubTotal);
    if (first == last)
        return Fill(Tr("Readings", "Subtotal of line %1: %2; total %3"), first, subtotal, total);
    return Fill(Tr("Readings", "Subtotal of lines %1 to %2: %3; total %4"), first, last, subtotal,
                total);
}

std::string TaxLineReading(const State& s, int line) {
    return Fill(Tr("Readings", "Tax %1 %: %2"), s.TaxPercent, SpokenAmount(s.TapeValue[line]));
}

std::string StepWords(const State& after) {
    if (!after.history.taken)
        return "";
    const StepTaken& step = *after.history.taken;
    const int line = step.line + 1;
    if (step.typing)
        return Fill(Tr("Readings", "Undid the typing on line %1"), line);
    const bool redo = step.redo;
    // A step on one line, said with its number.
    auto ofLine = [redo, line](const char* redid, const char* undid) {
        return Fill(Tr("Readings", redo ? redid : undid), line);
    };
    switch (step.kind) {
    case Change::Line:
        return ofLine(TrMark("Readings", "Redid the change to line %1"),
                      TrMark("Readings", "Undid the change to line %1"));
    case Change::Note:
        return ofLine(TrMark("Readings", "Redid the note on line %1"),
                      TrMark("Readings", "Undid the note on line %1"));
    case Change::Insert:
        return ofLine(TrMark("Readings", "Redid the line inserted as line %1"),
                      TrMark("Readings", "Undid the line inserted as line %1"));
    case Change::Remove:
        return ofLine(TrMark("Readings", "Redid the removal of line %1"),
                      TrMark("Readings", "Undid the removal of line %1"));
    case Change::Tax:
        return redo ? Tr("Readings", "Redid the tax line") : Tr("Readings", "Undid the tax line");
    case Change::Clear: {
        if (redo)
            return Tr("Readings", "Redid Clear");
        const int lines = after.LastLine + 1;
        if (lines == 1)
            return Tr("Readings", "Undid Clear: 1 line back");
        return Tr("Readings", "Undid Clear: %n lines back", nullptr, lines);
    }
    case Change::Unrecorded:
        return redo ? Tr("Readings", "Back to the recorded tape")
                    : Tr("Readings", "The changes not recorded are back");
    case Change::Paste:
        return ofLine(TrMark("Readings", "Redid the lines pasted from line %1"),
                      TrMark("Readings", "Undid the lines pasted from line %1"));
    case Change::Added:
        return ofLine(TrMark("Readings", "Redid the lines added from line %1"),
                      TrMark("Readings", "Undid the lines added from line %1"));
    }
    return "";
}

std::string TaxRateReading(const State& s) {
    return Fill(Tr("Readings", "Tax rate %1 percent"), s.TaxPercent);
}

std::string RowReading(const State& s, int row, bool stillEditing) {
    const int line = s.TopLine + row;
    if (line == s.CurLine)
        return EditLineReading(s, stillEditing);
    if (isStored(s, line))
        return StoredLineReading(s, line);
    return Tr("Readings", "Empty row");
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
    const auto row = static_cast<std::size_t>(why);
    if (row >= std::size(RefusalTexts) || *RefusalTexts[row].words == '\0')
        return "";
    return Tr("Refusal", RefusalTexts[row].words);
}

std::string RefusalWords(Refusal why) {
    const std::string reason = RefusalReason(why);
    return reason.empty() ? Tr("Refusal", "Not accepted")
                          : Fill(Tr("Refusal", "Not accepted: %1"), reason);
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
        say(Fill(Tr("Readings", "Line %1 removed"), h.removedLine + 1));
    if (h.emptiedLine >= 0)
        say(Fill(Tr("Readings", "Line %1 emptied"), h.emptiedLine + 1));
    if (h.atTop)
        say(Tr("Readings", "Top of the tape"));
    if (h.atEnd)
        say(Tr("Readings", "End of the tape"));
    // A readback that could not be heard read nothing: that it could not
    // is what is said, to the ear as to the eye.
    const bool readbackUnheard = h.soundFailed && h.readback != Happened::Readback::None;
    if (readbackUnheard)
        say(Tr("Readings", "No sound could be played"));
    switch (readbackUnheard ? Happened::Readback::None : h.readback) {
    case Happened::Readback::None:
        break;
    case Happened::Readback::Stopped:
        if (h.stoppedAt >= 0)
            say(Fill(Tr("Readings", "Stopped at line %1"), h.stoppedAt + 1));
        else
            say(h.range ? Tr("Readings", "Stopped in the subtotal")
                        : Tr("Readings", "Stopped in the total"));
        break;
    case Happened::Readback::Finished:
        say(h.range ? Tr("Readings", "Read to the end of the range")
                    : Tr("Readings", "Read to the end of the tape"));
        break;
    }
    if (h.recorded)
        say(Tr("Readings", "Tape recorded"));
    if (h.copied)
        say(Fill(Tr("Readings", "Copied %1"), *h.copied));
    // The whole tape is too long to hear again.
    if (h.copiedTape)
        say(Tr("Readings", "Copied the tape"));
    switch (h.print) {
    case Happened::Print::None:
        break;
    case Happened::Print::Printed:
        say(Fill(Tr("Readings", "Printed to %1"), h.printedTo));
        break;
    case Happened::Print::Cancelled:
        say(Tr("Readings", "Printing cancelled"));
        break;
    case Happened::Print::Failed:
        say(Fill(Tr("Readings", "The tape could not be printed to %1"), h.printedTo));
        break;
    }
    if (h.cleared)
        say(Tr("Readings", "Tape cleared"));
    return text;
}

std::string SignWords(const Happened& h) {
    // A cleared tape shows itself.
    Happened shown = h;
    shown.cleared = false;
    std::string text = HappenedWords(shown);
    // A sound that failed outside a readback (the error sound of a key not
    // accepted) is shown, not told: the key's own words say what it did.
    if (h.soundFailed && h.readback == Happened::Readback::None)
        text += std::string(text.empty() ? "" : ". ") + Tr("Readings", "No sound could be played");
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
        say(Fill(Tr("Readings", "Lines %1 to %2 added"), firstAdded + 1, added + 1));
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
