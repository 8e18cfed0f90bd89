// Undo and redo: each kind of change to the tape taken back and done again
// as one step, with the total and the current line as they were; the text
// typed and not stored goes first; the steps' limit; the refusals; Record
// is no step.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/Files.h"
#include "tests/Harness.h"
#include "tests/StateFiles.h"

namespace {

// The tape, its notes, the total and where the user stands, as one text to
// compare.
std::string tapeOf(const State& s) {
    std::string text;
    for (int i = 0; i <= s.LastLine; ++i)
        text += s.TapeExpr[i] + "=" + AmountText(s.TapeValue[i]) +
                (s.TapeNote[i].empty() ? "" : " [" + s.TapeNote[i] + "]") + "; ";
    return text + "total " + AmountText(s.GrandTotal) + ", line " + std::to_string(s.CurLine) +
           " at top " + std::to_string(s.TopLine);
}

void undo(Harness& h) {
    OnKeyDown(h.s, Vk::Letter('Z'), Mod::Ctrl);
}
void redo(Harness& h) {
    OnKeyDown(h.s, Vk::Letter('Z'), Mod::Ctrl | Mod::Shift);
}
void redoWithY(Harness& h) {
    OnKeyDown(h.s, Vk::Letter('Y'), Mod::Ctrl);
}

void enter(Harness& h, const std::string& line) {
    h.type(line);
    OnKeyPress(h.s, Chr::Enter);
}

// Ten lines of 1 to 10, line 3 current and the view from line 1.
void tenLines(Harness& h) {
    std::vector<std::pair<std::string, std::string>> lines;
    for (int i = 1; i <= 10; ++i)
        lines.push_back({std::to_string(i), std::to_string(i)});
    h.setTape(lines);
    h.moveTo(3, 1);
}

TEST(Undo, EachKindOfChangeIsOneStepBackAndForth) {
    const auto atTheEnd = [](Harness& h) { OnKeyDown(h.s, Vk::End); };
    const auto whereItIs = [](Harness&) {};
    struct {
        const char* name;
        std::function<void(Harness&)> goThere; // a command of its own, before
        std::function<void(Harness&)> change;
        const char* after; // part of the tape as the change leaves it
    } rows[] = {
        {"a line typed at the end", atTheEnd, [](Harness& h) { enter(h, "12*3"); },
         "12*3=36; total 91"},
        {"a stored line edited", whereItIs,
         [](Harness& h) {
             OnKeyPress(h.s, Chr::Backspace);
             h.type("40");
             OnKeyDown(h.s, Vk::Down);
         },
         "40=40; 5=5"},
        {"a line inserted", whereItIs, [](Harness& h) { OnKeyDown(h.s, Vk::Insert); },
         "4=4; 0=0; 5=5"},
        {"a line emptied and removed by Delete", whereItIs,
         [](Harness& h) {
             OnKeyDown(h.s, Vk::Delete);
             OnKeyDown(h.s, Vk::Delete);
         },
         "3=3; 5=5"},
        {"the tax line, with a line typed before it", atTheEnd,
         [](Harness& h) {
             h.type("45");
             OnKeyPress(h.s, 'x');
         },
         "45=45; 100*.05=5; total 105"},
        {"a Clear after its question", whereItIs,
         [](Harness& h) {
             h.s.ConfirmMode = AskBefore::Clear;
             OnClick(h.s, Button::BtnAc);
         },
         "total 0"},
        {"a note set", whereItIs,
         [](Harness& h) {
             h.plat.answers.emplace_back(std::string("fuel"));
             OnKeyPress(h.s, 'n');
         },
         "4=4 [fuel]"},
        {"a line stored by Record", atTheEnd,
         [](Harness& h) {
             h.type("7");
             OnKeyPress(h.s, 'r');
         },
         "7=7; total 62"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Harness h;
        tenLines(h);
        row.goThere(h);
        const std::string before = tapeOf(h.s);
        row.change(h);
        const std::string after = tapeOf(h.s);
        ASSERT_NE(after.find(row.after), std::string::npos) << after;
        h.clearLog(); // Record finds no folder to write: that is not the step

        undo(h);
        EXPECT_EQ(tapeOf(h.s), before);
        EXPECT_EQ(h.plat.totalWin, FormatAmount(h.s.GrandTotal));
        redo(h);
        EXPECT_EQ(tapeOf(h.s).substr(0, after.find(", line")),
                  after.substr(0, after.find(", line")));
        undo(h);
        redoWithY(h);
        EXPECT_EQ(tapeOf(h.s).substr(0, after.find(", line")),
                  after.substr(0, after.find(", line")));
        EXPECT_EQ(h.errors(), 0);
    }
}

// A note removed is a step too, and the view shows each line as restored.
TEST(Undo, ANoteRemovedComesBackWithItsMark) {
    Harness h;
    tenLines(h);
    h.plat.answers.emplace_back(std::string("fuel"));
    OnKeyPress(h.s, 'n');
    h.plat.answers.emplace_back(std::string(""));
    OnKeyPress(h.s, 'n');
    EXPECT_EQ(h.s.TapeNote[3], "");
    undo(h);
    EXPECT_EQ(h.s.TapeNote[3], "fuel");
    EXPECT_EQ(h.plat.rowNotes[2], "fuel");
    undo(h);
    EXPECT_EQ(h.s.TapeNote[3], "");
    EXPECT_EQ(h.plat.rowNotes[2], "");
}

// The first Ctrl+Z drops what was typed and not stored, and nothing else.
TEST(Undo, TextTypedButNotStoredGoesFirst) {
    for (bool onNewLine : {true, false}) {
        SCOPED_TRACE(onNewLine ? "the new line" : "a stored line");
        Harness h;
        tenLines(h);
        enter(h, "+1"); // line 3 becomes 4+1 = 5
        if (onNewLine)
            OnKeyDown(h.s, Vk::End);
        const std::string stored = tapeOf(h.s);
        h.type("99");
        undo(h);
        EXPECT_EQ(tapeOf(h.s), stored);
        EXPECT_EQ(h.s.EditText, onNewLine ? "" : h.s.TapeExpr[h.s.CurLine]);
        undo(h);
        EXPECT_EQ(h.s.TapeExpr[3], "4");
    }
}

TEST(Undo, AtLeastAHundredStepsAndTheOldestGoFirst) {
    Harness h;
    for (int i = 1; i <= 99; ++i)
        enter(h, std::to_string(i));
    OnKeyDown(h.s, Vk::Home);
    for (int i = 0; i < 6; ++i) { // six edits of line 0: 105 steps in all
        OnKeyPress(h.s, Chr::Backspace);
        h.type(std::to_string(i));
        OnKeyDown(h.s, Vk::Down);
        OnKeyDown(h.s, Vk::Up);
    }
    int undone = 0;
    while (h.errors() == 0 && undone < 200) {
        undo(h);
        ++undone;
    }
    EXPECT_EQ(undone - 1, 100);
    // The five oldest steps are gone: the tape still holds its first lines.
    EXPECT_EQ(h.s.LastLine, 4);
    EXPECT_EQ(AmountText(h.s.GrandTotal), "15");
}

TEST(Undo, ANewChangeAfterAnUndoDropsWhatCouldBeRedone) {
    Harness h;
    enter(h, "1");
    enter(h, "2");
    undo(h);
    enter(h, "3");
    h.clearLog();
    redo(h);
    EXPECT_EQ(h.errors(), 1);
    EXPECT_EQ(h.s.LastLine, 1);
    EXPECT_EQ(h.s.TapeExpr[1], "3");
}

// Nothing to undo or redo is refused with the error sound; in subtotal mode
// and during a readback the keys do nothing, as the other keys there.
TEST(Undo, WhereUndoIsRefused) {
    {
        Harness h;
        undo(h);
        redoWithY(h);
        EXPECT_EQ(h.errors(), 2);
    }
    {
        Harness h;
        tenLines(h);
        enter(h, "+1");
        OnKeyPress(h.s, 't');
        ASSERT_EQ(h.s.SubMode, FlagSet);
        h.clearLog();
        undo(h);
        EXPECT_EQ(h.s.TapeExpr[3], "4+1");
        EXPECT_EQ(h.errors(), 0);
    }
    {
        Harness h;
        tenLines(h);
        enter(h, "+1");
        h.s.Speaking = FlagSet;
        undo(h);
        h.s.Speaking = FlagClear;
        EXPECT_EQ(h.s.TapeExpr[3], "4+1");
        EXPECT_EQ(h.errors(), 0);
    }
}

// Record is no step: undone after a Record, the tape changes in memory, and
// the next Record writes it.
TEST(Undo, RecordIsNoStep) {
    TempDir dir;
    auto h = StartIn(dir.str());
    h->s.ConfirmMode = AskBefore::Nothing;
    enter(*h, "5");
    enter(*h, "6");
    PressRecord(*h);
    const std::string recorded = ReadBytes(dir.stateFile());
    undo(*h);
    EXPECT_EQ(h->s.LastLine, 0);
    EXPECT_EQ(ReadBytes(dir.stateFile()), recorded);
    PressRecord(*h);
    EXPECT_EQ(ReadBytes(dir.stateFile()), Crlf({"5", "0", "0", "5", "5", "5"}));
}

} // namespace
