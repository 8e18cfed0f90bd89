#include "commands/Navigate.h"

#include "commands/AddingMachine.h"
#include "commands/Subtotal.h"
#include "commands/Undo.h"
#include "eval/Evaluate.h"
#include "tape/Display.h"
#include "tape/Sound.h"

namespace {

void setView(State& s, int top, int line) {
    s.TopLine = static_cast<std::int16_t>(top);
    s.CurLine = static_cast<std::int16_t>(line);
}

// A move towards the top of the tape goes nowhere from the first line, and
// leaves any other only once its line is stored.
bool leavesForAbove(State& s) {
    return s.CurLine > 0 && LineCommitted(s);
}

// The current line after a move, with the subtotal in subtotal mode.
void showArrival(State& s) {
    ShowCurrentLine(s);
    if (s.SubMode == FlagSet)
        ShowSubtotal(s);
}

// The edit line as the user left it.
struct EditLine {
    std::array<char, EditSize> cells;
    std::array<bool, EditSize> typed;
    std::string text;
    std::int16_t len, pos;
};

EditLine editLine(const State& s) {
    return {s.EditCell, s.TypedCell, s.EditText, s.CurLen, s.CurPos};
}

void restore(State& s, const EditLine& line) {
    s.EditCell = line.cells;
    s.TypedCell = line.typed;
    s.EditText = line.text;
    s.CurLen = line.len;
    s.CurPos = line.pos;
}

} // namespace

void CommitLine(State& s) {
    s.ErrFlag = FlagClear;
    if (OnNewLine(s) ? EditEmpty(s) : s.EditText == s.TapeExpr[s.CurLine])
        return;

    // With adding-machine entry the numbers typed get their points first; a
    // line refused goes back to what was typed, to be corrected.
    const EditLine typed = editLine(s);
    if (s.AddingMachine) {
        const std::string pointed = AddingMachineLine(s);
        if (pointed.size() > static_cast<std::size_t>(EditSize)) {
            Refuse(s, Refusal::LineTooLong);
            return;
        }
        if (pointed != s.EditText)
            SetEditText(s, pointed);
    }

    // The evaluator sounds its own refusals; sounding here as well would beep
    // twice for one bad line.
    CheckExpr(s);
    if (s.ErrFlag == FlagSet) {
        restore(s, typed);
        return;
    }

    // Rounding to cents can carry a value just below the limit up onto it, so
    // the line is checked again after evaluation.
    if (AmountOverLimit(s.LineValue)) {
        restore(s, typed);
        Refuse(s, Refusal::AmountTooLarge);
        return;
    }
    Amount total = OnNewLine(s) ? s.GrandTotal + s.LineValue
                                : s.GrandTotal - s.TapeValue[s.CurLine] + s.LineValue;
    if (AmountOverLimit(total)) {
        restore(s, typed);
        Refuse(s, Refusal::TotalTooLarge);
        return;
    }

    BeforeTapeChange(s, Change::Line, s.CurLine);
    // An emptied line is kept as a blank line, never as an empty expression.
    s.TapeExpr[s.CurLine] = s.EditText.empty() ? "0" : s.EditText;
    s.TapeValue[s.CurLine] = s.LineValue;
    s.GrandTotal = total;
    if (OnNewLine(s)) {
        s.TapeNote[s.CurLine].clear(); // a line just made has no note yet
        s.LastLine = s.CurLine;
    }
    SetLabel(s, Label::TotalWin, 0, FormatAmount(s.GrandTotal));
}

bool LineCommitted(State& s) {
    CommitLine(s);
    return s.ErrFlag != FlagSet;
}

void StepDown(State& s) {
    ++s.CurLine;
    if (s.CurLine > s.TopLine + LastRow) {
        ++s.TopLine;
        for (int r = 0; r < LastRow; ++r)
            RenderRow(s, r);
    } else {
        RenderRow(s, s.CurLine - 1 - s.TopLine);
    }
}

bool CommitAndStepDown(State& s) {
    // Line 99 is the last line the tape can hold: there is nowhere to go, and
    // a line typed there is stored by moving up instead.
    if (s.CurLine == LastTapeLine) {
        ErrorBeep(s, Refusal::LastLineOfTape);
        return false;
    }
    if (!LineCommitted(s))
        return false;
    StepDown(s);
    return true;
}

