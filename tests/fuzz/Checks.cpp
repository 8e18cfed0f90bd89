/*
 * Holds a calculator's state record against what its platform recorded as drawn, and one tape
 * against another reloaded from disk. A check returns a text naming the first thing that does not
 * hold, or an empty string, so callers stop at the first break. The state check settles ranges
 * before it reads cells, lines or rows by index, then works out each label afresh from the state
 * and compares it with the recorded one. A scratch folder gives sessions a place for their state
 * file, and a failed check ends the process.
 */
#include "tests/fuzz/Checks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "tape/Display.h"
#include "tape/Note.h"

namespace fs = std::filesystem;

namespace {

// Bytes from 0x80 up fail whether char is signed or not: they are either negative or above 0x7E.
// An empty text passes, so the caller tests for that itself.
bool printable(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

bool isFlag(Flag f) {
    return f == FlagClear || f == FlagSet;
}

// The edit line as its row shows it, cursor marker and all.
std::string shownEditLine(const State& s) {
    // Goes by CurLen and not by EditText, which may be "" or "0" on an empty edit line.
    if (s.CurLen == 0)
        return " ==";
    std::string shown = s.EditText;
    // At the end of the text the marker is appended: 18 characters take "==" and 19 take "=", and
    // with the leading space both come to 21, the most a row may show. Elsewhere "~" replaces the
    // character at the cursor, so the length stays the same.
    if (s.CurPos == s.CurLen)
        shown += s.CurLen <= 18 ? "==" : "=";
    else
        shown[static_cast<std::size_t>(s.CurPos)] = '~';
    return " " + shown;
}

std::string inQuotes(const std::string& text) {
    return "'" + text + "'";
}

// Works out both labels of row r from the state and returns "" when they match. It relies on
// BrokenInvariant having checked the line numbers and the cursor first, as it indexes by them.
std::string rowLabels(const State& s, const RecordingPlatform& p, int r) {
    int i = s.TopLine + r;
    std::string eqa, ans;
    if (i == s.CurLine) {
        eqa = shownEditLine(s);
        // The current line may be one past the tape, where there is no value to show yet.
        ans = i > s.LastLine ? BlankAnswer : FormatAmount(s.TapeValue[i]);
    } else if (i > s.LastLine) {
        eqa = "";
        ans = BlankAnswer;
    } else {
        eqa = " " + s.TapeExpr[i];
        ans = FormatAmount(s.TapeValue[i]);
        int lo = std::min<int>(s.SubStart, s.CurLine), hi = std::max<int>(s.SubStart, s.CurLine);
        if (s.SubMode == FlagSet && (i < lo || i > hi))
            ans = BlankAnswer; // outside the subtotal range
    }
    // An answer cell not drawn since the window was made still has its empty
    // text, which shows as blank as BlankAnswer does.
    if (ans == BlankAnswer && p.ansWin[r].empty())
        ans = "";
    if (p.eqaWin[r] == eqa && p.ansWin[r] == ans)
        return "";
    std::string where = "row " + std::to_string(r) + " (line " + std::to_string(i) + ")";
    if (p.eqaWin[r] != eqa)
        return where + " shows " + inQuotes(p.eqaWin[r]) + " for " + inQuotes(eqa);
    return where + " answer shows " + inQuotes(p.ansWin[r]) + " for " + inQuotes(ans);
}

std::string totalLabels(const State& s, const RecordingPlatform& p) {
    if (s.SubMode == FlagSet) {
        int lo = std::min<int>(s.SubStart, s.CurLine), hi = std::max<int>(s.SubStart, s.CurLine);
        Amount sum = 0;
        for (int i = lo; i <= hi && i <= s.LastLine; ++i)
            sum += s.TapeValue[i];
        if (s.SubTotal != sum)
            return "subtotal " + AmountText(s.SubTotal) + " is not the range's " + AmountText(sum);
        if (p.totalWin != FormatAmount(s.SubTotal))
            return "total field shows " + inQuotes(p.totalWin) + " in subtotal mode";
        if (p.totalWin0 != CaptionSubtotal)
            return "caption " + inQuotes(p.totalWin0) + " in subtotal mode";
        return "";
    }
    // On an empty tape the field may be either empty or blank, but a formatted zero is refused.
    if (s.LastLine < 0) {
        if (p.totalWin != "" && p.totalWin != BlankAnswer)
            return "total field shows " + inQuotes(p.totalWin) + " for an empty tape";
    } else if (p.totalWin != FormatAmount(s.GrandTotal)) {
        return "total field shows " + inQuotes(p.totalWin) + " for " + AmountText(s.GrandTotal);
    }
    if (p.totalWin0 != CaptionTotal && p.totalWin0 != CaptionOverflow)
        return "caption " + inQuotes(p.totalWin0) + " outside subtotal mode";
    return "";
}

} // namespace

// The order matters: the bounds on LastLine, CurLine, TopLine and the cursor come first because
// the loops and label checks below index by them.
std::string BrokenInvariant(const State& s, const RecordingPlatform& p) {
    // LastLine is the index of the last line, so -1 stands for an empty tape.
    if (s.LastLine < -1 || s.LastLine > LastTapeLine)
        return "LastLine " + std::to_string(s.LastLine);
    // CurLine may be LastLine + 1, the new line after the tape, but on a full tape it must stay on
    // an existing line.
    if (s.CurLine < 0 || s.CurLine > LastTapeLine || s.CurLine > s.LastLine + 1)
        return "CurLine " + std::to_string(s.CurLine) + " with LastLine " +
               std::to_string(s.LastLine);
    if (s.TopLine < 0 || s.CurLine < s.TopLine || s.CurLine > s.TopLine + LastRow)
        return "CurLine " + std::to_string(s.CurLine) + " out of view at TopLine " +
               std::to_string(s.TopLine);
    if (s.CurLen < 0 || s.CurLen > EditSize || s.CurPos < 0 || s.CurPos > s.CurLen ||
        s.CurPos > LastCell)
        return "CurPos " + std::to_string(s.CurPos) + " CurLen " + std::to_string(s.CurLen);
    // The edit line is kept twice, as text and as cells; the first CurLen cells must spell the
    // text. This also makes the cursor a valid index into EditText when the row is worked out.
    if (s.CurLen > 0 &&
        s.EditText != std::string(s.EditCell.data(), static_cast<std::size_t>(s.CurLen)))
        return "EditText " + inQuotes(s.EditText) + " is not its cells";
    if (s.CurLen == 0 && s.EditText != "" && s.EditText != "0")
        return "EditText " + inQuotes(s.EditText) + " on an empty edit line";
    for (int i = 0; i <= s.LastLine; ++i) {
        const std::string& e = s.TapeExpr[i];
        std::string line = "line " + std::to_string(i);
        // A stored expression is never empty; a blank line is held as "0", and the next check
        // wants its value to be zero.
        if (e.empty() || e.size() > EditSize || !printable(e))
            return line + " holds " + inQuotes(e);
        if (e == "0" && s.TapeValue[i] != 0)
            return line + " is blank with value " + AmountText(s.TapeValue[i]);
        if (s.TapeValue[i] > MaxFileAmount || s.TapeValue[i] < -MaxFileAmount)
            return line + " has value " + AmountText(s.TapeValue[i]);
        // A stored note must already be clean, so cleaning it once more may change nothing.
        if (s.TapeNote[i] != CleanNote(s.TapeNote[i]))
            return line + " has the note " + inQuotes(s.TapeNote[i]);
    }
    // A slot past the end holds no note that a new line there would inherit.
    for (int i = s.LastLine + 1; i < TapeSize; ++i)
        if (!s.TapeNote[i].empty())
            return "line " + std::to_string(i) + " past the tape keeps the note " +
                   inQuotes(s.TapeNote[i]);
    // Only the empty tape's total is checked here. With lines present it may differ from their
    // sum, since a loaded file brings its own total; the session keeps track of that difference.
    if (s.LastLine < 0 && s.GrandTotal != 0)
        return "empty tape with total " + AmountText(s.GrandTotal);
    for (Flag f : {s.ErrFlag, s.Speaking, s.SubMode, s.StopSpeech})
        if (!isFlag(f))
            return "flag holds " + std::to_string(f);
    // SubStart counts only in subtotal mode, so its value is not checked outside it.
    if (s.SubMode == FlagSet && (s.SubStart < 0 || s.SubStart > LastTapeLine))
        return "SubStart " + std::to_string(s.SubStart);
    for (int r = 0; r < ViewRows; ++r) {
        if (p.eqaWin[r].size() > 21)
            return "row " + std::to_string(r) + " shows more than 21 characters";
        std::string broken = rowLabels(s, p, r);
        if (!broken.empty())
            return broken;
        if (p.rowNotes[r] != NoteInRow(s, r))
            return "row " + std::to_string(r) + " is marked with " + inQuotes(p.rowNotes[r]) +
                   " for " + inQuotes(NoteInRow(s, r));
    }
    return totalLabels(s, p);
}

// Only leading spaces go: " 1 + 2 " becomes "1 + 2 ", while "   " comes back unchanged.
std::string AsLoaded(const std::string& expr) {
    std::size_t start = expr.find_first_not_of(' ');
    return start == std::string::npos ? expr : expr.substr(start);
}

// Line counts are compared first, so that the loop compares only lines both tapes have.
std::string TapeDifference(const State& memory, const State& loaded) {
    if (loaded.LastLine != memory.LastLine)
        return "reloaded " + std::to_string(loaded.LastLine + 1) + " lines of " +
               std::to_string(memory.LastLine + 1);
    for (int i = 0; i <= memory.LastLine; ++i) {
        // The expression in memory may still have leading spaces that loading drops, so it is put
        // through AsLoaded first; a direct comparison would report a difference where there is
        // none.
        if (loaded.TapeExpr[i] != AsLoaded(memory.TapeExpr[i]))
            return "line " + std::to_string(i) + " reloaded as " + inQuotes(loaded.TapeExpr[i]) +
                   " for " + inQuotes(memory.TapeExpr[i]);
        if (loaded.TapeValue[i] != memory.TapeValue[i])
            return "line " + std::to_string(i) + " reloaded with value " +
                   AmountText(loaded.TapeValue[i]) + " for " + AmountText(memory.TapeValue[i]);
        if (loaded.TapeNote[i] != memory.TapeNote[i])
            return "line " + std::to_string(i) + " reloaded with the note " +
                   inQuotes(loaded.TapeNote[i]) + " for " + inQuotes(memory.TapeNote[i]);
    }
    if (loaded.GrandTotal != memory.GrandTotal)
        return "total reloaded as " + AmountText(loaded.GrandTotal) + " for " +
               AmountText(memory.GrandTotal);
    if (loaded.TaxPercent != memory.TaxPercent)
        return "tax percent reloaded as " + inQuotes(loaded.TaxPercent) + " for " +
               inQuotes(memory.TaxPercent);
    if (loaded.ConfirmMode != memory.ConfirmMode)
        return "confirmation reloaded as " + inQuotes(loaded.ConfirmMode.text()) + " for " +
               inQuotes(memory.ConfirmMode.text());
    // Comes last, so that a particular difference is reported first; a load flagged as incomplete
    // fails even when all the compared values agree.
    if (loaded.fileNotReadWhole)
        return "a recorded file did not read whole";
    return "";
}

ScratchDir::ScratchDir() {
    std::error_code ec;
    // With the error code passed in, a missing /dev/shm gives false instead of an exception, and
    // the system's temporary folder is used.
    fs::path base =
        fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "pennyrow-fuzz-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so it needs a writable string, and
    // path_ is taken from it only afterwards. FailCheck does not return, so path_ is never set to
    // a folder that was not made.
    if (!mkdtemp(pattern.data()))
        FailCheck("cannot make a scratch folder under " + base.string());
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    // The error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ec);
}

// Keeps the folder itself, so path() stays usable. The dispatcher target calls this before each
// session, because a start without a file writes none and would otherwise load the one left by the
// session before.
void ScratchDir::empty() const {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(path_, ec))
        fs::remove_all(entry.path(), ec);
}

// abort runs no destructors and need not flush streams, so the message is flushed first.
void FailCheck(const std::string& why) {
    std::fprintf(stderr, "broken check: %s\n", why.c_str());
    std::fflush(stderr);
    std::abort();
}
