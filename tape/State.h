// The one state record of the calculator: the tape, the view over it, the
// edit line, the totals and the flags. Every operation works on this record;
// the labels are written through the platform and never read back.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tape/Amount.h"
#include "tape/History.h"
#include "tape/Platform.h"
#include "tape/Rational.h"
#include "tape/Settings.h"
#include "tape/Tape.h"

// Flags hold 0 or -1.
using Flag = std::int16_t;
constexpr Flag FlagSet = -1;
constexpr Flag FlagClear = 0;

struct State {
    std::int16_t CurPos = 0;
    std::int16_t CurLen = 0;
    std::int16_t TopLine = 0;
    std::int16_t CurLine = 0;
    std::int16_t SubStart = 0;
    std::int16_t LastLine = 0;
    std::array<char, EditSize> EditCell{};
    // Which cells hold a digit typed by a digit key, as against one recalled,
    // chained, pasted or loaded from the tape: adding-machine entry puts its
    // point only into numbers typed whole.
    std::array<bool, EditSize> TypedCell{};
    std::string EditText;
    std::array<std::string, TapeSize> TapeExpr;
    std::array<Amount, TapeSize> TapeValue{};
    // The note of each stored line, "" for none; it moves with its line.
    std::array<std::string, TapeSize> TapeNote;
    Amount LineValue = 0;
    // The tax rate as the percent the tape file gives it ("5", "8.25"), or
    // the default one; the tax line works out its multiplier, TaxRate.
    std::string TaxPercent{DefaultTaxPercent};
    Confirmation ConfirmMode;
    // The program's preferences that change what a command does, set by the
    // window from the user's preferences; off by default, as the driver
    // keeps them. AddingMachine: a number typed without a point has one put
    // before its last two digits when the line is stored. DeskPercent: "%"
    // after A+B or A-B makes the line A+A*B/100.
    bool AddingMachine = false;
    bool DeskPercent = false;
    Amount GrandTotal = 0;
    Amount SubTotal = 0;
    Flag ErrFlag = FlagClear;
    Flag Speaking = FlagClear;
    Flag SubMode = FlagClear;
    Flag StopSpeech = FlagClear;
    std::string WaveDir;
    std::string StatePath;

    // The evaluator's tokens, one slot per character the edit line can hold,
    // each operand kept exactly. Each evaluation rewrites them from slot 0;
    // nothing else reads them.
    std::array<std::string, EditSize> TokOp;
    std::array<Rational, EditSize> TokVal{};

    // The folder of StatePath may not be there yet (the user's data folder),
    // so a write of the tape file or of the unrecorded tape first makes it.
    bool makeStateFolder = false;

    // The state file at StatePath is there but was not read whole (a bad
    // field, a cut-off line, a file that could not be read), so Record must
    // not replace it without keeping it.
    bool fileNotReadWhole = false;

    // The state file at StatePath as this window last read or wrote it, or
    // nothing when there was none, so that Record can tell when another
    // window or an editor has written it since.
    std::optional<std::string> fileSeen;
    // The tape file this window showed before a Record under a new name,
    // until that Record is written: the changes not recorded beside it go
    // then.
    std::string tapeLeft;

    // Undo and redo, and the tape as last recorded.
    History history;
    UnrecordedFile unrecorded;

    // A Record that waits for the tape folder's lock, which someone else
    // holds: the tape it records, in the file's form, and how many more
    // times it is tried; `recordTry` while a try is due.
    std::optional<std::string> recordWaiting;
    int recordTriesLeft = 0;
    bool recordTry = false;

    // What the load found to tell (a tape file not read whole, a file of
    // unrecorded changes that cannot be read), told once the window has
    // drawn the tape.
    std::vector<std::string> loadNotices;

    Platform* platform = nullptr;

    explicit State(Platform& p) : platform(&p) {}
};

// Row of the current line in the view.
inline int CurrentRow(const State& s) {
    return s.CurLine - s.TopLine;
}

inline bool OnNewLine(const State& s) {
    return s.CurLine > s.LastLine;
}

inline bool FullTape(const State& s) {
    return s.LastLine == LastTapeLine;
}

// The running balance after stored line `line`: the sum of the amounts of
// lines 0 to `line`. After the last line it is the total, unless a
// hand-edited tape file gave a total of its own.
Amount RunningBalance(const State& s, int line);

// The stored lines 0 .. LastLine, out of the state's arrays.
std::vector<TapeLine> StoredLines(const State& s);
// Makes these the stored lines (at most TapeSize of them), LastLine
// included; the slots above them are emptied.
void SetStoredLines(State& s, const std::vector<TapeLine>& lines);
// Stores these lines, each expression with its value, after the last line,
// without notes; there is room for them. The total and the view are the
// caller's.
void AppendStoredLines(State& s, const std::vector<std::string>& exprs,
                       const std::vector<Amount>& values);
