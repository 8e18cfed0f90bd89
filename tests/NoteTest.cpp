// Notes on tape lines: N asks for a stored line's note, the note is kept
// clean, it stays with its line through Insert, Remove and edits, Clear
// takes them all, and the rows' marks follow the lines they show.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/Harness.h"

namespace {

using Notes = std::map<int, std::string>;

Notes notesOf(const State& s) {
    Notes notes;
    for (int i = 0; i <= s.LastLine; ++i)
        if (!s.TapeNote[i].empty())
            notes[i] = s.TapeNote[i];
    return notes;
}

// Answers the next text question with `text` and presses N.
void noteWith(Harness& h, const std::string& text) {
    h.plat.answers.emplace_back(text);
    OnKeyPress(h.s, 'n');
}

// A tape of five lines, 10 to 50, with line 0 current.
void fiveLines(Harness& h) {
    h.setTape({{"10", "10"}, {"20", "20"}, {"30", "30"}, {"40", "40"}, {"50", "50"}});
}

TEST(Note, NAsksForTheCurrentLinesNoteAndKeepsItClean) {
    const std::string sixtyOne(61, 'x');
    std::string accents;
    for (int i = 0; i < 61; ++i)
        accents += "\xC3\xA9"; // é
    struct {
        const char* name;
        std::string typed;
        std::string kept;
    } rows[] = {
        {"a word", "fuel", "fuel"},
        {"spaces at either end dropped", "   rent for May  ", "rent for May"},
        {"line breaks and tabs dropped", "gas\r\nbill\tMay", "gasbillMay"},
        {"sixty characters at most", sixtyOne, std::string(60, 'x')},
        {"characters, not bytes", accents, accents.substr(0, 120)},
        {"bytes that are no character dropped", "caf\xC3 \xFF\xE9!", "caf !"},
        {"nothing left is no note", " \t ", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Harness h;
        fiveLines(h);
        h.moveTo(2, 0);
        noteWith(h, row.typed);
        EXPECT_EQ(h.plat.asked, std::vector<std::string>{"Note for line 3:"});
        EXPECT_EQ(h.s.TapeNote[2], row.kept);
        EXPECT_EQ(h.plat.rowNotes[2], row.kept);
        EXPECT_EQ(h.errors(), 0);
        EXPECT_EQ(h.plat.drawn, std::vector<std::string>{}) << "nothing of the line is redrawn";
    }
}

TEST(Note, TheQuestionOffersTheNoteToChangeOrRemove) {
    Harness h;
    fiveLines(h);
    noteWith(h, "fuel");
    // OK with the field as offered keeps it; a new text replaces it.
    OnKeyPress(h.s, 'N');
    EXPECT_EQ(h.s.TapeNote[0], "fuel");
    noteWith(h, "diesel");
    EXPECT_EQ(h.s.TapeNote[0], "diesel");
    h.plat.answers.emplace_back(false); // Cancel
    OnKeyPress(h.s, 'n');
    EXPECT_EQ(h.s.TapeNote[0], "diesel");
    noteWith(h, "");
    EXPECT_EQ(notesOf(h.s), Notes{});
    EXPECT_EQ(h.plat.rowNotes[0], "");
}

// A line being edited keeps its edit; the note goes to the stored line and
// stays with it when the edit is stored.
TEST(Note, ANoteStaysWhenItsLineIsEdited) {
    Harness h;
    fiveLines(h);
    h.moveTo(1, 0);
    OnKeyPress(h.s, Chr::Backspace);
    h.type("5");
    noteWith(h, "corrected");
    EXPECT_EQ(h.s.EditText, "25");
    OnKeyPress(h.s, Chr::Enter);
    EXPECT_EQ(h.s.TapeExpr[1], "25");
    EXPECT_EQ(notesOf(h.s), (Notes{{1, "corrected"}}));
    EXPECT_EQ(AmountText(h.s.GrandTotal), "155");
}

// The notes move with their lines: Insert opens a blank line without one,
// Delete of an emptied line takes its note with it, and what is typed on a
// new line after those never inherits a note left in the arrays.
TEST(Note, NotesMoveWithInsertAndRemove) {
    struct {
        const char* name;
        std::function<void(Harness&)> act;
        Notes after;
    } rows[] = {
        {"Insert after the first line",
         [](Harness& h) {
             h.moveTo(0, 0);
             OnKeyDown(h.s, Vk::Insert);
         },
         {{0, "a"}, {3, "c"}, {5, "e"}}},
        {"Remove the second line",
         [](Harness& h) {
             h.moveTo(1, 0);
             OnKeyDown(h.s, Vk::Delete); // empties the line
             OnKeyDown(h.s, Vk::Delete); // removes it
         },
         {{0, "a"}, {1, "c"}, {3, "e"}}},
        {"Remove a noted line",
         [](Harness& h) {
             h.moveTo(2, 0);
             OnKeyDown(h.s, Vk::Delete);
             OnKeyDown(h.s, Vk::Delete);
         },
         {{0, "a"}, {3, "e"}}},
        {"Remove the last line, then type a new one",
         [](Harness& h) {
             h.moveTo(4, 0);
             OnKeyDown(h.s, Vk::Delete);
             OnKeyDown(h.s, Vk::Delete);
             OnKeyDown(h.s, Vk::End);
             h.type("9");
             OnKeyPress(h.s, Chr::Enter);
         },
         {{0, "a"}, {2, "c"}}},
        {"Clear, then type a new line",
         [](Harness& h) {
             OnClick(h.s, Button::BtnAc);
             h.type("9");
             OnKeyPress(h.s, Chr::Enter);
         },
         {}},
        {"the tax line",
         [](Harness& h) {
             OnKeyDown(h.s, Vk::End);
             OnKeyPress(h.s, 'x');
         },
         {{0, "a"}, {2, "c"}, {4, "e"}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Harness h;
        fiveLines(h);
        for (int line : {0, 2, 4}) {
            h.moveTo(line, 0);
            noteWith(h, std::string(1, static_cast<char>('a' + line)));
        }
        row.act(h);
        EXPECT_EQ(notesOf(h.s), row.after);
        for (int r = 0; r < ViewRows; ++r)
            EXPECT_EQ(h.plat.rowNotes[r], NoteInRow(h.s, r)) << "row " << r;
    }
}

// Where N has nothing to note, or does nothing, nothing is asked.
TEST(Note, NIsRefusedOnTheNewLineAndIgnoredWhereTaxIs) {
    {
        Harness h;
        fiveLines(h);
        OnKeyDown(h.s, Vk::End);
        h.type("7");
        OnKeyPress(h.s, 'n');
        EXPECT_EQ(h.errors(), 1);
        EXPECT_TRUE(h.plat.asked.empty());
        EXPECT_EQ(h.s.EditText, "7");
    }
    {
        Harness h;
        fiveLines(h);
        OnKeyPress(h.s, 't');
        ASSERT_EQ(h.s.SubMode, FlagSet);
        h.clearLog();
        OnKeyPress(h.s, 'n');
        EXPECT_TRUE(h.plat.asked.empty());
        EXPECT_EQ(h.errors(), 0);
    }
    {
        Harness h;
        fiveLines(h);
        h.s.Speaking = FlagSet; // as while a readback pumps events
        OnKeyPress(h.s, 'N');
        EXPECT_TRUE(h.plat.asked.empty());
        EXPECT_EQ(notesOf(h.s), Notes{});
    }
}

// The marks follow the lines through the view, a page away and back.
TEST(Note, TheRowsMarkTheLinesTheyShow) {
    Harness h;
    std::vector<std::pair<std::string, std::string>> lines;
    for (int i = 1; i <= 12; ++i)
        lines.push_back({std::to_string(i), std::to_string(i)});
    h.setTape(lines);
    h.moveTo(9, 3);
    noteWith(h, "ninth");
    EXPECT_EQ(h.plat.rowNotes[6], "ninth");
    OnKeyDown(h.s, Vk::Home);
    for (int r = 0; r < ViewRows; ++r)
        EXPECT_EQ(h.plat.rowNotes[r], "") << "row " << r;
    OnKeyDown(h.s, Vk::End);
    EXPECT_EQ(h.s.TopLine, 6);
    EXPECT_EQ(h.plat.rowNotes[3], "ninth");
    EXPECT_EQ(h.plat.rowNotes[2], "");
}

TEST(Note, TheWholeTapeGoesOutWithItsNotes) {
    Harness h;
    h.setTape({{"12*3", "36"}, {"10.5", "10.5"}});
    noteWith(h, "fuel, diesel");
    h.type("+1"); // a line being typed is not part of the tape
    h.clearLog();
    OnKeyDown(h.s, Vk::Letter('C'), Mod::Ctrl | Mod::Shift);
    const std::string text =
        "  1 12*3                            36               36     fuel, diesel\n"
        "  2 10.5                            10.50            46.50\n"
        "    Total, 2 items                  46.50\n";
    EXPECT_EQ(h.plat.clipboardSet, text);
    EXPECT_EQ(h.plat.clipboardCsv,
              "line,expression,amount,balance,note\r\n1,12*3,36,36,\"fuel, diesel\"\r\n"
              "2,10.5,10.5,46.5,\r\ntotal,2 items,46.5,,\r\n");
    // C still copies the total alone.
    OnKeyPress(h.s, 'c');
    EXPECT_EQ(h.plat.clipboard, "46.5");
    EXPECT_EQ(h.plat.clipboardCsv, std::nullopt);

    OnKeyDown(h.s, Vk::Letter('P'), Mod::Ctrl);
    EXPECT_EQ(h.plat.printed, std::vector<std::string>{text});
    // Without Ctrl, or with other modifiers, the letters are no chords.
    OnKeyDown(h.s, Vk::Letter('P'), Mod::Ctrl | Mod::Shift);
    OnKeyDown(h.s, Vk::Letter('P'));
    EXPECT_EQ(h.plat.printed.size(), 1u);
}

} // namespace
