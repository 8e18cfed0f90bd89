// What a screen reader hears, on every machine: the current line, the rows
// and the total in words taken from the state record, and what one input
// changed, as the window announces it. The window's own tests check that
// these words reach the accessibility events; these check the words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/Readings.h"
#include "tests/Files.h"
#include "tests/Harness.h"

namespace {

// Keys as the window delivers them, written as typed, with the keys that
// type nothing as control characters: \r Enter, \b Backspace, \x7f Delete,
// \x1b Esc, \x01 Up, \x04 Down, \x02 Left, \x03 Right, \x05 Home, \x06 End,
// \x0e Page Up, \x1a Ctrl+Z.
void press(Harness& h, const std::string& keys) {
    struct Named {
        char c;
        int code;
        int mods;
        int typed;
    };
    const Named named[] = {
        {'\r', Vk::Enter, Mod::None, Chr::Enter}, {'\b', Vk::Backspace, Mod::None, Chr::Backspace},
        {'\x7f', Vk::Delete, Mod::None, 0},       {'\x1b', Vk::Escape, Mod::None, 0},
        {'\x01', Vk::Up, Mod::None, 0},           {'\x04', Vk::Down, Mod::None, 0},
        {'\x02', Vk::Left, Mod::None, 0},         {'\x03', Vk::Right, Mod::None, 0},
        {'\x05', Vk::Home, Mod::None, 0},         {'\x06', Vk::End, Mod::None, 0},
        {'\x0e', Vk::PageUp, Mod::None, 0},       {'\x1a', Vk::Letter('Z'), Mod::Ctrl, 0},
    };
    for (char c : keys) {
        const Named* key = nullptr;
        for (const Named& n : named)
            if (n.c == c)
                key = &n;
        if (key != nullptr)
            OnKeyStroke(h.s, key->code, key->mods, key->typed);
        else
            OnKeyStroke(h.s, 0, Mod::None, static_cast<unsigned char>(c));
    }
}

// Keys, with the answer to a note's question when one is asked.
void pressNoting(Harness& h, const std::string& keys, const std::string& note) {
    if (!note.empty())
        h.plat.answers.emplace_back(note);
    press(h, keys);
}

TEST(Readings, AmountsAreSpokenWithoutTheirPadding) {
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
    struct {
        const char* name;
        const char* keys;
        const char* note; // the answer when N asks
        bool stillEditing;
        const char* current;
        int caret;
        const char* editLine; // the current row; "" when it is the current line
    } rows[] = {
        {"empty tape", "", "", false, "Line 1: empty", 8, ""},
        {"typing on the new line", "12+3", "", false, "Line 1: 12+3", 12, ""},
        {"stored line made current", "12+3\r\x01", "", false, "Line 1: 12+3, 15", 12, ""},
        {"cursor on a character", "12+3\x02\x02", "", false, "Line 1: 12+3", 10, ""},
        {"cursor at the start", "12+3\x02\x02\x02\x02", "", false, "Line 1: 12+3", 8, ""},
        {"stored line being edited", "12+3\r\x01\b5", "", false,
         "Line 1: 12+5, editing; stored 12+3, 15", 12, ""},
        {"stored line emptied", "12\r\x01\b\b", "", false, "Line 1: empty, editing; stored 12, 12",
         8, ""},
        {"edited back to what is stored", "12\r\x01\b2", "", false, "Line 1: 12, 12", 10, ""},
        {"back to what is stored, still editing",
         "12\r\x01"
         "3\b",
         "", true, "Line 1: 12, editing; stored 12, 12", 10, ""},
        {"still editing means nothing on the new line", "5", "", true, "Line 1: 5", 9, ""},
        {"blank line", "0\r\x01", "", false, "Line 1: blank, 0", 8, ""},
        {"negative line", "-5\r\x01", "", false, "Line 1: -5, -5", 10, ""},
        {"a later line", "1\r2\r3\r\x01", "", false, "Line 3: 3, 3", 9, ""},
        {"a line with its note", "12+3\r\x01n", "rent", false, "Line 1: 12+3, 15, note: rent", 12,
         ""},
        {"a noted line being edited", "12+3\r\x01n\r\x01\b", "rent", false,
         "Line 1: 12+, editing; stored 12+3, 15, note: rent", 11, ""},
        {"a full edit line", "12345678901234567890", "", false, "Line 1: 12345678901234567890", 27,
         ""},
        {"subtotal range", "12+3\r4.5\r\x01t\x01", "", false,
         "Subtotal of lines 1 to 2: 19.50. Line 1: 12+3, 15", 45, "Line 1: 12+3, 15"},
        {"subtotal of one line", "12+3\r4\r\x01t", "", false, "Subtotal of line 2: 4. Line 2: 4, 4",
         32, "Line 2: 4, 4"},
        // The new line holds nothing: the range is told to the last stored line.
        {"subtotal from the new line", "12+3\r4\rt\x01", "", false,
         "Subtotal of line 2: 4. Line 2: 4, 4", 32, "Line 2: 4, 4"},
        {"subtotal range upwards", "1\r2\r3\r\x01t\x01\x01", "", false,
         "Subtotal of lines 1 to 3: 6. Line 1: 1, 1", 38, "Line 1: 1, 1"},
        {"after Clear", "12\r\x1b", "", false, "Line 1: empty", 8, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Harness h;
        pressNoting(h, row.keys, row.note);
        const std::string editLine = *row.editLine != '\0' ? row.editLine : row.current;
        EXPECT_EQ(CurrentLineReading(h.s, row.stillEditing), row.current);
        EXPECT_EQ(CurrentLineCaret(h.s), row.caret);
        EXPECT_EQ(EditLineReading(h.s, row.stillEditing), editLine);
        EXPECT_EQ(RowReading(h.s, h.s.CurLine - h.s.TopLine, row.stillEditing), editLine);
    }
}

// The stored lines and the view's rows read from the tape, never from the
// labels; the total field as the total it stands for.
TEST(Readings, RowsAndTotalReadFromTheTape) {
    struct {
        const char* name;
        const char* keys;
        std::vector<std::string> rows; // the view's seven rows
        const char* total;
    } rows[] = {
        {"empty tape",
         "",
         {"Line 1: empty", "Empty row", "Empty row", "Empty row", "Empty row", "Empty row",
          "Empty row"},
         "Total 0"},
        {"two lines",
         "12+3\r1234.5\r",
         {"Line 1: 12+3, 15", "Line 2: 1234.5, 1234.50", "Line 3: empty", "Empty row", "Empty row",
          "Empty row", "Empty row"},
         "Total 1249.50"},
        {"a blank line and a negative total",
         "0\r-20\r\x01",
         {"Line 1: blank, 0", "Line 2: -20, -20", "Empty row", "Empty row", "Empty row",
          "Empty row", "Empty row"},
         "Total -20"},
        {"subtotal mode on the new line",
         "12+3\rt",
         {"Line 1: 12+3, 15", "Line 2: empty", "Empty row", "Empty row", "Empty row", "Empty row",
          "Empty row"},
         "Subtotal 0"},
        {"subtotal of a range",
         "12+3\r4\r\x01t\x01",
         {"Line 1: 12+3, 15", "Line 2: 4, 4", "Empty row", "Empty row", "Empty row", "Empty row",
          "Empty row"},
         "Subtotal 19"},
        {"a view scrolled down the tape",
         "1\r2\r3\r4\r5\r6\r7\r",
         {"Line 2: 2, 2", "Line 3: 3, 3", "Line 4: 4, 4", "Line 5: 5, 5", "Line 6: 6, 6",
          "Line 7: 7, 7", "Line 8: empty"},
         "Total 28"},
        {"a line being edited in the view",
         "1\r2\r\x01\b9",
         {"Line 1: 1, 1", "Line 2: 9, editing; stored 2, 2", "Empty row", "Empty row", "Empty row",
          "Empty row", "Empty row"},
         "Total 3"},
        {"after Clear",
         "12\r3\r\x1b",
         {"Line 1: empty", "Empty row", "Empty row", "Empty row", "Empty row", "Empty row",
          "Empty row"},
         "Total 0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Harness h;
        press(h, row.keys);
        std::vector<std::string> read;
        for (int r = 0; r < ViewRows; ++r)
            read.push_back(RowReading(h.s, r));
        EXPECT_EQ(read, row.rows);
        EXPECT_EQ(TotalReading(h.s), row.total);
        // A stored row other than the current one reads as its stored line.
        std::vector<std::string> stored = read;
        for (int r = 0; r < ViewRows; ++r) {
            const int line = h.s.TopLine + r;
            if (line != h.s.CurLine && line <= h.s.LastLine)
                stored[static_cast<std::size_t>(r)] = StoredLineReading(h.s, line);
        }
        EXPECT_EQ(stored, read);
    }
}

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

TEST(Readings, HappenedWordsNameWhatHappenedInOrder) {
    auto happened = [](auto change) {
        Happened h;
        change(h);
        return h;
    };
    struct {
        const char* name;
        Happened happened;
        const char* words;
    } rows[] = {
        {"nothing", {}, ""},
        {"a box alone says nothing", happened([](Happened& h) { h.boxShown = true; }), ""},
        {"a refusal", happened([](Happened& h) { h.refused = true; }), "Not accepted"},
        {"a refusal with a notice, its first line", happened([](Happened& h) {
             h.refused = true;
             h.notice = "The tape could not be recorded: No space left on device\nIt stays open.";
         }),
         "The tape could not be recorded: No space left on device"},
        {"a notice without a refusal is the box's to say",
         happened([](Happened& h) { h.notice = "The tape file was damaged."; }), ""},
        {"recorded", happened([](Happened& h) { h.recorded = true; }), "Tape recorded"},
        {"an amount copied", happened([](Happened& h) { h.copied = "12.50"; }), "Copied 12.50"},
        {"the tape copied, not read out", happened([](Happened& h) { h.copiedTape = true; }),
         "Copied the tape"},
        {"cleared", happened([](Happened& h) { h.cleared = true; }), "Tape cleared"},
        {"all of it, in the order said", happened([](Happened& h) {
             h.cleared = true;
             h.copiedTape = true;
             h.copied = "15";
             h.recorded = true;
             h.refused = true;
         }),
         "Not accepted. Tape recorded. Copied 15. Copied the tape. Tape cleared"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(HappenedWords(row.happened), row.words) << row.name;
}

// What one input changed, as the window announces it: the happened words,
// the line just left when the input stored or changed it, a line added at
// the end, the total when it changed, then the current line when it changed
// or anything was said.
TEST(Readings, AnAnnouncementSaysWhatTheInputChanged) {
    struct {
        const char* name;
        const char* before;
        const char* keys;
        const char* happened; // the words for what the platform heard of
        const char* announced;
    } rows[] = {
        {"a typed character", "12+", "3", "", "Line 1: 12+3"},
        {"Enter stores the line", "12+3", "\r", "", "Line 1: 12+3, 15. Total 15. Line 2: empty"},
        {"= stores like Enter", "12+3", "=", "", "Line 1: 12+3, 15. Total 15. Line 2: empty"},
        {"a refused Enter", "12+", "\r", "Not accepted", "Not accepted. Line 1: 12+"},
        {"a refused operator", "", "*", "Not accepted", "Not accepted. Line 1: empty"},
        {"Up to a stored line", "12+3\r", "\x01", "", "Line 1: 12+3, 15"},
        {"Up where the caret stood", "5\r6\r\x01", "\x01", "", "Line 1: 5, 5"},
        {"Up from an edited line", "12+3\r4\r\x01\b5", "\x01", "",
         "Line 2: 5, 5. Total 20. Line 1: 12+3, 15"},
        {"Down over an unchanged line", "12+3\r4\r\x01\x01", "\x04", "", "Line 2: 4, 4"},
        {"Left moves no line", "12+3", "\x02", "", ""},
        {"Home on the first line", "12+3\r\x01", "\x05", "", ""},
        {"End", "12+3\r4\r\x01\x01", "\x06", "", "Line 3: empty"},
        {"Page Up", "5\r6\r", "\x0e", "", "Line 1: 5, 5"},
        {"Backspace on the new line", "12*", "\b", "", "Line 1: 12"},
        {"first edit of a stored line", "12+3\r\x01", "\b", "",
         "Line 1: 12+, editing; stored 12+3, 15"},
        {"T into subtotal mode", "12+3\r4\r\x01", "t", "", "Subtotal of line 2: 4. Line 2: 4, 4"},
        {"T out of subtotal mode", "12+3\r4\r\x01t\x01", "t", "", "Total 19. Line 1: 12+3, 15"},
        {"a subtotal grown by Up", "12+3\r4\r\x01t", "\x01", "",
         "Subtotal of lines 1 to 2: 19. Line 1: 12+3, 15"},
        {"X adds the tax line", "12+3\r4\r", "x", "",
         "Line 3: 19*.05, 0.95. Total 19.95. Line 4: empty"},
        {"Z from a stored line", "12+3\r4\r\x01\x01", "z", "",
         "Line 3: 19*.05, 0.95. Total 19.95. Line 4: empty"},
        {"X from a line just typed", "12+3\r4", "x", "",
         "Line 2: 4, 4. Line 3: 19*.05, 0.95. Total 19.95. Line 4: empty"},
        {"C copies the total", "12+3\r", "c", "Copied 15", "Copied 15. Line 2: empty"},
        {"C in subtotal mode", "12+3\r4\r\x01t\x01", "c", "Copied 19",
         "Copied 19. Subtotal of lines 1 to 2: 19. Line 1: 12+3, 15"},
        {"Record with the line stored", "12+3", "r", "Tape recorded",
         "Tape recorded. Line 1: 12+3, 15. Total 15. Line 2: empty"},
        {"Record with nothing else changed", "12+3\r", "r", "Tape recorded",
         "Tape recorded. Line 2: empty"},
        {"Esc clears the tape", "12+3\r", "\x1b", "Tape cleared",
         "Tape cleared. Total 0. Line 1: empty"},
        {"Esc in subtotal mode", "12+3\r\x01t", "\x1b", "", "Total 15. Line 1: 12+3, 15"},
        {"Delete of an emptied line", "12\r3\r\x01\b", "\x7f", "", "Total 12. Line 2: empty"},
        {"Undo takes the line just stored", "12\r3\r", "\x1a", "", "Total 12. Line 2: empty"},
        {"a refused Up", "12+3\r1+", "\x01", "Not accepted", "Not accepted. Line 2: 1+"},
        {"a key in neither table", "12", "a", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const TempDir dir; // where Record writes
        Harness h(dir.str());
        press(h, row.before);
        const Readings before = TakeReadings(h.s, CurrentLineReading(h.s));
        press(h, row.keys);
        EXPECT_EQ(Announcement(before, h.s, row.happened, CurrentLineReading(h.s)), row.announced);
    }
}

// Which of its own words an input calls for: the tape cleared (only when
// there was something to clear), and the same stored line still current
// with what it holds, which keeps the words that say it is being edited.
TEST(Readings, WhatTheStateSaysOfAnInput) {
    struct {
        const char* name;
        const char* before;
        const char* keys;
        bool cleared;
        bool sameStoredLine;
        bool editing; // after the keys
    } rows[] = {
        {"Clear of a tape with lines", "12\r", "\x1b", true, false, false},
        {"Clear of a line typed on an empty tape", "12", "\x1b", true, false, false},
        {"Clear of an empty tape", "", "\x1b", false, false, false},
        {"Esc out of subtotal mode", "12\r\x01t", "\x1b", false, true, false},
        {"a character typed on a stored line", "12\r\x01", "3", false, true, true},
        {"Backspace back to what is stored",
         "12\r\x01"
         "3",
         "\b", false, true, false},
        {"Up to another line", "12\r3\r\x01", "\x01", false, false, false},
        {"Enter stores an edited line", "12\r3\r\x01\b5", "\r", false, false, false},
        {"typing on the new line", "12\r", "3", false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Harness h;
        press(h, row.before);
        const Readings before = TakeReadings(h.s, CurrentLineReading(h.s));
        press(h, row.keys);
        EXPECT_EQ(TapeCleared(before, h.s), row.cleared);
        EXPECT_EQ(SameStoredLine(before, h.s), row.sameStoredLine);
        EXPECT_EQ(EditingStoredLine(h.s), row.editing);
    }
}

} // namespace
