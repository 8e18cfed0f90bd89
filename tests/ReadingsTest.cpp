// What a screen reader hears, on every machine: the current line, the rows
// and the total in words taken from the state record, and what one input
// changed, as the window announces it. The window's own tests check that
// these words reach the accessibility events; these check the words.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "host/Readings.h"
#include "tests/Files.h"
#include "tests/Harness.h"

namespace {

// Keys as the window delivers them, written as typed, with the keys that
// type nothing as control characters: \r Enter, \b Backspace, \x7f Delete,
// \x1b Esc, \x01 Up, \x04 Down, \x02 Left, \x03 Right, \x05 Home, \x06 End,
// \x0e Page Up, \x0f Page Down, \x0b Insert, \x1a Ctrl+Z, \x19 Ctrl+Y,
// \x14 Ctrl+T, \x16 Ctrl+V.
// Returns the command the last key ran.
Command press(Harness& h, const std::string& keys) {
    // Stays None when keys is empty, as in the rows that read an untouched tape. With several keys
    // the value is overwritten at each one, so a command run by an earlier key is not reported.
    Command ran = Command::None;
    struct Named {
        char c;
        int code;
        int mods;
        int typed;
    };
    // Enter and Backspace carry a typed character besides their key code, while the other entries
    // pass 0 for it. The Ctrl entries are a letter's code with Mod::Ctrl, which keeps them apart
    // from the plain letter: \x1a is Ctrl+Z and undoes, but a plain z goes through the typed
    // branch below and adds the tax line.
    const Named named[] = {
        {'\r', Vk::Enter, Mod::None, Chr::Enter}, {'\b', Vk::Backspace, Mod::None, Chr::Backspace},
        {'\x7f', Vk::Delete, Mod::None, 0},       {'\x1b', Vk::Escape, Mod::None, 0},
        {'\x01', Vk::Up, Mod::None, 0},           {'\x04', Vk::Down, Mod::None, 0},
        {'\x02', Vk::Left, Mod::None, 0},         {'\x03', Vk::Right, Mod::None, 0},
        {'\x05', Vk::Home, Mod::None, 0},         {'\x06', Vk::End, Mod::None, 0},
        {'\x0e', Vk::PageUp, Mod::None, 0},       {'\x0f', Vk::PageDown, Mod::None, 0},
        {'\x0b', Vk::Insert, Mod::None, 0},       {'\x1a', Vk::Letter('Z'), Mod::Ctrl, 0},
        {'\x19', Vk::Letter('Y'), Mod::Ctrl, 0},  {'\x14', Vk::Letter('T'), Mod::Ctrl, 0},
        {'\x16', Vk::Letter('V'), Mod::Ctrl, 0},
    };
    // Keys run one after the other on the same state, so a string such as "12+3\r\x01" types four
    // characters, stores the line and then moves up to it.
    for (char c : keys) {
        const Named* key = nullptr;
        // No two entries share a character, so the search has one possible match and needs no
        // early exit. If a duplicate were added, the later entry would win. The character chosen
        // for a new key must be one that no test types as text, because the table is looked at
        // first.
        for (const Named& n : named)
            if (n.c == c)
                key = &n;
        // A character outside the table goes in as typed text with key code 0 and no modifier. The
        // cast to unsigned char keeps a character above 127 from turning into a negative number
        // where char is signed.
        if (key != nullptr)
            ran = OnKeyStroke(h.s, key->code, key->mods, key->typed);
        else
            ran = OnKeyStroke(h.s, 0, Mod::None, static_cast<unsigned char>(c));
    }
    return ran;
}

// What the window learns of the keys from the platform, and what the state
// shows of the command the last key ran.
Happened happenedOf(const Harness& h, const Readings& before, Command ran, bool lineKey) {
    // Starts with nothing having happened; the steps below fill in just the fields for which there
    // is evidence.
    Happened happened;
    // The platform keeps a list of refusal reasons, and the first one is taken as the cause.
    // EachRefusalSaysItsCause checks that one refused input leaves exactly one reason there.
    if (!h.plat.reasons.empty()) {
        happened.refused = true;
        happened.reason = h.plat.reasons.front();
    }
    happened.recorded = h.plat.recorded > 0;
    // Both conditions are needed to tell the two kinds of copy apart. With CSV beside the text the
    // whole tape was copied, and its text is left out so that it is not read aloud; text alone is
    // an amount, as in "Copied 15". The text is dereferenced only once it is known to be set.
    if (h.plat.clipboardSet && h.plat.clipboardCsv)
        happened.copiedTape = true;
    else if (h.plat.clipboardSet)
        happened.copied = *h.plat.clipboardSet;
    // The platform cannot tell what the tape itself went through, such as being cleared. That is
    // left to this call, which gets the readings from before the input, the state after it, the
    // command that ran and whether the key was one that moves by lines.
    AddWhatTheStateShows(happened, before, h.s, ran, lineKey);
    return happened;
}

// Keys, with the answer to a note's question when one is asked.
void pressNoting(Harness& h, const std::string& keys, const std::string& note) {
    // An empty note means that no answer is queued, not that an empty one is given. A test that
    // answers the question with nothing, to take a note off, has to queue the empty string itself.
    if (!note.empty())
        h.plat.answers.emplace_back(note);
    // The answer is queued ahead of the keys because the question is asked while they run, when N
    // is pressed.
    press(h, keys);
}

// Checks how an amount is turned into words: a whole amount drops its decimals, so 15 stays "15",
// while one with a fraction is given two places, so 12.5 becomes "12.50". The sign and the zero
// before the point are kept, as in "-0.05".
TEST(Readings, AmountsAreSpokenWithoutTheirPadding) {
    // Each pair is an amount as typed and the words expected for it. Zero, negative amounts and
    // amounts below one are included because sign, leading zero and dropped decimals meet there.
    struct {
        const char* amount;
        const char* spoken;
    } rows[] = {
        {"15", "15"},   {"12.5", "12.50"},     {"-0.05", "-0.05"}, {"0", "0"},
        {"-15", "-15"}, {"1234.5", "1234.50"}, {"0.95", "0.95"},   {"100", "100"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(SpokenAmount(A(row.amount)), row.spoken) << row.amount;
}

// The current line as the focus reads it, where its cursor stands in that
// text, and the current row, which reads as the edit line does.
TEST(Readings, TheCurrentLineReadsAsTheEditLineHoldsIt) {
    struct Row {
        const char* name;
        const char* keys;
        const char* note = ""; // the answer when N asks
        bool stillEditing = false;
        const char* current;
        int caret;
        const char* editLine = ""; // the current row, when it is not the current line
    } rows[] = {
        {.name = "empty tape", .keys = "", .current = "Line 1: empty", .caret = 8},
        {.name = "typing on the new line", .keys = "12+3", .current = "Line 1: 12+3", .caret = 12},
        {.name = "stored line made current",
         .keys = "12+3\r\x01",
         .current = "Line 1: 12+3, 15",
         .caret = 12},
        {.name = "cursor on a character",
         .keys = "12+3\x02\x02",
         .current = "Line 1: 12+3",
         .caret = 10},
        {.name = "cursor at the start",
         .keys = "12+3\x02\x02\x02\x02",
         .current = "Line 1: 12+3",
         .caret = 8},
        {.name = "stored line being edited",
         .keys = "12+3\r\x01\b5",
         .current = "Line 1: 12+5, editing; stored 12+3, 15",
         .caret = 12},
        {.name = "stored line emptied",
         .keys = "12\r\x01\b\b",
         .current = "Line 1: empty, editing; stored 12, 12",
         .caret = 8},
        {.name = "edited back to what is stored",
         .keys = "12\r\x01\b2",
         .current = "Line 1: 12, 12",
         .caret = 10},
        {.name = "back to what is stored, still editing",
         .keys = "12\r\x01"
                 "3\b",
         .stillEditing = true,
         .current = "Line 1: 12, editing; stored 12, 12",
         .caret = 10},
        {.name = "still editing means nothing on the new line",
         .keys = "5",
         .stillEditing = true,
         .current = "Line 1: 5",
         .caret = 9},
        {.name = "blank line", .keys = "0\r\x01", .current = "Line 1: blank, 0", .caret = 8},
        {.name = "negative line", .keys = "-5\r\x01", .current = "Line 1: -5, -5", .caret = 10},
        {.name = "a later line",
         .keys = "1\r2\r3\r\x01",
         .current = "Line 3: 3, 3, balance 6",
         .caret = 9},
        {.name = "a later line with its note",
         .keys = "12+3\r5\r\x01n",
         .note = "rent",
         .current = "Line 2: 5, 5, balance 20, note: rent",
         .caret = 9},
        {.name = "a line with its note",
         .keys = "12+3\r\x01n",
         .note = "rent",
         .current = "Line 1: 12+3, 15, note: rent",
         .caret = 12},
        {.name = "a noted line being edited",
         .keys = "12+3\r\x01n\r\x01\b",
         .note = "rent",
         .current = "Line 1: 12+, editing; stored 12+3, 15, note: rent",
         .caret = 11},
        {.name = "a full edit line",
         .keys = "12345678901234567890",
         .current = "Line 1: 12345678901234567890",
         .caret = 27},
        {.name = "subtotal range",
         .keys = "12+3\r4.5\r\x01t\x01",
         .current = "Subtotal of lines 1 to 2: 19.50. Line 1: 12+3, 15",
         .caret = 45,
         .editLine = "Line 1: 12+3, 15"},
        {.name = "subtotal of one line",
         .keys = "12+3\r4\r\x01t",
         .current = "Subtotal of line 2: 4. Line 2: 4, 4, balance 19",
         .caret = 32,
         .editLine = "Line 2: 4, 4, balance 19"},
        // The new line holds nothing: the range is told to the last stored line.
        {.name = "subtotal from the new line",
         .keys = "12+3\r4\rt\x01",
         .current = "Subtotal of line 2: 4. Line 2: 4, 4, balance 19",
         .caret = 32,
         .editLine = "Line 2: 4, 4, balance 19"},
        {.name = "subtotal range upwards",
         .keys = "1\r2\r3\r\x01t\x01\x01",
         .current = "Subtotal of lines 1 to 3: 6. Line 1: 1, 1",
         .caret = 38,
         .editLine = "Line 1: 1, 1"},
        {.name = "after Clear", .keys = "12\r\x1b", .current = "Line 1: empty", .caret = 8},
    };
    // Each row gets a Harness of its own, so no tape, note or queued answer carries over. Where a
    // key string has "\x01" and "3" as two adjacent literals, joining them would change the key: a
    // hex escape takes in the hex digits that follow it.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Harness h;
        pressNoting(h, row.keys, row.note);
        // The current line and its row differ only where a subtotal range is told first, so
        // editLine is filled in for those rows alone. An empty editLine means that both readings
        // are the same text.
        const std::string editLine = *row.editLine != '\0' ? row.editLine : row.current;
        // stillEditing makes the reading keep the word "editing" when the text is back to what is
        // stored: 12 typed to 123 and back reads "12, editing; stored 12, 12". Without the flag
        // the same text reads "12, 12". On the new line, which has nothing stored, the flag
        // changes nothing.
        EXPECT_EQ(CurrentLineReading(h.s, row.stillEditing), row.current);
        EXPECT_EQ(CurrentLineCaret(h.s), row.caret);
        EXPECT_EQ(EditLineReading(h.s, row.stillEditing), editLine);
        // RowReading counts rows from the top of the view while CurLine is a place on the tape, so
        // the top line is subtracted. The current row has to read like the edit line, with the
        // same editing words.
        EXPECT_EQ(RowReading(h.s, h.s.CurLine - h.s.TopLine, row.stillEditing), editLine);
    }
}

// The stored lines and the view's rows read from the tape, never from the
// labels; the total field as the total it stands for.
TEST(Readings, RowsAndTotalReadFromTheTape) {
    struct Row {
        const char* name;
        const char* keys;
        std::vector<std::string> rows; // the view's rows from the top, then empty ones
        const char* total;
    } rows[] = {
        {.name = "empty tape", .keys = "", .rows = {"Line 1: empty"}, .total = "Total 0"},
        {.name = "two lines",
         .keys = "12+3\r1234.5\r",
         .rows = {"Line 1: 12+3, 15", "Line 2: 1234.5, 1234.50", "Line 3: empty"},
         .total = "Total 1249.50"},
        {.name = "a blank line and a negative total",
         .keys = "0\r-20\r\x01",
         .rows = {"Line 1: blank, 0", "Line 2: -20, -20, balance -20"},
         .total = "Total -20"},
        {.name = "subtotal mode on the new line",
         .keys = "12+3\rt",
         .rows = {"Line 1: 12+3, 15", "Line 2: empty"},
         .total = "Subtotal 0"},
        {.name = "subtotal of a range",
         .keys = "12+3\r4\r\x01t\x01",
         .rows = {"Line 1: 12+3, 15", "Line 2: 4, 4"},
         .total = "Subtotal 19"},
        {.name = "a view scrolled down the tape",
         .keys = "1\r2\r3\r4\r5\r6\r7\r",
         .rows = {"Line 2: 2, 2", "Line 3: 3, 3", "Line 4: 4, 4", "Line 5: 5, 5", "Line 6: 6, 6",
                  "Line 7: 7, 7", "Line 8: empty"},
         .total = "Total 28"},
        {.name = "a line being edited in the view",
         .keys = "1\r2\r\x01\b9",
         .rows = {"Line 1: 1, 1", "Line 2: 9, editing; stored 2, 2, balance 3"},
         .total = "Total 3"},
        {.name = "after Clear",
         .keys = "12\r3\r\x1b",
         .rows = {"Line 1: empty"},
         .total = "Total 0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Harness h;
        press(h, row.keys);
        std::vector<std::string> read;
        // Reads the whole view, including the rows below the tape's end, so that a row reading a
        // line that is not there would show up in the comparison.
        for (int r = 0; r < ViewRows; ++r)
            read.push_back(RowReading(h.s, r));
        std::vector<std::string> expected = row.rows;
        // Pads the expected list with the words for an unused row, which lets the table leave them
        // out. A table row with more than ViewRows entries would be cut to size here without a
        // failure.
        expected.resize(ViewRows, "Empty row");
        EXPECT_EQ(read, expected);
        EXPECT_EQ(TotalReading(h.s), row.total);
        // A stored row other than the current one reads as its stored line.
        std::vector<std::string> stored = read;
        // Checks a second path to the same words: a stored line read by its place on the tape has
        // to match the view row that shows it.
        for (int r = 0; r < ViewRows; ++r) {
            const int line = h.s.TopLine + r;
            // The current row is left out because it can carry a balance or editing words that a
            // stored line's reading lacks, and rows past LastLine have no stored line to read.
            // Those entries keep what the view gave, so they compare equal to themselves.
            if (line != h.s.CurLine && line <= h.s.LastLine)
                stored[static_cast<std::size_t>(r)] = StoredLineReading(h.s, line);
        }
        EXPECT_EQ(stored, read);
    }
}

// As the window opens the focus says how much the tape holds; Where Am I
// gives the totals, the subtotal too in subtotal mode.
TEST(Readings, TheStartAndWhereAmIGiveTheTotal) {
    // Where load is true the keys end in r, which records the tape for a second Harness to read;
    // the empty tape has nothing to record and is loaded as it is. In the five-line row 36 + 4 +
    // 5.19 + 3 + 3 gives the total of 51.19. The fields are filled by position here, so their
    // order matters.
    struct Row {
        const char* name;
        const char* keys;
        bool load; // read back from the tape file, as at a start
        const char* start;
        const char* totals;
    } rows[] = {
        {"an empty tape", "", true, "Line 1: empty", "Total 0"},
        {"one line", "12*3\rr", true, "1 line, total 36. Line 1: 12*3, 36", "Total 36"},
        {"five lines", "12*3\r4\r5.19\r3\r3\rr", true, "5 lines, total 51.19. Line 1: 12*3, 36",
         "Total 51.19"},
        {"subtotal mode", "12*3\r4\r5\r\x01t\x01", false, "",
         "Subtotal of lines 2 to 3: 9; total 45"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Declared before both harnesses, so it is destroyed after them and the directory's object
        // outlives whatever works in it.
        const TempDir dir;
        Harness h(dir.str());
        press(h, row.keys);
        // Shares nothing with h but the directory, so what it reads after load() can only have
        // come through the tape file. The keys, with their Record, have to run before that load.
        Harness started(dir.str());
        // Picks the state to read: the freshly loaded one, or the one the keys ran on. Subtotal
        // mode is checked on the latter, because the range was chosen by keys and the row records
        // nothing.
        Harness& at = row.load ? started : h;
        if (row.load)
            started.load();
        EXPECT_EQ(TotalsReading(at.s), row.totals);
        // The subtotal row is not a start, and its start text is an empty placeholder, so there is
        // nothing to compare.
        if (!row.load)
            continue;
        EXPECT_EQ(StartReading(at.s), row.start);
    }
}

// Follows one tape through three changes of its notes, so the order of the steps matters: later
// checks rely on where the earlier keys left the current line.
TEST(Readings, StoredLinesReadWithTheirNotes) {
    Harness h;
    pressNoting(h, "12+3\r0\r\x01\x01n", "rent");
    EXPECT_EQ(StoredLineReading(h.s, 0), "Line 1: 12+3, 15, note: rent");
    EXPECT_EQ(StoredLineReading(h.s, 1), "Line 2: blank, 0");
    pressNoting(h, "\x04n", "coffee, tea");
    EXPECT_EQ(StoredLineReading(h.s, 1), "Line 2: blank, 0, note: coffee, tea");
    // A note taken off is no longer read.
    h.plat.answers.emplace_back(std::string());
    press(h, "\x01n");
    EXPECT_EQ(StoredLineReading(h.s, 0), "Line 1: 12+3, 15");
}

// Builds the records by hand and needs no Harness, so it checks the wording and its order apart
// from how the fields come to be set. Some fields decide the words for others: a refusal's notice
// replaces the "Not accepted" words and is cut at its first line break, and a failed sound
// replaces the words for a readback's end but adds nothing to a refusal.
TEST(Readings, HappenedWordsNameWhatHappenedInOrder) {
    struct Row {
        const char* name;
        Happened happened;
        const char* words;
    } rows[] = {
        {.name = "nothing", .happened = {}, .words = ""},
        {.name = "a box alone says nothing", .happened = {.boxShown = true}, .words = ""},
        {.name = "a refusal without a cause",
         .happened = {.refused = true},
         .words = "Not accepted"},
        {.name = "a refusal with its cause",
         .happened = {.refused = true, .reason = Refusal::TwoOperators},
         .words = "Not accepted: two operators in a row"},
        {.name = "a refusal with a notice, its first line",
         .happened = {.refused = true,
                      .reason = Refusal::RecordFailed,
                      .notice = "The tape could not be recorded: No space left on device\n"
                                "It stays open."},
         .words = "The tape could not be recorded: No space left on device"},
        {.name = "a notice without a refusal is the box's to say",
         .happened = {.notice = "The tape file was damaged."},
         .words = ""},
        {.name = "recorded", .happened = {.recorded = true}, .words = "Tape recorded"},
        {.name = "an amount copied", .happened = {.copied = "12.50"}, .words = "Copied 12.50"},
        {.name = "the tape copied, not read out",
         .happened = {.copiedTape = true},
         .words = "Copied the tape"},
        {.name = "cleared", .happened = {.cleared = true}, .words = "Tape cleared"},
        {.name = "printed",
         .happened = {.print = Happened::Print::Printed, .printedTo = "/home/u/tape.pdf"},
         .words = "Printed to /home/u/tape.pdf"},
        {.name = "printing cancelled",
         .happened = {.print = Happened::Print::Cancelled},
         .words = "Printing cancelled"},
        {.name = "printing failed",
         .happened = {.print = Happened::Print::Failed, .printedTo = "/full/tape.pdf"},
         .words = "The tape could not be printed to /full/tape.pdf"},
        {.name = "a readback stopped on a line",
         .happened = {.readback = Happened::Readback::Stopped, .stoppedAt = 1},
         .words = "Stopped at line 2"},
        {.name = "a readback stopped in the total",
         .happened = {.readback = Happened::Readback::Stopped},
         .words = "Stopped in the total"},
        {.name = "a readback to its end",
         .happened = {.readback = Happened::Readback::Finished},
         .words = "Read to the end of the tape"},
        {.name = "a subtotal's readback to its end",
         .happened = {.readback = Happened::Readback::Finished, .range = true},
         .words = "Read to the end of the range"},
        {.name = "a readback that could not be heard says so, and no end",
         .happened = {.soundFailed = true, .readback = Happened::Readback::Finished},
         .words = "No sound could be played"},
        {.name = "an error sound not heard is not told",
         .happened = {.refused = true, .soundFailed = true},
         .words = "Not accepted"},
        {.name = "all of it, in the order said",
         .happened = {.refused = true,
                      .recorded = true,
                      .copied = "15",
                      .copiedTape = true,
                      .cleared = true},
         .words = "Not accepted. Tape recorded. Copied 15. Copied the tape. Tape cleared"},
    };
    // The last row sets five fields at once and fixes the order they are said in. The parts are
    // joined by a full stop and a space, with none after the last.
    for (const auto& row : rows)
        EXPECT_EQ(HappenedWords(row.happened), row.words) << row.name;
}

// What one input changed, as the window announces it: the happened words,
// the line just left when the input stored or changed it, a line added at
// the end, the total when it changed, then the current line when it changed
// or anything was said.
TEST(Readings, AnAnnouncementSaysWhatTheInputChanged) {
    struct Row {
        const char* name;
        const char* before;
        const char* keys;
        const char* announced;
        const char* answer = "";    // typed into a text question
        const char* clipboard = ""; // on the clipboard for Ctrl+V
    } rows[] = {
        {.name = "a typed character", .before = "12+", .keys = "3", .announced = "Line 1: 12+3"},
        {.name = "Enter stores the line",
         .before = "12+3",
         .keys = "\r",
         .announced = "Line 1: 12+3, 15. Total 15. Line 2: empty"},
        {.name = "= stores like Enter",
         .before = "12+3",
         .keys = "=",
         .announced = "Line 1: 12+3, 15. Total 15. Line 2: empty"},
        {.name = "a refused Enter",
         .before = "12+",
         .keys = "\r",
         .announced = "Not accepted: the line ends with an operator. Line 1: 12+"},
        {.name = "a refused operator",
         .before = "",
         .keys = "*",
         .announced = "Not accepted: times or divided by needs a number before it. Line 1: empty"},
        {.name = "Up to a stored line",
         .before = "12+3\r",
         .keys = "\x01",
         .announced = "Line 1: 12+3, 15"},
        {.name = "Up where the caret stood",
         .before = "5\r6\r\x01",
         .keys = "\x01",
         .announced = "Line 1: 5, 5"},
        {.name = "Up from an edited line",
         .before = "12+3\r4\r\x01\b5",
         .keys = "\x01",
         .announced = "Line 2: 5, 5. Total 20. Line 1: 12+3, 15"},
        {.name = "Down over an unchanged line",
         .before = "12+3\r4\r\x01\x01",
         .keys = "\x04",
         .announced = "Line 2: 4, 4, balance 19"},
        {.name = "Left moves no line", .before = "12+3", .keys = "\x02", .announced = ""},
        {.name = "Home on the first line", .before = "12+3\r\x01", .keys = "\x05", .announced = ""},
        {.name = "End",
         .before = "12+3\r4\r\x01\x01",
         .keys = "\x06",
         .announced = "Line 3: empty"},
        {.name = "Page Up", .before = "5\r6\r", .keys = "\x0e", .announced = "Line 1: 5, 5"},
        {.name = "Backspace on the new line",
         .before = "12*",
         .keys = "\b",
         .announced = "Line 1: 12"},
        {.name = "first edit of a stored line",
         .before = "12+3\r\x01",
         .keys = "\b",
         .announced = "Line 1: 12+, editing; stored 12+3, 15"},
        {.name = "T into subtotal mode",
         .before = "12+3\r4\r\x01",
         .keys = "t",
         .announced = "Subtotal of line 2: 4. Line 2: 4, 4, balance 19"},
        {.name = "T out of subtotal mode",
         .before = "12+3\r4\r\x01t\x01",
         .keys = "t",
         .announced = "Total 19. Line 1: 12+3, 15"},
        {.name = "a subtotal grown by Up",
         .before = "12+3\r4\r\x01t",
         .keys = "\x01",
         .announced = "Subtotal of lines 1 to 2: 19. Line 1: 12+3, 15"},
        {.name = "X adds the tax line",
         .before = "12+3\r4\r",
         .keys = "x",
         .announced = "Tax 5 %: 0.95. Total 19.95. Line 4: empty"},
        {.name = "Z from a stored line",
         .before = "12+3\r4\r\x01\x01",
         .keys = "z",
         .announced = "Tax 5 %: 0.95. Total 19.95. Line 4: empty"},
        {.name = "X from a line just typed",
         .before = "12+3\r4",
         .keys = "x",
         .announced = "Line 2: 4, 4. Tax 5 %: 0.95. Total 19.95. Line 4: empty"},
        {.name = "Ctrl+T sets the tax rate",
         .before = "12+3\r",
         .keys = "\x14",
         .announced = "Tax rate 8.25 percent. Line 2: empty",
         .answer = "8.25"},
        {.name = "Ctrl+T with the rate as it was",
         .before = "12+3\r",
         .keys = "\x14",
         .announced = "",
         .answer = "5"},
        {.name = "I backs the tax out",
         .before = "105\r",
         .keys = "i",
         .announced = "Line 2: -105*.05/1.05, -5. Total 100. Line 3: empty"},
        {.name = "pasted lines",
         .before = "12+3\r",
         .keys = "\x16",
         .announced = "Lines 2 to 3 added. Total 20. Line 4: empty",
         .clipboard = "2\n3"},
        {.name = "pasted lines after a line just typed",
         .before = "12+3\r4",
         .keys = "\x16",
         .announced = "Lines 2 to 4 added. Total 24. Line 5: empty",
         .clipboard = "2\n3"},
        {.name = "pasted lines from an edited line above",
         .before = "12+3\r4\r\x01\x01\b\b",
         .keys = "\x16",
         .announced = "Line 1: 12, 12. Lines 3 to 4 added. Total 21. Line 5: empty",
         .clipboard = "2\n3"},
        {.name = "a pasted amount",
         .before = "12+3\r",
         .keys = "\x16",
         .announced = "Line 2: 12.50",
         .clipboard = "$12.50"},
        {.name = "C copies the total",
         .before = "12+3\r",
         .keys = "c",
         .announced = "Copied 15. Line 2: empty"},
        {.name = "C in subtotal mode",
         .before = "12+3\r4\r\x01t\x01",
         .keys = "c",
         .announced = "Copied 19. Subtotal of lines 1 to 2: 19. Line 1: 12+3, 15"},
        {.name = "Record with the line stored",
         .before = "12+3",
         .keys = "r",
         .announced = "Tape recorded. Line 1: 12+3, 15. Total 15. Line 2: empty"},
        {.name = "Record with nothing else changed",
         .before = "12+3\r",
         .keys = "r",
         .announced = "Tape recorded. Line 2: empty"},
        {.name = "Esc clears the tape",
         .before = "12+3\r",
         .keys = "\x1b",
         .announced = "Tape cleared. Total 0. Line 1: empty"},
        {.name = "Esc in subtotal mode",
         .before = "12+3\r\x01t",
         .keys = "\x1b",
         .announced = "Total 15. Line 1: 12+3, 15"},
        {.name = "Delete of an emptied line",
         .before = "12\r3\r\x01\b",
         .keys = "\x7f",
         .announced = "Line 2 removed. Total 12. Line 2: empty"},
        {.name = "Delete of a blank line",
         .before = "12\r0\r3\r\x01\x01",
         .keys = "\x7f",
         .announced = "Line 2 removed. Line 2: 3, 3, balance 15"},
        {.name = "Delete that empties a stored line",
         .before = "12+3\r\x01",
         .keys = "\x7f",
         .announced = "Line 1 emptied. Line 1: empty, editing; stored 12+3, 15"},
        {.name = "Delete of a character is heard from the text",
         .before = "123\x02",
         .keys = "\x7f",
         .announced = "Line 1: 12"},
        {.name = "Undo takes the line just stored",
         .before = "12\r3\r",
         .keys = "\x1a",
         .announced = "Undid the change to line 2. Total 12. Line 2: empty"},
        {.name = "Undo of a Clear",
         .before = "12\r3\r4\r5\r\x1b",
         .keys = "\x1a",
         .announced = "Undid Clear: 4 lines back. Total 24. Line 5: empty"},
        {.name = "Redo of a Clear",
         .before = "12\r3\r\x1b\x1a",
         .keys = "\x19",
         .announced = "Redid Clear. Total 0. Line 1: empty"},
        {.name = "Undo of a removal",
         .before = "12\r3\r\x01\b\x7f",
         .keys = "\x1a",
         .announced = "Undid the removal of line 2. Total 15. Line 2: 3, 3, balance 15"},
        {.name = "Undo of an inserted line",
         .before = "12\r3\r\x01\x01\x0b",
         .keys = "\x1a",
         .announced = "Undid the line inserted as line 2. Line 1: 12, 12"},
        {.name = "Undo of the tax line",
         .before = "12\rx",
         .keys = "\x1a",
         .announced = "Undid the tax line. Total 12. Line 2: empty"},
        {.name = "Undo of typing not stored",
         .before = "12\r3",
         .keys = "\x1a",
         .announced = "Undid the typing on line 2. Line 2: empty"},
        {.name = "nothing to redo",
         .before = "12\r",
         .keys = "\x19",
         .announced = "Not accepted: nothing to redo. Line 2: empty"},
        {.name = "Up on the first line",
         .before = "5\r\x01",
         .keys = "\x01",
         .announced = "Top of the tape. Line 1: 5, 5"},
        {.name = "Down on the empty new line",
         .before = "5\r",
         .keys = "\x04",
         .announced = "End of the tape. Line 2: empty"},
        {.name = "Page Down on the empty new line",
         .before = "5\r",
         .keys = "\x0f",
         .announced = "End of the tape. Line 2: empty"},
        {.name = "Enter on the empty new line says nothing",
         .before = "5\r",
         .keys = "\r",
         .announced = ""},
        {.name = "Insert on the last stored line",
         .before = "5\r\x01",
         .keys = "\x0b",
         .announced = "Not accepted: the new line already follows the last line. Line 1: 5, 5"},
        {.name = "a refused Up",
         .before = "12+3\r1+",
         .keys = "\x01",
         .announced = "Not accepted: the line ends with an operator. Line 2: 1+"},
        {.name = "a key in neither table", .before = "12", .keys = "a", .announced = ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const TempDir dir; // where Record writes
        Harness h(dir.str());
        press(h, row.before);
        // Queued after the scene is set, so that the question asked by the measured keys gets it.
        // A row without an answer queues none.
        if (*row.answer != '\0')
            h.plat.answers.emplace_back(std::string(row.answer));
        if (*row.clipboard != '\0')
            h.plat.clipboard = row.clipboard;
        // Has to be taken between the two runs of keys: the announcement compares this record with
        // the state afterwards. Taken earlier it would count the scene's own changes, and taken
        // later it would find none.
        const Readings before = TakeReadings(h.s, CurrentLineReading(h.s));
        // happenedOf reads what the platform logged, so the log is cleared after the scene is set
        // and before the measured keys run. Otherwise a Record or a copy made while setting up
        // could be announced as part of this input.
        h.clearLog();
        const Command ran = press(h, row.keys);
        // Needs at least one key in the row: with an empty string the size minus one would wrap
        // round to a huge index.
        const char last = row.keys[std::string(row.keys).size() - 1];
        const bool lineKey = std::string("\x01\x04\x0e\x0f").find(last) != std::string::npos;
        const Happened happened = happenedOf(h, before, ran, lineKey);
        // The current line is read afresh from the state after the keys, without the still-editing
        // flag, and is compared inside Announcement with the reading kept in before.
        EXPECT_EQ(Announcement(before, h.s, HappenedWords(happened), CurrentLineReading(h.s), ran),
                  row.announced);
    }
}

// A tape of `lines` blank lines, with the current line where `line` says.
void blankTape(Harness& h, int lines, int line) {
    // Blank lines are worth 0, so however many there are the total stays 0, and a refusal about
    // amounts cannot come before the one about room. Each pair is the line's text and its amount.
    h.setTape(std::vector<std::pair<std::string, std::string>>(static_cast<std::size_t>(lines),
                                                               {"0", "0"}));
    // The second value is the tape line at the top of the view. It puts the current line on the
    // view's last row, and max keeps it from going below 0 for a line near the start.
    h.moveTo(line, std::max(0, line - LastRow));
}

// Every refusal names its own cause, from the rule that refused, and is heard
// in those words; a refusal is one cause, however the input got there.
TEST(Readings, EachRefusalSaysItsCause) {
    struct Row {
        const char* name;
        const char* keys;
        const char* words;
        std::function<void(Harness&)> setUp = nullptr;
    } rows[] = {
        // The operator keys.
        {"a second operator", "5+*", "Not accepted: two operators in a row"},
        {"times first", "*", "Not accepted: times or divided by needs a number before it"},
        // The evaluator, as Enter commits the line.
        {"an open parenthesis", "(1\r", "Not accepted: a parenthesis is not closed"},
        {"nested parentheses", "((1))\r", "Not accepted: a parenthesis inside a parenthesis"},
        {"a parenthesis closed first", "1)\r",
         "Not accepted: a parenthesis is closed that was not opened"},
        {"more points than digits", "..5\r", "Not accepted: more points than digits"},
        {"an operator at the end", "1+\r", "Not accepted: the line ends with an operator"},
        {"two operators the check finds", "2+ *3\r", "Not accepted: two operators in a row"},
        {"nothing in the parentheses", "()5\r", "Not accepted: nothing between the parentheses"},
        {"an operator without its number", "(2+)3\r",
         "Not accepted: an operator needs a number after it"},
        {"a number after a parenthesis", "(2)3\r",
         "Not accepted: a number right after a closing parenthesis"},
        {"two points in a number", "1.2.3\r", "Not accepted: two points in one number"},
        {"a point alone", ".+1\r", "Not accepted: a point without digits"},
        {"division by zero", "5/(2-2)\r", "Not accepted: division by zero"},
        {"a line too large", "1000000000000\r", "Not accepted: the amount is too large"},
        {"a line that rounds onto the limit", "999999999999.996\r",
         "Not accepted: the amount is too large"},
        {"a total too large", "999999999999\r1\r", "Not accepted: the total would be too large"},
        {"a character from a hand-edited file", "1\r",
         "Not accepted: a character that is not part of a sum",
         [](Harness& h) {
             // The text is put on the tape directly because it cannot be typed: a plain x is the
             // key for the tax line and enters no character.
             h.setTape({{"x3", "3"}});
         }},
        // The editor.
        {"percent on a long line", "12345678901234567%", "Not accepted: the line is too long"},
        {"percent on an empty line", "%", "Not accepted: the line is empty"},
        {"percent inside the line", "12\x02%", "Not accepted: percent goes at the end of the line"},
        {"a space in a full line", "12345678901234567890\x02\x0b",
         "Not accepted: the line is too long"},
        // The tape.
        {"Insert on a full tape", "\x0b", "Not accepted: the tape is full",
         [](Harness& h) { blankTape(h, TapeSize, 50); }},
        {"Enter on line 100", "\r", "Not accepted: line 100 is the last line of the tape",
         [](Harness& h) { blankTape(h, TapeSize, LastTapeLine); }},
        {"End on line 100", "\x06", "Not accepted: line 100 is the last line of the tape",
         [](Harness& h) { blankTape(h, TapeSize, LastTapeLine); }},
        {"Page Down on line 100", "\x0f", "Not accepted: line 100 is the last line of the tape",
         [](Harness& h) { blankTape(h, TapeSize, LastTapeLine); }},
        {"a note on the new line", "n", "Not accepted: no stored line to note"},
        {"nothing to undo", "\x1a", "Not accepted: nothing to undo"},
        {"nothing to redo", "1\r\x19", "Not accepted: nothing to redo"},
        {"a subtotal too large", "-999999999999\r999999999999\r999999999999\r\x01t\x01",
         "Not accepted: the subtotal is too large"},
        {"the tax line without room", "x", "Not accepted: no room on the tape for the tax line",
         [](Harness& h) {
             // The 99 lines of 1 total just 99, far below the limit on amounts, so lack of room is
             // the cause that remains.
             h.setTape(std::vector<std::pair<std::string, std::string>>(99, {"1", "1"}));
             h.moveTo(99, 93);
         }},
        {"a tax line too long", "999999999999.99\rx", "Not accepted: the tax line is too long",
         [](Harness& h) { h.s.TaxPercent = "8.25"; }},
        {"Record in subtotal mode", "1\r\x01tr",
         "Not accepted: the tape is not recorded in subtotal mode"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Harness h;
        // A row without a setUp holds an empty std::function, which tests as false; calling it
        // would throw. Those rows start from an empty tape.
        if (row.setUp)
            row.setUp(h);
        press(h, row.keys);
        // An ASSERT and not an EXPECT, because front() below must not be called on an empty list.
        // A failure here ends the whole test, so the rows after it are not run.
        ASSERT_EQ(h.plat.reasons.size(), 1u);
        // The error count and the list of reasons are kept separately; both have to show one
        // refusal, so that a single input is neither silent nor reported twice.
        EXPECT_EQ(h.errors(), 1);
        EXPECT_EQ(RefusalWords(h.plat.reasons.front()), row.words);
    }
}

// Which of its own words an input calls for: the tape cleared (only when
// there was something to clear), and the same stored line still current
// with what it holds, which keeps the words that say it is being edited.
TEST(Readings, WhatTheStateSaysOfAnInput) {
    // The flags default to false, so a row names just what it expects to be true. Clearing counts
    // even when the tape was empty but a line was being typed, while Esc in subtotal mode only
    // leaves that mode and keeps the same stored line.
    struct Row {
        const char* name;
        const char* before;
        const char* keys;
        bool cleared = false;
        bool sameStoredLine = false;
        bool editing = false; // after the keys
    } rows[] = {
        {.name = "Clear of a tape with lines", .before = "12\r", .keys = "\x1b", .cleared = true},
        {.name = "Clear of a line typed on an empty tape",
         .before = "12",
         .keys = "\x1b",
         .cleared = true},
        {.name = "Clear of an empty tape", .before = "", .keys = "\x1b"},
        {.name = "Esc out of subtotal mode",
         .before = "12\r\x01t",
         .keys = "\x1b",
         .sameStoredLine = true},
        {.name = "a character typed on a stored line",
         .before = "12\r\x01",
         .keys = "3",
         .sameStoredLine = true,
         .editing = true},
        {.name = "Backspace back to what is stored",
         .before = "12\r\x01"
                   "3",
         .keys = "\b",
         .sameStoredLine = true},
        {.name = "Up to another line", .before = "12\r3\r\x01", .keys = "\x01"},
        {.name = "Enter stores an edited line", .before = "12\r3\r\x01\b5", .keys = "\r"},
        {.name = "typing on the new line", .before = "12\r", .keys = "3"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Harness h;
        press(h, row.before);
        // Taken once the scene is set, as the two comparisons below need the readings from just
        // before the measured keys.
        const Readings before = TakeReadings(h.s, CurrentLineReading(h.s));
        press(h, row.keys);
        EXPECT_EQ(TapeCleared(before, h.s), row.cleared);
        // False for typing on the new line, since that line is not stored yet, and false once the
        // keys move to another line, as Up and Enter do.
        EXPECT_EQ(SameStoredLine(before, h.s), row.sameStoredLine);
        // Looks at the state after the keys and goes by the text: 12 changed to 123 and back to 12
        // no longer counts as editing, though it is still the same stored line. That is the case
        // in which a reading needs stillEditing passed to it to keep saying "editing".
        EXPECT_EQ(EditingStoredLine(h.s), row.editing);
    }
}

} // namespace
