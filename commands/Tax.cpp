#include "commands/Tax.h"

#include "commands/Navigate.h"
#include "commands/Undo.h"
#include "store/TaxRate.h"
#include "tape/Display.h"
#include "tape/Sound.h"

namespace {

// The tax line lands one row above the bottom, so that the line after it,
// which the commit makes current, still fits in the view.
constexpr int TaxRow = LastRow - 1;

// The tax line and the new line after it both need room on the tape.
constexpr int LastLineBeforeTax = LastTapeLine - 2;

// Brings the end of the tape up so that the tax line lands in its row.
void scrollToEnd(State& s) {
    s.TopLine = static_cast<std::int16_t>(s.LastLine - (TaxRow - 1));
    for (int r = 0; r < TaxRow; ++r)
        RenderRow(s, r);
    SetLabel(s, Label::AnsWin, TaxRow, BlankAnswer);
    SetLabel(s, Label::EqaWin, LastRow, "");
}

} // namespace

void AddTax(State& s) {
    bool commit = true;
    if (s.LastLine < 0) {
        // Stricter than EditEmpty: a "0" typed on the empty tape stops here
        // too, wherever the cursor stands, as there is nothing to tax.
        if (s.CurLen == 0 || s.EditText == "0")
            return;
    } else if (OnNewLine(s) && EditEmpty(s)) {
        commit = false;
    }

    if (!commit) {
        if (s.GrandTotal == 0) {
            ShowCurrentLine(s);
            return;
        }
        if (s.LastLine > LastLineBeforeTax) {
            ShowCurrentLine(s);
            ErrorBeep(s, Refusal::NoRoomForTax);
            return;
        }
        if (s.LastLine - s.TopLine > TaxRow - 1)
            scrollToEnd(s);
    } else {
        if (!LineCommitted(s))
            return;
        if (s.GrandTotal == 0) {
            RenderRow(s, CurrentRow(s));
            ShowCurrentLine(s);
            return;
        }
        if (s.LastLine > LastLineBeforeTax) {
            RenderRow(s, CurrentRow(s));
            ErrorBeep(s, Refusal::NoRoomForTax);
            ShowCurrentLine(s);
            return;
        }
        if (s.LastLine - s.TopLine > TaxRow - 1) {
            scrollToEnd(s);
            SetLabel(s, Label::AnsWin, LastRow, BlankAnswer);
        } else {
            RenderRow(s, CurrentRow(s));
        }
    }

    s.CurLine = static_cast<std::int16_t>(s.LastLine + 1);

    std::string expr = AmountText(s.GrandTotal) + "*" + TaxRateFromPercent(s.TaxPercent);
    if (expr.size() > static_cast<std::size_t>(EditSize)) {
        // The view has already moved to the end: the user is left on the
        // empty new line there.
        ErrorBeep(s, Refusal::TaxLineTooLong);
        ShowCurrentLine(s);
        return;
    }
    // The step is the tax line, though a typed line may have been stored on
    // the way; a refused tax line changes nothing and makes no step.
    BeforeTapeChange(s, Change::Tax, s.CurLine);
    SetEditText(s, expr);
    ShowEditLine(s);

    // Stored like any typed line; a refused tax line stays in the edit line.
    LineDown(s);
}
