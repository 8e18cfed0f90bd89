#include "commands/Subtotal.h"

#include <algorithm>

#include "tape/Display.h"
#include "tape/Sound.h"

bool ShowRange(State& s) {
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
        ErrorBeep(s, Refusal::SubtotalTooLarge);
        LeaveSubtotal(s, CaptionOverflow);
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
    if (hi < s.TopLine + LastRow)
        for (int r = hi - s.TopLine + 1; r <= LastRow; ++r)
            SetLabel(s, Label::AnsWin, r, BlankAnswer);
    return true;
}

void ShowSubtotal(State& s) {
    ShowRange(s);
}

void LeaveSubtotal(State& s, const std::string& caption) {
    RedrawTape(s);
    SetLabel(s, Label::TotalWin, 0, FormatAmount(s.GrandTotal));
    s.SubMode = FlagClear;
    SetLabel(s, Label::TotalWin0, 0, caption);
}