void LineDown(State& s) {
    // During a readback the down keys only ask it to stop.
    if (s.Speaking == FlagSet) {
        s.StopSpeech = FlagSet;
        return;
    }
    if (OnNewLine(s) && EditEmpty(s))
        return;
    if (!CommitAndStepDown(s))
        return;
    showArrival(s);
}

void LineUp(State& s) {
    if (!leavesForAbove(s))
        return;

    --s.CurLine;
    if (s.CurLine < s.TopLine) {
        --s.TopLine;
        for (int r = LastRow; r >= 1; --r)
            RenderRow(s, r);
    } else {
        RenderRow(s, s.CurLine + 1 - s.TopLine);
    }
    showArrival(s);
}

void PageScroll(State& s, int step) {
    if (!LineCommitted(s))
        return;

    if (step == -ViewRows) {
        int top = s.TopLine > LastRow ? s.TopLine - ViewRows : 0;
        setView(s, top, top);
        RedrawTape(s);
    } else if (step == ViewRows) {
        // The page moves on until the end line (the new line, or line 99 of a
        // full tape) is in view; then the current line goes to the end line.
        if (FullTape(s)) {
            if (LastTapeLine > s.TopLine + LastRow)
                setView(s, s.TopLine + ViewRows, s.TopLine + ViewRows);
            else
                setView(s, s.TopLine, LastTapeLine);
            RedrawTape(s);
        } else if (s.LastLine > s.TopLine + LastRow - 1) {
            setView(s, s.TopLine + ViewRows, s.TopLine + ViewRows);
            RedrawTape(s);
        } else if (s.CurLine <= s.LastLine) {
            setView(s, s.TopLine, s.LastLine + 1);
            RedrawTape(s);
        }
    }
}

void GoHome(State& s) {
    if (!leavesForAbove(s))
        return;
    setView(s, 0, 0);
    RedrawTape(s);
}

void GoEnd(State& s) {
    if (s.CurLine == LastTapeLine) {
        ErrorBeep(s, Refusal::LastLineOfTape);
        return;
    }
    if (OnNewLine(s)) {
        if (s.CurLen > 0)
            LineDown(s);
        return;
    }
    if (!LineCommitted(s))
        return;

    // The end line goes to the bottom row, so the most lines above it show.
    if (FullTape(s))
        setView(s, LastTapeLine - LastRow, LastTapeLine);
    else if (s.LastLine > LastRow - 1)
        setView(s, s.LastLine - (LastRow - 1), s.LastLine + 1);
    else
        setView(s, 0, s.LastLine + 1);
    RedrawTape(s);
}

void InsertLine(State& s) {
    // Only a stored line with room after the end of the tape can open a line
    // below it.
    if (OnNewLine(s) || FullTape(s))
        return;
    BeforeTapeChange(s, Change::Insert, s.CurLine + 1);
    for (int k = s.LastLine; k > s.CurLine; --k) {
        s.TapeExpr[k + 1] = s.TapeExpr[k];
        s.TapeValue[k + 1] = s.TapeValue[k];
        s.TapeNote[k + 1] = std::move(s.TapeNote[k]);
    }
    s.TapeExpr[s.CurLine + 1].assign(1, '0'); // a blank line
    s.TapeValue[s.CurLine + 1] = 0;
    s.TapeNote[s.CurLine + 1].clear();
    ++s.LastLine;
    ++s.CurLine;
    if (s.CurLine > s.TopLine + LastRow)
        ++s.TopLine;
    RedrawTape(s);
}

void RemoveLine(State& s) {
    if (OnNewLine(s))
        return;
    BeforeTapeChange(s, Change::Remove, s.CurLine);
    // The line removed was just committed empty, so its value is 0 and the
    // total stands as it is.
    for (int k = s.CurLine; k < s.LastLine; ++k) {
        s.TapeExpr[k] = s.TapeExpr[k + 1];
        s.TapeValue[k] = s.TapeValue[k + 1];
        s.TapeNote[k] = std::move(s.TapeNote[k + 1]);
    }
    // The note goes with its line; the slot left past the end holds none.
    s.TapeNote[s.LastLine].clear();
    --s.LastLine;
    RedrawTape(s);
    // An empty tape has nothing to total and is saved without a total, so a
    // total read from a file that differed from its lines ends here, and the
    // field goes blank as after Clear: what shows is what a Record reloads.
    if (s.LastLine < 0) {
        s.GrandTotal = 0;
        SetLabel(s, Label::TotalWin, 0, BlankAnswer);
    }
}
