#include "tape/Display.h"

#include <algorithm>

bool EditEmpty(const State& s) {
    return s.CurLen == 0 || (s.EditText == "0" && s.CurPos == 0);
}

void SetLabel(State& s, Label label, int row, const std::string& text) {
    s.platform->screen().setLabel(label, row, text);
    // The row's note mark follows whatever line the row now shows.
    if (label == Label::EqaWin)
        s.platform->screen().setRowNote(row, NoteInRow(s, row));
}

const std::string& NoteInRow(const State& s, int row) {
    static const std::string none;
    const int line = s.TopLine + row;
    return line >= 0 && line <= s.LastLine ? s.TapeNote[static_cast<std::size_t>(line)] : none;
}

void SetEditText(State& s, const std::string& text) {
    std::size_t len = std::min<std::size_t>(text.size(), EditSize);
    s.EditText = text.substr(0, len);
    s.CurLen = static_cast<std::int16_t>(len);
    s.CurPos = static_cast<std::int16_t>(CursorAtEnd(s.CurLen));
    std::copy_n(text.begin(), len, s.EditCell.begin());
    s.TypedCell.fill(false);
}

namespace {

// The edit line with its cursor marker: "==" after the text while there is
// room, "=" after a 19th character, and "~" over the character the cursor is
// on, so that the row never shows more than its 21 characters: the lead
// space and the twenty cells.
std::string markedText(const std::string& text, int pos, int len) {
    std::string shown = text;
    if (pos == len)
        shown += len + static_cast<int>(CursorMarker.size()) <= EditSize ? CursorMarker : "=";
    else
        shown[static_cast<std::size_t>(pos)] = '~';
    return shown;
}

} // namespace

void ShowEditLine(State& s) {
    SetLabel(s, Label::EqaWin, CurrentRow(s), " " + markedText(s.EditText, s.CurPos, s.CurLen));
}

void RenderRow(State& s, int row) {
    int i = s.TopLine + row;
    if (i > s.LastLine) {
        SetLabel(s, Label::EqaWin, row, "");
        SetLabel(s, Label::AnsWin, row, BlankAnswer);
        return;
    }
    SetLabel(s, Label::EqaWin, row, " " + s.TapeExpr[i]);
    s.LineValue = s.TapeValue[i];
    SetLabel(s, Label::AnsWin, row, FormatAmount(s.TapeValue[i]));
}

void ShowCurrentLine(State& s) {
    int row = CurrentRow(s);
    if (OnNewLine(s)) {
        s.CurLen = 0;
        s.CurPos = 0;
        s.EditText = "";
        SetLabel(s, Label::EqaWin, row, " " + CursorMarker);
        SetLabel(s, Label::AnsWin, row, BlankAnswer);
        return;
    }
    if (s.TapeExpr[s.CurLine] == "0") {
        s.EditText = "0";
        s.CurLen = 0;
        s.CurPos = 0;
        SetLabel(s, Label::EqaWin, row, " " + CursorMarker);
        SetLabel(s, Label::AnsWin, row, FormatAmount(0));
        return;
    }
    SetEditText(s, s.TapeExpr[s.CurLine]);
    SetLabel(s, Label::EqaWin, row, " " + markedText(s.EditText, s.CurPos, s.CurLen));
    s.LineValue = s.TapeValue[s.CurLine];
    SetLabel(s, Label::AnsWin, row, FormatAmount(s.TapeValue[s.CurLine]));
}

void RedrawTape(State& s) {
    for (int r = 0; r < ViewRows; ++r)
        if (s.TopLine + r != s.CurLine)
            RenderRow(s, r);
    ShowCurrentLine(s);
}
