/*
 * Enters a batch of expressions on a tape, all or nothing. AddLines first works out each amount on
 * a separate State with the Quiet platform, then checks the room and the running total, and
 * changes the given State only when everything has passed; a refusal carries the zero-based index
 * of the line and its cause. AddLinesToContent does the same for tape content without a window, by
 * building a State from it and reading the result back.
 */
#include "commands/AddLines.h"

#include <algorithm>
#include <array>

#include "commands/TapeContent.h"
#include "commands/Undo.h"
#include "eval/Evaluate.h"
#include "tape/Display.h"
#include "tape/Keys.h"

namespace {

// The platform of a line checked on the side: it shows, plays and asks
// nothing, and keeps the first cause the evaluator gives.
class Quiet : public PlatformOfAllRoles {
  public:
    Refusal why = Refusal::Unsaid;
    void setLabel(Label, int, const std::string&) override {}
    void setRowNote(int, const std::string&) override {}
    void focusSink() override {}
    Played playWave(const std::string&) override { return Played::Heard; }
    void finishSound() override {}
    void systemBeep() override {}
    void refused(Refusal cause) override {
        if (why == Refusal::Unsaid)
            why = cause;
    }
    bool askOkCancel(const std::string&) override { return false; }
    std::optional<std::string> askText(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    int askChoice(const std::string&, const std::vector<std::string>& answers) override {
        return static_cast<int>(answers.size()) - 1;
    }
    void notify(const std::string&) override {}
    void setClipboard(const std::string&) override {}
    void setClipboardTable(const std::string&, const std::string&) override {}
    std::optional<std::string> clipboardText() override { return std::nullopt; }
    void printTape(const std::string&) override {}
    void pumpEvents() override {}
    void whenIdle(std::function<void()>) override {}
    void after(std::chrono::milliseconds, std::function<void()>) override {}
    std::tm localTime() override { return {}; }
    std::tm localTimeAt(std::time_t) override { return {}; }
};

// The line's amount as Enter would store it, or why it would be refused.
Refusal valueOf(const std::string& expression, Amount& value) {
    if (const Refusal typed = TypedLineRefusal(expression); typed != Refusal::Unsaid)
        return typed;
    Quiet quiet;
    State line(quiet);
    SetEditText(line, expression);
    CheckExpr(line);
    // An error flagged without a call to refused still needs a cause, so it is told as a stray
    // character. value is written only when the line passes.
    if (line.ErrFlag == FlagSet)
        return quiet.why == Refusal::Unsaid ? Refusal::StrayCharacter : quiet.why;
    if (AmountOverLimit(line.LineValue))
        return Refusal::AmountTooLarge;
    value = line.LineValue;
    return Refusal::Unsaid;
}

} // namespace

Refusal TypedLineRefusal(const std::string& expression) {
    if (expression.empty() ||
        std::all_of(expression.begin(), expression.end(), [](char c) { return c == ' '; }))
        return Refusal::LineEmpty;
    if (expression.size() > static_cast<std::size_t>(EditSize))
        return Refusal::LineTooLong;
    for (const char c : expression)
        if (!IsLineCharacter(static_cast<unsigned char>(c)) && !IsOperator(c))
            return Refusal::StrayCharacter;
    return Refusal::Unsaid;
}

LinesAdded AddLines(State& s, const std::vector<std::string>& expressions) {
    std::vector<Amount> values(expressions.size());
    for (std::size_t i = 0; i < expressions.size(); ++i)
        if (const Refusal why = valueOf(expressions[i], values[i]); why != Refusal::Unsaid)
            return {false, i, why};
    // Room for every line, and for the new line after the last of them.
    const auto room = static_cast<std::size_t>(std::max(0, LastTapeLine - 1 - s.LastLine));
    // With room for 3 and 5 lines given, index 3, the fourth line, is the first that doesn't fit.
    // The max above keeps a negative difference from turning into a huge unsigned number.
    if (expressions.size() > room)
        return {false, room, Refusal::TapeFull};
    // Summed in a copy and tested after each line, so a line that crosses the limit is refused
    // even where a later negative one would bring the total back.
    Amount total = s.GrandTotal;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (AmountOverLimit(total += values[i]))
            return {false, i, Refusal::TotalTooLarge};
    if (expressions.empty())
        return {true};

    // The line being typed stays as it is: on a stored line, where it is;
    // on the new line, which moves below the lines added.
    const bool onNewLine = OnNewLine(s);
    const auto cells = s.EditCell;
    const auto typed = s.TypedCell;
    const std::string text = s.EditText;
    const std::int16_t pos = s.CurPos, len = s.CurLen;

    // Has to come before the append: LastLine + 1 is the first added line only while LastLine is
    // still the old one.
    BeforeTapeChange(s, Change::Added, s.LastLine + 1);
    AppendStoredLines(s, expressions, values);
    s.GrandTotal = total;
    if (onNewLine) {
        s.CurLine = static_cast<std::int16_t>(s.LastLine + 1);
        // Scrolls just far enough to put the new line on the last row: were LastRow 6, TopLine 0
        // and CurLine 9 would give TopLine 3.
        if (s.CurLine > s.TopLine + LastRow)
            s.TopLine = static_cast<std::int16_t>(s.CurLine - LastRow);
    }
    RedrawTape(s);
    s.EditCell = cells;
    s.TypedCell = typed;
    s.EditText = text;
    s.CurPos = pos;
    s.CurLen = len;
    // The edit line is shown again only when it holds something the tape doesn't: text typed on
    // the new line, or an edit that differs from the stored expression.
    if (onNewLine ? len > 0 : text != s.TapeExpr[static_cast<std::size_t>(s.CurLine)])
        ShowEditLine(s);
    SetLabel(s, Label::TotalWin, 0, FormatAmount(s.GrandTotal));
    return {true};
}

LinesAdded AddLinesToContent(StateFileContent& content,
                             const std::vector<std::string>& expressions) {
    Quiet quiet;
    State tape(quiet);
    tape.TaxPercent = content.taxPercent;
    tape.ConfirmMode = content.confirmMode;
    SetStoredLines(tape, content.lines);
    // Without lines the total starts at 0, whatever the content says.
    tape.GrandTotal = content.lines.empty() ? 0 : content.total;
    tape.CurLine = static_cast<std::int16_t>(tape.LastLine + 1);
    tape.TopLine = static_cast<std::int16_t>(std::max(0, tape.CurLine - LastRow));
    const LinesAdded added = AddLines(tape, expressions);
    if (added.added) {
        // The old status is put back over whatever RecordedContent gives. After a refusal content
        // stays as it was.
        const FileStatus status = content.status;
        content = RecordedContent(tape);
        content.status = status;
    }
    return added;
}
