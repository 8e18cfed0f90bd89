/*
 * Copies stored lines between three parallel arrays and lists, and sums their values; LastLine is
 * the last index in use, -1 for an empty tape.
 */
#include "tape/State.h"

std::vector<TapeLine> StoredLines(const State& s) {
    std::vector<TapeLine> lines;
    lines.reserve(static_cast<std::size_t>(s.LastLine + 1));
    for (int i = 0; i <= s.LastLine; ++i)
        lines.push_back({s.TapeExpr[i], s.TapeValue[i], s.TapeNote[i]});
    return lines;
}

void SetStoredLines(State& s, const std::vector<TapeLine>& lines) {
    // The size becomes an int before the subtraction, so that no lines give -1, not an unsigned
    // wrap.
    s.LastLine = static_cast<std::int16_t>(static_cast<int>(lines.size()) - 1);
    for (std::size_t i = 0; i < TapeSize; ++i) {
        const bool stored = i < lines.size();
        s.TapeExpr[i] = stored ? lines[i].expr : "";
        s.TapeValue[i] = stored ? lines[i].value : 0;
        s.TapeNote[i] = stored ? lines[i].note : "";
    }
}

void AppendStoredLines(State& s, const std::vector<std::string>& exprs,
                       const std::vector<Amount>& values) {
    for (std::size_t i = 0; i < exprs.size(); ++i) {
        // Incremented first: with LastLine at 4, the next line goes to slot 5.
        const auto at = static_cast<std::size_t>(++s.LastLine);
        s.TapeExpr[at] = exprs[i];
        s.TapeValue[at] = values[i];
        s.TapeNote[at].clear();
    }
}

Amount RunningBalance(const State& s, int line) {
    Amount balance = 0;
    // A line past LastLine adds nothing more.
    for (int i = 0; i <= line && i <= s.LastLine; ++i)
        balance += s.TapeValue[static_cast<std::size_t>(i)];
    return balance;
}
