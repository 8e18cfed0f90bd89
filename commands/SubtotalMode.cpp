#include "commands/SubtotalMode.h"

#include "commands/Navigate.h"
#include "commands/Subtotal.h"
#include "tape/Display.h"

namespace {

void turnOn(State& s) {
    if (!ShowRange(s))
        return;
    s.SubMode = FlagSet;
    SetLabel(s, Label::TotalWin0, 0, CaptionSubtotal);
}

} // namespace

void ToggleSubtotal(State& s) {
    if (s.SubMode == FlagSet) {
        LeaveSubtotal(s, CaptionTotal);
        return;
    }

    if (s.LastLine < 0 && EditEmpty(s))
        return;

    if (s.LastLine >= 0 && OnNewLine(s) && EditEmpty(s)) {
        // The empty new line becomes the anchor without being stored: its
        // slot reads 0 so that the range sum counts nothing for it.
        s.TapeValue[s.CurLine] = 0;
        s.SubStart = s.CurLine;
        turnOn(s);
        return;
    }

    if (!LineCommitted(s))
        return;
    ShowCurrentLine(s);
    s.SubStart = s.CurLine;
    turnOn(s);
}
