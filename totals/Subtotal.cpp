#include "totals/Subtotal.h"

#include <algorithm>

#include "tape/Navigate.h"
#include "voice/Sound.h"

namespace {

// Sums the range between the anchor and the current line and shows it, or
// leaves the mode when the sum reaches the limit. Returns false in that case,
// so that entering does not switch the mode back on over the grand total.
bool showRange(State& s) {
    // The new line's slot is summed only as the anchor, where entering wrote
    // 0 into it; as the current line it may hold a value left over from a
    // removed line, so it is skipped.
    Amount sum = 0;
    if (s.CurLine <= s.SubStart) {
        for (int i = s.CurLine; i <= s.SubStart; ++i)
            sum += s.TapeValue[i];
    } else {
        for (int i = s.SubStart; i <= s.CurLine; ++i)
            if (i <= s.LastLine)
                sum += s.TapeValue[i];
    }

    if (AmountOverLimit(sum)) {
        ErrorBeep(s);
        RedrawTape(s);
        SetLabel(s, Label::TotalWin, 0, FormatAmount(s.GrandTotal));
        s.SubMode = False;
        SetLabel(s, Label::TotalWin0, 0, CaptionOverflow);
        return false;
    }

    s.SubTotal = sum;
    SetLabel(s, Label::TotalWin, 0, FormatAmount(s.SubTotal));

    // Rows inside the range keep what the move drew; only the rows outside
    // lose their amounts, so the eye sees just the lines being summed.
    int lo = std::min<int>(s.SubStart, s.CurLine);
    int hi = std::max<int>(s.SubStart, s.CurLine);
    if (s.TopLine < lo)
        for (int r = 0; r <= lo - s.TopLine - 1; ++r)
            SetLabel(s, Label::AnsWin, r, BlankAnswer);
    if (hi < s.TopLine + 6)
        for (int r = hi - s.TopLine + 1; r <= 6; ++r)
            SetLabel(s, Label::AnsWin, r, BlankAnswer);
    return true;
}

void turnOn(State& s) {
    if (!showRange(s))
        return;
    s.SubMode = True;
    SetLabel(s, Label::TotalWin0, 0, CaptionSubtotal);
}

} // namespace

void ShowSubtotal(State& s) {
    showRange(s);
}

void ToggleSubtotal(State& s) {
    if (s.SubMode == True) {
        RedrawTape(s);
        SetLabel(s, Label::TotalWin, 0, FormatAmount(s.GrandTotal));
        s.SubMode = False;
        SetLabel(s, Label::TotalWin0, 0, CaptionTotal);
        return;
    }

    if (s.LastLine < 0 && EditEmpty(s))
        return;

    if (s.LastLine >= 0 && s.CurLine > s.LastLine && EditEmpty(s)) {
        // The empty new line becomes the anchor without being stored: its
        // slot reads 0 so that the range sum counts nothing for it.
        s.TapeValue[s.CurLine] = 0;
        s.SubStart = s.CurLine;
        turnOn(s);
        return;
    }

    CommitLine(s);
    if (s.ErrFlag == True)
        return;
    ShowCurrentLine(s);
    s.SubStart = s.CurLine;
    turnOn(s);
}
