#include "totals/Tax.h"

#include "tape/Navigate.h"
#include "voice/Sound.h"

namespace {

// Brings the end of the tape up so that the tax line lands in row 5 and the
// line after it, which the commit makes current, still fits in row 6.
void scrollToEnd(State& s) {
    s.TopLine = static_cast<std::int16_t>(s.LastLine - 4);
    for (int r = 0; r <= 4; ++r)
        RenderRow(s, r);
    SetLabel(s, Label::AnsWin, 5, BlankAnswer);
    SetLabel(s, Label::EqaWin, 6, "");
}

} // namespace

void AddTax(State& s) {
    bool commit = true;
    if (s.LastLine < 0) {
        // Stricter than EditEmpty: a "0" typed on the empty tape stops here
        // too, wherever the cursor stands, as there is nothing to tax.
        if (s.CurLen == 0 || s.EditText == "0")
            return;
    } else if (s.CurLine > s.LastLine && EditEmpty(s)) {
        commit = false;
    }

    if (!commit) {
        if (s.GrandTotal == 0) {
            ShowCurrentLine(s);
            return;
        }
        if (s.LastLine > 97) {
            ShowCurrentLine(s);
            ErrorBeep(s);
            return;
        }
        if (s.LastLine - s.TopLine > 4)
            scrollToEnd(s);
    } else {
        CommitLine(s);
        if (s.ErrFlag == True)
            return;
        if (s.GrandTotal == 0) {
            RenderRow(s, CurrentRow(s));
            ShowCurrentLine(s);
            return;
        }
        if (s.LastLine > 97) {
            RenderRow(s, CurrentRow(s));
            ErrorBeep(s);
            ShowCurrentLine(s);
            return;
        }
        if (s.LastLine - s.TopLine > 4) {
            scrollToEnd(s);
            SetLabel(s, Label::AnsWin, 6, BlankAnswer);
        } else {
            RenderRow(s, CurrentRow(s));
        }
    }

    s.CurLine = static_cast<std::int16_t>(s.LastLine + 1);

    std::string expr = AmountText(s.GrandTotal) + "*" + s.TaxRate;
    int n = static_cast<int>(expr.size());
    if (n > EditSize) {
        // The view has already moved to the end: the user is left on the
        // empty new line there.
        ErrorBeep(s);
        ShowCurrentLine(s);
        return;
    }
    for (int i = 0; i < n; ++i)
        s.EditCell[i] = expr[i];
    s.EditText = expr;
    s.CurLen = static_cast<std::int16_t>(n);
    s.CurPos = static_cast<std::int16_t>(n < EditSize ? n : EditSize - 1);
    ShowEditLine(s);

    // Stored like any typed line; a refused tax line stays in the edit line.
    LineDown(s);
}
