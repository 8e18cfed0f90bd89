/*
 * Sets a calculator's State directly and wipes the drawing this causes from the platform's log, so
 * a test then sees only what its own steps bring about.
 */
#include "tests/Harness.h"

#include <stdexcept>

Amount A(const std::string& text) {
    auto a = ParseAmount(text);
    if (!a)
        throw std::invalid_argument("not an amount: " + text);
    return *a;
}

Harness::Harness(const std::string& dir) : Harness(TapeInFolder(dir)) {}

// Members initialise in their declared order, so where must stay declared ahead of plat, which
// reads it; at has already been moved from by then.
Harness::Harness(TapeLocation at) : where(std::move(at)), plat(where.waveDir), s(plat) {
    s.WaveDir = where.waveDir + "/";
    s.StatePath = where.statePath;
    s.ConfirmMode = AskBefore::Nothing;
    s.LastLine = -1;
    ShowCurrentLine(s);
    plat.clearLog();
}

void Harness::setTape(const std::vector<std::pair<std::string, std::string>>& lines) {
    s.GrandTotal = 0;
    // The index of the last line, not a count: three lines give 2, and no lines give -1, the empty
    // tape.
    s.LastLine = static_cast<std::int16_t>(lines.size()) - 1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        s.TapeExpr[i] = lines[i].first;
        s.TapeValue[i] = A(lines[i].second);
        s.GrandTotal += s.TapeValue[i];
    }
    moveTo(0, 0);
}

void Harness::moveTo(int line, int top) {
    s.CurLine = static_cast<std::int16_t>(line);
    s.TopLine = static_cast<std::int16_t>(top);
    RedrawTape(s);
    plat.clearLog();
}

void Harness::setEdit(const std::string& text) {
    SetEditText(s, text);
}

void Harness::type(const std::string& keys) {
    // Where char is signed, the byte 0xE9 would be -23; the cast makes it 233.
    for (char c : keys)
        OnKeyPress(s, static_cast<unsigned char>(c));
}

int Harness::errors() const {
    int n = 0;
    for (const auto& name : plat.sounds)
        if (name == "err.wav")
            ++n;
    return n;
}
