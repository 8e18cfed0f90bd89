#include "tape/Navigate.h"

#include "eval/Evaluate.h"
#include "totals/Subtotal.h"
#include "voice/Sound.h"

namespace {

constexpr int LastIndex = TapeSize - 1;

bool fullTape(const State& s) {
    return s.LastLine == LastIndex;
}

bool onNewLine(const State& s) {
    return s.CurLine > s.LastLine;
}

void refuse(State& s) {
    s.ErrFlag = True;
    ErrorBeep(s);
}

void setView(State& s, int top, int line) {
    s.TopLine = static_cast<std::int16_t>(top);
    s.CurLine = static_cast<std::int16_t>(line);
}

} // namespace

void CommitLine(State& s) {
    s.ErrFlag = False;
    if (onNewLine(s) ? EditEmpty(s) : s.EditText == s.TapeExpr[s.CurLine])
        return;

    // The evaluator sounds its own refusals; sounding here as well would beep
    // twice for one bad line.
    CheckExpr(s);
    if (s.ErrFlag == True)
        return;

    // Rounding to cents can carry a value just below the limit up onto it, so
    // the line is checked again after evaluation.
    if (AmountOverLimit(s.LineValue)) {
        refuse(s);
        return;
    }
    Amount total = onNewLine(s) ? s.GrandTotal + s.LineValue
                                : s.GrandTotal - s.TapeValue[s.CurLine] + s.LineValue;
    if (AmountOverLimit(total)) {
        refuse(s);
        return;
    }

    // An emptied line is kept as a blank line, never as an empty expression.
    s.TapeExpr[s.CurLine] = s.EditText.empty() ? "0" : s.EditText;
    s.TapeValue[s.CurLine] = s.LineValue;
    s.GrandTotal = total;
    if (onNewLine(s))
        s.LastLine = s.CurLine;
    SetLabel(s, Label::TotalWin, 0, FormatAmount(s.GrandTotal));
}

void StepDown(State& s) {
    ++s.CurLine;
    if (s.CurLine > s.TopLine + ViewRows - 1) {
        ++s.TopLine;
        for (int r = 0; r < ViewRows - 1; ++r)
            RenderRow(s, r);
    } else {
        RenderRow(s, s.CurLine - 1 - s.TopLine);
    }
}

void LineDown(State& s) {
    // During a readback the down keys only ask it to stop.
    if (s.Speaking == True) {
        s.StopSpeech = True;
        return;
    }
    if (onNewLine(s) && EditEmpty(s))
        return;
    // Line 99 is the last line the tape can hold: there is nowhere to go, and
    // a line typed there is stored by moving up instead.
    if (s.CurLine == LastIndex) {
        ErrorBeep(s);
        return;
    }
    CommitLine(s);
    if (s.ErrFlag == True)
        return;
    StepDown(s);
    ShowCurrentLine(s);
    if (s.SubMode == True)
        ShowSubtotal(s);
}

void LineUp(State& s) {
    if (s.CurLine <= 0)
        return;
    CommitLine(s);
    if (s.ErrFlag == True)
        return;

    --s.CurLine;
    if (s.CurLine < s.TopLine) {
        --s.TopLine;
        for (int r = ViewRows - 1; r >= 1; --r)
            RenderRow(s, r);
    } else {
        RenderRow(s, s.CurLine + 1 - s.TopLine);
    }
    ShowCurrentLine(s);
    if (s.SubMode == True)
        ShowSubtotal(s);
}

void PageScroll(State& s, int step) {
    CommitLine(s);
    if (s.ErrFlag == True)
        return;

    if (step == -ViewRows) {
        int top = s.TopLine > ViewRows - 1 ? s.TopLine - ViewRows : 0;
        setView(s, top, top);
        RedrawTape(s);
    } else if (step == ViewRows) {
        // The page moves on until the end line (the new line, or line 99 of a
        // full tape) is in view; then the current line goes to the end line.
        if (fullTape(s)) {
            if (LastIndex > s.TopLine + ViewRows - 1)
                setView(s, s.TopLine + ViewRows, s.TopLine + ViewRows);
            else
                setView(s, s.TopLine, LastIndex);
            RedrawTape(s);
        } else if (s.LastLine > s.TopLine + ViewRows - 2) {
            setView(s, s.TopLine + ViewRows, s.TopLine + ViewRows);
            RedrawTape(s);
        } else if (s.CurLine <= s.LastLine) {
            setView(s, s.TopLine, s.LastLine + 1);
            RedrawTape(s);
        }
    }
}

void GoHome(State& s) {
    if (s.CurLine <= 0)
        return;
    CommitLine(s);
    if (s.ErrFlag == True)
        return;
    setView(s, 0, 0);
    RedrawTape(s);
}

void GoEnd(State& s) {
    if (s.CurLine == LastIndex) {
        ErrorBeep(s);
        return;
    }
    if (onNewLine(s)) {
        if (s.CurLen > 0)
            LineDown(s);
        return;
    }
    CommitLine(s);
    if (s.ErrFlag == True)
        return;

    // The end line goes to the bottom row, so the most lines above it show.
    if (fullTape(s))
        setView(s, LastIndex - (ViewRows - 1), LastIndex);
    else if (s.LastLine > ViewRows - 2)
        setView(s, s.LastLine - (ViewRows - 2), s.LastLine + 1);
    else
        setView(s, 0, s.LastLine + 1);
    RedrawTape(s);
}

void InsertLine(State& s) {
    // Only a stored line with room after the end of the tape can open a line
    // below it.
    if (onNewLine(s) || fullTape(s))
        return;
    for (int k = s.LastLine; k > s.CurLine; --k) {
        s.TapeExpr[k + 1] = s.TapeExpr[k];
        s.TapeValue[k + 1] = s.TapeValue[k];
    }
    s.TapeExpr[s.CurLine + 1].assign(1, '0'); // a blank line
    s.TapeValue[s.CurLine + 1] = 0;
    ++s.LastLine;
    ++s.CurLine;
    if (s.CurLine > s.TopLine + ViewRows - 1)
        ++s.TopLine;
    RedrawTape(s);
}

void RemoveLine(State& s) {
    if (onNewLine(s))
        return;
    // The line removed was just committed empty, so its value is 0 and the
    // total stands as it is.
    for (int k = s.CurLine; k < s.LastLine; ++k) {
        s.TapeExpr[k] = s.TapeExpr[k + 1];
        s.TapeValue[k] = s.TapeValue[k + 1];
    }
    --s.LastLine;
    RedrawTape(s);
}
