#include "commands/Tax.h"

#include <functional>
#include <optional>

#include "commands/Navigate.h"
#include "commands/Settings.h"
#include "commands/Undo.h"
#include "eval/Evaluate.h"
#include "store/TaxRate.h"
#include "tape/Display.h"
#include "tape/Note.h"
#include "tape/Sound.h"
#include "tape/Translate.h"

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

// What a line appended to the total holds: its expression and its note, or
// why there is none.
struct TotalLine {
    std::string expr;
    std::string note;
    Refusal refused = Refusal::Unsaid;
};

// Readies the end of the tape for the line, from an empty new line: false,
// with the current line shown again, on a total of 0 or without room.
bool readyOnNewLine(State& s) {
    if (s.GrandTotal == 0) {
        ShowCurrentLine(s);
        return false;
    }
    if (s.LastLine > LastLineBeforeTax) {
        ShowCurrentLine(s);
        ErrorBeep(s, Refusal::NoRoomForTax);
        return false;
    }
    if (s.LastLine - s.TopLine > TaxRow - 1)
        scrollToEnd(s);
    return true;
}

// The same after the line typed is committed (false too when the commit
// was refused); the row of the line stored is drawn again.
bool readyAfterCommit(State& s) {
    if (!LineCommitted(s))
        return false;
    if (s.GrandTotal == 0) {
        RenderRow(s, CurrentRow(s));
        ShowCurrentLine(s);
        return false;
    }
    if (s.LastLine > LastLineBeforeTax) {
        RenderRow(s, CurrentRow(s));
        ErrorBeep(s, Refusal::NoRoomForTax);
        ShowCurrentLine(s);
        return false;
    }
    if (s.LastLine - s.TopLine > TaxRow - 1) {
        scrollToEnd(s);
        SetLabel(s, Label::AnsWin, LastRow, BlankAnswer);
    } else {
        RenderRow(s, CurrentRow(s));
    }
    return true;
}

// Stores the line on the new line at the end of the tape, where the view
// already stands, as a typed line with its note; a line refused, or too
// long for the edit line, sounds the error and leaves the user there.
void storeTotalLine(State& s, TotalLine line) {
    if (line.refused == Refusal::Unsaid && line.expr.size() > static_cast<std::size_t>(EditSize))
        line.refused = Refusal::TaxLineTooLong;
    if (line.refused != Refusal::Unsaid) {
        ErrorBeep(s, line.refused);
        ShowCurrentLine(s);
        return;
    }
    // The step is the tax line, though a typed line may have been stored on
    // the way; a refused tax line changes nothing and makes no step.
    BeforeTapeChange(s, Change::Tax, s.CurLine);
    SetEditText(s, line.expr);
    ShowEditLine(s);

    // Stored like any typed line; a refused line stays in the edit line.
    const int at = s.CurLine;
    LineDown(s);
    if (line.note.empty() || s.LastLine != at)
        return;
    s.TapeNote[static_cast<std::size_t>(at)] = line.note;
    RenderRow(s, at - s.TopLine);
}

// Appends a line worked out from the grand total at the end of the tape, as
// the tax key does: commits the current line first, does nothing on a total
// of 0, needs room for the line and the new line after it, lands the line
// one row above the bottom and stores it as a typed line. `make` gives the
// line, or why there is none to give (the error sound).
void appendToTotal(State& s, const std::function<TotalLine(const State&)>& make) {
    bool commit = true;
    if (s.LastLine < 0) {
        // Stricter than EditEmpty: a "0" typed on the empty tape stops here
        // too, wherever the cursor stands, as there is nothing to tax.
        if (s.CurLen == 0 || s.EditText == "0")
            return;
    } else if (OnNewLine(s) && EditEmpty(s)) {
        commit = false;
    }
    if (!(commit ? readyAfterCommit(s) : readyOnNewLine(s)))
        return;
    s.CurLine = static_cast<std::int16_t>(s.LastLine + 1);
    storeTotalLine(s, make(s));
}

// The tape's rate as a fraction of digits over a power of ten.
std::optional<ScaledDecimal> rateOf(const State& s) {
    return ReadScaledDecimal(TaxRateFromPercent(s.TaxPercent));
}

// The line that backs the tax out of the total G at the rate r: worth
// -G*r/(1+r), written so where it fits. A rate of -100 % or below holds no
// tax to back out.
TotalLine backedOut(const State& s) {
    const TotalLine none{"", "", Refusal::NoTaxToBackOut};
    const std::optional<ScaledDecimal> r = rateOf(s);
    if (!r)
        return none;
    const Wide unit = PowerOfTen(r->scale);
    const Wide onePlus = unit + r->value;
    // The rate a percent of single precision gives has at most 7 digits that
    // count; one far beyond any tax would not stay exact.
    const Wide largest = PowerOfTen(18);
    if (onePlus <= 0 || r->value >= largest || r->value <= -largest)
        return none;
    const std::string rate = TaxRateFromPercent(s.TaxPercent);
    const std::string gross = AmountText(s.GrandTotal < 0 ? -s.GrandTotal : s.GrandTotal);
    std::string expr = (s.GrandTotal < 0 ? "" : "-") + gross + "*" + rate + "/" +
                       ScaledDecimalText({onePlus, r->scale});
    if (expr.size() <= static_cast<std::size_t>(EditSize))
        return TotalLine{expr, ""};
    // -G * r / (1 + r) = -(G * value) / (AmountScale * (unit + value)), of
    // which neither part comes near the 2^127 of a Wide.
    const Rational tax{-static_cast<Wide>(s.GrandTotal) * r->value,
                       static_cast<Wide>(AmountScale) * onePlus};
    std::string note =
        Fill(Tr("Tax", "Tax at %1 % backed out of %2"), s.TaxPercent, AmountText(s.GrandTotal));
    // The note is counted in characters, as a translation's may take more
    // than one byte each.
    if (CleanNote(note) != note)
        note = Fill(Tr("Tax", "Tax backed out of %1"), AmountText(s.GrandTotal));
    return TotalLine{AmountText(RoundedToCents(tax)), note};
}

} // namespace

void AddTax(State& s) {
    appendToTotal(s, [](const State& st) {
        return TotalLine{AmountText(st.GrandTotal) + "*" + TaxRateFromPercent(st.TaxPercent), ""};
    });
}

void BackOutTax(State& s) {
    appendToTotal(s, backedOut);
}

void SetTaxRate(State& s) {
    const std::optional<std::string> answer =
        s.platform->questions().askText(Tr("Tax", "Tax rate in percent:"), s.TaxPercent);
    if (!answer)
        return;
    if (!TakeTaxPercent(s, *answer))
        ErrorBeep(s, Refusal::NotATaxRate);
}
