// What the window says to a screen reader: the tape rows, the current line
// and the total as words, built from the state record (the labels are never
// read back), and what one input did, as it should be heard. Line numbers
// are the tape index plus one, since the tape shows no numbers of its own.
#pragma once

#include <optional>
#include <string>

#include "dispatch/Dispatch.h"
#include "tape/State.h"

// An amount as the answer column shows it, without the padding of a whole
// amount: "15", "12.50", "-0.05".
std::string SpokenAmount(Amount a);

// A stored line: "Line 3: 12+3, 15"; a blank line: "Line 3: blank, 0"; with
// its note: "Line 3: 12+3, 15, note: rent".
std::string StoredLineReading(const State& s, int line);

// The edit line holds something else than the stored line it is on.
bool EditingStoredLine(const State& s);

// The current line as the edit line holds it: "Line 4: 12+", "Line 4:
// empty", "Line 3: 12+3, 15, balance 46" on a stored line, with the running
// balance after it from line 2 on. A stored line being edited says so and
// gives what is stored, since its amount is not the edit line's: "Line 2:
// 12+5, editing; stored 12+3, 15, balance 27". A note follows, as on a
// stored line. With `stillEditing` the editing words stay where the edit line holds
// the stored text again.
std::string EditLineReading(const State& s, bool stillEditing = false);

// What the focus reads: the edit line, or in subtotal mode the range and
// its subtotal followed by the current line.
std::string CurrentLineReading(const State& s, bool stillEditing = false);

// Where the edit line's cursor stands in CurrentLineReading.
int CurrentLineCaret(const State& s);

// The total field: "Total 1234.50", "Total 0" on an empty tape (whose field
// is blank), "Subtotal 45".
std::string TotalReading(const State& s);

// The tape at a glance, as the window opens: "5 lines, total 51.19", "1
// line, total 36"; empty for an empty tape.
std::string TapeSummary(const State& s);

// What the focus reads as the window opens: the summary, then the current
// line: "5 lines, total 51.19. Line 1: 12*3, 36".
std::string StartReading(const State& s);

// The totals for Where Am I: "Total 51.19"; in subtotal mode "Subtotal of
// lines 2 to 5: 45.50; total 51.19".
std::string TotalsReading(const State& s);

// The tax line just added: "Tax 5 %: 0.95".
std::string TaxLineReading(const State& s, int line);

// What Ctrl+Z or Ctrl+Shift+Z did in the command that just ran, from the
// step it took: "Undid Clear: 4 lines back", "Redid the removal of line 2",
// "Undid the typing on line 3"; empty when it took none.
std::string StepWords(const State& after);

// The tape's tax rate: "Tax rate 8.25 percent".
std::string TaxRateReading(const State& s);

// The row r (0..6) of the view as one text: the current line, a stored line,
// or "Empty row" below the end of the tape.
std::string RowReading(const State& s, int row, bool stillEditing = false);

// The state an input starts from, as far as its announcement needs it.
struct Readings {
    std::string currentLine; // as the focus read it
    std::string total;
    int curLine = 0;
    int lastLine = -1;
    bool subMode = false;
    bool editEmpty = true;
    std::string lineExpr; // the stored line at curLine, as it was
    Amount lineValue = 0;
    std::string taxPercent;
};
Readings TakeReadings(const State& s, const std::string& currentLine);

// What an input did that the state record does not show, as the window
// learns it from the platform.
struct Happened {
    bool refused = false;
    Refusal reason = Refusal::Unsaid;
    std::string notice{};  // the text of a notice box shown
    bool boxShown = false; // a question or a notice took the keyboard
    bool recorded = false;
    std::optional<std::string> copied{}; // an amount
    bool copiedTape = false;
    bool cleared = false;
    bool soundFailed = false; // a sound could not be played
    std::string step{};       // what an undo or redo did (StepWords)
    int removedLine = -1;     // the line a Delete removed
    int emptiedLine = -1;     // the line a Delete emptied
    bool atTop = false;       // a move up on the first line
    bool atEnd = false;       // a move down on the empty new line
    // How the print dialog ended: printed (where to), cancelled, or failed.
    enum class Print { None, Printed, Cancelled, Failed };
    Print print = Print::None;
    std::string printedTo{};
    // How a readback ended: stopped (on which line, -1 in the total) or read
    // to its end.
    enum class Readback { None, Stopped, Finished };
    Readback readback = Readback::None;
    int stoppedAt = -1;
    bool range = false; // the readback read a subtotal's range
};

// The input left the current line where it was and its stored line as it
// was: it only edited the edit line.
bool SameStoredLine(const Readings& before, const State& after);

// Clear emptied a tape that held lines, or a line typed on an empty one.
bool TapeCleared(const Readings& before, const State& after);

// Adds to `h` what the input did that the state record shows, by the
// command it ran: the tape cleared, the line a Delete removed or emptied,
// the step an undo or redo took, a move that could not go further up or
// down the tape (`lineKey`: an arrow or Page key, not Enter).
void AddWhatTheStateShows(Happened& h, const Readings& before, const State& after, Command ran,
                          bool lineKey);

// A Delete removed the line it stood on, which it stays on.
bool LineRemoved(const Readings& before, const State& after);

// A Delete emptied the edit line of the line it stands on.
bool LineEmptied(const Readings& before, const State& after);

// Why an input was refused, as the end of a sentence: "two operators in a
// row", "a parenthesis is not closed"; empty for a refusal without a cause.
std::string RefusalReason(Refusal why);

// A refusal in words: "Not accepted: two operators in a row", or "Not
// accepted" alone when no cause was named.
std::string RefusalWords(Refusal why);

// The words that name what happened, in the order said: the refusal's words
// (or, for a refusal that showed a notice, the notice's first line), "Tape
// recorded", "Copied 15", "Copied the tape", "Tape cleared"; empty when
// nothing did.
std::string HappenedWords(const Happened& h);

// The words of the sign the window shows of what happened, for the eye: the
// words heard for a refusal, a Record and a copy, and "No sound could be
// played" when a sound was not heard; empty when there is nothing to show.
std::string SignWords(const Happened& h);

// What one input changed, as a screen reader should say it: the happened
// words, the line just left when the input stored or changed it, a line the
// input added at the end of the tape (several added at once, as a paste
// adds them, by their numbers: "Lines 3 to 5 added"), the tax rate when it
// changed, the total when it changed, and the
// current line's reading `current` when it changed or anything was said.
// Empty when nothing worth saying changed. An undo or redo (`ran`) puts
// back a whole tape: only the total and the current line follow its words;
// the tax line is read as tax.
std::string Announcement(const Readings& before, const State& after, const std::string& happened,
                         const std::string& current, Command ran = Command::None);
